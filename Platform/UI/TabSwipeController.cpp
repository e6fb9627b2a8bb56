/*
 * Shows one page at a time under a strip of tabs and keeps the strip, the pages' scroll offset and
 * the published index in step. Tab taps, finished drags, swipes and program calls all end in
 * moveTo, which asks the delegate for a page it does not hold yet, swaps the views and then
 * updates the rest. Before the view loads, moveTo only records the index, and viewDidLoad shows
 * that page later. layoutTabs derives all frames from the view's size and runs again on each
 * layout.
 */
#include "Platform/UI/TabSwipeController.hpp"

#include <cmath>

#include "Platform/Foundation/LogSink.hpp"
#include "Platform/UI/ContainerFill.hpp"
#include "Platform/UI/View.hpp"

namespace ui {

// items_ is declared before controllers_ and bar_, so both are built from the filled member; the
// parameter has been moved from by then.
TabSwipeController::TabSwipeController(std::vector<std::string> items)
    : items_(std::move(items)),
      controllers_(items_.size()),
      bar_(std::make_shared<TabSwipeBar>(items_)),
      strip_(std::make_shared<ScrollView>()),
      pages_(std::make_shared<ScrollView>()) {
    if (!items_.empty()) bar_->setSelectedSegmentIndex(0);
    strip_->showsHorizontalScrollIndicator = false;
    pages_->isPagingEnabled = true;
    pages_->showsHorizontalScrollIndicator = false;
}

std::shared_ptr<TabSwipeController> TabSwipeController::create(std::vector<std::string> items,
                                                               const std::shared_ptr<TabSwipeDelegate>& d) {
    std::shared_ptr<TabSwipeController> c(new TabSwipeController(std::move(items)));
    c->delegate = d;
    std::weak_ptr<TabSwipeController> weak = c;
    // The bar and the pages belong to the controller, so their callbacks hold it weakly; a strong
    // capture would be a cycle that keeps it alive.
    c->bar_->addAction(valueChanged, [weak](Control&) {
        auto self = weak.lock();
        if (!self) return;
        int index = self->bar_->selectedSegmentIndex();
        // A tab whose page cannot be shown leaves the strip where it was.
        if (index < 0 || !self->moveTo(static_cast<std::size_t>(index)))
            self->bar_->setSelectedSegmentIndex(static_cast<int>(self->current_));
    });
    // A finger's drag over the pages: once they come to rest on another page, it is the current one
    // (one that cannot be shown sends them back).
    c->pages_->observeContentOffset([weak](Point offset) {
        auto self = weak.lock();
        if (!self || self->pages_->isDragging() || !self->shown_) return;
        const double width = self->pages_->bounds().width();
        if (width <= 0) return;
        const double page = std::round(offset.x / width);
        // Only an offset at rest on a page counts. With width 320, an offset of 480 rounds to page
        // 2, but 640 is 160 away, so it is ignored; 640 itself selects page 2.
        if (std::abs(offset.x - page * width) > 0.5 || page < 0 || page >= static_cast<double>(self->items_.size())) return;
        const auto index = static_cast<std::size_t>(page);
        // moveTo sets current_ before it moves the offset, so a notification caused by that move
        // stops here instead of starting another one.
        if (index == self->current_) return;
        if (!self->moveTo(index)) self->pages_->setContentOffset({width * static_cast<double>(self->current_), 0});
    });
    return c;
}

TabSwipeController::~TabSwipeController() = default;

void TabSwipeController::insertIntoRootViewController(const std::shared_ptr<ViewController>& root,
                                                      const std::shared_ptr<View>& targetView) {
    if (!root) return;
    auto self = shared_from_this();
    root->addChild(self);
    auto target = targetView ? targetView : root->view();
    view()->setFrame(target->bounds());
    layoutTabs();
    target->addSubview(view());
    // The target may have no size yet (a container its owner frames at layout).
    detail::fillContainer(view(), target);
    if (root->isVisible()) {
        beginAppearanceTransition(true, false);
        endAppearanceTransition();
    }
    didMoveToParent(root.get());
}

void TabSwipeController::setTabBarHeight(double height) {
    barHeight_ = height < 0 ? 0 : height;
    if (isViewLoaded()) layoutTabs();
}

void TabSwipeController::setNormalColor(const Color& color, std::optional<Font> font) {
    bar_->normalColor = color;
    if (font) bar_->normalFont = font;
}

void TabSwipeController::setSelectedColor(const Color& color, std::optional<Font> font) {
    bar_->selectedColor = color;
    if (font) bar_->selectedFont = font;
}

void TabSwipeController::viewDidLoad() {
    strip_->addSubview(bar_);
    view()->addSubview(strip_);
    view()->addSubview(pages_);
    layoutTabs();
    // Needs the frames from layoutTabs, as moveTo places the page by the width of pages_. current_
    // may already be other than 0 if an index was chosen before loading.
    if (!items_.empty()) moveTo(current_);
}

void TabSwipeController::viewDidLayoutSubviews() { layoutTabs(); }

void TabSwipeController::layoutTabs() {
    Rect b = view()->bounds();
    double width = b.width();
    strip_->setFrame({0, 0, width, barHeight_});
    double barWidth = 0;
    bool sized = false;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        double w = bar_->widthForSegment(i);
        sized = sized || w > 0;
        barWidth += w;
    }
    // With no widths set the bar fills the strip. Widths of 80, 120 and 150 make it 350 wide,
    // which scrolls inside a strip of 320.
    if (!sized) barWidth = width;
    bar_->setFrame({0, 0, barWidth, barHeight_});
    strip_->setContentSize({barWidth, barHeight_});
    double pageHeight = std::max(0.0, b.height() - barHeight_);
    pages_->setFrame({0, barHeight_, width, pageHeight});
    pages_->setContentSize({width * static_cast<double>(items_.size()), pageHeight});
    for (std::size_t i = 0; i < controllers_.size(); ++i)
        if (controllers_[i] && controllers_[i]->isViewLoaded())
            controllers_[i]->view()->setFrame({width * static_cast<double>(i), 0, width, pageHeight});
    // A new width moves each page's origin, so the offset is set again: page 2 goes from 640 to
    // 800 when the width grows from 320 to 400.
    pages_->setContentOffset({width * static_cast<double>(current_), 0});
}

