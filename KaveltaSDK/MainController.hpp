#pragma once
// The full-screen quiz screen: the quiz view between a top and a bottom band
// (whose colours the page sets). Its first appearance sets the view up, keeps
// the screen on and loads the quiz page (or the leaderboard); disappearing
// lets the screen sleep again, releases the message registrations and clears
// the facade's full-screen state. Main thread.
#include <memory>

#include "KaveltaSDKExport.hpp"
#include "Platform/UI/ViewController.hpp"

namespace kavelta {

class MainView;

class KAVELTASDK_EXPORT MainController : public ui::ViewController {
public:
    // Loaded from the library's layout "MainController".
    static std::shared_ptr<MainController> make();
    explicit MainController(std::string nibName);
    ~MainController() override;
    std::string className() const override { return "MainController"; }

    // Outlets of the layout.
    std::weak_ptr<MainView> mainView;
    std::weak_ptr<ui::View> topView;
    std::weak_ptr<ui::View> bottomView;
    // Set up and load on the first appearance only.
    bool needSetup = true;
    bool isLeaderboard = false;

    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
};

} // namespace kavelta
