#pragma once
// Who plays in the current league. The main administrator (the stored login's
// flag, read once at creation) gets three tabs (participants, invitations,
// passphrase); everyone else the participants list alone
// (ParticipantsListController). Every user gets the settings item, which
// opens the league website's participants page.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "Core/ViewControllers/Base/BaseXIBController.hpp"

namespace ui {
class TabSwipeController;
class TabSwipeDelegate;
} // namespace ui

namespace drovo {

class CORE_EXPORT ParticipantsController : public BaseXIBController {
public:
    ParticipantsController();
    ~ParticipantsController() override;

    std::optional<std::string> screenName() const override { return "setup_league_partecipants"; }
    bool canPresentInterstitial() const override { return true; }
    void loadView() override;
    void viewDidLoad() override;
    // The gear item's action: pushes the league website's participants page.
    void openSettings();

    std::weak_ptr<ui::View> carbonView;
    const bool isSuperAdmin;
    std::shared_ptr<ui::TabSwipeController> tabs;
    // The page for a tab index (list, invitations, passphrase), made anew.
    static std::shared_ptr<ui::ViewController> page(std::size_t index);

private:
    std::shared_ptr<ui::TabSwipeDelegate> tabsLink_;
};

} // namespace drovo
