/*
 * Holds the application's named images as code: each name stands for an icon font glyph or a
 * drawing function, with a size and either a template flag or a colour. makeCatalogue turns the
 * table into a list sorted by name, imageCatalogue builds that list once and keeps it, and
 * imageCatalogueEntry searches it by halving. imageCatalogueArtwork wraps the entry found in a
 * closure that draws it. Nothing here reaches ui::ImageAssets until installImageCatalogue has
 * handed it that lookup. The drawing functions work from the canvas size they are given and keep
 * no state between calls.
 */
#include "Core/Resources/ImageCatalogue.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Platform/UI/Color.hpp"
#include "Platform/UI/Font.hpp"
#include "Platform/UI/GraphicsContext.hpp"
#include "Platform/UI/ImageAssets.hpp"

namespace drovo {

namespace {

// Unpacks 0xRRGGBB into channels from 0 to 1. 0x1169F7 gives 0x11 = 17 and 17 / 255 = 0.067 for
// red, 0x69 = 105 and 0.412 for green, 0xF7 = 247 and 0.969 for blue. Bits above the lowest 24 are
// dropped, so an alpha byte in the number would have no effect; the translucent colours below are
// built with ui::Color directly.
ui::Color rgb(std::uint32_t c) { return ui::Color(((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0); }

// Encodes one code point as one to four UTF-8 bytes, because drawText takes text while the icons
// are listed by code point. The argument has to be a valid Unicode scalar value, at most 0x10FFFF
// and outside the surrogates 0xD800 to 0xDFFF; it is not checked. The codes used here run from
// 0xe000 to 0xf233 and keep to that.
std::string utf8(char32_t c) {
    std::string s;
    if (c < 0x80) {
        s += char(c);
    } else if (c < 0x800) {
        // Two bytes carry 5 + 6 = 11 bits, which is where the limit 0x800 comes from; three carry
        // 4 + 6 + 6 = 16 bits, hence 0x10000 for the next branch.
        s += char(0xC0 | (c >> 6));
        s += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // The icon codes all take this branch. For 0xe80d the top four bits are 0xE, giving 0xEE;
        // the middle six are 0x20, giving 0xA0; the last six are 0x0D, giving 0x8D. The text is
        // the three bytes EE A0 8D.
        s += char(0xE0 | (c >> 12));
        s += char(0x80 | ((c >> 6) & 0x3F));
        s += char(0x80 | (c & 0x3F));
    } else {
        // Above 0xFFFF the lead byte keeps three bits and three continuation bytes add six each,
        // 21 bits in all, enough for 0x10FFFF.
        s += char(0xF0 | (c >> 18));
        s += char(0x80 | ((c >> 12) & 0x3F));
        s += char(0x80 | ((c >> 6) & 0x3F));
        s += char(0x80 | (c & 0x3F));
    }
    return s;
}

// The glyph fills the largest square of the canvas, centred: the font's
// glyphs are drawn on a square em with their baseline at its foot.
void drawGlyph(ui::GraphicsContext& c, ui::Size size, char32_t codePoint, const ui::Color& colour) {
    // The shorter side decides. On a 12 x 20 canvas the side is 12 and the glyph starts at (0, 4);
    // on 120 x 60 it is 60 and starts at (30, 0).
    const double side = std::min(size.width, size.height);
    // The font size is the side itself, so the glyph's em covers the square and the margins
    // designed into the glyph remain around it.
    const ui::Font font(imageCatalogueFontFamily, side);
    c.drawText(utf8(codePoint), {(size.width - side) / 2, (size.height - side) / 2}, font, colour);
}

// Changes the context's fill colour and does not put the old one back. Code that fills a path
// later has to set its own colour first, as card and the clipboard's pieces do.
void fillRect(ui::GraphicsContext& c, ui::Rect r, std::uint32_t colour) {
    c.setFillColor(rgb(colour));
    c.fill(r);
}

// -- Flags, in their proportions of 3:2 inside the canvas --

void verticalTricolour(ui::GraphicsContext& c, ui::Size s, std::uint32_t a, std::uint32_t b, std::uint32_t d) {
    const double w = s.width / 3;
    fillRect(c, {0, 0, w, s.height}, a);
    fillRect(c, {w, 0, w, s.height}, b);
    // The last band takes what is left instead of another w, so a rounding error in width / 3
    // cannot leave a sliver uncovered at the right edge. On a canvas 30 wide the bands start at 0,
    // 10 and 20.
    fillRect(c, {2 * w, 0, s.width - 2 * w, s.height}, d);
}

void horizontalTricolour(ui::GraphicsContext& c, ui::Size s, std::uint32_t a, std::uint32_t b, std::uint32_t d) {
    const double h = s.height / 3;
    fillRect(c, {0, 0, s.width, h}, a);
    fillRect(c, {0, h, s.width, h}, b);
    // The remainder goes to the last band here too. On a canvas 20 high the bands start at 0, 6.67
    // and 13.33, and the last one ends exactly at 20.
    fillRect(c, {0, 2 * h, s.width, s.height - 2 * h}, d);
}

void flagItaly(ui::GraphicsContext& c, ui::Size s) { verticalTricolour(c, s, 0x009246, 0xFFFFFF, 0xCE2B37); }
void flagFrance(ui::GraphicsContext& c, ui::Size s) { verticalTricolour(c, s, 0x0055A4, 0xFFFFFF, 0xEF4135); }
void flagGermany(ui::GraphicsContext& c, ui::Size s) { horizontalTricolour(c, s, 0x000000, 0xDD0000, 0xFFCE00); }
void flagSpain(ui::GraphicsContext& c, ui::Size s) {
    fillRect(c, {0, 0, s.width, s.height}, 0xAA151B);
    // Painted over the red ground, so it has to come second. The bands stand as 1 : 2 : 1: at 20
    // high the yellow runs from 5 to 15, with 5 of red left above and below.
    fillRect(c, {0, s.height / 4, s.width, s.height / 2}, 0xF1BF00);
}
// St George's cross.
void flagEngland(ui::GraphicsContext& c, ui::Size s) {
    fillRect(c, {0, 0, s.width, s.height}, 0xFFFFFF);
    // Both bars take their thickness from the height, the upright one too, so the cross has equal
    // arms on an oblong canvas. At 30 x 20 the bar is 4: the level one covers y from 8 to 12, the
    // upright one x from 13 to 17.
    const double bar = s.height / 5;
    fillRect(c, {0, (s.height - bar) / 2, s.width, bar}, 0xCE1124);
    fillRect(c, {(s.width - bar) / 2, 0, bar, s.height}, 0xCE1124);
}

// -- Cards --

void card(ui::GraphicsContext& c, ui::Size s, std::uint32_t colour) {
    // The card is sized from the height alone: on 24 x 24 it is 19.2 high and 13.44 wide, with
    // corners of about 2. Its width is 0.56 of the canvas height, so a canvas narrower than that
    // would cut its sides.
    const double h = s.height * 0.8, w = h * 0.7;
    c.setFillColor(rgb(colour));
    c.beginPath();
    c.addRoundedRect({(s.width - w) / 2, (s.height - h) / 2, w, h}, w * 0.15);
    c.fillPath();
}
void yellowCard(ui::GraphicsContext& c, ui::Size s) { card(c, s, 0xF7C600); }
void redCard(ui::GraphicsContext& c, ui::Size s) { card(c, s, 0xD93A2B); }

// The markets' navigation-bar background: the primary blue, deepening towards
// the bar's foot (stretched to the bar, so no shape in it).
void marketsBarBackground(ui::GraphicsContext& c, ui::Size s) {
    // The gradient runs from (0, 0) to (0, height), so the colour depends on y alone and
    // stretching the picture sideways does not alter it.
    c.linearGradient({{0, rgb(0x1169F7)}, {1, rgb(0x0B55D1)}}, {0, 0}, {0, s.height});
}

// -- Role badges --

// Four role discs two by two, each with its role's initial: a square icon that
// stays readable at a toggle's size (and turns about its centre).
void roleBadgesSquare(ui::GraphicsContext& c, ui::Size s, const std::vector<std::pair<const char*, std::uint32_t>>& roles) {
    // A disc's cell is half the shorter side, so the four cells form a square, which x0 and y0
    // centre. On 40 x 40 the cell is 20 and both offsets are 0; on 60 x 40 the cell would still be
    // 20 and x0 would be 10.
    const double d = std::min(s.width, s.height) / 2;
    const double x0 = (s.width - 2 * d) / 2, y0 = (s.height - 2 * d) / 2;
    const ui::Font font = ui::Font::system(d * 0.6, ui::FontWeight::bold);
    // Cells are filled row by row: 0 is top left, 1 top right, 2 bottom left, 3 bottom right. With
    // fewer than four roles the later cells stay blank; roles after the fourth are not drawn, as
    // there is no cell for them.
    for (std::size_t i = 0; i < roles.size() && i < 4; ++i) {
        const double x = x0 + d * double(i % 2), y = y0 + d * double(i / 2);
        c.setFillColor(rgb(roles[i].second));
        // The disc is drawn in by 4 % of its cell on each side, so two neighbours keep 8 % between
        // them: 1.6 in cells of 20.
        c.fillEllipse({x + d * 0.04, y + d * 0.04, d * 0.92, d * 0.92});
        // Letters differ in width, so each one is measured and centred in its own cell. The text
        // has to follow the ellipse, which would otherwise cover it.
        const auto text = ui::GraphicsContext::measureText(roles[i].first, font);
        c.drawText(roles[i].first, {x + (d - text.width) / 2, y + (d - text.height) / 2}, font, ui::Color::white());
    }
}
void classicRoles(ui::GraphicsContext& c, ui::Size s) {
    roleBadgesSquare(c, s, {{"P", 0xF5A524}, {"D", 0x2E9E48}, {"C", 0x1169F7}, {"A", 0xD93A2B}});
}
// The Velandra roles' groups (Por, Dif, Cen, Att) by their initials.
void velandraRoles(ui::GraphicsContext& c, ui::Size s) {
    // The four pairs equal those of classicRoles, so the two pictures come out the same. A colour
    // changed in one place has to be changed in the other as well if they are to keep matching.
    roleBadgesSquare(c, s, {{"P", 0xF5A524}, {"D", 0x2E9E48}, {"C", 0x1169F7}, {"A", 0xD93A2B}});
}

// -- The pitch, seen from above, its length down the canvas --

void pitchLines(ui::GraphicsContext& c, ui::Rect f, bool whole) {
    // f is the frame of the pitch, already drawn in from the canvas edge, and every marking is
    // placed relative to it. The colour and width set here hold for all the strokes that follow in
    // this function, and they stay set in the context afterwards.
    c.setStrokeColor(ui::Color(1, 1, 1, 0.85));
    // The line grows with the frame but does not fall below 1: a frame 300 wide gets a line of 2,
    // while one 15 wide would come to 0.1, too faint to see, and gets 1.
    c.setLineWidth(std::max(1.0, f.width() / 150));
    c.stroke(f);
    // Depths are shares of the frame's height. The half pitch spreads half the length over its
    // frame, so its share is close to double. In a frame of 300 x 400 the whole pitch has areas of
    // 180 x 64 and 90 x 22.4, the half pitch areas of 180 x 120 and 90 x 42.
    const double boxW = f.width() * 0.6, boxH = f.height() * (whole ? 0.16 : 0.3);
    const double smallW = f.width() * 0.3, smallH = boxH * 0.35;
    // The centre circle and the half pitch's arc share this radius, 45 in a frame 300 wide.
    const double r = f.width() * 0.15;
    // y is the goal line. With top set, both rectangles hang down from it; otherwise each starts
    // its own depth above it and ends on it. Either way they are centred on midX, so the small
    // area lies inside the large one with one edge in common.
    auto area = [&](double y, bool top) {
        c.stroke({f.midX() - boxW / 2, top ? y : y - boxH, boxW, boxH});
        c.stroke({f.midX() - smallW / 2, top ? y : y - smallH, smallW, smallH});
    };
    if (whole) {
        area(f.minY(), true);
        area(f.maxY(), false);
        c.beginPath();
        c.moveTo({f.minX(), f.midY()});
        c.lineTo({f.maxX(), f.midY()});
        c.strokePath();
        c.beginPath();
        c.addEllipse({f.midX() - r, f.midY() - r, 2 * r, 2 * r});
        c.strokePath();
    } else {
        // Half a pitch: the goal at the top, where a team's goalkeeper line
        // stands, the halfway line at the foot.
        area(f.minY(), true);
        c.beginPath();
        // The circle's centre is the middle of the bottom line, so only its upper half lies on
        // this pitch. With y growing downwards the sine is negative between pi and 2 pi, which
        // puts the arc above the centre; its highest point, at 1.5 pi, is maxY - r.
        c.arc({f.midX(), f.maxY()}, r, std::numbers::pi, 2 * std::numbers::pi, false);
        c.strokePath();
    }
}

void pitch(ui::GraphicsContext& c, ui::Size s, bool whole) {
    // The numbers give stripes of similar height in the catalogue's sizes: 640 / 12 = 53.3 for the
    // whole pitch of 375 x 640, 400 / 8 = 50 for the half pitch of 375 x 400.
    const int stripes = whole ? 12 : 8;
    // Stripes are filled 0.5 higher than their share, so each reaches under the next one and no
    // gap shows where an edge falls between two pixels. Going downwards matters: the following
    // stripe covers the surplus. With stripes of 50, stripe 0 is filled from 0 to 50.5 and stripe
    // 1 starts at 50.
    for (int i = 0; i < stripes; ++i)
        fillRect(c, {0, s.height * i / stripes, s.width, s.height / stripes + 0.5}, i % 2 ? 0x3E9A4A : 0x47A854);
    // The margin is taken from the shorter side and used on all four sides, so the frame stands
    // equally far from each edge. The lines are drawn after the stripes, which would otherwise
    // hide them.
    const double m = std::min(s.width, s.height) * pitchLinesInset;
    pitchLines(c, {m, m, s.width - 2 * m, s.height - 2 * m}, whole);
}
void wholePitch(ui::GraphicsContext& c, ui::Size s) { pitch(c, s, true); }
void halfPitch(ui::GraphicsContext& c, ui::Size s) { pitch(c, s, false); }
// The suggested formations' pitch: its lines split its height into as many
// equal rows as the formation has (four to seven), each a figure with its
// name under it, so no marking may cross a row where a name can fall: the
// areas are shallow strips along the goal line, under the goalkeeper's
// picture, and the halfway line is the foot of the frame, without its circle.
void suggestedFormationPitch(ui::GraphicsContext& c, ui::Size s) {
    // The stripes, frame, line colour and line width repeat what pitch and pitchLines do for half
    // a pitch; only the areas differ. A change to the turf or the frame there has to be made here
    // too if the pitches are to look alike.
    constexpr int stripes = 8;
    for (int i = 0; i < stripes; ++i)
        fillRect(c, {0, s.height * i / stripes, s.width, s.height / stripes + 0.5}, i % 2 ? 0x3E9A4A : 0x47A854);
    // The same inset as in pitch, so a formation laid out against the frame finds it at the same
    // share of the canvas.
    const double m = std::min(s.width, s.height) * pitchLinesInset;
    const ui::Rect f{m, m, s.width - 2 * m, s.height - 2 * m};
    c.setStrokeColor(ui::Color(1, 1, 1, 0.85));
    c.setLineWidth(std::max(1.0, f.width() / 150));
    c.stroke(f);
    // These depths are shares of the canvas height, not of the frame as in pitchLines. At 375 x
    // 400 the large area is 7.2 deep and the small one 3.2, so both stay close to the goal line
    // and leave the first row's name clear.
    const double boxW = f.width() * 0.6, boxH = s.height * 0.018;
    const double smallW = f.width() * 0.3, smallH = s.height * 0.008;
    c.stroke({f.midX() - boxW / 2, f.minY(), boxW, boxH});
    c.stroke({f.midX() - smallW / 2, f.minY(), smallW, smallH});
}

// A victory card's background: a deep blue wash, a gold cup and confetti, under white texts.
void victoryBackground(ui::GraphicsContext& c, ui::Size s) {
    // The gradient runs from corner to corner and covers the whole canvas, so it has to come
    // before the cup and the confetti.
    c.linearGradient({{0, rgb(0x0B2A6F)}, {1, rgb(0x3A1C8C)}}, {0, 0}, {s.width, s.height});
    // At 358 x 230 the cup's side is 184, so it starts at (87, 23). The side follows the height
    // only; a canvas narrower than 0.8 of its height would cut the cup at the sides. Its opacity
    // of 0.35 keeps it behind the texts.
    const double side = s.height * 0.8;
    c.drawText(utf8(0xea23), {(s.width - side) / 2, (s.height - side) / 2}, ui::Font(imageCatalogueFontFamily, side),
               ui::Color(0.95, 0.75, 0.2, 0.35));
    const std::uint32_t confetti[] = {0xF7C600, 0xFFFFFF, 0x47A854, 0xD93A2B, 0x5C9BFF};
    // x and y step through the hundredths 0 to 99. 73 and 37 share no factor with 100, so neither
    // coordinate repeats within the 28 pieces. As shares of the canvas, i = 0 gives (0, 0.11), i =
    // 1 gives (0.73, 0.48) and i = 2 gives (0.46, 0.85).
    for (int i = 0; i < 28; ++i) {
        // Scattered the same way every time.
        const double x = std::fmod(i * 73.0, 100.0) / 100.0 * s.width, y = std::fmod(i * 37.0 + 11, 100.0) / 100.0 * s.height;
        // The pieces grow with the canvas: 358 / 90 is about 4 wide and 230 / 40 = 5.75 high. i %
        // 5 goes round the five colours, so piece 5 has the colour of piece 0; a colour added to
        // the array needs this divisor changed with it.
        fillRect(c, {x, y, s.width / 90, s.height / 40}, confetti[i % 5]);
    }
}

// The tracking question's header: a shield with an eye on the brand's blue.
void trackingHeader(ui::GraphicsContext& c, ui::Size s) {
    c.linearGradient({{0, rgb(0x1169F7)}, {1, rgb(0x0B2A6F)}}, {0, 0}, {s.width, s.height});
    // On the catalogue's 390 x 354 the shield's side is 212.4 and its corner lies at (88.8, 70.8).
    // It is drawn before the eye, which sits on top of it.
    const double side = s.height * 0.6;
    const ui::Point at{(s.width - side) / 2, (s.height - side) / 2};
    c.drawText(utf8(0xe9e0), at, ui::Font(imageCatalogueFontFamily, side), ui::Color::white());
    const double eye = side * 0.4;
    // The eye is centred across the canvas, but its top lies 0.28 of the side below the shield's
    // top; 0.3 would be the exact middle, as the eye takes 0.4. At 390 x 354 it is about 85 wide
    // and starts near (152.5, 130.3).
    c.drawText(utf8(0xe8f4), {(s.width - eye) / 2, at.y + side * 0.28}, ui::Font(imageCatalogueFontFamily, eye), rgb(0x1169F7));
}

// The empty captain slots' badges: a ring with the slot's letters, in the
// slot's outline colour so both read on the editor's blue.
void captainBadge(ui::GraphicsContext& c, ui::Size s, const char* letters, double scale) {
    // The ring's thickness comes from the width: 2.8 on the 40 x 40 badge.
    const double line = s.width * 0.07;
    c.setStrokeColor(rgb(0xCFD8E6));
    c.setLineWidth(line);
    c.beginPath();
    // A stroke lies half on each side of its path, so the ellipse is drawn in by half the line
    // width; on the canvas edge itself the outer half of the ring would be cut off. On 40 x 40 the
    // path runs from 1.4 to 38.6 and the ink from 0 to 40.
    c.addEllipse({line / 2, line / 2, s.width - line, s.height - line});
    c.strokePath();
    const double points = s.height * scale;
    // Where the named font is not available the bold system font takes its place at the same size,
    // so the badge still gets its letters. The measuring has to follow this choice, because the
    // centring depends on the width in the font really used.
    const ui::Font font = ui::Font::named("Lato-Bold", points).value_or(ui::Font::system(points, ui::FontWeight::bold));
    const auto size = ui::GraphicsContext::measureText(letters, font);
    c.drawText(letters, {(s.width - size.width) / 2, (s.height - size.height) / 2}, font, rgb(0xCFD8E6));
}
void captainEmpty(ui::GraphicsContext& c, ui::Size s) { captainBadge(c, s, "C", 0.5); }
// Two letters have to fit the same ring, so the scale is smaller: on a canvas 40 high VC is set at
// 16, the single C of captainEmpty at 20.
void viceCaptainEmpty(ui::GraphicsContext& c, ui::Size s) { captainBadge(c, s, "VC", 0.4); }

// -- The medical list's clipboard, in three pieces drawn at its full width so
// that none is blown up from an icon: the top with its clip, the plain
// middle that stretches down the list, the rounded foot.

constexpr std::uint32_t boardGrey = 0x8A93A3, boardClip = 0x5C6475;

void medicalBoardTop(ui::GraphicsContext& c, ui::Size s) {
    // The board begins a third of the way down, leaving room above it for the clip to stand out:
    // at 400 x 72 that is y = 24. The radius is a fixed length and does not grow with the canvas.
    const double radius = 16, top = s.height / 3;
    c.setFillColor(rgb(boardGrey));
    c.beginPath();
    // The rectangle is made one radius too tall, so its lower rounded corners fall outside the
    // canvas and the piece ends in a straight edge that joins the middle piece. At 72 high it runs
    // from 24 to 88, 16 past the foot.
    c.addRoundedRect({0, top, s.width, s.height - top + radius}, radius);
    c.fillPath();
    const double clipWidth = s.width * 0.4, clipHeight = s.height * 0.55;
    c.setFillColor(rgb(boardClip));
    c.beginPath();
    // At 400 x 72 the clip is 160 x 39.6 and starts at (120, 2). It ends at y = 41.6, below the
    // board's upper edge at 24, so it looks fastened to the board; for that it has to be drawn
    // after it.
    c.addRoundedRect({(s.width - clipWidth) / 2, 2, clipWidth, clipHeight}, 10);
    c.fillPath();
    const double hole = clipHeight * 0.35;
    c.setFillColor(rgb(boardGrey));
    // The hole is not cut out but painted on the clip in the board's grey, so it has to come last.
    // At 72 high it is 13.86 across and runs from about y = 9.9 to 23.8.
    c.fillEllipse({(s.width - hole) / 2, 2 + clipHeight * 0.2, hole, hole});
}

// A plain fill without any shape, so it can be stretched to the list's length without distortion.
// Its grey has to equal that of the two end pieces, or the seams would show.
void medicalBoardCentre(ui::GraphicsContext& c, ui::Size s) { fillRect(c, {0, 0, s.width, s.height}, boardGrey); }

void medicalBoardBottom(ui::GraphicsContext& c, ui::Size s) {
    const double radius = 16;
    c.setFillColor(rgb(boardGrey));
    c.beginPath();
    // The counterpart of the top piece: the rectangle starts one radius above the canvas, so the
    // upper rounded corners are cut off and only the lower ones show. At 24 high it runs from -16
    // to 24.
    c.addRoundedRect({0, -radius, s.width, s.height + radius}, radius);
    c.fillPath();
}

// The mark on a shared shirt: laid over the whole picture, so it is light and
// mostly clear, the shirt read through it; a faint ring with the share glyph
// in the lower corner.
void shareWatermark(ui::GraphicsContext& c, ui::Size s) {
    // Everything is measured from the top left corner in shares of the shorter side and is not
    // centred. That fits the square 300 x 300 of the catalogue; on an oblong canvas the mark would
    // keep to the square at the top left.
    const double side = std::min(s.width, s.height);
    const ui::Color mark(1, 1, 1, 0.55);
    c.setStrokeColor(ui::Color(1, 1, 1, 0.3));
    c.setLineWidth(side * 0.02);
    c.beginPath();
    // 0.04 + 0.92 + 0.04 makes up the whole side, so the ring is centred in the square. At 300 its
    // path runs from 12 to 288 with a line of 6, and the ink stays 9 clear of the edge.
    c.addEllipse({side * 0.04, side * 0.04, side * 0.92, side * 0.92});
    c.strokePath();
    const double glyphSide = side * 0.22;
    const ui::Font font(imageCatalogueFontFamily, glyphSide);
    // 0.7 + 0.22 = 0.92, so the glyph ends 0.08 of the side before the right and lower edges. At
    // 300 it is 66 across and runs from 210 to 276 both ways.
    c.drawText(utf8(0xe80d), {side * 0.7, side * 0.7}, font, mark);
}

// Only the code point is drawn; the name is carried along, and nothing here compares the two. A
// row whose name and number disagree therefore shows the number's picture. draw is left at its
// default, which is how imageCatalogueArtwork tells a glyph from a drawn picture.
ImageCatalogueEntry glyph(const char* name, char32_t codePoint) {
    ImageCatalogueEntry e;
    e.glyph = name;
    e.codePoint = codePoint;
    return e;
}

// Where a picture's colour comes from: a template leaves it to whoever shows the image, so its
// colour value goes unused, while the other kind is drawn in the colour given here.
struct Look {
    bool isTemplate;
    std::uint32_t colour;
};
constexpr Look tmpl{true, 0};
// Rows with a drawing function pass ink(0). Their functions bring their own colours, so the 0 is
// not used as black; what counts there is isTemplate = false, which marks the picture as one with
// colours of its own.
constexpr Look ink(std::uint32_t colour) { return {false, colour}; }

// One line of the table as it is written down. art comes from glyph or drawn and says what to
// draw; makeCatalogue then copies the other three members over it to complete the entry.
struct Row {
    const char* name;
    ImageCatalogueEntry art;
    ui::Size size;
    Look look;
};

// Takes a plain function pointer, so a drawing function cannot carry data of its own: what it
// needs has to come from the size or from constants. A set draw takes precedence in
// imageCatalogueArtwork, which then does not read the code point or the colour.
ImageCatalogueEntry drawn(void (*draw)(ui::GraphicsContext&, ui::Size)) {
    ImageCatalogueEntry e;
    e.draw = draw;
    return e;
}

// Rows may stand in whatever order reads best, because the result is sorted at the end. Names have
// to be unique: with two equal ones std::sort gives no promise about which comes first, and the
// lookup would return just that one. Several names may share one picture, as Assist and Assist_Old
// do.
std::vector<ImageCatalogueEntry> makeCatalogue() {
    const Row rows[] = {
        {"Archivio", glyph("inventory_2", 0xe1a1), {24, 24}, tmpl},
        {"Assist", glyph("switch_access_shortcut", 0xe7e1), {24, 24}, ink(0x2E9E48)},
        {"AssistGold", glyph("switch_access_shortcut", 0xe7e1), {24, 24}, ink(0xE8B923)},
        {"AssistInv", glyph("switch_access_shortcut", 0xe7e1), {24, 24}, ink(0x8A93A3)},
        {"AssistSoft", glyph("switch_access_shortcut", 0xe7e1), {24, 24}, ink(0x1169F7)},
        {"Assist_Old", glyph("switch_access_shortcut", 0xe7e1), {24, 24}, ink(0x2E9E48)},
        {"Autogol", glyph("sports_soccer", 0xea2f), {24, 24}, ink(0xF5A524)},
        {"CheckBtn", glyph("check_circle", 0xe86c), {24, 24}, ink(0x2E9E48)},
        {"Condividi", glyph("share", 0xe80d), {24, 24}, tmpl},
        {"Copia", glyph("content_copy", 0xe14d), {24, 24}, tmpl},
        {"Chiudi", glyph("close", 0xe5cd), {24, 24}, tmpl},
        {"ChiudiCircle", glyph("cancel", 0xe5c9), {24, 24}, tmpl},
        {"CreaNuovo", glyph("add_circle", 0xe147), {24, 24}, tmpl},
        {"DettagliCompetizioni", glyph("emoji_events", 0xea23), {24, 24}, tmpl},
        {"Entrato", glyph("arrow_upward", 0xe5d8), {24, 24}, ink(0x2E9E48)},
        {"Errore", glyph("cancel", 0xe5c9), {60, 60}, ink(0xD93A2B)},
        {"Form.Error.Icon", glyph("error", 0xe000), {20, 20}, ink(0xD93A2B)},
        {"Form.Success.Icon", glyph("check_circle", 0xe86c), {20, 20}, ink(0x2E9E48)},
        {"FrecciaBack", glyph("arrow_back_ios", 0xe5e0), {12, 20}, tmpl},
        {"GolAnnullato", glyph("do_not_disturb_on", 0xe644), {24, 24}, ink(0xD93A2B)},
        {"GolFatto", glyph("sports_soccer", 0xea2f), {24, 24}, ink(0x1B1E24)},
        {"GolPareggio", glyph("sports_soccer", 0xea2f), {24, 24}, ink(0x1169F7)},
        {"GolSubito", glyph("sports_soccer", 0xea2f), {24, 24}, ink(0xD93A2B)},
        {"GolVittoria", glyph("sports_soccer", 0xea2f), {24, 24}, ink(0x2E9E48)},
        {"Impostazioni", glyph("settings", 0xe8b8), {24, 24}, tmpl},
        {"Info", glyph("info", 0xe88e), {24, 24}, ink(0x1169F7)},
        {"InviaInvito", glyph("send", 0xe163), {24, 24}, tmpl},
        {"Infortunio", glyph("personal_injury", 0xe6da), {24, 24}, ink(0xD93A2B)},
        {"Infortunato", glyph("local_hospital", 0xe548), {24, 24}, ink(0xD93A2B)},
        {"MalusEvent", glyph("remove_circle", 0xe15c), {24, 24}, ink(0xD93A2B)},
        {"ManOfTheMatch", glyph("stars", 0xe8d0), {24, 24}, ink(0xE8B923)},
        {"Mostra", glyph("visibility", 0xe8f4), {24, 24}, tmpl},
        {"NoCampioncino", glyph("person", 0xe7fd), {40, 40}, ink(0x8A93A3)},
        {"Ok", glyph("check_circle", 0xe86c), {24, 24}, ink(0x2E9E48)},
        {"PortiereImbattuto", glyph("shield", 0xe9e0), {24, 24}, ink(0x2E9E48)},
        {"RigoreParato", glyph("back_hand", 0xe764), {24, 24}, ink(0x2E9E48)},
        {"RigoreSbagliato", glyph("cancel", 0xe5c9), {24, 24}, ink(0xD93A2B)},
        {"RigoreSegnato", glyph("adjust", 0xe39e), {24, 24}, ink(0x2E9E48)},
        {"Sostituzione2", glyph("swap_vert", 0xe8d5), {24, 24}, ink(0x2E9E48)},
        {"Successo", glyph("check_circle", 0xe86c), {60, 60}, ink(0x2E9E48)},
        {"SwitchDaValutare", glyph("published_with_changes", 0xf232), {24, 24}, ink(0x8A93A3)},
        {"SwitchEffettuato", glyph("published_with_changes", 0xf232), {24, 24}, ink(0x2E9E48)},
        {"SwitchNonEffettuato", glyph("published_with_changes", 0xf232), {24, 24}, ink(0xD93A2B)},
        {"TrePuntiVerticaliFilled", glyph("more_vert", 0xe5d4), {24, 24}, tmpl},
        {"Uscito", glyph("arrow_downward", 0xe5db), {24, 24}, ink(0xD93A2B)},
        {"WzFiligranaShare", drawn(shareWatermark), {300, 300}, ink(0)},
        {"admin.icon", glyph("admin_panel_settings", 0xef3d), {24, 24}, ink(0x1169F7)},
        {"advices_footer", glyph("tips_and_updates", 0xe79a), {28, 28}, tmpl},
        {"announcements_switch_off", glyph("toggle_off", 0xe9f5), {44, 44}, ink(0x6B7280)},
        {"announcements_switch_on", glyph("toggle_on", 0xe9f6), {44, 44}, ink(0x1169F7)},
        {"arrow_down", glyph("expand_more", 0xe5cf), {24, 24}, tmpl},
        {"arrowright", glyph("arrow_forward", 0xe5c8), {24, 24}, tmpl},
        {"assists_footer", glyph("switch_access_shortcut", 0xe7e1), {28, 28}, tmpl},
        {"attachment", glyph("attach_file", 0xe226), {24, 24}, tmpl},
        {"available_footer", glyph("how_to_reg", 0xe174), {28, 28}, tmpl},
        {"bell_icon", glyph("notifications", 0xe7f4), {24, 24}, tmpl},
        {"bench", glyph("chair", 0xefed), {24, 24}, tmpl},
        {"black_back_arrow", glyph("arrow_back_ios", 0xe5e0), {12, 20}, ink(0x1B1E24)},
        {"camera_shutter_ring", glyph("radio_button_unchecked", 0xe836), {70, 70}, ink(0xFFFFFF)},
        {"calculation_add_icon", glyph("add_circle", 0xe147), {24, 24}, tmpl},
        {"calculation_calculated_icon", glyph("check_circle", 0xe86c), {24, 24}, ink(0x2E9E48)},
        {"calculation_chevron", glyph("chevron_right", 0xe5cc), {24, 24}, tmpl},
        {"calculation_edit_bonus", glyph("edit", 0xe3c9), {24, 24}, tmpl},
        {"calculation_icon_disable", glyph("calculate", 0xea5f), {24, 24}, ink(0x8A93A3)},
        {"calculation_icon_enable", glyph("calculate", 0xea5f), {24, 24}, ink(0x1169F7)},
        {"calendar.icon", glyph("calendar_today", 0xe935), {24, 24}, tmpl},
        {"calendar_calculator_icon", glyph("calculate", 0xea5f), {24, 24}, tmpl},
        {"chain.icon", glyph("link", 0xe157), {24, 24}, tmpl},
        {"chat.icon", glyph("chat", 0xe0b7), {24, 24}, tmpl},
        {"chat_background_light", glyph("forum", 0xe0bf), {24, 24}, ink(0xE4E8EE)},
        {"chat_status-check", glyph("done", 0xe876), {20, 20}, tmpl},
        {"chat_status-dblcheck", glyph("done_all", 0xe877), {20, 20}, tmpl},
        {"chat_status-dblcheck-1", glyph("done_all", 0xe877), {20, 20}, ink(0x1169F7)},
        {"chevron_down", glyph("expand_more", 0xe5cf), {12, 8}, tmpl},
        {"close", glyph("close", 0xe5cd), {24, 24}, tmpl},
        {"close.yellow.icon", glyph("close", 0xe5cd), {24, 24}, ink(0xF5A524)},
        {"close_background_icon", glyph("cancel", 0xe5c9), {24, 24}, tmpl},
        {"comparator_player_action", glyph("swap_horiz", 0xe8d4), {24, 24}, tmpl},
        {"comparator_player_placeholder", glyph("person", 0xe7fd), {40, 40}, ink(0x8A93A3)},
        {"competition_battle_royale_icon", glyph("local_fire_department", 0xef55), {32, 32}, ink(0x1169F7)},
        {"competition_calendar_icon", glyph("calendar_month", 0xebcc), {32, 32}, ink(0x1169F7)},
        {"competition_direct_icon", glyph("account_tree", 0xe97a), {32, 32}, ink(0x1169F7)},
        {"competition_formula_one_icon", glyph("sports_motorsports", 0xea2d), {32, 32}, ink(0x1169F7)},
        {"competition_groups_icon", glyph("grid_view", 0xe9b0), {32, 32}, ink(0x1169F7)},
        {"competition_highlander_icon", glyph("military_tech", 0xea3f), {32, 32}, ink(0x1169F7)},
        {"competition_one_versus_all_icon", glyph("groups", 0xf233), {32, 32}, ink(0x1169F7)},
        {"competition_switch_selected_icon", glyph("check", 0xe5ca), {24, 24}, tmpl},
        {"competitions_add_icon", glyph("add", 0xe145), {24, 24}, tmpl},
        {"competitions_menu_icon", glyph("more_vert", 0xe5d4), {24, 24}, tmpl},
        {"competitions_slider_handler", glyph("circle", 0xef4a), {10, 10}, tmpl},
        {"confrontiIco", glyph("compare_arrows", 0xe915), {24, 24}, tmpl},
        {"create_league", glyph("add_circle", 0xe147), {120, 120}, ink(0x1169F7)},
        {"dashboard_ seriea_icon", glyph("sports_soccer", 0xea2f), {48, 48}, tmpl},
        {"dashboard_info_icon", glyph("info", 0xe88e), {24, 24}, tmpl},
        {"dashboard_rest", glyph("hotel", 0xe53a), {24, 24}, ink(0x8A93A3)},
        {"delete.red.icon", glyph("delete", 0xe872), {24, 24}, ink(0xD93A2B)},
        {"deleteIcon", glyph("delete", 0xe872), {24, 24}, tmpl},
        {"drovo_logo", glyph("sports_soccer", 0xea2f), {60, 60}, ink(0x1169F7)},
        {"edit.icon", glyph("edit", 0xe3c9), {24, 24}, tmpl},
        {"edit_shirt_buy_banner", glyph("shopping_bag", 0xf1cc), {120, 40}, ink(0x1169F7)},
        {"edit_shirt_save_popup", glyph("checkroom", 0xf19e), {120, 120}, ink(0x1169F7)},
        {"enter_league", glyph("login", 0xea77), {120, 120}, ink(0x1169F7)},
        {"eventiIco", glyph("bolt", 0xea0b), {24, 24}, tmpl},
        {"field-icon", glyph("sports_soccer", 0xea2f), {24, 24}, tmpl},
        {"filter", glyph("filter_list", 0xe152), {24, 24}, tmpl},
        {"filter_icon", glyph("filter_list", 0xe152), {24, 24}, tmpl},
        {"floating_button_import_icon", glyph("file_download", 0xe2c4), {24, 24}, tmpl},
        {"gear_icon", glyph("settings", 0xe8b8), {24, 24}, tmpl},
        {"ghost_team.logo", glyph("shield", 0xe9e0), {120, 120}, ink(0x8A93A3)},
        {"ghost_team.shirt", glyph("checkroom", 0xf19e), {120, 120}, ink(0x8A93A3)},
        {"grades_footer", glyph("grade", 0xe885), {28, 28}, tmpl},
        {"injured-icon", glyph("local_hospital", 0xe548), {24, 24}, ink(0xD93A2B)},
        {"ic-add", glyph("add", 0xe145), {24, 24}, tmpl},
        {"ic-audio_message", glyph("mic", 0xe029), {20, 20}, tmpl},
        {"ic-back_white", glyph("arrow_back_ios", 0xe5e0), {24, 24}, ink(0xFFFFFF)},
        {"ic-chat_star", glyph("star", 0xe838), {10, 10}, ink(0xE8B923)},
        {"ic-image_message", glyph("image", 0xe3f4), {20, 20}, tmpl},
        {"ic-mute", glyph("notifications_off", 0xe7f6), {20, 20}, tmpl},
        {"ic-poll_message", glyph("poll", 0xe801), {20, 20}, tmpl},
        {"ic-send", glyph("send", 0xe163), {24, 24}, tmpl},
        {"ic-settings", glyph("settings", 0xe8b8), {20, 20}, tmpl},
        {"icon_auction_market", glyph("gavel", 0xe90e), {24, 24}, tmpl},
        {"icon_brindavello", glyph("campaign", 0xef49), {24, 24}, tmpl},
        {"icon_deleted_exchange", glyph("delete", 0xe872), {24, 24}, tmpl},
        {"icon_envelope_market", glyph("mail", 0xe158), {24, 24}, tmpl},
        {"icon_exchange_market", glyph("swap_horiz", 0xe8d4), {24, 24}, tmpl},
        {"icon_league", glyph("emoji_events", 0xea23), {24, 24}, tmpl},
        {"icon_ordinary_market", glyph("shopping_cart", 0xe8cc), {24, 24}, tmpl},
        {"icon_refused_exchange", glyph("cancel", 0xe5c9), {24, 24}, tmpl},
        {"icon_released_player", glyph("person_remove", 0xef66), {24, 24}, tmpl},
        {"icon_succesful_exchange", glyph("check_circle", 0xe86c), {24, 24}, tmpl},
        {"icon_team", glyph("groups", 0xf233), {24, 24}, tmpl},
        {"img-block-users", glyph("block", 0xe14b), {140, 140}, ink(0x8A93A3)},
        {"infermeria-header-mobile", glyph("medical_services", 0xf109), {120, 60}, ink(0xD93A2B)},
        {"infermeria-header-tablet", glyph("medical_services", 0xf109), {240, 80}, ink(0xD93A2B)},
        {"infoIcon", glyph("info", 0xe88e), {24, 24}, tmpl},
        {"instagramStory", glyph("photo_camera", 0xe412), {60, 60}, ink(0xC13584)},
        {"late_vote.icon", glyph("schedule", 0xe8b5), {24, 24}, ink(0xF5A524)},
        {"laurel", glyph("military_tech", 0xea3f), {24, 24}, ink(0xE8B923)},
        {"lineup-admin-not-set", glyph("cancel", 0xe5c9), {24, 24}, ink(0xD93A2B)},
        {"lineup-admin-set", glyph("check_circle", 0xe86c), {24, 24}, ink(0x2E9E48)},
        {"lineup-set", glyph("check_circle", 0xe86c), {40, 40}, ink(0x2E9E48)},
        {"lineup-invisible", glyph("visibility_off", 0xe8f5), {32, 32}, ink(0x1D427C)},
        {"lineup-visible", glyph("visibility", 0xe8f4), {32, 32}, ink(0xFFFFFF)},
        {"liveCalendar", glyph("calendar_today", 0xe935), {16, 16}, ink(0x1169F7)},
        {"liveField", glyph("place", 0xe55f), {16, 16}, ink(0x1169F7)},
        {"malus.icon", glyph("remove_circle", 0xe15c), {24, 24}, ink(0xD93A2B)},
        {"map_pin", glyph("place", 0xe55f), {40, 40}, ink(0xD93A2B)},
        {"map_user_location", glyph("my_location", 0xe55c), {24, 24}, tmpl},
        {"markets_close_icon", glyph("close", 0xe5cd), {24, 24}, tmpl},
        {"markets_create_info_icon", glyph("info", 0xe88e), {24, 24}, tmpl},
        {"markets_draft_icon", glyph("format_list_numbered", 0xe242), {24, 24}, tmpl},
        {"markets_empty_image", glyph("storefront", 0xea12), {120, 120}, ink(0x8A93A3)},
        {"markets_envelope_icon", glyph("mail", 0xe158), {24, 24}, tmpl},
        {"markets_hiddenReleases_contextIcon", glyph("visibility_off", 0xe8f5), {24, 24}, tmpl},
        {"markets_hiddenReleases_icon", glyph("visibility_off", 0xe8f5), {24, 24}, tmpl},
        {"markets_liveAuction_icon", glyph("gavel", 0xe90e), {24, 24}, tmpl},
        {"markets_more_icon", glyph("more_vert", 0xe5d4), {24, 24}, tmpl},
        {"markets_nav_bar_back_icon", glyph("arrow_back_ios", 0xe5e0), {24, 24}, tmpl},
        {"markets_nav_bar_back_pad_icon", glyph("close", 0xe5cd), {24, 24}, tmpl},
        {"markets_nav_bar_image", drawn(marketsBarBackground), {390, 96}, ink(0)},
        {"markets_placeholder_cart", glyph("shopping_cart", 0xe8cc), {120, 120}, ink(0x8A93A3)},
        {"markets_placeholder_envelope", glyph("mail", 0xe158), {120, 120}, ink(0x8A93A3)},
        {"markets_placeholder_error", glyph("error_outline", 0xe001), {120, 120}, ink(0x8A93A3)},
        {"markets_placeholder_rows", glyph("view_list", 0xe8ef), {120, 120}, ink(0x8A93A3)},
        {"markets_placeholder_search", glyph("search", 0xe8b6), {120, 120}, ink(0x8A93A3)},
        {"markets_play_add_offer_icon", glyph("add_circle", 0xe147), {24, 24}, tmpl},
        {"markets_play_auctions_tabbar_icon", glyph("gavel", 0xe90e), {24, 24}, tmpl},
        {"markets_play_credits_icon", glyph("toll", 0xe8e0), {24, 24}, tmpl},
        {"markets_play_delete", glyph("delete", 0xe872), {24, 24}, tmpl},
        {"markets_play_delete_icon", glyph("delete", 0xe872), {24, 24}, tmpl},
        {"markets_play_filter_summary_icon", glyph("format_list_bulleted", 0xe241), {24, 24}, tmpl},
        {"markets_play_hub_tabbar_icon", glyph("dashboard", 0xe871), {24, 24}, tmpl},
        {"markets_play_movements_tabbar_icon", glyph("sync_alt", 0xea18), {24, 24}, tmpl},
        {"markets_play_proposals_tabbar_icon", glyph("swap_horiz", 0xe8d4), {24, 24}, tmpl},
        {"markets_play_propose_tabbar_icon", glyph("add_circle", 0xe147), {24, 24}, tmpl},
        {"markets_play_purchase_tabbar_icon", glyph("shopping_cart", 0xe8cc), {24, 24}, tmpl},
        {"markets_play_release_tabbar_icon", glyph("person_remove", 0xef66), {24, 24}, tmpl},
        {"markets_play_sealed_bid_running_envelope", glyph("mark_email_unread", 0xf18a), {24, 24}, ink(0x1169F7)},
        {"markets_play_sealed_bid_scheduled_envelope", glyph("mail", 0xe158), {24, 24}, ink(0x8A93A3)},
        {"markets_play_sealed_bids_tabbar_icon", glyph("mail", 0xe158), {24, 24}, tmpl},
        {"markets_play_shopping_cart", glyph("shopping_cart", 0xe8cc), {24, 24}, tmpl},
        {"markets_play_smart_auction_favourite_add", glyph("star_border", 0xe83a), {24, 24}, tmpl},
        {"markets_play_smart_auction_favourite_remove", glyph("star", 0xe838), {24, 24}, ink(0xE8B923)},
        {"markets_play_team_icon", glyph("shield", 0xe9e0), {24, 24}, tmpl},
        {"markets_play_teams_tabbar_icon", glyph("groups", 0xf233), {24, 24}, tmpl},
        {"markets_play_token_bench_icon", glyph("chair", 0xefed), {24, 24}, tmpl},
        {"markets_play_token_house_icon", glyph("house", 0xea44), {24, 24}, tmpl},
        {"markets_play_token_injured_icon", glyph("local_hospital", 0xe548), {24, 24}, ink(0xD93A2B)},
        {"markets_play_token_redcard_icon", glyph("style", 0xe41d), {24, 24}, ink(0xD93A2B)},
        {"markets_play_trades_date_icon", glyph("event", 0xe878), {24, 24}, tmpl},
        {"markets_play_trades_proposal_accepted_down_arrows",
         glyph("keyboard_double_arrow_down", 0xead0),
         {24, 24},
         ink(0x2E9E48)},
        {"markets_play_trades_proposal_accepted_up_arrows", glyph("keyboard_double_arrow_up", 0xeacf), {24, 24}, ink(0x2E9E48)},
        {"markets_play_trades_proposal_down_arrows", glyph("keyboard_double_arrow_down", 0xead0), {24, 24}, tmpl},
        {"markets_play_trades_proposal_rejected_down_arrows",
         glyph("keyboard_double_arrow_down", 0xead0),
         {24, 24},
         ink(0xD93A2B)},
        {"markets_play_trades_proposal_rejected_up_arrows", glyph("keyboard_double_arrow_up", 0xeacf), {24, 24}, ink(0xD93A2B)},
        {"markets_play_trades_proposal_up_arrows", glyph("keyboard_double_arrow_up", 0xeacf), {24, 24}, tmpl},
        {"markets_play_user_team_icon", glyph("shield", 0xe9e0), {24, 24}, tmpl},
        {"markets_playerQuotation_icon", glyph("trending_up", 0xe8e5), {24, 24}, tmpl},
        {"markets_release_cart", glyph("remove_shopping_cart", 0xe928), {24, 24}, tmpl},
        {"markets_sealedBid_contextIcon", glyph("mail", 0xe158), {24, 24}, tmpl},
        {"markets_sealedBid_icon", glyph("mail", 0xe158), {24, 24}, tmpl},
        {"markets_smartAuction_contextIcon", glyph("timer", 0xe425), {24, 24}, tmpl},
        {"markets_smartAuction_icon", glyph("timer", 0xe425), {24, 24}, tmpl},
        {"markets_standard_contextIcon", glyph("storefront", 0xea12), {24, 24}, tmpl},
        {"markets_standard_icon", glyph("storefront", 0xea12), {24, 24}, tmpl},
        {"markets_toast_error_icon", glyph("error", 0xe000), {24, 24}, ink(0xD93A2B)},
        {"markets_toast_success_icon", glyph("check_circle", 0xe86c), {24, 24}, ink(0x2E9E48)},
        {"markets_token_icon", glyph("toll", 0xe8e0), {24, 24}, tmpl},
        {"markets_trades_contextIcon", glyph("swap_horiz", 0xe8d4), {24, 24}, tmpl},
        {"markets_trades_icon", glyph("swap_horiz", 0xe8d4), {24, 24}, tmpl},
        {"matchPosponed", glyph("event_busy", 0xe615), {24, 24}, ink(0xF5A524)},
        {"match_detail_captain_icon", glyph("copyright", 0xe90c), {24, 24}, ink(0xE8B923)},
        {"match_detail_field_tabbar_icon", glyph("sports_soccer", 0xea2f), {24, 24}, tmpl},
        {"match_detail_list_tabbar_icon", glyph("format_list_bulleted", 0xe241), {24, 24}, tmpl},
        {"match_detail_liveSerieA_tabbar_icon", glyph("live_tv", 0xe639), {24, 24}, tmpl},
        {"match_detail_navigation_bar_compress_off", glyph("unfold_more", 0xe5d7), {24, 24}, tmpl},
        {"match_detail_navigation_bar_compress_on", glyph("unfold_less", 0xe5d6), {24, 24}, tmpl},
        {"match_detail_normal_simulator_button", glyph("science", 0xea4b), {24, 24}, tmpl},
        // A darker gold than the captain's yellow: on the white selection sheet that yellow reads at 1.6.
        {"match_detail_selection_favourite_icon", glyph("star", 0xe838), {24, 24}, ink(0xA67C00)},
        {"match_detail_selection_menu_check", glyph("check", 0xe5ca), {24, 24}, tmpl},
        {"match_detail_selection_no_competitions_icon", glyph("emoji_events", 0xea23), {24, 24}, ink(0x8A93A3)},
        {"match_detail_selection_no_favourites_icon", glyph("star_border", 0xe83a), {24, 24}, ink(0x8A93A3)},
        {"match_detail_selection_not_favourite_icon", glyph("star_border", 0xe83a), {24, 24}, tmpl},
        {"match_detail_selfie_tabbar_icon", glyph("photo_camera", 0xe412), {24, 24}, tmpl},
        {"match_detail_vice_captain_icon", glyph("copyright", 0xe90c), {24, 24}, ink(0x8A93A3)},
        {"medical-back-arrow", glyph("arrow_back_ios", 0xe5e0), {24, 24}, tmpl},
        {"medical-board-bottom", drawn(medicalBoardBottom), {400, 24}, ink(0)},
        {"medical-board-center", drawn(medicalBoardCentre), {400, 16}, ink(0)},
        {"medical-board-top", drawn(medicalBoardTop), {400, 72}, ink(0)},
        {"medical_footer", glyph("medical_services", 0xf109), {28, 28}, tmpl},
        {"menu_icon_admin_log", glyph("history", 0xe889), {24, 24}, tmpl},
        {"menu_icon_calculus", glyph("calculate", 0xea5f), {24, 24}, tmpl},
        {"menu_icon_competitions", glyph("emoji_events", 0xea23), {24, 24}, tmpl},
        {"menu_icon_comunications", glyph("campaign", 0xef49), {24, 24}, tmpl},
        {"menu_icon_credits", glyph("payments", 0xef63), {24, 24}, tmpl},
        {"menu_icon_divisions", glyph("account_tree", 0xe97a), {24, 24}, tmpl},
        {"menu_icon_documents", glyph("description", 0xe873), {24, 24}, tmpl},
        {"menu_icon_drovo_app", glyph("apps", 0xe5c3), {24, 24}, tmpl},
        {"menu_icon_formations", glyph("sports_soccer", 0xea2f), {24, 24}, tmpl},
        {"menu_icon_honor_list", glyph("military_tech", 0xea3f), {24, 24}, tmpl},
        {"menu_icon_infermeria", glyph("medical_services", 0xf109), {24, 24}, tmpl},
        {"menu_icon_joinLeague", glyph("group_add", 0xe7f0), {24, 24}, tmpl},
        {"menu_icon_league_profile", glyph("badge", 0xea67), {24, 24}, tmpl},
        {"menu_icon_logout", glyph("logout", 0xe9ba), {24, 24}, tmpl},
        {"menu_icon_markets", glyph("storefront", 0xea12), {24, 24}, tmpl},
        {"menu_icon_movements", glyph("sync_alt", 0xea18), {24, 24}, tmpl},
        {"menu_icon_news_app", glyph("newspaper", 0xeb81), {24, 24}, tmpl},
        {"menu_icon_partecipants", glyph("groups", 0xf233), {24, 24}, tmpl},
        {"menu_icon_penalties", glyph("gavel", 0xe90e), {24, 24}, tmpl},
        {"menu_icon_players_list", glyph("person_search", 0xf106), {24, 24}, tmpl},
        {"menu_icon_released_players", glyph("person_remove", 0xef66), {24, 24}, tmpl},
        {"menu_icon_roster", glyph("format_list_bulleted", 0xe241), {24, 24}, tmpl},
        {"menu_icon_rules_options", glyph("rule", 0xf1c2), {24, 24}, tmpl},
        {"menu_icon_stats", glyph("query_stats", 0xe4fc), {24, 24}, tmpl},
        {"menu_icon_travimont_app", glyph("apps", 0xe5c3), {24, 24}, tmpl},
        {"menu_icon_vostrelin", glyph("quiz", 0xf04c), {24, 24}, tmpl},
        {"newDeferredIcon", glyph("update", 0xe923), {24, 24}, ink(0xF5A524)},
        {"news_arrow_right", glyph("chevron_right", 0xe5cc), {24, 24}, tmpl},
        {"not-called-icon", glyph("person_off", 0xe510), {24, 24}, ink(0x6B7280)},
        {"poi_icon", glyph("place", 0xe55f), {24, 24}, tmpl},
        {"notPlayedIcon", glyph("do_not_disturb_on", 0xe644), {24, 24}, ink(0x6B7280)},
        {"notPlayedLightIcon", glyph("do_not_disturb_on", 0xe644), {24, 24}, ink(0x8A93A3)},
        {"onboarding_choice_1", glyph("emoji_events", 0xea23), {120, 120}, ink(0x1169F7)},
        {"onboarding_choice_2", glyph("groups", 0xf233), {120, 120}, ink(0x1169F7)},
        {"onboarding_choice_3", glyph("storefront", 0xea12), {120, 120}, ink(0x1169F7)},
        {"onboarding_choice_4", glyph("sports_soccer", 0xea2f), {120, 120}, ink(0x1169F7)},
        {"onboarding_choice_5", glyph("leaderboard", 0xf20c), {120, 120}, ink(0x1169F7)},
        {"open_league.header", glyph("public", 0xe80b), {120, 60}, ink(0x1169F7)},
        {"owl", glyph("school", 0xe80c), {24, 24}, ink(0xE8B923)},
        {"password_icon", glyph("visibility_off", 0xe8f5), {23, 19}, tmpl},
        {"password_visible_icon", glyph("visibility", 0xe8f4), {23, 19}, tmpl},
        {"penalties_info_icon", glyph("info", 0xe88e), {24, 24}, tmpl},
        {"penalty_footer", glyph("gavel", 0xe90e), {28, 28}, tmpl},
        {"play.icon", glyph("play_circle", 0xe1c4), {48, 48}, ink(0xFFFFFF)},
        {"popup_dropdown_reorder_icon", glyph("drag_handle", 0xe25d), {28, 28}, tmpl},
        {"presenzeIco", glyph("event_available", 0xe614), {24, 24}, tmpl},
        {"private_league.header", glyph("lock", 0xe897), {120, 60}, ink(0x1169F7)},
        {"probable_footer", glyph("groups", 0xf233), {28, 28}, tmpl},
        {"probable_lineups_bench_icon", glyph("chair", 0xefed), {24, 24}, tmpl},
        {"puntiIco", glyph("star", 0xe838), {24, 24}, tmpl},
        {"ranking-range-slider-icon", glyph("circle", 0xef4a), {20, 20}, ink(0x1169F7)},
        {"rates_footer", glyph("trending_up", 0xe8e5), {28, 28}, tmpl},
        {"reports_footer", glyph("article", 0xef42), {28, 28}, tmpl},
        {"reset.icon", glyph("restart_alt", 0xf053), {24, 24}, tmpl},
        {"roster-incomplete", glyph("error", 0xe000), {40, 40}, ink(0xF5A524)},
        {"save-all", glyph("done_all", 0xe877), {32, 32}, ink(0xFFFFFF)},
        {"save-once", glyph("done", 0xe876), {32, 32}, ink(0x1D427C)},
        {"search.icon", glyph("search", 0xe8b6), {18, 18}, tmpl},
        {"select.gray.icon", glyph("radio_button_unchecked", 0xe836), {24, 24}, ink(0x8A93A3)},
        {"selected_icon_dark", glyph("check_circle", 0xe86c), {20, 20}, ink(0x1169F7)},
        {"selected_icon_light", glyph("check_circle", 0xe86c), {20, 20}, ink(0xFFFFFF)},
        {"sendMail", glyph("mail", 0xe158), {24, 24}, tmpl},
        {"setup_league_competitions", glyph("emoji_events", 0xea23), {56, 56}, ink(0x1169F7)},
        {"setup_league_market", glyph("storefront", 0xea12), {56, 56}, ink(0x1169F7)},
        {"setup_league_participants", glyph("group_add", 0xe7f0), {56, 56}, ink(0x1169F7)},
        {"setup_league_rules", glyph("rule", 0xf1c2), {56, 56}, ink(0x1169F7)},
        {"set_lineup_add_player", glyph("person_add", 0xe7fe), {24, 24}, tmpl},
        {"set_lineup_back_icon", glyph("arrow_back_ios", 0xe5e0), {24, 24}, tmpl},
        {"set_lineup_banned_icon", glyph("block", 0xe14b), {10, 14}, ink(0xD93A2B)},
        {"set_lineup_bench_info", glyph("info", 0xe88e), {24, 24}, tmpl},
        {"set_lineup_captain_empty", drawn(captainEmpty), {40, 40}, ink(0)},
        {"set_lineup_field_injured_icon", glyph("local_hospital", 0xe548), {14, 14}, ink(0xD93A2B)},
        {"set_lineup_malus", glyph("remove_circle", 0xe15c), {24, 24}, ink(0xD93A2B)},
        {"set_lineup_more", glyph("more_vert", 0xe5d4), {24, 24}, tmpl},
        {"set_lineup_player_details", glyph("info", 0xe88e), {24, 24}, tmpl},
        {"set_lineup_switch_add_player_disabled", glyph("add_circle_outline", 0xe148), {24, 24}, tmpl},
        {"set_lineup_switch_add_player_enabled", glyph("add_circle", 0xe147), {24, 24}, tmpl},
        {"set_lineup_switch_formation_check", glyph("check", 0xe5ca), {24, 24}, tmpl},
        {"set_lineup_switch_info", glyph("info", 0xe88e), {24, 24}, tmpl},
        {"set_lineup_switch_remove_player", glyph("remove_circle", 0xe15c), {24, 24}, tmpl},
        {"set_lineup_vice_captain_empty", drawn(viceCaptainEmpty), {40, 40}, ink(0)},
        {"sf_is", glyph("swap_horiz", 0xe8d4), {24, 24}, tmpl},
        {"sf_recupera", glyph("restore", 0xe8b3), {24, 24}, tmpl},
        {"share_icon", glyph("share", 0xe80d), {24, 24}, tmpl},
        {"shirt.icon", glyph("checkroom", 0xf19e), {24, 24}, tmpl},
        {"side_menu_bell", glyph("notifications", 0xe7f4), {24, 24}, tmpl},
        {"side_menu_checkbox_off", glyph("check_box_outline_blank", 0xe835), {24, 24}, tmpl},
        {"side_menu_checkbox_on", glyph("check_box", 0xe834), {24, 24}, tmpl},
        {"side_menu_chevron", glyph("chevron_right", 0xe5cc), {24, 24}, tmpl},
        {"side_menu_league_selected", glyph("check_circle", 0xe86c), {24, 24}, ink(0x2E9E48)},
        // Arrows that fill their narrow canvas: a drop triangle drawn 8 points
        // wide is a speck beside a column's title.
        {"sort_arrow_ascending", glyph("arrow_upward", 0xe5d8), {8, 12}, tmpl},
        {"sort_arrow_descending", glyph("arrow_downward", 0xe5db), {8, 12}, tmpl},
        {"statistics_footer", glyph("query_stats", 0xe4fc), {28, 28}, tmpl},
        {"super_admin.icon", glyph("admin_panel_settings", 0xef3d), {24, 24}, ink(0xE8B923)},
        {"tab_bar_calendar", glyph("calendar_month", 0xebcc), {24, 24}, tmpl},
        {"tab_bar_hamburger_icon", glyph("menu", 0xe5d2), {24, 24}, tmpl},
        {"tab_bar_home", glyph("home", 0xe88a), {24, 24}, tmpl},
        {"tab_bar_ranking", glyph("leaderboard", 0xf20c), {24, 24}, tmpl},
        {"tab_bar_teams", glyph("groups", 0xf233), {24, 24}, tmpl},
        {"tab_bar_videos", glyph("smart_display", 0xf06a), {24, 24}, tmpl},
        {"textfield.error_info.icon", glyph("error", 0xe000), {23, 19}, ink(0xD93A2B)},
        {"topTeamIco", glyph("emoji_events", 0xea23), {24, 24}, tmpl},
        {"trash.bin.red.icon", glyph("delete", 0xe872), {24, 24}, ink(0xD93A2B)},
        {"unavailable_footer", glyph("person_off", 0xe510), {28, 28}, tmpl},
        {"white_back_arrow", glyph("arrow_back_ios", 0xe5e0), {12, 20}, ink(0xFFFFFF)},
        // The documents' formats (`documentFormatIconName`), in their usual colours.
        {"doc", glyph("description", 0xe873), {36, 36}, ink(0x2B579A)},
        {"jpg", glyph("image", 0xe3f4), {36, 36}, ink(0x8A93A3)},
        {"pdf", glyph("picture_as_pdf", 0xe415), {36, 36}, ink(0xD93A2B)},
        {"png", glyph("image", 0xe3f4), {36, 36}, ink(0x8A93A3)},
        {"xls", glyph("table_chart", 0xe265), {36, 36}, ink(0x217346)},
        // The system symbols the screens ask for (`ui::Image::systemNamed`), as templates.
        {"arrow.triangle.2.circlepath.camera", glyph("flip_camera_ios", 0xea38), {24, 24}, tmpl},
        {"arrowshape.down.circle.fill", glyph("arrow_circle_down", 0xf181), {24, 24}, tmpl},
        {"arrowtriangle.down.fill", glyph("arrow_drop_down", 0xe5c5), {24, 24}, tmpl},
        {"arrowtriangle.up.fill", glyph("arrow_drop_up", 0xe5c7), {24, 24}, tmpl},
        {"bell.fill", glyph("notifications", 0xe7f4), {24, 24}, tmpl},
        {"calendar", glyph("calendar_today", 0xe935), {24, 24}, tmpl},
        {"doc.text", glyph("description", 0xe873), {24, 24}, tmpl},
        {"camera.fill", glyph("photo_camera", 0xe412), {24, 24}, tmpl},
        {"cart", glyph("shopping_cart", 0xe8cc), {24, 24}, tmpl},
        {"checkmark", glyph("check", 0xe5ca), {24, 24}, tmpl},
        {"checkmark.circle", glyph("check_circle_outline", 0xe92d), {24, 24}, tmpl},
        {"chevron.down", glyph("expand_more", 0xe5cf), {24, 24}, tmpl},
        {"chevron.left", glyph("chevron_left", 0xe5cb), {24, 24}, tmpl},
        {"chevron.right", glyph("chevron_right", 0xe5cc), {24, 24}, tmpl},
        {"chevron.up", glyph("expand_less", 0xe5ce), {24, 24}, tmpl},
        {"clock", glyph("schedule", 0xe8b5), {24, 24}, tmpl},
        {"dollarsign.circle", glyph("monetization_on", 0xe263), {24, 24}, tmpl},
        {"ellipsis", glyph("more_horiz", 0xe5d3), {24, 24}, tmpl},
        {"exclamationmark.bubble.fill", glyph("feedback", 0xe87f), {24, 24}, tmpl},
        {"house", glyph("home", 0xe88a), {24, 24}, tmpl},
        {"info.circle", glyph("info_outline", 0xe88f), {24, 24}, tmpl},
        {"lock", glyph("lock", 0xe897), {24, 24}, tmpl},
        {"magnifyingglass", glyph("search", 0xe8b6), {24, 24}, tmpl},
        {"mic.fill", glyph("mic", 0xe029), {24, 24}, tmpl},
        {"nosign", glyph("block", 0xe14b), {24, 24}, tmpl},
        {"pause.circle", glyph("pause_circle_outline", 0xe036), {24, 24}, tmpl},
        {"pause.fill", glyph("pause", 0xe034), {24, 24}, tmpl},
        {"pencil", glyph("edit", 0xe3c9), {24, 24}, tmpl},
        {"person.2", glyph("people", 0xe7fb), {24, 24}, tmpl},
        {"person.fill", glyph("person", 0xe7fd), {24, 24}, tmpl},
        {"photo", glyph("photo", 0xe410), {24, 24}, tmpl},
        {"play.circle", glyph("play_circle_outline", 0xe039), {24, 24}, tmpl},
        {"play.fill", glyph("play_arrow", 0xe037), {24, 24}, tmpl},
        {"plus", glyph("add", 0xe145), {24, 24}, tmpl},
        {"power", glyph("power_settings_new", 0xe8ac), {24, 24}, tmpl},
        {"square", glyph("check_box_outline_blank", 0xe835), {24, 24}, tmpl},
        {"checkmark.square.fill", glyph("check_box", 0xe834), {24, 24}, tmpl},
        {"square.and.arrow.up", glyph("share", 0xe80d), {24, 24}, tmpl},
        {"trash", glyph("delete", 0xe872), {24, 24}, tmpl},
        {"trash.fill", glyph("delete", 0xe872), {24, 24}, tmpl},
        {"x.circle.fill", glyph("cancel", 0xe5c9), {24, 24}, tmpl},
        {"xmark", glyph("close", 0xe5cd), {24, 24}, tmpl},
        {"xmark.circle", glyph("highlight_off", 0xe888), {24, 24}, tmpl},
        // Drawn by code.
        {"Ammonito", drawn(yellowCard), {24, 24}, ink(0)},
        {"Espulso", drawn(redCard), {24, 24}, ink(0)},
        {"fullFlag_ITA", drawn(flagItaly), {30, 20}, ink(0)},
        {"fullFlag_FRA", drawn(flagFrance), {30, 20}, ink(0)},
        {"fullFlag_GER", drawn(flagGermany), {30, 20}, ink(0)},
        {"fullFlag_SPA", drawn(flagSpain), {30, 20}, ink(0)},
        {"fullFlag_ING", drawn(flagEngland), {30, 20}, ink(0)},
        {"set_lineup_classic_roles", drawn(classicRoles), {40, 40}, ink(0)},
        {"set_lineup_velandra_roles", drawn(velandraRoles), {40, 40}, ink(0)},
        {"set_lineup_field", drawn(halfPitch), {375, 400}, ink(0)},
        {"suggested_formation_field", drawn(suggestedFormationPitch), {375, 400}, ink(0)},
        {"match_detail_single_team_field", drawn(halfPitch), {375, 400}, ink(0)},
        {"match_detail_double_team_field", drawn(wholePitch), {375, 640}, ink(0)},
        {"dashboardfield", drawn(wholePitch), {20, 30}, ink(0)},
        {"dashboard_win", drawn(victoryBackground), {358, 230}, ink(0)},
        {"tracking_header", drawn(trackingHeader), {390, 354}, ink(0)},
    };
    std::vector<ImageCatalogueEntry> entries;
    for (const auto& row : rows) {
        // The rows are const, so the art is copied first. glyph and drawn do not set the name,
        // size, template flag and colour, so the four assignments below complete the entry; a
        // member added to Row has to be copied here as well.
        auto e = row.art;
        e.name = row.name;
        e.size = row.size;
        e.isTemplate = row.look.isTemplate;
        e.colour = row.look.colour;
        entries.push_back(std::move(e));
    }
    // The search in imageCatalogueEntry relies on this order, so both have to compare names in the
    // same way. The comparison goes by character code and is case sensitive: capitals come before
    // small letters, so Ok stands before admin.icon, and Chiudi is a different name from chiudi.
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    return entries;
}

} // namespace

// The list is built on the first call, once even if several threads ask together, and is const
// from then on. That is what lets imageCatalogueEntry hand out pointers into it: the vector does
// not grow again, so they stay valid until the program's statics are destroyed.
const std::vector<ImageCatalogueEntry>& imageCatalogue() {
    static const std::vector<ImageCatalogueEntry> entries = makeCatalogue();
    return entries;
}

// Gives a pointer into the shared list, or null for an unknown name. The caller does not own the
// entry and must not delete it.
const ImageCatalogueEntry* imageCatalogueEntry(const std::string& name) {
    const auto& entries = imageCatalogue();
    auto it =
        std::lower_bound(entries.begin(), entries.end(), name, [](const auto& e, const std::string& n) { return e.name < n; });
    // lower_bound gives the first entry not less than the name, which for an unknown name is
    // merely its neighbour, so equality has to be tested too. "closed" lands on
    // comparator_player_action and gives null. "zoom" sorts after the last entry and gives end(),
    // which must not be dereferenced, hence the end test first.
    return it != entries.end() && it->name == name ? &*it : nullptr;
}

// Turns a name into something that can be drawn. "search.icon" gives a template of 18 x 18 that
// draws code 0xe8b6 in black; "Errore" gives 60 x 60 with its glyph in 0xD93A2B; "Ammonito" gives
// 24 x 24 and calls yellowCard. An unknown name gives no artwork at all, not an empty picture.
std::optional<ui::ImageArtwork> imageCatalogueArtwork(const std::string& name) {
    const auto* e = imageCatalogueEntry(name);
    if (!e) return std::nullopt;
    ui::ImageArtwork art;
    art.size = e->size;
    art.isTemplate = e->isTemplate;
    if (e->draw) {
        // The closure copies the function pointer and the size instead of holding the entry. The
        // size passed on is the catalogue's, the same as art.size, so the drawing and the declared
        // canvas agree.
        art.draw = [draw = e->draw, size = e->size](ui::GraphicsContext& c) { draw(c, size); };
    } else {
        // A template's colour is only its coverage: black.
        const ui::Color colour = e->isTemplate ? ui::Color::black() : rgb(e->colour);
        // The colour is settled before the closure is made and copied into it with the code point
        // and the size, so drawing needs no second search of the catalogue.
        art.draw = [codePoint = e->codePoint, size = e->size, colour](ui::GraphicsContext& c) {
            drawGlyph(c, size, codePoint, colour);
        };
    }
    return art;
}

// Hands over the lookup function, not the list itself. The catalogue is built by the first lookup
// that goes through it.
void installImageCatalogue() { ui::ImageAssets::setArtworkTable(imageCatalogueArtwork); }

} // namespace drovo
