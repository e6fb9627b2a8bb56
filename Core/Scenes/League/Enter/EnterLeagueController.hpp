#pragma once
// The entry screen of a private league: two tabs, the invitation code and the
// league's passphrase, in the shared league tab style.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/League/Enter/EnterLeagueRoute.hpp"
#include "Core/ViewControllers/Base/BaseXIBController.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace ui {
class TabSwipeController;
class TabSwipeDelegate;
class View;
} // namespace ui

namespace drovo {

class CORE_EXPORT EnterLeagueController : public BaseXIBController {
public:
    // Without a router when opened from an invitation link.
    EnterLeagueController(std::optional<ui::StrongRouter<EnterLeagueRoute>> router, std::string inviteCode);
    ~EnterLeagueController() override;

    std::optional<std::string> screenName() const override { return "league_enter"; }
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;
    // The code the screen was opened with ("" when typed by the user).
    const std::string& inviteCode() const { return inviteCode_; }

    std::weak_ptr<ui::View> carbonView;
    std::weak_ptr<ui::View> containerView;
    // The invitation-code tab, then the passphrase tab.
    std::vector<std::shared_ptr<ui::ViewController>> controllers;
    std::shared_ptr<ui::TabSwipeController> tabs;

private:
    std::string inviteCode_;
    std::shared_ptr<ui::TabSwipeDelegate> tabsLink_;
};

} // namespace drovo
