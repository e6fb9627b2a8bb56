#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesModule.hpp"

#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesController.hpp"
#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesViewModelGeneric.hpp"

namespace drovo {

namespace {

std::shared_ptr<ui::ViewController> marketsPlayHiddenReleasesRules(const MarketsPlayHiddenReleasesItem& item,
                                                       std::shared_ptr<MarketsPlayHiddenReleasesRulesGetSectionsUseCase> sections) {
    auto model = std::make_shared<MarketsPlayRulesViewModel<MarketsPlayHiddenReleasesItem>>(
        item, std::make_shared<MarketsPlayRulesGetHeaderUseCase>(), std::move(sections));
    return std::make_shared<MarketsPlayRulesController>(model);
}

} // namespace

std::shared_ptr<ui::ViewController> MarketsPlayHiddenReleasesDIContainer::makeRulesController() const {
    return marketsPlayHiddenReleasesRules(relay.value(), std::make_shared<MarketsPlayHiddenReleasesRulesGetSectionsUseCase>(
                                                 std::make_shared<MarketsPlayHiddenReleasesRulesRepository>()));
}

MarketsPlayHiddenReleasesCoordinator::MarketsPlayHiddenReleasesCoordinator(std::shared_ptr<ui::ViewController> root,
                                                   std::shared_ptr<MarketsPlayHiddenReleasesDIContainer> container)
    : MarketsPlayHubCoordinator(
          std::move(root),
          marketsPlayHubModule<MarketsPlayHiddenReleasesDIContainer, MarketsPlayHiddenReleasesRulesRepository, MarketsPlayHiddenReleasesRulesGetSectionsUseCase>(
              container, MarketsType::hiddenReleases, SectionSponsor::Section::hiddenReleasesMarket, &marketsPlayHiddenReleasesRules)),
      diContainer(container) {}

} // namespace drovo
