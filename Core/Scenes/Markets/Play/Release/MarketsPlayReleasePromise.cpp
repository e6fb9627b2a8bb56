/*
 * Lets the user attach one promised player to a bid, through a box that shows the promise and a
 * list screen that picks it. Both view models hold the same kind of promise relay: the box renders
 * whatever it contains and can clear it, while the list writes to it only on confirmation. On the
 * list, taps change a temporary choice that drives the ticks and the button, so leaving without
 * confirming keeps the former promise. Both sides bind through drivers, and their closures hold
 * views and screens weakly.
 */
#include "Core/Scenes/Markets/Play/Release/MarketsPlayReleasePromise.hpp"
#include "Core/Scenes/Markets/Play/Release/MarketsPlayReleasePromiseListController.hpp"
#include "Core/Scenes/Shared/Markets/MarketsType.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Markets/Play/Kind/Bid/MarketsPlayKindBidUnderBadge.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindOutlet.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindNamedView.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayCartKit.hpp"
#include "Core/Scenes/Markets/Play/Release/MarketsPlayReleasePlayersViewModel.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/View/Components/Buttons/PrimaryLargeWithShadowButton.hpp"
#include "Core/View/Components/Labels/BodyLarge.hpp"
#include "Core/View/Components/Labels/LabelMedium.hpp"
#include "Core/View/Components/Labels/TitleMedium.hpp"
#include "Core/View/Components/Lists/RowsDataSource.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo {

// Holds the tap relay behind a pointer, so the const accessor below can still hand out a relay
// that others may send to.
struct MarketsPlayReleasePromiseViewModel::State {
    rx::PublishRelay<rx::Void> addPlayerTapped;
};

// Derives each output from the one promise relay. Setting or clearing the player there updates the
// row, the add box and the value together, with no second copy of the choice to keep in step.
MarketsPlayReleasePromiseViewModel::MarketsPlayReleasePromiseViewModel(MarketsPlayPromiseRelay relay, bool isVelandra,
                                                                       std::optional<std::int64_t> underAgeLimit)
    : selectedPlayer(std::move(relay)), state_(std::make_shared<State>()) {
    using Promise = std::optional<MarketsPlayReleasablePlayer>;
    using Row = std::optional<MarketsPlayReleasablePlayerViewModel>;
    auto players = selectedPlayer.asObservable();
    selectedPlayerViewModel = players
                                  .map([isVelandra, underAgeLimit](const Promise& player) -> Row {
                                      // No promise becomes an empty row rather than a skipped
                                      // event, so the view also learns that the player was
                                      // removed.
                                      if (!player) return std::nullopt;
                                      return MarketsPlayReleasablePlayerViewModel(*player, isVelandra, underAgeLimit);
                                  })
                                  .asDriver(Row{});
    // This flag and the next are opposites, so either the player's row or the add box shows, never
    // both. Their defaults, true and false, fall on the side of no player.
    isPlayerContainerHidden = players.map([](const Promise& p) { return !p.has_value(); }).asDriver(true);
    isButtonHidden = players.map([](const Promise& p) { return p.has_value(); }).asDriver(false);
    // An absent player is dropped here, so removing the promise leaves the last value in the label
    // while its container hides. A release value of 12 reads "+12"; the "-" comes from the
    // driver's default, not from this map.
    releaseValue = players
                       .compactMap([](const Promise& p) -> std::optional<std::string> {
                           if (!p) return std::nullopt;
                           return "+" + std::to_string(p->releaseValue);
                       })
                       .asDriver(std::string("-"));
}

MarketsPlayReleasePromiseViewModel::~MarketsPlayReleasePromiseViewModel() = default;

rx::PublishRelay<rx::Void>& MarketsPlayReleasePromiseViewModel::addPlayerTapped() const { return state_->addPlayerTapped; }

