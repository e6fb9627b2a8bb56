#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidModule.hpp"

#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesController.hpp"
#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesViewModelGeneric.hpp"

namespace drovo {

namespace {

std::shared_ptr<ui::ViewController> marketsPlaySealedBidRules(const MarketsPlaySealedBidItem& item,
                                                       std::shared_ptr<MarketsPlaySealedBidRulesGetSectionsUseCase> sections) {
    auto model = std::make_shared<MarketsPlayRulesViewModel<MarketsPlaySealedBidItem>>(
        item, std::make_shared<MarketsPlayRulesGetHeaderUseCase>(), std::move(sections));
    return std::make_shared<MarketsPlayRulesController>(model);
}

} // namespace

std::shared_ptr<ui::ViewController> MarketsPlaySealedBidDIContainer::makeRulesController() const {
    return marketsPlaySealedBidRules(relay.value(), std::make_shared<MarketsPlaySealedBidRulesGetSectionsUseCase>(
                                                 std::make_shared<MarketsPlaySealedBidRulesRepository>()));
}

MarketsPlaySealedBidCoordinator::MarketsPlaySealedBidCoordinator(std::shared_ptr<ui::ViewController> root,
                                                   std::shared_ptr<MarketsPlaySealedBidDIContainer> container)
    : MarketsPlayHubCoordinator(
          std::move(root),
          marketsPlayHubModule<MarketsPlaySealedBidDIContainer, MarketsPlaySealedBidRulesRepository, MarketsPlaySealedBidRulesGetSectionsUseCase>(
              container, MarketsType::sealedBid, SectionSponsor::Section::sealedBidsMarket, &marketsPlaySealedBidRules)),
      diContainer(container) {}

} // namespace drovo
