/*
 * Builds the empty, error and loading cells in code and supplies the wording of the empty one.
 * Registration gives the shared registry one builder per cell type name; each builder creates its
 * cell, places the subviews in the content view and then stores them in the cell's weak outlets.
 * Because the outlets are weak, configure and prepareForReuse lock them before use and skip a view
 * that is gone. The text for a list kind is made in two lookups, first the kind's name, then the
 * sentence that contains it.
 */
#include "Core/Scenes/Markets/Create/Pages/MarketsCollectionCells.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindNamedView.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/UI/ActivityIndicatorView.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/LayoutConstraint.hpp"

namespace drovo {

namespace {

// The switch has no default label, so a compiler that checks enum switches can point out a kind
// added later. A value outside the three enumerators falls through to the last return and reads as
// current.
const char* marketsCollectionCellsKindKey(MarketsListType type) {
    switch (type) {
    case MarketsListType::current: return "markets_list.type_current";
    case MarketsListType::scheduled: return "markets_list.type_scheduled";
    case MarketsListType::expired: return "markets_list.type_expired";
    }
    return "markets_list.type_current";
}

} // namespace

MarketsCollectionEmptyCellViewModel MarketsCollectionEmptyCellViewModel::placeholder(MarketsListType type) {
    // The inner lookup runs first and its result fills the outer text: for expired, the localised
    // "markets_list.type_expired" becomes the argument of "markets_list.type_empty".
    return {localizedString("markets_list.type_empty", {localizedString(marketsCollectionCellsKindKey(type))}),
            "markets_placeholder_cart"};
}

const MarketsCollectionEmptyCellViewModel& MarketsCollectionEmptyCellViewModel::noMarkets() {
    // The text is looked up once and kept for the life of the process, so the reference handed out
    // stays valid and later calls return the same wording.
    static const MarketsCollectionEmptyCellViewModel value{localizedString("markets_list.empty_description"),
                                                           "markets_placeholder_cart"};
    return value;
}

void MarketsCollectionLoadingCell::prepareForReuse() {
    BaseXIBCollectionCell::prepareForReuse();
    if (auto spinner = activityIndicator.lock()) spinner->stopAnimating();
}

void MarketsCollectionEmptyCell::configure(const MarketsCollectionEmptyCellViewModel& model) {
    // Picture and text are handled separately, so a cell that has lost one of the views still gets
    // the other.
    if (auto image = imageView.lock()) {
        image->image = ui::Image::named(model.imageName);
        image->accessibilityLabel = model.imageName;
    }
    if (auto text = label.lock()) text->setText(model.text);
}

// The three cells size themselves to their content (the lists give them the
// row's width): the picture over the centred text, the centred error text, the
// spinner in the middle of a 60-point row.
void registerMarketsCollectionCellLayouts() {
    auto& registry = ui::LayoutBuilderRegistry::shared();
    registry.registerNib(MarketsCollectionEmptyCell::typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        auto cell = std::make_shared<MarketsCollectionEmptyCell>(ui::fromNib, ui::Rect{});
        auto& content = *cell->contentView();
        auto image = marketsPlayNamed<ui::ImageView>("MarketsCollectionEmptyCell.imageView", ui::fromNib, ui::Rect{});
        image->contentMode = ui::ContentMode::scaleAspectFit;
        auto label = marketsPlayNamed<ui::Label>("MarketsCollectionEmptyCell.label", ui::fromNib, ui::Rect{});
        label->numberOfLines = 0;
        label->textAlignment = ui::TextAlignment::center;
        label->font = ui::Font::system(16);
        label->textColor = assetColor("onSurface");
        // Both views join the content view before the constraints below tie them to it and to each
        // other.
        for (ui::ViewPtr v : {ui::ViewPtr(image), ui::ViewPtr(label)}) layout::adopt(v, content);
        // Top to bottom these add up to the cell's height: 40 above the picture, 120 for it, 20
        // between, the text, 40 below. A text 20 points high gives a cell of 240.
        layout::activate({
            layout::edgesTo(*image, content, {40, 0, 0, 0}, layout::edges::top | layout::edges::centerX),
            layout::sizeOf(*image, 120, 120),
            layout::below(*label, *image, 20),
            layout::edgesTo(*label, content, {0, 24, 40, 24}, layout::edges::sides | layout::edges::bottom),
        });
        // The outlets do not own the views; their place in the content view keeps them alive once
        // this builder returns.
        cell->imageView = image;
        cell->label = label;
        return cell;
    });
    registry.registerNib(MarketsCollectionErrorCell::typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        auto cell = std::make_shared<MarketsCollectionErrorCell>(ui::fromNib, ui::Rect{});
        auto& content = *cell->contentView();
        auto label = marketsPlayNamed<ui::Label>("MarketsCollectionErrorCell.errorLabel", ui::fromNib, ui::Rect{});
        label->numberOfLines = 0;
        label->textAlignment = ui::TextAlignment::center;
        label->textColor = assetColor("error");
        // With 16 points on every side, the row is 32 points taller than its text.
        layout::pin(label, content, {16, 16, 16, 16});
        cell->errorLabel = label;
        return cell;
    });
    registry.registerNib(MarketsCollectionLoadingCell::typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        auto cell = std::make_shared<MarketsCollectionLoadingCell>(ui::fromNib, ui::Rect{});
        auto& content = *cell->contentView();
        auto spinner = marketsPlayNamed<ui::ActivityIndicatorView>("MarketsCollectionLoadingCell.activityIndicator");
        layout::adopt(spinner, content);
        layout::activate({
            layout::edgesTo(*spinner, content, {20, 0, 20, 0},
                            layout::edges::top | layout::edges::bottom | layout::edges::centerX),
            layout::sizeOf(*spinner, 20, 20),
        });
        cell->activityIndicator = spinner;
        return cell;
    });
}

} // namespace drovo