// Builds the box with both of its faces, the add button and the chosen player's row. The model
// comes later through configure, which also decides which face is visible.
MarketsPlayReleasePromiseView::MarketsPlayReleasePromiseView(ui::Rect frame) : ui::View(frame) {
    auto content = layout::contentHolder(*this);
    releasePromiseTitleLabel = marketsPlayOutlet<TitleMedium>(*content, typeName, "releasePromiseTitleLabel");
    // A plain view drawn as an outlined button. It has no control events of its own, so its taps
    // come from the gesture recognizer added further down.
    buttonContainer = marketsPlayOutlet<ui::View>(*content, typeName, "buttonContainer");
    buttonContainer->layer().cornerRadius = 12;
    buttonContainer->layer().borderWidth = 1;
    buttonContainer->layer().borderColor = assetColor("outline");
    buttonTitleLabel = marketsPlayOutlet<LabelMedium>(*buttonContainer, typeName, "buttonTitleLabel");
    playerContainer = marketsPlayOutlet<ui::View>(*content, typeName, "playerContainer");
    playerContainer->layer().cornerRadius = 12;
    playerView = marketsPlayOutlet<MarketsPlayPlayerView>(*playerContainer, typeName, "playerView");
    playerNameLabel = marketsPlayOutlet<TitleMedium>(*playerContainer, typeName, "playerNameLabel");
    teamNameLabel = marketsPlayOutlet<LabelMedium>(*playerContainer, typeName, "teamNameLabel");
    underView = marketsPlayOutlet<MarketsPlayUnderView>(*playerContainer, typeName, "underView", {0, 0, 36, 20});
    releaseValueContainer = marketsPlayOutlet<ui::View>(*playerContainer, typeName, "releaseValueContainer");
    releaseValueContainer->layer().cornerRadius = 8;
    releaseValueLabel = marketsPlayOutlet<BodyLarge>(*releaseValueContainer, typeName, "releaseValueLabel");
    removePlayerButton = marketsPlayOutlet<ui::Button>(*playerContainer, typeName, "removePlayerButton", {0, 0, 28, 28});
    // The title on top; under it either the add button's box or the chosen player's row.
    namespace e = layout::edges;
    layout::pin(releasePromiseTitleLabel, *content, {}, e::top | e::sides);
    layout::pin(buttonContainer, *content, {}, e::sides);
    layout::pin(playerContainer, *content, {}, e::sides);
    layout::pin(buttonTitleLabel, *buttonContainer, {14, 16, 14, 16});
    layout::pin(releaseValueLabel, *releaseValueContainer, {5, 8, 5, 8});
    // Both containers hang 8 points under the title and take the same place. This works because
    // the model hides one of them whenever the other shows.
    layout::activate({
        layout::below(*buttonContainer, *releasePromiseTitleLabel, 8),
        layout::below(*playerContainer, *releasePromiseTitleLabel, 8),
    });
    // The value box and the remove button trail the texts, in this order. The player container is
    // passed both as the row's host and as its card, with no card insets.
    markets_layout::placeRow(*playerContainer, {.badge = playerView,
                                                .badgeSide = 56,
                                                .texts = {playerNameLabel, teamNameLabel},
                                                .trailing = {releaseValueContainer, removePlayerButton},
                                                .besideLastText = underView,
                                                .card = playerContainer,
                                                .spacing = markets_layout::cardRowSpacing});
    removePlayerButton->setImage(ui::Image::systemNamed("xmark"));
    // The recognizer has no target yet. Taps do nothing until configure connects it to the model.
    tapGestureRecognizer = std::make_shared<ui::TapGestureRecognizer>();
    buttonContainer->addGestureRecognizer(tapGestureRecognizer);
    buttonTitleLabel->setText("Aggiungi calciatore");
}

MarketsPlayReleasePromiseView::~MarketsPlayReleasePromiseView() = default;

