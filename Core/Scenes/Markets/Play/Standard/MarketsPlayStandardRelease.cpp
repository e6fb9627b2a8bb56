/*
 * Implements the release tab and the release cart of the standard market, with their two screens.
 * The tab loads the roster only while the market runs, matches it with the stored players and
 * passes its selection relay to the cart through the router. The cart keeps a value for each
 * player id, and a single shared roster stream feeds its summary. Confirming sends the selection
 * and the typed values to the repository together with the division and market ids fixed when the
 * cart was built. The roster stream does nothing until it is subscribed to, which the cart screen
 * does in bindOutputs.
 */
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardRelease.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardReleasablePlayersController.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardReleaseCartController.hpp"
#include "Core/Scenes/Shared/Markets/MarketsType.hpp"

#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/Play/Kind/Cart/MarketsPlayKindAmountCart.hpp"
#include "Core/Scenes/Markets/Play/Kind/Cart/MarketsPlayKindCartRows.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindTickListController.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayCartKit.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlaySummaryView.hpp"
#include "Core/Scenes/Markets/Play/Release/MarketsPlayReleasePlayersViewModel.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardRepositories.hpp"
#include "Core/View/Components/Buttons/PrimaryLargeWithShadowButton.hpp"
#include "Platform/Rx/Combine.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/Reactive.hpp"

