#include "Core/View/Components/Style/ImageTinting.hpp"

#include "Platform/UI/GraphicsContext.hpp"
#include "Platform/UI/ImageProcessing.hpp"

namespace drovo {

ui::ImagePtr tinted(const ui::Image& image, const ui::Color& color) {
    auto templateCopy = image.withRenderingMode(ui::ImageRenderingMode::alwaysTemplate);
    // Pixels of the template in the colour (none for an image without pixels: nothing is drawn).
    auto filled = ui::ImageProcessing::rendered(*templateCopy, color);
    return ui::renderImage(image.size(), image.scale(), false, [&](ui::GraphicsContext& context) {
        context.setFillColor(color);
        context.setStrokeColor(color);
        if (filled) context.drawImage(*filled, {0, 0, image.size().width, image.size().height});
    });
}

} // namespace drovo
