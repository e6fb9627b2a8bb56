/*
 * Drives two screens around one filter model: a player list that can be sorted, searched and
 * filtered, and a full-screen form that edits a copy of the model. On the list, a sort tap, a
 * typed search or a confirmed form first changes filterModel and then calls refresh(), which
 * rebuilds shownPlayers from players and updates the table and the badge. The form changes its own
 * copy through the cell callbacks and passes it back after it is dismissed by the confirm button.
 * On both screens loadView() has to create the controls before viewDidLoad() wires them up.
 */
#include "Core/Scenes/Players/SingleList/PlayerListController.hpp"

#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Calciatori.hpp"
#include "Core/Scenes/Players/PlayerNumberText.hpp"
#include "Core/Scenes/Players/Players.hpp"
#include "Core/Scenes/Players/SingleList/PlayerListFilterController.hpp"
#include "Core/Scenes/Shared/Players/PlayerCellViewModel.hpp"
#include "Core/Scenes/Shared/Players/TeamRosterCell.hpp"
#include "Core/View/Components/Lists/RowsDataSource.hpp"
#include "Core/View/Components/Lists/TableViewRegistration.hpp"
#include "Core/View/Components/Navigation/NavigationBarHelpers.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Layer.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/SectionModel.hpp"
#include "Platform/UI/TableViewSectionedReloadDataSource.hpp"

namespace drovo {

namespace {

// The velandra flag picks both the quotation (ca_ma or ca_f) and the set of roles, so one row
// never mixes the two game modes.
PlayerCellViewModel playerListRow(const RLM_Calciatori& player, bool velandra) {
    PlayerCellViewModel row;
    row.averageFantavote = gNumberText(player.mfv());
    row.currentQuotation = std::to_string(velandra ? player.ca_ma() : player.ca_f());
    row.playerId = player.id();
    row.playerName = player.n();
    row.imageURL = player.imageURL();
    row.roles = player.roles(velandra);
    row.teamName = player.s();
    return row;
}

} // namespace

namespace player_list_controller {
using FilterSource = ui::TableViewSectionedReloadDataSource<ui::SectionModel<int, std::shared_ptr<PlayerListFilterCellModel>>>;
} // namespace player_list_controller

// MARK: filter screen

struct PlayerListFilterController::Rows : player_list_controller::FilterSource {
    using FilterSource = player_list_controller::FilterSource;
    using FilterSource::FilterSource;
};

PlayerListFilterController::PlayerListFilterController(std::shared_ptr<PlayerListFilterModel> model, Confirm onConfirm)
    : BaseViewController(ClassName(typeName)), model(std::move(model)), onConfirm_(std::move(onConfirm)) {
    // The screen owns its rows, so they never outlive it.
    rows_ = std::make_shared<Rows>(
        [this](player_list_controller::FilterSource&, ui::TableView& table, ui::IndexPath indexPath,
               const std::shared_ptr<PlayerListFilterCellModel>& row) -> std::shared_ptr<ui::TableViewCell> {
            if (!row) return nullptr;
            // The lookup happens when a cell is requested, not in the constructor, because
            // shared_from_this() works only once a shared_ptr owns the screen.
            auto self = std::dynamic_pointer_cast<PlayerListFilterBaseCellDelegate>(shared_from_this());
            using ModelType = PlayerListFilterCellModel::ModelType;
            switch (row->modelType) {
            case ModelType::collection: {
                auto cell = table.dequeue<PlayerListFilterCollectionCell>(PlayerListFilterCollectionCell::typeName, indexPath);
                cell->configure(row, self);
                return cell;
            }
            case ModelType::range: {
                auto cell = table.dequeue<PlayerListFilterRangeCell>(PlayerListFilterRangeCell::typeName, indexPath);
                cell->configure(row, self);
                return cell;
            }
            case ModelType::singleValueRange: {
                auto cell = table.dequeue<PlayerListFilterRangeSingleValueCell>(PlayerListFilterRangeSingleValueCell::typeName,
                                                                                indexPath);
                cell->configure(row, self);
                return cell;
            }
            }
            // Reached only if modelType holds something other than the three listed kinds; it
            // gives every path a return value.
            return nullptr;
        });
    // The parameter of the same name has been moved from by now, so the member must be read
    // through this->. A null model yields one section with no rows.
    rows_->setSections({{0, this->model ? this->model->dataModel : std::vector<std::shared_ptr<PlayerListFilterCellModel>>{}}});
}

void PlayerListFilterController::loadView() {
    auto root = layout::rootView();
    const double width = root->bounds().width(), height = root->bounds().height();
    root->setBackgroundColor(ui::Color::white());
    closeButton = std::make_shared<ui::Button>(ui::Rect{8, 48, 44, 44});
    closeButton->accessibilityIdentifier = "PlayerListFilter.close";
    closeButton->setImage(ui::Image::named("close"));
    // The list down to the confirm button, which keeps to the bottom.
    tableView = std::make_shared<ui::TableView>(ui::Rect{0, 100, width, height - 184}, ui::TableViewStyle::plain);
    tableView->autoresizingMask = ui::flexibleSize;
    tableView->accessibilityIdentifier = "PlayerListFilter.table";
    // On a root 800 points high the table ends at 716 and the button runs from 728 to 776, which
    // leaves 12 points above it and 24 below.
    confirmButton = std::make_shared<ui::Button>(ui::Rect{16, height - 72, width - 32, 48});
    // The flexible top margin keeps the bottom distance fixed while the table absorbs a change of
    // height, so the two don't drift into each other.
    confirmButton->autoresizingMask = ui::flexibleWidth | ui::flexibleTopMargin;
    confirmButton->accessibilityIdentifier = "PlayerListFilter.confirm";
    confirmButton->setTitle("CONFERMA");
    confirmButton->setBackgroundColor(playerListFilterTeal());
    confirmButton->layer().cornerRadius = 8;
    root->addSubview(closeButton);
    root->addSubview(tableView);
    root->addSubview(confirmButton);
    setView(root);
}

void PlayerListFilterController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    // The names registered here must be the ones the row closure dequeues with; a new row kind
    // needs a registration here as well as a case in that switch.
    tableView->registerClass<PlayerListFilterCollectionCell>(PlayerListFilterCollectionCell::typeName);
    tableView->registerClass<PlayerListFilterRangeCell>(PlayerListFilterRangeCell::typeName);
    tableView->registerClass<PlayerListFilterRangeSingleValueCell>(PlayerListFilterRangeSingleValueCell::typeName);
    auto self = shared_from_this();
    tableView->setDataSource(rows_);
    tableView->setDelegate(std::dynamic_pointer_cast<ui::TableViewDelegate>(self));
    // The screen owns the buttons and the buttons own their actions, so a strong capture would
    // form a cycle and keep the screen alive. After the screen is gone a tap does nothing.
    std::weak_ptr<PlayerListFilterController> weak = std::dynamic_pointer_cast<PlayerListFilterController>(self);
    confirmButton->addAction(ui::touchUpInside, [weak](ui::Control&) {
        if (auto screen = weak.lock()) screen->confirm();
    });
    closeButton->addAction(ui::touchUpInside, [weak](ui::Control&) {
        if (auto screen = weak.lock()) screen->dismiss(true);
    });
}

