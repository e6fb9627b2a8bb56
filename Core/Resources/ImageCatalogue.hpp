#pragma once
// The application's asset catalogue: every named image the screens ask for,
// as a glyph of the Material Icons font (Debian's
// fonts-material-design-icons-iconfont) or as a picture drawn by code where
// no glyph fits (flags, role badges, cards, the pitch). Each entry has its
// size in points and says whether it is a template (drawn in the tint of the
// view showing it) or keeps its colours. Installed once at start-up as the
// toolkit's artwork table, so `ui::Image::named` (and `ui::Image::systemNamed`
// for the system symbols the screens use) draws from it at the screen's scale.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "CoreExport.hpp"
#include "Platform/UI/Geometry.hpp"

namespace ui {
class GraphicsContext;
struct ImageArtwork;
} // namespace ui

namespace drovo {

struct ImageCatalogueEntry {
    std::string name;
    // The font's name of the glyph and its code point; empty when drawn by code.
    std::string glyph;
    char32_t codePoint = 0;
    ui::Size size;
    bool isTemplate = false;
    // The glyph's colour (0xRRGGBB) when it is not a template.
    std::uint32_t colour = 0;
    // Drawn by code, in a canvas of `size` points.
    void (*draw)(ui::GraphicsContext&, ui::Size) = nullptr;
};

// The family fontconfig knows the icon font by.
inline constexpr const char* imageCatalogueFontFamily = "Material Icons";

// How far the pitch pictures' lines stand inside their edges, as a share of
// the picture's shorter side: what stands on the pitch keeps inside them.
inline constexpr double pitchLinesInset = 0.05;

// Every entry, sorted by name.
CORE_EXPORT const std::vector<ImageCatalogueEntry>& imageCatalogue();
CORE_EXPORT const ImageCatalogueEntry* imageCatalogueEntry(const std::string& name);
// The entry's artwork for the toolkit; none for a name the catalogue lacks.
CORE_EXPORT std::optional<ui::ImageArtwork> imageCatalogueArtwork(const std::string& name);
// Makes the catalogue the toolkit's artwork table.
CORE_EXPORT void installImageCatalogue();

} // namespace drovo
