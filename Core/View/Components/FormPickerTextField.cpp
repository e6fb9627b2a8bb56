/*
 * Fills a form text field from a picker wheel: the picker serves as the input view, and each
 * selection copies the title from component 0 into the text, then sends valueChanged. A toolbar
 * with one done button ends the editing.
 */
#include "Core/View/Components/FormPickerTextField.hpp"

#include "Core/Helper/LocalizedString.hpp"
#include "Platform/UI/Screen.hpp"
#include "Platform/UI/Toolbar.hpp"

namespace drovo {

FormPickerTextField::FormPickerTextField(ui::Rect frame) : FormTextField(frame) { setUpPicker(); }
FormPickerTextField::FormPickerTextField(ui::FromNib nib, ui::Rect frame) : FormTextField(nib, frame) { setUpPicker(); }

void FormPickerTextField::setUpPicker() {
    setIsValid(true);
    setFieldInputView(picker_);
    // The bag ends the subscription before the field goes.
    picker_->itemSelected()
        .subscribe([this](const ui::PickerSelection&) {
            int row = picker_->selectedRow(0);
            // A negative row yields no title, so the text is set to none.
            auto title = row >= 0 ? picker_->title(row, 0) : std::nullopt;
            if (text() != title) setText(title);
            // Sent even when the text did not change, so picking the same title again still
            // reaches listeners.
            sendActions(ui::valueChanged);
        })
        .disposed(disposeBag_);
    auto toolbar = std::make_shared<ui::Toolbar>(ui::Rect{0, 0, ui::Screen::main().bounds().width(), 44});
    // Weak, so that the button's closure does not keep the field alive.
    std::weak_ptr<ui::TextField> weakField = textfield;
    toolbar->items = {std::make_shared<ui::BarButtonItem>(ui::BarButtonItem::SystemItem::flexibleSpace, nullptr),
                      std::make_shared<ui::BarButtonItem>(localizedString("done"), ui::BarButtonItem::Style::done,
                                                          [weakField](ui::BarButtonItem&) {
                                                              if (auto field = weakField.lock()) field->resignFirstResponder();
                                                          })};
    setFieldInputAccessoryView(toolbar);
}

void FormPickerTextField::setStatus(FormTextFieldStatus status) {
    FormTextField::setStatus(status);
    // Set after the base class has run, so the clear tint wins over a tint the status may bring.
    setFieldTintColor(ui::Color::clear());
}

} // namespace drovo
