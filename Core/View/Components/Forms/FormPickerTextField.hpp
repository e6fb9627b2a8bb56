#pragma once
// A form field whose keyboard is a wheel picker of one component: picking a
// row writes its title into the field and sends value changed; a toolbar's
// done button closes the wheel. No text cursor shows in any status. The
// owner binds the titles to the picker (ui::reactive::itemTitles).
#include <memory>

#include "Core/View/Components/Forms/FormTextField.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/UI/PickerView.hpp"

namespace drovo {

class CORE_EXPORT FormPickerTextField : public FormTextField {
public:
    explicit FormPickerTextField(ui::Rect frame = {});
    explicit FormPickerTextField(ui::FromNib nib, ui::Rect frame = {});

    const std::shared_ptr<ui::PickerView>& picker() const { return picker_; }

    // The status colours, then a clear cursor.
    void setStatus(FormTextFieldStatus status) override;

private:
    void setUpPicker();
    std::shared_ptr<ui::PickerView> picker_ = std::make_shared<ui::PickerView>();
    rx::DisposeBag disposeBag_;
};

} // namespace drovo
