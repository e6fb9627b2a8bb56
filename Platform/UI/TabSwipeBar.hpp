#pragma once
// The strip of titled tabs of a tab-swiping container: a segmented control
// with a width per segment, a selection indicator and the fonts and colours
// of normal and selected titles.
#include <map>
#include <optional>

#include "Platform/UI/Font.hpp"
#include "Platform/UI/SegmentedControl.hpp"

namespace ui {

class UI_EXPORT TabSwipeBar : public SegmentedControl {
public:
    using SegmentedControl::SegmentedControl;
    // 0: the segment sizes itself to its title.
    double widthForSegment(std::size_t segment) const {
        auto it = widths_.find(segment);
        return it == widths_.end() ? 0 : it->second;
    }
    void setWidth(double width, std::size_t segment) { widths_[segment] = width < 0 ? 0 : width; }
    std::optional<Color> indicatorColor;
    double indicatorHeight = 3;
    // None: as wide as the selected segment.
    std::optional<double> indicatorWidth;
    std::optional<Color> normalColor, selectedColor;
    std::optional<Font> normalFont, selectedFont;

private:
    std::map<std::size_t, double> widths_;
};

} // namespace ui
