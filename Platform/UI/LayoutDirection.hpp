#pragma once
// A view's layout direction: its own forced direction, else its nearest
// ancestor's, else left to right. Layouts that flip in the opposite
// direction (the away side of a match-detail row) read it to run their
// items from the trailing edge. Kept beside the view rather than in it, so
// that the header every view includes stays as it is.
#include "Platform/UI/Geometry.hpp"
#include "UIExport.hpp"

namespace ui {

class View;

enum class SemanticContentAttribute { unspecified, forceLeftToRight, forceRightToLeft };
enum class UserInterfaceLayoutDirection { leftToRight, rightToLeft };

UI_EXPORT void setSemanticContentAttribute(const View& view, SemanticContentAttribute attribute);
UI_EXPORT SemanticContentAttribute semanticContentAttribute(const View& view);
UI_EXPORT UserInterfaceLayoutDirection effectiveUserInterfaceLayoutDirection(const View& view);

// The frame mirrored across the middle of a content `width` points wide.
inline Rect horizontallyMirrored(Rect frame, double width) {
    frame.origin.x = width - frame.origin.x - frame.size.width;
    return frame;
}

} // namespace ui
