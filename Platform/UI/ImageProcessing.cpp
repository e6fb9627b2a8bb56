#include "Platform/UI/ImageProcessing.hpp"

#include <algorithm>
#include <cmath>

#include "Platform/UI/Bitmap.hpp"
#include "Platform/UI/GraphicsContext.hpp"

namespace ui {

namespace {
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
    for (std::size_t i = 0; i < out.pixels.size(); i += 4) {
        double in[4] = {source->pixels[i] / 255.0, source->pixels[i + 1] / 255.0, source->pixels[i + 2] / 255.0,
                        source->pixels[i + 3] / 255.0};
        for (std::size_t row = 0; row < 4; ++row) {
            double v = cm.bias[row];
            for (std::size_t col = 0; col < 4; ++col) v += cm.m[row][col] * in[col];
            out.pixels[i + row] = toByte(in[row] + (v - in[row]) * intensity);
        }
    }
    return withPixels(std::move(out), image);
}

ImagePtr ImageProcessing::recolored(const Image& image, const Color& first, const Color& second, const Color& third) {
    RGBA a = first.light(), b = second.light(), c = third.light();
    ColorMatrix cm;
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
    for (std::size_t i = 0; i < out.pixels.size(); i += 4) {
        out.pixels[i] = toByte(c.red);
        out.pixels[i + 1] = toByte(c.green);
        out.pixels[i + 2] = toByte(c.blue);
        out.pixels[i + 3] = toByte(source->pixels[i + 3] / 255.0 * c.alpha);
    }
    auto result = withPixels(std::move(out), image);
    return result->withRenderingMode(ImageRenderingMode::alwaysOriginal);
}

ImagePtr ImageProcessing::cropped(const Image& image, Rect r) {
    auto source = image.bitmap();
    if (!source || source->empty()) return nullptr;
    int x0 = std::max(0, static_cast<int>(std::floor(r.minX()))), y0 = std::max(0, static_cast<int>(std::floor(r.minY())));
    int x1 = std::min(source->width, static_cast<int>(std::ceil(r.maxX())));
    int y1 = std::min(source->height, static_cast<int>(std::ceil(r.maxY())));
    if (x1 <= x0 || y1 <= y0) return nullptr;
    Bitmap out(x1 - x0, y1 - y0);
    for (int y = y0; y < y1; ++y)
        std::copy_n(source->at(x0, y), static_cast<std::size_t>(x1 - x0) * 4, out.at(0, y - y0));
    return withPixels(std::move(out), image);
}

ImagePtr ImageProcessing::circularCrop(const Image& image, Rect r) {
    auto square = cropped(image, r);
    if (!square) return nullptr;
    Bitmap b = *square->bitmap();
    int side = std::min(b.width, b.height);
    Bitmap out(side, side);
    int ox = (b.width - side) / 2, oy = (b.height - side) / 2;
    double radius = side / 2.0;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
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
