#pragma once
// The asset catalogue's pictures: decoded pixels registered under a name,
// which every `Image::named` image of that name then carries (its size in
// points is the pixel size / scale). A name is only ever a key of the
// catalogue, never a file path. Safe from any thread.
#include <functional>
#include <memory>
#include <string>

#include "Platform/UI/Geometry.hpp"
#include "UIExport.hpp"

namespace ui {

struct Bitmap;
class GraphicsContext;

class UI_EXPORT ImageAssets {
public:
    // Null or empty pixels remove the name.
    static void registerPixels(const std::string& name, std::shared_ptr<const Bitmap> pixels, double scale = 1);
    // Artwork drawn by code: the drawing runs the first time the name is asked
    // for (outside the catalogue's lock) and its pixels are kept from then on,
    // so a large catalogue costs nothing until a picture of it is shown.
    static void registerDrawn(const std::string& name, Size size, double scale,
                              std::function<void(GraphicsContext&)> draw);
    static void remove(const std::string& name);
    // Registered with pixels or by size alone.
    static bool contains(const std::string& name);
};

} // namespace ui
