#include "Platform/UI/ViewSnapshot.hpp"

#include "Platform/UI/GraphicsContext.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/ScrollView.hpp"

namespace ui {

namespace {
void drawTree(GraphicsContext& g, View& view, UserInterfaceStyle style) {
    if (view.isHidden() || view.alpha() <= 0) return;
    Rect b = view.bounds();
    g.saveState();
    const Layer& layer = view.layer();
    if (view.clipsToBounds() || layer.masksToBounds) {
        g.beginPath();
        g.addRoundedRect({0, 0, b.width(), b.height()}, layer.cornerRadius);
        g.clipToPath();
    }
    if (auto bg = view.backgroundColor()) {
        g.setFillColor(Color(bg->resolved(style)));
        g.beginPath();
        g.addRoundedRect({0, 0, b.width(), b.height()}, layer.cornerRadius);
        g.fillPath();
    }
    if (auto* iv = dynamic_cast<ImageView*>(&view); iv && iv->image) g.drawImage(*iv->image, {0, 0, b.width(), b.height()});
    if (auto* label = dynamic_cast<Label*>(&view)) {
        std::string text = label->attributedText() ? label->attributedText()->string : label->text().value_or("");
        if (!text.empty()) {
            Size size = GraphicsContext::measureText(text, label->font);
            double x = 0;
            if (label->textAlignment == TextAlignment::center) x = (b.width() - size.width) / 2;
            else if (label->textAlignment == TextAlignment::right) x = b.width() - size.width;
            g.drawText(text, {x, (b.height() - size.height) / 2}, label->font, Color(label->textColor.resolved(style)));
        }
    }
    for (auto& sub : view.subviews()) {
        g.saveState();
        Rect f = sub->frame();
        g.translate(f.minX() - b.minX(), f.minY() - b.minY());
        drawTree(g, *sub, style);
        g.restoreState();
    }
    if (layer.borderWidth > 0 && layer.borderColor) {
        g.setStrokeColor(Color(layer.borderColor->resolved(style)));
        g.setLineWidth(layer.borderWidth);
        double h = layer.borderWidth / 2;
        g.beginPath();
        g.addRoundedRect({h, h, b.width() - layer.borderWidth, b.height() - layer.borderWidth}, layer.cornerRadius);
        g.strokePath();
    }
    g.restoreState();
}
} // namespace

ImagePtr snapshotImage(View& view, double scale) {
    GraphicsContext context(view.bounds().size, scale);
    drawTree(context, view, view.traitCollection().userInterfaceStyle);
    return context.makeImage();
}

ImagePtr contentImage(ScrollView& scroll, double scale) {
    const Size size = scroll.contentSize();
    if (size.width <= 0 || size.height <= 0) return nullptr;
    const Point offset = scroll.contentOffset();
    const Rect frame = scroll.frame();
    scroll.setContentOffset({0, 0});
    scroll.setFrame({0, 0, size.width, size.height});
    scroll.layoutIfNeeded();
    ImagePtr image = snapshotImage(scroll, scale);
    scroll.setFrame(frame);
    scroll.setContentOffset(offset);
    scroll.layoutIfNeeded();
    return image;
}

void renderView(GraphicsContext& context, View& view) { drawTree(context, view, view.traitCollection().userInterfaceStyle); }

} // namespace ui
