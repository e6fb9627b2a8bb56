#pragma once
// A selectable sign button of a coupon row: a capsule with a grey border and
// a light shadow around an inner button; blue with a white title when
// selected, white with a blue title when not. A tap calls `action`.
#include <functional>
#include <memory>

#include "Core/View/Components/Shapes/RoundedView.hpp"

namespace ui {
class Button;
}

namespace drovo {

class CORE_EXPORT BetRoundedRadiusButton : public RoundedView {
public:
    static constexpr const char* typeName = "BetRoundedRadiusButton";
    explicit BetRoundedRadiusButton(ui::Rect frame = {});
    explicit BetRoundedRadiusButton(ui::FromNib nib, ui::Rect frame = {});
    std::string className() const override { return typeName; }

    std::weak_ptr<ui::Button> innerButton;
    std::function<void(BetRoundedRadiusButton&)> action;
    bool isSelected = false;

    // Unselected, and the inner button's taps connected.
    void awakeFromNib() override;
    void innerButtonPressed();
    // The colours of the selection state.
    void updateAppearance();
    void setSelected(bool selected);

private:
    void setupAppearance();
};

} // namespace drovo
