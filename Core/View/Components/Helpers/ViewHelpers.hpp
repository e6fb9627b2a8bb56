#pragma once
// Small helpers on views that screens of every feature call: content from
// the layout file named after a view's class (placed by Core/View/Layout.hpp), shadows,
// partial corner rounding, the fade transition, snapshots and the template
// rendering of image views. No state.
#include <memory>
#include <optional>
#include <source_location>
#include <string>

#include "CoreExport.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/Layer.hpp"
#include "Platform/UI/View.hpp"

namespace ui {
class ImageView;
}

namespace drovo {

// The view's content from its layout file (the one named after its class
// unless `nib` is given), loaded with the view as owner so the outlets are
// connected: the view's background becomes clear (not for table headers and
// footers), the layout's view gets the identifier "XIBView" and fills the
// view. Nothing more when the layout yields no view.
CORE_EXPORT void loadXIBContent(ui::View& view, const std::optional<std::string>& nib = std::nullopt,
                                std::source_location where = std::source_location::current());

// Shadow colour, offset, radius and opacity of the layer; the shadow path and
// masking stay as they are.
CORE_EXPORT void applyShadow(ui::View& view, const ui::Color& color, double radius, double opacity, ui::Size offset);
// Rounds only the given corners (ui::CornerMask flags).
CORE_EXPORT void roundCorners(ui::View& view, unsigned corners, double radius);
// The next change of the view's content cross-fades over `duration` seconds.
CORE_EXPORT void fadeTransition(ui::View& view, double duration);
// The view drawn at the main screen's scale, after moving its frame to the
// origin (where it stays); none for a view without size.
CORE_EXPORT ui::ImagePtr snapshotImage(ui::View& view);

// Whether the image view's image renders as a template (false without one);
// setting true makes it one, false changes nothing.
CORE_EXPORT bool renderingTemplateMode(const ui::ImageView& view);
CORE_EXPORT void setRenderingTemplateMode(ui::ImageView& view, bool on);

// A gradient layer from left to right behind everything else (replacing one
// such gradient already at the bottom), the view's size and corner radius.
CORE_EXPORT void applyHorizontalGradient(ui::View& view, const std::vector<ui::Color>& colors);

} // namespace drovo
