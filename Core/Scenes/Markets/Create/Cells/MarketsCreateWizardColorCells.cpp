/*
 * Builds the colour row from the list of market colours and sends the tapped one. `make` pairs
 * each colour's hex text with a selected flag, the cell's `configure` passes that model to its
 * `Link`, and the link fills the collection, whose cells draw one swatch each. A tap goes the
 * other way, through the link to the model's relay, and leaves the rings alone: they move when a
 * new model is configured. The link's `configured` model is the state both directions share, and
 * it is empty between a reuse and the next `configure`.
 */
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardCells.hpp"

#include "Core/Scenes/Markets/Create/Kind/MarketsCreateWizardLists.hpp"
#include "Core/Scenes/Markets/Create/Pages/MarketsCreateWizardPages.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindNamedView.hpp"
#include "Core/View/Components/Labels/TitleMedium.hpp"
#include "Core/View/Components/Shapes/RoundedView.hpp"
#include "Core/View/Components/Style/ColorHex.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/CollectionViewLayout.hpp"
#include "Platform/UI/Label.hpp"

namespace drovo {

// Both frames are worked out once from the given frame: at 28 by 28 the swatch is 20 by 20 at (4,
// 4), which leaves a 4-point margin for the ring. The ring is added first, so the swatch lies over
// it.
MarketsCreateWizardColorSelectorCell::MarketsCreateWizardColorSelectorCell(ui::Rect frame) : ui::CollectionViewCell(frame) {
    accessibilityIdentifier = "MarketsCreateWizardColorSelectorCell";
    auto ring = marketsPlayNamed<RoundedView>("MarketsCreateWizardColorSelectorCell.selectionView",
                                              ui::Rect{0, 0, frame.width(), frame.height()});
    auto swatch = marketsPlayNamed<RoundedView>("MarketsCreateWizardColorSelectorCell.colorView",
                                                ui::Rect{4, 4, frame.width() - 8, frame.height() - 8});
    contentView()->addSubview(ring);
    contentView()->addSubview(swatch);
    selectionView = ring;
    colorView = swatch;
}

void MarketsCreateWizardColorSelectorCell::configure(const MarketsCreateWizardColorSelectorCellViewModel& model) {
    auto color = colorFromHex(model.hexColorString, 1);
    if (auto swatch = colorView.lock()) swatch->setBackgroundColor(color);
    if (auto ring = selectionView.lock()) {
        // Colour and width are written in either case, since a reused cell may still carry the
        // ring of a selected swatch.
        ring->layer().borderColor = model.isSelected ? color : ui::Color::clear();
        ring->layer().borderWidth = model.isSelected ? 2 : 0;
    }
}

MarketsCreateWizardColorCellViewModel MarketsCreateWizardColorCellViewModel::make(const std::string& currentColor,
                                                                                  std::string title,
                                                                                  MarketsCreateWizardActionRelay actionRelay,
                                                                                  MarketsCreateWizardPageItemPtr pageItem) {
    MarketsCreateWizardColorCellViewModel model{{}, std::move(title), std::move(actionRelay), std::move(pageItem)};
    for (auto color : allMarketsCreateWizardColors()) {
        auto hex = toRaw(color);
        // The match is on the exact text, case included: a current colour written in another case,
        // or one outside the list, selects no swatch.
        model.cellViewModels.push_back({hex, hex == currentColor});
    }
    return model;
}

// The configured cell's swatches; a tap sends its colour through the cell's relay.
class MarketsCreateWizardColorCell::Link final
    : public markets_create_lists::CollectionRows<MarketsCreateWizardColorSelectorCellViewModel,
                                                  MarketsCreateWizardColorSelectorCell> {
public:
    Link() {
        // Reads `configured` at the time of the tap, so the action goes through the latest model's
        // relay and page item and not through those of an earlier use.
        selected = [this](const MarketsCreateWizardColorSelectorCellViewModel& swatch) {
            if (configured)
                configured->actionRelay.accept(
                    {MarketWizardCreateDataAction::setString(swatch.hexColorString), configured->pageItem});
        };
    }
    // The cell's model (none once the cell is reused), and its swatches into the collection.
    void show(std::optional<MarketsCreateWizardColorCellViewModel> model, const std::weak_ptr<ui::CollectionView>& weak) {
        // Stored before the rows are shown: the argument has been moved from after this line, so
        // the swatches are read back from `configured`.
        configured = std::move(model);
        CollectionRows::show(
            configured ? configured->cellViewModels : std::vector<MarketsCreateWizardColorSelectorCellViewModel>{}, weak);
    }
    // While this is empty a tap sends nothing.
    std::optional<MarketsCreateWizardColorCellViewModel> configured;
};

MarketsCreateWizardColorCell::MarketsCreateWizardColorCell(ui::Rect frame)
    : ui::CollectionViewCell(frame), link_(std::make_shared<Link>()) {
    accessibilityIdentifier = "MarketsCreateWizardColorCell";
    auto title = marketsPlayNamed<TitleMedium>("MarketsCreateWizardColorCell.titleLabel", ui::Rect{});
    auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
    layout->itemSize = {28, 28};
    layout->minimumInteritemSpacing = 10;
    layout->minimumLineSpacing = 10;
    // With 11 points above and below, a 28-point swatch fills the collection's height of 50
    // exactly (11 + 28 + 11), so the swatches form a single row that scrolls sideways.
    layout->sectionInset = {11, 16, 11, 16};
    layout->scrollDirection = ui::ScrollDirection::horizontal;
    auto swatches = marketsPlayNamed<ui::CollectionView>("MarketsCreateWizardColorCell.collectionView", ui::Rect{}, layout);
    swatches->registerClass<MarketsCreateWizardColorSelectorCell>(MarketsCreateWizardColorSelectorCell::typeName);
    swatches->setDataSource(link_);
    swatches->setDelegate(link_);
    swatches->setBackgroundColor(ui::Color::clear());
    // The title over a row of swatches across the whole cell.
    auto& content = *contentView();
    for (ui::ViewPtr v : {ui::ViewPtr(title), ui::ViewPtr(swatches)}) layout::adopt(v, content);
    layout::activate({
        layout::edgesTo(*title, content, {0, 16, 0, 16}, layout::edges::top | layout::edges::sides),
        layout::below(*swatches, *title, 4),
        layout::edgesTo(*swatches, content, {0, 0, 8, 0}, layout::edges::sides | layout::edges::bottom),
        layout::heightOf(*swatches, 50),
    });
    // The constraints above fix the cell's height at the title's own height plus 4 + 50 + 8 = 62
    // points, so a change to the row's height changes the cell's as well.
    titleLabel = title;
    collectionView = swatches;
}

// The link gets its own copy of the model, so the caller's need not outlive this call.
void MarketsCreateWizardColorCell::configure(const MarketsCreateWizardColorCellViewModel& model) {
    if (auto title = titleLabel.lock()) title->setText(model.title);
    link_->show(model, collectionView);
}

void MarketsCreateWizardColorCell::prepareForReuse() {
    ui::CollectionViewCell::prepareForReuse();
    // The previous use's swatches send nothing more.
    link_->show(std::nullopt, collectionView);
}

} // namespace drovo
