#pragma once
// The push-notification topics screen: one row per topic family (live, news,
// user) with its texts and a switch showing the preference kept in the user
// defaults (off when never set). A change stores the new preference and has
// the push-topic manager bring the subscriptions in line.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Manager/Push/FirebaseMessagingManager.hpp"
#include "Core/ViewControllers/Base/BaseXIBController.hpp"
#include "Core/ViewControllers/Base/BaseXIBTableCell.hpp"
#include "CoreExport.hpp"

namespace ui {
class Label;
class Switch;
class TableView;
class TableViewDataSource;
} // namespace ui

namespace drovo {

class NotificationSettingsCell;

class NotificationSettingsCellDelegate {
public:
    virtual ~NotificationSettingsCellDelegate() = default;
    virtual void notificationSettingsCellDidSwitchTo(NotificationSettingsCell& cell, bool isOn) = 0;
};

class CORE_EXPORT NotificationSettingsCell : public BaseXIBTableCell {
public:
    static constexpr const char* typeName = "NotificationSettingsCell";
    NotificationSettingsCell();
    ~NotificationSettingsCell() override;
    std::string className() const override { return typeName; }

    void configure(FirebaseMessagingManager::Topic topic);
    void switchPressed();

    std::weak_ptr<ui::Label> titleLabel;
    std::weak_ptr<ui::Label> descriptionLabel;
    std::weak_ptr<ui::Switch> notificationSwitch;
    // The screen that shows the cell (it owns the table, so it outlives the row).
    NotificationSettingsCellDelegate* delegate = nullptr;
};

class CORE_EXPORT NotificationSettingsController : public BaseXIBController, public NotificationSettingsCellDelegate {
public:
    NotificationSettingsController();
    ~NotificationSettingsController() override;
    std::optional<std::string> screenName() const override { return "impostazioni_notifiche"; }
    void loadView() override;
    void viewDidLoad() override;

    void notificationSettingsCellDidSwitchTo(NotificationSettingsCell& cell, bool isOn) override;

    std::weak_ptr<ui::TableView> tableView;
    const std::vector<FirebaseMessagingManager::Topic> items{FirebaseMessagingManager::allTopics.begin(),
                                                             FirebaseMessagingManager::allTopics.end()};

private:
    std::shared_ptr<ui::TableViewDataSource> rows_;
};

} // namespace drovo
