/*
 * Turns a fixed set of records into table sections when the view loads, and opens a record's
 * detail when its row is tapped. buildDataSource groups the records and resolves their ids to
 * names, and viewDidLoad passes the result to the row source. The rows hold plain strings, so
 * didSelectRow finds its way back to the record through the id stored in the item. Names are
 * looked up while building, not while drawing cells.
 */
#include "Core/ViewControllers/Debug/DebugMenuOpponentNotificationsListController.hpp"

#include <algorithm>

#include "Core/Persistence/Objects/OpponentNotificationObject.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Drovo.hpp"
#include "Core/ViewControllers/Debug/DebugMenuOpponentNotificationsMatchController.hpp"
#include "Core/ViewControllers/Debug/DebugMenuOpponentNotificationsTexts.hpp"
#include "Platform/UI/ListContentConfiguration.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/TableViewCell.hpp"
#include "Platform/UI/TableViewSectionedReloadDataSource.hpp"

namespace drovo {

namespace debug_menu_opponent_notifications_list_controller {
using Source = ui::TableViewSectionedReloadDataSource<DebugMenuOpponentNotificationsListData>;
} // namespace debug_menu_opponent_notifications_list_controller

// A league per section, a record per row.
struct DebugMenuOpponentNotificationsListController::Rows : debug_menu_opponent_notifications_list_controller::Source {
    using Source = debug_menu_opponent_notifications_list_controller::Source;
    Rows()
        : Source([](Source&, ui::TableView& table, ui::IndexPath indexPath,
                    const DebugMenuOpponentNotificationsListItem& item) -> std::shared_ptr<ui::TableViewCell> {
              auto cell = table.dequeueReusableCell(cellIdentifier, indexPath);
              if (!cell) return nullptr;
              auto content = ui::ListContentConfiguration::subtitleCell();
              content.text = item.teams;
              content.secondaryText = "Competizione: " + item.competitionName;
              content.apply(*cell);
              cell->accessoryType = ui::TableViewCellAccessoryType::disclosureIndicator;
              return cell;
          }) {
        // An index outside the sections gives no title instead of reading past the end.
        titleForHeaderInSection = [](Source& source, int section) -> std::optional<std::string> {
            if (section < 0 || section >= static_cast<int>(source.sectionModels().size())) return std::nullopt;
            return "Lega: " + source.sectionAt(section).leagueName;
        };
    }
};

// Rows is defined in this source file alone, and make_shared needs the complete type, so the
// constructor cannot move to the header.
DebugMenuOpponentNotificationsListController::DebugMenuOpponentNotificationsListController(
    std::vector<std::shared_ptr<OpponentNotificationObject>> notifications)
    : notifications_(std::move(notifications)), rows_(std::make_shared<Rows>()) {}

DebugMenuOpponentNotificationsListController::~DebugMenuOpponentNotificationsListController() = default;

void DebugMenuOpponentNotificationsListController::buildDataSource() {
    // Leagues in the order they first appear.
    std::vector<std::int64_t> leagues;
    // The linear search keeps the order of first appearance: league ids 7, 3, 7 give 7, 3. Null
    // records are skipped here and again below.
    for (const auto& record : notifications_)
        if (record && std::find(leagues.begin(), leagues.end(), record->leagueId()) == leagues.end())
            leagues.push_back(record->leagueId());

    // Cleared first, so building again replaces the sections instead of doubling them.
    dataSource_.clear();
    for (auto leagueId : leagues) {
        DebugMenuOpponentNotificationsListData section{debugmenu::leagueName(leagueId), {}};
        // A full pass per league keeps the records of a section in the order they were passed in.
        for (const auto& record : notifications_) {
            if (!record || record->leagueId() != leagueId) continue;
            // The values are matched to the fields by position, and all three are strings, so a
            // swapped pair would still compile. A match that cannot be found shows "-".
            section.items.push_back({debugmenu::competitionName(record->competitionId()),
                                     debugmenu::matchTeams(record->matchPk()).value_or("-"), record->_id()});
        }
        dataSource_.push_back(std::move(section));
    }

    // Sections carry no league id, so the current league is recognised by its name.
    if (auto current = RLM_Drovo::current()) {
        auto first = std::find_if(dataSource_.begin(), dataSource_.end(),
                                  [&](const auto& section) { return section.leagueName == current->nome(); });
        // Moves that one section to the front and keeps the order of the rest: A, B, C with C
        // current becomes C, A, B.
        if (first != dataSource_.end()) std::rotate(dataSource_.begin(), first, first + 1);
    }
}

void DebugMenuOpponentNotificationsListController::viewDidLoad() {
    ui::TableViewController::viewDidLoad();
    // The cell class has to be registered before rows are applied, since the cells are dequeued by
    // this identifier.
    tableView()->registerClass<ui::TableViewCell>(cellIdentifier);
    buildDataSource();
    tableView()->setDataSource(rows_);
    rows_->apply(*tableView(), dataSource_);
}

void DebugMenuOpponentNotificationsListController::didSelectRow(ui::TableView&, ui::IndexPath indexPath) {
    if (!rows_->contains(indexPath)) return;
    const auto& id = (*rows_)[indexPath].notificationObjectId;
    // The stored list may contain nulls, which the grouping left out of the table, so they are
    // checked for again.
    auto record = std::find_if(notifications_.begin(), notifications_.end(),
                               [&](const auto& candidate) { return candidate && candidate->_id() == id; });
    if (record == notifications_.end()) return;
    auto navigation = navigationController();
    if (!navigation) return;
    // The detail gets a frozen copy, and false leaves out its row to the other records, so the two
    // screens cannot keep opening each other.
    navigation->pushViewController(
        std::make_shared<DebugMenuOpponentNotificationsMatchController>((*record)->frozenCopy(), false), true);
}

} // namespace drovo
