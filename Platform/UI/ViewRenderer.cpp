#include "Platform/UI/ViewRenderer.hpp"
#include "Platform/UI/WebPageView.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Platform/Foundation/DateFormatter.hpp"
#include "Platform/UI/ActivityIndicatorView.hpp"
#include "Platform/UI/AnimationView.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/ChartView.hpp"
#include "Platform/UI/DatePicker.hpp"
#include "Platform/UI/GradientLayer.hpp"
#include "Platform/UI/GraphicsContext.hpp"
#include "Platform/UI/ImageLayer.hpp"
#include "Platform/UI/ImageProcessing.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutDirection.hpp"
#include "Platform/UI/MapTowns.hpp"
#include "Platform/UI/MapView.hpp"
#include "Platform/UI/NavigationBar.hpp"
#include "Platform/UI/NavigationItem.hpp"
#include "Platform/UI/PageControl.hpp"
#include "Platform/UI/PresentedValues.hpp"
#include "Platform/UI/ProgressView.hpp"
#include "Platform/UI/RangeSlider.hpp"
#include "Platform/UI/Screen.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/SearchBar.hpp"
#include "Platform/UI/SearchController.hpp"
#include "Platform/UI/SegmentedControl.hpp"
#include "Platform/UI/ShapeLayer.hpp"
#include "Platform/UI/Slider.hpp"
#include "Platform/UI/Switch.hpp"
#include "Platform/UI/SystemTexts.hpp"
#include "Platform/UI/TabBar.hpp"
#include "Platform/UI/TabSwipeBar.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/TextView.hpp"
#include "Platform/UI/Toolbar.hpp"
#include "Platform/UI/ToolbarItems.hpp"
#include "Platform/UI/VisualEffectView.hpp"
#include "Platform/UI/Window.hpp"

