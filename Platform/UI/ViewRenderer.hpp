#pragma once
// Draws what a person sees of a window: its views in tree order (a presented
// screen's view is a later subview of the window, so it covers its presenter),
// each at its frame with its transform about its centre, its alpha over its
// whole subtree, its scroll offset and its clipping (scroll views clip, as
// the platform's do); background colours, gradient and shape layers, borders
// and corner radii; labels, buttons, text fields, sliders, compact date pickers
// and bars with their texts in their fonts and colours; images with pixels, and a neutral placeholder for
// an image view whose picture is missing (not downloaded yet). Hidden and
// transparent views are left out. Text fields in secure entry show bullets.
// The drawing only reads the tree, after the layout and display pass the
// platform runs before each frame.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Platform/UI/Bitmap.hpp"
#include "Platform/UI/Font.hpp"
#include "Platform/UI/Geometry.hpp"
#include "UIExport.hpp"

namespace ui {

enum class ContentMode;
enum class UserInterfaceStyle;
class GraphicsContext;
class ImageView;
class View;
class Window;

// Draws what a view of a kind the toolkit does not know shows itself (over
// its background, under its subviews), its bounds' size at the context's
// origin; true when the view was the drawer's kind. A library with views of
// its own adds one, once for the process; safe from any thread.
using ContentDrawer = std::function<bool(GraphicsContext& context, View& view, Size size)>;
UI_EXPORT void addContentDrawer(ContentDrawer drawer);

// What a view of a kind a content drawer knows shows itself, alone on a clear
// ground, its bounds' size at scale 1 (a point a pixel); an empty bitmap when
// no drawer draws its kind.
UI_EXPORT Bitmap renderOtherContent(View& view);

// An image view's picture as the screen shows it, in its bounds at the
// context's origin: placed by its content mode, a template in its tint.
// False (nothing drawn) when it has no pixels.
UI_EXPORT bool drawImageViewContent(GraphicsContext& context, const ImageView& view, UserInterfaceStyle style);

// The font a one-line text that shrinks to fit is drawn in within `width`:
// its own when it fits, else smaller until the whole text fits, never below
// `minimumScale` of its size (no bound when 0). Glyph advances do not scale
// evenly with the size, so the size is checked, not only computed.
UI_EXPORT Font fontShrunkToFit(const std::string& text, const Font& font, double width, double minimumScale);

// Where content of `size` goes in `box` for a view's content mode.
UI_EXPORT Rect placedContent(Size size, Rect box, ContentMode mode);

// A text the renderer drew cut with an ellipsis (too long for its box, or
// more lines than it may have): the view it drew it for, the whole text, and
// the line that ends in the ellipsis.
struct CutText {
    const View* view = nullptr;
    std::string text, drawn;
};

// While a record stands, each text the renderer cuts on this thread is added
// to it (the look check's view of what a person reads cut). Records nest.
class UI_EXPORT CutTextRecord {
public:
    CutTextRecord();
    ~CutTextRecord();
    CutTextRecord(const CutTextRecord&) = delete;
    CutTextRecord& operator=(const CutTextRecord&) = delete;
    std::vector<CutText> cuts;

private:
    CutTextRecord* outer_;
};

// The view's tree into the context, its bounds' top left at the context's
// current origin.
UI_EXPORT void drawViewTree(GraphicsContext& context, View& view);

// The window as the screen shows it: the screen's bounds in points times its
// scale, black where no view draws (behind every screen).
UI_EXPORT Bitmap renderWindow(Window& window);
// The same in a given size and scale (the screen's by default).
UI_EXPORT Bitmap renderWindow(Window& window, Size size, double scale);
// The same drawn whole into `canvas`, an opaque context of the screen's size
// kept from frame to frame (a window's own picture): nothing allocated, the
// canvas's pixels are the picture.
UI_EXPORT void renderWindow(Window& window, GraphicsContext& canvas);
// A region of the window (in its points, a point a pixel) as renderWindow
// draws it at scale 1, with `without` and what it holds left out (what is
// behind a view); views wholly outside the region are not drawn. The window
// is drawn as it stands: no layout pass runs first.
UI_EXPORT Bitmap renderWindowRegion(Window& window, Rect region, const View* without = nullptr);
// Draws a region of the window (in its points, as renderWindowRegion takes
// it) anew into `picture`, a whole renderWindow picture at `scale` kept from an
// earlier frame: the region widened to whole pixels, everything that reaches it
// drawn, the rest of the picture left as it was. Gives the pixels drawn (x, y,
// width, height in the picture's pixels), none when the picture is not of the
// window's size at that scale (it must be drawn whole).
UI_EXPORT std::optional<Rect> redrawWindowRegion(Window& window, Bitmap& picture, Rect region, double scale);
// The same for several regions in one pass: gives the pixels drawn of each
// that reaches the picture.
UI_EXPORT std::optional<std::vector<Rect>> redrawWindowRegions(Window& window, Bitmap& picture, const std::vector<Rect>& regions,
                                                               double scale);
// The same into `canvas`, a whole picture renderWindow drew into it at its
// scale: the regions reach its pixels with no copy. None when the canvas is
// not of the screen's size.
UI_EXPORT std::optional<std::vector<Rect>> redrawWindowRegions(Window& window, GraphicsContext& canvas,
                                                               const std::vector<Rect>& regions);
// After work on the main queue: the parts of the window (in its points) that
// may show otherwise than the picture on `canvas`, the last one renderWindow
// drew into it whole (brought up to date by the regions drawn since): where
// each view that draws otherwise now (or no longer) drew then and draws now,
// found by a walk of the tree that paints nothing. Empty when every view
// draws as it did. None when the canvas holds no such picture of this window,
// or when a change lies under its playing animation (what is kept under it
// would be stale): it is drawn whole. A playing animation's own frames are
// left to pictureDamageParts.
UI_EXPORT std::optional<std::vector<Rect>> changedWindowParts(Window& window, const GraphicsContext& canvas);

} // namespace ui
