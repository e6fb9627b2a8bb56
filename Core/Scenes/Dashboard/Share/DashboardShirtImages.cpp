/*
 * Draws the dashboard's shirt pictures from pictures already in memory, and gives a null picture
 * when the scale or a colour cannot be used.
 */
#include "Core/Scenes/Dashboard/Share/DashboardShirtImages.hpp"

#include "Platform/UI/GraphicsContext.hpp"
#include "Platform/UI/ImageProcessing.hpp"

namespace drovo {

ui::ImagePtr overlaid(const ui::Image& base, const ui::Image& overlay, double scale) {
    const auto size = base.size();
    if (scale <= 0) return nullptr;
    // The overlay takes the base's proportions, not its own: a 300 by 200 base at scale 2 gives a
    // 150 by 100 overlay drawn from (75, 50).
    const ui::Size inner{size.width / scale, size.height / scale};
    return ui::renderImage(size, 2.0, false, [&](ui::GraphicsContext& context) {
        context.drawImage(base, {0, 0, size.width, size.height});
        context.drawImage(overlay,
                          {size.width / 2 - inner.width / 2, size.height / 2 - inner.height / 2, inner.width, inner.height});
    });
}

ui::ImagePtr colorized(const ui::Image& shirtTemplate, const ui::Color& first, const ui::Color& second, const ui::Color& third) {
    for (const auto* colour : {&first, &second, &third})
        if (colour->numberOfComponents() < 3) return nullptr;
    return ui::ImageProcessing::recolored(shirtTemplate, first, second, third);
}

} // namespace drovo
