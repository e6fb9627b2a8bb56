/*
 * Loads a team's releasable players, lets the shared tab tick them and opens the release cart over
 * the ticked ones. The use case turns the roster answer into players; the view model hands that
 * load to its base as a closure and reshapes the base's rows, selection and overlay into
 * main-thread outputs. The controller then wires those outputs into the shared tick-list screen. A
 * failed load has already become an empty list by then, so no separate error reaches the screen.
 */
#include "Core/Scenes/Markets/Play/Roster/Lists/MarketsPlayRosterReleasablePlayers.hpp"
#include "Core/Scenes/Markets/Play/Roster/Lists/MarketsPlayRosterReleasablePlayersController.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindTickListController.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/Release/MarketsPlayReleasePlayersViewModel.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterMarketRepositories.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Platform/Rx/MainScheduler.hpp"
#include "Platform/Rx/Rx.hpp"

namespace drovo {

rx::Observable<std::vector<MarketsPlayReleasablePlayer>> MarketsPlayRosterReleasablePlayersUseCases::releasablePlayers(
    const std::string& division, std::int64_t teamId) const {
    using Players = std::vector<MarketsPlayReleasablePlayer>;
    // Without a roster repository the answer is an empty list at once, so the caller still gets a
    // value instead of waiting.
    if (!rosterRepository) return rx::Observable<Players>::just(Players{});
    // Copied so that the closure owns the repository itself: the answer may come after this use
    // case is gone, and a captured `this` would then dangle.
    auto players = playersRepository;
    return rosterRepository->getRosterInfo(division, teamId)
        .map([players](const std::optional<MarketsPlayRosterMarketInfo>& info) {
            return players ? MarketsPlayReleasablePlayer::list(info, *players) : Players{};
        })
        .catchAndReturn(Players{});
}

MarketsPlayFreeAgentsShoppingCartButtonViewModel marketsPlayRosterReleaseButtonViewModel(std::int64_t count) {
    MarketsPlayFreeAgentsShoppingCartButtonViewModel model(count);
    model.containerColor = count == 0 ? assetColor("secondary").withAlpha(0.5) : assetColor("secondary");
    model.contentColor = assetColor("onSecondary");
    // With 0 ticked players the counter is hidden as well as the colour dimmed; from 1 on it
    // shows.
    model.isCounterLabelHidden = count == 0;
    return model;
}

// The closures hold their own copies of the use cases, division, team and router, because they may
// run after these arguments are gone. The league is read once, here: without one the league-type
// flag is false and there is no under limit, and a later change in the league does not reach the
// tab.
MarketsPlayRosterReleasablePlayersViewModel::MarketsPlayRosterReleasablePlayersViewModel(
    MarketsPlayRosterReleasablePlayersUseCases cases, std::shared_ptr<const MarketsLeagueRepository> league,
    ui::StrongRouter<MarketsPlayRosterRoute> routes, std::string divisionCode, std::int64_t team)
    : MarketsPlayKindReleasableTab(
          {[cases, divisionCode, team] { return std::optional(cases.releasablePlayers(divisionCode, team)); },
           league && league->leagueType() == LeagueType::velandra, league ? league->underLimit() : std::nullopt,
           [routes, team](const rx::BehaviorRelay<MarketsPlayRosterReleaseSelection>& selection) mutable {
               routes.trigger(MarketsPlayRosterRoute::release(selection, team));
           }}) {}

MarketsPlayRosterReleasablePlayersViewModel::~MarketsPlayRosterReleasablePlayersViewModel() = default;

rx::Observable<MarketsPlayFreeAgentsShoppingCartButtonViewModel>
MarketsPlayRosterReleasablePlayersViewModel::cartButtonViewModel() const {
    return selectedPlayers.asObservable()
        .map([](const MarketsPlayRosterReleaseSelection& s) {
            return marketsPlayRosterReleaseButtonViewModel(static_cast<std::int64_t>(s.size()));
        })
        .observeOn(rx::MainScheduler::instance());
}
rx::Observable<MarketsPlayRosterReleasablePlayersViewModel::Rows> MarketsPlayRosterReleasablePlayersViewModel::dataSource()
    const {
    return rows_.asObservable().observeOn(rx::MainScheduler::instance());
}
rx::Observable<MarketsPlayEmptyViewModel> MarketsPlayRosterReleasablePlayersViewModel::emptyViewModel() const {
    return rows_.asObservable()
        .map([](const Rows& rows) {
            // Decided from the rows alone, so a load that failed reads the same as a roster
            // without players.
            return rows.empty() ? MarketsPlayEmptyViewModel{"Nessun calciatore disponibile", "markets_placeholder_cart", false}
                                : MarketsPlayEmptyViewModel{"", "", true};
        })
        .observeOn(rx::MainScheduler::instance());
}
rx::Observable<bool> MarketsPlayRosterReleasablePlayersViewModel::showActivityIndicator() const {
    return overlay().observeOn(rx::MainScheduler::instance());
}

// ---- screen

MarketsPlayRosterReleasablePlayersCell::MarketsPlayRosterReleasablePlayersCell()
    : MarketsPlayKindTickCell({.owner = typeName, .underWidth = 40}) {}

namespace {

MarketsPlayKindTickListScreen marketsRosterReleasableScreen() {
    auto screen =
        marketsPlayKindTickScreen<MarketsPlayRosterReleasablePlayersCell>(MarketsPlayRosterReleasablePlayersController::typeName);
    screen.makeButton = [] {
        auto button = std::make_shared<MarketsPlayFreeAgentsShoppingCartButton>(ui::Rect{});
        button->setImageName("markets_release_cart");
        return button;
    };
    screen.buttonBesideSearch = true;
    return screen;
}

MarketsPlayKindTickListModel marketsRosterReleasableList(const MarketsPlayRosterReleasablePlayersViewModel& model) {
    // The search always shows; the list never toasts.
    auto list = model.tickList(model.dataSource(), model.emptyViewModel(), rx::Observable<bool>::just(false),
                               model.showActivityIndicator());
    list.cartButton = model.cartButtonViewModel();
    return list;
}

} // namespace

// The base is built before the member, so `*model` is read while the argument still owns the view
// model and the move comes after. The argument must not be null.
MarketsPlayRosterReleasablePlayersController::MarketsPlayRosterReleasablePlayersController(
    std::shared_ptr<MarketsPlayRosterReleasablePlayersViewModel> model)
    : MarketsPlayKindTickListController(marketsRosterReleasableScreen(), marketsRosterReleasableList(*model)),
      viewModel(std::move(model)) {}

} // namespace drovo
