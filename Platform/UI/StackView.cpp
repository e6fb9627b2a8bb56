/*
 * Keeps the ordered arranged views and the custom gaps between them, and reports changes of either
 * to the layout engine. arrangementChanged raises the stamp that marks a new arrangement; a change
 * of the list is also reported through structureChanged. layoutSubviews places the views by plain
 * arithmetic, and does so just when the engine is disabled.
 */
#include "Platform/UI/StackView.hpp"

#include <algorithm>

#include "Platform/UI/LayoutEngine.hpp"

namespace ui {

namespace layout_engine {
void arrangementChanged(View& view) {
    auto& stack = static_cast<StackView&>(view);
    // The cast above is unchecked, so callers must pass a StackView. The stamp moves before the
    // engine is told, so it is already new if read during that call.
    ++stack.arrangementStamp_;
    inputsChanged(stack);
}
} // namespace layout_engine

StackView::StackView(std::vector<ViewPtr> views) {
    for (auto& v : views) addArrangedSubview(std::move(v));
}

void StackView::addArrangedSubview(ViewPtr view) { insertArrangedSubview(std::move(view), arranged_.size()); }

void StackView::insertArrangedSubview(ViewPtr view, std::size_t index) {
    if (!view) return;
    // Taking the view out first makes a repeated insert a move, not a duplicate. The index counts
    // in the list after that: inserting A at 2 in A, B, C gives B, C, A. A larger index appends.
    arranged_.erase(std::remove(arranged_.begin(), arranged_.end(), view), arranged_.end());
    arranged_.insert(arranged_.begin() + static_cast<std::ptrdiff_t>(std::min(index, arranged_.size())), view);
    view->translatesAutoresizingMaskIntoConstraints = false;
    if (view->superview().get() != this) addSubview(view);
    setNeedsLayout();
    layout_engine::arrangementChanged(*this);
    layout_engine::structureChanged(*this);
}

void StackView::removeArrangedSubview(const ViewPtr& view) {
    arranged_.erase(std::remove(arranged_.begin(), arranged_.end(), view), arranged_.end());
    setNeedsLayout();
    layout_engine::arrangementChanged(*this);
    layout_engine::structureChanged(*this);
}

void StackView::setCustomSpacing(double s, const ViewPtr& after) {
    if (after && customSpacingAfter(*after) == s) return;
    // Leaves at most one entry for a living view, and clears out entries whose view is gone.
    std::erase_if(customSpacing_, [&](const auto& e) { return e.first.expired() || e.first.lock() == after; });
    customSpacing_.emplace_back(after, s);
    setNeedsLayout();
    layout_engine::arrangementChanged(*this);
}

std::optional<double> StackView::customSpacingAfter(const View& view) const {
    for (auto& [w, s] : customSpacing_)
        if (w.lock().get() == &view) return s;
    return std::nullopt;
}

void StackView::willRemoveSubview(View* subview) {
    arranged_.erase(
        std::remove_if(arranged_.begin(), arranged_.end(), [subview](const ViewPtr& v) { return v.get() == subview; }),
        arranged_.end());
    layout_engine::arrangementChanged(*this);
    layout_engine::structureChanged(*this);
}

void StackView::layoutSubviews() {
    if (layout_engine::enabled()) return; // the solve placed the arranged views
    std::vector<ViewPtr> visible;
    for (auto& v : arranged_)
        if (!v->isHidden()) visible.push_back(v);
    if (visible.empty()) return;
    bool horizontal = axis == Axis::horizontal;
    Size size = bounds().size;
    double length = horizontal ? size.width : size.height;
    double cross = horizontal ? size.height : size.width;
    // Three visible views in a length of 320 with spacing 10 get (320 - 20) / 3 = 100 each.
    double equal = (length - spacing * static_cast<double>(visible.size() - 1)) / static_cast<double>(visible.size());
    double pos = 0;
    for (auto& v : visible) {
        Rect f = v->frame();
        // Distributions other than fillEqually keep the length each view's frame already has.
        double along = distribution == Distribution::fillEqually ? equal : (horizontal ? f.width() : f.height());
        double across = alignment == Alignment::fill ? cross : (horizontal ? f.height() : f.width());
        double offset = 0;
        // With 100 across and a view of 40, center gives an offset of 30 and trailing or bottom
        // 60; the remaining alignments stay at 0.
        if (alignment == Alignment::center) offset = (cross - across) / 2;
        else if (alignment == Alignment::trailing || alignment == Alignment::bottom) offset = cross - across;
        v->setFrame(horizontal ? Rect{pos, offset, along, across} : Rect{offset, pos, across, along});
        double gap = spacing;
        for (auto& [w, s] : customSpacing_)
            if (w.lock() == v) gap = s;
        pos += along + gap;
    }
}

} // namespace ui
