#include "Core/Shell/SideMenu/SideMenuCell.hpp"

#include "Core/View/Components/LatoFont.hpp"
#include "Core/View/Components/ViewHelpers.hpp"
#include "Core/Shell/SideMenu/SideMenuItem.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"

namespace drovo {

SideMenuCell::SideMenuCell() { loadXIBContent(*this); }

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
    ui::View::animate(animated ? selectionDuration : 0, [text, icon, alpha] {
        if (text) text->setAlpha(alpha);
        if (icon) icon->setAlpha(alpha);
    });
}

void SideMenuCell::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNib(typeName, [](ui::NibOwner owner) -> std::shared_ptr<ui::View> {
        auto* loadingInto = dynamic_cast<SideMenuCell*>(owner.view);
        std::shared_ptr<ui::View> root;
        std::shared_ptr<SideMenuCell> made;
        if (loadingInto) root = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 0, 325, 40});
        else root = made = std::make_shared<SideMenuCell>(ui::fromNib, ui::Rect{0, 0, 325, 40});
        SideMenuCell* cell = loadingInto ? loadingInto : made.get();
        std::shared_ptr<ui::View> content = made ? made->contentView() : root;
        auto border = std::make_shared<ui::View>(ui::fromNib, ui::Rect{20, 0, 305, 1});
        border->accessibilityIdentifier = "SideMenuCell.border";
        border->setBackgroundColor(ui::Color(233 / 255.0, 236 / 255.0, 241 / 255.0));
        // The line and the text follow the panel's width.
        border->autoresizingMask = ui::flexibleWidth;
        auto box = std::make_shared<ui::View>(ui::fromNib, ui::Rect{20, 8, 24, 24});
        box->accessibilityIdentifier = "SideMenuCell.iconContainer";
        auto icon = std::make_shared<ui::ImageView>(ui::fromNib, ui::Rect{0, 0, 24, 24});
        icon->accessibilityIdentifier = "SideMenuCell.icon";
        icon->contentMode = ui::ContentMode::scaleAspectFit;
        box->addSubview(icon);
        auto text = std::make_shared<ui::View>(ui::fromNib, ui::Rect{56, 8, 249, 24});
        text->accessibilityIdentifier = "SideMenuCell.label";
        text->autoresizingMask = ui::flexibleWidth;
        auto title = std::make_shared<ui::Label>(ui::fromNib, ui::Rect{0, 0, 249, 24});
        title->accessibilityIdentifier = "SideMenuCell.title";
        title->autoresizingMask = ui::flexibleWidth;
        title->font = latoFont(LatoFace::medium, 15);
        title->textColor = ui::Color(29 / 255.0, 66 / 255.0, 124 / 255.0);
        text->addSubview(title);
        content->addSubview(border);
        content->addSubview(box);
        content->addSubview(text);
        cell->upperBorder = border;
        cell->leftIconContainerView = box;
        cell->leftIconImageView = icon;
        cell->label = text;
        cell->descriptionLabel = title;
        return root;
    });
}

} // namespace drovo
