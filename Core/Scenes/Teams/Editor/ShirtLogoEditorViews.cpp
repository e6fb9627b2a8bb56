/*
 * Builds and styles the pieces an editor's collection shows: a picture cell, a colour cell and a
 * choice button. Both cell types have a registerLayout that files a builder under the cell's type
 * name; it must run before the registry is asked for that layout. The builder assembles the view
 * tree and then fills the cell's weak pointers, so later calls lock them and skip the work when a
 * view is gone. Selection arrives through setSelected, which changes a border, a tick or an
 * underline on views already built.
 */
#include "Core/Scenes/Teams/Editor/ShirtLogoEditorViews.hpp"

#include <algorithm>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Scenes/Teams/Editor/ShirtLogoEditorCellViewModel.hpp"
#include "Core/Scenes/Teams/Editor/ShirtLogoEditorTypes.hpp"
#include "Core/View/Components/Shapes/RoundedView.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Core/View/Layout.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/LayoutConstraint.hpp"

namespace drovo {

// The URL wins when an item also has an asset name, and a cell whose image view is gone is left as
// it is.
void ShirtLogoEditorCell::configure(const ShirtLogoEditorCellViewModel& item) {
    auto image = containerImageView.lock();
    if (!image) return;
    if (item.thumbnailUrl) image->fetchImage(*item.thumbnailUrl, pictoran::ImageDownloader::shared());
    else image->image = ui::Image::named(item.thumbnailName);
}

void ShirtLogoEditorCell::setSelected(bool selected) {
    BaseXIBCollectionCell::setSelected(selected);
    if (auto frame = containerView.lock()) {
        // The width stays at 2 in both states and the colour alone changes; the picture starts 4
        // points in, clear of the border.
        frame->layer().borderWidth = 2;
        frame->layer().borderColor = selected ? assetColor("azul") : ui::Color::clear();
    }
}

void ShirtLogoEditorCell::layoutSubviews() {
    BaseXIBCollectionCell::layoutSubviews();
    const ui::Rect all = contentView()->bounds();
    auto frame = containerView.lock();
    // Both frames below are in their parent's coordinates, so they are set just while the frame
    // sits directly in the content view and the picture directly in the frame.
    if (!frame || frame->superview() != contentView()) return;
    frame->setFrame(all);
    // A 72-point side leaves 64 for the picture; a side under 8 points gives 0, not a negative
    // size.
    if (auto image = containerImageView.lock(); image && image->superview() == frame)
        image->setFrame({4, 4, std::max(0.0, all.width() - 8), std::max(0.0, all.height() - 8)});
}

void ShirtLogoEditorCell::prepareForReuse() {
    BaseXIBCollectionCell::prepareForReuse();
    if (auto image = containerImageView.lock()) image->prepareForReuse();
}

void ShirtLogoEditorCell::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNib(typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        auto cell = std::make_shared<ShirtLogoEditorCell>(ui::fromNib, ui::Rect{0, 0, 72, 72});
        auto frame = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 0, 72, 72});
        frame->accessibilityIdentifier = "ShirtLogoEditorCell.container";
        frame->layer().cornerRadius = 8;
        auto image = std::make_shared<pictoran::DownloadableImageView>(ui::Rect{4, 4, 64, 64});
        image->accessibilityIdentifier = "ShirtLogoEditorCell.image";
        // Square thumbnails and the sponsors' wide tiles alike: the frame fills
        // the cell, the picture its middle, whole.
        frame->autoresizingMask = ui::flexibleWidth | ui::flexibleHeight;
        image->autoresizingMask = ui::flexibleWidth | ui::flexibleHeight;
        image->contentMode = ui::ContentMode::scaleAspectFit;
        frame->addSubview(image);
        cell->contentView()->addSubview(frame);
        // The cell keeps weak pointers; the frame and picture live on after this builder because
        // the view tree above owns them.
        cell->containerView = frame;
        cell->containerImageView = image;
        return cell;
    });
}

