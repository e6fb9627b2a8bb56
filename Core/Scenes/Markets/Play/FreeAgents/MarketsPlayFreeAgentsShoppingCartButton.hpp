#pragma once
// The cart button of the markets that fill a cart before confirming: a
// rounded container, a counter of the players in the cart and the cart
// image. A tap anywhere on it (counter and image included) is the control's
// touch up inside; hosts open their cart on that event.
#include <cstdint>
#include <memory>
#include <string>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

struct CORE_EXPORT MarketsPlayFreeAgentsShoppingCartButtonViewModel {
    std::string counterText;
    ui::Color containerColor;
    ui::Color contentColor;
    bool isCounterLabelHidden = true;

    // The count in digits; an empty cart "surface2" and "onSurface" without
    // counter, otherwise "secondary" and "onSecondary"; resolved for light.
    explicit MarketsPlayFreeAgentsShoppingCartButtonViewModel(std::int64_t count);
    bool operator==(const MarketsPlayFreeAgentsShoppingCartButtonViewModel&) const = default;
};

class RoundedView;

// The filter bar's icon buttons' common base; no behaviour of its own.
class CORE_EXPORT MarketsPlayFreeAgentsFilterButton : public ui::Button {
public:
    explicit MarketsPlayFreeAgentsFilterButton(ui::Rect frame = {}) : ui::Button(frame) {}
};

class CORE_EXPORT MarketsPlayFreeAgentsShoppingCartButton : public MarketsPlayFreeAgentsFilterButton {
public:
    // The side of the square the button takes in the filter bar's row, whatever its frame.
    static constexpr double side = 44;
    explicit MarketsPlayFreeAgentsShoppingCartButton(ui::Rect frame = {0, 0, side, side});
    std::string className() const override { return "MarketsPlayFreeAgentsShoppingCartButton"; }
    ui::Size intrinsicContentSize() const override;
    // The container's colour, the counter's text, colour and hidden state,
    // the cart image as a template in the content colour.
    void configure(const MarketsPlayFreeAgentsShoppingCartButtonViewModel& model);
    // Shows the image of that name, "markets_play_shopping_cart" when there is none.
    void setImageName(const std::string& name);

    std::shared_ptr<RoundedView> container;
    std::shared_ptr<LabelSmall> counterLabel;
    std::shared_ptr<ui::ImageView> shoppingCartImage;
};

} // namespace drovo
