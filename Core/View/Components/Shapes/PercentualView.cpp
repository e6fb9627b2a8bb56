/*
 * Builds a bar whose fill is held by one edge and sized by a width constraint. Both constructors
 * load the content; waking then applies the direction and label settings and lays the view out at
 * once. registerLayout supplies the builder that creates the subviews and connects the owner's
 * weak outlets to them.
 */
#include "Core/View/Components/Shapes/PercentualView.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"

namespace drovo {

PercentualView::PercentualView(ui::Rect frame) : ui::View(frame) { loadXIBContent(*this); }
PercentualView::PercentualView(ui::FromNib nib, ui::Rect frame) : ui::View(nib, frame) { loadXIBContent(*this); }

void PercentualView::awakeFromNib() {
    ui::View::awakeFromNib();
    if (auto fill = filledView.lock()) {
        // Only one edge is pinned here; the opposite one follows from the width constraint, so the
        // fill changes size away from the pinned edge.
        auto pin = isLeftToRight ? layout::equal(fill->trailingAnchor(), trailingAnchor())
                                 : layout::equal(fill->leadingAnchor(), leadingAnchor());
        layout::activate({pin});
    }
    if (auto label = percentualLabel.lock(); label && disableLabel) label->setHidden(true);
    setNeedsLayout();
    layoutIfNeeded();
}

void PercentualView::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNibFor<PercentualView>("PercentualView", [](PercentualView& owner) {
        auto root = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 0, 120, 16});
        root->setBackgroundColor(assetColor("iceBlueTwo"));
        auto fill = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 0, 0, 16});
        fill->setBackgroundColor(assetColor("azul"));
        // The width starts at 0, so the bar is empty until the owner changes this constraint.
        auto width = layout::widthOf(*fill, 0);
        layout::activate({width});
        auto label = std::make_shared<ui::Label>(ui::fromNib, ui::Rect{0, 0, 120, 16});
        label->textAlignment = ui::TextAlignment::center;
        root->addSubview(fill);
        // Added after the fill, so the text lies over it.
        root->addSubview(label);
        owner.filledView = fill;
        owner.percentualLabel = label;
        owner.percentualWidthConstraint = width;
        return root;
    });
}

} // namespace drovo
