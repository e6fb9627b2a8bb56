/*
 * Turns a list of releasable players into a searchable table whose rows can be ticked, with a
 * button that opens the cart for the ticked ones. The tab half owns the relays: a refresh loads
 * the players, and players, search text and selection are combined into rows whenever one of them
 * changes. The controller half knows nothing of releases; it binds a bundle of streams to its
 * views and sends taps, typed text and refreshes back through the relays of the same bundle. A
 * tick therefore makes a full circle: the table's tap gives a player id, the tab changes the
 * selection, and the rebuilt rows come back to the table.
 */
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindTickList.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindTickListController.hpp"

#include <algorithm>

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindOutlet.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayCartKit.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementCells.hpp"
#include "Core/Scenes/Markets/Play/Release/MarketsPlayReleasePlayersViewModel.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"
#include "Platform/Rx/Combine.hpp"
#include "Platform/Rx/MainScheduler.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/SectionModel.hpp"
#include "Platform/UI/TableViewSectionedReloadDataSource.hpp"

namespace drovo {

// Leaves the release value untouched, so rows built straight from a player model carry no "+"
// figure.
MarketsPlayKindTickRow::MarketsPlayKindTickRow(const MarketsPlayer& player, bool isVelandra, bool isSelected,
                                               std::optional<std::int64_t> underAgeLimit)
    : playerViewModel(player, isVelandra, MarketsPlayPlayerViewModel::defaultImageContainerColor()),
      playerName(player.name),
      teamAbbreviation(player.teamName),
      playerId(player.id),
      state(isSelected ? MarketsPlayReleasePlayerCellState::selected : MarketsPlayReleasePlayerCellState::normal) {
    // The limit itself counts as under age: with a limit of 21, a player aged 21 gets the badge
    // and one aged 22 does not. Without a limit no row has a badge. The badge also takes the
    // ticked state, so it has to be rebuilt along with the row.
    if (underAgeLimit && player.age <= *underAgeLimit) underViewModel = MarketsPlayUnderViewModel(*underAgeLimit, isSelected);
}

MarketsPlayKindTickRow::MarketsPlayKindTickRow(const MarketsPlayReleasablePlayer& player, bool isVelandra, bool isSelected,
                                               std::optional<std::int64_t> underAgeLimit)
    : MarketsPlayKindTickRow(player.playerModel, isVelandra, isSelected, underAgeLimit) {
    // The sign is part of the text: a release value of 15 is shown as "+15".
    releaseValue = "+" + std::to_string(player.releaseValue);
}

// The state is reduced to a ticked flag here, so any value other than selected draws as a plain
// row.
void MarketsPlayKindTickCell::configure(const MarketsPlayKindTickRow& model) {
    showRow(model.playerViewModel, model.playerName, model.teamAbbreviation, model.releaseValue,
            model.state == MarketsPlayReleasePlayerCellState::selected, model.underViewModel);
}

// The rows are built anew from the whole list at each call; nothing is kept between calls, so the
// tick of a player hidden by the search survives in the selection and shows again when the search
// is cleared.
std::vector<MarketsPlayKindTickRow> marketsPlayKindReleasableRows(
    const std::vector<MarketsPlayReleasablePlayer>& players, const std::optional<std::string>& searchText,
    const std::unordered_set<MarketsPlayReleasablePlayer>& selection, bool isVelandra, std::optional<std::int64_t> underAgeLimit,
    bool withValues) {
    std::vector<MarketsPlayKindTickRow> rows;
    for (const auto& player : marketsPlayReleaseVisiblePlayers(players, searchText, isVelandra)) {
        // A tick is matched by player id rather than by looking the entry up in the set, so a
        // player ticked before a reload stays ticked even if other fields of the record have
        // changed since.
        const bool ticked = std::any_of(selection.begin(), selection.end(), [&](const MarketsPlayReleasablePlayer& chosen) {
            return chosen.playerModel.id == player.playerModel.id;
        });
        // The choice of constructor decides whether the value is shown: passing the inner player
        // model drops the release value.
        if (withValues) rows.emplace_back(player, isVelandra, ticked, underAgeLimit);
        else rows.emplace_back(player.playerModel, isVelandra, ticked, underAgeLimit);
    }
    return rows;
}

// The subscriptions capture copies of the relays, which share their state with the members, and
// not the tab itself. They are ended through the dispose bag.
MarketsPlayKindReleasableTab::MarketsPlayKindReleasableTab(Tab tab) : searchedText(std::nullopt), selectedPlayers(Selection{}) {
    auto players = players_;
    auto overlay = overlay_;
    auto load = tab.load;
    // A load that returns no request is dropped by the unwrap before the overlay is raised, so it
    // can't leave the overlay up with no answer to lower it. With a newer refresh the earlier
    // request's answer is ignored, and the players already loaded stay in place meanwhile.
    refreshData.asObservable()
        .map([load](const rx::Void&) { return load(); })
        .unwrap()
        .flatMapLatest([overlay](const rx::Observable<Players>& list) {
            overlay.accept(true);
            return list;
        })
        .subscribe([players, overlay](const Players& loaded) {
            // The players go in before the overlay is lowered, so the rows are already rebuilt
            // when the overlay starts to go.
            players.accept(loaded);
            overlay.accept(false);
        })
        .disposed(disposeBag_);

    auto rows = rows_;
    // Nothing is built until a first list has loaded. The text and the selection have starting
    // values, so that first list alone is enough to give rows.
    rx::combineLatest(players.asObservable().unwrap(), searchedText.asObservable(), selectedPlayers.asObservable())
        .subscribe([rows, tab](const std::tuple<Players, std::optional<std::string>, Selection>& input) {
            const auto& [list, text, selection] = input;
            rows.accept(marketsPlayKindReleasableRows(list, text, selection, tab.isVelandra, tab.underAgeLimit, tab.showsValues));
        })
        .disposed(disposeBag_);

    // Ticking works by identifier: every entry of the player goes, or the
    // loaded player comes in once.
    auto selection = selectedPlayers;
    selectedPlayerId.asObservable()
        .subscribe([players, selection](const std::int64_t& id) {
            auto chosen = selection.value();
            const auto isPlayer = [id](const MarketsPlayReleasablePlayer& p) { return p.playerModel.id == id; };
            // The number of erased entries tells the two cases apart. With 7 and 9 ticked, a tap
            // on 7 erases one entry and leaves 9; a second tap on 7 erases none, so the player is
            // looked up and inserted.
            if (!std::erase_if(chosen, isPlayer)) {
                const auto loaded = players.value();
                // With nothing loaded, or an id that isn't in the loaded list, the selection is
                // left as it was and nothing is emitted.
                if (!loaded) return;
                auto found = std::find_if(loaded->begin(), loaded->end(), isPlayer);
                if (found == loaded->end()) return;
                chosen.insert(*found);
            }
            // One accept with the finished set means one rebuild of the rows and one update of the
            // button for each tap.
            selection.accept(std::move(chosen));
        })
        .disposed(disposeBag_);

    auto open = tab.openCart;
    // The cart is given the selection relay and not a snapshot, so what it changes there shows in
    // this list's ticks as well.
    buttonTapped.asObservable().subscribe([open, selection](const rx::Void&) { open(selection); }).disposed(disposeBag_);
}

MarketsPlayKindReleasableTab::~MarketsPlayKindReleasableTab() = default;

// The result is filled by position, so its order must follow the fields of the model. The two
// empty optionals leave out the cart button's look and the toasts, which makes the controller skip
// the first and bind the overlay alone. The last four are the tab's own relays, through which the
// controller's input returns here.
MarketsPlayKindTickListModel MarketsPlayKindReleasableTab::tickList(rx::Observable<Rows> rows,
                                                                    rx::Observable<MarketsPlayEmptyViewModel> empty,
                                                                    rx::Observable<bool> searchHidden,
                                                                    rx::Observable<bool> overlay) const {
    auto enabled = selectedPlayers.asObservable()
                       .map([](const Selection& selection) { return !selection.empty(); })
                       .observeOn(rx::MainScheduler::instance());
    return {std::move(rows),    std::move(empty), enabled,         std::move(searchHidden),
            std::move(overlay), std::nullopt,     std::nullopt,    buttonTapped,
            refreshData,        searchedText,     selectedPlayerId};
}

// The rows relay has a value even before any load; the filter holds that one back, while a loaded
// list that turns out empty still passes.
rx::Observable<MarketsPlayKindReleasableTab::Rows> MarketsPlayKindReleasableTab::loadedRows() const {
    auto players = players_;
    return rows_.asObservable()
        .filter([players](const Rows&) { return players.value().has_value(); })
        .observeOn(rx::MainScheduler::instance());
}

rx::Observable<MarketsPlayEmptyViewModel> MarketsPlayKindReleasableTab::marketEmpty(const std::string& noRowsImage) const {
    // True only once players have loaded and no row is left, which includes a search that matches
    // nobody. Before the first load it is false, so the empty message doesn't flash while waiting.
    auto noRows = rx::combineLatest(players_.asObservable(), rows_.asObservable())
                      .map([](const std::tuple<std::optional<Players>, Rows>& input) {
                          return std::get<0>(input).has_value() && std::get<1>(input).empty();
                      });
    // Nothing is emitted until the access is known. A closed market wins over an empty list, so
    // its message shows whether or not there are players.
    return rx::combineLatest(access_.asObservable().unwrap(), noRows)
        .map([noRowsImage](const std::tuple<Access, bool>& input) -> MarketsPlayEmptyViewModel {
            const auto& [access, empty] = input;
            if (!access.isOpen())
                return MarketsPlayEmptyViewModel::cart(access.state, access.otherDivision,
                                                       localizedString("markets_play.empty.closed_release"));
            if (empty) return {"Nessun calciatore disponibile", noRowsImage, false};
            return {};
        })
        .observeOn(rx::MainScheduler::instance());
}

rx::Observable<bool> MarketsPlayKindReleasableTab::marketSearchHidden() const {
    return access_.asObservable().unwrap().map([](const Access& access) { return !access.isOpen(); });
}

rx::Observable<bool> MarketsPlayKindReleasableTab::overlay() const { return overlay_.asObservable().unwrap(); }

// The rows in one section, each drawn by the screen's row class; a tap
// deselects the row and hands its player on. The search key only closes the keyboard.
struct MarketsPlayKindTickListController::State
    : ui::TableViewSectionedReloadDataSource<ui::SectionModel<int, MarketsPlayKindTickRow>>,
      ui::TableViewDelegate,
      ui::SearchBarDelegate {
    using Row = MarketsPlayKindTickRow;
    using RowType = Row;
    using Section = ui::SectionModel<int, Row>;
    using Base = ui::TableViewSectionedReloadDataSource<Section>;
    // The row name is both the reuse identifier and the key the screen must register its cell
    // class under. A cell that isn't a tick cell is returned without being configured.
    explicit State(std::string rowName)
        : Base([rowName](Base&, ui::TableView& table, ui::IndexPath path, const Row& row) -> std::shared_ptr<ui::TableViewCell> {
              auto cell = table.dequeueReusableCell(rowName, path);
              if (auto typed = std::dynamic_pointer_cast<MarketsPlayKindTickCell>(cell)) typed->configure(row);
              return cell;
          }) {
        // One empty section exists from the start and is replaced as a whole later, so the table
        // keeps a single section throughout.
        setSections({Section{0, {}}});
    }
    void show(ui::TableView& table, std::vector<Row> rows) { apply(table, {Section{0, std::move(rows)}}); }
    void didSelectRow(ui::TableView& table, ui::IndexPath path) override {
        table.deselectRow(path, true);
        // The path is checked against the current rows first, since indexing with one that no
        // longer exists after a reload would be out of range.
        if (contains(path)) selected.accept((*this)[path].playerId);
    }
    void searchBarSearchButtonClicked(ui::SearchBar& bar) override { bar.resignFirstResponder(); }
    rx::PublishRelay<std::int64_t> selected;
};

// The state reads the row name from the stored screen because the parameter has been moved from by
// then. This relies on the screen member being declared before the state.
MarketsPlayKindTickListController::MarketsPlayKindTickListController(MarketsPlayKindTickListScreen screen,
                                                                     MarketsPlayKindTickListModel model)
    : BaseXIBController(ClassName(screen.typeName)),
      screen_(std::move(screen)),
      model_(std::move(model)),
      state_(std::make_shared<State>(screen_.rowName)) {}

MarketsPlayKindTickListController::~MarketsPlayKindTickListController() = default;

void MarketsPlayKindTickListController::loadView() {
    auto root = markets_layout::screenRoot();
    const std::string owner = screen_.typeName;
    searchContainer = marketsPlayOutlet<ui::View>(*root, owner, "searchContainer");
    searchBar = marketsPlayOutlet<ui::SearchBar>(*searchContainer, owner, "searchBar");
    releaseButton = screen_.makeButton();
    releaseButton->accessibilityIdentifier = owner + ".releaseButton";
    // Beside the search, the button is a direct child of the root and its container outlet stays
    // unset; in the other layout it sits inside that container.
    if (screen_.buttonBesideSearch) root->addSubview(releaseButton);
    tableView = marketsPlayRowsTable(*root, owner);
    emptyView = marketsPlayOutlet<MarketsPlayEmptyView>(*root, owner, "emptyView");
    if (!screen_.buttonBesideSearch) {
        releaseButtonContainer = marketsPlayOutlet<ui::View>(*root, owner, "releaseButtonContainer");
        releaseButtonContainer->addSubview(releaseButton);
        markets_layout::picker(*root, {searchContainer, searchBar, tableView, emptyView, releaseButtonContainer, releaseButton,
                                       screen_.buttonHeight});
        setView(root);
        return;
    }
    // The search and the button on one line under the bars, the list below down to the tab bar.
    namespace e = layout::edges;
    // The search container has no trailing constraint of its own: it ends 14 points before the
    // button, which is held 16 from the right edge. Downwards, 8 above the container, its height
    // of 44 and 8 below it put the top of the list 60 points under the safe area.
    layout::pin(searchBar, *searchContainer);
    layout::pinToSafeArea(searchContainer, *root, {8, 16, 0, 0}, e::top | e::leading);
    layout::pinToSafeArea(releaseButton, *root, {0, 0, 0, 16}, e::trailing);
    layout::pinToSafeArea(tableView, *root, {}, e::sides | e::bottom);
    layout::pinToSafeArea(emptyView, *root, {}, e::sides | e::bottom);
    layout::activate({
        layout::heightOf(*searchContainer, 44),
        layout::after(*releaseButton, *searchContainer, 14),
        layout::edgesTo(*releaseButton, *searchContainer, {}, layout::edges::centerY),
        layout::below(*tableView, *searchContainer, 8),
        layout::edgesTo(*emptyView, *tableView, {}, layout::edges::top),
    });
    setView(root);
}

void MarketsPlayKindTickListController::viewDidLoad() {
    BaseXIBController::viewDidLoad();
    // The row class has to be registered before the table asks the data source for cells, as
    // dequeuing goes by its name.
    screen_.registerRow(*tableView);
    tableView->contentInset.bottom = screen_.listEnd;
    tableView->setDataSource(state_);
    tableView->setDelegate(state_);
    searchBar->delegate = state_;
    MarketsPlaySearchBarCustomizer::customize(*searchBar, "Cerca calciatore");
}

void MarketsPlayKindTickListController::viewDidLayoutSubviews() {
    BaseXIBController::viewDidLayoutSubviews();
    // The bar's frame is set by hand at each pass, so it follows the container's width after a
    // rotation or resize.
    if (screen_.searchFillsBox) {
        searchBar->setFrame({0, 0, searchContainer->bounds().width(), 44});
        searchBar->layoutIfNeeded();
    }
    // The inset is assigned and not added to, so repeated passes don't pile up. With a list end of
    // 40 and a bottom safe area of 34 it comes to 74, or stays 40 if the screen doesn't ask for
    // the safe area.
    tableView->contentInset.bottom = screen_.listEnd + (screen_.listEndAboveSafeArea ? tableView->safeAreaInsets().bottom : 0);
}

void MarketsPlayKindTickListController::viewWillAppear(bool animated) {
    // Each appearance asks for the data again, so coming back from a pushed screen also reloads
    // the list.
    model_.refresh.accept(rx::Void{});
    using Bar = MarketsPlayKindTickListScreen::Bar;
    // The bar is only ever hidden here; a screen with another setting leaves it as the previous
    // screen had it.
    const bool hides = screen_.bar == Bar::hidden || (screen_.bar == Bar::hiddenOnPhone && marketsPlayIsPhone());
    if (hides)
        if (auto navigation = navigationController()) navigation->setNavigationBarHidden(true, animated);
    BaseXIBController::viewWillAppear(animated);
}

void MarketsPlayKindTickListController::bindOutputs() {
    model_.searchHidden.bind(ui::reactive::hiddenBinder(searchContainer)).disposed(disposeBag);
    // The button's own style fades it while disabled; fading its container too made its title unreadable.
    model_.enabled.bind(ui::reactive::enabledBinder(releaseButton)).disposed(disposeBag);
    // The look applies only if the screen's button is of the cart kind; for another button the
    // cast gives null and each look is ignored. The weak pointer keeps the subscription from
    // holding the button.
    if (model_.cartButton) {
        std::weak_ptr<MarketsPlayFreeAgentsShoppingCartButton> weakButton =
            std::dynamic_pointer_cast<MarketsPlayFreeAgentsShoppingCartButton>(releaseButton);
        model_.cartButton
            ->subscribe([weakButton](const MarketsPlayFreeAgentsShoppingCartButtonViewModel& look) {
                if (auto button = weakButton.lock()) button->configure(look);
            })
            .disposed(disposeBag);
    }
    model_.rows.subscribe(marketsPlayLaidOutRows(state_, tableView, screen_.laysOutRows)).disposed(disposeBag);
    marketsPlayBindEmptyView(model_.empty, emptyView, disposeBag);
    // With toasts, one helper handles them together with the overlay. Without them, repeated
    // values are dropped, so a second refresh during a load doesn't raise the overlay twice.
    if (model_.toasts) marketsPlayShowMovementFeedback(model_.overlay, *model_.toasts, disposeBag);
    else marketsPlayBindOverlay(model_.overlay.distinctUntilChanged(), disposeBag);
}

void MarketsPlayKindTickListController::bindInputs() {
    auto taps = model_.tapped;
    // The action captures the relay and not the controller, so the button doesn't keep its own
    // screen alive.
    releaseButton->addAction(ui::ControlEvent::touchUpInside, [taps](ui::Control&) { taps.accept(rx::Void{}); });
    ui::reactive::text(searchBar).bind(model_.search).disposed(disposeBag);
    state_->selected.asObservable().bind(model_.picked).disposed(disposeBag);
}

} // namespace drovo
