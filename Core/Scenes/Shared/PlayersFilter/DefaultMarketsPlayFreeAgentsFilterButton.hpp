#pragma once
// A filter bar's round icon button (sort, filter, a summary): a tap toggles
// its selected look, and its state shows a dot while active. Built in code,
// accessibility identifiers "DefaultMarketsPlayFreeAgentsFilterButton.<outlet>".
#include <memory>

#include "Core/Scenes/Shared/PlayersFilter/PlayersFilterRecords.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Image.hpp"

namespace ui {
class ImageView;
}

namespace drovo {

class CORE_EXPORT DefaultMarketsPlayFreeAgentsFilterButton : public ui::Button {
public:
    using State = DefaultMarketsPlayFreeAgentsFilterButtonState;
    explicit DefaultMarketsPlayFreeAgentsFilterButton(ui::Rect frame = {});
    // Every touch up inside (a tap, or one sent for it) toggles the selected flag.
    State currentState() const { return state_; }
    // Stores the state; the indicator shows only while active.
    void setState(State state);
    // Every change of the selection repaints the look.
    void setSelected(bool selected) override;

    // The icon, drawn as a template; setting it or a colour repaints.
    const ui::ImagePtr& iconImage() const { return iconImage_; }
    void setIconImage(ui::ImagePtr image);
    void setColors(ui::Color selected, ui::Color unSelected, ui::Color selectedImage, ui::Color unSelectedImage);
    const ui::Color& selectedColor() const { return selectedColor_; }
    const ui::Color& unSelectedColor() const { return unSelectedColor_; }
    // Selected: the selected tint on the selected container colour; otherwise the unselected pair.
    virtual void updateAppearance();

    std::shared_ptr<ui::View> container;
    std::shared_ptr<ui::ImageView> customImageView;
    std::shared_ptr<ui::View> indicator;

private:
    State state_ = State::inactive;
    ui::ImagePtr iconImage_;
    // "primaryContainer", "surface2", "primary", "onSurface", resolved for light.
    ui::Color selectedColor_, unSelectedColor_, selectedImageColor_, unSelectedImageColor_;
};

} // namespace drovo