namespace ui {

namespace {
// Named, so the helpers stay apart from those of other files in a unity batch.
namespace viewrender {

// The record texts cut are written to, and the view whose content is being drawn.
thread_local CutTextRecord* cutRecord = nullptr;
thread_local const View* drawing = nullptr;
// While a region of a window is drawn (renderWindowRegion): the view left out,
// and that views wholly outside what can be drawn on are skipped.
thread_local const View* leftOut = nullptr;
thread_local bool drawingRegion = false;
// Drawing a region into a kept picture: a view is left out only when nothing
// of it, its shadow included, can reach the region.
thread_local bool drawingDamage = false;

// What a whole picture on a kept canvas held under its one playing animation
// just before the animation was drawn: the pixels (premultiplied words) of the
// player's box, rounded out to whole pixels. While only the animation moves,
// a region inside the box starts from these and is drawn from the player on
// (what lies under it is not drawn again).
struct Underlay {
    std::uint64_t canvas = 0;
    const Window* window = nullptr;
    const View* player = nullptr;
    // The player's box in the canvas's pixels as drawn, and rounded out.
    Rect exact;
    int x = 0, y = 0, width = 0, height = 0;
    std::vector<std::uint32_t> words;
};
thread_local Underlay underlay;
// Drawing a whole picture: the player whose underlay is taken when the walk reaches it.
thread_local const View* underlayOf = nullptr;
// Drawing over an underlay: the views drawn before `skipUntil` are left out,
// and of the views holding it (`holders`) only their clips and subviews count.
thread_local const View* skipUntil = nullptr;
thread_local const std::vector<const View*>* holders = nullptr;

// What each view of a window drew in a walk, as its canvas's tally told it:
// a later walk that tells the same of a view draws the same pixels for it.
struct ViewDrawing {
    DrawingTally tally;
    // Its own pixels and its subviews', x0 <= x < x1 (none while x1 <= x0).
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // The view drawn just before it, and its place in the walk.
    const View* before = nullptr;
    std::size_t order = 0;
};
struct Drawings {
    std::unordered_map<const View*, ViewDrawing> views;
};
// The walk being told (drawing into `recordingOn`): the view drawn last and
// the one whose subviews are being drawn.
thread_local Drawings* recording = nullptr;
thread_local const GraphicsContext* recordingOn = nullptr;
thread_local ViewDrawing* recordingHolder = nullptr;
thread_local const View* recordedLast = nullptr;
// The records of the whole picture last drawn on a kept canvas (or of the
// state the regions drawn since brought it to).
struct KeptDrawings {
    std::uint64_t canvas = 0;
    const Window* window = nullptr;
    Drawings drawings;
};
thread_local KeptDrawings keptDrawings;

void widenTo(double& x0, double& y0, double& x1, double& y1, double a0, double b0, double a1, double b1) {
    if (a1 <= a0 || b1 <= b0) return;
    if (x1 <= x0 || y1 <= y0) {
        x0 = a0, y0 = b0, x1 = a1, y1 = b1;
        return;
    }
    x0 = std::min(x0, a0), y0 = std::min(y0, b0), x1 = std::max(x1, a1), y1 = std::max(y1, b1);
}

// What a view draws with: the interface style its colours resolve in.
struct Pen {
    GraphicsContext& g;
    UserInterfaceStyle style;
    Color resolve(const Color& c) const { return Color(c.resolved(style)); }
    void fillColor(const Color& c) const { g.setFillColor(resolve(c)); }
    // A rounded rectangle in the current fill colour.
    void fillRounded(Rect r, double radius) const {
        g.beginPath();
        g.addRoundedRect(r, radius);
        g.fillPath();
    }
    // A one-point frame just inside `r`.
    void frameRounded(Rect r, double radius, const Color& c) const {
        g.setStrokeColor(c);
        g.setLineWidth(1);
        g.beginPath();
        g.addRoundedRect({r.minX() + 0.5, r.minY() + 0.5, r.width() - 1, r.height() - 1}, radius);
        g.strokePath();
    }
};

bool isEmpty(Rect r) { return r.width() <= 0 || r.height() <= 0; }

// A rectangle whose corners in `mask` are rounded by `radius`.
void addCorneredRect(GraphicsContext& g, Rect r, double radius, unsigned mask) {
    radius = std::clamp(radius, 0.0, std::min(r.width(), r.height()) / 2);
    if (radius <= 0 || (mask & allCorners) == allCorners) {
        g.addRoundedRect(r, radius);
        return;
    }
    auto corner = [&](unsigned bit) { return (mask & bit) ? radius : 0.0; };
    const double tl = corner(minXMinYCorner), tr = corner(maxXMinYCorner), bl = corner(minXMaxYCorner),
                 br = corner(maxXMaxYCorner);
    g.moveTo({r.minX() + tl, r.minY()});
    g.lineTo({r.maxX() - tr, r.minY()});
    if (tr > 0) g.arc({r.maxX() - tr, r.minY() + tr}, tr, -M_PI / 2, 0);
    g.lineTo({r.maxX(), r.maxY() - br});
    if (br > 0) g.arc({r.maxX() - br, r.maxY() - br}, br, 0, M_PI / 2);
    g.lineTo({r.minX() + bl, r.maxY()});
    if (bl > 0) g.arc({r.minX() + bl, r.maxY() - bl}, bl, M_PI / 2, M_PI);
    g.lineTo({r.minX(), r.minY() + tl});
    if (tl > 0) g.arc({r.minX() + tl, r.minY() + tl}, tl, M_PI, 3 * M_PI / 2);
    g.closePath();
}

// -- Text --

// The byte length of the first `count` characters of UTF-8 text.
std::size_t prefixBytes(const std::string& text, std::size_t count) {
    std::size_t i = 0;
    while (i < text.size() && count > 0) {
        ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
        --count;
    }
    return i;
}

std::size_t characterCount(const std::string& text) {
    std::size_t n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

double widthOf(const std::string& text, const Font& font) { return GraphicsContext::measureText(text, font).width; }

// The longest start of `text` that fits `width` with an ellipsis after it.
std::string truncatedTail(const std::string& text, const Font& font, double width) {
    if (widthOf(text, font) <= width) return text;
    static const std::string ellipsis = "\u2026";
    std::size_t lo = 0, hi = characterCount(text);
    while (lo < hi) { // the most characters that still fit
        const std::size_t mid = (lo + hi + 1) / 2;
        if (widthOf(text.substr(0, prefixBytes(text, mid)) + ellipsis, font) <= width) lo = mid;
        else hi = mid - 1;
    }
    return text.substr(0, prefixBytes(text, lo)) + ellipsis;
}

std::vector<std::string> wrappedLines(const std::string& text, const Font& font, double width) {
    return GraphicsContext::wrapText(text, font, width);
}

struct TextLook {
    Font font;
    Color color = Color::label();
    TextAlignment alignment = TextAlignment::natural;
    int numberOfLines = 1;
    bool shrinkToFit = false;
    double minimumScale = 0;
};

// Text laid in `box`: lines wrapped to its width (as many as allowed, the last
// one cut with an ellipsis), the block centred vertically, as labels lay it.
void drawTextIn(const Pen& pen, const std::string& text, Rect box, TextLook look) {
    if (text.empty() || isEmpty(box)) return;
    if (look.shrinkToFit && look.numberOfLines == 1) look.font = fontShrunkToFit(text, look.font, box.width(), look.minimumScale);
    std::vector<std::string> lines = look.numberOfLines == 1
                                         ? std::vector<std::string>{text.substr(0, text.find_first_of("\r\n"))}
                                         : wrappedLines(text, look.font, box.width());
    const double lineHeight = GraphicsContext::measureText("Ag", look.font).height;
    std::size_t allowed = look.numberOfLines > 0 ? static_cast<std::size_t>(look.numberOfLines) : lines.size();
    // Never more lines than the box holds (at least one).
    allowed = std::min(allowed, std::max<std::size_t>(1, static_cast<std::size_t>(box.height() / lineHeight + 0.01)));
    // Only lines with text are lost: a trailing empty one left out cuts nothing.
    const bool cut = std::any_of(lines.begin() + static_cast<std::ptrdiff_t>(std::min(allowed, lines.size())), lines.end(),
                                 [](const std::string& line) { return !line.empty(); });
    if (lines.size() > allowed) {
        lines.resize(allowed);
        if (cut) lines.back() += "\u2026";
    }
    const double blockHeight = lineHeight * static_cast<double>(lines.size());
    double y = box.minY() + (box.height() - blockHeight) / 2;
    const Color color = pen.resolve(look.color);
    for (auto& raw : lines) {
        const std::string line = truncatedTail(raw, look.font, box.width());
        if (cutRecord && (line.size() != raw.size() || (cut && &raw == &lines.back())))
            cutRecord->cuts.push_back({drawing, text, line});
        const double width = widthOf(line, look.font);
        double x = box.minX();
        if (look.alignment == TextAlignment::center) x += (box.width() - width) / 2;
        else if (look.alignment == TextAlignment::right) x += box.width() - width;
        pen.g.drawText(line, {x, y}, look.font, color);
        y += lineHeight;
    }
}

void applyAttributes(TextLook& look, const TextAttributes& a) {
    if (a.font) look.font = *a.font;
    if (a.foregroundColor) look.color = *a.foregroundColor;
}

// An attributed text draws in its look's font and colour (`AttributedString::lookAttributes`).
void applyAttributes(TextLook& look, const std::optional<AttributedString>& text) {
    if (const TextAttributes* a = text ? text->lookAttributes() : nullptr) applyAttributes(look, *a);
}

// -- Images --

// A picture the application does not have yet: a light grey card with a
// darker frame, so a person sees where it goes.
void drawPlaceholder(const Pen& pen, Rect r, double radius) {
    if (isEmpty(r)) return;
    pen.g.setFillColor(Color(RGBA{0.86, 0.87, 0.89, 1}));
    pen.fillRounded(r, radius);
    pen.frameRounded(r, radius, Color(RGBA{0.70, 0.71, 0.74, 1}));
}

// Where an image of `size` goes in `box` for the content mode.
Rect placedImage(Size size, Rect box, ContentMode mode) {
    if (size.width <= 0 || size.height <= 0) return box;
    const double sx = box.width() / size.width, sy = box.height() / size.height;
    auto centred = [&](double w, double h) { return Rect{box.midX() - w / 2, box.midY() - h / 2, w, h}; };
    switch (mode) {
    case ContentMode::scaleToFill: return box;
    case ContentMode::scaleAspectFit: {
        const double s = std::min(sx, sy);
        return centred(size.width * s, size.height * s);
    }
    case ContentMode::scaleAspectFill: {
        const double s = std::max(sx, sy);
        return centred(size.width * s, size.height * s);
    }
    case ContentMode::center: return centred(size.width, size.height);
    case ContentMode::top: return {box.midX() - size.width / 2, box.minY(), size.width, size.height};
    case ContentMode::bottom: return {box.midX() - size.width / 2, box.maxY() - size.height, size.width, size.height};
    case ContentMode::left: return {box.minX(), box.midY() - size.height / 2, size.width, size.height};
    case ContentMode::right: return {box.maxX() - size.width, box.midY() - size.height / 2, size.width, size.height};
    }
    return box;
}

bool hasPixels(const ImagePtr& image) { return image && image->bitmap() && !image->bitmap()->empty(); }

// How an image with pixels is drawn where it is shown: a template in the
// image's own tint, else in the tint of the view showing it; any other image
// in its own colours. `automaticIsTemplate` where the platform draws images
// of the automatic mode as templates (bars, system buttons).
void drawPixels(const Pen& pen, const Image& image, Rect rect, const Color& viewTint, bool automaticIsTemplate = false) {
    const auto mode = image.renderingMode();
    const bool isTemplate =
        mode == ImageRenderingMode::alwaysTemplate || (mode == ImageRenderingMode::automatic && automaticIsTemplate);
    if (image.tintColor() && mode != ImageRenderingMode::alwaysOriginal)
        pen.g.drawImage(image, rect, pen.resolve(*image.tintColor()));
    else if (isTemplate) pen.g.drawImage(image, rect, pen.resolve(viewTint));
    else pen.g.drawImage(image, rect);
}

// An image in `rect`: its pixels, or the placeholder when it has none.
void drawImageOrPlaceholder(const Pen& pen, const ImagePtr& image, Rect rect, const Color& viewTint, double radius = 0) {
    if (hasPixels(image)) drawPixels(pen, *image, rect, viewTint);
    else drawPlaceholder(pen, rect, radius);
}

// -- Layers --

void addPath(GraphicsContext& g, const BezierPath& path) {
    for (auto& e : path.elements) {
        switch (e.kind) {
        case PathElement::Kind::move: g.moveTo(e.point); break;
        case PathElement::Kind::line: g.lineTo(e.point); break;
        // A path's "clockwise" is as seen on the screen, whose points grow downwards (the
        // bezier path's sense); the context's is the drawing context's own, the other way.
        case PathElement::Kind::arc: g.arc(e.point, e.radius, e.startAngle, e.endAngle, !e.clockwise); break;
        case PathElement::Kind::close: g.closePath(); break;
        case PathElement::Kind::rect: g.addRect(e.rect); break;
        case PathElement::Kind::roundedRect: g.addRoundedRect(e.rect, e.radius); break;
        }
    }
}

void drawGradient(const Pen& pen, const GradientLayer& layer, Rect r) {
    if (layer.colors.empty() || isEmpty(r)) return;
    std::vector<GradientStop> stops;
    const std::size_t n = layer.colors.size();
    for (std::size_t i = 0; i < n; ++i) {
        double location = i < layer.locations.size() ? layer.locations[i]
                          : n == 1                   ? 0
                                                     : static_cast<double>(i) / static_cast<double>(n - 1);
        stops.push_back({std::clamp(location, 0.0, 1.0), pen.resolve(layer.colors[i])});
    }
    auto at = [&](Point unit) { return Point{r.minX() + unit.x * r.width(), r.minY() + unit.y * r.height()}; };
    pen.g.saveState();
    pen.g.beginPath();
    pen.g.addRoundedRect(r, layer.cornerRadius);
    pen.g.clipToPath();
    if (layer.type == GradientLayer::Type::radial) {
        const Point c = at(layer.startPoint), e = at(layer.endPoint);
        pen.g.radialGradient(stops, c, std::hypot(e.x - c.x, e.y - c.y));
    } else {
        pen.g.linearGradient(stops, at(layer.startPoint), at(layer.endPoint));
    }
    pen.g.restoreState();
}

void drawShape(const Pen& pen, const ShapeLayer& layer, Rect r) {
    if (layer.path.elements.empty()) return;
    pen.g.saveState();
    pen.g.translate(r.minX(), r.minY());
    if (layer.fillColor) {
        pen.fillColor(*layer.fillColor);
        pen.g.beginPath();
        addPath(pen.g, layer.path);
        pen.g.fillPath(layer.fillsEvenOdd);
    }
    // A stroke drawn up to part of the path (a progress ring) shows no more than its share.
    if (layer.strokeColor && layer.lineWidth > 0 && layer.strokeEnd > layer.strokeStart) {
        pen.g.setStrokeColor(pen.resolve(*layer.strokeColor));
        pen.g.setLineWidth(layer.lineWidth);
        pen.g.setLineCap(layer.lineCap);
        if (!layer.lineDashPattern.empty()) pen.g.setLineDash(layer.lineDashPattern);
        pen.g.beginPath();
        if (layer.strokeStart <= 0 && layer.strokeEnd >= 1) {
            addPath(pen.g, layer.path);
        } else {
            for (auto e : layer.path.elements) { // arcs shortened to their share
                if (e.kind == PathElement::Kind::arc) {
                    double sweep = e.endAngle - e.startAngle;
                    const double from = e.startAngle + sweep * layer.strokeStart;
                    e.endAngle = e.startAngle + sweep * std::min(1.0, layer.strokeEnd);
                    e.startAngle = from;
                }
                BezierPath one;
                one.elements.push_back(e);
                addPath(pen.g, one);
            }
        }
        pen.g.strokePath();
    }
    pen.g.restoreState();
}

// The picture in the layer by its gravity; black where a fitted one leaves room.
void drawImageLayer(const Pen& pen, const ImageLayer& layer, Rect r) {
    auto image = layer.currentContents();
    if (!image || isEmpty(r)) return;
    const Size size = image->size();
    Rect to = r;
    const bool fit = layer.videoGravity == "AVLayerVideoGravityResizeAspect";
    const bool fill = layer.videoGravity == "AVLayerVideoGravityResizeAspectFill";
    if ((fit || fill) && size.width > 0 && size.height > 0) {
        const double scale = fit ? std::min(r.width() / size.width, r.height() / size.height)
                                 : std::max(r.width() / size.width, r.height() / size.height);
        to = {r.midX() - size.width * scale / 2, r.midY() - size.height * scale / 2, size.width * scale, size.height * scale};
    }
    pen.g.saveState();
    pen.g.beginPath();
    pen.g.addRect(r);
    pen.g.clipToPath();
    if (fit) {
        pen.fillColor(Color::black());
        pen.g.fill(r);
    }
    drawPixels(pen, *image, to, Color::black());
    pen.g.restoreState();
}

void drawSublayers(const Pen& pen, const Layer& layer) {
    for (auto& sub : layer.sublayers()) {
        const Rect r = sub->frame;
        if (auto* gradient = dynamic_cast<const GradientLayer*>(sub.get())) drawGradient(pen, *gradient, r);
        else if (auto* shape = dynamic_cast<const ShapeLayer*>(sub.get())) drawShape(pen, *shape, r);
        else if (auto* picture = dynamic_cast<const ImageLayer*>(sub.get())) drawImageLayer(pen, *picture, r);
        pen.g.saveState();
        pen.g.translate(r.minX(), r.minY());
        drawSublayers(pen, *sub);
        pen.g.restoreState();
    }
}

// -- Views of the toolkit --

// A label subview already showing `text` at a size of its own (it draws itself).
std::shared_ptr<Label> labelShowing(const View& view, const std::optional<std::string>& text) {
    if (!text) return nullptr;
    for (auto& sub : view.subviews())
        if (auto label = std::dynamic_pointer_cast<Label>(sub))
            if ((label->attributedText() ? label->attributedText()->string : label->text().value_or("")) == *text) return label;
    return nullptr;
}

std::shared_ptr<ImageView> imageViewShowing(const View& view, const ImagePtr& image) {
    if (!image) return nullptr;
    for (auto& sub : view.subviews())
        if (auto iv = std::dynamic_pointer_cast<ImageView>(sub))
            if (iv->image == image) return iv;
    return nullptr;
}

void drawLabel(const Pen& pen, const Label& label, Rect b) {
    const std::string text = label.attributedText() ? label.attributedText()->string : label.text().value_or("");
    TextLook look{label.font,
                  label.textColor,
                  label.textAlignment,
                  label.numberOfLines,
                  label.adjustsFontSizeToFitWidth,
                  label.minimumScaleFactor};
    applyAttributes(look, label.attributedText());
    if (label.isHighlighted && label.highlightedTextColor) look.color = *label.highlightedTextColor;
    drawTextIn(pen, text, {0, 0, b.width(), b.height()}, look);
}

// The button's content centred in its bounds less the content insets: the
// image, then the title, unless subviews laid out by the application show them.
void drawButton(const Pen& pen, Button& button, Rect b) {
    const Rect all{0, 0, b.width(), b.height()};
    if (auto background = button.backgroundImage(button.state()))
        drawImageOrPlaceholder(pen, background, all, button.tintColor());
    const Rect box = all.insetBy(button.contentEdgeInsets);
    auto image = button.currentImage();
    if (auto shown = imageViewShowing(button, image); shown && !isEmpty(shown->frame())) image = nullptr;
    const auto title = button.currentTitle();
    TextLook look{Font::system(15), Color::white(), TextAlignment::left, 1, false, 0};
    if (button.buttonType() != ButtonType::custom) look.color = button.tintColor();
    bool drawTitle = title && !title->empty();
    if (auto label = labelShowing(button, title)) {
        if (!isEmpty(label->frame())) drawTitle = false;
        look.font = label->font;
        look.color = label->textColor;
        look.numberOfLines = label->numberOfLines;
        applyAttributes(look, label->attributedText());
    } else if (auto c = button.currentTitleColor()) {
        look.color = *c;
    }
    applyAttributes(look, button.attributedTitle(button.state()));
    const Size imageSize = image ? image->size() : Size{0, 0};
    const double titleWidth = drawTitle ? std::min(widthOf(*title, look.font), std::max(0.0, box.width() - imageSize.width)) : 0;
    double x = box.midX() - (imageSize.width + titleWidth) / 2;
    switch (button.contentHorizontalAlignment) {
    case ContentHorizontalAlignment::left:
    case ContentHorizontalAlignment::leading: x = box.minX(); break;
    case ContentHorizontalAlignment::right:
    case ContentHorizontalAlignment::trailing: x = box.maxX() - imageSize.width - titleWidth; break;
    default: break;
    }
    // Right to left, the image comes after the title.
    const bool titleFirst = effectiveUserInterfaceLayoutDirection(button) == UserInterfaceLayoutDirection::rightToLeft;
    const double imageX = titleFirst ? x + titleWidth : x, titleX = titleFirst ? x : x + imageSize.width;
    if (image) {
        Rect r{imageX, box.midY() - imageSize.height / 2, imageSize.width, imageSize.height};
        r = r.insetBy(button.imageEdgeInsets);
        if (hasPixels(image)) drawPixels(pen, *image, r, button.tintColor(), button.buttonType() != ButtonType::custom);
        else drawPlaceholder(pen, r, 3);
    }
    // A side inset moves the title as the button's own layout moves its title
    // label (in full from the side it is aligned to, half when centred)
    // rather than narrowing it, which cut a title that had its room.
    double lead = 0.5, trail = 0.5;
    switch (button.contentHorizontalAlignment) {
    case ContentHorizontalAlignment::left:
    case ContentHorizontalAlignment::leading: lead = 1, trail = 0; break;
    case ContentHorizontalAlignment::right:
    case ContentHorizontalAlignment::trailing: lead = 0, trail = 1; break;
    default: break;
    }
    const auto& insets = button.titleEdgeInsets;
    if (drawTitle)
        drawTextIn(pen, *title,
                   Rect{titleX + insets.left * lead - insets.right * trail, box.minY(), titleWidth + 1, box.height()}.insetBy(
                       {insets.top, 0, insets.bottom, 0}),
                   look);
}

void drawTextField(const Pen& pen, TextField& field, Rect b) {
    const Rect all{0, 0, b.width(), b.height()};
    if (field.borderStyle == BorderStyle::roundedRect || field.borderStyle == BorderStyle::line ||
        field.borderStyle == BorderStyle::bezel) {
        const double radius = field.borderStyle == BorderStyle::roundedRect ? 5 : 0;
        if (field.borderStyle == BorderStyle::roundedRect && !field.backgroundColor()) {
            pen.g.setFillColor(Color::white());
            pen.fillRounded(all, radius);
        }
        pen.frameRounded(all, radius, Color(RGBA{0.78, 0.78, 0.8, 1}));
    }
    const double inset = field.borderStyle == BorderStyle::none ? 0 : 7;
    Rect box{inset, 0, b.width() - 2 * inset, b.height()};
    // A search bar's field: the platform's grey capsule where the program set
    // no background, the magnifying glass before the text, and the clear mark
    // while there is text to clear.
    if (const auto* search = dynamic_cast<const SearchBar*>(field.superview().get())) {
        if (!field.backgroundColor()) {
            pen.fillColor(Color(RGBA{0.46, 0.46, 0.5, 0.12}, RGBA{0.46, 0.46, 0.5, 0.24}));
            pen.fillRounded(all, std::min(10.0, b.height() / 2));
        }
        const double icon = std::clamp(b.height() - 18, 0.0, 17.0);
        // The program's own icons in their colours, the platform's symbols in grey.
        auto glass = search->image(SearchBarIcon::search, controlStateNormal);
        if (!glass) glass = Image::systemNamed("magnifyingglass");
        if (icon > 0 && hasPixels(glass)) drawPixels(pen, *glass, {8, (b.height() - icon) / 2, icon, icon}, Color::systemGray());
        box = Rect{8 + icon + 6, 0, std::max(0.0, b.width() - (8 + icon + 6) - 8), b.height()};
        if (field.isEditing() && !field.text().empty()) {
            auto clear = search->image(SearchBarIcon::clear, controlStateNormal);
            if (!clear) clear = Image::systemNamed("x.circle.fill");
            if (icon > 0 && hasPixels(clear))
                drawPixels(pen, *clear, {b.width() - 8 - icon, (b.height() - icon) / 2, icon, icon}, Color::systemGray());
            box = box.insetBy({0, 0, 0, icon + 6});
        }
    }
    if (field.leftView && !field.leftView->superview() && field.leftViewMode != TextFieldViewMode::never)
        box = box.insetBy({0, field.leftView->bounds().width(), 0, 0});
    if (field.rightView && field.rightView->superview().get() == &field)
        box = box.insetBy({0, 0, 0, field.rightView->bounds().width()});
    TextLook look{field.effectiveFont(), field.textColor.value_or(Color::label()), field.textAlignment, 1, false, 0};
    std::string text = field.text();
    if (text.empty()) {
        text = field.placeholder().value_or("");
        // In the colour the program gave the placeholder (system grey unless told).
        look.color = field.placeholderLabel()->textColor;
        applyAttributes(look, field.attributedPlaceholder());
    } else if (field.isSecureTextEntry) {
        std::string dots;
        for (std::size_t i = characterCount(text); i > 0; --i) dots += "\u2022";
        text = dots;
    } else {
        applyAttributes(look, field.attributedText());
    }
    drawTextIn(pen, text, box, look);
}

void drawTextView(const Pen& pen, const TextView& view, Rect b) {
    TextLook look{view.font.value_or(Font::system(12)), view.textColor.value_or(Color::label()), view.textAlignment, 0, false, 0};
    applyAttributes(look, view.attributedText());
    const Rect box =
        Rect{-b.minX(), -b.minY(), b.width(), std::max(b.height(), view.contentSize().height)}.insetBy(view.textContainerInset);
    // Top-aligned, as a text view lays its text.
    const auto lines = wrappedLines(view.text(), look.font, box.width() - 10);
    const double lineHeight = GraphicsContext::measureText("Ag", look.font).height;
    double y = box.minY();
    const auto& attributed = view.attributedText();
    if (!attributed || attributed->runs.size() < 2) {
        for (auto& line : lines) {
            drawTextIn(pen, line, {box.minX() + 5, y, box.width() - 10, lineHeight},
                       TextLook{look.font, look.color, look.alignment, 1, false, 0});
            y += lineHeight;
        }
        return;
    }
    // Runs of their own look (a link in the tint, or the colour the view gives
    // its links), piece by piece along each line.
    const Color linkColor = view.linkTextAttributes && view.linkTextAttributes->foregroundColor
                                ? *view.linkTextAttributes->foregroundColor
                                : view.tintColor();
    const std::string& text = view.text();
    std::size_t from = 0;
    for (const auto& line : lines) {
        const auto found = text.find(line, from);
        const std::size_t start = found == std::string::npos ? from : found;
        from = start + line.size();
        const double width = widthOf(line, look.font);
        double x = box.minX() + 5;
        if (look.alignment == TextAlignment::center) x += (box.width() - 10 - width) / 2;
        else if (look.alignment == TextAlignment::right) x += box.width() - 10 - width;
        // Each piece goes on where the one before it ended, as drawn.
        for (const auto& run : attributed->runs) {
            const std::size_t a = std::max(run.location, start), z = std::min(run.location + run.length, start + line.size());
            if (a >= z) continue;
            TextLook piece = look;
            applyAttributes(piece, run.attributes);
            if (run.attributes.link) piece.color = linkColor;
            if (run.attributes.link && view.linkTextAttributes) applyAttributes(piece, *view.linkTextAttributes);
            x = pen.g.drawText(line.substr(a - start, z - a),
                               {x, y + (lineHeight - GraphicsContext::measureText("Ag", piece.font).height) / 2}, piece.font,
                               pen.resolve(piece.color));
        }
        y += lineHeight;
    }
}

// The picture of an image view with pixels, placed by its content mode; false when it has none.
bool drawImageViewPixels(const Pen& pen, const ImageView& view, Size size) {
    auto image = view.isHighlighted && view.highlightedImage ? view.highlightedImage : view.image;
    if (!hasPixels(image)) return false;
    // A system button's image view draws the button's image as a template, as the button would.
    const auto* button = dynamic_cast<const Button*>(view.superview().get());
    const bool inSystemButton = button && button->buttonType() != ButtonType::custom;
    drawPixels(pen, *image, placedImage(image->size(), {0, 0, size.width, size.height}, view.contentMode), view.tintColor(),
               inSystemButton);
    return true;
}

void drawImageView(const Pen& pen, const ImageView& view, Rect b) {
    // An image view with no image draws nothing over its background, as on the
    // device (a picture still loading, a badge the row does not show); only an
    // image without artwork draws the placeholder.
    if (!view.image && !(view.isHighlighted && view.highlightedImage)) return;
    if (!drawImageViewPixels(pen, view, b.size)) drawPlaceholder(pen, {0, 0, b.width(), b.height()}, view.layer().cornerRadius);
}

void drawSwitch(const Pen& pen, const Switch& control, Rect b) {
    const Rect track{0, 0, std::min(b.width(), 51.0), std::min(b.height(), 31.0)};
    const Color on = control.onTintColor.value_or(Color::hex(0x34C759));
    pen.fillColor(control.isOn() ? on : Color(RGBA{0.91, 0.91, 0.92, 1}));
    pen.fillRounded(track, track.height() / 2);
    const double knob = track.height() - 4;
    const double x = control.isOn() ? track.maxX() - 2 - knob : 2;
    pen.fillColor(control.thumbTintColor.value_or(Color::white()));
    pen.g.fillEllipse({x, 2, knob, knob});
}

// One dot a page, centred in a row across the control, the current one in its
// own colour (the platform's 7-point dots, 16 points apart).
void drawPageControl(const Pen& pen, const PageControl& control, Rect b) {
    const int pages = control.numberOfPages();
    if (pages <= 0 || !control.isShowing()) return;
    constexpr double dot = 7, step = 16;
    const double width = dot + step * (pages - 1);
    const double x0 = (b.width() - width) / 2, y = (b.height() - dot) / 2;
    for (int i = 0; i < pages; ++i) {
        const bool current = i == control.currentPage();
        pen.fillColor(current ? control.currentPageIndicatorTintColor.value_or(Color::label())
                              : control.pageIndicatorTintColor.value_or(Color(RGBA{0.24, 0.24, 0.26, 0.3})));
        pen.g.fillEllipse({x0 + step * i, y, dot, dot});
    }
}

// A tab-swiping container's strip: no capsule, each title in its segment's
// width (equal shares where none is set) and its normal or selected colour,
// the selected one over the indicator. The titles keep the segmented
// control's system font: the strips' own fonts are not drawn yet.
void drawTabStrip(const Pen& pen, const TabSwipeBar& bar, Rect b) {
    const std::size_t n = bar.numberOfSegments();
    if (n == 0) return;
    double x = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double set = bar.widthForSegment(i);
        const double w = set > 0 ? set : b.width() / static_cast<double>(n);
        const Rect cell{x, 0, w, b.height()};
        x += w;
        const bool selected = static_cast<int>(i) == bar.selectedSegmentIndex();
        TextLook look{Font::system(13, FontWeight::medium), Color::label(), TextAlignment::center, 1, false, 0};
        if (const auto& color = selected && bar.selectedColor ? bar.selectedColor : bar.normalColor) look.color = *color;
        drawTextIn(pen, bar.title(i).value_or(""), cell.insetBy({0, 4, bar.indicatorHeight, 4}), look);
        if (!selected) continue;
        const double indicator = bar.indicatorWidth.value_or(w);
        pen.fillColor(bar.indicatorColor.value_or(bar.tintColor()));
        pen.fillRounded({cell.midX() - indicator / 2, b.height() - bar.indicatorHeight, indicator, bar.indicatorHeight}, 0);
    }
}

void drawSegments(const Pen& pen, const SegmentedControl& control, Rect b) {
    if (const auto* bar = dynamic_cast<const TabSwipeBar*>(&control)) return drawTabStrip(pen, *bar, b);
    const std::size_t n = control.numberOfSegments();
    const Rect all{0, 0, b.width(), b.height()};
    pen.g.setFillColor(Color(RGBA{0.46, 0.46, 0.5, 0.12}));
    pen.fillRounded(all, 8);
    if (n == 0) return;
    const double w = b.width() / static_cast<double>(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Rect cell{w * static_cast<double>(i), 0, w, b.height()};
        const bool selected = static_cast<int>(i) == control.selectedSegmentIndex();
        if (selected) {
            pen.fillColor(control.selectedSegmentTintColor.value_or(Color::white()));
            pen.fillRounded(cell.insetBy({2, 2, 2, 2}), 7);
        }
        TextLook look{Font::system(13, FontWeight::medium), Color::label(), TextAlignment::center, 1, false, 0};
        for (unsigned state : {static_cast<unsigned>(controlStateNormal), static_cast<unsigned>(controlStateSelected)}) {
            if (state == controlStateSelected && !selected) break;
            if (auto attributes = control.titleTextAttributes(state)) {
                if (attributes->font) look.font = *attributes->font;
                if (attributes->foregroundColor) look.color = *attributes->foregroundColor;
            }
        }
        drawTextIn(pen, control.title(i).value_or(""), cell.insetBy({0, 4, 0, 4}), look);
    }
}

// A toolbar (a keyboard's bar): its tint or a light grey, a hairline on top,
// its items' titles in their tint.
void drawToolbar(const Pen& pen, const Toolbar& bar, Rect b) {
    const Rect all{0, 0, b.width(), b.height()};
    if (bar.barTintColor) pen.fillColor(*bar.barTintColor);
    else if (!bar.backgroundColor()) pen.fillColor(Color(RGBA{0.97, 0.97, 0.97, 1}));
    if (bar.barTintColor || !bar.backgroundColor()) {
        pen.g.beginPath();
        pen.g.addRect(all);
        pen.g.fillPath();
    }
    pen.fillColor(Color(RGBA{0, 0, 0, 0.2}));
    pen.g.beginPath();
    pen.g.addRect({0, 0, b.width(), 0.5});
    pen.g.fillPath();
    for (const auto& place : toolbarItemPlaces(bar)) {
        const auto& item = *bar.items[place.index];
        const Rect box{place.frame.minX() - b.minX(), place.frame.minY() - b.minY(), place.frame.width(), place.frame.height()};
        Color ink = item.tintColor.value_or(bar.tintColor());
        if (!item.isEnabled) ink = Color(RGBA{0.6, 0.6, 0.6, 1});
        if (item.title && !item.title->empty())
            drawTextIn(pen, *item.title, box, TextLook{toolbarItemFont(item), ink, TextAlignment::center, 1, false, 0});
        else if (item.image) drawImageOrPlaceholder(pen, item.image, {box.midX() - 12, box.midY() - 12, 24, 24}, ink);
    }
}

// Spokes round the centre, the head spoke darkest and those behind it fading.
void drawSpinner(const Pen& pen, const ActivityIndicatorView& spinner, Rect b) {
    const double side = std::min(b.width(), b.height());
    if (side <= 0) return;
    const RGBA ink = spinner.color.value_or(Color(RGBA{0.47, 0.47, 0.5, 1})).resolved(pen.style);
    const double width = std::max(2.0, side * 0.09), outer = side / 2 - width / 2, inner = side * 0.22;
    const int head = spinner.headSpoke(), spokes = ActivityIndicatorView::spokes;
    pen.g.saveState();
    pen.g.setLineWidth(width);
    pen.g.setLineCap(LineCap::round);
    for (int i = 0; i < spokes; ++i) {
        const int behind = (head - i + spokes) % spokes;
        const double angle = -M_PI / 2 + 2 * M_PI * i / spokes;
        const double dx = std::cos(angle), dy = std::sin(angle);
        pen.g.setStrokeColor(Color(RGBA{ink.red, ink.green, ink.blue, ink.alpha * (1 - 0.8 * behind / (spokes - 1))}));
        pen.g.beginPath();
        pen.g.moveTo({b.width() / 2 + inner * dx, b.height() / 2 + inner * dy});
        pen.g.lineTo({b.width() / 2 + outer * dx, b.height() / 2 + outer * dy});
        pen.g.strokePath();
    }
    pen.g.restoreState();
}

void drawProgress(const Pen& pen, const ProgressView& view, Rect b) {
    const double h = std::min(b.height(), 4.0);
    pen.fillColor(view.trackTintColor.value_or(Color(RGBA{0.89, 0.89, 0.91, 1})));
    pen.fillRounded({0, 0, b.width(), h}, h / 2);
    pen.fillColor(view.progressTintColor.value_or(view.tintColor()));
    pen.fillRounded({0, 0, b.width() * view.progress(), h}, h / 2);
}

// The track filled in the tint up to the thumb, the rest grey, and the round
// white thumb at the value.
void drawSlider(const Pen& pen, const Slider& slider, Rect b) {
    const Rect track = slider.trackRect({0, 0, b.width(), b.height()});
    if (isEmpty(track)) return;
    const double knob = slider.thumbDiameter({0, 0, b.width(), b.height()});
    const double x = slider.thumbCentreX({0, 0, b.width(), b.height()}, slider.value());
    pen.fillColor(slider.maximumTrackTintColor.value_or(Color(RGBA{0.47, 0.47, 0.5, 0.2})));
    pen.fillRounded(track, track.height() / 2);
    pen.fillColor(slider.minimumTrackTintColor.value_or(slider.tintColor()));
    pen.fillRounded({track.minX(), track.minY(), x - track.minX(), track.height()}, track.height() / 2);
    const Rect thumb{x - knob / 2, b.height() / 2 - knob / 2, knob, knob};
    pen.fillColor(Color(RGBA{0, 0, 0, 0.12}));
    pen.g.fillEllipse({thumb.minX() - 0.5, thumb.minY() + 0.5, knob + 1, knob + 1});
    pen.fillColor(slider.thumbTintColor.value_or(Color::white()));
    pen.g.fillEllipse(thumb);
}

// The line across, tinted between the two handles, each handle its image (a
// round knob without one), and unless hidden each selected value over its handle.
void drawRangeSlider(const Pen& pen, const RangeSlider& slider, Rect b) {
    const Rect all{0, 0, b.width(), b.height()};
    const double knob = slider.handleSize(all);
    if (b.width() <= knob || knob <= 0) return;
    const auto texts = slider.visibleTexts();
    const Font minFont = slider.minLabelFont.value_or(Font::system(12));
    const Font maxFont = slider.maxLabelFont.value_or(Font::system(12));
    const double labels = texts.size() == 2 ? std::ceil(std::max(minFont.pointSize(), maxFont.pointSize()) * 1.3) : 0;
    const double midY = slider.lineY(all);
    auto xOf = [&](double v) { return slider.handleCentreX(all, v); };
    const double lower = xOf(slider.selectedMinValue()), upper = xOf(slider.selectedMaxValue());
    const double line = std::max(1.0, slider.lineHeight);
    pen.fillColor(Color(RGBA{0.47, 0.47, 0.5, 0.25}));
    pen.fillRounded({knob / 2, midY - line / 2, b.width() - knob, line}, line / 2);
    pen.fillColor(slider.tintColorBetweenHandles.value_or(slider.tintColor()));
    pen.fillRounded({lower, midY - line / 2, upper - lower, line}, line / 2);
    for (const double x : {lower, upper}) {
        const Rect handle{x - knob / 2, midY - knob / 2, knob, knob};
        if (hasPixels(slider.handleImage)) {
            drawPixels(pen, *slider.handleImage, handle, slider.tintColor());
            continue;
        }
        pen.fillColor(slider.handleColor.value_or(Color::white()));
        pen.g.fillEllipse(handle);
        if (slider.handleBorderWidth > 0) {
            pen.g.setStrokeColor(pen.resolve(slider.handleBorderColor.value_or(slider.tintColor())));
            pen.g.setLineWidth(slider.handleBorderWidth);
            pen.g.beginPath();
            pen.g.addEllipse(handle);
            pen.g.strokePath();
        }
    }
    if (labels <= 0) return;
    const double labelWidth = 48;
    drawTextIn(pen, texts[0], {std::clamp(lower - labelWidth / 2, 0.0, b.width() - labelWidth), 0, labelWidth, labels},
               TextLook{minFont, slider.minLabelColor.value_or(Color::label()), TextAlignment::center, 1, false, 0});
    drawTextIn(pen, texts[1], {std::clamp(upper - labelWidth / 2, 0.0, b.width() - labelWidth), 0, labelWidth, labels},
               TextLook{maxFont, slider.maxLabelColor.value_or(Color::label()), TextAlignment::center, 1, false, 0});
}

// -- Charts --

void chartStroke(const Pen& pen, const Color& color, double width, const std::vector<Point>& points, bool closed = false) {
    if (points.size() < 2) return;
    pen.g.setStrokeColor(pen.resolve(color));
    pen.g.setLineWidth(width);
    pen.g.beginPath();
    pen.g.moveTo(points.front());
    for (std::size_t i = 1; i < points.size(); ++i) pen.g.lineTo(points[i]);
    if (closed) pen.g.closePath();
    pen.g.strokePath();
}

// A set's value written over its bar or point (under a bar that goes below
// zero), in the set's value font and colours, through its formatter; inside
// the top of a bar that leaves no room above it.
void drawChartValue(const Pen& pen, const ChartDataSet& set, std::size_t index, Point at, bool below, double barHeight) {
    const double value = set.entries[index].y;
    std::string text;
    if (set.valueFormatter) {
        text = set.valueFormatter(value);
    } else {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%g", value);
        text = buffer;
    }
    if (text.empty()) return;
    const Font font = set.valueFont.value_or(Font::system(9));
    const double width = widthOf(text, font) + 2;
    const double height = std::ceil(font.pointSize() * 1.3);
    double y = below ? at.y + 2 : at.y - 2 - height;
    if (!below && y < 0 && barHeight >= height + 4) y = at.y + 2;
    const Color colour = set.valueColors.empty() ? Color::black() : set.valueColors[index % set.valueColors.size()];
    drawTextIn(pen, text, {at.x - width / 2, y, width, height}, TextLook{font, colour, TextAlignment::center, 1, false, 0});
}

// The plot of lines and bars: grid and axis lines, the left axis's labels at
// its ends and middle, the x axis's at each entry of the first set.
void drawChartPlot(const Pen& pen, const ChartView& chart, const ChartData& data, const Point& origin) {
    const Rect plot = chart.plotRect();
    auto at = [&](double x, double y) {
        const Point p = chart.pointFor(x, y);
        return Point{p.x - origin.x, p.y - origin.y};
    };
    const Rect area{plot.minX() - origin.x, plot.minY() - origin.y, plot.width(), plot.height()};
    // Only what lies in the visible part of x is drawn; the rest is scrolled away.
    const auto xs = chart.visibleXRange();
    const auto inView = [&](double x) { return !xs || (x >= xs->min - 1e-9 && x <= xs->max + 1e-9); };
    const auto ys = chart.drawnYRange();
    const Font labelFont = chart.leftAxis.labelFont.value_or(Font::system(10));
    if (ys && chart.leftAxis.enabled) {
        for (int i = 0; i <= 2; ++i) {
            const double value = ys->min + (ys->max - ys->min) * i / 2;
            const double y = at(0, value).y;
            if (chart.leftAxis.drawGridLinesEnabled)
                chartStroke(pen, chart.leftAxis.gridColor.value_or(Color::grey(0.85)), chart.leftAxis.gridLineWidth,
                            {{area.minX(), y}, {area.maxX(), y}});
            if (chart.leftAxis.drawLabelsEnabled)
                drawTextIn(pen, chart.leftAxis.label(value), {0, y - 6, area.minX() - 4, 12},
                           TextLook{labelFont, chart.leftAxis.labelTextColor.value_or(Color::grey(0.4)), TextAlignment::right, 1,
                                    false, 0});
        }
    }
    if (chart.xAxis.enabled && chart.xAxis.drawLabelsEnabled && !data.dataSets.empty()) {
        const bool top = chart.xAxis.labelPosition != ChartXAxisLabelPosition::bottom;
        const Font font = chart.xAxis.labelFont.value_or(Font::system(10));
        for (const auto& entry : data.dataSets.front().entries) {
            if (!inView(entry.x)) continue;
            const double x = at(entry.x, 0).x;
            drawTextIn(pen, chart.xAxis.label(entry.x), {x - 24, top ? area.minY() - 16 : area.maxY() + 3, 48, 12},
                       TextLook{font, chart.xAxis.labelTextColor.value_or(Color::grey(0.4)), TextAlignment::center, 1, false, 0});
        }
    }
    if (chart.xAxis.drawAxisLineEnabled)
        chartStroke(pen, chart.xAxis.axisLineColor.value_or(Color::grey(0.6)), chart.xAxis.axisLineWidth,
                    {{area.minX(), area.maxY()}, {area.maxX(), area.maxY()}});
    if (chart.leftAxis.drawAxisLineEnabled)
        chartStroke(pen, chart.leftAxis.axisLineColor.value_or(Color::grey(0.6)), chart.leftAxis.axisLineWidth,
                    {{area.minX(), area.minY()}, {area.minX(), area.maxY()}});
    for (const auto& set : data.dataSets) {
        if (!set.visible || set.entries.empty()) continue;
        if (chart.kind() == ChartKind::bar) {
            for (std::size_t i = 0; i < set.entries.size(); ++i) {
                const auto& e = set.entries[i];
                if (!inView(e.x)) continue;
                const Point a = at(e.x - data.barWidth / 2, std::max(0.0, e.y)),
                            z = at(e.x + data.barWidth / 2, std::min(0.0, e.y));
                pen.fillColor(set.color(i));
                pen.g.fill({a.x, a.y, z.x - a.x, z.y - a.y});
            }
            if (set.drawValuesEnabled)
                for (std::size_t i = 0; i < set.entries.size(); ++i) {
                    const auto& e = set.entries[i];
                    if (!inView(e.x)) continue;
                    const Point top = at(e.x, std::max(0.0, e.y)), bottom = at(e.x, std::min(0.0, e.y));
                    drawChartValue(pen, set, i, e.y < 0 ? bottom : top, e.y < 0, bottom.y - top.y);
                }
            continue;
        }
        std::vector<Point> points;
        std::vector<std::size_t> shown;
        for (std::size_t i = 0; i < set.entries.size(); ++i)
            if (inView(set.entries[i].x)) {
                points.push_back(at(set.entries[i].x, set.entries[i].y));
                shown.push_back(i);
            }
        if (points.empty()) continue;
        if (set.drawFilledEnabled) {
            pen.g.saveState();
            pen.g.setAlpha(set.fillAlpha);
            pen.g.setFillColor(pen.resolve(set.fillColor.value_or(set.color(0))));
            pen.g.beginPath();
            pen.g.moveTo({points.front().x, area.maxY()});
            for (const auto& p : points) pen.g.lineTo(p);
            pen.g.lineTo({points.back().x, area.maxY()});
            pen.g.closePath();
            pen.g.fillPath();
            pen.g.restoreState();
        }
        chartStroke(pen, set.color(0), std::max(0.5, set.lineWidth), points);
        const double r = set.drawCirclesEnabled ? std::min(set.circleRadius, 6.0) : 0;
        const double hole = set.drawCircleHoleEnabled ? std::min(set.circleHoleRadius, r - 1) : 0;
        for (std::size_t i = 0; set.drawCirclesEnabled && i < points.size(); ++i) {
            pen.fillColor(set.circleColors.empty() ? set.color(0) : set.circleColors[shown[i] % set.circleColors.size()]);
            pen.g.fillEllipse({points[i].x - r, points[i].y - r, 2 * r, 2 * r});
            if (hole <= 0) continue;
            pen.fillColor(set.circleHoleColor);
            pen.g.fillEllipse({points[i].x - hole, points[i].y - hole, 2 * hole, 2 * hole});
        }
        // A point's value stands clear of its circle.
        for (std::size_t i = 0; set.drawValuesEnabled && i < points.size(); ++i)
            drawChartValue(pen, set, shown[i], {points[i].x, points[i].y - r}, false, 0);
    }
}

// The first set's slices clockwise from the top, the hole and the centre text.
void drawChartPie(const Pen& pen, const ChartView& chart, const ChartData& data, Rect area) {
    if (data.dataSets.empty()) return;
    const auto& set = data.dataSets.front();
    const auto shares = data.percentages(0);
    const Point centre{area.midX(), area.midY()};
    const double radius = std::max(0.0, std::min(area.width(), area.height()) / 2 - 4);
    double angle = -1.5707963267948966;
    for (std::size_t i = 0; i < shares.size(); ++i) {
        const double sweep = shares[i] / 100 * 6.283185307179586;
        if (sweep <= 0) continue;
        pen.fillColor(set.color(i));
        pen.g.beginPath();
        pen.g.moveTo(centre);
        pen.g.arc(centre, radius, angle, angle + sweep, false);
        pen.g.closePath();
        pen.g.fillPath();
        angle += sweep;
    }
    if (chart.drawHoleEnabled) {
        const double hole = radius * chart.holeRadiusPercent;
        pen.fillColor(chart.holeColor.value_or(Color::white()));
        pen.g.fillEllipse({centre.x - hole, centre.y - hole, 2 * hole, 2 * hole});
        if (chart.centerText)
            drawTextIn(pen, *chart.centerText, {centre.x - hole, centre.y - 10, 2 * hole, 20},
                       TextLook{Font::system(13, FontWeight::medium), Color::label(), TextAlignment::center, 1, false, 0});
    }
}

// The web (a ring at the top value and at its half, a spoke an entry) and
// each set's shape over it.
void drawChartRadar(const Pen& pen, const ChartView& chart, const ChartData& data, Rect area) {
    std::size_t spokes = 0;
    for (const auto& set : data.dataSets) spokes = std::max(spokes, set.entries.size());
    if (spokes < 3) return;
    const auto ys = chart.yRange(ChartAxisDependency::left);
    const double top = ys && ys->max > 0 ? ys->max : 1;
    const Point centre{area.midX(), area.midY()};
    const double radius = std::max(0.0, std::min(area.width(), area.height()) / 2 - 16);
    auto spoke = [&](std::size_t i, double fraction) {
        const double a = -1.5707963267948966 + 6.283185307179586 * static_cast<double>(i) / static_cast<double>(spokes);
        return Point{centre.x + std::cos(a) * radius * fraction, centre.y + std::sin(a) * radius * fraction};
    };
    for (const double ring : {0.5, 1.0}) {
        std::vector<Point> web;
        for (std::size_t i = 0; i < spokes; ++i) web.push_back(spoke(i, ring));
        chartStroke(pen, Color::grey(0.8), 1, web, true);
    }
    for (std::size_t i = 0; i < spokes; ++i) chartStroke(pen, Color::grey(0.8), 1, {centre, spoke(i, 1)});
    for (const auto& set : data.dataSets) {
        if (!set.visible || set.entries.empty()) continue;
        std::vector<Point> shape;
        for (std::size_t i = 0; i < set.entries.size(); ++i)
            shape.push_back(spoke(i, std::clamp(set.entries[i].y / top, 0.0, 1.0)));
        if (set.drawFilledEnabled) {
            pen.g.saveState();
            pen.g.setAlpha(set.fillAlpha);
            pen.g.setFillColor(pen.resolve(set.fillColor.value_or(set.color(0))));
            pen.g.beginPath();
            pen.g.moveTo(shape.front());
            for (const auto& p : shape) pen.g.lineTo(p);
            pen.g.closePath();
            pen.g.fillPath();
            pen.g.restoreState();
        }
        chartStroke(pen, set.color(0), std::max(0.5, set.lineWidth), shape, true);
    }
}

void drawChart(const Pen& pen, const ChartView& chart, Rect b) {
    const auto& data = chart.data();
    if (!data || data->isEmpty()) {
        drawTextIn(pen, chart.noDataText, {0, b.height() / 2 - 10, b.width(), 20},
                   TextLook{chart.noDataFont.value_or(Font::system(12)), chart.noDataTextColor.value_or(Color::grey(0.5)),
                            TextAlignment::center, 1, false, 0});
        return;
    }
    const Point origin{b.minX(), b.minY()};
    const auto legend = chart.legendEnabled ? chart.legendEntries() : std::vector<ChartLegendEntry>{};
    const Rect area{0, 0, b.width(), b.height() - (legend.empty() ? 0 : 22)};
    if (chart.kind() == ChartKind::pie) drawChartPie(pen, chart, *data, area);
    else if (chart.kind() == ChartKind::radar) drawChartRadar(pen, chart, *data, area);
    else drawChartPlot(pen, chart, *data, origin);
    // The legend: a square of each colour before its label, in a row at the bottom.
    double x = 8;
    const Font font = chart.legendFont.value_or(Font::system(11));
    for (const auto& entry : legend) {
        pen.fillColor(entry.color);
        pen.g.fill({x, b.height() - 15, 8, 8});
        const double width = widthOf(entry.label, font);
        drawTextIn(pen, entry.label, {x + 12, b.height() - 18, width + 2, 14},
                   TextLook{font, chart.legendTextColor.value_or(Color::label()), TextAlignment::left, 1, false, 0});
        x += 12 + width + 12;
    }
}

// A plain map: land, a grid of round degrees with their values at the
// edges, the towns with their names, the user's blue dot and the red pin of
// the centre.
void drawMap(const Pen& pen, const MapView& map, Rect b) {
    const Rect all{0, 0, b.width(), b.height()};
    pen.fillColor(Color::hex(0xE9EFE2));
    pen.g.fill(all);
    const auto topLeft = map.coordinateAt({b.minX(), b.minY()});
    const auto bottomRight = map.coordinateAt({b.maxX(), b.maxY()});
    const double span = std::max(1e-9, topLeft.latitude - bottomRight.latitude);
    double step = 10;
    for (const double candidate : {10.0, 5.0, 2.0, 1.0, 0.5, 0.2, 0.1, 0.05, 0.02, 0.01, 0.005, 0.002, 0.001})
        if (b.height() * candidate / span >= 60) step = candidate;
    const Font font = Font::system(10);
    const TextLook look{font, Color::grey(0.45), TextAlignment::left, 1, false, 0};
    auto degrees = [step](double value) {
        char text[32];
        const int decimals = step >= 1 ? 0 : step >= 0.1 ? 1 : step >= 0.01 ? 2 : 3;
        std::snprintf(text, sizeof text, "%.*f°", decimals, value);
        return std::string(text);
    };
    pen.g.setStrokeColor(pen.resolve(Color::grey(0.78)));
    pen.g.setLineWidth(1);
    for (double lat = std::ceil(bottomRight.latitude / step) * step; lat <= topLeft.latitude; lat += step) {
        const double y = map.pointFor({lat, topLeft.longitude}).y - b.minY();
        pen.g.beginPath();
        pen.g.moveTo({0, y});
        pen.g.lineTo({b.width(), y});
        pen.g.strokePath();
        drawTextIn(pen, degrees(lat), {4, y - 14, 60, 12}, look);
    }
    for (double lon = std::ceil(topLeft.longitude / step) * step; lon <= bottomRight.longitude; lon += step) {
        const double x = map.pointFor({topLeft.latitude, lon}).x - b.minX();
        pen.g.beginPath();
        pen.g.moveTo({x, 0});
        pen.g.lineTo({x, b.height()});
        pen.g.strokePath();
        drawTextIn(pen, degrees(lon), {x + 3, 4, 60, 12}, look);
    }
    // The towns of the region, the larger first, each a dot with its name
    // beside it; a town whose name would cover one drawn already is left out.
    std::vector<Rect> taken;
    const Font townFont = Font::system(11, FontWeight::medium);
    for (const auto* town : mapTownsWithin(topLeft, bottomRight, map.metresPerPoint())) {
        const Point at = map.pointFor(town->coordinate);
        const Point p{at.x - b.minX(), at.y - b.minY()};
        const Rect name{p.x + 6, p.y - 8, widthOf(town->name, townFont) + 2, 16};
        const Rect whole{p.x - 4, name.minY(), name.maxX() - (p.x - 4), name.height()};
        if (std::any_of(taken.begin(), taken.end(), [&](const Rect& r) {
                return r.minX() < whole.maxX() && whole.minX() < r.maxX() && r.minY() < whole.maxY() && whole.minY() < r.maxY();
            }))
            continue;
        taken.push_back(whole);
        pen.fillColor(Color::white());
        pen.g.fillEllipse({p.x - 4, p.y - 4, 8, 8});
        pen.fillColor(Color::hex(0x3A3F36));
        pen.g.fillEllipse({p.x - 2.5, p.y - 2.5, 5, 5});
        drawTextIn(pen, town->name, name, TextLook{townFont, Color::hex(0x3A3F36), TextAlignment::left, 1, false, 0});
    }
    if (auto user = map.userLocation().coordinate) {
        const Point at = map.pointFor(*user);
        pen.fillColor(Color::white());
        pen.g.fillEllipse({at.x - b.minX() - 9, at.y - b.minY() - 9, 18, 18});
        pen.fillColor(Color::systemBlue());
        pen.g.fillEllipse({at.x - b.minX() - 6, at.y - b.minY() - 6, 12, 12});
    }
    // The pin stands on the centre: its point there, its head above.
    const Point centre{b.width() / 2, b.height() / 2};
    pen.fillColor(Color::hex(0xB0161E));
    pen.g.fill({centre.x - 1, centre.y - 18, 2, 18});
    pen.fillColor(Color::hex(0xE53935));
    pen.g.fillEllipse({centre.x - 8, centre.y - 32, 16, 16});
    pen.fillColor(Color::white());
    pen.g.fillEllipse({centre.x - 3, centre.y - 27, 6, 6});
}

// The compact picker: its date and its time each in a grey rounded box, side
// by side at the trailing edge (a count-down shows its hours and minutes).
void drawDatePicker(const Pen& pen, const DatePicker& picker, Rect b) {
    auto text = [&](const char* pattern) {
        return fnd::DateFormatter(pattern, fnd::TimeZone::current(), fnd::Locale::posix()).string(picker.date());
    };
    std::vector<std::string> parts;
    switch (picker.datePickerMode) {
    case DatePicker::Mode::date: parts = {text("dd/MM/yyyy")}; break;
    case DatePicker::Mode::time: parts = {text("HH:mm")}; break;
    case DatePicker::Mode::dateAndTime: parts = {text("dd/MM/yyyy"), text("HH:mm")}; break;
    case DatePicker::Mode::countDownTimer: parts = {text("HH:mm")}; break;
    }
    const Font font = Font::system(15);
    constexpr double padding = 10, gap = 6;
    std::vector<double> widths;
    double total = gap * static_cast<double>(parts.size() - 1);
    for (const auto& part : parts) {
        widths.push_back(widthOf(part, font) + 2 * padding);
        total += widths.back();
    }
    // Narrower than its texts: the boxes share the width.
    const double scale = total > b.width() ? std::max(0.0, b.width() - gap * static_cast<double>(parts.size() - 1)) /
                                                 (total - gap * static_cast<double>(parts.size() - 1))
                                           : 1;
    double x = b.width() - std::min(total, b.width());
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const Rect box{x, 0, widths[i] * scale, b.height()};
        pen.g.setFillColor(Color(RGBA{0.46, 0.46, 0.5, 0.12}));
        pen.fillRounded(box, 8);
        drawTextIn(pen, parts[i], box, TextLook{font, Color::label(), TextAlignment::center, 1, true, 0.7});
        x += box.width() + gap;
    }
}

bool isEmptyImage(const Image& image) {
    return image.name().empty() && image.size().width <= 0 && image.size().height <= 0 &&
           !(image.bitmap() && !image.bitmap()->empty());
}

// A bar's background (it reaches up under the status bar when the bar starts
// where the safe area does) and its hairline.
void drawBarBackground(const Pen& pen, View& bar, Rect b, const BarAppearance& look, const std::optional<Color>& tint,
                       bool hairlineAtTop) {
    double top = 0;
    if (!hairlineAtTop) {
        if (auto window = bar.window()) {
            const double y = bar.convertToWindow({0, 0}).y;
            if (y > 0 && std::abs(y - window->safeAreaInsets().top) < 0.5) top = -y;
        }
    }
    const Rect area{0, top, b.width(), b.height() - top};
    if (look.background != BarAppearance::Background::transparent) {
        Color fill = look.backgroundColor ? *look.backgroundColor
                     : tint               ? *tint
                                          : Color(RGBA{0.976, 0.976, 0.976, 1}, RGBA{0.09, 0.09, 0.09, 1});
        pen.fillColor(fill);
        pen.g.fill(area);
        // An empty image (no name, no size) draws nothing: the bar shows its colour.
        if (look.backgroundImage && !isEmptyImage(*look.backgroundImage))
            drawImageOrPlaceholder(pen, look.backgroundImage, area, bar.tintColor());
        // So does an empty shadow image: no hairline.
        auto* navigation = dynamic_cast<NavigationBar*>(&bar);
        if (!(navigation && navigation->shadowImage && isEmptyImage(*navigation->shadowImage))) {
            const Color line = look.shadowColor.value_or(Color(RGBA{0, 0, 0, 0.3}));
            pen.fillColor(line);
            pen.g.fill({0, hairlineAtTop ? 0 : b.height() - 1.0 / pen.g.scale(), b.width(), 1.0 / pen.g.scale()});
        }
    }
}

// A search bar: shown under a navigation bar (a navigation item's search) it
// continues that bar's background; elsewhere its own background image, tint or
// the platform's light grey (none in the minimal style, none for an empty
// image). The cancel button's title at its trailing end when it shows.
void drawSearchBar(const Pen& pen, SearchBar& search, Rect b) {
    const NavigationBar* under = nullptr;
    if (auto parent = search.superview())
        for (const auto& sibling : parent->subviews())
            if (auto* bar = dynamic_cast<const NavigationBar*>(sibling.get());
                bar && !bar->isHidden() && std::abs(bar->frame().maxY() - search.frame().minY()) < 0.5)
                under = bar;
    // A navigation item's search continues its navigation bar wherever its
    // bar stands (an active search's over the results), the bar's own tint
    // giving way to that bar's look, as the platform draws it.
    bool itemSearch = false;
    if (auto window = search.window()) {
        const std::function<void(const View&)> find = [&](const View& v) {
            if (itemSearch || v.isHidden()) return;
            if (auto* bar = dynamic_cast<const NavigationBar*>(&v)) {
                const auto item = bar->topItem();
                if (item && item->searchController && item->searchController->searchBar().get() == &search) {
                    under = bar;
                    itemSearch = true;
                }
                return;
            }
            for (const auto& sub : v.subviews()) find(*sub);
        };
        find(*window);
    }
    const Rect all{0, 0, b.width(), b.height()};
    const bool ownLook = search.backgroundImage || (search.barTintColor && !itemSearch);
    if (under && !ownLook) {
        drawBarBackground(pen, search, b, under->currentAppearance(), under->barTintColor, false);
    } else if (search.backgroundImage) {
        if (!isEmptyImage(*search.backgroundImage)) drawImageOrPlaceholder(pen, search.backgroundImage, all, search.tintColor());
    } else if (search.barTintColor) {
        pen.fillColor(*search.barTintColor);
        pen.g.fill(all);
    } else if (search.searchBarStyle != SearchBarStyle::minimal) {
        pen.fillColor(Color(RGBA{0.976, 0.976, 0.976, 1}, RGBA{0.09, 0.09, 0.09, 1}));
        pen.g.fill(all);
    }
    if (!search.showsCancelButton()) return;
    const auto& field = search.searchTextField();
    const double x = field->frame().maxX() + 8;
    TextLook look{Font::system(17), under ? under->tintColor() : search.tintColor(), TextAlignment::left, 1, false, 0};
    drawTextIn(pen, systemText::cancel, {x, 0, std::max(0.0, b.width() - x - 8), b.height()}, look);
}

void drawTabBar(const Pen& pen, TabBar& bar, Rect b) {
    drawBarBackground(pen, bar, b, bar.standardAppearance, bar.barTintColor, true);
}

// One tab: its image, title and badge, as its bar's appearance has them.
void drawTabBarButton(const Pen& pen, TabBarButton& button, Rect b) {
    auto* bar = dynamic_cast<TabBar*>(button.superview().get());
    auto item = button.item();
    if (!bar || !item) return;
    const bool selected = item == bar->selectedItem;
    const auto& state = selected ? bar->standardAppearance.stackedLayoutAppearance.selected
                                 : bar->standardAppearance.stackedLayoutAppearance.normal;
    const Rect cell{0, 0, b.width(), b.height()};
    const Color selectedColor = bar->tintColor();
    const Color normalColor = bar->unselectedItemTintColor.value_or(Color(RGBA{0.6, 0.6, 0.6, 1}));
    const Color colour = state.iconColor.value_or(selected ? selectedColor : normalColor);
    auto image = selected && item->selectedImage ? item->selectedImage : item->image;
    if (image) {
        Size size = image->size();
        if (size.width <= 0 || size.height <= 0) size = {25, 25};
        const double s = std::min(1.0, 30 / std::max(size.width, size.height));
        Rect r{cell.midX() - size.width * s / 2, cell.minY() + 5, size.width * s, size.height * s};
        r = r.insetBy(item->imageInsets);
        // The bar's selection indicator, behind the selected tab's icon and centred on it.
        if (selected && hasPixels(bar->selectionIndicatorImage)) {
            const Size is = bar->selectionIndicatorImage->size();
            const Rect behind{r.midX() - is.width / 2, r.midY() - is.height / 2, is.width, is.height};
            drawPixels(pen, *bar->selectionIndicatorImage, behind, colour, false);
        }
        if (hasPixels(image)) drawPixels(pen, *image, r, colour, true);
        else {
            pen.g.setFillColor(Color(pen.resolve(colour).light().red, pen.resolve(colour).light().green,
                                     pen.resolve(colour).light().blue, 0.35));
            pen.fillRounded(r, 5);
        }
    }
    TextLook look{
        item->titleFont(selected).value_or(Font::system(10, FontWeight::medium)), colour, TextAlignment::center, 1, false, 0};
    applyAttributes(look, state.titleTextAttributes);
    drawTextIn(pen, item->title.value_or(""), {cell.minX() + 2, cell.minY() + 33, cell.width() - 4, 14}, look);
    if (item->badgeValue) {
        const Font font = Font::system(13);
        const double w = std::max(18.0, widthOf(*item->badgeValue, font) + 10);
        const Rect badge{cell.midX() + 6, cell.minY() + 2, w, 18};
        pen.fillColor(item->badgeColor.value_or(Color::hex(0xFF3B30)));
        pen.fillRounded(badge, 9);
        drawTextIn(pen, *item->badgeValue, badge, TextLook{font, Color::white(), TextAlignment::center, 1, false, 0});
    }
}

void drawNavigationBar(const Pen& pen, NavigationBar& bar, Rect b) {
    drawBarBackground(pen, bar, b, bar.currentAppearance(), bar.barTintColor, false);
}

// The back button, an item's title or image, or the bar's title, as the bar's appearance has them.
void drawNavigationBarItem(const Pen& pen, NavigationBarItemView& view, Rect b) {
    auto* bar = dynamic_cast<NavigationBar*>(view.superview().get());
    if (!bar) return;
    const BarAppearance look = bar->currentAppearance();
    const double height = b.height();
    switch (view.kind()) {
    case NavigationBarItemView::Kind::back: {
        TextLook backLook{Font::system(17), bar->tintColor(), TextAlignment::left, 1, false, 0};
        applyAttributes(backLook, look.backButtonTitleTextAttributes);
        // The appearance's own arrow where it has one (its colours, else the
        // bar's tint), else the system's chevron in the tint.
        if (hasPixels(look.backIndicatorImage)) {
            Size size = look.backIndicatorImage->size();
            if (size.width <= 0 || size.height <= 0) size = {12, 20};
            drawPixels(pen, *look.backIndicatorImage, {0, (height - size.height) / 2, size.width, size.height}, bar->tintColor(),
                       true);
        } else {
            drawTextIn(pen, "\u2039", {0, 0, 14, height},
                       TextLook{Font::system(28), bar->tintColor(), TextAlignment::left, 1, false, 0});
        }
        drawTextIn(pen, view.text(), {16, 0, std::max(0.0, b.width() - 16) + 1, height}, backLook);
        break;
    }
    case NavigationBarItemView::Kind::item: {
        auto item = view.item();
        if (!item) return;
        if (item->image) {
            Size size = item->image->size();
            if (size.width <= 0 || size.height <= 0) size = {24, 24};
            const Rect r{0, (height - size.height) / 2, size.width, size.height};
            if (hasPixels(item->image)) drawPixels(pen, *item->image, r, item->tintColor.value_or(bar->tintColor()), true);
            else drawPlaceholder(pen, r, 4);
            return;
        }
        TextLook itemLook{barButtonItemFont(*item, look.buttonTitleTextAttributes),
                          item->tintColor.value_or(bar->tintColor()),
                          TextAlignment::left,
                          1,
                          false,
                          0};
        applyAttributes(itemLook, look.buttonTitleTextAttributes);
        if (auto own = item->titleTextAttributes.find(0); own != item->titleTextAttributes.end())
            applyAttributes(itemLook, own->second);
        if (!item->isEnabled) itemLook.color = Color::systemGray();
        drawTextIn(pen, view.text(), {0, 0, b.width() + 1, height}, itemLook);
        break;
    }
    case NavigationBarItemView::Kind::title: {
        TextLook titleLook{Font::system(17, FontWeight::semibold), Color::label(), TextAlignment::center, 1, false, 0};
        applyAttributes(titleLook, bar->titleTextAttributes);
        applyAttributes(titleLook, look.titleTextAttributes);
        drawTextIn(pen, view.text(), {0, 0, b.width(), height}, titleLook);
        break;
    }
    }
}

void drawBlur(const Pen& pen, View& view, Rect b, const BlurEffect& effect) {
    // What the canvas holds under the view, blurred in place, then the wash.
    const double scale = pen.g.scale();
    const Point origin = view.convertToWindow({b.minX(), b.minY()});
    const Rect pixels{std::round(origin.x * scale), std::round(origin.y * scale), std::round(b.width() * scale),
                      std::round(b.height() * scale)};
    // Told as a blur of what lies under it (a fresh picture each time):
    // drawn again wherever what lies under it changed.
    DrawingTally* const told = pen.g.tally();
    if (told) {
        told->readsCanvas = true;
        pen.g.tallyValue(static_cast<std::uint64_t>(std::lround(effect.radius() * scale * 1000)));
        pen.g.tallyInto(nullptr);
    }
    if (auto canvas = pen.g.makeImage())
        if (auto under = ImageProcessing::cropped(*canvas, pixels))
            if (auto blurred = ImageProcessing::bokehBlurred(*under, effect.radius() * scale)) {
                pen.g.clear({0, 0, b.width(), b.height()});
                pen.g.drawImage(*blurred, {0, 0, b.width(), b.height()});
            }
    pen.g.tallyInto(told);
    pen.g.setFillColor(effect.tint());
    pen.g.fill({0, 0, b.width(), b.height()});
}

struct ContentDrawers {
    std::mutex mutex;
    std::vector<ContentDrawer> drawers;
};

ContentDrawers& contentDrawers() {
    static auto* drawers = new ContentDrawers();
    return *drawers;
}

bool drawOtherContent(GraphicsContext& g, View& view, Rect b) {
    std::vector<ContentDrawer> drawers;
    {
        std::lock_guard lock(contentDrawers().mutex);
        drawers = contentDrawers().drawers;
    }
    for (const auto& drawer : drawers) {
        g.saveState();
        const bool drew = drawer(g, view, b.size);
        g.restoreState();
        if (drew) return true;
    }
    return false;
}

// What the view itself shows, over its background and under its subviews.
void drawContent(const Pen& pen, View& view, Rect b) {
    if (auto* label = dynamic_cast<Label*>(&view)) drawLabel(pen, *label, b);
    else if (auto* button = dynamic_cast<Button*>(&view)) drawButton(pen, *button, b);
    else if (auto* field = dynamic_cast<TextField*>(&view)) drawTextField(pen, *field, b);
    else if (auto* text = dynamic_cast<TextView*>(&view)) drawTextView(pen, *text, b);
    else if (auto* image = dynamic_cast<ImageView*>(&view)) drawImageView(pen, *image, b);
    else if (auto* toggle = dynamic_cast<Switch*>(&view)) drawSwitch(pen, *toggle, b);
    else if (auto* segments = dynamic_cast<SegmentedControl*>(&view)) drawSegments(pen, *segments, b);
    else if (auto* dots = dynamic_cast<PageControl*>(&view)) drawPageControl(pen, *dots, b);
    else if (auto* progress = dynamic_cast<ProgressView*>(&view)) drawProgress(pen, *progress, b);
    else if (auto* spinner = dynamic_cast<ActivityIndicatorView*>(&view)) drawSpinner(pen, *spinner, b);
    else if (auto* slider = dynamic_cast<Slider*>(&view)) drawSlider(pen, *slider, b);
    else if (auto* range = dynamic_cast<RangeSlider*>(&view)) drawRangeSlider(pen, *range, b);
    else if (auto* map = dynamic_cast<MapView*>(&view)) drawMap(pen, *map, b);
    else if (auto* chart = dynamic_cast<ChartView*>(&view)) drawChart(pen, *chart, b);
    else if (auto* picker = dynamic_cast<DatePicker*>(&view); picker && !picker->showsWheels()) drawDatePicker(pen, *picker, b);
    else if (auto* toolbar = dynamic_cast<Toolbar*>(&view)) drawToolbar(pen, *toolbar, b);
    else if (auto* tabs = dynamic_cast<TabBar*>(&view)) drawTabBar(pen, *tabs, b);
    else if (auto* tab = dynamic_cast<TabBarButton*>(&view)) drawTabBarButton(pen, *tab, b);
    else if (auto* navigation = dynamic_cast<NavigationBar*>(&view)) drawNavigationBar(pen, *navigation, b);
    else if (auto* barItem = dynamic_cast<NavigationBarItemView*>(&view)) drawNavigationBarItem(pen, *barItem, b);
    else if (auto* search = dynamic_cast<SearchBar*>(&view)) drawSearchBar(pen, *search, b);
    else if (auto* page = dynamic_cast<WebPageView*>(&view)) page->drawPage(pen.g);
    else drawOtherContent(pen.g, view, b);
}

// Keeps the canvas's pixels under the player's box `b` (in its own points).
void takeUnderlay(GraphicsContext& g, Rect b) {
    const Rect exact = g.pixelBounds({0, 0, b.width(), b.height()});
    const int x0 = std::max(0, static_cast<int>(std::floor(exact.minX())));
    const int y0 = std::max(0, static_cast<int>(std::floor(exact.minY())));
    const int x1 = std::min(g.pixelWidth(), static_cast<int>(std::ceil(exact.maxX())));
    const int y1 = std::min(g.pixelHeight(), static_cast<int>(std::ceil(exact.maxY())));
    if (x1 <= x0 || y1 <= y0) return;
    underlay.exact = exact;
    underlay.x = x0;
    underlay.y = y0;
    underlay.width = x1 - x0;
    underlay.height = y1 - y0;
    const std::size_t words = static_cast<std::size_t>(underlay.width) * static_cast<std::size_t>(underlay.height);
    if (underlay.words.size() != words) underlay.words.resize(words);
    for (int y = y0; y < y1; ++y)
        std::memcpy(underlay.words.data() + static_cast<std::size_t>(y - y0) * static_cast<std::size_t>(underlay.width),
                    g.pixelRow(y) + x0, static_cast<std::size_t>(underlay.width) * sizeof(std::uint32_t));
    underlay.canvas = g.identity();
}

// The view with its top left at the context's origin.
void drawView(GraphicsContext& g, View& view) {
    // Over an underlay: from the player on everything is drawn; before it only
    // the way down to it.
    bool passage = false;
    if (skipUntil) {
        if (&view == skipUntil) skipUntil = nullptr;
        else if (std::find(holders->begin(), holders->end(), &view) == holders->end()) return;
        else passage = true;
    }
    // What an animation shows of it now (its own values when none runs).
    const PresentedValues shown = presentedValues(view);
    if (view.isHidden() || shown.alpha <= 0 || &view == leftOut) return;
    const Rect b{shown.boundsOrigin, shown.frame.size};
    if (&view == underlayOf) {
        underlayOf = nullptr;
        takeUnderlay(g, b);
    }
    // Drawing a region, a view wholly outside it draws nothing there (its
    // text may stand a little past its box); what it holds may still reach it,
    // unless it clips.
    bool outside = false;
    if (drawingRegion && !passage) {
        const Rect clip = g.clipBounds();
        double margin = 8;
        if (drawingDamage && view.layer().shadowOpacity > 0)
            margin = std::max(margin, 2 * view.layer().shadowRadius + std::max(std::abs(view.layer().shadowOffset.width),
                                                                               std::abs(view.layer().shadowOffset.height)));
        outside = b.width() + 2 * margin <= 0 || clip.maxX() < -margin || clip.maxY() < -margin ||
                  clip.minX() > b.width() + margin || clip.minY() > b.height() + margin;
        if (outside && (view.clipsToBounds() || dynamic_cast<ScrollView*>(&view))) return;
        // Nor does what it holds inside its own bounds (a list's rows far from it).
        if (outside && std::all_of(view.subviews().begin(), view.subviews().end(), [&](const auto& sub) {
                const Rect f = sub->frame();
                return f.minX() >= b.minX() - margin && f.minY() >= b.minY() - margin && f.maxX() <= b.maxX() + margin &&
                       f.maxY() <= b.maxY() + margin;
            }))
            return;
    }
    // Told to the walk's records, each view on its own.
    ViewDrawing* record = nullptr;
    ViewDrawing* const holder = recordingHolder;
    DrawingTally* const outerTally = g.tally();
    if (recording && &g == recordingOn) {
        auto [it, fresh] = recording->views.try_emplace(&view);
        record = &it->second;
        if (fresh) {
            record->before = recordedLast;
            record->order = recording->views.size();
        }
        recordedLast = &view;
        recordingHolder = record;
        g.tallyInto(&record->tally);
    }
    const Layer& layer = view.layer();
    const Pen pen{g, view.traitCollection().userInterfaceStyle};
    const bool group = shown.alpha < 1;
    g.saveState();
    if (group) {
        g.setAlpha(shown.alpha);
        g.beginTransparencyLayer();
    }
    const Rect all{0, 0, b.width(), b.height()};
    // Scroll views clip their content, as the platform's do.
    if (view.clipsToBounds() || dynamic_cast<ScrollView*>(&view)) {
        g.beginPath();
        addCorneredRect(g, all, layer.cornerRadius, layer.maskedCorners);
        g.clipToPath();
    }
    if (!passage) {
        if (auto* effectView = dynamic_cast<VisualEffectView*>(&view); effectView && effectView->effect)
            drawBlur(pen, view, b, *effectView->effect);
        if (const auto& bg = shown.background) {
            pen.fillColor(*bg);
            g.beginPath();
            addCorneredRect(g, all, layer.cornerRadius, layer.maskedCorners);
            g.fillPath();
        }
        g.saveState();
        g.translate(-b.minX(), -b.minY());
        drawSublayers(pen, layer);
        g.restoreState();
        drawing = &view;
        if (!outside) drawContent(pen, view, b);
        drawing = nullptr;
    }
    // Siblings stack by their layers' z position, then in order.
    std::vector<std::shared_ptr<View>> subviews = view.subviews();
    std::stable_sort(subviews.begin(), subviews.end(),
                     [](const auto& l, const auto& r) { return l->layer().zPosition < r->layer().zPosition; });
    for (auto& sub : subviews) {
        const PresentedValues subShown = presentedValues(*sub);
        const Rect f = subShown.frame;
        g.saveState();
        g.translate(f.minX() - b.minX(), f.minY() - b.minY());
        if (!subShown.transform.isIdentity()) {
            g.translate(f.width() / 2, f.height() / 2);
            g.concatenate(subShown.transform);
            g.translate(-f.width() / 2, -f.height() / 2);
        }
        drawView(g, *sub);
        g.restoreState();
    }
    if (record) g.tallyInto(&record->tally);
    if (layer.borderWidth > 0 && layer.borderColor) {
        g.setStrokeColor(pen.resolve(*layer.borderColor));
        g.setLineWidth(layer.borderWidth);
        const double h = layer.borderWidth / 2;
        g.beginPath();
        addCorneredRect(g, {h, h, b.width() - layer.borderWidth, b.height() - layer.borderWidth},
                        std::max(0.0, layer.cornerRadius - h), layer.maskedCorners);
        g.strokePath();
    }
    if (group) {
        g.endTransparencyLayer();
        g.setAlpha(1); // the walk draws with full alpha outside the layers
    }
    g.restoreState();
    if (record) {
        const DrawingTally& t = record->tally;
        widenTo(record->x0, record->y0, record->x1, record->y1, t.x0, t.y0, t.x1, t.y1);
        if (holder) widenTo(holder->x0, holder->y0, holder->x1, holder->y1, record->x0, record->y0, record->x1, record->y1);
        recordingHolder = holder;
        g.tallyInto(outerTally);
    }
}

// The part of the window (in its points) into a context of that part's size:
// black behind every screen, the views reaching it drawn, texts not reported
// as cut again (the whole picture reported them). `damage` keeps the shadows
// of views beside the part.
void drawWindowPart(GraphicsContext& context, Window& window, Rect part, const View* without, bool damage,
                    bool overUnderlay = false) {
    if (!overUnderlay) {
        context.setFillColor(Color::black());
        context.fill({0, 0, part.width(), part.height()});
    }
    const Rect f = window.frame();
    context.translate(f.minX() - Screen::main().bounds().minX() - part.minX(),
                      f.minY() - Screen::main().bounds().minY() - part.minY());
    auto* const record = cutRecord;
    cutRecord = nullptr;
    leftOut = without;
    drawingRegion = true;
    drawingDamage = damage;
    drawView(context, window);
    drawingDamage = false;
    drawingRegion = false;
    leftOut = nullptr;
    cutRecord = record;
}
// The window's one playing animation, when what is drawn under it can be kept:
// it and the views holding it untransformed, those wholly opaque (no
// transparency layer). `holders`: those views, up to the window.
struct Backed {
    const AnimationView* player = nullptr;
    std::vector<const View*> holders;
};
void findPlayers(const View& view, std::vector<const AnimationView*>& into) {
    if (view.isHidden() || view.alpha() <= 0.01 || into.size() > 1) return;
    if (auto* player = dynamic_cast<const AnimationView*>(&view);
        player && player->isAnimationPlaying() && player->animation() && player->animation()->drawable())
        into.push_back(player);
    for (const auto& sub : view.subviews()) findPlayers(*sub, into);
}
std::optional<Backed> backedPlayer(const Window& window) {
    std::vector<const AnimationView*> players;
    findPlayers(window, players);
    if (players.size() != 1) return std::nullopt;
    Backed backed{players.front(), {}};
    if (!presentedValues(*backed.player).transform.isIdentity()) return std::nullopt;
    for (auto v = backed.player->superview(); v; v = v->superview()) {
        const PresentedValues shown = presentedValues(*v);
        if (shown.alpha < 1 || (v.get() != &window && !shown.transform.isIdentity())) return std::nullopt;
        backed.holders.push_back(v.get());
        if (v.get() == &window) return backed;
    }
    return std::nullopt;
}
} // namespace viewrender
} // namespace

