#include "KaveltaSDK/MainController.hpp"

#include <cstdio>
#include <cstdlib>

#include "KaveltaSDK/EnvironmentsManager.hpp"
#include "KaveltaSDK/KaveltaSDK.hpp"
#include "KaveltaSDK/MainView.hpp"
#include "KaveltaSDK/detail/Layouts.hpp"
#include "Platform/UI/Application.hpp"

namespace kavelta {

std::shared_ptr<MainController> MainController::make() {
    detail::registerLayouts();
    auto controller = std::make_shared<MainController>(detail::mainControllerNibName());
    controller->loadViewIfNeeded();
    if (controller->mainView.expired()) {
        // The library's own layout is missing: a packaging fault.
        std::fprintf(stderr, "KaveltaSDK: the layout \"MainController\" is missing\n");
        std::abort();
    }
    return controller;
}

MainController::MainController(std::string nibName) : ui::ViewController(std::move(nibName)) {}

MainController::~MainController() = default;

void MainController::viewDidAppear(bool animated) {
    ui::ViewController::viewDidAppear(animated);
    ui::Application::shared().isIdleTimerDisabled = true;
    if (!needSetup) return;
    if (auto view = mainView.lock()) {
        view->setupWebview(true);
        std::string address = isLeaderboard ? EnvironmentsManager::shared()->webUrl() + "/leaderboards"
                                            : KaveltaSDK::shared()->buildMainViewOpenUrl(true);
        view->firstLoadCompleted = isLeaderboard;
        view->loadUrl(fnd::URL::fromString(address));
    }
    needSetup = false;
}

void MainController::viewWillDisappear(bool animated) {
    ui::ViewController::viewWillDisappear(animated);
    ui::Application::shared().isIdleTimerDisabled = false;
    auto facade = KaveltaSDK::shared();
    facade->setRunningFullscreen(false);
    if (auto view = mainView.lock())
        if (auto webView = view->webView()) webView->configuration().userContentController->removeAllScriptMessageHandlers();
    facade->setController(nullptr);
}

} // namespace kavelta
