/*
 * Turns the number of players in a cart into a text and two colours, and shows them on a square
 * button. The view model decides everything that depends on the count; the button only copies its
 * fields onto the container, counter and image. The image is chosen separately by name, and
 * configure tints whichever image is set at that moment.
 */
#include "Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsShoppingCartButton.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindNamedView.hpp"
#include "Core/View/Components/Labels/LabelSmall.hpp"
#include "Core/View/Components/Shapes/RoundedView.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/LayoutConstraint.hpp"

namespace drovo {

// Only zero counts as empty. Its text is still "0", merely hidden, while a count of 3 gives "3" on
// "secondary".
MarketsPlayFreeAgentsShoppingCartButtonViewModel::MarketsPlayFreeAgentsShoppingCartButtonViewModel(std::int64_t count)
    : counterText(std::to_string(count)),
      containerColor(assetColor(count != 0 ? "secondary" : "surface2")),
      contentColor(assetColor(count != 0 ? "onSecondary" : "onSurface")),
      isCounterLabelHidden(count == 0) {}

MarketsPlayFreeAgentsShoppingCartButton::MarketsPlayFreeAgentsShoppingCartButton(ui::Rect frame)
    : MarketsPlayFreeAgentsFilterButton(frame) {
    accessibilityIdentifier = "MarketsPlayFreeAgentsShoppingCartButton";
    // Starts at the button's bounds and follows its later size through the flexible mask.
    container = std::make_shared<RoundedView>(bounds());
    container->autoresizingMask = ui::flexibleSize;
    container->accessibilityIdentifier = "MarketsPlayFreeAgentsShoppingCartButton.container";
    shoppingCartImage = marketsPlayNamed<ui::ImageView>("MarketsPlayFreeAgentsShoppingCartButton.shoppingCartImage");
    counterLabel = marketsPlayNamed<LabelSmall>("MarketsPlayFreeAgentsShoppingCartButton.counterLabel");
    // No count is known until the first configure.
    counterLabel->setHidden(true);
    // Taps on the parts reach the button itself.
    for (const auto& part : std::initializer_list<ui::ViewPtr>{container, shoppingCartImage, counterLabel})
        part->setUserInteractionEnabled(false);
    // The parts join the container before the constraints that relate them to it are activated.
    container->addSubview(shoppingCartImage);
    container->addSubview(counterLabel);
    addSubview(container);
    // The rounded box fills the button, the image in its middle, the counter at its top end.
    layout::activate({
        layout::centersOn(*shoppingCartImage, *container),
        layout::sizeOf(*shoppingCartImage, 24, 24),
        layout::edgesTo(*counterLabel, *container, {2, 0, 0, 0}, layout::edges::top),
        layout::edgesTo(*counterLabel, *container, {0, 0, 0, 2}, layout::edges::trailing),
    });
    setImageName("markets_play_shopping_cart");
}

ui::Size MarketsPlayFreeAgentsShoppingCartButton::intrinsicContentSize() const { return {side, side}; }

void MarketsPlayFreeAgentsShoppingCartButton::configure(const MarketsPlayFreeAgentsShoppingCartButtonViewModel& model) {
    container->setBackgroundColor(model.containerColor);
    counterLabel->setText(model.counterText);
    counterLabel->textColor = model.contentColor;
    counterLabel->setHidden(model.isCounterLabelHidden);
    // Tints the image present now. One set later by setImageName stays untinted until the next
    // configure, so choose the image first.
    if (shoppingCartImage->image)
        shoppingCartImage->image = shoppingCartImage->image->withRenderingMode(ui::ImageRenderingMode::alwaysTemplate)
                                       ->withTintColor(model.contentColor);
}

// If the fallback isn't found either, the image ends up null, which configure allows for.
void MarketsPlayFreeAgentsShoppingCartButton::setImageName(const std::string& name) {
    auto image = ui::Image::named(name);
    shoppingCartImage->image = image ? image : ui::Image::named("markets_play_shopping_cart");
}

} // namespace drovo
