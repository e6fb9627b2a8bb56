/*
 * Gives the card its shadow and border, on waking from a nib or when a subclass asks for it.
 */
#include "Core/Scenes/Shared/Views/DashboardBaseCell.hpp"

#include "Core/View/Components/Helpers/ViewHelpers.hpp"

namespace drovo {

void DashboardBaseCell::awakeFromNib() {
    BaseXIBTableCell::awakeFromNib();
    applyCardLook();
}

void DashboardBaseCell::applyCardLook() {
    setBackgroundColor(ui::Color::clear());
    auto container = containerView.lock();
    // With the outlet unset, only the cell's background has been cleared.
    if (!container) return;
    applyShadow(*container, ui::Color::black(), 6, 0.16, {0, 0});
    container->layer().borderColor = ui::Color(192 / 255.0, 192 / 255.0, 192 / 255.0);
    container->layer().borderWidth = 1;
}

} // namespace drovo
