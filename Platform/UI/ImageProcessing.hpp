#pragma once
// Pixel filters on images with pixels: a colour matrix (each output channel
// a weighted sum of the input's channels plus a bias), the three-colour
// recolouring of shirt templates, template tinting, cropping (also to a
// circle), scaling and a bokeh blur. An image without pixels gives none.
#include <array>
#include <optional>

#include "Platform/UI/Image.hpp"

namespace ui {

// Rows are the output red, green, blue and alpha; columns the input r, g, b, a.
struct ColorMatrix {
    std::array<std::array<double, 4>, 4> m{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};
    std::array<double, 4> bias{0, 0, 0, 0};
};

class UI_EXPORT ImageProcessing {
public:
    // `intensity` blends between the input (0) and the full filter (1).
    static ImagePtr applyColorMatrix(const Image& image, const ColorMatrix& matrix, double intensity = 1);
    // Output = R × first + G × third + B × second per channel, alpha kept.
    // None when a colour has fewer than three components (a pattern colour,
    // which this toolkit does not have, so never) or the image has no pixels.
    static ImagePtr recolored(const Image& image, const Color& first, const Color& second, const Color& third);
    // The image's alpha filled with the colour (template rendering).
    static ImagePtr tinted(const Image& image, const Color& color);
    // The pixels a view shows for the image: a template image (always
    // template, or automatic when `automaticIsTemplate`, as in bar items)
    // is its alpha filled with the image's own tint, else `tint`; any other
    // image is shown as it is. None for an image without pixels.
    static ImagePtr rendered(const Image& image, const Color& tint, bool automaticIsTemplate = false);
    static ImagePtr cropped(const Image& image, Rect pixelRect);
    // The largest centred square, with everything outside the inscribed circle transparent.
    static ImagePtr circularCrop(const Image& image, Rect pixelRect);
    static ImagePtr scaled(const Image& image, Size pointSize, double scale = 1);
    // A bokeh blur: every pixel the mean of the pixels within `radius` pixels
    // of it (a disc; the edge pixels repeat outwards), colours weighted by
    // their alpha so clear pixels do not darken. Same size and scale; none for
    // a negative radius.
    static ImagePtr bokehBlurred(const Image& image, double radius);
};

} // namespace ui
