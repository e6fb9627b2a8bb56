/*
 * Loads the roster market's free agents, filters them and lets the user pick players for the
 * purchase cart. Nothing is fetched until refreshData fires; each load then passes through the
 * shared listing, which yields the players to show and the errors. The rows come from the shown
 * players and the selection, the placeholder from the errors and whether the shown list is empty.
 * A tap on a player changes the selection, and opening the cart passes that same selection on
 * through the router.
 */
#include "Core/Scenes/Markets/Play/Roster/Lists/MarketsPlayRosterPurchase.hpp"
#include "Core/Scenes/Markets/Play/Roster/Lists/MarketsPlayRosterPurchaseController.hpp"
#include "Core/Scenes/Shared/Markets/MarketsType.hpp"

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Markets/List/MarketsErrorMessage.hpp"
#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsFilter.hpp"
#include "Core/Scenes/Markets/Play/Kind/Purchase/MarketsPlayKindPurchaseController.hpp"
#include "Core/Scenes/Markets/Play/Kind/Purchase/MarketsPlayKindPurchaseRules.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterMarketRepositories.hpp"
#include "Platform/Rx/Combine.hpp"
#include "Platform/Rx/Rx.hpp"

namespace drovo {

// An error wins over an empty list: with both, the error's text is shown and not "no results". The
// last field is true only when there is neither, and the texts are then empty.
MarketsPlayEmptyViewModel marketsPlayRosterPurchaseEmptyViewModel(const std::optional<fnd::Error>& error, bool noRows) {
    if (error) return {marketsErrorMessage(*error), "markets_placeholder_error", false};
    if (noRows) return {localizedString("markets.search.no_results"), "markets_placeholder_search", false};
    return {"", "", true};
}

MarketsPlayRosterPurchaseViewModel::MarketsPlayRosterPurchaseViewModel(
    std::shared_ptr<MarketsPlayRosterPurchaseRepository> repo, std::shared_ptr<const MarketsLeagueRepository> league,
    std::shared_ptr<MarketsPlayFreeAgentsFilter> freeAgentsFilter,
    std::shared_ptr<MarketsPlayFreeAgentsFilterViewModel> freeAgentsFilterViewModel, std::string code, std::int64_t team,
    ui::StrongRouter<MarketsPlayRosterRoute> router)
    : MarketsPlayKindPurchaseViewModel(std::move(freeAgentsFilter), std::move(freeAgentsFilterViewModel)),
      selectedPlayers(MarketsPlayRosterPurchaseSelection{}) {
    using Players = std::vector<MarketsPlayGenericFreeAgent>;
    using Load = MarketsPlayFreeAgentsLoad;
    // Copied so that the subscriptions below capture the outputs and not the view model itself.
    auto outputs = outputs_;
    // Without a league this is false.
    const bool isVelandra = league && league->leagueType() == LeagueType::velandra;

    // A newer refresh drops the load still running.
    auto loads = refreshData.asObservable()
                     .flatMapLatest([repo, code, isVelandra](const rx::Void&) {
                         // Without a repository the load counts as a success with no players, so
                         // it ends in the "no results" placeholder and not in an error.
                         if (!repo) return rx::Observable<Load>::just(Load(Players{}));
                         return repo->getFreeAgents(code, isVelandra);
                     })
                     .share();
    // Thanks to share() above, the listing can subscribe to the loads more than once and a refresh
    // still makes one request.
    auto listing = marketsPlayFreeAgentsListing(loads, filter, filterViewModel, disposeBag_);
    marketsPlayFreeAgentsRows(listing.shown, selectedPlayers, league,
                              [](const MarketsPlayRosterPurchaseSelection& chosen, const MarketsPlayGenericFreeAgent& player) {
                                  return chosen.count(player) > 0;
                              })
        .subscribe([outputs](const Rows& rows) { outputs->rows.accept(rows); })
        .disposed(disposeBag_);

    // combineLatest stays silent until both sources have a value. startWith(false) supplies the
    // second one, so an error of the very first load can show, and "no results" does not appear
    // before a list has come.
    rx::combineLatest(
        listing.errors.asObservable(),
        listing.shown.map([](const std::shared_ptr<const MarketsPlayFreeAgentsShown>& shown) { return shown->players.empty(); })
            .startWith(false))
        .map([](const std::tuple<std::optional<fnd::Error>, bool>& input) {
            return marketsPlayRosterPurchaseEmptyViewModel(std::get<0>(input), std::get<1>(input));
        })
        .subscribe([outputs](const MarketsPlayEmptyViewModel& model) { outputs->empty.accept(model); })
        .disposed(disposeBag_);

    marketsPlayBindPurchaseTaps(
        *this, outputs_, disposeBag_,
        [](MarketsPlayRosterPurchaseSelection chosen, const MarketsPlayGenericFreeAgent& player) {
            // erase returns how many it removed, so one tap adds and the next takes out: from {A},
            // a tap on B gives {A, B}, then a tap on A gives {B}. The set is a copy, and the
            // result is returned as the new selection.
            if (!chosen.erase(player)) chosen.insert(player);
            return chosen;
        },
        [router, team](const rx::BehaviorRelay<MarketsPlayRosterPurchaseSelection>& selection) mutable {
            // The cart gets the relay, not a snapshot of the set, so a player taken out there is
            // also deselected in this list.
            router.trigger(MarketsPlayRosterRoute::cart(selection, team));
        });
}

// The base receives a copy of the pointer and the member takes the original afterwards; moving it
// into the base call would leave viewModel null.
MarketsPlayRosterPurchaseController::MarketsPlayRosterPurchaseController(
    std::shared_ptr<MarketsPlayRosterPurchaseViewModel> model)
    : MarketsPlayKindPurchaseController({typeName, analyticsName<MarketsType::admin, MarketsScreen::freeAgency>(), false, true},
                                        model),
      viewModel(std::move(model)) {}

} // namespace drovo