bool drawImageViewContent(GraphicsContext& context, const ImageView& view, UserInterfaceStyle style) {
    return viewrender::drawImageViewPixels(viewrender::Pen{context, style}, view, view.bounds().size);
}

void addContentDrawer(ContentDrawer drawer) {
    if (!drawer) return;
    auto& all = viewrender::contentDrawers();
    std::lock_guard lock(all.mutex);
    all.drawers.push_back(std::move(drawer));
}

Bitmap renderOtherContent(View& view) {
    // A one-pixel try first: most views are of no drawer's kind, and a
    // full-size canvas for each would be wasted.
    {
        GraphicsContext probe({1, 1}, 1, false);
        if (!viewrender::drawOtherContent(probe, view, view.bounds())) return {};
    }
    const Size size = view.bounds().size;
    if (size.width < 1 || size.height < 1) return {};
    GraphicsContext context(size, 1, false);
    viewrender::drawOtherContent(context, view, view.bounds());
    return context.makeBitmap();
}

CutTextRecord::CutTextRecord() : outer_(viewrender::cutRecord) { viewrender::cutRecord = this; }
CutTextRecord::~CutTextRecord() { viewrender::cutRecord = outer_; }

void drawViewTree(GraphicsContext& context, View& view) { viewrender::drawView(context, view); }