// Binds the box to its model; a null model leaves the view untouched. Every call adds
// subscriptions, a tap target and a button action to those already there, so call it once for each
// view.
void MarketsPlayReleasePromiseView::configure(const std::shared_ptr<MarketsPlayReleasePromiseViewModel>& model) {
    if (!model) return;
    releasePromiseTitleLabel->setText("Promessa di svincolo");
    // The closures below are kept in this view's dispose bag, so they take weak pointers and skip
    // any label that has gone.
    std::weak_ptr<MarketsPlayPlayerView> weakPlayer = playerView;
    std::weak_ptr<TitleMedium> weakName = playerNameLabel;
    std::weak_ptr<LabelMedium> weakTeam = teamNameLabel;
    std::weak_ptr<MarketsPlayUnderView> weakUnder = underView;
    disposeBag.insert(model->selectedPlayerViewModel.drive(
        [weakPlayer, weakName, weakTeam, weakUnder](const std::optional<MarketsPlayReleasablePlayerViewModel>& row) {
            // Without a player the last content stays: its container hides.
            if (row) {
                if (auto player = weakPlayer.lock()) player->configure(row->playerViewModel);
                if (auto name = weakName.lock()) name->setText(row->playerName);
                if (auto team = weakTeam.lock()) team->setText(row->teamAbbreviation);
            }
            // Outside the check on purpose: without a player the under badge gets nullopt, whereas
            // the texts above keep their old content.
            if (auto under = weakUnder.lock()) marketsPlayKindBidShowUnder(*under, row ? row->underViewModel : std::nullopt);
        }));
    disposeBag.insert(model->isPlayerContainerHidden.drive(ui::reactive::hiddenBinder(playerContainer)));
    disposeBag.insert(model->isButtonHidden.drive(ui::reactive::hiddenBinder(buttonContainer)));
    std::weak_ptr<BodyLarge> weakValue = releaseValueLabel;
    disposeBag.insert(model->releaseValue.drive([weakValue](const std::string& text) {
        if (auto value = weakValue.lock()) value->setText(text);
    }));
    // The target captures the relay and not the view or the model, so the tap handler holds
    // neither of them.
    auto added = model->addPlayerTapped();
    tapGestureRecognizer->addTarget([added](ui::GestureRecognizer&) { added.accept(rx::Void{}); });
    auto relay = model->selectedPlayer;
    // Removing the player writes nullopt to the shared promise relay. The outputs above then bring
    // back the add box, and anyone else reading that relay sees the promise gone too.
    removePlayerButton->addAction(ui::ControlEvent::touchUpInside, [relay](ui::Control&) { relay.accept(std::nullopt); });
}

namespace {

// The promise goes with a bid: the kinds that name their promise screen name it theirs, the others the auction's.
std::string marketsPromiseAnalyticsName(MarketsType type) {
    return analyticsName(type, MarketsScreen::freePromise)
        .value_or(analyticsName<MarketsType::smartAuction, MarketsScreen::freePromise>());
}

} // namespace

// The finished output streams, built once in the constructor, so each accessor returns the same
// driver.
struct MarketsPlayReleasePromiseListViewModel::State {
    rx::Driver<Rows> dataSource;
    rx::Driver<MarketsPlayEmptyViewModel> emptyViewModel;
    rx::Driver<bool> isButtonEnabled;
};

// The temporary choice starts empty even when the relay already holds a promise, so the list opens
// with no row ticked and the button disabled.
MarketsPlayReleasePromiseListViewModel::MarketsPlayReleasePromiseListViewModel(
    std::vector<MarketsPlayReleasablePlayerViewModel> players, MarketsPlayPromiseRelay relay, bool isVelandra,
    MarketsType marketType)
    : analyticsIdentifier(marketsPromiseAnalyticsName(marketType)),
      temporarySelectedPlayer(std::nullopt),
      selectedPlayer(std::move(relay)),
      state_(std::make_shared<State>()) {
    using Choice = std::optional<MarketsPlayReleasablePlayer>;
    // Sorted once and copied into the row stream. A tap changes only the ticks; the order and the
    // set of players stay fixed for the life of this model.
    const auto sorted = marketsPlayInRoleOrder(
        players, [](const MarketsPlayReleasablePlayerViewModel& row) { return row.player.playerModel; }, isVelandra);
    // Rebuilds all rows for each new choice. The shared replay lets the table and the empty view
    // use one computation and gives a later subscriber the latest rows.
    auto rows = temporarySelectedPlayer.asObservable()
                    .map([sorted](const Choice& choice) {
                        Rows out;
                        // A row is ticked when its player's id equals the choice's, so at most one
                        // player is ticked. With players 4, 8, 15 and choice 8 the flags are
                        // false, true, false; with no choice they are all false.
                        for (const auto& row : sorted) out.push_back({row, choice && choice->playerModel.id == row.playerId});
                        return out;
                    })
                    .share(1);
    state_->dataSource = rows.asDriver(Rows{});
    // Depends only on whether there are rows. As the players never change here, ticking or
    // unticking does not switch the empty view on or off.
    state_->emptyViewModel = rows.map([](const Rows& r) -> MarketsPlayEmptyViewModel {
                                     if (r.empty()) return {"Nessun calciatore da svincolare", "markets_placeholder_cart", false};
                                     return {"", "", true};
                                 })
                                 .asDriver(MarketsPlayEmptyViewModel{"", "", true});
    // Follows the temporary choice, not the stored promise, so unticking the row disables the
    // button again.
    state_->isButtonEnabled =
        temporarySelectedPlayer.asObservable().map([](const Choice& c) { return c.has_value(); }).asDriver(false);
}

