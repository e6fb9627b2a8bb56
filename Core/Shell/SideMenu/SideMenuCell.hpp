#pragma once
// One entry of the side menu: an optional icon in its box, the title, and a
// border line. Selected, the title and icon dim to half. Its content is the
// layout file "SideMenuCell".
#include <memory>

#include "Core/ViewControllers/Base/BaseXIBTableCell.hpp"

namespace ui {
class ImageView;
class Label;
} // namespace ui

namespace drovo {

struct SideMenuItem;

class CORE_EXPORT SideMenuCell : public BaseXIBTableCell {
public:
    static constexpr const char* typeName = "SideMenuCell";
    static constexpr double selectionDuration = 0.5;

    SideMenuCell();
    explicit SideMenuCell(ui::FromNib nib, ui::Rect frame = {}) : BaseXIBTableCell(nib, frame) {}
    std::string className() const override { return typeName; }

    std::weak_ptr<ui::View> upperBorder;
    std::weak_ptr<ui::Label> descriptionLabel;
    std::weak_ptr<ui::View> label;
    std::weak_ptr<ui::View> leftIconContainerView;
    std::weak_ptr<ui::ImageView> leftIconImageView;

    void configure(const SideMenuItem& item);
    void setSelected(bool selected, bool animated = false) override;

    static void registerLayout();
};

} // namespace drovo