std::vector<std::shared_ptr<ViewController>> TabSwipeController::childrenForAppearance() const {
    if (!shown_) return {};
    if (auto page = currentViewController()) return {page};
    return {};
}

std::shared_ptr<ViewController> TabSwipeController::viewControllerAt(std::size_t index) const {
    return index < controllers_.size() ? controllers_[index] : nullptr;
}

bool TabSwipeController::setCurrentTabIndex(std::size_t index, bool animated) {
    (void)animated;
    return moveTo(index);
}

bool TabSwipeController::selectTab(std::size_t index) {
    if (index >= items_.size() || !bar_->select(index)) return false;
    // The move itself happens in the action added by create, which puts the strip back when it
    // fails, so current_ tells whether the tap succeeded.
    return current_ == index;
}

bool TabSwipeController::swipe(TabSwipeDirection direction) {
    if (!pages_->isScrollEnabled || !pages_->isUserInteractionEnabled() || items_.empty()) return false;
    // Stops the unsigned subtraction below from wrapping at 0; the far end is caught by the range
    // check on next.
    if (direction == TabSwipeDirection::previous && current_ == 0) return false;
    std::size_t next = direction == TabSwipeDirection::next ? current_ + 1 : current_ - 1;
    if (next >= items_.size()) return false;
    return moveTo(next);
}

// On false, current_, the strip and the published index stay as they were.
bool TabSwipeController::moveTo(std::size_t index) {
    if (index >= items_.size()) return false;
    if (!isViewLoaded()) {
        // The page is asked for when the view loads.
        current_ = index;
        bar_->setSelectedSegmentIndex(static_cast<int>(index));
        index_.accept(index);
        return true;
    }
    // current_ starts at 0 with no page on screen; without shown_, the first page would count as
    // already there and never be requested.
    if (shown_ && index == current_) return true;
    // Keeps the controller alive if a delegate or an index subscriber releases it during the move.
    auto self = std::static_pointer_cast<TabSwipeController>(shared_from_this());
    auto d = delegate.lock();
    auto& page = controllers_[index];
    if (!page) {
        // A null answer leaves the slot empty, so the next move to this tab asks again.
        if (d) page = d->viewControllerAt(*this, index);
        if (!page) {
            fnd::LogSink::write("UI", "tab-swiping container: no page for tab " + std::to_string(index));
            return false;
        }
        addChild(page);
        page->didMoveToParent(this);
    }
    if (d) d->willMoveAt(*this, index);
    auto from = shown_ ? controllers_[current_] : nullptr;
    double width = pages_->bounds().width();
    page->view()->setFrame({width * static_cast<double>(index), 0, width, pages_->bounds().height()});
    pages_->addSubview(page->view());
    bool visible = isVisible();
    if (visible) page->beginAppearanceTransition(true, false);
    if (visible && from) from->beginAppearanceTransition(false, false);
    if (from && from->viewIfLoaded()) from->viewIfLoaded()->removeFromSuperview();
    // Set before the strip, the offset and index_ change, so whoever they notify reads the new
    // index.
    current_ = index;
    shown_ = true;
    if (visible && from) from->endAppearanceTransition();
    if (visible) page->endAppearanceTransition();
    bar_->setSelectedSegmentIndex(static_cast<int>(index));
    pages_->setContentOffset({width * static_cast<double>(index), 0});
    index_.accept(index);
    if (d) d->didMoveAt(*this, index);
    return true;
}

} // namespace ui
