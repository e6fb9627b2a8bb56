#pragma once
// A drawing context over an RGBA canvas (cairo underneath, kept out of this
// header): paths, fills, strokes, gradients, images and text, in points with
// the context's scale. makeImage() gives the picture drawn so far. Drawing is
// deterministic for the same calls. Text uses the installed face of the font's
// family and weight, found through fontconfig ("Lato-Bold" is the Lato family's
// bold face), Inter for the system font, DejaVu Sans for families that are
// not installed and for the characters a face lacks.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/UI/Bitmap.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/Font.hpp"
#include "Platform/UI/Geometry.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/LineCap.hpp"

namespace ui {

enum class LineJoin { miter, round, bevel };
enum class BlendMode { normal, multiply, sourceIn, sourceAtop, destinationIn, copy, clear };

struct GradientStop {
    double location = 0;
    Color color;
};

// What a walk of drawings told of them (a view's, while it drew): a
// fingerprint of every call and what it drew with (the transform, the clip,
// the blend, colours, paths, texts, pictures by identity) and the canvas
// pixels those calls may reach. Two walks whose tallies of a view agree drew
// the same pixels for it.
struct DrawingTally {
    std::uint64_t hash = 0;
    // The pixels reached, x0 <= x < x1, y0 <= y < y1 (none while x1 <= x0).
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // What it drew depends on the pixels under it (a blur).
    bool readsCanvas = false;
    // The pictures drawn, by identity: a picture does not change once made.
    std::vector<std::weak_ptr<const Bitmap>> pictures;
    bool reaches() const { return x1 > x0 && y1 > y0; }
};

class UI_EXPORT GraphicsContext {
public:
    // A transparent canvas of size × scale pixels (opaque: white).
    GraphicsContext(Size size, double scale = 1, bool opaque = false);
    // An opaque canvas (white) drawn straight into the caller's pixels: rows of
    // 32-bit XRGB words, `stride` words apart, of the size size × scale pixels
    // gives (a window's surface); they outlive the context.
    GraphicsContext(Size size, double scale, std::uint32_t* pixels, int stride);
    // A context of that size and scale that changes no pixels: its drawing
    // calls are only told to the tally (it keeps the transform, the clip and
    // the path as any context does). It has no pixels to read or copy.
    static std::unique_ptr<GraphicsContext> tallyOnly(Size size, double scale);
    ~GraphicsContext();
    GraphicsContext(const GraphicsContext&) = delete;
    GraphicsContext& operator=(const GraphicsContext&) = delete;

    Size size() const { return size_; }
    double scale() const { return scale_; }

    void saveState();
    void restoreState();
    void translate(double x, double y);
    void scaleBy(double sx, double sy);
    void rotate(double radians);
    // The transform (points, as a view's) applied to what follows.
    void concatenate(const AffineTransform& transform);
    void setBlendMode(BlendMode mode);
    void setAlpha(double alpha);
    // What is drawn between the two is composed on its own and laid on the
    // canvas at once with the alpha current at the beginning (a view's alpha
    // covers its subviews together, not one by one). Inside, alpha starts at 1.
    void beginTransparencyLayer();
    void endTransparencyLayer();

    void setFillColor(const Color& c);
    void setStrokeColor(const Color& c);
    void setLineWidth(double w);
    void setLineCap(LineCap cap);
    void setLineJoin(LineJoin join);
    void setLineDash(std::vector<double> lengths, double phase = 0);

    // -- The current path --
    void beginPath();
    void moveTo(Point p);
    void lineTo(Point p);
    void curveTo(Point c1, Point c2, Point end);
    void quadCurveTo(Point control, Point end);
    void arc(Point center, double radius, double startAngle, double endAngle, bool clockwise = false);
    void addRect(Rect r);
    void addEllipse(Rect r);
    void addRoundedRect(Rect r, double cornerRadius);
    void closePath();
    void fillPath(bool evenOdd = false);
    void strokePath();
    void clipToPath(bool evenOdd = false);

    void fill(Rect r);
    void stroke(Rect r);
    void fillEllipse(Rect r);
    void clear(Rect r);
    void linearGradient(const std::vector<GradientStop>& stops, Point start, Point end);
    void radialGradient(const std::vector<GradientStop>& stops, Point center, double radius);

