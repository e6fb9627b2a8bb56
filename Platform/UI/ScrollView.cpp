#include "Platform/UI/ScrollView.hpp"

#include <algorithm>
#include <cmath>

#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/RefreshControl.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/ViewController.hpp"

namespace ui {

namespace {
// The scroll view's own pan: it begins only over content that can scroll.
class ScrollViewPanRecognizer : public PanGestureRecognizer {
protected:
    // Only along an axis the content can move: a sideways drag over a list
    // that scrolls up and down is left to what lies under or around it (the
    // pages it is on, its row's actions).
    bool canBegin() override {
        auto owner = std::dynamic_pointer_cast<ScrollView>(view());
        if (!owner || !owner->isScrollEnabled) return false;
        Size content = owner->contentSize(), size = owner->bounds().size;
        // A list bounces up and down however short it is, as the platform's do,
        // unless it lies in a page that scrolls up and down itself (a form's
        // list sized to its rows): that one takes the drag.
        bool vertical = content.height > size.height || owner->alwaysBounceVertical;
        if (!vertical && owner->bounces && dynamic_cast<const TableView*>(owner.get())) {
            vertical = true;
            for (auto up = owner->superview(); up && vertical; up = up->superview())
                if (auto outer = std::dynamic_pointer_cast<ScrollView>(up);
                    outer && outer->isScrollEnabled && outer->contentSize().height > outer->bounds().height())
                    vertical = false;
        }
        const bool horizontal = content.width > size.width || owner->alwaysBounceHorizontal;
        const Point moved = translation();
        if (moved.x == 0 && moved.y == 0) return vertical || horizontal;
        return std::abs(moved.x) > std::abs(moved.y) ? horizontal : vertical;
    }
};
} // namespace

ScrollView::~ScrollView() = default;

void ScrollView::setContentOffset(Point offset, bool animated) {
    bool changed = offset != contentOffset();
    if (changed) contentOffsetWillChange({offset, bounds().size});
    setBounds({offset, bounds().size});
    if (changed) didScroll();
    if (animated) {
        std::weak_ptr<View> weak = weak_from_this();
        dispatch::Queue::main()->asyncAfter(0.3, [weak] {
            auto self = std::static_pointer_cast<ScrollView>(weak.lock());
            if (!self) return;
            if (auto d = self->scrollDelegate.lock()) d->scrollViewDidEndScrollingAnimation(*self);
        });
    }
}

void ScrollView::setContentSize(Size size) {
    if (size == contentSize_) return;
    const bool shrank = size.height < contentSize_.height || size.width < contentSize_.width;
    contentSize_ = size;
    // Content that shrank under the offset (a list reloaded with fewer rows)
    // brings the offset back to its end, unless a finger holds the content.
    if (shrank && !dragging_) {
        const Point max = maximumContentOffset();
        const Point offset = contentOffset();
        if (offset.x > max.x || offset.y > max.y) setContentOffset({std::min(offset.x, max.x), std::min(offset.y, max.y)});
    }
    auto observers = sizeObservers_;
    for (auto& [token, o] : observers) o(size);
}

namespace {
// Whether the nearest controller whose view holds `view` is shown by a
// navigation stack or tabs.
bool insideBarContainer(const View& view) {
    for (const View* v = &view; v; v = v->superview().get())
        if (auto controller = v->owningViewController())
            return controller->navigationController() != nullptr || controller->tabBarController() != nullptr;
    return false;
}
} // namespace

EdgeInsets ScrollView::adjustedContentInset() const {
    EdgeInsets i = contentInset;
    bool vertical = false, horizontal = false;
    const Size size = bounds().size;
    const bool scrollsVertically = alwaysBounceVertical || contentSize_.height > size.height;
    const bool scrollsHorizontally = alwaysBounceHorizontal || contentSize_.width > size.width;
    switch (contentInsetAdjustmentBehavior) {
    case ContentInsetAdjustmentBehavior::never: return i;
    case ContentInsetAdjustmentBehavior::always: vertical = horizontal = true; break;
    case ContentInsetAdjustmentBehavior::scrollableAxes:
        vertical = scrollsVertically;
        horizontal = scrollsHorizontally;
        break;
    case ContentInsetAdjustmentBehavior::automatic:
        // As scrollableAxes, and always across the bars of the stack or tabs showing it.
        vertical = scrollsVertically || insideBarContainer(*this);
        horizontal = scrollsHorizontally;
        break;
    }
    const EdgeInsets safe = safeAreaInsets();
    if (vertical) {
        i.top += safe.top;
        i.bottom += safe.bottom;
    }
    if (horizontal) {
        i.left += safe.left;
        i.right += safe.right;
    }
    return i;
}

void ScrollView::setZoomScale(double scale) {
    zoomScale_ = std::clamp(scale, minimumZoomScale, maximumZoomScale);
    if (auto d = scrollDelegate.lock()) d->scrollViewDidZoom(*this);
}

namespace {
// The page a paging scroll view of that page size comes to rest on when let
// go at `offset` scrolling at `velocity` (points a second, positive towards
// larger offsets); not clamped to the content. A flick (faster than this)
// turns to the next page its way; a slow lift settles on the nearest page.
Point scrollViewPageOffset(Size pageSize, Point offset, Point velocity) {
    constexpr double flick = 300;
    auto page = [](double at, double size, double speed) {
        if (size <= 0) return at;
        const double index = at / size;
        if (speed > flick) return std::floor(index + 1e-9) * size + size;
        if (speed < -flick) return std::ceil(index - 1e-9) * size - size;
        return std::nearbyint(index) * size;
    };
    return {page(offset.x, pageSize.width, velocity.x), page(offset.y, pageSize.height, velocity.y)};
}
} // namespace

Point ScrollView::maximumContentOffset() const {
    EdgeInsets i = adjustedContentInset();
    return {std::max(-i.left, contentSize_.width + i.right - bounds().size.width),
            std::max(-i.top, contentSize_.height + i.bottom - bounds().size.height)};
}

void ScrollView::scrollRectToVisible(Rect rect, bool animated) {
    Point offset = contentOffset();
    Size size = bounds().size;
    if (rect.maxY() > offset.y + size.height) offset.y = rect.maxY() - size.height;
    if (rect.minY() < offset.y) offset.y = rect.minY();
    if (rect.maxX() > offset.x + size.width) offset.x = rect.maxX() - size.width;
    if (rect.minX() < offset.x) offset.x = rect.minX();
    Point max = maximumContentOffset();
    EdgeInsets i = adjustedContentInset();
    offset = {std::clamp(offset.x, -i.left, max.x), std::clamp(offset.y, -i.top, max.y)};
    setContentOffset(offset, animated);
}

void ScrollView::drag(Point offset, Point velocity) {
    if (!isScrollEnabled || !isUserInteractionEnabled() || !isEffectivelyVisible()) return;
    auto self = shared_from_this();
    dragging_ = true;
    if (auto d = scrollDelegate.lock()) d->scrollViewWillBeginDragging(*this);
    if (keyboardDismissOnDrag) endEditing(true);
    if (!bounces) {
        Point max = maximumContentOffset();
        EdgeInsets i = adjustedContentInset();
        offset = {std::clamp(offset.x, -i.left, max.x), std::clamp(offset.y, -i.top, max.y)};
    }
    setContentOffset(offset);
    Point target = offset;
    if (auto d = scrollDelegate.lock()) d->scrollViewWillEndDragging(*this, velocity, target);
    if (target != offset) setContentOffset(target);
    dragging_ = false;
    if (auto d = scrollDelegate.lock()) d->scrollViewDidEndDragging(*this, false);
    if (offset.y <= -adjustedContentInset().top - RefreshControl::pullDistance)
        if (auto control = refreshControl()) control->pull();
}

std::shared_ptr<RefreshControl> ScrollView::refreshControl() const {
    if (auto control = refreshControl_.lock(); control && control->superview().get() == this) return control;
    for (auto& v : subviews())
        if (auto control = std::dynamic_pointer_cast<RefreshControl>(v)) return control;
    return nullptr;
}

void ScrollView::setRefreshControl(const std::shared_ptr<RefreshControl>& control) {
    if (auto old = refreshControl_.lock(); old && old != control && old->superview().get() == this) old->removeFromSuperview();
    refreshControl_ = control;
    if (control && control->superview().get() != this) addSubview(control);
}

const std::shared_ptr<PanGestureRecognizer>& ScrollView::panGestureRecognizer() {
    if (!pan_) {
        pan_ = std::make_shared<ScrollViewPanRecognizer>();
        pan_->addTarget([](GestureRecognizer& g) {
            if (auto owner = std::dynamic_pointer_cast<ScrollView>(g.view()))
                owner->handlePan(static_cast<PanGestureRecognizer&>(g));
        });
        addGestureRecognizer(pan_);
    }
    return pan_;
}

void ScrollView::handlePan(PanGestureRecognizer& pan) {
    auto self = shared_from_this();
    switch (pan.state()) {
    case GestureRecognizer::State::began:
        panStartOffset_ = contentOffset();
        dragging_ = true;
        if (auto d = scrollDelegate.lock()) d->scrollViewWillBeginDragging(*this);
        if (keyboardDismissOnDrag) endEditing(true);
        [[fallthrough]];
    case GestureRecognizer::State::changed: {
        Point offset{panStartOffset_.x - pan.translation().x, panStartOffset_.y - pan.translation().y};
        if (!bounces) {
            Point max = maximumContentOffset();
            EdgeInsets i = adjustedContentInset();
            offset = {std::clamp(offset.x, -i.left, max.x), std::clamp(offset.y, -i.top, max.y)};
        }
        setContentOffset(offset);
        break;
    }
    case GestureRecognizer::State::ended:
    case GestureRecognizer::State::cancelled: {
        // The finger lifts: the content comes to rest on a page (paging), else
        // where it was let go, back within the content when pulled past it.
        const Point offset = contentOffset();
        const Point velocity{-pan.velocity().x, -pan.velocity().y};
        Point target = isPagingEnabled ? scrollViewPageOffset(bounds().size, offset, velocity) : offset;
        if (auto d = scrollDelegate.lock()) d->scrollViewWillEndDragging(*this, velocity, target);
        dragging_ = false;
        if (offset.y <= -adjustedContentInset().top - RefreshControl::pullDistance)
            if (auto control = refreshControl()) control->pull();
        const Point max = maximumContentOffset();
        const EdgeInsets i = adjustedContentInset();
        target = {std::clamp(target.x, -i.left, max.x), std::clamp(target.y, -i.top, max.y)};
        const bool moves = target != offset;
        if (auto d = scrollDelegate.lock()) d->scrollViewDidEndDragging(*this, moves);
        if (moves) {
            if (auto d = scrollDelegate.lock()) d->scrollViewWillBeginDecelerating(*this);
            setContentOffset(target);
            if (auto d = scrollDelegate.lock()) d->scrollViewDidEndDecelerating(*this);
        }
        break;
    }
    default: break;
    }
}

std::size_t ScrollView::observeContentOffset(OffsetObserver observer) {
    std::size_t t = nextObserver_++;
    offsetObservers_.emplace_back(t, std::move(observer));
    return t;
}

void ScrollView::removeContentOffsetObserver(std::size_t token) {
    std::erase_if(offsetObservers_, [token](const auto& e) { return e.first == token; });
}

std::size_t ScrollView::observeContentSize(Observer observer) {
    std::size_t t = nextObserver_++;
    sizeObservers_.emplace_back(t, std::move(observer));
    return t;
}

void ScrollView::removeContentSizeObserver(std::size_t token) {
    sizeObservers_.erase(
        std::remove_if(sizeObservers_.begin(), sizeObservers_.end(), [token](const auto& e) { return e.first == token; }),
        sizeObservers_.end());
}

void ScrollView::didScroll() {
    if (auto d = scrollDelegate.lock()) d->scrollViewDidScroll(*this);
    if (offsetObservers_.empty()) return;
    Point offset = contentOffset();
    for (auto& [token, observer] : std::vector(offsetObservers_)) observer(offset);
}

} // namespace ui
