/*
 * Shows an option as a title with its current choice beside it, inside the wizard's common cell
 * frame. The view model reduces the stored item to plain display text, and the cell copies that
 * text into its labels. Nothing here opens a popup or sends a change; the cell only decides
 * whether it takes touches.
 */
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardCells.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Scenes/Markets/Create/Pages/MarketsCreateWizardPages.hpp"
#include "Core/Scenes/Markets/List/MarketsListControls.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindNamedView.hpp"
#include "Core/View/Components/Labels/LabelLarge.hpp"
#include "Core/View/Components/Labels/TitleMedium.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"

namespace drovo {

MarketsCreateWizardPopupCellViewModel MarketsCreateWizardPopupCellViewModel::make(
    const MarketsCreateWizardDataItemType& dataItem, MarketsCreateWizardCellContainerViewModel containerViewModel,
    MarketsCreateWizardPageItemPtr pageItem, std::function<std::string(std::int64_t)> valueFormatter) {
    // Stays empty when the item holds neither a selection nor a slider, and the row then shows its
    // title alone. A slider value of 5 without a formatter reads "5".
    std::string selection;
    if (auto item = dataItem.value<MarketsCreateWizardSelectionItem>()) selection = item->displayText();
    else if (auto slider = dataItem.value<MarketsCreateWizardSliderItem>())
        selection = valueFormatter ? valueFormatter(slider->value) : std::to_string(slider->value);
    // Must come before the return, which moves the page item away. Without a page item the title
    // is empty.
    std::string title = pageItem ? pageItem->title() : std::string();
    return {std::move(containerViewModel), std::move(pageItem), std::move(title), std::move(selection)};
}

MarketsCreateWizardPopupCellView::MarketsCreateWizardPopupCellView(ui::Rect frame)
    : MarketsCreateKindCellView("MarketsCreateWizardPopupCellView", frame) {
    auto title = marketsPlayNamed<TitleMedium>("MarketsCreateWizardPopupCellView.titleLabel", ui::Rect{});
    title->numberOfLines = 0;
    auto selection = marketsPlayNamed<LabelLarge>("MarketsCreateWizardPopupCellView.selectionLabel", ui::Rect{});
    selection->textAlignment = ui::TextAlignment::right;
    selection->numberOfLines = 0;
    selection->textColor = assetColor("primary");
    for (ui::ViewPtr v : {ui::ViewPtr(title), ui::ViewPtr(selection)}) layout::adopt(v, *this);
    // The title in the leading half, the choice in the trailing one.
    layout::activate({
        layout::edgesTo(*title, *this, {8, 16, 8, 0}, layout::edges::top | layout::edges::leading | layout::edges::bottom),
        layout::equal(title->trailingAnchor(), centerXAnchor(), -4),
        layout::equal(selection->leadingAnchor(), centerXAnchor(), 4),
        layout::edgesTo(*selection, *this, {0, 0, 0, 16}, layout::edges::trailing | layout::edges::centerY),
        layout::atLeast(selection->topAnchor(), topAnchor(), 8),
    });
    titleLabel = title;
    selectionLabel = selection;
}

MarketsCreateWizardPopupCell::MarketsCreateWizardPopupCell(ui::Rect frame)
    : MarketsCreateWizardFramedCell(frame, "MarketsCreateWizardPopupCell"),
      cellView(holdInput<MarketsCreateWizardPopupCellView>()) {}

void MarketsCreateWizardPopupCell::configure(const MarketsCreateWizardPopupCellViewModel& model,
                                             const std::shared_ptr<MarketsCreateWizardCellDelegate>& delegate) {
    configureFrame(model.containerViewModel, delegate);
    if (auto title = cellView->titleLabel.lock()) title->setText(model.title);
    if (auto selection = cellView->selectionLabel.lock()) selection->setText(model.selection);
    setUserInteractionEnabled(model.containerViewModel.itemAvailability != MarketsCreateWizardCellAvailability::disabled);
}

} // namespace drovo
