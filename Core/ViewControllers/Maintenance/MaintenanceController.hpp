#pragma once
// The full-screen page shown while the back-end is in maintenance. Its refresh
// starts the loading sequence again: a new loading screen becomes the only
// screen of the presenter's stack (a 0.3 s fade) and the page goes. Without a
// stack the page just goes; without a loading screen to make, it stays.
// Its layout is the file "MaintenanceController".
#include <memory>

#include "Core/ViewControllers/Base/BaseXIBController.hpp"

namespace ui {
class Button;
class Label;
} // namespace ui

namespace drovo {

class CORE_EXPORT MaintenanceController : public BaseXIBController {
public:
    static constexpr const char* typeName = "MaintenanceController";
    static constexpr double restartFadeDuration = 0.3;

    // Full screen, cross-dissolving: a presenter only presents it, animated.
    MaintenanceController();

    // Outlets of the layout.
    std::weak_ptr<ui::Label> messageLabel;
    std::weak_ptr<ui::Button> refreshButton;

    ui::StatusBarStyle preferredStatusBarStyle() const override { return ui::StatusBarStyle::lightContent; }
    void refreshButtonPressed();

    static void registerLayout();
};

} // namespace drovo
