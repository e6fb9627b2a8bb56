/*
 * Copies corner and shadow settings onto a view's layer, leaving the view's other properties as
 * they were.
 */
#include "Core/View/Components/Style/StyleApplication.hpp"

#include "Core/View/Components/Style/CornerRadiusStyle.hpp"
#include "Core/View/Components/Style/ShadowStyle.hpp"
#include "Platform/UI/View.hpp"

namespace drovo {

void applyCornerRadiusStyle(ui::View& view, const CornerRadiusStyle& style) {
    // The radius comes from the height at this moment, so call it again after a resize: a rounded
    // style on a view 40 high gives 20.
    view.layer().cornerRadius = style.radius(view.bounds().height());
}

void applyShadowStyle(ui::View& view, const ShadowStyle& style) {
    auto& layer = view.layer();
    layer.shadowPath = style.path;
    layer.shadowColor = style.color;
    layer.shadowOffset = style.offset;
    layer.shadowOpacity = style.opacity;
    layer.shadowRadius = style.radius;
}

} // namespace drovo
