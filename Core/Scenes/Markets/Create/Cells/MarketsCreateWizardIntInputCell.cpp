/*
 * Runs the wizard's whole-number option, from the stored value to the action sent back. `make`
 * turns a data item into a text and a range, the cell passes the frame's part to its container and
 * the rest to the input view, and the view fills its title and field. While a person types, each
 * edit is checked against the bounds of the current view model; when editing ends, the field's
 * text is parsed and sent through the relay with the page item. The view model is the shared state
 * here: without one the handlers do nothing.
 */
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardCells.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/IntegerText.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Markets/Create/Pages/MarketsCreateWizardPages.hpp"
#include "Core/Scenes/Markets/List/MarketsListControls.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindNamedView.hpp"
#include "Core/View/Components/Labels/TitleMedium.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"

namespace drovo {

// Builds the cell's two models from one data item. The title is copied into the input's model
// before the container's model is moved into the result; swapping these steps would leave the
// field without a title.
MarketsCreateWizardIntInputCellViewModel MarketsCreateWizardIntInputCellViewModel::make(
    const MarketsCreateWizardDataItemType& dataItem, MarketsCreateWizardCellContainerViewModel containerViewModel,
    MarketsCreateWizardIntStructure range, MarketsCreateWizardActionRelay actionRelay, MarketsCreateWizardPageItemPtr pageItem) {
    std::optional<std::string> value;
    // Two checks, one for whether the item yields a value of this type and one for whether a
    // number is set in it. The test is for presence and not for size, so a stored 0 shows as "0"
    // and only a missing number leaves the field empty.
    if (auto number = dataItem.value<std::optional<std::int64_t>>(); number && *number) value = std::to_string(**number);
    auto input = std::make_shared<MarketsCreateWizardIntInputViewModel>(
        MarketsCreateWizardIntInputViewModel{containerViewModel.title, std::move(value), std::move(actionRelay),
                                             std::move(pageItem), range.lowerBound, range.upperBound});
    return {std::move(containerViewModel), std::move(input)};
}

MarketsCreateWizardIntInputView::MarketsCreateWizardIntInputView(ui::Rect frame)
    : MarketsCreateKindCellView("MarketsCreateWizardIntInputView", frame),
      link_(std::make_shared<MarketsCreateNumberFieldLink>()) {
    // The handlers read `viewModel` when they run, not when they are made, so a reused view checks
    // against its present range. They hold a plain `this` and must not be called after the view is
    // gone.
    link_->typing = [this](const ui::TextField& field, const MarketsCreateTextEdit& edit) -> std::optional<std::string> {
        if (!viewModel) return std::nullopt;
        return marketsCreateIntInputTyping(field.text(), edit, viewModel->lowerBound, viewModel->upperBound);
    };
    link_->ended = [this](ui::TextField& field) {
        if (!viewModel) return;
        // The page item travels with the number because `setInt` alone does not say which option
        // it belongs to.
        viewModel->actionRelay.accept(
            {MarketWizardCreateDataAction::setInt(parseDecimalInteger(field.text())), viewModel->pageItem});
    };
    auto title = marketsPlayNamed<TitleMedium>("MarketsCreateWizardIntInputView.titleLabel", ui::Rect{});
    title->numberOfLines = 0;
    auto field = marketsPlayNamed<ui::TextField>("MarketsCreateWizardIntInputView.intInputField", ui::Rect{});
    field->keyboardType = ui::KeyboardType::numberPad;
    field->textAlignment = ui::TextAlignment::right;
    field->textColor = assetColor("onPrimaryContainer");
    // Its own box: with no number yet it is otherwise nothing a person can find.
    field->borderStyle = ui::BorderStyle::roundedRect;
    for (ui::ViewPtr v : {ui::ViewPtr(title), ui::ViewPtr(field)}) layout::adopt(v, *this);
    // The title, then the number field at the trailing side.
    layout::activate({
        layout::atLeast(heightAnchor(), 52),
        layout::edgesTo(*title, *this, {8, 16, 8, 0}, layout::edges::top | layout::edges::leading | layout::edges::bottom),
        layout::after(*field, *title, 16),
        layout::edgesTo(*field, *this, {0, 0, 0, 16}, layout::edges::trailing | layout::edges::centerY),
        layout::sizeOf(*field, 80, 36),
    });
    titleLabel = title;
    intInputField = field;
    // Comes after both handlers are set, and ties them to the field. A number pad has no return
    // key, hence the title for a "done" control.
    marketsCreateNumberPad(field, link_, localizedString("done"));
}

// With a null model the title and the number are cleared, and the handlers stop working until the
// next model arrives.
void MarketsCreateWizardIntInputView::configure(const MarketsCreateWizardIntInputViewModelPtr& model) {
    viewModel = model;
    if (auto title = titleLabel.lock()) title->setText(model ? model->title : std::string());
    if (auto field = intInputField.lock()) field->setText(model ? model->formattedValue : std::nullopt);
}

// Ends editing by force, so the field gives up the keyboard even if it would rather keep it.
void MarketsCreateWizardIntInputView::dismissTextField() {
    if (auto field = intInputField.lock()) field->endEditing(true);
}

MarketsCreateWizardIntInputCell::MarketsCreateWizardIntInputCell(ui::Rect frame)
    : MarketsCreateWizardFramedCell(frame, "MarketsCreateWizardIntInputCell"),
      intInputView(holdInput<MarketsCreateWizardIntInputView>()) {}

void MarketsCreateWizardIntInputCell::configure(const MarketsCreateWizardIntInputCellViewModel& model,
                                                const std::shared_ptr<MarketsCreateWizardCellDelegate>& delegate) {
    configureFrame(model.containerViewModel, delegate);
    intInputView->configure(model.intInputViewModel);
}

void MarketsCreateWizardIntInputCell::prepareForReuse() {
    ui::CollectionViewCell::prepareForReuse();
    // Cuts the tie to the old option, so a cell waiting for reuse cannot send a number for it. The
    // old title and digits stay in the views until the next `configure` overwrites them.
    intInputView->viewModel = nullptr;
}

} // namespace drovo
