/*
 * Shows a table with one switch per notification topic and stores each flip as a user preference.
 * The row source fills a cell from its topic and the stored preference, and names the controller
 * as the cell's delegate. A flip travels back from the switch through the cell to the controller,
 * which finds the topic by row position, writes the preference and refreshes the subscriptions.
 * Row order and `items` must therefore stay in step.
 */
#include "Core/Scenes/Settings/NotificationSettingsController.hpp"

#include "Core/Scenes/Settings/SettingsRowLayout.hpp"

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/View/Components/Lists/RowsDataSource.hpp"
#include "Core/View/Components/Navigation/NavigationBarHelpers.hpp"
#include "Platform/Foundation/UserDefaults.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Switch.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo {

namespace {

class NotificationSettingsRows : public RowsDataSource<NotificationSettingsCell, FirebaseMessagingManager::Topic>,
                                 public ui::TableViewDelegate {
public:
    // Every topic, each cell reporting its switch to the screen (which owns this source).
    explicit NotificationSettingsRows(NotificationSettingsController& owner)
        : RowsDataSource([&owner](NotificationSettingsCell& cell, const FirebaseMessagingManager::Topic& topic) {
              // Set on every configure, before the cell is filled. The lambda holds the controller
              // by reference, so this source must not be used after the controller is gone.
              cell.delegate = &owner;
              cell.configure(topic);
          }) {
        // A single section in the order of `items`: the controller later uses the row number alone
        // as an index into `items`.
        setSections({Section{0, owner.items}});
    }
};

} // namespace

NotificationSettingsCell::NotificationSettingsCell() : BaseXIBTableCell(ui::TableViewCellStyle::defaultStyle, typeName) {
    selectionStyle = ui::TableViewCellSelectionStyle::none;
    auto title = std::make_shared<ui::Label>();
    title->accessibilityIdentifier = "NotificationSettingsCell.title";
    auto description = std::make_shared<ui::Label>();
    description->accessibilityIdentifier = "NotificationSettingsCell.description";
    auto toggle = std::make_shared<ui::Switch>();
    toggle->accessibilityIdentifier = "NotificationSettingsCell.switch";
    toggle->addAction(ui::valueChanged, [this](ui::Control&) { switchPressed(); });
    layOutSettingsRow(*contentView(), title, description, toggle, 51, 31);
    // The three fields are weak and the locals end with this constructor, so the views live on
    // only if the row's view tree holds them by now.
    titleLabel = title;
    descriptionLabel = description;
    notificationSwitch = toggle;
}

NotificationSettingsCell::~NotificationSettingsCell() = default;

void NotificationSettingsCell::configure(FirebaseMessagingManager::Topic topic) {
    // The name is the suffix of both text keys: a topic named "x" needs
    // `notification_settings_title_x` and `notification_settings_description_x`.
    const std::string name = FirebaseMessagingManager::name(topic);
    if (auto label = titleLabel.lock()) label->setText(localizedString("notification_settings_title_" + name));
    if (auto label = descriptionLabel.lock()) label->setText(localizedString("notification_settings_description_" + name));
    // Reads the same preference key the controller writes, so a reused cell shows the current
    // choice; a topic with no stored value shows as off.
    if (auto toggle = notificationSwitch.lock())
        toggle->setOn(fnd::UserDefaults::standard().boolValue(FirebaseMessagingManager::preferenceKey(topic)).value_or(false));
}

void NotificationSettingsCell::switchPressed() {
    auto toggle = notificationSwitch.lock();
    if (delegate && toggle) delegate->notificationSettingsCellDidSwitchTo(*this, toggle->isOn());
}

NotificationSettingsController::NotificationSettingsController()
    : BaseXIBController(ClassName("NotificationSettingsController")) {}

NotificationSettingsController::~NotificationSettingsController() = default;

void NotificationSettingsController::loadView() {
    auto table = std::make_shared<ui::TableView>(ui::Rect{}, ui::TableViewStyle::plain);
    table->accessibilityIdentifier = "NotificationSettings.table";
    table->setBackgroundColor(ui::Color::white());
    table->rowHeight = ui::TableView::automaticDimension;
    table->estimatedRowHeight = 72;
    // `tableView` is weak; the local pointer keeps the table alive until `setView` receives it.
    tableView = table;
    setView(table);
}

void NotificationSettingsController::viewDidLoad() {
    BaseXIBController::viewDidLoad();
    setNavigationTitle(*this, "NOTIFICHE PUSH", "", std::nullopt, std::nullopt, false);
    if (auto table = tableView.lock()) {
        table->setTableFooterView(std::make_shared<ui::View>());
        // The identifier is the one the cell's constructor passes to its base, and it is
        // registered before the table gets a data source that needs such cells.
        table->registerClass<NotificationSettingsCell>(NotificationSettingsCell::typeName);
        auto rows = std::make_shared<NotificationSettingsRows>(*this);
        rows_ = rows;
        table->setDataSource(rows);
        table->setDelegate(rows);
    }
}

void NotificationSettingsController::notificationSettingsCellDidSwitchTo(NotificationSettingsCell& cell, bool isOn) {
    auto table = tableView.lock();
    if (!table) return;
    // The cell keeps no topic, so its current position in the table identifies it; a cell without
    // a position is ignored.
    auto path = table->indexPathForCell(cell);
    // The range is checked before the cast, since a negative row would turn into a huge index.
    // With 5 items, row 4 is accepted and row 5 is dropped.
    if (!path || path->row() < 0 || path->row() >= static_cast<int>(items.size())) return;
    fnd::UserDefaults::standard().set(FirebaseMessagingManager::preferenceKey(items[static_cast<std::size_t>(path->row())]),
                                      fnd::Value(isOn));
    // This call is given neither topic nor value, so the preference has to be written before it.
    FirebaseMessagingManager::shared().refreshSubscriptions();
}

} // namespace drovo
