/*
 * Builds a side menu row and fills it from a menu item. The layout builder makes the border, icon
 * box and title once and stores them in the cell's weak outlets; `configure` and `setSelected`
 * then work through those outlets and skip any that is gone. `registerLayout` has to run before
 * the first cell is made, because the default constructor loads its content from that layout.
 */
#include "Core/Shell/SideMenu/SideMenuCell.hpp"

#include "Core/Shell/SideMenu/SideMenuItem.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"

namespace drovo {

SideMenuCell::SideMenuCell() { loadXIBContent(*this); }

// Sets every varying part on each call, since a reused cell still carries the last entry's look.
// Without an image the icon's box is hidden, but the title keeps its place, so titles line up. The
// line shown by `sideMenuInferiorBorderVisible` lies on the row's top edge.
void SideMenuCell::configure(const SideMenuItem& item) {
    setBackgroundColor(item.sideMenuBackgroundColor);
    if (auto text = descriptionLabel.lock()) text->setText(item.sideMenuTitle);
    if (auto box = leftIconContainerView.lock()) box->setHidden(item.sideMenuImage == nullptr);
    if (auto icon = leftIconImageView.lock()) icon->image = item.sideMenuImage;
    if (auto border = upperBorder.lock()) border->setHidden(!item.sideMenuInferiorBorderVisible);
}

void SideMenuCell::setSelected(bool selected, bool animated) {
    BaseXIBTableCell::setSelected(selected, animated);
    const double alpha = selected ? 0.5 : 1;
    auto text = label.lock();
    auto icon = leftIconImageView.lock();
    // `label` is the box around the title, so its alpha dims the text inside. A duration of 0
    // applies the change at once.
    ui::View::animate(animated ? selectionDuration : 0, [text, icon, alpha] {
        if (text) text->setAlpha(alpha);
        if (icon) icon->setAlpha(alpha);
    });
}

void SideMenuCell::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNib(typeName, [](ui::NibOwner owner) -> std::shared_ptr<ui::View> {
        // The builder serves two callers. If a cell is loading its own content, a plain root view
        // is made for it; otherwise the builder makes the cell and fills its content view. That
        // cell uses the nib constructor, which loads nothing: the default one would call this
        // builder again.
        auto* loadingInto = dynamic_cast<SideMenuCell*>(owner.view);
        std::shared_ptr<ui::View> root;
        std::shared_ptr<SideMenuCell> made;
        if (loadingInto) root = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 0, 325, 40});
        else root = made = std::make_shared<SideMenuCell>(ui::fromNib, ui::Rect{0, 0, 325, 40});
        SideMenuCell* cell = loadingInto ? loadingInto : made.get();
        std::shared_ptr<ui::View> content = made ? made->contentView() : root;
        // The line over the row from the icon's edge, the icon at its leading edge and the title beside
        // it, all following the panel's width.
        auto border = std::make_shared<ui::View>(ui::fromNib, ui::Rect{});
        border->accessibilityIdentifier = "SideMenuCell.border";
        border->setBackgroundColor(ui::Color(233 / 255.0, 236 / 255.0, 241 / 255.0));
        auto box = std::make_shared<ui::View>(ui::fromNib, ui::Rect{});
        box->accessibilityIdentifier = "SideMenuCell.iconContainer";
        auto icon = std::make_shared<ui::ImageView>(ui::fromNib, ui::Rect{});
        icon->accessibilityIdentifier = "SideMenuCell.icon";
        icon->contentMode = ui::ContentMode::scaleAspectFit;
        layout::fill(icon, *box);
        auto text = std::make_shared<ui::View>(ui::fromNib, ui::Rect{});
        text->accessibilityIdentifier = "SideMenuCell.label";
        auto title = std::make_shared<ui::Label>(ui::fromNib, ui::Rect{});
        title->accessibilityIdentifier = "SideMenuCell.title";
        title->font = latoFont(LatoFace::medium, 15);
        title->textColor = ui::Color(29 / 255.0, 66 / 255.0, 124 / 255.0);
        layout::fill(title, *text);
        for (const auto& view : {border, box, text}) layout::adopt(view, *content);
        // The icon spans 20 to 44 from the leading edge and the title starts at 56, which leaves
        // 12 between them.
        layout::activate({
            layout::edgesTo(*border, *content, {0, 20, 0, 0}, layout::edges::top | layout::edges::sides),
            layout::heightOf(*border, 1),
            layout::edgesTo(*box, *content, {0, 20, 0, 0}, layout::edges::leading | layout::edges::centerY),
            layout::sizeOf(*box, 24, 24),
            layout::edgesTo(*text, *content, {8, 56, 8, 20}),
        });
        cell->upperBorder = border;
        cell->leftIconContainerView = box;
        cell->leftIconImageView = icon;
        cell->label = text;
        cell->descriptionLabel = title;
        return root;
    });
}

} // namespace drovo
