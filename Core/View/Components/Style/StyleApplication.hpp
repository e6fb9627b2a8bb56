#pragma once
// Corner and shadow styles applied to a view's layer.
#include "CoreExport.hpp"

namespace ui {
class View;
}

namespace drovo {

class CornerRadiusStyle;
struct ShadowStyle;

// None gives 0, rounded half the current bounds height, custom its value.
CORE_EXPORT void applyCornerRadiusStyle(ui::View& view, const CornerRadiusStyle& style);
// Shadow path, colour, offset, opacity and radius, in that order.
CORE_EXPORT void applyShadowStyle(ui::View& view, const ShadowStyle& style);

} // namespace drovo
