#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesModule.hpp"

#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesController.hpp"
#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesViewModelGeneric.hpp"

namespace drovo {

namespace {

std::shared_ptr<ui::ViewController> marketsPlayTradesRules(const MarketsPlayTradesItem& item,
                                                       std::shared_ptr<MarketsPlayTradesRulesGetSectionsUseCase> sections) {
    auto model = std::make_shared<MarketsPlayRulesViewModel<MarketsPlayTradesItem>>(
        item, std::make_shared<MarketsPlayRulesGetHeaderUseCase>(), std::move(sections));
    return std::make_shared<MarketsPlayRulesController>(model);
}

} // namespace

std::shared_ptr<ui::ViewController> MarketsPlayTradesDIContainer::makeRulesController() const {
    return marketsPlayTradesRules(relay.value(), std::make_shared<MarketsPlayTradesRulesGetSectionsUseCase>(
                                                 std::make_shared<MarketsPlayTradesRulesRepository>()));
}

MarketsPlayTradesCoordinator::MarketsPlayTradesCoordinator(std::shared_ptr<ui::ViewController> root,
                                                   std::shared_ptr<MarketsPlayTradesDIContainer> container)
    : MarketsPlayHubCoordinator(
          std::move(root),
          marketsPlayHubModule<MarketsPlayTradesDIContainer, MarketsPlayTradesRulesRepository, MarketsPlayTradesRulesGetSectionsUseCase>(
              container, MarketsType::trades, SectionSponsor::Section::tradesMarket, &marketsPlayTradesRules)),
      diContainer(container) {}

} // namespace drovo
