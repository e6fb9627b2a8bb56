#include "Core/Scenes/Markets/Create/MarketsCollectionCells.hpp"

#include "Core/Helper/LocalizedString.hpp"
#include "Core/Scenes/Markets/Create/MarketsCollectionEmptyCellViewModel.hpp"
#include "Platform/UI/ActivityIndicatorView.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"

namespace drovo {

namespace {

const char* marketsCollectionCellsKindKey(MarketsListType type) {
    switch (type) {
    case MarketsListType::current: return "markets_list.type_current";
    case MarketsListType::scheduled: return "markets_list.type_scheduled";
    case MarketsListType::expired: return "markets_list.type_expired";
    }
    // Reached only by a value outside the three enumerators, for instance one cast from an
    // integer; it is then named as current.
    return "markets_list.type_current";
}

} // namespace

MarketsCollectionEmptyCellViewModel MarketsCollectionEmptyCellViewModel::placeholder(MarketsListType type) {
    // Two lookups, the inner one first: for `expired`, the localised "markets_list.type_expired"
    // becomes the argument put into "markets_list.type_empty".
    return {localizedString("markets_list.type_empty", {localizedString(marketsCollectionCellsKindKey(type))}),
            "markets_placeholder_cart"};
}

const MarketsCollectionEmptyCellViewModel& MarketsCollectionEmptyCellViewModel::noMarkets() {
    // The text stays as it was localised at the first call, while `placeholder` looks its text up
    // each time. Being static, the value outlives the references handed out.
    static const MarketsCollectionEmptyCellViewModel value{localizedString("markets_list.empty_description"),
                                                           "markets_placeholder_cart"};
    return value;
}

void MarketsCollectionLoadingCell::prepareForReuse() {
    BaseXIBCollectionCell::prepareForReuse();
    // A spinner left running would carry over to the cell's next use. The outlet is empty when no
    // layout has filled it, so it is checked first.
    if (auto spinner = activityIndicator.lock()) spinner->stopAnimating();
}

void MarketsCollectionEmptyCell::configure(const MarketsCollectionEmptyCellViewModel& model) {
    // Each outlet is checked by itself, so a missing image view does not keep the text from being
    // set.
    if (auto image = imageView.lock()) {
        image->image = ui::Image::named(model.imageName);
        image->accessibilityLabel = model.imageName;
    }
    if (auto text = label.lock()) text->setText(model.text);
}

void registerMarketsCollectionCellLayouts() {
    auto& registry = ui::LayoutBuilderRegistry::shared();
    registry.registerNib(MarketsCollectionEmptyCell::typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        auto cell = std::make_shared<MarketsCollectionEmptyCell>(ui::fromNib, ui::Rect{0, 0, 390, 300});
        auto& content = *cell->contentView();
        // The content view takes the cell's size first; the frames below are in its coordinates
        // and assume a width of 390.
        content.setFrame(cell->bounds());
        // Centred across: 135 + 120 + 135 = 390. It ends at y = 160, which leaves 20 points above
        // the label at 180.
        auto image = std::make_shared<ui::ImageView>(ui::fromNib, ui::Rect{135, 40, 120, 120});
        image->accessibilityIdentifier = "MarketsCollectionEmptyCell.imageView";
        auto label = std::make_shared<ui::Label>(ui::fromNib, ui::Rect{24, 180, 342, 60});
        label->accessibilityIdentifier = "MarketsCollectionEmptyCell.label";
        // Zero means no limit on lines, so a long translation wraps instead of being cut after the
        // first line.
        label->numberOfLines = 0;
        label->textAlignment = ui::TextAlignment::center;
        // The content view must own both subviews before the builder returns: the outlets set
        // below are weak, and the local pointers end with this function.
        content.addSubview(image);
        content.addSubview(label);
        cell->imageView = image;
        cell->label = label;
        return cell;
    });
    registry.registerNib(MarketsCollectionErrorCell::typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        auto cell = std::make_shared<MarketsCollectionErrorCell>(ui::fromNib, ui::Rect{0, 0, 390, 60});
        auto& content = *cell->contentView();
        content.setFrame(cell->bounds());
        // Margins of 16 at the sides (16 + 358 + 16 = 390) and 10 above and below (10 + 40 + 10 =
        // 60).
        auto label = std::make_shared<ui::Label>(ui::fromNib, ui::Rect{16, 10, 358, 40});
        label->accessibilityIdentifier = "MarketsCollectionErrorCell.errorLabel";
        label->numberOfLines = 0;
        label->textAlignment = ui::TextAlignment::center;
        content.addSubview(label);
        cell->errorLabel = label;
        return cell;
    });
    registry.registerNib(MarketsCollectionLoadingCell::typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        auto cell = std::make_shared<MarketsCollectionLoadingCell>(ui::fromNib, ui::Rect{0, 0, 390, 60});
        auto& content = *cell->contentView();
        content.setFrame(cell->bounds());
        auto spinner = std::make_shared<ui::ActivityIndicatorView>();
        // Centred both ways: 185 + 20 + 185 = 390 across and 20 + 20 + 20 = 60 down. The builder
        // does not start the animation.
        spinner->setFrame({185, 20, 20, 20});
        spinner->accessibilityIdentifier = "MarketsCollectionLoadingCell.activityIndicator";
        content.addSubview(spinner);
        cell->activityIndicator = spinner;
        return cell;
    });
}

} // namespace drovo