void ShirtLogoEditorColorCell::awakeFromNib() {
    BaseXIBCollectionCell::awakeFromNib();
    if (auto swatch = containerView.lock()) {
        swatch->layer().borderWidth = 1;
        swatch->layer().borderColor = ui::Color::hex(0xCFD8E6);
    }
    // A fresh cell starts without its tick; setSelected shows it later.
    if (auto tick = selectedImageView.lock()) tick->setHidden(true);
}

void ShirtLogoEditorColorCell::setSelected(bool selected) {
    BaseXIBCollectionCell::setSelected(selected);
    if (auto tick = selectedImageView.lock()) tick->setHidden(!selected);
}

void ShirtLogoEditorColorCell::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNib(typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        auto cell = std::make_shared<ShirtLogoEditorColorCell>(ui::fromNib, ui::Rect{0, 0, 40, 40});
        auto swatch = std::make_shared<RoundedView>(ui::fromNib, ui::Rect{0, 0, 40, 40});
        swatch->accessibilityIdentifier = "ShirtLogoEditorColorCell.swatch";
        // 12 + 16 + 12 fills the 40-point swatch, which centres the tick.
        auto tick = std::make_shared<ui::ImageView>(ui::Rect{12, 12, 16, 16});
        tick->accessibilityIdentifier = "ShirtLogoEditorColorCell.tick";
        tick->image = ui::Image::named("CheckBtn");
        swatch->addSubview(tick);
        cell->contentView()->addSubview(swatch);
        cell->containerView = swatch;
        cell->selectedImageView = tick;
        return cell;
    });
}

// Both constructors call build, so the label and borders exist before awakeFromNib or setSelected
// touches them.
ShirtLogoEditorChoiceButton::ShirtLogoEditorChoiceButton(ui::Rect frame) : ui::Control(frame) { build(); }
ShirtLogoEditorChoiceButton::ShirtLogoEditorChoiceButton(ui::FromNib nib, ui::Rect frame) : ui::Control(nib, frame) { build(); }

void ShirtLogoEditorChoiceButton::build() {
    // Pinned to the control's edges, so the button takes whatever size its holder gives it.
    bottomBorderView = std::make_shared<ui::View>();
    bottomBorderView->setBackgroundColor(assetColor("iceBlueTwo"));
    selectedBorderView = std::make_shared<ui::View>();
    selectedBorderView->setBackgroundColor(assetColor("azul"));
    titleLabel = std::make_shared<ui::Label>();
    titleLabel->textAlignment = ui::TextAlignment::center;
    titleLabel->font = latoFont(LatoFace::semiBold, 16);
    addSubview(bottomBorderView);
    addSubview(selectedBorderView);
    addSubview(titleLabel);
    // The stack runs from the bottom up: a 1-point line, the 2-point selected line on it, then the
    // title in the remaining height. The three views are added first because constraints need
    // views in one hierarchy.
    layout::activate({
        layout::heightOf(*bottomBorderView, 1),
        layout::edgesTo(*bottomBorderView, *this, {}, layout::edges::sides | layout::edges::bottom),
        layout::heightOf(*selectedBorderView, 2),
        layout::edgesTo(*selectedBorderView, *this, {}, layout::edges::sides),
        layout::above(*selectedBorderView, *bottomBorderView),
        layout::edgesTo(*titleLabel, *this, {}, layout::edges::top | layout::edges::sides),
        layout::above(*titleLabel, *selectedBorderView),
    });
}

void ShirtLogoEditorChoiceButton::awakeFromNib() {
    ui::Control::awakeFromNib();
    // build runs in the constructor, before a title can be assigned, so the text is copied here.
    titleLabel->setText(title);
}

void ShirtLogoEditorChoiceButton::setSelected(bool selected) {
    ui::Control::setSelected(selected);
    selectedBorderView->setHidden(!selected);
    titleLabel->textColor = selected ? ui::Color::black() : ui::Color::hex(0x667080);
}

} // namespace drovo
