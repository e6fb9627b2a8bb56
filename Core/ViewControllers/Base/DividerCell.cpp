/*
 * Registers the layout of a 17-point row with a one-point line, and loads it into cells made in
 * code.
 */
#include "Core/ViewControllers/Base/DividerCell.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"

namespace drovo {

DividerCell::DividerCell() { loadXIBContent(*this); }

void DividerCell::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNib("DividerCell", [](ui::NibOwner) {
        // The default constructor would load this same layout again, without end, hence the nib
        // one.
        auto cell = std::make_shared<DividerCell>(ui::fromNib, ui::Rect{0, 0, 320, 17});
        cell->selectionStyle = ui::TableViewCellSelectionStyle::none;
        auto line = std::make_shared<ui::View>(ui::fromNib, ui::Rect{16, 8, 288, 1});
        // The line keeps 16 points on both sides: in a 375-point row it grows from 288 to 343.
        line->autoresizingMask = ui::flexibleWidth;
        line->setBackgroundColor(assetColor("iceBlueTwo"));
        line->accessibilityIdentifier = "divider";
        cell->contentView()->addSubview(line);
        return cell;
    });
}

} // namespace drovo
