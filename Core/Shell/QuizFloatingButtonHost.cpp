#include "Core/Shell/QuizFloatingButtonHost.hpp"

#include "KaveltaSDK/FloatingButton.hpp"
#include "KaveltaSDK/KaveltaSDK.hpp"
#include "KaveltaSDK/MainController.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/UI/TabBar.hpp"
#include "Platform/UI/TabBarController.hpp"

namespace drovo {

namespace {

// Clear of the bar under it and of the screen's trailing edge.
constexpr double quizButtonMargin = 16;

void openQuizOver(ui::TabBarController& tabs) {
    if (tabs.presentedViewController()) return;
    auto quiz = kavelta::KaveltaSDK::shared()->getController();
    if (!quiz) return;
    // Full screen, as the sponsor cards' route shows it: the quiz's root is
    // clear, and nothing of the tabs stays under its page.
    quiz->modalPresentationStyle = ui::ModalPresentationStyle::fullScreen;
    quiz->modalTransitionStyle = ui::ModalTransitionStyle::coverVertical;
    tabs.present(quiz, true);
}

void quizButtonEvent(const std::weak_ptr<ui::TabBarController>& weak, kavelta::FloatingButtonEvent event) {
    auto tabs = weak.lock();
    auto button = kavelta::KaveltaSDK::shared()->floatingButton();
    if (!tabs || !button || button->superview().get() != tabs->viewIfLoaded().get()) return;
    switch (event) {
    case kavelta::FloatingButtonEvent::show:
        button->setHidden(false);
        break;
    case kavelta::FloatingButtonEvent::hide:
        button->setHidden(true);
        break;
    case kavelta::FloatingButtonEvent::click:
        openQuizOver(*tabs);
        break;
    }
}

} // namespace

void hostQuizFloatingButton(const std::shared_ptr<ui::TabBarController>& tabs) {
    if (!tabs) return;
    std::weak_ptr<ui::TabBarController> weak = tabs;
    auto button = kavelta::KaveltaSDK::shared()->getFloatingButton([weak](bool, kavelta::FloatingButtonEvent event) {
        // The poller reports from its network thread: the views change on the main queue.
        dispatch::Queue::main()->async([weak, event] { quizButtonEvent(weak, event); });
    });
    if (!button) return;
    auto& view = tabs->view();
    if (button->superview() == view) return;
    if (button->superview()) button->removeFromSuperview();
    button->accessibilityIdentifier = quizFloatingButtonIdentifier;
    button->setHidden(true);
    view->addSubview(button);
    // The bar stands on the safe area's bottom, its own height tall (it is
    // placed by its frame, so the button keeps to the safe area, not to it).
    layout::activate({
        view->safeAreaTrailingAnchor().constraintEqualTo(button->trailingAnchor(), quizButtonMargin),
        view->safeAreaBottomAnchor().constraintEqualTo(button->bottomAnchor(), ui::TabBar::height + quizButtonMargin),
    });
}

} // namespace drovo
