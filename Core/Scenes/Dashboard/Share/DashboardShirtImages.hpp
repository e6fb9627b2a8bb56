#pragma once
// The shirt pictures the dashboard shares and shows: a picture with another
// drawn over its centre (at 1 / scale of its size, on a 2× bitmap), and a
// three-channel shirt template painted in a team's colours (red becomes the
// first colour, green the third, blue the second; alpha kept).
#include "CoreExport.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/Image.hpp"

namespace drovo {

CORE_EXPORT ui::ImagePtr overlaid(const ui::Image& base, const ui::Image& overlay, double scale);
// None when a colour has fewer than three components (a grey) or the
// template has no pixels.
CORE_EXPORT ui::ImagePtr colorized(const ui::Image& shirtTemplate, const ui::Color& first, const ui::Color& second,
                                   const ui::Color& third);

} // namespace drovo
