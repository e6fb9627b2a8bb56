/*
 * Draws a round icon button whose look depends on two independent things: the selected flag picks
 * the colours, and the state shows or hides the dot. A tap flips the flag through setSelected,
 * which repaints through updateAppearance, as do the icon and colour setters. setState touches the
 * dot alone, so a button can be active without being selected.
 */
#include "Core/Scenes/Shared/PlayersFilter/DefaultMarketsPlayFreeAgentsFilterButton.hpp"

#include "Platform/UI/ImageView.hpp"

namespace drovo {

DefaultMarketsPlayFreeAgentsFilterButton::DefaultMarketsPlayFreeAgentsFilterButton(ui::Rect frame)
    : ui::Button(frame),
      selectedColor_(playersListLightColor("primaryContainer")),
      unSelectedColor_(playersListLightColor("surface2")),
      selectedImageColor_(playersListLightColor("primary")),
      unSelectedImageColor_(playersListLightColor("onSurface")) {
    // Only the round container is painted; the button's own corners stay clear.
    setBackgroundColor(ui::Color::clear());
    // The parts take no touches: a tap anywhere is the button's own.
    container = std::make_shared<ui::View>(ui::Rect{0, 0, 44, 44});
    container->accessibilityIdentifier = "DefaultMarketsPlayFreeAgentsFilterButton.container";
    container->layer().cornerRadius = 22;
    container->setUserInteractionEnabled(false);
    addSubview(container);
    customImageView = std::make_shared<ui::ImageView>(ui::Rect{10, 10, 24, 24});
    customImageView->accessibilityIdentifier = "DefaultMarketsPlayFreeAgentsFilterButton.customImageView";
    customImageView->contentMode = ui::ContentMode::scaleAspectFit;
    container->addSubview(customImageView);
    // The dot sits 2 points from the top and right edges: 44 - 2 - 8 puts its left edge at 34, and
    // it ends at 42.
    indicator = std::make_shared<ui::View>(ui::Rect{44 - 2 - 8, 2, 8, 8});
    indicator->accessibilityIdentifier = "DefaultMarketsPlayFreeAgentsFilterButton.indicator";
    indicator->layer().cornerRadius = 4;
    indicator->setBackgroundColor(playersListLightColor("error"));
    indicator->setHidden(true);
    container->addSubview(indicator);
    addAction(ui::ControlEvent::touchUpInside, [](ui::Control& control) { control.setSelected(!control.isSelected()); });
    // Called from the constructor, this runs this class's version even when a subclass overrides
    // it, so a subclass has to repaint for itself.
    updateAppearance();
}

void DefaultMarketsPlayFreeAgentsFilterButton::setState(State state) {
    state_ = state;
    indicator->setHidden(state != State::active);
}

// The base stores the flag first, because updateAppearance reads it back through isSelected.
void DefaultMarketsPlayFreeAgentsFilterButton::setSelected(bool selected) {
    ui::Button::setSelected(selected);
    updateAppearance();
}

void DefaultMarketsPlayFreeAgentsFilterButton::setIconImage(ui::ImagePtr image) {
    iconImage_ = std::move(image);
    updateAppearance();
}

void DefaultMarketsPlayFreeAgentsFilterButton::setColors(ui::Color selected, ui::Color unSelected, ui::Color selectedImage,
                                                         ui::Color unSelectedImage) {
    selectedColor_ = selected;
    unSelectedColor_ = unSelected;
    selectedImageColor_ = selectedImage;
    unSelectedImageColor_ = unSelectedImage;
    updateAppearance();
}

void DefaultMarketsPlayFreeAgentsFilterButton::updateAppearance() {
    if (!container) return; // the base's set-up selects before the parts exist
    // Template rendering lets the tint set below colour the icon; with no icon set, the image is
    // cleared.
    customImageView->image = iconImage_ ? iconImage_->withRenderingMode(ui::ImageRenderingMode::alwaysTemplate) : nullptr;
    customImageView->setTintColor(isSelected() ? selectedImageColor_ : unSelectedImageColor_);
    container->setBackgroundColor(isSelected() ? selectedColor_ : unSelectedColor_);
}

} // namespace drovo