namespace drovo {

// ---- release tab

rx::Observable<std::vector<MarketsPlayReleasablePlayer>> MarketsPlayStandardReleasablePlayersUseCases::releasablePlayers(
    const std::string& division, const std::string& marketId) const {
    using List = std::vector<MarketsPlayReleasablePlayer>;
    // Without a roster repository the list is empty at once, the same answer the caller gets when
    // the request fails, so callers need no separate error path.
    if (!rosterRepository) return rx::Observable<List>::just(List{});
    auto players = playersRepository;
    return rosterRepository->rosterInfo(division, marketId)
        .map([players](const std::optional<MarketsPlayRosterMarketInfo>& roster) {
            // The roster alone is not enough: with no players repository to match it against, the
            // result is empty even when a roster arrived.
            return players ? MarketsPlayReleasablePlayer::list(roster, *players) : List{};
        })
        .catchAndReturn(List{});
}

namespace {

// The market the module opened: every load asks for it, while it runs.
MarketsPlayKindReleasableTab::Tab marketsStandardReleasableTab(
    const rx::BehaviorRelay<MarketsPlayStandardItem>& items, const std::shared_ptr<MarketsLeagueRepository>& league,
    MarketsPlayStandardReleasablePlayersUseCases cases,
    std::function<void(const rx::BehaviorRelay<MarketsPlayStandardReleaseSelection>&)> openCart) {
    using Players = MarketsPlayKindReleasableTab::Players;
    // Both ids are read once, so every later load asks for the market that was open at
    // construction, even if the relay then holds another item. Only the state is read afresh.
    const auto division = items.value().division;
    const auto marketId = items.value().id;
    // The state of the refresh itself: brought up to date before the load reads it.
    auto load = [items, cases, division, marketId]() -> std::optional<rx::Observable<Players>> {
        // No observable at all means that no request is made, which the tab can tell apart from a
        // request answered with an empty list.
        if (items.value().state() != MarketsPlayGenericState::running) return std::nullopt;
        return cases.releasablePlayers(division, marketId);
    };
    // A missing league counts as not velandra and as having no limit, so the tab still works
    // without one.
    return {load, league && league->leagueType() == LeagueType::velandra, league ? league->underLimit() : std::nullopt,
            std::move(openCart)};
}

} // namespace

// The base is built before router, so the callback captures this and reads router only when the
// cart is opened. The base must not call it during its own construction, and the view model must
// stay at the same address while the callback can run.
MarketsPlayStandardReleasablePlayersViewModel::MarketsPlayStandardReleasablePlayersViewModel(
    rx::BehaviorRelay<MarketsPlayStandardItem> relay, std::shared_ptr<MarketsLeagueRepository> league,
    std::shared_ptr<MarketsUserRepository> users, ui::StrongRouter<MarketsPlayStandardRoute> strong,
    MarketsPlayStandardReleasablePlayersUseCases cases)
    : MarketsPlayKindReleasableTab(
          marketsStandardReleasableTab(relay, league, std::move(cases),
                                       [this](const rx::BehaviorRelay<MarketsPlayStandardReleaseSelection>& selection) {
                                           // Passes the relay itself and not a snapshot of its
                                           // players, so when the cart empties the selection, the
                                           // ticks in the list follow.
                                           router.trigger(MarketsPlayStandardRoute::releaseCart(selection));
                                       })),
      router(std::move(strong)) {
    // The market's state at each refresh and each new item, once both came.
    auto access = access_;
    // The subscription captures the access relay and the user repository but not this, so it does
    // not depend on the view model's address; the bag ends it with the view model.
    rx::combineLatest(refreshData.asObservable(), relay.asObservable())
        .subscribe([access, users](const std::tuple<rx::Void, MarketsPlayStandardItem>& input) {
            const auto& item = std::get<1>(input);
            // With no user repository the division is treated as the user's own, since the flag
            // then stays false.
            access.accept(Access{item.state(), users && users->isOtherDivision(item)});
        })
        .disposed(disposeBag_);
}

MarketsPlayStandardReleasablePlayersViewModel::~MarketsPlayStandardReleasablePlayersViewModel() = default;

namespace {

// Builds the complete screen description in one call, because the base controller needs it in the
// initialiser list, before the constructor body could adjust any field.
MarketsPlayKindTickListScreen marketsStandardReleasableScreen() {
    auto screen = marketsPlayKindTickScreen<MarketsPlayRosterReleasablePlayersCell>(
        MarketsPlayStandardReleasablePlayersController::typeName);
    screen.makeButton = marketsPlayKindTitledButton<PrimaryLargeWithShadowButton>("Svincola");
    screen.searchFillsBox = true;
    screen.listEnd = 30;
    screen.listEndAboveSafeArea = true;
    screen.bar = MarketsPlayKindTickListScreen::Bar::hidden;
    return screen;
}

} // namespace

// The model must not be null: its streams are read to build the base, and it is moved into
// viewModel only afterwards, as bases are initialised before members.
MarketsPlayStandardReleasablePlayersController::MarketsPlayStandardReleasablePlayersController(
    std::shared_ptr<MarketsPlayStandardReleasablePlayersViewModel> model)
    : MarketsPlayKindTickListController(marketsStandardReleasableScreen(),
                                        model->tickList(model->loadedRows(), model->marketEmpty("markets_placeholder_cart"),
                                                        model->marketSearchHidden(), model->overlay())),
      viewModel(std::move(model)) {}

// ---- release cart

struct MarketsPlayStandardReleaseCartViewModel::Roster : MarketsRosterCartRoster {
    // The stream's own side effect writes the info of this object, so a strong reference from the
    // stream back to it would form a cycle and neither would be freed.
    rx::Observable<std::optional<MarketsPlayRosterMarketInfo>> rosters;
};

// Works in a fixed order: the values are seeded, then the roster stream is built, and the shared
// cart binding comes last because it takes both. The binding gets the very relays the screen
// writes to, so later typing and taps reach it without further wiring.
MarketsPlayStandardReleaseCartViewModel::MarketsPlayStandardReleaseCartViewModel(
    std::shared_ptr<MarketsLeagueRepository> league, rx::BehaviorRelay<MarketsPlayStandardReleaseSelection> selection,
    std::shared_ptr<MarketsPlayStandardReleaseRepository> repo, std::string division, std::string marketId)
    : MarketsPlayKindCartModel(false),
      playerActionsRelay(std::make_shared<rx::PublishRelay<MarketsPlayRosterPurchaseCartActions>>()),
      playersValue(MarketsPlayStandardValues{}),
      selectedPlayers(std::move(selection)),
      roster_(std::make_shared<Roster>()) {
    // A missing league gives false here and no limit below, as in the tab.
    const bool isV = league && league->leagueType() == LeagueType::velandra;
    const auto limit = league ? league->underLimit() : std::nullopt;

    MarketsPlayStandardValues start;
    // Each selected player starts with an entry that has no value. Players 7 and 9 give 7: none
    // and 9: none, so the cart waits for two amounts and can tell an empty field from a typed 0.
    for (const auto& player : selectedPlayers.value()) start.emplace(player.playerModel.id, std::nullopt);
    playersValue.accept(start);

    // The first request goes when the screen binds the summary; later ones at each refresh.
    // The roster weakly: the roster stream that writes it is kept in it.
    const auto where = std::make_pair(std::move(division), std::move(marketId));
    std::weak_ptr<Roster> weakRoster = roster_;
    // startWith supplies the first trigger, as the refresh relay emits nothing by itself.
    // flatMapLatest drops the pending answer when a new refresh comes, so an old roster cannot
    // overwrite a newer one. share lets simultaneous subscribers use one request; without it each
    // of them would send its own.
    roster_->rosters = refreshRosterInfo.asObservable()
                           .startWith(rx::Void{})
                           .flatMapLatest([repo, where](const rx::Void&) {
                               // Having no repository counts as a failed roster: the none is
                               // ignored further down, so the summary never fills and the button
                               // stays disabled.
                               if (!repo) return rx::Observable<std::optional<MarketsPlayRosterMarketInfo>>::just(std::nullopt);
                               return repo->rosterInfo(where.first, where.second);
                           })
                           .doOnNext([weakRoster](const std::optional<MarketsPlayRosterMarketInfo>& roster) {
                               // The lock fails once nothing else holds the roster; an answer that
                               // arrives then is dropped.
                               auto state = weakRoster.lock();
                               // A failed roster leaves the summary as it was.
                               if (state && roster) state->info.accept(roster);
                           })
                           .share();

    auto kind = marketsPlayRosterReleaseKind(playerActionsRelay, isV, limit);
    // Captures the repository and the ids by value, so sending needs nothing from the view model
    // itself. The selection and values come in as arguments and are therefore those of the moment
    // of sending.
    kind.send = [repo, where](const MarketsPlayStandardReleaseSelection& chosen, const MarketsPlayStandardValues& typed) {
        return repo->releasePlayers(chosen, typed, where.first, where.second);
    };
    // One release at a time, and only while the button reads enabled.
    auto outputs = outputs_;
    // The last argument is a function and not a bool, because the enabled flag has to be read at
    // each tap; a value copied here would stay as it was before the first roster. It shares
    // ownership of the outputs, so they exist whenever it runs.
    marketsRosterBindCart(kind, outputs_, roster_, selectedPlayers, playersValue, playerActionsRelay, releaseButtonTapped,
                          refreshRosterInfo, nullptr, disposeBag_, [outputs] { return outputs->enabled.value(); });
}

MarketsPlayStandardReleaseCartViewModel::~MarketsPlayStandardReleaseCartViewModel() = default;

rx::Observable<std::optional<MarketsPlayRosterMarketInfo>> MarketsPlayStandardReleaseCartViewModel::rosterInfo() const {
    return roster_->rosters;
}

// Generates the whole controller base for this pair of types in this translation unit, so it must
// stand where the template's member definitions are visible.
template class MarketsPlayKindCartControllerOf<MarketsPlayStandardReleaseCartViewModel, MarketsPlayRosterPurchaseCartCell>;

// The braces fill the screen description by position, so a field added to or moved in that struct
// must be matched here. The model is copied, not moved, because its tap relay is read in the same
// argument list and the order of evaluation is unspecified.
MarketsPlayStandardReleaseCartController::MarketsPlayStandardReleaseCartController(
    std::shared_ptr<MarketsPlayStandardReleaseCartViewModel> model)
    : MarketsPlayKindCartControllerOf({typeName,
                                       analyticsName<MarketsType::standard, MarketsScreen::trash>(),
                                       "releaseButton",
                                       "Svincola",
                                       "Svincola calciatori",
                                       {4, 0, 80, 0},
                                       true,
                                       true,
                                       0,
                                       false,
                                       std::nullopt},
                                      model, model->releaseButtonTapped) {}

void MarketsPlayStandardReleaseCartController::bindOutputs() {
    // The empty handler is deliberate: subscribing is what sends the first roster request and
    // keeps later refreshes working, while the stream's own side effect stores the result. The bag
    // ends it with the screen. The base binding must still be called, since this override replaces
    // it.
    viewModel->rosterInfo().subscribe([](const std::optional<MarketsPlayRosterMarketInfo>&) {}).disposed(disposeBag);
    MarketsPlayKindCartControllerOf::bindOutputs();
}

} // namespace drovo