Rect placedContent(Size size, Rect box, ContentMode mode) { return viewrender::placedImage(size, box, mode); }

Bitmap renderWindow(Window& window) { return renderWindow(window, Screen::main().bounds().size, Screen::main().scale()); }

Bitmap renderWindow(Window& window, Size size, double scale) {
    // The pass the platform runs before a frame: pending layouts and drawing.
    window.layoutIfNeeded();
    GraphicsContext context(size, scale, true);
    context.setFillColor(Color::black());
    context.fill({0, 0, size.width, size.height});
    const Rect f = window.frame();
    context.translate(f.minX() - Screen::main().bounds().minX(), f.minY() - Screen::main().bounds().minY());
    viewrender::drawView(context, window);
    return context.makeBitmap();
}

void renderWindow(Window& window, GraphicsContext& canvas) {
    window.layoutIfNeeded();
    canvas.saveState();
    canvas.setFillColor(Color::black());
    canvas.fill({0, 0, canvas.size().width, canvas.size().height});
    const Rect f = window.frame();
    canvas.translate(f.minX() - Screen::main().bounds().minX(), f.minY() - Screen::main().bounds().minY());
    // What lies under the one playing animation is kept as the walk reaches it.
    auto& underlay = viewrender::underlay;
    // Its buffer is kept: a fresh one of megabytes was faulted in page by page.
    underlay.canvas = 0;
    underlay.window = nullptr;
    underlay.player = nullptr;
    if (const auto backed = viewrender::backedPlayer(window)) {
        underlay.window = &window;
        underlay.player = backed->player;
        viewrender::underlayOf = backed->player;
    }
    // Each view's drawing is told, so that after work on the main queue only
    // the views that draw otherwise need drawing again.
    viewrender::Drawings drawings;
    viewrender::recording = &drawings;
    viewrender::recordingOn = &canvas;
    viewrender::recordedLast = nullptr;
    viewrender::drawView(canvas, window);
    viewrender::recording = nullptr;
    viewrender::recordingOn = nullptr;
    viewrender::underlayOf = nullptr;
    canvas.restoreState();
    viewrender::keptDrawings = {canvas.identity(), &window, std::move(drawings)};
}