// The model and handler are copied into locals so the completion doesn't depend on this screen
// still existing. The handler runs only from this completion; the close button dismisses without
// one, which drops the edits.
void PlayerListFilterController::confirm() {
    auto confirmed = model;
    auto handler = onConfirm_;
    dismiss(true, [confirmed, handler] {
        if (handler) handler(confirmed);
    });
}

// A cell the table can supply reports its own height. Without one the height comes from the row
// model: a collection counts its header alone, while a slider row adds 60 points when collapsed
// and 130 when expanded.
std::optional<double> PlayerListFilterController::heightForRow(ui::TableView& table, ui::IndexPath indexPath) {
    if (auto cell = std::dynamic_pointer_cast<PlayerListFilterBaseCell>(table.cellForRow(indexPath)))
        return cell->preferredHeight();
    const auto& row = model->dataModel.at(static_cast<std::size_t>(indexPath.row()));
    if (row->modelType == PlayerListFilterCellModel::ModelType::collection) return PlayerListFilterBaseCell::headerHeight;
    return PlayerListFilterBaseCell::headerHeight + (row->isHidden ? 60 : 130);
}

// Matches by pointer identity, not by content, so a row from another copy of the model is not
// found. A null model also gives no index.
std::optional<int> PlayerListFilterController::rowOf(const std::shared_ptr<PlayerListFilterCellModel>& row) const {
    for (std::size_t i = 0; model && i < model->dataModel.size(); ++i)
        if (model->dataModel[i] == row) return static_cast<int>(i);
    return std::nullopt;
}

