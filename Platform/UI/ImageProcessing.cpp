/*
 * The pixel loops read the source's bytes, write a separate bitmap and wrap it with the source's
 * scale and name, so the input image stays unchanged. Recolouring is a matrix handed to the colour
 * matrix filter, template rendering chooses between a plain copy and tinting, and the circular
 * crop starts from the rectangular one. Scaling draws through a graphics context instead. Pixels
 * are four bytes, red, green, blue and alpha.
 */
#include "Platform/UI/ImageProcessing.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "Platform/UI/Bitmap.hpp"
#include "Platform/UI/GraphicsContext.hpp"

namespace ui {

namespace {
// Clamping comes before rounding, so an overshoot cannot wrap around in the byte: 1.2 gives 255,
// and 0.5 gives 127.5, rounded to 128.
std::uint8_t toByte(double v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); }

ImagePtr withPixels(Bitmap b, const Image& like) {
    auto out = Image::withBitmap(std::make_shared<const Bitmap>(std::move(b)), like.scale(), like.name());
    return out;
}
} // namespace

ImagePtr ImageProcessing::applyColorMatrix(const Image& image, const ColorMatrix& cm, double intensity) {
    auto source = image.bitmap();
    if (!source || source->empty()) return nullptr;
    intensity = std::clamp(intensity, 0.0, 1.0);
    Bitmap out = *source;
    // A pixel's result depends on its four bytes only, and artwork repeats few
    // colours over large areas: results are remembered by colour (a small
    // direct-mapped table), which gives the same bytes as computing each pixel.
    struct Remembered {
        std::uint32_t in = 0, out = 0;
        // Without this flag an all-zero pixel would match an untouched slot, whose key is zero
        // too, and skip the matrix and its bias.
        bool used = false;
    };
    std::array<Remembered, 256> remembered{};
    for (std::size_t i = 0; i < out.pixels.size(); i += 4) {
        std::uint32_t key;
        std::memcpy(&key, source->pixels.data() + i, 4);
        // The index is the XOR of the pixel's four bytes: 10, 10, 10, 255 lands in slot 245.
        // Different colours can share a slot, so the whole key is compared and a newcomer
        // overwrites the entry.
        auto& slot = remembered[(key ^ (key >> 8) ^ (key >> 16) ^ (key >> 24)) & 0xFF];
        if (slot.used && slot.in == key) {
            std::memcpy(out.pixels.data() + i, &slot.out, 4);
            continue;
        }
        double in[4] = {source->pixels[i] / 255.0, source->pixels[i + 1] / 255.0, source->pixels[i + 2] / 255.0,
                        source->pixels[i + 3] / 255.0};
        for (std::size_t row = 0; row < 4; ++row) {
            double v = cm.bias[row];
            for (std::size_t col = 0; col < 4; ++col) v += cm.m[row][col] * in[col];
            // The blend is clamped, not the filter's value: 0.5 filtered to 1.5 at half intensity
            // gives 1.0, stored as 255.
            out.pixels[i + row] = toByte(in[row] + (v - in[row]) * intensity);
        }
        slot.used = true;
        slot.in = key;
        std::memcpy(&slot.out, out.pixels.data() + i, 4);
    }
    return withPixels(std::move(out), image);
}

ImagePtr ImageProcessing::recolored(const Image& image, const Color& first, const Color& second, const Color& third) {
    RGBA a = first.light(), b = second.light(), c = third.light();
    ColorMatrix cm;
    // Columns follow the input channels, hence the order first, third, second: a pure green pixel
    // comes out as the third colour.
    cm.m = {{{a.red, c.red, b.red, 0}, {a.green, c.green, b.green, 0}, {a.blue, c.blue, b.blue, 0}, {0, 0, 0, 1}}};
    return applyColorMatrix(image, cm, 1);
}

ImagePtr ImageProcessing::rendered(const Image& image, const Color& tint, bool automaticIsTemplate) {
    if (!image.bitmap() || image.bitmap()->empty()) return nullptr;
    bool isTemplate = image.renderingMode() == ImageRenderingMode::alwaysTemplate ||
                      (automaticIsTemplate && image.renderingMode() == ImageRenderingMode::automatic);
    if (!isTemplate) return std::make_shared<Image>(image);
    return tinted(image, image.tintColor().value_or(tint));
}

ImagePtr ImageProcessing::tinted(const Image& image, const Color& color) {
    auto source = image.bitmap();
    if (!source || source->empty()) return nullptr;
    RGBA c = color.light();
    Bitmap out = *source;
    const std::uint8_t red = toByte(c.red), green = toByte(c.green), blue = toByte(c.blue);
    std::array<std::uint8_t, 256> alpha{};
    for (unsigned a = 0; a < 256; ++a) alpha[a] = toByte(a / 255.0 * c.alpha);
    for (std::size_t i = 0; i < out.pixels.size(); i += 4) {
        out.pixels[i] = red;
        out.pixels[i + 1] = green;
        out.pixels[i + 2] = blue;
        out.pixels[i + 3] = alpha[source->pixels[i + 3]];
    }
    auto result = withPixels(std::move(out), image);
    // Marked as original so that passing the result through rendered again does not tint it twice.
    return result->withRenderingMode(ImageRenderingMode::alwaysOriginal);
}

ImagePtr ImageProcessing::cropped(const Image& image, Rect r) {
    auto source = image.bitmap();
    if (!source || source->empty()) return nullptr;
    // Edges round outwards, then clip to the bitmap: 1.2 to 3.5 covers columns 1, 2 and 3.
    int x0 = std::max(0, static_cast<int>(std::floor(r.minX()))), y0 = std::max(0, static_cast<int>(std::floor(r.minY())));
    int x1 = std::min(source->width, static_cast<int>(std::ceil(r.maxX())));
    int y1 = std::min(source->height, static_cast<int>(std::ceil(r.maxY())));
    if (x1 <= x0 || y1 <= y0) return nullptr;
    Bitmap out(x1 - x0, y1 - y0);
    for (int y = y0; y < y1; ++y) std::copy_n(source->at(x0, y), static_cast<std::size_t>(x1 - x0) * 4, out.at(0, y - y0));
    return withPixels(std::move(out), image);
}

ImagePtr ImageProcessing::circularCrop(const Image& image, Rect r) {
    auto square = cropped(image, r);
    if (!square) return nullptr;
    Bitmap b = *square->bitmap();
    int side = std::min(b.width, b.height);
    Bitmap out(side, side);
    // Integer division leaves the odd pixel on the far side: 7 by 4 gives side 4 and ox 1,
    // dropping one column left and two right.
    int ox = (b.width - side) / 2, oy = (b.height - side) / 2;
    double radius = side / 2.0;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            // Pixel centres are tested: with side 4 a corner pixel gives 4.5 against 4 and is not
            // copied.
            double dx = x + 0.5 - radius, dy = y + 0.5 - radius;
            if (dx * dx + dy * dy <= radius * radius) std::copy_n(b.at(x + ox, y + oy), 4, out.at(x, y));
        }
    return withPixels(std::move(out), image);
}

ImagePtr ImageProcessing::scaled(const Image& image, Size pointSize, double scale) {
    if (!image.bitmap()) return nullptr;
    GraphicsContext context(pointSize, scale);
    context.setBlendMode(BlendMode::copy);
    context.drawImage(image, {{0, 0}, pointSize});
    return context.makeImage();
}

} // namespace ui
