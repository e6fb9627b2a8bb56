#include "Core/ViewControllers/Debug/DebugMenuOpponentNotificationsMatchController.hpp"

#include "Core/Manager/CurrentOpponentNotificationScope.hpp"
#include "Core/Persistence/OpponentNotificationObject.hpp"
#include "Core/ViewControllers/Debug/DebugMenuOpponentNotificationsListController.hpp"
#include "Core/ViewControllers/Debug/DebugMenuOpponentNotificationsTexts.hpp"
#include "Platform/UI/ListContentConfiguration.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace drovo {

DebugMenuOpponentNotificationsMatchController::DebugMenuOpponentNotificationsMatchController(
    std::shared_ptr<const OpponentNotificationObject> object, bool showMore)
    : object_(std::move(object)), showMore_(showMore) {}

DebugMenuOpponentNotificationsMatchController::~DebugMenuOpponentNotificationsMatchController() = default;

void DebugMenuOpponentNotificationsMatchController::viewDidLoad() {
    ui::TableViewController::viewDidLoad();
    tableView()->registerClass<ui::TableViewCell>(cellIdentifier);
    tableView()->reloadData();
}

int DebugMenuOpponentNotificationsMatchController::numberOfSections(ui::TableView&) { return showMore_ ? 2 : 1; }

int DebugMenuOpponentNotificationsMatchController::numberOfRows(ui::TableView&, int section) {
    if (section == 1) return 1;
    if (!object_ || object_->topics.empty()) return 1;
    return static_cast<int>(object_->topics.size());
}

std::shared_ptr<ui::TableViewCell> DebugMenuOpponentNotificationsMatchController::cellForRow(ui::TableView& table,
                                                                                            ui::IndexPath indexPath) {
    auto cell = table.dequeueReusableCell(cellIdentifier, indexPath);
    if (!cell) return nullptr;
    auto content = ui::ListContentConfiguration::subtitleCell();
    cell->accessoryType = ui::TableViewCellAccessoryType::none;
    if (indexPath.section == 1) {
        content.text = "Vedi altri incontri";
        cell->accessoryType = ui::TableViewCellAccessoryType::disclosureIndicator;
    } else if (!object_ || object_->topics.empty()) {
        content.text = "Nessun topic sottoscritto";
    } else {
        auto topics = object_->topics.get();
        const auto row = static_cast<std::size_t>(indexPath.row());
        if (row < topics.size() && topics[row]) {
            content.text = debugmenu::topicPlayer(topics[row]->identifier());
            content.secondaryText = topics[row]->identifier();
        }
    }
    content.apply(*cell);
    return cell;
}

std::optional<std::string> DebugMenuOpponentNotificationsMatchController::titleForHeader(ui::TableView&, int section) {
    if (section == 1) return "Altri incontri";
    if (!object_) return "Nessuna oggetto notifica trovato";
    auto teams = debugmenu::matchTeams(object_->matchPk());
    if (!teams) return "Nessun match associato all'oggetto notifica";
    return *teams + " / " + (object_->isActive() ? "Attive" : "Disattive") + " / " +
           (object_->isSynchronized() ? "Coerente" : "Non coerente");
}

void DebugMenuOpponentNotificationsMatchController::didSelectRow(ui::TableView&, ui::IndexPath indexPath) {
    if (indexPath.section != 1) return;
    auto navigation = navigationController();
    if (!navigation) return;
    std::vector<std::shared_ptr<OpponentNotificationObject>> others;
    for (const auto& record : OpponentNotificationObject::activeNotifications(currentOpponentNotificationScope())) {
        auto snapshot = record->frozenCopy();
        if (object_ && snapshot->_id() == object_->_id()) continue;
        others.push_back(std::move(snapshot));
    }
    navigation->pushViewController(std::make_shared<DebugMenuOpponentNotificationsListController>(std::move(others)), true);
}

} // namespace drovo
