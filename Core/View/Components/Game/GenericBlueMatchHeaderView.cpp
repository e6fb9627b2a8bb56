/*
 * Builds a blue section header with three white labels in a row. The default constructor calls
 * loadXIBContent, while the nib constructor loads nothing, because there the view comes out of a
 * layout already. The registered builder creates the labels and connects them to the owner's
 * outlets.
 */
#include "Core/View/Components/Game/GenericBlueMatchHeaderView.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"

namespace drovo {

GenericBlueMatchHeaderView::GenericBlueMatchHeaderView() { loadXIBContent(*this); }
GenericBlueMatchHeaderView::GenericBlueMatchHeaderView(ui::FromNib nib, ui::Rect frame)
    : ui::TableViewHeaderFooterView(nib, frame) {}

void GenericBlueMatchHeaderView::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNibFor<GenericBlueMatchHeaderView>(
        "GenericBlueMatchHeaderView", [](GenericBlueMatchHeaderView& owner) {
            auto root = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 0, 366, 32});
            root->setBackgroundColor(assetColor("azul"));
            auto makeText = [&root](double x, ui::TextAlignment alignment) {
                auto label = std::make_shared<ui::Label>(ui::fromNib, ui::Rect{x, 0, 122, 32});
                label->font = latoFont(LatoFace::bold, 13);
                label->textColor = ui::Color::white();
                label->textAlignment = alignment;
                // The three columns share the header's width.
                label->autoresizingMask = ui::flexibleLeftMargin | ui::flexibleWidth | ui::flexibleRightMargin;
                // The root keeps the label alive: the outlets are weak, and the returned pointer
                // is gone once it has been assigned.
                root->addSubview(label);
                return label;
            };
            // Each column starts where the one before it ends: 12 + 122 = 134, then 134 + 122 =
            // 256.
            owner.leftLabel = makeText(12, ui::TextAlignment::left);
            owner.centerLabel = makeText(134, ui::TextAlignment::center);
            owner.rightLabel = makeText(256, ui::TextAlignment::right);
            return root;
        });
}

} // namespace drovo