// A row that isn't part of this model is ignored before it is dereferenced. The flag is flipped
// ahead of the update block so that heights requested during it already see the new state.
void PlayerListFilterController::headerPressed(const std::shared_ptr<PlayerListFilterCellModel>& row) {
    auto index = rowOf(row);
    if (!index) return;
    row->isHidden = !row->isHidden;
    tableView->beginUpdates();
    // With no cell at that position only the flag changes, and the row model still remembers
    // whether it is expanded.
    if (auto cell = std::dynamic_pointer_cast<PlayerListFilterBaseCell>(tableView->cellForRow({0, *index})))
        cell->toggleExpanded();
    tableView->endUpdates();
}

// Slider rows carry no collection model, so the call has no effect on them. Only the model changes
// here; the list screen sees nothing until confirm().
void PlayerListFilterController::selectAll(const std::shared_ptr<PlayerListFilterCellModel>& row) {
    if (row && row->collectionModel) row->collectionModel->selectAll();
}

void PlayerListFilterController::toggle(const std::shared_ptr<PlayerListFilterCellModel>& row, std::size_t index) {
    if (row && row->collectionModel) row->collectionModel->toggle(index);
}

// MARK: list screen

PlayerListController::PlayerListController()
    : PlayerListController(RLM_Calciatori::activePlayers(LeagueInfo::shared().leagueType() == LeagueType::velandra)) {}

// A named type instead of an alias, so the header can forward declare it and leave the cell and
// data source headers out.
struct PlayerListController::Rows : RowsDataSource<TeamRosterCell, std::shared_ptr<RLM_Calciatori>> {
    using RowsDataSource::RowsDataSource;
};

PlayerListController::PlayerListController(std::vector<std::shared_ptr<RLM_Calciatori>> players)
    : BaseViewController(ClassName(typeName)),
      filterModel(std::make_shared<PlayerListFilterModel>()),
      players(std::move(players)) {
    // The screen owns its rows, so they never outlive it.
    rows_ = std::make_shared<Rows>([this](TeamRosterCell& cell, const std::shared_ptr<RLM_Calciatori>& player) {
        // filterModel is read through the screen each time a cell is filled, so rows follow the
        // new model after applyFilterModel() replaces it.
        if (player) cell.configure(playerListRow(*player, filterModel->leagueType() == LeagueType::velandra));
    });
}

void PlayerListController::loadView() {
    auto root = layout::rootView();
    const double width = root->bounds().width(), height = root->bounds().height();
    root->setBackgroundColor(ui::Color::white());
    searchBar = std::make_shared<ui::SearchBar>(ui::Rect{0, 100, width - 60, 56});
    searchBar->autoresizingMask = ui::flexibleWidth;
    searchBar->accessibilityIdentifier = "PlayerList.search";
    filterButton = std::make_shared<ui::Button>(ui::Rect{width - 56, 106, 44, 44});
    filterButton->autoresizingMask = ui::flexibleLeftMargin;
    filterButton->accessibilityIdentifier = "PlayerList.filter";
    filterButton->setImage(ui::Image::named("filter"));
    // The badge overlaps the top right corner of the filter button: at a width of 375 the button
    // covers 319 to 363 and the badge 347 to 365. It has to be added after the button to be drawn
    // above it.
    filterBadgeLabel = std::make_shared<ui::Label>(ui::Rect{width - 28, 102, 18, 18});
    filterBadgeLabel->autoresizingMask = ui::flexibleLeftMargin;
    filterBadgeLabel->accessibilityIdentifier = "PlayerList.badge";
    filterBadgeLabel->textAlignment = ui::TextAlignment::center;
    filterBadgeLabel->setBackgroundColor(ui::Color::red());
    filterBadgeLabel->textColor = ui::Color::white();
    // Half of the 18-point side, which turns the square label into a circle.
    filterBadgeLabel->layer().cornerRadius = 9;
    root->addSubview(searchBar);
    root->addSubview(filterButton);
    root->addSubview(filterBadgeLabel);
    // The order is tied to the types array in viewDidLoad(), which pairs sort types with buttons
    // by index. Adding, removing or moving a title means doing the same there.
    const char* titles[] = {"R", "NOME", "SQUADRA", "FV", "QT"};
    for (int i = 0; i < 5; ++i) {
        // A step of 75 with a width of 72 leaves 3 points between buttons; the left edges fall at
        // 8, 83, 158, 233 and 308.
        auto button = std::make_shared<ui::Button>(ui::Rect{8.0 + i * 75.0, 160, 72, 32});
        button->accessibilityIdentifier = std::string("PlayerList.sort.") + titles[i];
        button->setTitle(titles[i]);
        sortButtons.push_back(button);
        root->addSubview(button);
    }
    tableView = std::make_shared<ui::TableView>(ui::Rect{0, 196, width, height - 196}, ui::TableViewStyle::plain);
    tableView->autoresizingMask = ui::flexibleWidth | ui::flexibleHeight;
    tableView->accessibilityIdentifier = "PlayerList.table";
    tableView->rowHeight = 64;
    root->addSubview(tableView);
    setView(root);
}

