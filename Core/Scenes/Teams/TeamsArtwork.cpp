/*
 * Draws the shirt and logo pictures in a unit square, with y growing downwards, and registers each
 * one under a name. Small helpers build a path or fill with the colour the caller has set; the
 * register functions combine them into one closure per picture. A shirt template gives a body, a
 * pattern and a trims layer, which share one outline and so line up when stacked, plus a grey
 * thumbnail that reuses the same pattern code. Logo shapes, patterns and symbols follow a similar
 * scheme in white.
 */
#include "Core/Scenes/Teams/TeamsArtwork.hpp"

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "Platform/UI/GraphicsContext.hpp"
#include "Platform/UI/ImageAssets.hpp"

namespace drovo {

namespace {
// Every drawing works in a unit square; the registration scales it to the layer.
using TeamsArtworkDraw = std::function<void(ui::GraphicsContext&)>;

// These counts bound the registration loops and so the numbers in the picture names. With 74
// templates there is one plain shirt and 73 patterned ones, so the first kind of pattern gets ten
// steps and the other seven get nine each.
constexpr int teamsArtworkShirtTemplates = 74;
constexpr int teamsArtworkLogoShapes = 12;
constexpr int teamsArtworkLogoPatterns = 6;
constexpr int teamsArtworkLogoSymbols = 42;

// A mask colour sets one channel to 1 and the other two to 0, so a pixel tells by its channel
// whether it belongs to body, pattern or trims.
const ui::Color teamsArtworkRed{1, 0, 0};
const ui::Color teamsArtworkGreen{0, 1, 0};
const ui::Color teamsArtworkBlue{0, 0, 1};
const ui::Color teamsArtworkWhite{1, 1, 1};
const ui::Color teamsArtworkThumbBody{0.86, 0.88, 0.92};
const ui::Color teamsArtworkThumbInk{0.33, 0.36, 0.42};
const ui::Color teamsArtworkGold{0.93, 0.74, 0.2};

// Wraps the drawing so that the context is first scaled by `side`. Coordinates, radii and line
// widths are therefore all fractions of the picture: at side 300 a line width of 0.035 comes out
// 10.5 points wide. The wrapper holds its own copies of `side` and the drawing, as it outlives
// this call.
void teamsArtworkRegister(const std::string& name, double side, double scale, TeamsArtworkDraw draw) {
    ui::ImageAssets::registerDrawn(name, {side, side}, scale, [side, draw = std::move(draw)](ui::GraphicsContext& c) {
        c.scaleBy(side, side);
        draw(c);
    });
}

// Builds a closed path and paints nothing; the caller decides whether to fill or stroke it.
void teamsArtworkPolygon(ui::GraphicsContext& c, std::initializer_list<ui::Point> points) {
    c.beginPath();
    bool first = true;
    for (auto p : points) {
        if (first) c.moveTo(p);
        else c.lineTo(p);
        first = false;
    }
    c.closePath();
}

// A regular polygon (or a star when `inner` is below 1) centred in the square.
void teamsArtworkRegular(ui::GraphicsContext& c, ui::Point centre, double radius, int corners, double inner, double turn) {
    // A star needs two points per corner, the odd ones pulled in to `radius * inner`: 5 corners
    // with inner 0.45 give 10 points, 36 degrees apart.
    const int steps = inner < 1 ? corners * 2 : corners;
    c.beginPath();
    for (int i = 0; i < steps; ++i) {
        const double r = (inner < 1 && i % 2) ? radius * inner : radius;
        // Taking off a quarter turn puts point 0 straight above the centre when `turn` is 0; a
        // positive turn moves it clockwise, as y grows downwards.
        const double a = turn - std::numbers::pi / 2 + 2 * std::numbers::pi * i / steps;
        ui::Point p{centre.x + r * std::cos(a), centre.y + r * std::sin(a)};
        if (i == 0) c.moveTo(p);
        else c.lineTo(p);
    }
    c.closePath();
}

// ---- Shirts ----

void teamsArtworkShirtPath(ui::GraphicsContext& c) {
    // The outline is symmetric about x = 0.5 and runs clockwise from the left end of the collar.
    // Trims, seams and patches use fixed coordinates that match these points, so moving a point
    // here means moving them too.
    c.beginPath();
    c.moveTo({0.36, 0.10});
    c.quadCurveTo({0.5, 0.2}, {0.64, 0.10});
    c.lineTo({0.84, 0.17});
    c.lineTo({0.97, 0.40});
    c.lineTo({0.85, 0.48});
    c.lineTo({0.77, 0.40});
    c.lineTo({0.77, 0.93});
    c.lineTo({0.23, 0.93});
    c.lineTo({0.23, 0.40});
    c.lineTo({0.15, 0.48});
    c.lineTo({0.03, 0.40});
    c.lineTo({0.16, 0.17});
    c.closePath();
}

// The clip holds until the caller restores the state. The mask layers end clipped, while the
// shadow and the thumbnails save and restore around it because they go on to stroke the whole
// outline.
void teamsArtworkClipToShirt(ui::GraphicsContext& c) {
    teamsArtworkShirtPath(c);
    c.clipToPath();
}

// Fills a strip through the middle of the square. It reaches 1 either way from the centre, more
// than the 0.71 to a corner, so its ends stay out of sight at any angle.
void teamsArtworkBand(ui::GraphicsContext& c, double angle, double width) {
    c.saveState();
    c.translate(0.5, 0.5);
    c.rotate(angle);
    c.fill({-1, -width / 2, 2, width});
    c.restoreState();
}

// Template 1 is plain; the others cycle through eight kinds of pattern, each
// kind growing denser or wider with the template number.
void teamsArtworkShirtPattern(ui::GraphicsContext& c, int number) {
    // Uses the fill colour and clip set by the caller, which lets the mask layer and the thumbnail
    // share it. Leaving at number 1 also keeps `number - 2` from going negative below.
    if (number <= 1) return;
    // Number 2 is kind 0 at step 0, and number 74 is kind 0 again at step 9 (72 % 8 = 0, 72 / 8 =
    // 9); the other kinds end at step 8.
    const int kind = (number - 2) % 8, step = (number - 2) / 8;
    switch (kind) {
    case 0: { // vertical stripes
        const int count = 3 + step;
        // Stripes and gaps share one width, with a gap at both ends: 3 stripes need 7 slots, of
        // which 1, 3 and 5 are filled, counting from 0.
        const double w = 1.0 / (2 * count + 1);
        for (int i = 0; i < count; ++i) c.fill({(2 * i + 1) * w, 0, w, 1});
        break;
    }
    case 1: { // hoops
        const int count = 2 + step;
        // The slots run from the collar at 0.1 down to 0.94, just past the hem. At step 0, h is
        // 0.168 and the first hoop starts at 0.268.
        const double h = 0.84 / (2 * count + 1);
        for (int i = 0; i < count; ++i) c.fill({0, 0.1 + (2 * i + 1) * h, 1, h});
        break;
    }
    case 2: { // halves, thirds and quarters
        // Steps 0 to 8 give three forms with three variants each. Template 44 has step 5, so form
        // 2 and variant 1: the split lies at 0.44 and the filled quarters are top right and bottom
        // left. Form 1 fills downwards past the square and leaves the cutting to the clip.
        const int form = step % 3, variant = step / 3;
        if (form == 0 && variant == 0) c.fill({0, 0, 0.5, 1});
        else if (form == 0 && variant == 1) c.fill({0.5, 0, 0.5, 1});
        else if (form == 0) {
            c.fill({0, 0, 0.36, 1});
            c.fill({0.64, 0, 0.36, 1});
        } else if (form == 1) c.fill({0, 0.1 + 0.04 * step, 1, 1});
        else {
            const double split = 0.52 - 0.08 * variant;
            const bool mirrored = variant % 2 == 1;
            c.fill({mirrored ? 0.5 : 0, 0, 0.5, split});
            c.fill({mirrored ? 0 : 0.5, split, 0.5, 1 - split});
        }
        break;
    }
    case 3: // sash
        // Odd steps lean the other way, and the width grows from 0.08 at step 0 to 0.24 at step 8.
        teamsArtworkBand(c, (step % 2 ? -1 : 1) * std::numbers::pi / 4, 0.08 + 0.02 * step);
        break;
    case 4: { // chevron
        // Steps 0 to 4 lower the chevron from 0.2 to 0.4 at thickness 0.08; steps 5 to 8 start
        // again from 0.2 at thickness 0.12.
        const double y = 0.2 + 0.05 * (step % 5), t = 0.08 + 0.04 * (step / 5);
        teamsArtworkPolygon(c, {{0, y}, {0.5, y + 0.2}, {1, y}, {1, y + t}, {0.5, y + 0.2 + t}, {0, y + t}});
        c.fillPath();
        break;
    }
    case 5: { // central band
        const double w = 0.12 + 0.03 * step;
        c.fill({0.5 - w / 2, 0, w, 1});
        break;
    }
    case 6: { // pinstripes
        const int count = 8 + 2 * step;
        const double gap = 1.0 / count;
        // The half step centres each line in its gap. Only the number of lines grows, from 8 to
        // 24; their width stays at 0.008.
        for (int i = 0; i < count; ++i) c.fill({(i + 0.5) * gap - 0.004, 0, 0.008, 1});
        break;
    }
    default: { // checks
        // The grid has 3 to 11 cells a side, and the even sums of column and row are filled, so
        // the top left cell is a filled one.
        const int cells = 3 + step;
        const double s = 1.0 / cells;
        for (int y = 0; y < cells; ++y)
            for (int x = 0; x < cells; ++x)
                if ((x + y) % 2 == 0) c.fill({x * s, y * s, s, s});
        break;
    }
    }
}

void teamsArtworkShirtTrims(ui::GraphicsContext& c) {
    // The stroke follows the collar edge itself, so the caller's clip cuts away its outer half and
    // about 0.0175 shows. The stroke colour comes from the caller as well.
    c.setLineWidth(0.035);
    c.beginPath();
    c.moveTo({0.36, 0.10});
    c.quadCurveTo({0.5, 0.2}, {0.64, 0.10});
    c.strokePath();
    for (auto [a, b] : {std::pair<ui::Point, ui::Point>{{0.955, 0.385}, {0.84, 0.465}},
                        std::pair<ui::Point, ui::Point>{{0.045, 0.385}, {0.16, 0.465}}}) {
        c.beginPath();
        c.moveTo(a);
        c.lineTo(b);
        c.strokePath();
    }
}

void teamsArtworkShirtShadow(ui::GraphicsContext& c) {
    c.saveState();
    teamsArtworkClipToShirt(c);
    const ui::Color shade{0, 0, 0, 0.18}, none{0, 0, 0, 0};
    // Across, the shade fades out by 0.3 of the width and returns after 0.7. Downwards, it begins
    // 0.85 of the way, near y = 0.81, and is darkest at the hem.
    c.linearGradient({{0, shade}, {0.3, none}, {0.7, none}, {1, shade}}, {0.03, 0}, {0.97, 0});
    c.linearGradient({{0, none}, {0.85, none}, {1, shade}}, {0, 0.1}, {0, 0.93});
    c.setStrokeColor(ui::Color{0, 0, 0, 0.12});
    c.setLineWidth(0.008);
    for (double x : {0.23, 0.77}) {
        c.beginPath();
        c.moveTo({x, 0.40});
        c.lineTo({x + (x < 0.5 ? -0.06 : 0.06), 0.18});
        c.strokePath();
    }
    // The clip has to go before the outline is stroked, or the outer half of the line would be cut
    // off.
    c.restoreState();
    teamsArtworkShirtPath(c);
    c.setStrokeColor(ui::Color{0, 0, 0, 0.3});
    c.setLineWidth(0.008);
    c.strokePath();
}

// A five-cornered shield, 2r wide and 2.2r high, with its tip 1.2r below the centre. The border is
// a share of r, so it keeps its proportion at any size.
void teamsArtworkCrest(ui::GraphicsContext& c, ui::Point centre, double r, const ui::Color& colour) {
    teamsArtworkPolygon(c, {{centre.x - r, centre.y - r},
                            {centre.x + r, centre.y - r},
                            {centre.x + r, centre.y + 0.3 * r},
                            {centre.x, centre.y + 1.2 * r},
                            {centre.x - r, centre.y + 0.3 * r}});
    c.setFillColor(colour);
    c.fillPath();
    c.setStrokeColor(ui::Color{0, 0, 0, 0.35});
    c.setLineWidth(r * 0.15);
    c.strokePath();
}

struct TeamsArtworkPatch {
    // Ends the name of both the layer and the thumbnail. Codes may have gaps, as here between 01
    // and 03.
    const char* code;
    ui::Point centre;
    double radius;
    ui::Color colour;
};
const TeamsArtworkPatch teamsArtworkPatches[] = {
    {"01", {0.12, 0.33}, 0.035, {0.95, 0.78, 0.25}},
    {"03", {0.64, 0.30}, 0.05, {0.16, 0.42, 0.86}},
    {"04", {0.88, 0.33}, 0.035, {0.2, 0.7, 0.4}},
};

void teamsArtworkStars(ui::GraphicsContext& c, int count, double y, double r, const ui::Color& colour) {
    c.setFillColor(colour);
    for (int i = 0; i < count; ++i) {
        // The row is centred on x = 0.64 with 2.4 radii between stars. Three of radius 0.018 fall
        // at about 0.597, 0.64 and 0.683, two at 0.618 and 0.662.
        teamsArtworkRegular(c, {0.64 + (i - (count - 1) / 2.0) * r * 2.4, y}, r, 5, 0.45, 0);
        c.fillPath();
    }
}

void teamsArtworkThumbShirt(ui::GraphicsContext& c) {
    teamsArtworkShirtPath(c);
    c.setFillColor(teamsArtworkThumbBody);
    c.fillPath();
}

void teamsArtworkThumbOutline(ui::GraphicsContext& c) {
    teamsArtworkShirtPath(c);
    c.setStrokeColor(teamsArtworkThumbInk);
    c.setLineWidth(0.03);
    c.strokePath();
}

void registerTeamsShirtArtwork(double side, double scale) {
    const double thumb = side / 5;
    teamsArtworkRegister("shirt_background", side, scale, [](ui::GraphicsContext& c) {
        teamsArtworkShirtPath(c);
        c.setFillColor(ui::Color::grey(0.93));
        c.fillPath();
    });
    teamsArtworkRegister("shirt_shadow_pattern", side, scale, teamsArtworkShirtShadow);
    // A drawing can run after this loop has ended, so the closures capture n by value; a reference
    // to it would dangle.
    for (int n = 1; n <= teamsArtworkShirtTemplates; ++n) {
        const std::string prefix = std::to_string(n) + "_";
        teamsArtworkRegister(prefix + "R", side, scale, [](ui::GraphicsContext& c) {
            teamsArtworkShirtPath(c);
            c.setFillColor(teamsArtworkRed);
            c.fillPath();
        });
        // Template 1 paints nothing here, yet its layer is registered, so all three layer names
        // exist for each number.
        teamsArtworkRegister(prefix + "G", side, scale, [n](ui::GraphicsContext& c) {
            teamsArtworkClipToShirt(c);
            c.setFillColor(teamsArtworkGreen);
            teamsArtworkShirtPattern(c, n);
        });
        teamsArtworkRegister(prefix + "B", side, scale, [](ui::GraphicsContext& c) {
            teamsArtworkClipToShirt(c);
            c.setStrokeColor(teamsArtworkBlue);
            teamsArtworkShirtTrims(c);
        });
        // Body, clipped pattern, outline: this order keeps the outline on top, and restoring the
        // state before it lets its full width show.
        teamsArtworkRegister("shirt_thumb_" + std::to_string(n), thumb, scale, [n](ui::GraphicsContext& c) {
            teamsArtworkThumbShirt(c);
            c.saveState();
            teamsArtworkClipToShirt(c);
            c.setFillColor(teamsArtworkThumbInk);
            teamsArtworkShirtPattern(c, n);
            c.restoreState();
            teamsArtworkThumbOutline(c);
        });
    }
    for (const auto& patch : teamsArtworkPatches) {
        teamsArtworkRegister(std::string("shirt_patch_") + patch.code, side, scale,
                             [patch](ui::GraphicsContext& c) { teamsArtworkCrest(c, patch.centre, patch.radius, patch.colour); });
        // The crest keeps its place but doubles its radius (0.05 becomes 0.1), as the picture is
        // five times smaller than the layer.
        teamsArtworkRegister(std::string("shirt_patch_thumbnail_") + patch.code, thumb, scale, [patch](ui::GraphicsContext& c) {
            teamsArtworkThumbShirt(c);
            teamsArtworkThumbOutline(c);
            teamsArtworkCrest(c, patch.centre, patch.radius * 2, teamsArtworkThumbInk);
        });
    }
    // The fixed league patch on the sleeve and the maker's mark on the chest.
    teamsArtworkRegister("shirt_patch_serieA", side, scale, [](ui::GraphicsContext& c) {
        c.beginPath();
        c.addRoundedRect({0.835, 0.25, 0.05, 0.065}, 0.012);
        c.setFillColor(teamsArtworkWhite);
        c.fillPath();
        c.setStrokeColor(ui::Color{0, 0, 0, 0.4});
        c.setLineWidth(0.005);
        c.strokePath();
    });
    teamsArtworkRegister("shirt_patch_puma", side, scale, [](ui::GraphicsContext& c) {
        teamsArtworkPolygon(c, {{0.33, 0.31}, {0.37, 0.26}, {0.41, 0.31}, {0.395, 0.31}, {0.37, 0.28}, {0.345, 0.31}});
        c.setFillColor(ui::Color{0.1, 0.1, 0.12, 0.85});
        c.fillPath();
    });
    const char* starWords[] = {"1_star", "2_star", "3_star"};
    for (int stars = 1; stars <= 3; ++stars) {
        // One, two and three stars become shirt_other_05, 06 and 07, while the thumbnails take the
        // words above. The fixed leading zero suits only numbers below 10.
        teamsArtworkRegister("shirt_other_0" + std::to_string(4 + stars), side, scale,
                             [stars](ui::GraphicsContext& c) { teamsArtworkStars(c, stars, 0.215, 0.018, teamsArtworkGold); });
        teamsArtworkRegister(std::string("shirt_other_thumbnail_") + starWords[stars - 1], thumb, scale,
                             [stars](ui::GraphicsContext& c) {
                                 c.setFillColor(teamsArtworkThumbInk);
                                 for (int i = 0; i < stars; ++i) {
                                     teamsArtworkRegular(c, {0.5 + (i - (stars - 1) / 2.0) * 0.3, 0.5}, 0.13, 5, 0.45, 0);
                                     c.fillPath();
                                 }
                             });
    }
    teamsArtworkRegister("shirt_other_thumbnail_disabled_choice", thumb, scale, [](ui::GraphicsContext& c) {
        c.setStrokeColor(teamsArtworkThumbInk);
        c.setLineWidth(0.06);
        c.beginPath();
        c.addEllipse({0.2, 0.2, 0.6, 0.6});
        // The bar joins two points on the circle: at radius 0.3 the diagonal meets it 0.212 from
        // the centre on both axes, close to 0.29 and 0.71.
        c.moveTo({0.29, 0.71});
        c.lineTo({0.71, 0.29});
        c.strokePath();
    });
}

// ---- Logos ----

void teamsArtworkLogoShape(ui::GraphicsContext& c, int shape) {
    const ui::Point centre{0.5, 0.5};
    switch (shape) {
    case 1:
        c.beginPath();
        c.addEllipse({0.06, 0.06, 0.88, 0.88});
        break;
    case 2:
        c.beginPath();
        c.addRoundedRect({0.08, 0.08, 0.84, 0.84}, 0.18);
        break;
    case 3:
        c.beginPath();
        c.moveTo({0.1, 0.08});
        c.lineTo({0.9, 0.08});
        c.lineTo({0.9, 0.5});
        c.quadCurveTo({0.88, 0.82}, {0.5, 0.95});
        c.quadCurveTo({0.12, 0.82}, {0.1, 0.5});
        c.closePath();
        break;
    // Turning by half a corner's angle, 30 degrees here and 22.5 for the octagon, gives a flat
    // top. The diamond has no turn and stands on a corner.
    case 4: teamsArtworkRegular(c, centre, 0.45, 6, 1, std::numbers::pi / 6); break;
    case 5: teamsArtworkRegular(c, centre, 0.46, 4, 1, 0); break;
    case 6: teamsArtworkRegular(c, centre, 0.45, 8, 1, std::numbers::pi / 8); break;
    // With a corner on top, a pentagon reaches 0.45 up but only 0.36 down; the lowered centre
    // brings the two margins closer.
    case 7: teamsArtworkRegular(c, {0.5, 0.53}, 0.45, 5, 1, 0); break;
    case 8:
        c.beginPath();
        c.addRect({0.1, 0.1, 0.8, 0.8});
        break;
    case 9:
        c.beginPath();
        c.moveTo({0.12, 0.12});
        c.quadCurveTo({0.5, 0.02}, {0.88, 0.12});
        c.lineTo({0.88, 0.45});
        c.quadCurveTo({0.86, 0.8}, {0.5, 0.95});
        c.quadCurveTo({0.14, 0.8}, {0.12, 0.45});
        c.closePath();
        break;
    case 10:
        c.beginPath();
        c.addEllipse({0.16, 0.04, 0.68, 0.92});
        break;
    case 11: teamsArtworkPolygon(c, {{0.08, 0.1}, {0.92, 0.1}, {0.92, 0.35}, {0.5, 0.95}, {0.08, 0.35}}); break;
    default: teamsArtworkRegular(c, centre, 0.47, 12, 0.86, 0); break;
    }
}

// Patterns 1 to 5 run to the edges of the square and count on the caller's clip to cut them to the
// logo's shape.
void teamsArtworkLogoPattern(ui::GraphicsContext& c, int pattern) {
    switch (pattern) {
    case 1: c.fill({0, 0, 0.5, 1}); break;
    case 2: c.fill({0, 0, 1, 0.5}); break;
    case 3:
        teamsArtworkPolygon(c, {{0, 0}, {1, 0}, {0, 1}});
        c.fillPath();
        break;
    case 4:
        for (int i = 0; i < 4; ++i) c.fill({(2 * i + 1) / 9.0, 0, 1 / 9.0, 1});
        break;
    case 5:
        c.fill({0.4, 0, 0.2, 1});
        c.fill({0, 0.4, 1, 0.2});
        break;
    default:
        c.beginPath();
        c.addEllipse({0.14, 0.14, 0.72, 0.72});
        c.addEllipse({0.24, 0.24, 0.52, 0.52});
        c.fillPath(true);
        break;
    }
}

// Six kinds of symbol, seven of each.
void teamsArtworkLogoSymbol(ui::GraphicsContext& c, int symbol) {
    // Symbol 9 gives 8 % 6 = 2 and 8 / 6 = 1, so a ring at step 1. Steps run from 0 to 6.
    const int kind = (symbol - 1) % 6, step = (symbol - 1) / 6;
    const ui::Point centre{0.5, 0.5};
    switch (kind) {
    case 0:
        teamsArtworkRegular(c, centre, 0.22, 5 + step, 0.45, 0);
        c.fillPath();
        break;
    case 1:
        teamsArtworkRegular(c, centre, 0.2, 3 + step, 1, 0);
        c.fillPath();
        break;
    case 2: {
        // The hole grows from radius 0.07 to 0.154 inside a disc of 0.2, so the ring gets thinner
        // but stays visible.
        const double inner = 0.2 * (0.35 + 0.07 * step);
        c.beginPath();
        c.addEllipse({0.3, 0.3, 0.4, 0.4});
        c.addEllipse({0.5 - inner, 0.5 - inner, 2 * inner, 2 * inner});
        c.fillPath(true);
        break;
    }
    case 3:
        c.saveState();
        c.translate(0.5, 0.5);
        c.rotate(step * std::numbers::pi / 12);
        c.fill({-0.2, -0.05, 0.4, 0.1});
        c.fill({-0.05, -0.2, 0.1, 0.4});
        c.restoreState();
        break;
    case 4:
        c.saveState();
        c.beginPath();
        c.addEllipse({0.3, 0.3, 0.4, 0.4});
        c.clipToPath();
        c.beginPath();
        c.addRect({0, 0, 1, 1});
        // This ellipse bites a crescent out of the clipped disc. It sits a little higher and moves
        // right with the step, so the crescent grows fatter.
        c.addEllipse({0.36 + 0.02 * step, 0.26, 0.4, 0.4});
        c.fillPath(true);
        c.restoreState();
        break;
    default: {
        // One to three chevrons, stacked upwards 0.13 apart. Step 5 gives three of thickness 0.07;
        // as the thickness stays below 0.13, they don't touch.
        const int count = 1 + step % 3;
        const double t = 0.05 + 0.02 * (step / 3);
        for (int i = 0; i < count; ++i) {
            const double y = 0.62 - i * 0.13;
            teamsArtworkPolygon(c, {{0.3, y}, {0.5, y - 0.14}, {0.7, y}, {0.7, y + t}, {0.5, y - 0.14 + t}, {0.3, y + t}});
            c.fillPath();
        }
        break;
    }
    }
}

void registerTeamsLogoArtwork(double side, double scale) {
    const double thumb = side / 5;
    // A shape makes 3 pictures of its own and 2 for each of the 6 patterns, so 15, and the 12
    // shapes make 180.
    for (int s = 1; s <= teamsArtworkLogoShapes; ++s) {
        const std::string n = std::to_string(s);
        teamsArtworkRegister("logo_shape_background_" + n, side, scale, [s](ui::GraphicsContext& c) {
            teamsArtworkLogoShape(c, s);
            c.setFillColor(teamsArtworkWhite);
            c.fillPath();
        });
        teamsArtworkRegister("logo_shape_shadow_" + n, side, scale, [s](ui::GraphicsContext& c) {
            c.saveState();
            teamsArtworkLogoShape(c, s);
            c.clipToPath();
            c.linearGradient({{0, ui::Color{1, 1, 1, 0.18}}, {0.45, ui::Color{0, 0, 0, 0}}, {1, ui::Color{0, 0, 0, 0.22}}},
                             {0, 0}, {0, 1});
            c.restoreState();
            teamsArtworkLogoShape(c, s);
            c.setStrokeColor(ui::Color{0, 0, 0, 0.35});
            c.setLineWidth(0.02);
            c.strokePath();
        });
        teamsArtworkRegister("logo_shape_thumbnail_" + n, thumb, scale, [s](ui::GraphicsContext& c) {
            teamsArtworkLogoShape(c, s);
            c.setFillColor(teamsArtworkThumbBody);
            c.fillPath();
            teamsArtworkLogoShape(c, s);
            c.setStrokeColor(teamsArtworkThumbInk);
            c.setLineWidth(0.05);
            c.strokePath();
        });
        for (int p = 1; p <= teamsArtworkLogoPatterns; ++p) {
            const std::string suffix = n + "-" + std::to_string(p);
            // The name joins shape and pattern, as in logo_shape_background_3-2. The picture holds
            // the pattern alone, without the shape under it, so the two can be tinted apart.
            teamsArtworkRegister("logo_shape_background_" + suffix, side, scale, [s, p](ui::GraphicsContext& c) {
                teamsArtworkLogoShape(c, s);
                c.clipToPath();
                c.setFillColor(teamsArtworkWhite);
                teamsArtworkLogoPattern(c, p);
            });
            teamsArtworkRegister("logo_shape_thumbnail_" + suffix, thumb, scale, [s, p](ui::GraphicsContext& c) {
                teamsArtworkLogoShape(c, s);
                c.setFillColor(teamsArtworkThumbBody);
                c.fillPath();
                c.saveState();
                teamsArtworkLogoShape(c, s);
                c.clipToPath();
                c.setFillColor(teamsArtworkThumbInk);
                teamsArtworkLogoPattern(c, p);
                c.restoreState();
            });
        }
    }
    for (int y = 1; y <= teamsArtworkLogoSymbols; ++y) {
        const std::string n = std::to_string(y);
        teamsArtworkRegister("logo_symbol_" + n, side, scale, [y](ui::GraphicsContext& c) {
            c.setFillColor(teamsArtworkWhite);
            teamsArtworkLogoSymbol(c, y);
        });
        teamsArtworkRegister("logo_symbol_thumbnail_" + n, thumb, scale, [y](ui::GraphicsContext& c) {
            // Symbols fill the middle of a logo; the thumbnail shows them larger.
            c.translate(0.5, 0.5);
            // Scaling about the centre shows the middle half of the square: 0.25 lands on 0 and
            // 0.75 on 1.
            c.scaleBy(2, 2);
            c.translate(-0.5, -0.5);
            c.setFillColor(teamsArtworkThumbInk);
            teamsArtworkLogoSymbol(c, y);
        });
    }
}
} // namespace

void registerTeamsArtwork(double side, double scale) {
    // With the default side, shirt layers measure 300 and their thumbnails 60, logo layers 200 and
    // their thumbnails 40.
    registerTeamsShirtArtwork(side, scale);
    registerTeamsLogoArtwork(side * 2 / 3, scale);
}

} // namespace drovo
