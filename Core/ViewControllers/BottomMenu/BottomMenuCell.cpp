/*
 * Fills a menu row from an item: a title, an optional icon and an optional colour. The layout
 * builder creates the views and connects the outlets, awakeFromNib() records the colours they came
 * with, and configure() falls back on those when an item has no colour. configure() overwrites the
 * same colours, so the recording has to come first. It also sets both the present and the absent
 * case of icon and colour, so a reused cell keeps nothing from its last item.
 */
#include "Core/ViewControllers/BottomMenu/BottomMenuCell.hpp"

#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Core/View/Components/Style/ReadableInk.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/LayoutConstraint.hpp"

namespace drovo {

namespace {
ui::Color bottomMenuCellDefaultColor() { return {29 / 255.0, 66 / 255.0, 124 / 255.0}; }
} // namespace

BottomMenuCell::BottomMenuCell() {
    loadXIBContent(*this);
    BottomMenuCell::awakeFromNib(); // a cell made in code never wakes: keep the layout's colours
}

void BottomMenuCell::awakeFromNib() {
    BaseXIBTableCell::awakeFromNib();
    // Run after configure(), this would record an item's colour as the default, and later items
    // without a colour would inherit it.
    if (auto label = itemLabel.lock()) defaultTextColor_ = label->textColor;
    if (auto image = itemImageView.lock()) defaultTintColor_ = image->tintColor();
}

void BottomMenuCell::configure(const BottomMenuItemProtocol& item) {
    auto image = item.bottomMenuItemImage();
    auto color = item.bottomMenuItemColor();
    // Hiding the box does not move the title, whose leading edge is tied to the row, so titles
    // line up with or without icons.
    if (auto container = itemImageContainer.lock()) container->setHidden(image == nullptr);
    if (auto imageView = itemImageView.lock()) {
        // Template rendering draws the icon's shape in the tint colour and ignores the image's own
        // colours.
        imageView->image = image ? image->withRenderingMode(ui::ImageRenderingMode::alwaysTemplate) : nullptr;
        imageView->setTintColor(color.value_or(defaultTintColor_));
    }
    if (auto label = itemLabel.lock()) {
        label->setText(item.bottomMenuItemTitle());
        // An item's own colour (a warning's yellow) darkened just enough to read on the white sheet.
        label->textColor = color ? readableShade(*color) : defaultTextColor_;
    }
}

void BottomMenuCell::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNib(typeName, [](ui::NibOwner owner) -> std::shared_ptr<ui::View> {
        // Loaded into a cell made in code, the layout's outlets are that cell's.
        auto* loadingInto = dynamic_cast<BottomMenuCell*>(owner.view);
        std::shared_ptr<ui::View> root;
        std::shared_ptr<BottomMenuCell> made;
        if (loadingInto) root = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 0, 320, 52});
        else root = made = std::make_shared<BottomMenuCell>(ui::fromNib, ui::Rect{0, 0, 320, 52});
        BottomMenuCell* cell = loadingInto ? loadingInto : made.get();
        // A new cell takes the views in its contentView(); when loading into an existing cell they
        // go into the plain root that is returned.
        std::shared_ptr<ui::View> content = made ? made->contentView() : root;
        auto box = std::make_shared<ui::View>(ui::fromNib, ui::Rect{16, 12, 28, 28});
        box->accessibilityIdentifier = "BottomMenuCell.imageContainer";
        auto icon = std::make_shared<ui::ImageView>(ui::fromNib, ui::Rect{2, 2, 24, 24});
        icon->accessibilityIdentifier = "BottomMenuCell.image";
        icon->contentMode = ui::ContentMode::scaleAspectFit;
        // This tint and the label's text colour below are the defaults that awakeFromNib() picks
        // up.
        icon->setTintColor(bottomMenuCellDefaultColor());
        box->addSubview(icon);
        auto label = std::make_shared<ui::Label>(ui::fromNib, ui::Rect{56, 14, 248, 24});
        label->accessibilityIdentifier = "BottomMenuCell.title";
        label->font = latoFont(LatoFace::medium, 15);
        label->textColor = bottomMenuCellDefaultColor();
        content->addSubview(box);
        content->addSubview(label);
        // The title from the icon's end to 16 points from the row's, whatever width the row gets.
        label->translatesAutoresizingMaskIntoConstraints = false;
        // In a 375-point row the title runs from 56 to 375 - 16 = 359, so it is 303 wide. Centred
        // on the box, whose middle is at 12 + 14 = 26, its 24 points span 14 to 38.
        layout::activate({
            layout::edgesTo(*label, *content, {0, 56, 0, 0}, layout::edges::leading),
            layout::edgesTo(*content, *label, {0, 0, 0, -16}, layout::edges::trailing),
            layout::edgesTo(*label, *box, {}, layout::edges::centerY),
            layout::heightOf(*label, 24),
        });
        // The outlets go to whichever cell is being filled, so configure() works the same on both
        // paths.
        cell->itemImageContainer = box;
        cell->itemImageView = icon;
        cell->itemLabel = label;
        return root;
    });
}

} // namespace drovo
