// The bokeh blur of ImageProcessing, apart from the colour filters.
#include <algorithm>
#include <cmath>
#include <vector>

#include "Platform/UI/Bitmap.hpp"
#include "Platform/UI/ImageProcessing.hpp"

namespace ui {

// Averages the pixels inside a disc around each pixel, with equal weight and edge pixels repeated
// outwards. Each row of the disc costs one subtraction of prefix sums, so the work per pixel grows
// with the radius, not with its square. A negative or NaN radius gives null.
ImagePtr ImageProcessing::bokehBlurred(const Image& image, double radius) {
    const auto& source = image.bitmap();
    if (!source || source->empty() || !(radius >= 0)) return nullptr;
    const int w = source->width, h = source->height;
    const int r = static_cast<int>(std::floor(radius));
    // Per row, prefix sums of alpha-weighted r, g, b and of alpha over the
    // row padded by r repeated edge pixels on each side.
    const int padded = w + 2 * r;
    std::vector<double> sums(static_cast<std::size_t>(h) * static_cast<std::size_t>(padded + 1) * 4, 0);
    auto sumAt = [&](int y, int i) {
        return &sums[(static_cast<std::size_t>(y) * static_cast<std::size_t>(padded + 1) + static_cast<std::size_t>(i)) * 4];
    };
    for (int y = 0; y < h; ++y)
        for (int i = 0; i < padded; ++i) {
            // Padded index i stands for column i - r: with r = 2, indices 0, 1 and 2 all read
            // column 0.
            const auto* px = source->at(std::clamp(i - r, 0, w - 1), y);
            const double a = px[3];
            const double* before = sumAt(y, i);
            double* after = sumAt(y, i + 1);
            after[0] = before[0] + px[0] * a;
            after[1] = before[1] + px[1] * a;
            after[2] = before[2] + px[2] * a;
            after[3] = before[3] + a;
        }
    // Half the disc's width at each row offset: radius 2 gives 0, 1, 2, 1, 0, hence 1 + 3 + 5 + 3
    // + 1 = 13 pixels.
    std::vector<int> halfWidths(static_cast<std::size_t>(2 * r + 1));
    for (int dy = -r; dy <= r; ++dy)
        halfWidths[static_cast<std::size_t>(dy + r)] = static_cast<int>(std::floor(std::sqrt(radius * radius - double(dy) * dy)));
    auto out = std::make_shared<Bitmap>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double total[4] = {0, 0, 0, 0};
            double count = 0;
            for (int dy = -r; dy <= r; ++dy) {
                const int row = std::clamp(y + dy, 0, h - 1);
                const int half = halfWidths[static_cast<std::size_t>(dy + r)];
                // Padded index of column c is c + r.
                const double* hi = sumAt(row, x + half + r + 1);
                const double* lo = sumAt(row, x - half + r);
                for (int c = 0; c < 4; ++c) total[c] += hi[c] - lo[c];
                count += 2 * half + 1;
            }
            // Colour is divided by the summed alpha, so transparent pixels do not darken it:
            // opaque red averaged with a clear pixel stays 255 red, while alpha falls to 128.
            auto* px = out->at(x, y);
            const double alpha = total[3];
            for (int c = 0; c < 3; ++c)
                px[c] = alpha > 0 ? static_cast<std::uint8_t>(std::lround(std::clamp(total[c] / alpha, 0.0, 255.0))) : 0;
            px[3] = static_cast<std::uint8_t>(std::lround(std::clamp(alpha / count, 0.0, 255.0)));
        }
    return Image::withBitmap(std::move(out), image.scale(), image.name());
}

} // namespace ui
