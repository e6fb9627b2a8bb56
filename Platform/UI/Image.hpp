#pragma once
// Images are reference values: a name (asset or symbol), a size in points, a
// scale and a rendering mode. Named images come from a registry the
// application fills (its asset catalogue); symbols from the system's set,
// which tests and the application may extend.
#include <memory>
#include <optional>
#include <string>

#include "Platform/UI/Color.hpp"
#include "Platform/UI/Geometry.hpp"
#include "UIExport.hpp"

namespace ui {

struct Bitmap;

enum class ImageRenderingMode { automatic, alwaysOriginal, alwaysTemplate };
// How a resizable image fills the area between its caps.
enum class ImageResizingMode { tile, stretch };

class UI_EXPORT Image {
public:
    Image(std::string name, Size size, double scale = 1, bool symbol = false)
        : name_(std::move(name)), size_(size), scale_(scale), symbol_(symbol) {}
    virtual ~Image() = default;

    // Null when no image of that name is registered.
    static std::shared_ptr<Image> named(const std::string& name);
    // A template image. Drawn from the application's artwork table where it
    // has the symbol (see ImageAssets); else a symbol of the system's set
    // (the built-in ones and those registered) without pixels, which draws
    // as the placeholder; else null. A name the table lacks is logged once.
    static std::shared_ptr<Image> systemNamed(const std::string& symbolName);
    static void registerNamed(const std::string& name, Size size, double scale = 1);
    static void registerSymbol(const std::string& symbolName);
    static void removeAllNamed();

    const std::string& name() const { return name_; }
    bool isSymbol() const { return symbol_; }
    Size size() const { return size_; }
    double scale() const { return scale_; }
    ImageRenderingMode renderingMode() const { return renderingMode_; }
    const std::optional<Color>& tintColor() const { return tint_; }

    // Pixels when the image was decoded or drawn (null for named images).
    const std::shared_ptr<const Bitmap>& bitmap() const { return bitmap_; }
    // An image of these pixels; its size in points is the pixel size / scale.
    static std::shared_ptr<Image> withBitmap(std::shared_ptr<const Bitmap> bitmap, double scale = 1, std::string name = {});

    std::shared_ptr<Image> withRenderingMode(ImageRenderingMode mode) const;
    std::shared_ptr<Image> withTintColor(const Color& color) const;

    // Declarative-style modifiers: a copy that stretches (or tiles) inside the
    // cap insets, and a copy with a rendering mode (none: automatic).
    std::shared_ptr<Image> resizable(EdgeInsets capInsets = {},
                                     ImageResizingMode resizingMode = ImageResizingMode::stretch) const;
    std::shared_ptr<Image> renderingMode(std::optional<ImageRenderingMode> mode) const;
    bool isResizable() const { return resizable_; }
    const EdgeInsets& capInsets() const { return capInsets_; }
    ImageResizingMode resizingMode() const { return resizingMode_; }

private:
    std::string name_;
    Size size_;
    double scale_;
    bool symbol_;
    ImageRenderingMode renderingMode_ = ImageRenderingMode::automatic;
    std::optional<Color> tint_;
    std::shared_ptr<const Bitmap> bitmap_;
    bool resizable_ = false;
    EdgeInsets capInsets_;
    ImageResizingMode resizingMode_ = ImageResizingMode::stretch;
};

using ImagePtr = std::shared_ptr<Image>;

} // namespace ui
