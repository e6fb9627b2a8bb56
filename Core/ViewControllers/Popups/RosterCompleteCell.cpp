/*
 * Registers a builder that makes the 8 by 8 cell in code, with a dot filling it.
 */
#include "Core/ViewControllers/Popups/RosterCompleteCell.hpp"

#include "Core/View/Components/Shapes/RoundedView.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"

namespace drovo {

void RosterCompleteCell::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNib("RosterCompleteCell", [](ui::NibOwner) {
        auto cell = std::make_shared<RosterCompleteCell>(ui::fromNib, ui::Rect{0, 0, 8, 8});
        auto dot = std::make_shared<RoundedView>(ui::fromNib, ui::Rect{0, 0, 8, 8});
        dot->accessibilityIdentifier = "RosterCompleteCell.dot";
        cell->contentView()->setFrame(cell->bounds());
        cell->contentView()->addSubview(dot);
        // The outlet is weak, so the dot stays alive through its place in the content view, not
        // through this pointer.
        cell->roundView = dot;
        return cell;
    });
}

} // namespace drovo
