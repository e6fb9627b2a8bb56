/*
 * Draws wheels from a data source and delegate and turns taps and drags into picks. The selection
 * is stored per component and fitted to the current row count when read or set. Layout builds the
 * row views and places them around the middle band, shifted by any drag in progress. Taps, drags
 * and turn() all end in pick(), which alone notifies the delegate and itemSelected.
 */
#include "Platform/UI/PickerView.hpp"

#include <algorithm>
#include <cmath>

#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/Label.hpp"

namespace ui {

namespace {
// One row of a wheel: its title, black when selected, grey above and below.
class PickerRow : public Label {
public:
    using Label::Label;
    std::string className() const override { return "PickerRow"; }
    // Refreshed for every row at layout, so it follows the selection only after the next layout
    // pass.
    bool chosen = false;
    std::vector<std::string> stateFlags() const override {
        auto flags = Label::stateFlags();
        if (chosen) flags.push_back("selected");
        return flags;
    }
};
} // namespace

int PickerView::numberOfComponents() const {
    auto ds = dataSource.lock();
    return ds ? ds->numberOfComponents(const_cast<PickerView&>(*this)) : 0;
}

int PickerView::numberOfRows(int component) const {
    auto ds = dataSource.lock();
    return ds && component >= 0 && component < numberOfComponents() ? ds->numberOfRows(const_cast<PickerView&>(*this), component)
                                                                    : 0;
}

// The stored value is fitted on reading but not rewritten: a stored 7 in a column of 5 rows reads
// as 4. A negative or unknown component has no rows, so it returns -1 before the index is used.
int PickerView::selectedRow(int component) const {
    int rows = numberOfRows(component);
    if (rows == 0) return -1;
    if (selected_.size() <= static_cast<std::size_t>(component)) selected_.resize(static_cast<std::size_t>(component) + 1, 0);
    return std::clamp(selected_[static_cast<std::size_t>(component)], 0, rows - 1);
}

// Out-of-range rows are clamped, so row 9 of 5 becomes 4, and an empty column stores 0. Nobody is
// notified; that is left to pick().
void PickerView::selectRow(int row, int component, bool animated) {
    (void)animated;
    if (component < 0 || component >= numberOfComponents()) return;
    if (selected_.size() <= static_cast<std::size_t>(component)) selected_.resize(static_cast<std::size_t>(component) + 1, 0);
    selected_[static_cast<std::size_t>(component)] = std::clamp(row, 0, std::max(0, numberOfRows(component) - 1));
    setNeedsLayout();
}

void PickerView::reloadAllComponents() {
    // Selecting each stored row again clamps it to the new row count. Entries for components that
    // no longer exist are skipped by selectRow() and keep their value.
    for (int c = 0; c < static_cast<int>(selected_.size()); ++c) selectRow(selected_[static_cast<std::size_t>(c)], c);
    setNeedsLayout();
}

void PickerView::layoutSubviews() {
    View::layoutSubviews();
    setClipsToBounds(true);
    const Rect b = bounds();
    // The band and the pan are made once, at the first layout. The band goes in at index 0 to lie
    // behind the rows, and takes no touches so that it cannot intercept them.
    if (!band_) {
        band_ = std::make_shared<View>();
        band_->setUserInteractionEnabled(false);
        band_->setBackgroundColor(Color(0.46, 0.46, 0.5, 0.12));
        band_->layer().cornerRadius = 8;
        insertSubview(band_, 0);
    }
    if (!wheelPan_) {
        // The picker owns the recogniser and its closure, so a strong reference here would form a
        // cycle.
        std::weak_ptr<View> weak = weak_from_this();
        wheelPan_ = std::make_shared<PanGestureRecognizer>([weak](GestureRecognizer& g) {
            if (auto self = std::static_pointer_cast<PickerView>(weak.lock())) self->turnWheel(g);
        });
        addGestureRecognizer(wheelPan_);
    }
    // With bounds 160 high starting at 0, the middle is 80 and the band runs from 64 to 96.
    const double middle = b.minY() + b.height() / 2;
    band_->setFrame({b.minX() + 8, middle - rowHeight / 2, std::max(0.0, b.width() - 16), rowHeight});
    const int components = numberOfComponents();
    std::size_t count = 0;
    for (int c = 0; c < components; ++c) count += static_cast<std::size_t>(std::max(0, numberOfRows(c)));
    // The rows' views follow the data: made again when their number changes.
    if (count != rows_.size()) {
        for (auto& row : rows_) row->removeFromSuperview();
        rows_.clear();
        std::weak_ptr<View> weak = weak_from_this();
        for (int c = 0; c < components; ++c)
            for (int r = 0; r < numberOfRows(c); ++r) {
                auto row = std::make_shared<PickerRow>();
                row->textAlignment = TextAlignment::center;
                row->font = Font::system(20);
                // Narrow columns (a date's five wheels) shrink a long month rather than cut it.
                row->adjustsFontSizeToFitWidth = true;
                row->minimumScaleFactor = 0.6;
                row->setUserInteractionEnabled(true);
                // Each tap closure carries the row and component fixed when the view was made, and
                // holds the picker weakly because the picker owns the row.
                row->addGestureRecognizer(std::make_shared<TapGestureRecognizer>([weak, r, c](GestureRecognizer&) {
                    if (auto self = std::static_pointer_cast<PickerView>(weak.lock())) self->pick(r, c);
                }));
                addSubview(row);
                rows_.push_back(row);
            }
    }
    const double columnWidth = components > 0 ? b.width() / components : 0;
    // Runs through rows_ in the order they were built, component then row, so both loops must keep
    // the same nesting.
    std::size_t i = 0;
    for (int c = 0; c < components; ++c) {
        const int selected = selectedRow(c);
        const double turned = c == turning_ ? turnedBy_ : 0;
        for (int r = 0; r < numberOfRows(c); ++r, ++i) {
            auto& row = static_cast<PickerRow&>(*rows_[i]);
            // Titles are asked for again at every layout, so changed texts appear even when the
            // row views are kept.
            const auto text = title(r, c).value_or("");
            if (row.text() != text) row.setText(text);
            row.chosen = r == selected;
            row.textColor = row.chosen ? Color::black() : Color::grey(0.4);
            // The selected row lands on the band and the others stand whole rows away: with the
            // middle at 80 and row 2 selected, row 4 starts at 80 - 16 + 64 = 128.
            row.setFrame({b.minX() + columnWidth * c, middle - rowHeight / 2 + (r - selected) * rowHeight + turned, columnWidth,
                          rowHeight});
        }
    }
}

// A finger up or down a column turns its wheel with it; where it lets go, the
// row nearest the band is picked.
bool PickerView::turn(Point point, double points) {
    const int components = numberOfComponents();
    if (components <= 0 || bounds().width() <= 0 || points == 0 || !isUserInteractionEnabled()) return false;
    // In a picker 300 wide with three components, x = 150 falls in component 1; points outside the
    // bounds go to the nearest column.
    const int component =
        std::clamp(static_cast<int>((point.x - bounds().minX()) / (bounds().width() / components)), 0, components - 1);
    const int rows = numberOfRows(component);
    if (rows <= 0) return false;
    // Rounded to whole rows but at least one: 70 points make 2 steps, and 10 points still make 1.
    const int steps = std::max(1, static_cast<int>(std::lround(std::abs(points) / rowHeight)));
    const int from = selectedRow(component);
    const int to = std::clamp(from + (points > 0 ? steps : -steps), 0, rows - 1);
    // At the end of the column the clamp gives the same row, so nothing is picked or reported.
    if (to == from) return false;
    return pick(to, component);
}

void PickerView::turnWheel(GestureRecognizer& g) {
    auto& pan = static_cast<PanGestureRecognizer&>(g);
    const int components = numberOfComponents();
    if (components <= 0 || bounds().width() <= 0) return;
    switch (pan.state()) {
    case GestureRecognizer::State::began:
        // The column is chosen only when the drag begins, so a finger drifting sideways keeps
        // turning the same wheel.
        turning_ = std::clamp(static_cast<int>(pan.location().x / (bounds().width() / components)), 0, components - 1);
        [[fallthrough]];
    case GestureRecognizer::State::changed:
        // The translation counts from the start of the drag, so it replaces the old offset instead
        // of adding to it.
        turnedBy_ = pan.translation().y;
        setNeedsLayout();
        layoutIfNeeded();
        break;
    case GestureRecognizer::State::ended: {
        const int component = turning_;
        // Dragging down moves to lower rows: 70 points down give -2 steps.
        const int steps = static_cast<int>(std::lround(-pan.translation().y / rowHeight));
        // Cleared before pick(), which lays out the rows; a leftover offset would draw them
        // displaced. The component was copied first for that reason.
        turning_ = -1;
        turnedBy_ = 0;
        const int rows = numberOfRows(component);
        if (rows > 0) pick(std::clamp(selectedRow(component) + steps, 0, rows - 1), component);
        setNeedsLayout();
        layoutIfNeeded();
        break;
    }
    default:
        // Any other state drops the offset and keeps the selection, so the wheel returns to its
        // old row at the next layout.
        turning_ = -1;
        turnedBy_ = 0;
        setNeedsLayout();
        break;
    }
}

std::optional<std::string> PickerView::title(int row, int component) const {
    auto d = delegate.lock();
    return d ? d->titleForRow(const_cast<PickerView&>(*this), row, component) : std::nullopt;
}

bool PickerView::pick(int row, int component) {
    // A disabled or hidden picker refuses picks, and an out-of-range row is refused here, not
    // clamped as in selectRow().
    if (!isUserInteractionEnabled() || !isEffectivelyVisible()) return false;
    if (row < 0 || row >= numberOfRows(component)) return false;
    selectRow(row, component);
    // Keeps the picker alive if a callback drops its last outside reference. The selection is
    // already stored, so callbacks read the new row.
    auto self = shared_from_this();
    if (auto d = delegate.lock()) d->didSelectRow(*this, row, component);
    itemSelected_.accept({row, component});
    layoutIfNeeded();
    return true;
}

// Lists only the selected title of each component, although neighbouring rows are drawn too; empty
// columns and missing titles are left out.
std::vector<std::string> PickerView::visibleTexts() const {
    std::vector<std::string> out;
    for (int c = 0; c < numberOfComponents(); ++c) {
        int r = selectedRow(c);
        if (r >= 0)
            if (auto t = title(r, c)) out.push_back(*t);
    }
    return out;
}

} // namespace ui
