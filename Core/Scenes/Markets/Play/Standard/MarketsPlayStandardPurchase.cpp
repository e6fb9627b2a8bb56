#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardPurchase.hpp"

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindPurchaseRules.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardPurchaseController.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardPurchaseViewModel.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardRepositories.hpp"

namespace drovo {

MarketsPlayStandardSelection marketsPlayStandardToggle(MarketsPlayStandardSelection selection,
                                                      const MarketsPlayGenericFreeAgent& player) {
    const auto removed = std::erase_if(selection, [&](const MarketsPlayGenericFreeAgent& chosen) { return chosen.id == player.id; });
    if (removed == 0) selection.insert(player);
    return selection;
}

MarketsPlayStandardPurchaseViewModel::MarketsPlayStandardPurchaseViewModel(
    rx::BehaviorRelay<MarketsPlayStandardItem> relay, std::shared_ptr<MarketsPlayStandardRepository> standard,
    std::shared_ptr<MarketsLeagueRepository> league, std::shared_ptr<MarketsUserRepository> user,
    std::shared_ptr<MarketsPlayFreeAgentsFilter> freeAgentsFilter,
    std::shared_ptr<MarketsPlayFreeAgentsFilterViewModel> freeAgentsFilterViewModel,
    ui::StrongRouter<MarketsPlayStandardRoute> router)
    : MarketsPlayKindPurchaseViewModel(std::move(freeAgentsFilter), std::move(freeAgentsFilterViewModel)),
      selectedPlayers(MarketsPlayStandardSelection{}), itemRelay(std::move(relay)), leagueRepository(std::move(league)),
      repository(std::move(standard)), userRepository(std::move(user)) {
    marketsPlayBindMarketPurchase(*this, outputs_, disposeBag_, &marketsPlayStandardToggle,
                                  [router](const rx::BehaviorRelay<MarketsPlayStandardSelection>& selection) mutable {
                                      router.trigger(MarketsPlayStandardRoute::cart(selection));
                                  });
}

MarketsPlayStandardPurchaseController::MarketsPlayStandardPurchaseController(
    std::shared_ptr<MarketsPlayStandardPurchaseViewModel> model)
    : MarketsPlayKindPurchaseController({typeName, "mkt_sta_freeagency", true, true}, model), viewModel(std::move(model)) {}

} // namespace drovo