MarketsPlayReleasePromiseListViewModel::~MarketsPlayReleasePromiseListViewModel() = default;

rx::Driver<MarketsPlayReleasePromiseListViewModel::Rows> MarketsPlayReleasePromiseListViewModel::dataSource() const {
    return state_->dataSource;
}
rx::Driver<MarketsPlayEmptyViewModel> MarketsPlayReleasePromiseListViewModel::emptyViewModel() const {
    return state_->emptyViewModel;
}
rx::Driver<bool> MarketsPlayReleasePromiseListViewModel::isButtonEnabled() const { return state_->isButtonEnabled; }

// Keeps at most one choice. Tapping player 8 chooses him, tapping 15 then replaces him, and
// tapping 15 again leaves no choice. Players are compared by id, so a differing release value does
// not matter.
void MarketsPlayReleasePromiseListViewModel::toggle(const MarketsPlayReleasablePlayer& player) const {
    const auto current = temporarySelectedPlayer.value();
    if (current && current->playerModel.id == player.playerModel.id) temporarySelectedPlayer.accept(std::nullopt);
    else temporarySelectedPlayer.accept(player);
}

// The one place where this model writes the promise. Without a choice it returns false and leaves
// the relay alone, and the screen uses that answer to decide whether to close.
bool MarketsPlayReleasePromiseListViewModel::confirm() const {
    const auto choice = temporarySelectedPlayer.value();
    if (!choice) return false;
    selectedPlayer.accept(choice);
    return true;
}

// ---- row

MarketsPlayReleasePromiseListCell::MarketsPlayReleasePromiseListCell()
    : MarketsPlayKindSquadTickedRow(
          {.owner = typeName, .card = "container", .valueBox = "valueContainer", .value = "valueLabel", .bodyValue = true}) {}

// The row's release value is a number here, so the plus sign is added at this point: 5 shows as
// "+5". The tick goes to the shared row along with the texts.
void MarketsPlayReleasePromiseListCell::configure(const MarketsPlayReleasePromiseListCellViewModel& model) {
    const auto& row = model.releaseablePlayerViewModel;
    showRow(row.playerViewModel, row.playerName, row.teamAbbreviation, "+" + std::to_string(row.releaseValue), model.isSelected,
            row.underViewModel);
}

// ---- screen

struct MarketsPlayReleasePromiseListController::State
    : PickedRowsDataSource<MarketsPlayReleasePromiseListCell, MarketsPlayReleasePromiseListCellViewModel,
                           &MarketsPlayReleasePromiseListCellViewModel::releaseablePlayerViewModel> {};

// The data source is created before the views, as viewDidLoad gives it to the table and the
// bindings use it for both rows and taps.
MarketsPlayReleasePromiseListController::MarketsPlayReleasePromiseListController(
    std::shared_ptr<MarketsPlayReleasePromiseListViewModel> model)
    : BaseXIBController(ClassName(typeName)), viewModel(std::move(model)), state_(std::make_shared<State>()) {}

MarketsPlayReleasePromiseListController::~MarketsPlayReleasePromiseListController() = default;

