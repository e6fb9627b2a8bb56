#pragma once
// The inbox's categories for the current league: loaded when the screen
// opens, edited on a working copy (the switches show it) and sent back as a
// whole when the screen goes away, only when something changed. Only the
// team's row is shown; the other five travel unchanged. One change at a time.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Communications/Announcements/AnnouncementsCenterSettings.hpp"
#include "Core/View/Components/AdsBannerView/AdsBannerViewDelegate.hpp"
#include "Core/ViewControllers/Base/BaseXIBController.hpp"
#include "Core/ViewControllers/Base/BaseXIBTableCell.hpp"

namespace ui {
class Button;
class Label;
class TableView;
class TableViewDataSource;
} // namespace ui

namespace drovo {

class AnnouncementsCenterSettingsCell;

class AnnouncementsCenterSettingsCellDelegate {
public:
    virtual ~AnnouncementsCenterSettingsCellDelegate() = default;
    virtual void settingsCellDidToggle(AnnouncementsCenterSettingsCell& cell) = 0;
};

class CORE_EXPORT AnnouncementsCenterSettingsCell : public BaseXIBTableCell {
public:
    static constexpr const char* typeName = "AnnouncementsCenterSettingsCell";
    AnnouncementsCenterSettingsCell();
    ~AnnouncementsCenterSettingsCell() override;
    std::string className() const override { return typeName; }

    void configure(const AnnouncementsCenterSetting& setting);
    void enableButtonTapped();

    std::weak_ptr<ui::Label> settingTitleLabel;
    std::weak_ptr<ui::Label> settingDescriptionLabel;
    std::weak_ptr<ui::Button> enableButton;
    // The screen that shows the cell (it owns the table, so it outlives the row).
    AnnouncementsCenterSettingsCellDelegate* delegate = nullptr;
};

class CORE_EXPORT AnnouncementsCenterSettingsController : public BaseXIBController,
                                                          public AnnouncementsCenterSettingsCellDelegate,
                                                          public AdsBannerViewDelegate {
public:
    static constexpr const char* typeName = "AnnouncementsCenterSettingsController";
    AnnouncementsCenterSettingsController();
    ~AnnouncementsCenterSettingsController() override;

    std::optional<std::string> screenName() const override { return "commcenter_preferences"; }
    void loadView() override;
    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;

    void settingsCellDidToggle(AnnouncementsCenterSettingsCell& cell) override;
    void adsBannerViewWithHeightDidChangeTo(double height) override;

    // What the server holds, and the working copy the switches show.
    const std::vector<AnnouncementsCenterSetting>& settings() const { return settings_; }
    const std::vector<AnnouncementsCenterSetting>& newSettings() const { return newSettings_; }
    void setSettings(std::vector<AnnouncementsCenterSetting> settings, std::string zvKey);
    bool isSaving() const { return saving_; }

    std::weak_ptr<ui::TableView> tableView;

private:
    void loadSettings();
    void sendChange();

    std::vector<AnnouncementsCenterSetting> settings_;
    std::vector<AnnouncementsCenterSetting> newSettings_;
    std::string zvKey_ = "ZV";
    bool saving_ = false;
    std::shared_ptr<ui::TableViewDataSource> rows_;
};

} // namespace drovo
