#pragma once
// The application's navigation stack: an opaque bar in the brand colour
// ("azul", light) with white title and buttons, light status-bar content,
// the orientation of the screen on top, and the swipe back enabled only when
// there is a screen to go back to. The window's root is one; flows that
// present a stack of their own make others.
#include "CoreExport.hpp"
#include "Platform/UI/BarAppearance.hpp"
#include "Platform/UI/NavigationController.hpp"

namespace drovo {

class CORE_EXPORT MainNavigationController : public ui::NavigationController, public ui::NavigationControllerDelegate {
public:
    MainNavigationController();
    explicit MainNavigationController(std::shared_ptr<ui::ViewController> root);

    const ui::Color primaryColor;
    const ui::Color onPrimaryColor;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    ui::StatusBarStyle preferredStatusBarStyle() const override { return ui::StatusBarStyle::lightContent; }
    unsigned supportedInterfaceOrientations() const override;
    bool shouldAutorotate() const override;
    // The screen on top's; while the ad server's full-screen ad shows, the
    // last screen of the stack's (the ad's orientation does not count).
    ui::InterfaceOrientation preferredInterfaceOrientationForPresentation() const override;

    // The class name the ad server's library gives its full-screen ad screen.
    static constexpr const char* fullScreenAdClassName = "InterstitialAdScreen";

    virtual void setupNavigationBarAppearance();
    // Standard, scroll-edge and compact; the bar is hidden and shown again so
    // it takes the look at once.
    virtual void applyNavigationBarAppearance(const ui::BarAppearance& appearance);

    void didShow(ui::NavigationController& navigation, ui::ViewController& shown, bool animated) override;
};

} // namespace drovo
