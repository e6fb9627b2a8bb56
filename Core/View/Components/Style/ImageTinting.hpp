#pragma once
// An image used as a template (only its alpha counts) filled with a colour,
// at the image's size and scale.
#include "CoreExport.hpp"
#include "Platform/UI/Image.hpp"

namespace drovo {

CORE_EXPORT ui::ImagePtr tinted(const ui::Image& image, const ui::Color& color);

} // namespace drovo
