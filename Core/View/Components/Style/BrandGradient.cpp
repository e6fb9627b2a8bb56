#include "Core/View/Components/Style/BrandGradient.hpp"

#include "Core/View/Components/Shapes/GradientView.hpp"

namespace drovo {

void applyBrandGradient(GradientView& view) {
    view.firstColor = ui::Color(29 / 255.0, 66 / 255.0, 124 / 255.0);
    view.secondColor = ui::Color(18 / 255.0, 43 / 255.0, 84 / 255.0);
    // What shows before the gradient first draws.
    view.setBackgroundColor(view.secondColor);
    view.setNeedsDisplay();
}

} // namespace drovo
