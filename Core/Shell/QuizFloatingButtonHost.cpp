#include "Core/Shell/QuizFloatingButtonHost.hpp"

#include <algorithm>
#include <functional>
#include <utility>

#include "Core/View/Layout.hpp"
#include "KaveltaSDK/FloatingButton.hpp"
#include "KaveltaSDK/KaveltaSDK.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/UI/TabBar.hpp"
#include "Platform/UI/TabBarController.hpp"
#include "Platform/UI/ViewController.hpp"

namespace drovo {

namespace {

// Clear of the bar under it and of the screen's trailing edge.
constexpr double quizButtonMargin = 16;
// The library's button is never shorter than this.
constexpr double quizButtonLeastHeight = 48;

// While the button shows, the tabs' screens end above it, so that it covers
// none of their content (a card's button at the end of the list).
void keepScreensClear(ui::TabBarController& tabs, ui::View& button, bool shown) {
    // The button is as tall as its own height constraint says, once laid out.
    if (shown) button.layoutIfNeeded();
    const double band = shown ? std::max(button.frame().height(), quizButtonLeastHeight) + quizButtonMargin : 0;
    for (const auto& screen : tabs.viewControllers())
        if (screen) screen->additionalSafeAreaInsets.bottom = band;
    if (auto view = tabs.viewIfLoaded()) view->setNeedsLayout();
}

void quizButtonEvent(const std::weak_ptr<ui::TabBarController>& weak, const std::function<void()>& openQuiz,
                     kavelta::FloatingButtonEvent event) {
    auto tabs = weak.lock();
    auto button = kavelta::KaveltaSDK::shared()->floatingButton();
    if (!tabs || !button || button->superview().get() != tabs->viewIfLoaded().get()) return;
    switch (event) {
    case kavelta::FloatingButtonEvent::show:
        button->setHidden(false);
        keepScreensClear(*tabs, *button, true);
        break;
    case kavelta::FloatingButtonEvent::hide:
        button->setHidden(true);
        keepScreensClear(*tabs, *button, false);
        break;
    case kavelta::FloatingButtonEvent::click:
        if (!tabs->presentedViewController()) openQuiz();
        break;
    }
}

} // namespace

void hostQuizFloatingButton(const std::shared_ptr<ui::TabBarController>& tabs, std::function<void()> openQuiz) {
    if (!tabs) return;
    std::weak_ptr<ui::TabBarController> weak = tabs;
    auto button = kavelta::KaveltaSDK::shared()->getFloatingButton(
        [weak, openQuiz = std::move(openQuiz)](bool, kavelta::FloatingButtonEvent event) {
            // The poller reports from its network thread: the views change on the main queue.
            dispatch::Queue::main()->async([weak, openQuiz, event] { quizButtonEvent(weak, openQuiz, event); });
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
        layout::equal(view->safeAreaTrailingAnchor(), button->trailingAnchor(), quizButtonMargin),
        layout::equal(view->safeAreaBottomAnchor(), button->bottomAnchor(), ui::TabBar::height + quizButtonMargin),
    });
}

} // namespace drovo
