#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionModule.hpp"

#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesController.hpp"
#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesViewModelGeneric.hpp"

namespace drovo {

namespace {

std::shared_ptr<ui::ViewController> marketsPlaySmartAuctionRules(const MarketsPlaySmartAuctionItem& item,
                                                       std::shared_ptr<MarketsPlaySmartAuctionRulesGetSectionsUseCase> sections) {
    auto model = std::make_shared<MarketsPlayRulesViewModel<MarketsPlaySmartAuctionItem>>(
        item, std::make_shared<MarketsPlayRulesGetHeaderUseCase>(), std::move(sections));
    return std::make_shared<MarketsPlayRulesController>(model);
}

} // namespace

std::shared_ptr<ui::ViewController> MarketsPlaySmartAuctionDIContainer::makeRulesController() const {
    return marketsPlaySmartAuctionRules(relay.value(), std::make_shared<MarketsPlaySmartAuctionRulesGetSectionsUseCase>(
                                                 std::make_shared<MarketsPlaySmartAuctionRulesRepository>()));
}

MarketsPlaySmartAuctionCoordinator::MarketsPlaySmartAuctionCoordinator(std::shared_ptr<ui::ViewController> root,
                                                   std::shared_ptr<MarketsPlaySmartAuctionDIContainer> container)
    : MarketsPlayHubCoordinator(
          std::move(root),
          marketsPlayHubModule<MarketsPlaySmartAuctionDIContainer, MarketsPlaySmartAuctionRulesRepository, MarketsPlaySmartAuctionRulesGetSectionsUseCase>(
              container, MarketsType::smartAuction, SectionSponsor::Section::smartAuctionMarket, &marketsPlaySmartAuctionRules)),
      diContainer(container) {}

} // namespace drovo
