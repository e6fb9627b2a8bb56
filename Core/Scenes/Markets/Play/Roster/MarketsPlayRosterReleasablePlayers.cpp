/*
 * Lists the team's players that can be released, lets the user tick them and opens the release
 * cart. A refresh loads the players into a shared Outputs object; players, search text and
 * selection are then combined into rows, which also decide the empty state. Ticking changes only
 * the selection relay, and that change feeds back into the rows, the cart button and its enabled
 * state. The controller at the end passes these streams to a generic tick list screen. Nothing
 * loads until refreshData fires.
 */
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterReleasablePlayers.hpp"

#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayCartKit.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementCells.hpp"
#include "Core/Scenes/Markets/Play/Release/MarketsPlayReleasePlayersViewModel.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterMarketRepositories.hpp"
#include "Core/Helper/AssetColor.hpp"
#include "Core/View/Components/RowsDataSource.hpp"
#include "Platform/Rx/Combine.hpp"
#include "Platform/Rx/MainScheduler.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/SearchBar.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo {

// A missing repository, a missing player source and a failed request all end in an empty list.
// Turning the error into a value matters to the caller: an error would end the refresh chain, and
// later refreshes would do nothing.
rx::Observable<std::vector<MarketsPlayReleasablePlayer>> MarketsPlayRosterReleasablePlayersUseCases::releasablePlayers(
    const std::string& division, std::int64_t teamId) const {
    using Players = std::vector<MarketsPlayReleasablePlayer>;
    if (!rosterRepository) return rx::Observable<Players>::just(Players{});
    // Copied to a local so the callback holds the repository itself and not this object, which may
    // be gone when the answer arrives.
    auto players = playersRepository;
    return rosterRepository->getRosterInfo(division, teamId)
        .map([players](const std::optional<MarketsPlayRosterMarketInfo>& info) {
            return players ? MarketsPlayReleasablePlayer::list(info, *players) : Players{};
        })
        .catchAndReturn(Players{});
}

// With count 0 the button is half transparent and has no counter; with 3 it has the full colour
// and shows its counter.
MarketsPlayFreeAgentsShoppingCartButtonViewModel marketsPlayRosterReleaseButtonViewModel(std::int64_t count) {
    MarketsPlayFreeAgentsShoppingCartButtonViewModel model(count);
    model.containerColor = count == 0 ? assetColor("secondary").withAlpha(0.5) : assetColor("secondary");
    model.contentColor = assetColor("onSecondary");
    model.isCounterLabelHidden = count == 0;
    return model;
}

// Held by shared pointer so the subscriptions can capture it instead of the view model.
struct MarketsPlayRosterReleasablePlayersViewModel::Outputs {
    using Players = std::vector<MarketsPlayReleasablePlayer>;
    // None means nothing has loaded yet; an empty list is a finished load without players. Rows
    // are built only from the second state on.
    rx::BehaviorRelay<std::optional<Players>> players{std::nullopt};
    rx::BehaviorRelay<Rows> rows{Rows{}};
    // Does not replay, so a screen that subscribes during a load learns only of the next change.
    rx::PublishRelay<bool> activity;
};

MarketsPlayRosterReleasablePlayersViewModel::MarketsPlayRosterReleasablePlayersViewModel(
    MarketsPlayRosterReleasablePlayersUseCases cases, std::shared_ptr<const MarketsLeagueRepository> league,
    ui::StrongRouter<MarketsPlayRosterRoute> routes, std::string divisionCode, std::int64_t team)
    : searchedText(std::optional<std::string>{}), selectedPlayers(MarketsPlayRosterReleaseSelection{}),
      leagueRepository(std::move(league)), router(std::move(routes)), useCases(std::move(cases)),
      division(std::move(divisionCode)), teamId(team), outputs_(std::make_shared<Outputs>()) {
    using Players = Outputs::Players;
    auto outputs = outputs_;
    const auto loader = useCases;
    const auto code = division;
    // A new refresh drops the load still running, so a slow older answer cannot overwrite a newer
    // one.
    refreshData.asObservable()
        .flatMapLatest([outputs, loader, code, team](const rx::Void&) {
            outputs->activity.accept(true);
            return loader.releasablePlayers(code, team);
        })
        .subscribe([outputs](const Players& loaded) {
            // Players go first: the rows are rebuilt before the end of the activity is announced.
            outputs->players.accept(loaded);
            outputs->activity.accept(false);
        })
        .disposed(disposeBag_);

    // League type and age limit are read once, at construction, and stay fixed for this view
    // model. Without a league repository the rows are built as non-velandra and without a limit.
    const bool isVelandra = leagueRepository && leagueRepository->leagueType() == LeagueType::velandra;
    const auto underAge = leagueRepository ? leagueRepository->underLimit() : std::nullopt;
    rx::combineLatest(outputs->players.asObservable().compactMap([](const std::optional<Players>& p) { return p; }),
                      searchedText.asObservable(), selectedPlayers.asObservable())
        .map([isVelandra, underAge](
                 const std::tuple<Players, std::optional<std::string>, MarketsPlayRosterReleaseSelection>& input) {
            const auto& [players, text, selection] = input;
            return marketsPlayKindReleasableRows(players, text, selection, isVelandra, underAge);
        })
        .subscribe([outputs](const Rows& rows) { outputs->rows.accept(rows); })
        .disposed(disposeBag_);

    // Ticking works by identifier: every entry of the player goes, or the
    // loaded player comes in once.
    auto selection = selectedPlayers;
    // If id 7 is selected, it is erased and the loaded list is not consulted, so a player can be
    // unticked even when a refresh no longer returns him. If nothing was erased, 7 is looked up
    // among the loaded players and inserted; before the first load, or for an unknown id, the
    // selection stays untouched.
    selectedPlayerId.asObservable()
        .subscribe([outputs, selection](const std::int64_t& id) {
            auto chosen = selection.value();
            const auto removed = std::erase_if(chosen, [id](const MarketsPlayReleasablePlayer& p) { return p.playerModel.id == id; });
            if (!removed) {
                const auto loaded = outputs->players.value();
                if (!loaded) return;
                auto found = std::find_if(loaded->begin(), loaded->end(),
                                          [id](const MarketsPlayReleasablePlayer& p) { return p.playerModel.id == id; });
                if (found == loaded->end()) return;
                chosen.insert(*found);
            }
            selection.accept(std::move(chosen));
        })
        .disposed(disposeBag_);

    // The route receives the selection relay, not a snapshot of its value. The lambda is mutable
    // because it triggers its own captured router.
    auto navigation = router;
    buttonTapped.asObservable()
        .subscribe([selection, navigation, team](const rx::Void&) mutable {
            navigation.trigger(MarketsPlayRosterRoute::release(selection, team));
        })
        .disposed(disposeBag_);
}

