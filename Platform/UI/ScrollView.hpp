#pragma once
// A scroll view: content offset (its bounds origin), content size, insets,
// indicator insets, paging and zoom values, and a weak delegate told of
// scrolling. A test scrolls with drag(); the program with setContentOffset.
#include <functional>
#include <memory>

#include "Platform/UI/View.hpp"

namespace ui {

class ScrollView;
class RefreshControl;
class PanGestureRecognizer;

class UI_EXPORT ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView&) {}
    virtual void scrollViewWillBeginDragging(ScrollView&) {}
    virtual void scrollViewWillEndDragging(ScrollView&, Point velocity, Point& targetOffset) {
        (void)velocity;
        (void)targetOffset;
    }
    virtual void scrollViewDidEndDragging(ScrollView&, bool willDecelerate) { (void)willDecelerate; }
    virtual void scrollViewWillBeginDecelerating(ScrollView&) {}
    virtual void scrollViewDidEndDecelerating(ScrollView&) {}
    virtual void scrollViewDidEndScrollingAnimation(ScrollView&) {}
    virtual void scrollViewDidZoom(ScrollView&) {}
    virtual ViewPtr viewForZooming(ScrollView&) { return nullptr; }
};

enum class ContentInsetAdjustmentBehavior { automatic, scrollableAxes, never, always };

class UI_EXPORT ScrollView : public View {
public:
    using View::View;
    ~ScrollView() override;
    // Content pinned to the content guide's edges sizes contentSize; the
    // frame guide is the scroll view's own rectangle (a content's width drawn
    // to it makes the content scroll one way only).
    LayoutGuide contentLayoutGuide() { return {ConstraintItem(*this), LayoutGuideKind::scrollContent}; }
    LayoutGuide frameLayoutGuide() { return {ConstraintItem(*this), LayoutGuideKind::scrollFrame}; }
    using Observer = std::function<void(Size)>;
    using OffsetObserver = std::function<void(Point)>;

    Point contentOffset() const { return bounds().origin; }
    // Animated: the offset applies at once, the end-of-animation message follows
    // on the dispatcher clock.
    void setContentOffset(Point offset, bool animated = false);
    Size contentSize() const { return contentSize_; }
    // Content smaller than the offset reaches brings the offset back within it
    // (not while a finger drags).
    void setContentSize(Size size);
    EdgeInsets contentInset;
    EdgeInsets verticalScrollIndicatorInsets;
    EdgeInsets horizontalScrollIndicatorInsets;
    void setScrollIndicatorInsets(EdgeInsets i) { verticalScrollIndicatorInsets = horizontalScrollIndicatorInsets = i; }
    ContentInsetAdjustmentBehavior contentInsetAdjustmentBehavior = ContentInsetAdjustmentBehavior::automatic;
    // contentInset plus the safe area on the edges the behaviour adjusts:
    // always every edge, never none, scrollableAxes the axes the content
    // scrolls along (larger than the bounds, or always bouncing), automatic
    // those and the top and bottom in any case inside a navigation stack or tabs.
    EdgeInsets adjustedContentInset() const;
    bool isScrollEnabled = true;
    bool isPagingEnabled = false;
    bool bounces = true;
    bool alwaysBounceVertical = false, alwaysBounceHorizontal = false;
    bool showsVerticalScrollIndicator = true, showsHorizontalScrollIndicator = true;
    bool keyboardDismissOnDrag = false;
    double minimumZoomScale = 1, maximumZoomScale = 1;
    double zoomScale() const { return zoomScale_; }
    void setZoomScale(double scale);
    bool isDragging() const { return dragging_; }
    std::weak_ptr<ScrollViewDelegate> scrollDelegate;

    // Largest offset the content allows (after insets).
    Point maximumContentOffset() const;
    void scrollRectToVisible(Rect rect, bool animated);

    // A person's drag to `offset` (clamped unless bouncing is on): will begin
    // dragging, did scroll, will end dragging, did end dragging (no deceleration).
    void drag(Point offset, Point velocity = {});

    // The pull-to-refresh control: set, it becomes a subview; a drag past the
    // top by its pull distance triggers it (as does one added as a subview).
    std::shared_ptr<RefreshControl> refreshControl() const;
    void setRefreshControl(const std::shared_ptr<RefreshControl>& control);

    // Called after each content size change (for observers of contentSize).
    std::size_t observeContentSize(Observer observer);
    void removeContentSizeObserver(std::size_t token);
    // Called after every scroll (an offset change), besides the delegate:
    // the feed that any number of reactive observers share.
    std::size_t observeContentOffset(OffsetObserver observer);
    void removeContentOffsetObserver(std::size_t token);

    // The scroll view's own drag recogniser, attached on first use (PanTouch
    // gives it the touches that land in the scroll view). It begins when
    // scrolling is on and the content is larger than the bounds (or the view
    // always bounces); moving it scrolls by the translation, clamped to the
    // content unless bouncing is on.
    const std::shared_ptr<PanGestureRecognizer>& panGestureRecognizer();

protected:
    // Before a new content offset moves the bounds there.
    virtual void contentOffsetWillChange(Rect newBounds) { (void)newBounds; }
    virtual void didScroll();

private:
    Size contentSize_;
    double zoomScale_ = 1;
    bool dragging_ = false;
    void handlePan(PanGestureRecognizer& pan);
    std::vector<std::pair<std::size_t, Observer>> sizeObservers_;
    std::vector<std::pair<std::size_t, OffsetObserver>> offsetObservers_;
    std::size_t nextObserver_ = 1;
    std::shared_ptr<PanGestureRecognizer> pan_;
    Point panStartOffset_;
    std::weak_ptr<RefreshControl> refreshControl_;
};

} // namespace ui