// Creates the table, the empty view and the button, then ties them to the safe area. The button is
// added last and so lies over the empty view, which covers the whole safe area.
void MarketsPlayReleasePromiseListController::loadView() {
    auto root = markets_layout::screenRoot();
    tableView = marketsPlayRowsTable(*root, typeName);
    emptyView = marketsPlayOutlet<MarketsPlayEmptyView>(*root, typeName, "emptyView");
    button = marketsPlayNamed<PrimaryLargeWithShadowButton>(std::string(typeName) + ".button", ui::fromNib, ui::Rect{});
    root->addSubview(button);
    // The list under the bars and down to the button above the screen's
    // bottom: no row lies beneath the button, which reads dimmed until a
    // player is chosen.
    namespace e = layout::edges;
    // The table gets no bottom edge here. It comes from the constraint that places the button 8
    // points below the table, while the button itself is fixed 20 points above the safe area's
    // bottom.
    layout::pinToSafeArea(tableView, *root, {}, e::top | e::sides);
    layout::pinToSafeArea(emptyView, *root, {}, e::all);
    layout::pinToSafeArea(button, *root, {0, 16, 20, 16}, e::bottom | e::sides);
    layout::activate({layout::heightOf(*button, 52), layout::below(*button, *tableView, 8)});
    setView(root);
}

void MarketsPlayReleasePromiseListController::viewDidLoad() {
    BaseXIBController::viewDidLoad();
    setTitle(localizedString("markets.promise_free_agency"));
    marketsPlayApplyStandardAppearance(navigationItem());
    // The cell class must be registered before the table asks the data source for its first row.
    tableView->registerClass<MarketsPlayReleasePromiseListCell>(MarketsPlayReleasePromiseListCell::typeName);
    tableView->setDataSource(state_);
    tableView->setDelegate(state_);
    button->setTitle("Aggiungi");
}

// Shows the bar each time, since the screen before this one may have hidden it and this screen's
// title sits there.
void MarketsPlayReleasePromiseListController::viewWillAppear(bool animated) {
    BaseXIBController::viewWillAppear(animated);
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(false, animated);
}

// Rows, button state and empty view all come from the model's drivers, so the screen keeps no
// choice of its own.
void MarketsPlayReleasePromiseListController::bindOutputs() {
    disposeBag.insert(viewModel->dataSource().drive(marketsPlayLaidOutRows(state_, tableView)));
    disposeBag.insert(viewModel->isButtonEnabled().drive(ui::reactive::enabledBinder(button)));
    disposeBag.insert(viewModel->emptyViewModel().drive(marketsPlayEmptyConfigurer(emptyView)));
}

void MarketsPlayReleasePromiseListController::bindInputs() {
    // Taking a shared pointer to itself requires the controller to be already owned by one, so
    // this cannot run from the constructor.
    std::weak_ptr<MarketsPlayReleasePromiseListController> weak =
        std::static_pointer_cast<MarketsPlayReleasePromiseListController>(shared_from_this());
    // The handlers hold the model strongly and the screen weakly, so a pending tap never keeps the
    // screen alive.
    auto model = viewModel;
    // A tapped row toggles its player as the list's choice.
    disposeBag.insert(state_->selected.asObservable().subscribe(
        [model](const MarketsPlayReleasablePlayerViewModel& row) { model->toggle(row.player); }));
    disposeBag.insert(ui::reactive::tap(std::static_pointer_cast<ui::Button>(button)).subscribe([weak, model](const rx::Void&) {
        // The write happens within the tap; the closing runs after it, on a screen still there.
        if (!model->confirm()) return;
        // The block may run after the screen has gone, in which case the lock fails and nothing is
        // closed.
        dispatch::Queue::main()->async([weak] {
            auto screen = weak.lock();
            if (!screen) return;
            // On a phone the screen leaves by popping the navigation stack; elsewhere it is
            // dismissed as a presented screen. The way it is opened has to match.
            if (marketsPlayIsPhone()) {
                if (auto navigation = screen->navigationController()) navigation->popViewController(true);
            } else {
                screen->dismiss(true);
            }
        });
    }));
}

} // namespace drovo
