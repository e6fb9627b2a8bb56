#pragma once
// A row of the bottom-sheet menu: an icon in its box (hidden without an icon)
// and the title, both in the entry's colour, or in the layout's colours when
// the entry has none. Its layout is the file "BottomMenuCell".
#include <memory>

#include "Core/ViewControllers/Base/BaseXIBTableCell.hpp"
#include "Core/ViewControllers/BottomMenu/BottomMenuItemProtocol.hpp"

namespace ui {
class ImageView;
class Label;
} // namespace ui

namespace drovo {

class CORE_EXPORT BottomMenuCell : public BaseXIBTableCell {
public:
    static constexpr const char* typeName = "BottomMenuCell";

    BottomMenuCell();
    explicit BottomMenuCell(ui::FromNib nib, ui::Rect frame = {}) : BaseXIBTableCell(nib, frame) {}

    std::string className() const override { return typeName; }

    std::weak_ptr<ui::View> itemImageContainer;
    std::weak_ptr<ui::ImageView> itemImageView;
    std::weak_ptr<ui::Label> itemLabel;

    void configure(const BottomMenuItemProtocol& item);
    // Keeps the layout's colours for entries without one.
    void awakeFromNib() override;

    static void registerLayout();

private:
    ui::Color defaultTextColor_ = ui::Color::black();
    ui::Color defaultTintColor_ = ui::Color::black();
};

} // namespace drovo
