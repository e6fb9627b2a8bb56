/*
 * Holds the release picker's logic and the set-up of its row and screen. An incoming market item
 * sets the access that decides whether the roster is loaded; the loaded players and the ticked
 * ones together decide whether the button works. A tap asks for confirmation through the router,
 * and the confirmation sends one release request, then reloads the list, clears the ticks and
 * shows a toast. The inner state is shared but captured weakly by the subscriptions, so late
 * answers are dropped once the view model is gone.
 */
#include "Core/Scenes/Markets/Play/Release/MarketsPlayReleasePlayersViewModel.hpp"
#include "Core/Scenes/Markets/Play/Release/MarketsPlayReleasePlayersController.hpp"
#include "Core/Scenes/Shared/Markets/MarketsType.hpp"

#include <algorithm>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Markets/List/MarketsErrorMessage.hpp"
#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindTickListController.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterMarketInfo.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterRepository.hpp"
#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesUseCases.hpp"
#include "Core/View/Components/Buttons/PrimaryLargeButton.hpp"
#include "Core/View/Components/Popups/PopupDoubleActionConfiguration.hpp"
#include "Core/View/Components/Popups/PopupViewModel.hpp"
#include "Platform/Foundation/StringCharacters.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/SearchBar.hpp"

namespace drovo {

// Turns the roster answer into releasable players. A stream error becomes an empty list, so the
// subscriber sees an ordinary value. The roster repository is used without a check, so it must be
// set before the call, as the view model's loader makes sure.
rx::Observable<std::vector<MarketsPlayReleasablePlayer>> MarketsPlayReleasePlayersUseCases::releasablePlayers() const {
    using Players = std::vector<MarketsPlayReleasablePlayer>;
    // The closure keeps its own pointer to the repository, so the returned stream does not depend
    // on this object still existing.
    auto players = playersRepository;
    return rosterRepository->getRosterInfo()
        .map([players](const fnd::Result<MarketsPlayRosterInfo>& roster) {
            return players ? MarketsPlayReleasablePlayer::list(roster, *players) : Players{};
        })
        .catchAndReturn(Players{});
}

// Border and background go through the two shared colour functions, so a change there reaches
// these rows too. The value box and its text choose their asset colours here.
MarketsPlayReleaseRowColors::MarketsPlayReleaseRowColors(bool isSelected)
    : border(releaseCellBorderColor(isSelected ? MarketsPlayReleasePlayerCellState::selected
                                               : MarketsPlayReleasePlayerCellState::normal)),
      background(releaseCellBackgroundColor(isSelected ? MarketsPlayReleasePlayerCellState::selected
                                                       : MarketsPlayReleasePlayerCellState::normal)),
      valueBackground(assetColor(isSelected ? "secondary" : "primaryContainer")),
      valueText(assetColor(isSelected ? "onSecondary" : "primary")) {}

// Filters by name first and sorts what is left. With the text "ROS", the names "Rossi" and "De
// Rossi" stay, since the match may start anywhere in the name, and "Bianchi" goes.
std::vector<MarketsPlayReleasablePlayer> marketsPlayReleaseVisiblePlayers(const std::vector<MarketsPlayReleasablePlayer>& players,
                                                                          const std::optional<std::string>& searchText,
                                                                          bool isVelandra) {
    std::vector<MarketsPlayReleasablePlayer> kept;
    // Lower-cased once before the loop. A missing text and an empty one both give an empty needle,
    // which keeps every player.
    const std::string needle = searchText ? fnd::lowercased(*searchText) : std::string();
    for (const auto& player : players)
        if (needle.empty() || fnd::lowercased(player.playerModel.name).find(needle) != std::string::npos) kept.push_back(player);
    return marketsPlayInRoleOrder(
        kept, [](const MarketsPlayReleasablePlayer& player) { return player.playerModel; }, isVelandra);
}

// Everything the subscriptions need after the constructor returns. It is a separate shared object
// so that they can watch it through a weak pointer instead of capturing the view model.
struct MarketsPlayReleasePlayersViewModel::State {
    std::shared_ptr<MarketsPlayReleasePlayersRouter> router;
    std::shared_ptr<const MarketsPlayRefreshFantaTeamsUseCase> refreshTeamsUseCase;

    // True from the moment a request is sent until its answer arrives. It blocks a second popup
    // and a second request, and disables the button.
    rx::BehaviorRelay<bool> isReleasing{false};
    rx::PublishRelay<bool> activity;
    rx::PublishRelay<MarketsPlayReleaseToast> toast;
    // The last item that was not null, and null before the first one. The release request takes
    // its division and market id from here.
    Item latestItem;
    std::optional<std::string> analyticsIdentifier;