namespace {
bool sameDrawing(const viewrender::ViewDrawing& a, const viewrender::ViewDrawing& b) {
    const DrawingTally &s = a.tally, &t = b.tally;
    if (s.hash != t.hash || a.before != b.before || s.x0 != t.x0 || s.y0 != t.y0 || s.x1 != t.x1 || s.y1 != t.y1 ||
        s.readsCanvas != t.readsCanvas || s.pictures.size() != t.pictures.size())
        return false;
    // The same picture: still alive (a new one may take a gone one's address).
    for (std::size_t i = 0; i < s.pictures.size(); ++i) {
        const auto p = s.pictures[i].lock();
        if (!p || p != t.pictures[i].lock()) return false;
    }
    return true;
}
} // namespace

std::optional<std::vector<Rect>> changedWindowParts(Window& window, const GraphicsContext& canvas) {
    auto& kept = viewrender::keptDrawings;
    if (kept.canvas != canvas.identity() || kept.window != &window || !canvas.paints()) return std::nullopt;
    window.layoutIfNeeded();
    // The walk a whole picture takes, painting nothing.
    const auto tallying = GraphicsContext::tallyOnly(canvas.size(), canvas.scale());
    viewrender::Drawings now;
    {
        const Rect f = window.frame();
        tallying->translate(f.minX() - Screen::main().bounds().minX(), f.minY() - Screen::main().bounds().minY());
        auto* const record = viewrender::cutRecord;
        viewrender::cutRecord = nullptr;
        viewrender::recording = &now;
        viewrender::recordingOn = tallying.get();
        viewrender::recordedLast = nullptr;
        viewrender::drawView(*tallying, window);
        viewrender::recording = nullptr;
        viewrender::recordingOn = nullptr;
        viewrender::cutRecord = record;
    }
    viewrender::Drawings then = std::exchange(kept.drawings, std::move(now));
    const viewrender::Drawings& current = kept.drawings;
    // Pixels, x0, y0, x1, y1; with the place in its walk of the view that
    // drew them (then or now), and whether that walk is the earlier one.
    struct Changed {
        double x0, y0, x1, y1;
        std::size_t order;
        bool before;
    };
    std::vector<Changed> changed;
    const auto add = [&changed](const viewrender::ViewDrawing& d, bool before) {
        if (d.x1 > d.x0 && d.y1 > d.y0) changed.push_back({d.x0, d.y0, d.x1, d.y1, d.order, before});
    };
    for (const auto& [view, drawn] : current.views) {
        const auto it = then.views.find(view);
        if (it != then.views.end() && sameDrawing(it->second, drawn)) continue;
        add(drawn, false);
        if (it != then.views.end()) add(it->second, true);
    }
    for (const auto& [view, drawn] : then.views)
        if (!current.views.count(view)) add(drawn, true);
    // What draws from the pixels under it draws again where those changed.
    std::vector<const View*> readers;
    for (bool grew = true; grew;) {
        grew = false;
        for (const auto& [view, drawn] : current.views) {
            if (!drawn.tally.readsCanvas || std::find(readers.begin(), readers.end(), view) != readers.end()) continue;
            if (std::none_of(changed.begin(), changed.end(), [&drawn](const Changed& c) {
                    return c.x0 < drawn.x1 && drawn.x0 < c.x1 && c.y0 < drawn.y1 && drawn.y0 < c.y1;
                }))
                continue;
            readers.push_back(view);
            add(drawn, false);
            grew = true;
        }
    }
    // A part under the playing animation that changed before the animation
    // is drawn leaves what was kept under it stale: drawn whole.
    const auto& underlay = viewrender::underlay;
    if (underlay.canvas == canvas.identity() && underlay.window == &window && underlay.player) {
        const auto orderIn = [&](const viewrender::Drawings& d) {
            const auto it = d.views.find(underlay.player);
            return it == d.views.end() ? std::size_t{0} : it->second.order;
        };
        const std::size_t playerThen = orderIn(then), playerNow = orderIn(current);
        const double ux0 = underlay.x, uy0 = underlay.y, ux1 = underlay.x + underlay.width, uy1 = underlay.y + underlay.height;
        for (const Changed& c : changed) {
            const std::size_t player = c.before ? playerThen : playerNow;
            if (player == 0 || c.order == player) return std::nullopt;
            if (c.order < player && c.x0 < ux1 && ux0 < c.x1 && c.y0 < uy1 && uy0 < c.y1) return std::nullopt;
        }
    }
    const double scale = canvas.scale();
    std::vector<Rect> parts;
    parts.reserve(changed.size());
    for (const Changed& c : changed) parts.push_back({c.x0 / scale, c.y0 / scale, (c.x1 - c.x0) / scale, (c.y1 - c.y0) / scale});
    return parts;
}

