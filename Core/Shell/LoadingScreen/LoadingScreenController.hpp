#pragma once
// The loading screen: the first screen of every start (start-up mode) and the
// sponsor splash in front of the main interface after a long stay in the
// background (reload mode). It runs its steps (3-second minimum display, the
// update check, then the not-logged step or the profile and league refreshes),
// each adding its share to the bar; when the last one ends the bar shows full,
// and half a second later the next screen opens (start-up) or the screen
// fades away (reload). It shows the sponsor of the user's team, or the
// default card. Its scene is "LoadingScreen" of the storyboard "LoadingScreen".
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Core/Manager/ShellScreens.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "Core/ViewControllers/Tracking/TrackingCoordinatorDelegate.hpp"

namespace dispatch {
class Timer;
}
namespace ui {
class ProgressView;
}

namespace drovo {

class GradientView;
class RLM_Fantasquadre;
class RLM_Login;
class RLM_Sponsor;
class RLM_Timer;
class TrackingCoordinator;

class CORE_EXPORT LoadingScreenController : public BaseViewController, public TrackingCoordinatorDelegate {
public:
    static constexpr const char* storyboard = "LoadingScreen";
    static constexpr const char* sceneIdentifier = "LoadingScreen";
    static constexpr const char* lastTimeSponsorLoadingKey = "lastTimeSponsorLoading";
    static constexpr const char* reloadServiceNotification = drovo::reloadServiceNotification;
    static constexpr const char* watchdogDomain = "Unable to load Loading Services. Check Log";
    static constexpr const char* defaultBackgroundHex = "01417f";
    static constexpr double minimumDisplaySeconds = 3;
    static constexpr double watchdogSeconds = 20;
    static constexpr double finishDelaySeconds = 0.5;
    static constexpr double fadeSeconds = 0.3;

    LoadingScreenController();
    ~LoadingScreenController() override;

    // The scene as a loading screen; none when it is missing or of another class.
    static std::shared_ptr<LoadingScreenController> instantiate();
    // Registers the scene.
    static void registerScene();

    // Outlets.
    std::weak_ptr<GradientView> gradientView;
    std::weak_ptr<ui::ProgressView> progressView;
    std::weak_ptr<ui::View> containerView;

    // Start-up mode (true) or the reload behind the sponsor splash (false).
    bool shouldLoadInitialData = true;
    // A screen a notification or link asked for while this screen was on top:
    // shown above the next screen.
    std::shared_ptr<ui::ViewController> viewControllerToLoad;
    // A flow to start once the next screen shows (the chat a notification asked for).
    std::function<void()> coordinatorToLoad;
    float percentual = 0;

    std::optional<std::string> screenName() const override { return "startup"; }
    ui::StatusBarStyle preferredStatusBarStyle() const override { return ui::StatusBarStyle::lightContent; }
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    void timerUpdate();
    void watchdogFired();
    void trackingCoordinatorDidFinish(std::optional<TrackingOrigin> origin) override;

    // Whether the sponsor card can be shown for the stored data (the team
    // with its sponsor and the timer), and the event names sent for it.
    struct SponsorChoice {
        std::shared_ptr<RLM_Login> login;
        std::shared_ptr<RLM_Fantasquadre> team;
        std::shared_ptr<RLM_Timer> timer;
        std::shared_ptr<RLM_Sponsor> sponsor; // null: the default card
    };
    static SponsorChoice chooseSponsor();
    // The sponsor's card for the stored competition and calendar.
    static std::shared_ptr<ui::View> makeLoadingView(const RLM_Timer& timer, const RLM_Fantasquadre& team,
                                                     const RLM_Sponsor& sponsor, const RLM_Login& login);
    // Blanks become "_" and the name keeps its first 39 characters.
    static std::string eventName(const std::string& name);

private:
    void embedLoadingView(const std::shared_ptr<ui::View>& view);
    void chooseLoadingView();
    void loadInitialData();
    void reloadData();
    void stepEnded(const char* logText, float share);
    void updateProgress();
    void loadingDidFinish();
    void showNextScreen();

    std::shared_ptr<dispatch::Timer> watchdogTimer;
    std::shared_ptr<dispatch::Timer> minimumTimer_;
    std::shared_ptr<TrackingCoordinator> tracking_;
    std::shared_ptr<void> nextFlow_; // the coordinator the next screen hands over to
    int endedSteps_ = 0;
    int expectedSteps_ = 4;
    bool finished_ = false;
};

} // namespace drovo
