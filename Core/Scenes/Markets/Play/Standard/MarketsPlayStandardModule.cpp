#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardModule.hpp"

#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesController.hpp"
#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesViewModelGeneric.hpp"

namespace drovo {

namespace {

std::shared_ptr<ui::ViewController> marketsPlayStandardRules(const MarketsPlayStandardItem& item,
                                                       std::shared_ptr<MarketsPlayStandardRulesGetSectionsUseCase> sections) {
    auto model = std::make_shared<MarketsPlayRulesViewModel<MarketsPlayStandardItem>>(
        item, std::make_shared<MarketsPlayRulesGetHeaderUseCase>(), std::move(sections));
    return std::make_shared<MarketsPlayRulesController>(model);
}

} // namespace

std::shared_ptr<ui::ViewController> MarketsPlayStandardDIContainer::makeRulesController() const {
    return marketsPlayStandardRules(relay.value(), std::make_shared<MarketsPlayStandardRulesGetSectionsUseCase>(
                                                 std::make_shared<MarketsPlayStandardRulesRepository>()));
}

MarketsPlayStandardCoordinator::MarketsPlayStandardCoordinator(std::shared_ptr<ui::ViewController> root,
                                                   std::shared_ptr<MarketsPlayStandardDIContainer> container)
    : MarketsPlayHubCoordinator(
          std::move(root),
          marketsPlayHubModule<MarketsPlayStandardDIContainer, MarketsPlayStandardRulesRepository, MarketsPlayStandardRulesGetSectionsUseCase>(
              container, MarketsType::standard, SectionSponsor::Section::standardMarket, &marketsPlayStandardRules)),
      diContainer(container) {}

} // namespace drovo