Bitmap renderWindowRegion(Window& window, Rect region, const View* without) {
    const Size size{std::max(1.0, std::ceil(region.width())), std::max(1.0, std::ceil(region.height()))};
    GraphicsContext context(size, 1, true);
    viewrender::drawWindowPart(context, window, {region.origin, size}, without, false);
    return context.makeBitmap();
}

std::optional<Rect> redrawWindowRegion(Window& window, Bitmap& picture, Rect region, double scale) {
    const auto drawn = redrawWindowRegions(window, picture, {region}, scale);
    if (!drawn) return std::nullopt;
    return drawn->empty() ? Rect{} : drawn->front();
}

std::optional<std::vector<Rect>> redrawWindowRegions(Window& window, Bitmap& picture, const std::vector<Rect>& regions,
                                                     double scale) {
    const Size screen = Screen::main().bounds().size;
    if (scale <= 0 || picture.width != std::max(1, static_cast<int>(std::lround(screen.width * scale))) ||
        picture.height != std::max(1, static_cast<int>(std::lround(screen.height * scale))))
        return std::nullopt;
    // The regions are drawn on a canvas of the whole window's size, kept from
    // frame to frame: placed as in a whole picture, every pixel is worked out
    // from the same device coordinates (a scaled picture's filtering, a
    // gradient's steps), so it comes out the same.
    struct Canvas {
        std::unique_ptr<GraphicsContext> context;
        Size size;
        double scale = 0;
    };
    thread_local Canvas canvas;
    if (!canvas.context || canvas.size != screen || canvas.scale != scale) {
        canvas.context = std::make_unique<GraphicsContext>(screen, scale, true);
        canvas.size = screen;
        canvas.scale = scale;
    }
    auto drawn = redrawWindowRegions(window, *canvas.context, regions);
    if (drawn)
        for (const Rect& box : *drawn) canvas.context->copyPixels(picture, 0, 0, box);
    return drawn;
}

