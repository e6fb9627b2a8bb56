#pragma once
// Insets that follow the writing direction: leading and trailing instead of
// left and right, in points.
namespace ui {

struct DirectionalEdgeInsets {
    double top = 0, leading = 0, bottom = 0, trailing = 0;
    bool operator==(const DirectionalEdgeInsets&) const = default;
};

} // namespace ui
