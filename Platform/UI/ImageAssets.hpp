#pragma once
// The asset catalogue's pictures: decoded pixels registered under a name,
// which every `Image::named` image of that name then carries (its size in
// points is the pixel size / scale). A name is only ever a key of the
// catalogue, never a file path. Safe from any thread.
//
// The application may also install an artwork table: a name registered with
// no pixels of its own (or not registered at all) is then drawn from the
// table at the screen's scale, once per scale. A name neither has is logged
// once (tag "UI") and draws as the placeholder.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/UI/Geometry.hpp"
#include "UIExport.hpp"

namespace ui {

struct Bitmap;
class GraphicsContext;

// One picture of the application's artwork table: its size in points,
// whether it is a template (only its coverage counts: it is drawn in the tint
// of the view showing it) and its drawing, in points from the top left.
struct ImageArtwork {
    Size size;
    bool isTemplate = false;
    std::function<void(GraphicsContext&)> draw;
};
using ImageArtworkTable = std::function<std::optional<ImageArtwork>(const std::string& name)>;

class UI_EXPORT ImageAssets {
public:
    // Replaces the table (empty: none) and forgets what the last one drew.
    static void setArtworkTable(ImageArtworkTable table);
    static bool hasArtworkTable();
    // Null or empty pixels remove the name.
    static void registerPixels(const std::string& name, std::shared_ptr<const Bitmap> pixels, double scale = 1);
    // Artwork drawn by code: the drawing runs the first time the name is asked
    // for (outside the catalogue's lock) and its pixels are kept from then on,
    // so a large catalogue costs nothing until a picture of it is shown.
    static void registerDrawn(const std::string& name, Size size, double scale, std::function<void(GraphicsContext&)> draw);
    static void remove(const std::string& name);
    // Registered with pixels or by size alone.
    static bool contains(const std::string& name);
    // Every name registered, in order.
    static std::vector<std::string> registeredNames();
};

} // namespace ui
