/*
 * Runs a single text field through its editing cycle. Configuring stores the model and fills the
 * field; from then on each edit is checked against the model's limit, each changed text goes
 * through the validator to the container's info line, and the end of editing sends the text to the
 * model's action relay. The delegate and the text subscription both come back to the cell through
 * one link object that the cell owns.
 */
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardCells.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Scenes/Markets/Create/Pages/MarketsCreateWizardPages.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindNamedView.hpp"
#include "Core/View/Components/Style/TextStyle.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Reactive.hpp"

namespace drovo {

// The field's delegate: owned by the cell, so the field never reaches a cell that is gone.
class MarketsCreateWizardTextCell::Link final : public ui::TextFieldDelegate {
public:
    explicit Link(MarketsCreateWizardTextCell& cell) : cell(cell) {}
    bool shouldChangeCharacters(ui::TextField& field, ui::TextRange range, const std::string& replacement) override {
        // Until configure has stored a model there is no limit to apply, so the edit passes.
        if (!cell.viewModel) return true;
        return marketsCreateTextEditFits(field.text(), {range.location, range.length, replacement},
                                         cell.viewModel->charactersLimit);
    }
    void textFieldDidEndEditing(ui::TextField& field) override {
        if (!cell.viewModel) return;
        // The text goes out as it stands: the validator decides only what the info line shows and
        // doesn't hold the action back.
        cell.viewModel->actionRelay.accept({MarketWizardCreateDataAction::setString(field.text()), cell.viewModel->pageItem});
    }
    MarketsCreateWizardTextCell& cell;
};

MarketsCreateWizardTextCell::MarketsCreateWizardTextCell(ui::Rect frame)
    : MarketsCreateKindModelCell(frame, "MarketsCreateWizardTextCell"), link_(std::make_shared<Link>(*this)) {
    textField = marketsPlayNamed<ui::TextField>("MarketsCreateWizardTextCell.textField");
    if (auto input = container->inputContainer.lock()) layout::fill(textField, *input, {0, 16, 0, 16});
    textField->textColor = assetColor("onPrimaryContainer");
    textField->font = TextStyle::titleMedium().font;
    textField->delegate = link_;
}

void MarketsCreateWizardTextCell::configure(const MarketsCreateWizardTextCellViewModel& model,
                                            const std::shared_ptr<MarketsCreateWizardCellDelegate>& delegate) {
    configureFrame(model.containerViewModel, delegate);
    textField->setText(model.text);
    textField->setPlaceholder(model.placeholderText);
    // Must be read before the model is stored, as an empty viewModel is the sign of the first
    // call. Binding on each reuse would add one more subscription every time, and one text change
    // would then validate repeatedly.
    const bool first = !viewModel;
    viewModel = model;
    if (first) bindText();
}

void MarketsCreateWizardTextCell::bindText() {
    // The subscription holds the link weakly, so it doesn't prolong the link's life, and a text
    // arriving after the cell is gone finds nothing to lock.
    std::weak_ptr<Link> weak = link_;
    disposeBag.insert(
        ui::reactive::text(textField).distinctUntilChanged().subscribe([weak](const std::optional<std::string>& text) {
            if (auto link = weak.lock()) link->cell.updateValidation(text);
        }));
}

void MarketsCreateWizardTextCell::updateValidation(const std::optional<std::string>& text) {
    std::optional<std::string> message;
    if (viewModel && viewModel->shouldValidate && viewModel->pageItem && viewModel->validator) {
        auto display = viewModel->pageItem->errorDisplay();
        // With any other display setting the validator isn't even called, and the container falls
        // back to its normal state and description.
        if (display == MarketsCreateWizardCellErrorDisplay::always || display == MarketsCreateWizardCellErrorDisplay::afterNext) {
            auto state = viewModel->validator(text);
            if (state.isError) message = state.message;
        }
    }
    if (message) container->showInfo(MarketsCreateWizardCellState::error(*message), std::nullopt);
    else
        container->showInfo(MarketsCreateWizardCellState::normal(),
                            viewModel ? viewModel->containerViewModel.description : std::nullopt);
}

} // namespace drovo