void PlayerListController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    registerCellNib<TeamRosterCell>(*tableView);
    auto self = std::dynamic_pointer_cast<PlayerListController>(shared_from_this());
    tableView->setDataSource(rows_);
    tableView->setDelegate(self);
    searchBar->delegate = self;
    std::weak_ptr<PlayerListController> weak = self;
    using S = PlayerListFilterModel::SortType;
    // One entry per title in loadView(), in the same order; with more buttons than entries the
    // loop would read past the end. Each action captures its own copy of the type, since this
    // local array is gone by the time of a tap.
    const S types[] = {S::role, S::player, S::team, S::fantavote, S::rate};
    for (std::size_t i = 0; i < sortButtons.size(); ++i)
        sortButtons[i]->addAction(ui::touchUpInside, [weak, type = types[i]](ui::Control&) {
            if (auto screen = weak.lock()) screen->sortTapped(type);
        });
    filterButton->addAction(ui::touchUpInside, [weak](ui::Control&) {
        if (auto screen = weak.lock()) screen->openFilters();
    });
    // Comes last because it needs the data source in place; it fills the table for the first time
    // and hides the badge if no filter is active.
    refresh();
}

// Filtering starts from the full players list each time, never from shownPlayers, so loosening a
// filter or deleting search text brings players back. It touches the table and the badge, so the
// view must be loaded.
void PlayerListController::refresh() {
    shownPlayers = filterModel->filter(players);
    rows_->show(*tableView, shownPlayers);
    const int count = filterModel->activeFiltersCount();
    filterBadgeLabel->setText(std::to_string(count));
    filterBadgeLabel->setHidden(count == 0);
}

// A new column starts descending and a repeated tap flips the direction. Tapping FV while sorted
// by role gives FV descending, the next tap ascending, and a third descending again.
void PlayerListController::sortTapped(PlayerListFilterModel::SortType type) {
    if (filterModel->sortType == type)
        filterModel->sortOrder = filterModel->sortOrder == SortOrder::descending ? SortOrder::ascending : SortOrder::descending;
    else {
        filterModel->sortType = type;
        filterModel->sortOrder = SortOrder::descending;
    }
    refresh();
}

// The text is stored in the model and not applied here, so a later refresh() for another reason,
// such as a sort tap, still has it.
void PlayerListController::textDidChange(ui::SearchBar&, const std::string& searchText) {
    filterModel->searchedText = searchText;
    refresh();
}

void PlayerListController::openFilters() {
    std::weak_ptr<PlayerListController> weak = std::dynamic_pointer_cast<PlayerListController>(shared_from_this());
    // The form gets a copy, so nothing chosen there reaches the list before confirmation. The weak
    // capture lets the list go away while the form is still open.
    auto filters =
        std::make_shared<PlayerListFilterController>(filterModel->copy(), [weak](std::shared_ptr<PlayerListFilterModel> model) {
            if (auto screen = weak.lock()) screen->applyFilterModel(std::move(model));
        });
    filters->modalPresentationStyle = ui::ModalPresentationStyle::fullScreen;
    present(filters, true);
}

// Replaces the whole model instead of merging fields; a null model leaves the current one and the
// table as they are.
void PlayerListController::applyFilterModel(std::shared_ptr<PlayerListFilterModel> model) {
    if (!model) return;
    filterModel = std::move(model);
    refresh();
    // Row 0 exists only if some player passed the filter, so an empty result must skip the scroll.
    if (!shownPlayers.empty()) tableView->scrollToRow({0, 0}, ui::TableViewScrollPosition::top, false);
}

// Two checks are needed: the row pointer can be null, and the shared pointer it leads to can be
// empty.
void PlayerListController::didSelectRow(ui::TableView&, ui::IndexPath indexPath) {
    if (const auto* player = rows_->row(indexPath); player && *player) showPlayerDetail(*this, (*player)->id());
}

} // namespace drovo
