/*
 * Keeps at most two child controllers and places their views in one or two columns.
 * setViewControllers does the swap, also for showDetail: it detaches the old children, adopts the
 * new list, and lets install add the views and viewDidLayoutSubviews give them frames. Before the
 * view is loaded just the list changes, and loadView runs install later.
 */
#include "Platform/UI/SplitViewController.hpp"

#include <algorithm>

#include "Platform/UI/View.hpp"

namespace ui {

SplitViewController::SplitViewController() = default;
SplitViewController::~SplitViewController() = default;

void SplitViewController::setViewControllers(std::vector<std::shared_ptr<ViewController>> controllers) {
    if (controllers.size() > 2) controllers.resize(2);
    // On screen, a column that goes disappears and one that comes appears, as
    // the split's own appearance would have told them (a detail replaced).
    const bool onScreen = isViewLoaded() && isVisible() && view()->window();
    const auto among = [](const std::vector<std::shared_ptr<ViewController>>& list, const std::shared_ptr<ViewController>& c) {
        return std::find(list.begin(), list.end(), c) != list.end();
    };
    // Both lists are worked out before controllers_ is overwritten, since each compares the old
    // list with the new one. A controller in both lists lands in neither, so it gets no appearance
    // calls here.
    std::vector<std::shared_ptr<ViewController>> leaving, arriving;
    for (const auto& old : controllers_)
        if (old && !among(controllers, old) && old->isVisible()) leaving.push_back(old);
    for (const auto& next : controllers)
        if (next && !among(controllers_, next)) arriving.push_back(next);
    if (onScreen)
        for (const auto& old : leaving) old->beginAppearanceTransition(false, false);
    // Every old child is detached, even one that stays; the loop below adds it again and install
    // puts its view back.
    for (const auto& old : controllers_)
        if (old) {
            if (old->isViewLoaded()) old->view()->removeFromSuperview();
            old->removeFromParent();
        }
    controllers_ = std::move(controllers);
    for (const auto& child : controllers_)
        if (child) addChild(child);
    if (onScreen)
        for (const auto& old : leaving) old->endAppearanceTransition();
    if (isViewLoaded()) install();
    if (onScreen) {
        for (const auto& next : arriving) next->beginAppearanceTransition(true, false);
        // Laid out between begin and end, so the arriving views have their frames by the time
        // their appearance ends.
        view()->layoutIfNeeded();
        for (const auto& next : arriving) next->endAppearanceTransition();
    }
}

void SplitViewController::showDetail(const std::shared_ptr<ViewController>& controller) {
    // Works on a copy: setViewControllers needs the old list intact to see which detail leaves.
    // With no columns yet, the controller becomes the primary.
    auto controllers = controllers_;
    if (controllers.empty()) controllers.push_back(controller);
    else if (controllers.size() == 1) controllers.push_back(controller);
    else controllers[1] = controller;
    setViewControllers(std::move(controllers));
}

void SplitViewController::loadView() {
    setView(std::make_shared<View>(Rect{0, 0, 1024, 768}));
    install();
}

void SplitViewController::install() {
    // A column loading its view may change the columns (a list that shows its
    // first item beside it): go over the columns as they were, skipping one
    // replaced or already in place meanwhile.
    const auto columns = controllers_;
    for (const auto& child : columns) {
        if (!child || std::find(controllers_.begin(), controllers_.end(), child) == controllers_.end()) continue;
        const auto& shown = child->view();
        // A nested setViewControllers, run while a child loaded its view, may already have added
        // this one.
        if (shown->superview() == view()) continue;
        view()->addSubview(shown);
        child->didMoveToParent(this);
    }
    viewDidLayoutSubviews();
}

void SplitViewController::viewDidLayoutSubviews() {
    if (!isViewLoaded()) return;
    const auto bounds = view()->bounds();
    const bool beside = preferredDisplayMode == DisplayMode::oneBesideSecondary && controllers_.size() > 1;
    // In a width of 1024 the primary takes 320 and the secondary the other 704; in a width of 300
    // the primary takes all and the secondary is 0 wide. When not beside, both views get the full
    // bounds and overlap.
    const double primary = beside ? std::min(primaryColumnWidth, bounds.size.width) : bounds.size.width;
    if (!controllers_.empty() && controllers_[0] && controllers_[0]->isViewLoaded())
        controllers_[0]->view()->setFrame({0, 0, primary, bounds.size.height});
    if (controllers_.size() > 1 && controllers_[1] && controllers_[1]->isViewLoaded()) {
        if (beside) controllers_[1]->view()->setFrame({primary, 0, bounds.size.width - primary, bounds.size.height});
        else controllers_[1]->view()->setFrame({0, 0, bounds.size.width, bounds.size.height});
    }
}

} // namespace ui