MarketsPlayRosterReleasablePlayersViewModel::~MarketsPlayRosterReleasablePlayersViewModel() = default;

rx::Observable<MarketsPlayFreeAgentsShoppingCartButtonViewModel>
MarketsPlayRosterReleasablePlayersViewModel::cartButtonViewModel() const {
    // Depends on the selection alone, so searching does not change the count. Like the other relay
    // outputs, it is moved to the main scheduler last, as its values go to views.
    return selectedPlayers.asObservable()
        .map([](const MarketsPlayRosterReleaseSelection& s) {
            return marketsPlayRosterReleaseButtonViewModel(static_cast<std::int64_t>(s.size()));
        })
        .observeOn(rx::MainScheduler::instance());
}
rx::Observable<MarketsPlayRosterReleasablePlayersViewModel::Rows> MarketsPlayRosterReleasablePlayersViewModel::dataSource()
    const {
    return outputs_->rows.asObservable().observeOn(rx::MainScheduler::instance());
}
// Judged by the finished rows, not the loaded players, so a failed load, which arrives as an empty
// list, shows the same text as a team without players.
rx::Observable<MarketsPlayEmptyViewModel> MarketsPlayRosterReleasablePlayersViewModel::emptyViewModel() const {
    return outputs_->rows.asObservable()
        .map([](const Rows& rows) {
            return rows.empty() ? MarketsPlayEmptyViewModel{"Nessun calciatore disponibile", "markets_placeholder_cart", false}
                                : MarketsPlayEmptyViewModel{"", "", true};
        })
        .observeOn(rx::MainScheduler::instance());
}
rx::Observable<bool> MarketsPlayRosterReleasablePlayersViewModel::isButtonEnabled() const {
    return selectedPlayers.asObservable()
        .map([](const MarketsPlayRosterReleaseSelection& s) { return !s.empty(); })
        .observeOn(rx::MainScheduler::instance());
}
// A constant stream: one value, then completion. The generic screen expects this output even
// though the bar stays visible here.
rx::Observable<bool> MarketsPlayRosterReleasablePlayersViewModel::isSearchBarHidden() const {
    return rx::Observable<bool>::just(false);
}
rx::Observable<bool> MarketsPlayRosterReleasablePlayersViewModel::showActivityIndicator() const {
    return outputs_->activity.asObservable().observeOn(rx::MainScheduler::instance());
}
// Emits one default toast and completes; this list has no message of its own to report.
rx::Observable<MarketsPlayReleaseToast> MarketsPlayRosterReleasablePlayersViewModel::toastMessage() const {
    return rx::Observable<MarketsPlayReleaseToast>::just(MarketsPlayReleaseToast{});
}

// ---- screen

namespace {

// Describes to the generic controller what is particular to this list: its type name, its row
// class and the cart button, placed beside the search bar.
MarketsPlayKindCrtTickListScreen marketsRosterReleasableScreen() {
    MarketsPlayKindCrtTickListScreen screen;
    screen.typeName = MarketsPlayRosterReleasablePlayersController::typeName;
    marketsPlayKindCrtTickRowOf<MarketsPlayRosterReleasablePlayersCell>(screen);
    // A factory, so each screen built from the description gets a button of its own.
    screen.makeButton = [] {
        auto button = std::make_shared<MarketsPlayFreeAgentsShoppingCartButton>(ui::Rect{});
        button->setImageName("markets_release_cart");
        return button;
    };
    screen.buttonBesideSearch = true;
    return screen;
}

} // namespace

// The base is initialised before viewModel, so `model` is still filled while its streams are read;
// only then is it moved into the field. The order inside the braces has to match the fields of the
// base's parameter.
MarketsPlayRosterReleasablePlayersController::MarketsPlayRosterReleasablePlayersController(
    std::shared_ptr<MarketsPlayRosterReleasablePlayersViewModel> model)
    : MarketsPlayKindCrtTickListController(marketsRosterReleasableScreen(),
                                           {model->dataSource(), model->emptyViewModel(), model->isButtonEnabled(),
                                            model->isSearchBarHidden(), model->showActivityIndicator(), model->toastMessage(),
                                            model->cartButtonViewModel(), model->buttonTapped, model->refreshData,
                                            model->searchedText, model->selectedPlayerId}),
      viewModel(std::move(model)) {}

} // namespace drovo