std::optional<std::vector<Rect>> redrawWindowRegions(Window& window, GraphicsContext& context, const std::vector<Rect>& regions) {
    const Size screen = Screen::main().bounds().size;
    const double scale = context.scale();
    const int width = context.pixelWidth(), height = context.pixelHeight();
    if (context.size() != screen || width != std::max(1, static_cast<int>(std::lround(screen.width * scale))) ||
        height != std::max(1, static_cast<int>(std::lround(screen.height * scale))))
        return std::nullopt;
    std::vector<Rect> boxes;
    for (const Rect& region : regions) {
        const int x0 = std::clamp(static_cast<int>(std::floor(region.minX() * scale)), 0, width);
        const int y0 = std::clamp(static_cast<int>(std::floor(region.minY() * scale)), 0, height);
        const int x1 = std::clamp(static_cast<int>(std::ceil(region.maxX() * scale)), 0, width);
        const int y1 = std::clamp(static_cast<int>(std::ceil(region.maxY() * scale)), 0, height);
        if (x1 <= x0 || y1 <= y0) continue;
        boxes.push_back(
            {static_cast<double>(x0), static_cast<double>(y0), static_cast<double>(x1 - x0), static_cast<double>(y1 - y0)});
    }
    if (boxes.empty()) return boxes;
    // The pass the platform runs before a frame, as for a whole picture.
    window.layoutIfNeeded();
    // The regions are drawn in one walk of the tree clipped to them all (a
    // walk a region cost more than the pixels on a screen of many views). A
    // scaled picture is filtered another way, and a round shape's edge
    // covered another way (a shade apart), where a clip cuts through it: a
    // region that cuts one is widened to take it whole and all are drawn
    // again (they only grow, up to the picture's edges).
    // The pictures the last regions met on this canvas widen the regions
    // first (they change little from frame to frame): most frames are then
    // drawn once, not once more for each widening.
    struct Met {
        const GraphicsContext* canvas = nullptr;
        std::vector<Rect> pictures;
    };
    thread_local Met met;
    if (met.canvas != &context) met = {&context, {}};
    auto widen = [&](Rect& box, const std::vector<Rect>& around) {
        Rect widened = box;
        for (const Rect& p : around) {
            const bool meets = p.minX() < box.maxX() && box.minX() < p.maxX() && p.minY() < box.maxY() && box.minY() < p.maxY();
            if (!meets) continue;
            const double x0 = std::max(0.0, std::min(widened.minX(), p.minX()));
            const double y0 = std::max(0.0, std::min(widened.minY(), p.minY()));
            const double x1 = std::min<double>(width, std::max(widened.maxX(), p.maxX()));
            const double y1 = std::min<double>(height, std::max(widened.maxY(), p.maxY()));
            widened = {x0, y0, x1 - x0, y1 - y0};
        }
        const bool grew = widened != box;
        box = widened;
        return grew;
    };
    for (Rect& box : boxes)
        while (widen(box, met.pictures)) {}
    // Inside the player's box, a region starts from what the last whole
    // picture held under the player, and only the player and what is drawn
    // after it are drawn (the views under it did not change since).
    const auto backed = viewrender::backedPlayer(window);
    const auto& underlay = viewrender::underlay;
    std::optional<Rect> over;
    if (backed && underlay.canvas == context.identity() && underlay.window == &window && underlay.player == backed->player) {
        const Rect b = backed->player->bounds();
        const Point at = backed->player->convertToWindow({b.minX(), b.minY()});
        const Rect f = window.frame();
        const double x = (at.x + f.minX() - Screen::main().bounds().minX()) * scale;
        const double y = (at.y + f.minY() - Screen::main().bounds().minY()) * scale;
        const auto near = [](double a, double c) { return std::abs(a - c) < 1e-6; };
        if (near(x, underlay.exact.minX()) && near(y, underlay.exact.minY()) && near(b.width() * scale, underlay.exact.width()) &&
            near(b.height() * scale, underlay.exact.height()))
            over = Rect{static_cast<double>(underlay.x), static_cast<double>(underlay.y), static_cast<double>(underlay.width),
                        static_cast<double>(underlay.height)};
    }
    const auto intersected = [](const Rect& a, const Rect& c) {
        const double x0 = std::max(a.minX(), c.minX()), y0 = std::max(a.minY(), c.minY());
        const double x1 = std::min(a.maxX(), c.maxX()), y1 = std::min(a.maxY(), c.maxY());
        return x1 > x0 && y1 > y0 ? Rect{x0, y0, x1 - x0, y1 - y0} : Rect{};
    };
    auto clipTo = [&](const std::vector<Rect>& parts) {
        context.beginPath();
        for (const Rect& box : parts)
            context.addRect({box.minX() / scale, box.minY() / scale, box.width() / scale, box.height() / scale});
        context.clipToPath();
    };
    std::vector<Rect> pictures;
    for (;;) {
        // A region inside another is drawn with it.
        std::vector<Rect> kept;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            const Rect& box = boxes[i];
            const bool inside = std::any_of(boxes.begin(), boxes.end(), [&](const Rect& d) {
                if (&d == &box) return false;
                const bool within =
                    box.minX() >= d.minX() && box.minY() >= d.minY() && box.maxX() <= d.maxX() && box.maxY() <= d.maxY();
                // Of two equal ones the first stays.
                return within && (d != box || &d < &box);
            });
            if (!inside) kept.push_back(box);
        }
        boxes = std::move(kept);
        pictures.clear();
        // Of each region, what lies inside the player's box and what beside it.
        std::vector<Rect> inside, beside;
        for (const Rect& box : boxes) {
            const Rect in = over ? intersected(box, *over) : Rect{};
            if (in.width() <= 0 || in.height() <= 0) {
                beside.push_back(box);
                continue;
            }
            inside.push_back(in);
            const auto keep = [&beside](double x0, double y0, double x1, double y1) {
                if (x1 > x0 && y1 > y0) beside.push_back({x0, y0, x1 - x0, y1 - y0});
            };
            keep(box.minX(), box.minY(), box.maxX(), in.minY());
            keep(box.minX(), in.maxY(), box.maxX(), box.maxY());
            keep(box.minX(), in.minY(), in.minX(), in.maxY());
            keep(in.maxX(), in.minY(), box.maxX(), in.maxY());
        }
        // Regions reaching past the player's box are drawn in one walk, as
        // without an underlay: a second walk of the tree costs more than the
        // pixels it spares (a side menu's many views over a few regions).
        if (!inside.empty() && !beside.empty()) {
            inside.clear();
            beside = boxes;
        }
        if (!beside.empty()) {
            context.saveState();
            clipTo(beside);
            context.noteCutSensitive(&pictures);
            viewrender::drawWindowPart(context, window, {0, 0, screen.width, screen.height}, nullptr, true);
            context.noteCutSensitive(nullptr);
            context.restoreState();
        }
        if (!inside.empty()) {
            for (const Rect& in : inside) {
                const int x = static_cast<int>(in.minX()), y = static_cast<int>(in.minY());
                context.putPixels(x, y, static_cast<int>(in.width()), static_cast<int>(in.height()),
                                  underlay.words.data() +
                                      static_cast<std::size_t>(y - underlay.y) * static_cast<std::size_t>(underlay.width) +
                                      static_cast<std::size_t>(x - underlay.x),
                                  underlay.width);
            }
            context.saveState();
            clipTo(inside);
            context.noteCutSensitive(&pictures);
            viewrender::skipUntil = backed->player;
            viewrender::holders = &backed->holders;
            viewrender::drawWindowPart(context, window, {0, 0, screen.width, screen.height}, nullptr, true, true);
            viewrender::skipUntil = nullptr;
            viewrender::holders = nullptr;
            context.restoreState();
        }
        context.noteCutSensitive(nullptr);
        bool grew = false;
        for (Rect& box : boxes) grew = widen(box, pictures) || grew;
        if (!grew) {
            met.pictures = std::move(pictures);
            return boxes;
        }
    }
}

Font fontShrunkToFit(const std::string& text, const Font& font, double width, double minimumScale) {
    const double measured = viewrender::widthOf(text, font);
    if (measured <= width || measured <= 0 || width <= 0) return font;
    const double smallest = font.pointSize() * (minimumScale > 0 ? minimumScale : 0);
    double size = std::max(smallest, font.pointSize() * width / measured);
    // Hinted advances can leave the proportional size a little too wide:
    // step down until the text fits or the smallest size is reached.
    for (int step = 0; step < 40 && size > smallest && viewrender::widthOf(text, font.withSize(size)) > width; ++step)
        size = std::max(smallest, size * 0.98);
    return font.withSize(size);
}

} // namespace ui
