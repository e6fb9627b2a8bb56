/*
 * Moves the application between screens on behalf of a receiver: most helpers present from it or
 * act on its navigation controller. The main tab bar and the onboarding come from ShellScreens,
 * whose hooks are tested before use because they may not be installed. Failures are quiet: a
 * helper that lacks what it needs returns and leaves the screens as they are.
 */
#include "Core/ViewControllers/ViewControllerHelpers.hpp"

#include "Core/Manager/Logger.hpp"
#include "Core/Manager/Push/FirebaseMessagingManager.hpp"
#include "Core/Manager/ShellScreens.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/RealmWrite.hpp"
#include "Core/Persistence/Schemas/App/RLM_Login.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_DrovoUpdateCheck.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/ViewControllers/Popups/DropDownController.hpp"
#include "Core/ViewControllers/Popups/GenericConfirmPopupController.hpp"
#include "Core/ViewControllers/WebView/WebViewController.hpp"
#include "Core/ViewControllers/WebView/WebViewViewModel.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Foundation/URL.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/AttributedString.hpp"
#include "Platform/UI/NavigationController.hpp"

namespace drovo {

void presentDropDown(ui::ViewController& receiver, std::string subTitle, std::vector<DropdownItemPtr> items,
                     std::optional<std::string> selectedItemIdentifier, std::function<void(const DropdownItemPtr&)> completion) {
    auto list = std::make_shared<DropDownController>(std::move(subTitle), std::move(items), std::move(selectedItemIdentifier),
                                                     std::move(completion));
    list->modalTransitionStyle = ui::ModalTransitionStyle::coverVertical;
    // Over full screen keeps the receiver's view in place behind the list, where a plain
    // full-screen presentation would remove it.
    list->modalPresentationStyle = ui::ModalPresentationStyle::overFullScreen;
    receiver.present(list, true);
}

rx::Observable<bool> confirmationPopup(ui::ViewController& receiver, const ui::AttributedString& text) {
    // Weak, because the observable can be stored and subscribed to long after the receiver has
    // gone.
    std::weak_ptr<ui::ViewController> weakReceiver = receiver.weak_from_this();
    return rx::Observable<bool>::create([weakReceiver, text](const rx::Observer<bool>& observer) {
        auto popup = GenericConfirmPopupController::instantiate();
        if (!popup) {
            observer.onCompleted();
            return rx::Disposable::empty();
        }
        popup->configuration =
            ConfirmPopupConfiguration{std::nullopt, text, ConfirmPopupConfiguration::DefaultButton::right, std::nullopt};
        // The block owns a copy of the observer, so the subscriber can still be told after this
        // closure returns. The value goes out before the completion, since nothing may follow a
        // completion.
        popup->completionBlock = [observer] {
            observer.onNext(true);
            observer.onCompleted();
        };
        if (auto presenter = weakReceiver.lock()) presenter->present(popup, true);
        return rx::Disposable::empty();
    });
}

void openWebPage(ui::ViewController& receiver, const std::string& url, const std::optional<std::string>& title,
                 const std::optional<std::string>& subtitle) {
    auto model = std::make_shared<WebViewViewModel>(title, subtitle);
    // The address is handed over before the page exists, so the page starts with a model that
    // already knows what to load.
    model->load(fnd::URL::fromString(url));
    auto page = std::make_shared<WebViewController>(model);
    if (auto navigation = receiver.navigationController()) navigation->pushViewController(page, true);
}

void closeShownAlert(const std::shared_ptr<ui::ViewController>& root, std::function<void()> then) {
    if (!root) return;
    // Follows the chain to its last presented controller: with root showing a sheet that shows an
    // alert, top ends on the alert. An alert lower in the chain is not looked for.
    auto top = root;
    while (top->presentedViewController()) top = top->presentedViewController();
    auto alert = std::dynamic_pointer_cast<ui::AlertController>(top);
    if (!alert) {
        if (then) then();
        return;
    }
    if (alert->isBeingPresented() || alert->isBeingDismissed()) {
        // Its transition is short: looked at again a moment later.
        std::weak_ptr<ui::ViewController> weak = root;
        // Tries again every 0.05 s until the transition is over, walking the chain afresh each
        // time because the top may have changed. The lambda is mutable so that `then` can be moved
        // on to the next try instead of copied.
        dispatch::Queue::main()->asyncAfter(0.05, [weak, then = std::move(then)]() mutable {
            if (auto again = weak.lock()) closeShownAlert(again, std::move(then));
        });
        return;
    }
    // `then` is passed as the completion, so it runs after the alert has gone and can present
    // something new.
    alert->dismiss(false, std::move(then));
}

void popViewController(ui::ViewController& receiver) {
    if (auto navigation = receiver.navigationController()) navigation->popViewController(true);
}

void showMainTabBar(ui::ViewController& receiver, bool replacingStack) {
    auto navigation = receiver.navigationController();
    if (!navigation) return;
    const auto& stack = navigation->viewControllers();
    auto& shell = ShellScreens::installed();
    // Reuses the tab bar already at the bottom of the stack, which keeps its state and avoids
    // stacking a second one. With the tab bar, a list and a detail on the stack, the last two are
    // popped.
    if (!replacingStack && !stack.empty() && stack.front() && shell.isMainTabBar && shell.isMainTabBar(*stack.front())) {
        navigation->popToRootViewController(true);
        return;
    }
    // Made before the stack is touched, so a failure here leaves the person on the current screen.
    auto tabBar = shell.makeMainTabBar ? shell.makeMainTabBar() : nullptr;
    if (!tabBar) {
        Logger::log("The scene \"TBC_Main\" of \"Main\" gave no main tab bar");
        return;
    }
    if (!replacingStack) {
        navigation->pushViewController(tabBar, true);
        return;
    }
    navigation->setNavigationBarHidden(false, false);
    // The fade is set up before the swap so that it covers the change; the swap itself is
    // therefore not animated. A view not loaded yet has nothing to fade.
    if (auto view = navigation->viewIfLoaded()) fadeTransition(*view, 0.3);
    navigation->setViewControllers({tabBar}, false);
}

void forceLogout(ui::ViewController& receiver) {
    auto& manager = RealmManager::shared();
    auto realm = manager.realm();
    if (!realm) return;
    // The first failed deletion is returned at once and the second is not tried, so the login and
    // the update checks go together or not at all.
    const bool cleared = RealmWrite::all(*realm, [](odb::Database& db) {
        auto logins = db.removeAll<RLM_Login>();
        if (logins.isFailure()) return logins;
        return db.removeAll<RLM_DrovoUpdateCheck>();
    });
    // What follows lies outside the database write and could not be rolled back with it, so it
    // waits for the commit.
    if (!cleared) return;
    manager.clearPlayersRoles();
    FirebaseMessagingManager::shared().unsubscribeAll();
    auto& shell = ShellScreens::installed();
    // Needs both a navigation controller and the installed hook; the data has been cleared by then
    // in either case.
    if (auto navigation = receiver.navigationController(); navigation && shell.startOnBoarding)
        shell.startOnBoarding(navigation, true);
}

} // namespace drovo
