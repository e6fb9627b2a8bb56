#pragma once
// Scales a font as a Dynamic Type text style scales: at the default content
// size (large) the scaled font equals the base font; at other sizes it grows or
// shrinks by the style's ratio. The scaled font remembers the style, so a
// label (or a button's title) with adjustsFontForContentSizeCategory follows
// later changes of its window's content size.
#include "Platform/UI/Font.hpp"

namespace ui {

class UI_EXPORT FontMetrics {
public:
    explicit FontMetrics(TextStyle style) : style_(style) {}
    TextStyle textStyle() const { return style_; }
    // The base font scaled for the category (the traits of the view that shows it).
    Font scaledFont(const Font& base, ContentSizeCategory category = ContentSizeCategory::large) const;

private:
    TextStyle style_;
};

} // namespace ui
