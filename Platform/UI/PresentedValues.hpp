#pragma once
// What the screen shows of a view while an animation moves it. A view's own
// values (its model: frame, bounds, alpha, transform, background) take their
// final values at once, as the platform's do, so hit testing, the console and
// the tests see where things end; the renderer draws the values in between,
// for the running animation's timing curve or spring, from the values shown
// when the animation began.
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "Platform/UI/Color.hpp"
#include "Platform/UI/Geometry.hpp"
#include "UIExport.hpp"

namespace ui {

class View;

struct UI_EXPORT PresentedValues {
    Rect frame;
    Point boundsOrigin;
    double alpha = 1;
    AffineTransform transform;
    std::optional<Color> background;
    bool operator==(const PresentedValues&) const = default;
};

// The view's values as drawn at this moment of the dispatcher clock.
UI_EXPORT PresentedValues presentedValues(const View& view);
// Whether any view's picture is moving now (the window draws every frame then).
UI_EXPORT bool presentationsMoving();
// Whether the picture of the tree changes from one moment to the next with
// nothing else happening: a view's animation running, or a vector animation
// playing where it shows.
UI_EXPORT bool pictureMoves(const View& root);
struct PremultipliedFrame;
// The frame each playing vector animation drew last, by its view, and the
// pixels it drew (none when they were not kept).
struct PlayerFrame {
    long long frame = -1;
    std::shared_ptr<const PremultipliedFrame> drawn;
};
using PlayerFrames = std::map<const View*, PlayerFrame>;
// What of the tree's picture moves with nothing else happening, in the root's
// points: the union of the playing vector animations' rectangles (empty when
// none plays); none when more than those moves (a view's or a layer's
// animation, a transformed player), so the whole picture is drawn. Given the
// frames of the last picture, a player still on the same frame is left out,
// and `seen` becomes the frames of this one.
UI_EXPORT std::optional<Rect> pictureDamage(const View& root, PlayerFrames* seen = nullptr);
// The same in parts, for a picture at `scale` (window pixels a point): of a
// player that moved on from the frame of the last picture, only the blocks of
// its rectangle whose pixels differ between the two frames (widened by what
// drawing a frame scaled spreads), none of one whose pixels did not change.
// The players' frames are drawn here (the picture's drawing then takes them
// as they are kept). Empty when nothing changed; none as for pictureDamage.
UI_EXPORT std::optional<std::vector<Rect>> pictureDamageParts(const View& root, double scale, PlayerFrames* seen);
// Moves what is shown of `view` from `from` to its own values over `duration`
// seconds (options: the curve), without changing them: a transition's
// animator slides a screen in this way.
UI_EXPORT void animatePresentation(View& view, const PresentedValues& from, double duration, unsigned options = 0);
// Moves what is shown of `view` from its own values to `to`: a screen leaving
// (it is taken away when the transition ends).
UI_EXPORT void animatePresentationAway(View& view, const PresentedValues& to, double duration, unsigned options = 0);
// The view's shown values moved by dx, dy (where a sliding screen starts or ends).
UI_EXPORT PresentedValues presentedValuesMoved(const View& view, double dx, double dy);

} // namespace ui