    rx::Driver<Rows> dataSource;
    rx::Driver<MarketsPlayEmptyViewModel> emptyViewModel;
    rx::Driver<bool> isReleaseEnabled;
    rx::Driver<bool> isSearchBarHidden;
    rx::Driver<bool> showActivityIndicator;
    rx::Driver<MarketsPlayReleaseToast> toastMessage;
    rx::DisposeBag disposeBag;
};

namespace {

// "mkt_quo_make_freeagency", "mkt_auc_...", "mkt_bid_...", "mkt_hfa_..."; none for the kinds without a release picker.
std::optional<std::string> marketsPlayReleasePlayersAnalytics(MarketsType type) {
    return analyticsName(type, MarketsScreen::release);
}

// The ticked players of the loaded list, in its (the server's) order.
MarketsPlayKindReleasableTab::Players marketsReleaseSendable(const std::optional<MarketsPlayKindReleasableTab::Players>& loaded,
                                                             const MarketsPlayKindReleasableTab::Selection& selection) {
    // Copies the entries of the loaded list rather than those of the selection, so a reload's
    // newer values are the ones sent. With players 7, 3, 9 loaded and 9, 7, 4 ticked, the result
    // is 7, 9: player 4 is no longer in the list. Nothing loaded gives an empty result.
    MarketsPlayKindReleasableTab::Players out;
    if (!loaded) return out;
    for (const auto& player : *loaded)
        if (std::any_of(selection.begin(), selection.end(), [&](const MarketsPlayReleasablePlayer& chosen) {
                return chosen.playerModel.id == player.playerModel.id;
            }))
            out.push_back(player);
    return out;
}

} // namespace

MarketsPlayReleasePlayersViewModel::MarketsPlayReleasePlayersViewModel(
    rx::Observable<Item> item, std::shared_ptr<const MarketsLeagueRepository> league,
    std::shared_ptr<const MarketsUserRepository> user, std::shared_ptr<MarketsPlayReleasePlayersRouter> router,
    MarketsPlayReleasePlayersUseCases cases, std::shared_ptr<const MarketsPlayRefreshFantaTeamsUseCase> refreshTeamsUseCase)
    : MarketsPlayKindReleasableTab({// One roster request per refresh while the user may release: a running
                                    // market. An administrator of another division sees it like anybody
                                    // else while it runs (the server decides what he may release); once it
                                    // stops he is told why.
                                    [this, cases]() -> std::optional<rx::Observable<Players>> {
                                        // Returning nullopt means no load at all, which differs
                                        // from loading an empty list. It needs a known market that
                                        // is not open; while no item has arrived yet, the code
                                        // goes on to the load.
                                        if (const auto& market = access_.value(); market && !market->isOpen())
                                            return std::nullopt;
                                        // Without a roster repository the load still finishes,
                                        // with no players.
                                        if (!cases.rosterRepository) return rx::Observable<Players>::just(Players{});
                                        return cases.releasablePlayers();
                                    },
                                    league && league->leagueType() == LeagueType::velandra,
                                    league ? league->underLimit() : std::nullopt,
                                    [this](const rx::BehaviorRelay<Selection>&) { askToRelease(); }, true}),
      state_(std::make_shared<State>()) {
    auto& s = *state_;
    s.router = std::move(router);
    s.refreshTeamsUseCase = std::move(refreshTeamsUseCase);
    // The callbacks below get this weak pointer and copies of the relays, never the view model
    // itself.
    std::weak_ptr<State> weak = state_;
    auto access = access_;

    item.subscribe([weak, users = std::move(user), access](const Item& current) {
            auto self = weak.lock();
            // A null item is ignored, so the last known market and its access stay in force.
            if (!self || !current) return;
            self->latestItem = current;
            self->analyticsIdentifier = marketsPlayReleasePlayersAnalytics(current->type);
            // Access goes out last, after the item and the analytics name are stored, so whatever
            // reacts to it already finds both up to date. Without a user repository nobody counts
            // as an administrator of another division.
            access.accept(Access{current->state(), users && users->isOtherDivision(*current)});
        })
        .disposed(s.disposeBag);

    auto players = players_;
    s.dataSource = loadedRows().asDriver(Rows{});
    s.emptyViewModel = marketEmpty("markets_placeholder_search").asDriver(MarketsPlayEmptyViewModel{});
    s.isSearchBarHidden = marketSearchHidden().asDriver(false);
    auto selection = selectedPlayers;
    // Recomputed when the list, the ticks or the running flag changes. A tick alone is not enough:
    // if a reload drops the only ticked player, the sendable list is empty and the button goes
    // off.
    s.isReleaseEnabled =
        rx::combineLatest(players_.asObservable(), selectedPlayers.asObservable(), s.isReleasing.asObservable())
            .map([players, selection](const auto& input) {
                return !std::get<2>(input) && !marketsReleaseSendable(players.value(), selection.value()).empty();
            })
            .asDriver(false);
    // The tab's own loading flag and the release request's flag feed one indicator, which follows
    // whichever spoke last.
    s.showActivityIndicator = rx::merge(overlay(), s.activity.asObservable()).asDriver(false);
    // Starts with an empty toast, so a subscriber gets a value at once and no message before a
    // release has ended.
    s.toastMessage = s.toast.asObservable().startWith(MarketsPlayReleaseToast{}).asDriver(MarketsPlayReleaseToast{});

    // One release at a time: a confirmation while one runs sends nothing.
    auto reload = refreshData;
    auto repository = cases.repository;
    confirmButtonTapped.asObservable()
        .subscribe([weak, players, selection, reload, repository](const rx::Void&) {
            auto self = weak.lock();
            // Checked again here because the popup may have been open for a while. The running
            // flag stops a second confirmation, and without an item there is no division or market
            // id to send.
            if (!self || self->isReleasing.value() || !self->latestItem || !repository) return;
            // Computed anew from the current list and ticks, not from those at the time the popup
            // opened.
            const auto chosen = marketsReleaseSendable(players.value(), selection.value());
            if (chosen.empty()) return;
            // Set before the request is made, so a confirmation that comes in meanwhile stops at
            // the check above.
            self->isReleasing.accept(true);
            self->activity.accept(true);
            repository->releasePlayers(chosen, self->latestItem->division, self->latestItem->id)
                .take(1)
                .subscribe([weak, selection, reload](const fnd::VoidResult& result) {
                    auto model = weak.lock();
                    if (!model) return;
                    // Both flags are cleared before the result is looked at, so a failure also
                    // frees the button and ends the indicator.
                    model->isReleasing.accept(false);
                    model->activity.accept(false);
                    // After a failure the list and the ticks stay as they are, so the user can try
                    // again without choosing anew.
                    if (result.isFailure()) {
                        model->toast.accept(
                            std::make_pair(ToastView::ToastType::marketsError, marketsErrorMessage(result.error())));
                        return;
                    }
                    // The reload brings the roster without the released players, and clearing the
                    // ticks keeps the old choice from counting in the next release.
                    reload.accept(rx::Void{});
                    selection.accept({});
                    // The team refresh is optional and its result is not used; the success toast
                    // does not wait for it.
                    if (model->refreshTeamsUseCase)
                        model->refreshTeamsUseCase->execute()
                            .take(1)
                            .subscribe([](const rx::Void&) {})
                            .disposed(model->disposeBag);
                    model->toast.accept(
                        std::make_pair(ToastView::ToastType::marketsSuccess, localizedString("markets.toast_success_message")));
                })
                .disposed(self->disposeBag);
        })
        .disposed(s.disposeBag);
}

MarketsPlayReleasePlayersViewModel::~MarketsPlayReleasePlayersViewModel() = default;

// Runs on a button tap, through the callback given to the base tab. It stops quietly while a
// release runs, with nothing sendable ticked, or without a router. It sends nothing itself: the
// request starts from confirmButtonTapped.
void MarketsPlayReleasePlayersViewModel::askToRelease() {
    if (state_->isReleasing.value() || marketsReleaseSendable(players_.value(), selectedPlayers.value()).empty() ||
        !state_->router)
        return;
    std::weak_ptr<State> weak = state_;
    auto confirm = confirmButtonTapped;
    PopupDoubleActionConfiguration configuration{PopupStyle::standard(),
                                                 ui::AttributedString(localizedString("popup.title")),
                                                 ui::AttributedString("Sei sicuro di voler svincolare i calciatori selezionati?"),
                                                 "Svincola",
                                                 localizedString("popup.button_cancel"),
                                                 [weak, confirm] {
                                                     // The popup can outlive the view model. The weak
                                                     // pointer then fails to lock and the confirmation
                                                     // has no effect.
                                                     if (weak.lock()) confirm.accept(rx::Void{});
                                                 },
                                                 nullptr};
    state_->router->showPopup(std::make_shared<PopupViewModel>(configuration));
}

using ReleasePicker = MarketsPlayReleasePlayersViewModel;
std::optional<std::string> ReleasePicker::analyticsIdentifier() const { return state_->analyticsIdentifier; }
rx::Driver<ReleasePicker::Rows> ReleasePicker::dataSource() const { return state_->dataSource; }
rx::Driver<MarketsPlayEmptyViewModel> ReleasePicker::emptyViewModel() const { return state_->emptyViewModel; }
rx::Driver<bool> ReleasePicker::isReleaseEnabled() const { return state_->isReleaseEnabled; }
rx::Driver<bool> ReleasePicker::isSearchBarHidden() const { return state_->isSearchBarHidden; }
rx::Driver<bool> ReleasePicker::showActivityIndicator() const { return state_->showActivityIndicator; }
rx::Driver<MarketsPlayReleaseToast> ReleasePicker::toastMessage() const { return state_->toastMessage; }

// An unticked row gets a clear colour rather than no border, so the cell can keep one border
// width.
ui::Color releaseCellBorderColor(MarketsPlayReleasePlayerCellState state) {
    return state == MarketsPlayReleasePlayerCellState::selected ? assetColor("secondary") : ui::Color::clear();
}

ui::Color releaseCellBackgroundColor(MarketsPlayReleasePlayerCellState state) {
    return assetColor(state == MarketsPlayReleasePlayerCellState::selected ? "secondaryContainer" : "surface");
}

// ---- row and screen

MarketsPlayReleasePlayersCell::MarketsPlayReleasePlayersCell()
    : MarketsPlayKindTickCell({typeName, "containerView", "releaseValueContainer", "releaseValueLabel"}) {}

namespace {

// Describes the screen to the shared tick-list controller, which receives the row type, the button
// and the bar behaviour as data instead of through overrides.
MarketsPlayKindTickListScreen marketsReleasePickerScreen() {
    auto screen = marketsPlayKindTickScreen<MarketsPlayReleasePlayersCell>(MarketsPlayReleasePlayersController::typeName);
    screen.makeButton = marketsPlayKindTitledButton<PrimaryLargeButton>("Svincola");
    screen.buttonHeight = 56;
    screen.bar = MarketsPlayKindTickListScreen::Bar::hiddenOnPhone;
    screen.laysOutRows = true;
    return screen;
}

} // namespace

// The base class is initialised before viewModel, so model can be read for all the streams here
// and moved only afterwards. Moving it earlier would leave a null pointer for these reads.
MarketsPlayReleasePlayersController::MarketsPlayReleasePlayersController(
    std::shared_ptr<MarketsPlayReleasePlayersViewModel> model)
    : MarketsPlayKindTickListController(
          marketsReleasePickerScreen(),
          {model->dataSource().asObservable(), model->emptyViewModel().asObservable(), model->isReleaseEnabled().asObservable(),
           model->isSearchBarHidden().asObservable(), model->showActivityIndicator().asObservable(),
           model->toastMessage().asObservable(), std::nullopt, model->buttonTapped, model->refreshData, model->searchedText,
           model->selectedPlayerId}),
      viewModel(std::move(model)) {}

std::optional<std::string> MarketsPlayReleasePlayersController::screenName() const { return viewModel->analyticsIdentifier(); }

// The three percentage kinds append the number to their text, so a percentage of 50 ends in "
// 50%". The zero and one kinds ignore the percentage field.
std::string recoveryValueShortText(const MarketsReleasedPlayersRecoveryValue& value) {
    using K = MarketsReleasedPlayersRecoveryValue::Kind;
    auto percent = [&](const char* key) { return localizedString(key) + " " + std::to_string(value.percentage) + "%"; };
    switch (value.kind) {
    case K::purchasePercentage: return percent("markets_wizard.release_recovery.purchasePercentage_short_description");
    case K::quotationPercentage: return percent("markets_wizard.release_recovery.quotationPercentage_short_description");
    case K::xevPercentage: return percent("markets_wizard.release_recovery.xevPercentage_short_description");
    case K::zero: return localizedString("markets_wizard.release_recovery.zero_short_description");
    case K::one: return localizedString("markets_wizard.release_recovery.one_short_description");
    }
    // Reached only by a kind that matches none of the cases, which then shows an empty text.
    return {};
}

} // namespace drovo
