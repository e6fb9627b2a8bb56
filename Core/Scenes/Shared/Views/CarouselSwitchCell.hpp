#pragma once
// A title of a carousel's switch: the title in upper case over a marker that
// fades in (0.3 s) while the title is selected. Its layout is the file
// "CarouselSwitchCell".
#include <memory>
#include <string>

#include "Core/ViewControllers/Base/BaseXIBCollectionCell.hpp"

namespace ui {
class Label;
}

namespace drovo {

class CORE_EXPORT CarouselSwitchCell : public BaseXIBCollectionCell {
public:
    static constexpr const char* typeName = "CarouselSwitchCell";
    static constexpr double markerFadeDuration = 0.3;
    explicit CarouselSwitchCell(ui::FromNib nib, ui::Rect frame = {}) : BaseXIBCollectionCell(nib, frame) {}
    std::string className() const override { return typeName; }

    std::weak_ptr<ui::Label> titleLabel;
    // The marker of the selected title.
    std::weak_ptr<ui::View> activeView;

    virtual void configure(const std::string& title, const ui::Color& selectedColor, const ui::Color& backgroundColor,
                           const ui::Color& titleColor);
    // The marker follows, unless the title is empty.
    void setSelected(bool selected) override;
    void awakeFromNib() override;

    static void registerLayout();
};

} // namespace drovo
