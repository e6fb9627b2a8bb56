/*
 * Marks a copy with the style and unscaled size, then rescaled sets its size.
 */
#include "Platform/UI/FontMetrics.hpp"

namespace ui {

Font FontMetrics::scaledFont(const Font& base, ContentSizeCategory category) const {
    Font out = base;
    out.scalingStyle_ = style_;
    out.baseSize_ = base.baseSize();
    return out.rescaled(category);
}

} // namespace ui
