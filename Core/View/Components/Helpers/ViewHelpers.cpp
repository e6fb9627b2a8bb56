/*
 * Independent helpers that act straight on the view or layer passed in and keep nothing between
 * calls. loadXIBContent alone builds new views, through the layout registry; the others adjust
 * layer or image properties, or draw the view into an image.
 */
#include "Core/View/Components/Helpers/ViewHelpers.hpp"

#include "Core/View/Layout.hpp"

#include "Platform/UI/GradientLayer.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/Screen.hpp"
#include "Platform/UI/TableViewCell.hpp"
#include "Platform/UI/ViewSnapshot.hpp"

namespace drovo {

void loadXIBContent(ui::View& view, const std::optional<std::string>& nib, std::source_location where) {
    // Cleared before the layout is looked up, so the background changes even when no content comes
    // back.
    if (!dynamic_cast<ui::TableViewHeaderFooterView*>(&view)) view.setBackgroundColor(ui::Color::clear());
    auto content =
        ui::LayoutBuilderRegistry::shared().instantiateNib(nib.value_or(view.className()), ui::NibOwner{nullptr, &view});
    if (!content) return;
    content->accessibilityIdentifier = "XIBView";
    layout::fill(content, view, {}, where);
}

void applyShadow(ui::View& view, const ui::Color& color, double radius, double opacity, ui::Size offset) {
    auto& layer = view.layer();
    layer.shadowColor = color;
    layer.shadowOffset = offset;
    layer.shadowRadius = radius;
    layer.shadowOpacity = static_cast<float>(opacity);
}

void roundCorners(ui::View& view, unsigned corners, double radius) {
    view.layer().cornerRadius = radius;
    // Bits outside the four corners are dropped; with none left, the radius is set but applies to
    // no corner.
    view.layer().maskedCorners = corners & ui::allCorners;
}

void fadeTransition(ui::View& view, double duration) {
    ui::LayerTransition fade;
    fade.type = ui::LayerTransition::fade;
    fade.timingFunction = ui::LayerTransition::easeInEaseOut;
    fade.duration = duration;
    view.layer().addTransition(fade, ui::LayerTransition::fade);
}

ui::ImagePtr snapshotImage(ui::View& view) {
    ui::Rect frame = view.frame();
    // Moved before the size check, so a view without size ends up at the origin too.
    view.setFrame({0, 0, frame.width(), frame.height()});
    if (frame.width() <= 0 || frame.height() <= 0) return nullptr; // no drawing context for an empty size
    return ui::snapshotImage(view, ui::Screen::main().scale());
}

bool renderingTemplateMode(const ui::ImageView& view) {
    return view.image && view.image->renderingMode() == ui::ImageRenderingMode::alwaysTemplate;
}

void setRenderingTemplateMode(ui::ImageView& view, bool on) {
    if (!on || !view.image) return;
    view.image = view.image->withRenderingMode(ui::ImageRenderingMode::alwaysTemplate);
}

void applyHorizontalGradient(ui::View& view, const std::vector<ui::Color>& colors) {
    auto gradient = std::make_shared<ui::GradientLayer>();
    gradient->colors = colors;
    // Size and corner radius are read once, here: after a resize or a new radius, call again to
    // match them.
    gradient->frame = view.bounds();
    gradient->startPoint = {0, 0.5};
    gradient->endPoint = {1, 0.5};
    gradient->cornerRadius = view.layer().cornerRadius;
    auto& layer = view.layer();
    // Only the bottom sublayer is checked, so repeated calls replace the gradient instead of
    // stacking; one with another layer beneath it is not found.
    if (!layer.sublayers().empty() && std::dynamic_pointer_cast<ui::GradientLayer>(layer.sublayers().front()))
        layer.sublayers().front()->removeFromSuperlayer();
    layer.insertSublayer(std::move(gradient), 0);
}

} // namespace drovo
