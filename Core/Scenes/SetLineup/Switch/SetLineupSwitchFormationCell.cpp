/*
 * Builds, registers and fills the formation cells of the switch strip. Registration does two
 * things: it stores a builder for the cell's views under the class name, and it hands the strip a
 * function that fills a cell from its model. A built cell can then be configured again and again,
 * losing its old text whenever it is reused.
 */
#include "Core/Scenes/SetLineup/Switch/SetLineupSwitchFormationCell.hpp"

#include "Core/Scenes/SetLineup/Switch/SetLineupSwitchFormationCellViewModel.hpp"
#include "Core/Scenes/SetLineup/Switch/SetLineupSwitchView.hpp"
#include "Core/Scenes/SetLineup/Switch/SetLineupSwitchViewModel.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/UI/Font.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"

namespace drovo {

SetLineupSwitchFormationCell::SetLineupSwitchFormationCell(ui::FromNib nib, ui::Rect frame) : BaseXIBCollectionCell(nib, frame) {}

// Each outlet is weak and locked before use, so a missing view is skipped. Colours, tick and text
// are all written on every call, which leaves nothing behind from the formation shown before.
void SetLineupSwitchFormationCell::configure(const SetLineupSwitchFormationCellViewModel& model) {
    if (auto box = container.lock()) {
        box->setBackgroundColor(model.containerColor);
        box->layer().borderColor = model.borderColor;
        box->layer().borderWidth = 2;
    }
    if (auto check = checkImage.lock()) check->setHidden(model.isCheckHidden);
    if (auto text = label.lock()) {
        text->textColor = model.textColor;
        text->setText(model.text);
    }
}

void SetLineupSwitchFormationCell::prepareForReuse() {
    BaseXIBCollectionCell::prepareForReuse();
    // Only the text is cleared; colours and tick keep their old values until the next configure().
    if (auto text = label.lock()) text->setText(std::nullopt);
}

void SetLineupSwitchFormationCell::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNib(typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        auto cell = std::make_shared<SetLineupSwitchFormationCell>(ui::fromNib, ui::Rect{0, 0, 76, 32});
        cell->contentView()->setFrame(cell->bounds());
        auto box = std::make_shared<ui::View>(ui::fromNib, cell->bounds());
        box->accessibilityIdentifier = "SetLineupSwitchFormationCell.container";
        // Half the cell's height of 32, which rounds the ends into a pill.
        box->layer().cornerRadius = 16;
        auto check = std::make_shared<ui::ImageView>(ui::fromNib, ui::Rect{8, 8, 16, 16});
        check->accessibilityIdentifier = "SetLineupSwitchFormationCell.check";
        check->image = ui::Image::named("set_lineup_switch_formation_check");
        auto text = std::make_shared<ui::Label>(ui::fromNib, ui::Rect{26, 6, 44, 20});
        text->accessibilityIdentifier = "SetLineupSwitchFormationCell.label";
        text->font = ui::Font::named("Lato-Bold", 14).value_or(ui::Font::system(14, ui::FontWeight::bold));
        // The cell sizes itself around its code: the tick, then the code with
        // room on both sides, so a longer code ("4-3-3") stays inside its pill.
        layout::pin(box, *cell->contentView());
        layout::adopt(check, *box);
        layout::adopt(text, *box);
        layout::centerY(check, *box);
        // Across: 8 before the tick, 16 for it, a gap of 2, the text, then 10. At the starting
        // width of 76 that leaves 40 for the text; a wider text needs a wider cell.
        layout::activate({
            layout::edgesTo(*check, *box, {0, 8, 0, 0}, layout::edges::leading),
            layout::sizeOf(*check, 16, 16),
            layout::after(*text, *check, 2),
            layout::edgesTo(*text, *box, {6, 0, 6, 10}, layout::edges::top | layout::edges::bottom | layout::edges::trailing),
        });
        // The outlets are weak, so these views outlive the builder only through the view tree they
        // were placed in.
        cell->container = box;
        cell->checkImage = check;
        cell->label = text;
        return cell;
    });
    SetLineupSwitchView::setFormationCellConfigure(
        [](ui::CollectionViewCell& cell, const SetLineupSwitchFormationCellViewModel& model) {
            // The strip passes the base cell type; a cell of another class is left as it is.
            if (auto* formation = dynamic_cast<SetLineupSwitchFormationCell*>(&cell)) formation->configure(model);
        });
}

} // namespace drovo
