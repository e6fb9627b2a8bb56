#include "Core/ViewControllers/Debug/DebugMenuOpponentNotificationsListController.hpp"

#include <algorithm>

#include "Core/Persistence/OpponentNotificationObject.hpp"
#include "Core/Persistence/RLM_Drovo.hpp"
#include "Core/ViewControllers/Debug/DebugMenuOpponentNotificationsMatchController.hpp"
#include "Core/ViewControllers/Debug/DebugMenuOpponentNotificationsTexts.hpp"
#include "Platform/UI/ListContentConfiguration.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace drovo {

DebugMenuOpponentNotificationsListController::DebugMenuOpponentNotificationsListController(
    std::vector<std::shared_ptr<OpponentNotificationObject>> notifications)
    : notifications_(std::move(notifications)) {}

DebugMenuOpponentNotificationsListController::~DebugMenuOpponentNotificationsListController() = default;

void DebugMenuOpponentNotificationsListController::buildDataSource() {
    // Leagues in the order they first appear.
    std::vector<std::int64_t> leagues;
    for (const auto& record : notifications_)
        if (record && std::find(leagues.begin(), leagues.end(), record->leagueId()) == leagues.end())
            leagues.push_back(record->leagueId());

    dataSource_.clear();
    for (auto leagueId : leagues) {
        DebugMenuOpponentNotificationsListData section{debugmenu::leagueName(leagueId), {}};
        for (const auto& record : notifications_) {
            if (!record || record->leagueId() != leagueId) continue;
            section.items.push_back({debugmenu::competitionName(record->competitionId()),
                                     debugmenu::matchTeams(record->matchPk()).value_or("-"), record->_id()});
        }
        dataSource_.push_back(std::move(section));
    }

    if (auto current = RLM_Drovo::current()) {
        auto first = std::find_if(dataSource_.begin(), dataSource_.end(),
                                  [&](const auto& section) { return section.leagueName == current->nome(); });
        if (first != dataSource_.end()) std::rotate(dataSource_.begin(), first, first + 1);
    }
}

void DebugMenuOpponentNotificationsListController::viewDidLoad() {
    ui::TableViewController::viewDidLoad();
    tableView()->registerClass<ui::TableViewCell>(cellIdentifier);
    buildDataSource();
    tableView()->reloadData();
}

int DebugMenuOpponentNotificationsListController::numberOfSections(ui::TableView&) {
    return static_cast<int>(dataSource_.size());
}

int DebugMenuOpponentNotificationsListController::numberOfRows(ui::TableView&, int section) {
    if (section < 0 || section >= static_cast<int>(dataSource_.size())) return 0;
    return static_cast<int>(dataSource_[static_cast<std::size_t>(section)].items.size());
}

std::shared_ptr<ui::TableViewCell> DebugMenuOpponentNotificationsListController::cellForRow(ui::TableView& table,
                                                                                           ui::IndexPath indexPath) {
    auto cell = table.dequeueReusableCell(cellIdentifier, indexPath);
    if (!cell) return nullptr;
    const auto& item = dataSource_.at(static_cast<std::size_t>(indexPath.section)).items.at(static_cast<std::size_t>(indexPath.row()));
    auto content = ui::ListContentConfiguration::subtitleCell();
    content.text = item.teams;
    content.secondaryText = "Competizione: " + item.competitionName;
    content.apply(*cell);
    cell->accessoryType = ui::TableViewCellAccessoryType::disclosureIndicator;
    return cell;
}

std::optional<std::string> DebugMenuOpponentNotificationsListController::titleForHeader(ui::TableView&, int section) {
    if (section < 0 || section >= static_cast<int>(dataSource_.size())) return std::nullopt;
    return "Lega: " + dataSource_[static_cast<std::size_t>(section)].leagueName;
}

void DebugMenuOpponentNotificationsListController::didSelectRow(ui::TableView&, ui::IndexPath indexPath) {
    if (indexPath.section < 0 || indexPath.section >= static_cast<int>(dataSource_.size())) return;
    const auto& items = dataSource_[static_cast<std::size_t>(indexPath.section)].items;
    if (indexPath.row() < 0 || indexPath.row() >= static_cast<int>(items.size())) return;
    const auto& id = items[static_cast<std::size_t>(indexPath.row())].notificationObjectId;
    auto record = std::find_if(notifications_.begin(), notifications_.end(),
                               [&](const auto& candidate) { return candidate && candidate->_id() == id; });
    if (record == notifications_.end()) return;
    auto navigation = navigationController();
    if (!navigation) return;
    navigation->pushViewController(
        std::make_shared<DebugMenuOpponentNotificationsMatchController>((*record)->frozenCopy(), false), true);
}

} // namespace drovo