    // The image's pixels scaled into `rect` (named images without pixels draw nothing).
    void drawImage(const Image& image, Rect rect);
    // The image's coverage (its alpha) painted in `tint`, as a template image draws.
    void drawImage(const Image& image, Rect rect, const Color& tint);
    // Premultiplied ARGB words (width × height, rows without gaps) scaled
    // into `rect`, as drawImage draws a picture: a frame drawn for this
    // context's pixels, without turning it into straight RGBA and back.
    void drawPremultiplied(const std::uint32_t* argb, int width, int height, Rect rect);
    // Text on one baseline starting at `origin` (its top-left), in the font's
    // size; gives the x where it ended, as drawn at this context's scale (a
    // text drawn in pieces goes on from there).
    double drawText(const std::string& text, Point origin, const Font& font, const Color& color);
    // The width and height a line of text takes.
    static Size measureText(const std::string& text, const Font& font);
    // The lines of `text` broken at spaces to fit `width` (a word wider than
    // that stays whole), as labels draw and lay out their text.
    static std::vector<std::string> wrapText(const std::string& text, const Font& font, double width);
    // The face the font draws with, as fontconfig names it ("Lato Bold").
    static std::string resolvedFace(const Font& font);
    // The first character (a code point) of `text` that the face the font
    // draws with has no glyph for: drawText shows it as the missing-glyph box.
    // Line feeds and carriage returns count, unless `breaksLines` (a text laid
    // out in lines breaks there). None when the face covers them all.
    static std::optional<char32_t> missingGlyph(const std::string& text, const Font& font, bool breaksLines);

    // The bounds of what may still be drawn on (the clip and the canvas), in
    // the current user space.
    Rect clipBounds() const;
    // `rect` moved by less than a pixel so that a picture of width × height
    // pixels drawn there lies one on one on the canvas's pixels (copied, not
    // filtered: the same however a clip cuts it), when the transform only
    // moves and scales and the picture is of the size `rect` takes in pixels;
    // else `rect` as it is.
    Rect onPixelGrid(Rect rect, int width, int height) const;

    Bitmap makeBitmap() const;
    // What makeBitmap gives, written into `target` with its top left at the
    // target's pixel (x, y), cut at the target's edges.
    void copyPixels(Bitmap& target, int x, int y) const;
    // Only the pixels of `part` (x, y, width, height in this context's pixels).
    void copyPixels(Bitmap& target, int x, int y, Rect part) const;
    ImagePtr makeImage() const;
    // The canvas's own pixels as drawn so far, without a copy: rows of
    // premultiplied ARGB words (an opaque canvas's are the desktop's 32-bit
    // XRGB), pixelWidth() × pixelHeight() of them.
    int pixelWidth() const;
    int pixelHeight() const;
    const std::uint32_t* pixelRow(int y) const;
    // Writes premultiplied ARGB words into the canvas's pixels x, y (width x
    // height of them, cut at its edges): rows of `from`, `stride` words apart.
    void putPixels(int x, int y, int width, int height, const std::uint32_t* from, int stride);
    // The pixels `rect` (in the current user space) reaches, x, y, width and
    // height in the canvas's pixels, unrounded.
    Rect pixelBounds(Rect rect) const;
    // Tells this context from any other, one gone included.
    std::uint64_t identity() const { return identity_; }

    // While set, the pixels (x, y, width, height, rounded out) that each
    // drawing whose pixels come out a shade apart when a clip cuts through it
    // may reach are added to `into`: a picture drawn scaled or off the pixel
    // grid, a filled or clipped shape's curves and slanted edges, a shape stroked.
    void noteCutSensitive(std::vector<Rect>* into);

    // While set, every drawing call is told to `tally` (null: none).
    void tallyInto(DrawingTally* tally);
    DrawingTally* tally() const;
    // A drawer's own input, told to the tally: what its drawing calls do not
    // show (an animation's frame, whose pixels are handed over as they are).
    void tallyValue(std::uint64_t value);
    // False for a tallyOnly context.
    bool paints() const;

private:
    GraphicsContext(Size size, double scale, std::nullptr_t);
    void tallyCall(std::uint64_t code, std::initializer_list<double> values, int reach, Rect rect = {});
    void tallyPath();
    void tallyStops(const std::vector<GradientStop>& stops);
    void notePicture(Rect rect, int width, int height);
    void noteShape(bool stroked);
    struct State;
    std::unique_ptr<State> state_;
    Size size_;
    double scale_;
    std::uint64_t identity_;
};

// Draws into a fresh context and returns the picture (the platform's image renderer).
UI_EXPORT ImagePtr renderImage(Size size, double scale, bool opaque, const std::function<void(GraphicsContext&)>& draw);

} // namespace ui
