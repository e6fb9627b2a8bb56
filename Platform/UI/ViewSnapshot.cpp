/*
 * Turns views into pictures by two separate paths. The image makers lay a view, or a scroll view
 * stretched to its whole content, on a fresh context and leave the drawing to drawViewTree. The
 * direct path walks the tree itself with a smaller set of kinds: effect blurs, backgrounds,
 * images, labels and borders. That walk carries each view's place on the canvas beside the
 * context's translation, because a blur reads back pixels already drawn.
 */
#include "Platform/UI/ViewSnapshot.hpp"

#include <cmath>

#include "Platform/UI/GraphicsContext.hpp"
#include "Platform/UI/ImageProcessing.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/ViewRenderer.hpp"
#include "Platform/UI/VisualEffectView.hpp"

namespace ui {

namespace {
// What the canvas holds under the view (its top left at `origin` of the canvas,
// in points) blurred in place, then the effect's wash.
void drawBlur(GraphicsContext& g, Point origin, Size size, const BlurEffect& effect) {
    // The crop is in canvas pixels while drawing is in the view's points: at scale 2, origin (10,
    // 20) and size 100 by 50 give the pixels 20, 40, 200, 100.
    const double scale = g.scale();
    const Rect pixels{std::round(origin.x * scale), std::round(origin.y * scale), std::round(size.width * scale),
                      std::round(size.height * scale)};
    // When a step yields no image, the canvas stays unblurred and only the wash is drawn.
    if (auto canvas = g.makeImage())
        if (auto under = ImageProcessing::cropped(*canvas, pixels))
            if (auto blurred = ImageProcessing::bokehBlurred(*under, effect.radius() * scale)) {
                g.clear({0, 0, size.width, size.height});
                g.drawImage(*blurred, {0, 0, size.width, size.height});
            }
    g.setFillColor(effect.tint());
    g.fill({0, 0, size.width, size.height});
}

// `origin` is where the view's top left falls on the canvas, in points.
void drawTree(GraphicsContext& g, View& view, UserInterfaceStyle style, Point origin) {
    if (view.isHidden() || view.alpha() <= 0) return;
    Rect b = view.bounds();
    g.saveState();
    const Layer& layer = view.layer();
    if (view.clipsToBounds() || layer.masksToBounds) {
        g.beginPath();
        g.addRoundedRect({0, 0, b.width(), b.height()}, layer.cornerRadius);
        g.clipToPath();
    }
    // Must run before the view's own background and subviews, so that the blur takes in only what
    // was drawn earlier, beneath it.
    if (auto* effectView = dynamic_cast<VisualEffectView*>(&view); effectView && effectView->effect)
        drawBlur(g, origin, b.size, *effectView->effect);
    if (auto bg = view.backgroundColor()) {
        g.setFillColor(Color(bg->resolved(style)));
        g.beginPath();
        g.addRoundedRect({0, 0, b.width(), b.height()}, layer.cornerRadius);
        g.fillPath();
    }
    if (auto* iv = dynamic_cast<ImageView*>(&view)) drawImageViewContent(g, *iv, style);
    if (auto* label = dynamic_cast<Label*>(&view)) {
        std::string text = label->attributedText() ? label->attributedText()->string : label->text().value_or("");
        if (!text.empty()) {
            Size size = GraphicsContext::measureText(text, label->font);
            // Text 80 wide in a label 200 wide starts at 60 when centred, at 120 when right, else
            // at 0.
            double x = 0;
            if (label->textAlignment == TextAlignment::center) x = (b.width() - size.width) / 2;
            else if (label->textAlignment == TextAlignment::right) x = b.width() - size.width;
            g.drawText(text, {x, (b.height() - size.height) / 2}, label->font, Color(label->textColor.resolved(style)));
        }
    }
    for (auto& sub : view.subviews()) {
        g.saveState();
        Rect f = sub->frame();
        // Frames count from the parent's bounds origin: with bounds starting at y 120, a frame at
        // 300 lands at 180. The origin passed down must take the same shift.
        g.translate(f.minX() - b.minX(), f.minY() - b.minY());
        drawTree(g, *sub, style, {origin.x + f.minX() - b.minX(), origin.y + f.minY() - b.minY()});
        g.restoreState();
    }
    if (layer.borderWidth > 0 && layer.borderColor) {
        g.setStrokeColor(Color(layer.borderColor->resolved(style)));
        g.setLineWidth(layer.borderWidth);
        // A stroke straddles its path, so half the width is inset: a border of 4 on a width of 100
        // runs from 2 to 98 and stays inside.
        double h = layer.borderWidth / 2;
        g.beginPath();
        g.addRoundedRect({h, h, b.width() - layer.borderWidth, b.height() - layer.borderWidth}, layer.cornerRadius);
        g.strokePath();
    }
    g.restoreState();
}
} // namespace

ImagePtr snapshotImage(View& view, double scale) {
    // Drawn as the screen draws it (layers, shapes, fitted and cut texts, what
    // views draw of their own), so a shared picture is what a person saw.
    GraphicsContext context(view.bounds().size, scale);
    drawViewTree(context, view);
    return context.makeImage();
}

ImagePtr contentImage(ScrollView& scroll, double scale) {
    const Size size = scroll.contentSize();
    if (size.width <= 0 || size.height <= 0) return nullptr;
    const Point offset = scroll.contentOffset();
    const Rect frame = scroll.frame();
    // Frame and offset were saved above, since the live view itself is changed, then laid out
    // again once restored.
    scroll.setContentOffset({0, 0});
    scroll.setFrame({0, 0, size.width, size.height});
    scroll.layoutIfNeeded();
    ImagePtr image = snapshotImage(scroll, scale);
    scroll.setFrame(frame);
    scroll.setContentOffset(offset);
    scroll.layoutIfNeeded();
    return image;
}

void renderView(GraphicsContext& context, View& view) {
    // The root's style serves the whole tree.
    drawTree(context, view, view.traitCollection().userInterfaceStyle, {0, 0});
}

} // namespace ui
