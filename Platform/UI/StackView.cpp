#include "Platform/UI/StackView.hpp"

#include <algorithm>

#include "Platform/UI/LayoutEngine.hpp"

namespace ui {

StackView::StackView(std::vector<ViewPtr> views) {
    for (auto& v : views) addArrangedSubview(std::move(v));
}

void StackView::addArrangedSubview(ViewPtr view) { insertArrangedSubview(std::move(view), arranged_.size()); }

void StackView::insertArrangedSubview(ViewPtr view, std::size_t index) {
    if (!view) return;
    arranged_.erase(std::remove(arranged_.begin(), arranged_.end(), view), arranged_.end());
    arranged_.insert(arranged_.begin() + static_cast<std::ptrdiff_t>(std::min(index, arranged_.size())), view);
    view->translatesAutoresizingMaskIntoConstraints = false;
    if (view->superview().get() != this) addSubview(view);
    setNeedsLayout();
    layout_engine::structureChanged(*this);
}

void StackView::removeArrangedSubview(const ViewPtr& view) {
    arranged_.erase(std::remove(arranged_.begin(), arranged_.end(), view), arranged_.end());
    setNeedsLayout();
    layout_engine::structureChanged(*this);
}

void StackView::setCustomSpacing(double s, const ViewPtr& after) {
    std::erase_if(customSpacing_, [&](const auto& e) { return e.first.expired() || e.first.lock() == after; });
    customSpacing_.emplace_back(after, s);
    setNeedsLayout();
}

std::optional<double> StackView::customSpacingAfter(const View& view) const {
    for (auto& [w, s] : customSpacing_)
        if (w.lock().get() == &view) return s;
    return std::nullopt;
}

namespace {

template <typename T>
void appendBytes(std::string& out, const T& value) {
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

} // namespace

// Built on every layout pass for every stack the last solve used, so it holds
// the values' bytes rather than their text (formatting them took a tenth of
// the program's time on screens of many stacks). Exact: a change in any digit
// rebuilds the solve.
std::string StackView::layoutSignature() const {
    struct Head {
        int axis, alignment, distribution, relative;
        double spacing, top, left, bottom, right;
    };
    const Head head{static_cast<int>(axis),
                    static_cast<int>(alignment),
                    static_cast<int>(distribution),
                    isLayoutMarginsRelativeArrangement ? 1 : 0,
                    spacing,
                    layoutMargins.top,
                    layoutMargins.left,
                    layoutMargins.bottom,
                    layoutMargins.right};
    struct Entry {
        const View* view;
        double spacing;
        long long hidden, custom; // no padding: every byte compared is a value's
    };
    static_assert(sizeof(Head) == 4 * sizeof(int) + 5 * sizeof(double) && sizeof(Entry) == 32);
    std::string sig;
    sig.reserve(sizeof head + arranged_.size() * sizeof(Entry));
    appendBytes(sig, head);
    for (auto& v : arranged_) {
        const auto custom = customSpacingAfter(*v);
        appendBytes(sig, Entry{v.get(), custom.value_or(0), v->isHidden() ? 1 : 0, custom ? 1 : 0});
    }
    return sig;
}

void StackView::willRemoveSubview(View* subview) {
    arranged_.erase(
        std::remove_if(arranged_.begin(), arranged_.end(), [subview](const ViewPtr& v) { return v.get() == subview; }),
        arranged_.end());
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
    double equal = (length - spacing * static_cast<double>(visible.size() - 1)) / static_cast<double>(visible.size());
    double pos = 0;
    for (auto& v : visible) {
        Rect f = v->frame();
        double along = distribution == Distribution::fillEqually ? equal : (horizontal ? f.width() : f.height());
        double across = alignment == Alignment::fill ? cross : (horizontal ? f.height() : f.width());
        double offset = 0;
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
