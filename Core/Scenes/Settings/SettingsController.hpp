#pragma once
// The settings screen: two swipeable tabs, the account list and the
// application list, both built when the screen is created.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/ViewControllers/Base/BaseXIBController.hpp"
#include "CoreExport.hpp"

namespace ui {
class TabSwipeController;
class TabSwipeDelegate;
} // namespace ui

namespace drovo {

class SettingsListController;

class CORE_EXPORT SettingsController : public BaseXIBController {
public:
    SettingsController();
    ~SettingsController() override;

    std::optional<std::string> screenName() const override { return "settings"; }
    void loadView() override;
    void viewDidLoad() override;

    // The page of a tab: 0 the account list, 1 the application list.
    std::shared_ptr<SettingsListController> page(std::size_t index) const;

    std::weak_ptr<ui::View> carbonView;
    std::vector<std::shared_ptr<SettingsListController>> controllers;
    std::shared_ptr<ui::TabSwipeController> tabs;

private:
    std::shared_ptr<ui::TabSwipeDelegate> tabsLink_;
};

} // namespace drovo
