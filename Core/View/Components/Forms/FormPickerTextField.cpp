/*
 * Swaps the inner field's keyboard for the wheel and carries each selection, through one
 * subscription, into the field's text and a control event.
 */
#include "Core/View/Components/Forms/FormPickerTextField.hpp"

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/View/Components/Forms/KeyboardToolbar.hpp"
#include "Platform/UI/Toolbar.hpp"

namespace drovo {

FormPickerTextField::FormPickerTextField(ui::Rect frame) : FormTextField(frame) { setUpPicker(); }
FormPickerTextField::FormPickerTextField(ui::FromNib nib, ui::Rect frame) : FormTextField(nib, frame) { setUpPicker(); }

void FormPickerTextField::setUpPicker() {
    // Runs in this class's constructor, so the status it sets already reaches the override below
    // and clears the cursor.
    setIsValid(true);
    setFieldInputView(picker_);
    // The bag ends the subscription before the field goes.
    picker_->itemSelected()
        .subscribe([this](const ui::PickerSelection&) {
            // A negative row has no title, so none is written as the text.
            int row = picker_->selectedRow(0);
            auto title = row >= 0 ? picker_->title(row, 0) : std::nullopt;
            if (text() != title) setText(title);
            sendActions(ui::valueChanged);
        })
        .disposed(disposeBag_);
    // The field holds the bar and the bar holds this action; a strong pointer here would close a
    // cycle.
    std::weak_ptr<ui::TextField> weakField = textfield;
    setFieldInputAccessoryView(keyboardBar(localizedString("done"), ui::BarButtonItem::Style::done, [weakField] {
        if (auto field = weakField.lock()) field->resignFirstResponder();
    }));
}

void FormPickerTextField::setStatus(FormTextFieldStatus status) {
    FormTextField::setStatus(status);
    // Must follow the base call, which tints the cursor for editing and error.
    setFieldTintColor(ui::Color::clear());
}

} // namespace drovo
