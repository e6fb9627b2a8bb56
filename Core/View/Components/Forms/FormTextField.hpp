#pragma once
// A single-line form field: an inner text field over a coloured strip that
// shows its state (normal, editing, error), with an optional show-password
// toggle and an optional error button in the field's right view. Its content
// is the layout file "FormTextField". Every status change goes through the
// overridable status setter, so a subclass sees the control's own changes too.
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "CoreExport.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Control.hpp"
#include "Platform/UI/TextField.hpp"

namespace rx {
template <class T>
class Binder;
}
namespace ui::reactive {
template <class T>
class ControlProperty;
}

namespace drovo {

class CORE_EXPORT FormTextField : public ui::Control {
public:
    enum class FormTextFieldStatus { normal, editing, error };
    // "iceBlueTwo", "azul" (light), RGB 249, 87, 70.
    static ui::Color color(FormTextFieldStatus status);

    explicit FormTextField(ui::Rect frame = {});
    explicit FormTextField(ui::FromNib nib, ui::Rect frame = {});
    ~FormTextField() override;

    // Outlets of the layout.
    std::weak_ptr<ui::View> indicator;
    std::weak_ptr<ui::TextField> textfield;

    // Settable from layout files: true installs secure entry with the
    // show-password toggle, or the error button (false does nothing).
    bool secureField() const { return secureField_; }
    void setSecureField(bool on);
    bool showsError() const { return showsError_; }
    void setShowsError(bool on);

    const std::string& placeholder() const { return placeholder_; }
    // The inner field's placeholder, in RGB 143, 155, 179.
    virtual void setPlaceholder(std::string placeholder);
    // The inner field's text; writing sends no event.
    virtual std::optional<std::string> text() const;
    virtual void setText(std::optional<std::string> text);

    FormTextFieldStatus status() const { return status_; }
    virtual void setStatus(FormTextFieldStatus status);
    bool isValid() const { return valid_; }
    // Invalid: error; valid: editing while the field is edited, else normal.
    // Then the error button shows only for an invalid field with a message.
    virtual void setIsValid(bool valid);
    const std::optional<std::string>& errorMessage() const { return errorMessage_; }
    // Shows nothing by itself: the button follows at the next setIsValid.
    virtual void setErrorMessage(std::optional<std::string> message);

    // Made on first use.
    virtual std::shared_ptr<ui::Button> passwordButton();
    virtual std::shared_ptr<ui::Button> errorButton();

    virtual void setFieldTintColor(std::optional<ui::Color> color);
    virtual void setFieldInputView(ui::ViewPtr view);
    virtual void setFieldInputAccessoryView(ui::ViewPtr view);
    // Replaces the control as the inner field's delegate.
    virtual void setFieldDelegate(const std::shared_ptr<ui::TextFieldDelegate>& delegate);
    // Each keystroke of the inner field: its text written back, then the
    // control's own editing-changed event.
    virtual void valueChanged();
    virtual void setUpSecureEntry();
    virtual void setUpErrorButton();
    virtual void togglePassword();
    // The error button's tap: the message in an error toast of the
    // application's top container; nothing without a message.
    virtual void showErrorMessage();

    // Emits when the person presses Return.
    rx::PublishRelay<rx::Void> editingDidEndRelay;
    rx::Observable<rx::Void> editingDidEndObservable() const { return editingDidEndRelay.asObservable(); }

    // The layout's tap on the control: the inner field starts editing.
    void viewTapped();
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;
    ui::Size intrinsicContentSize() const override { return {-1, 28}; }

    // Its layout file, under "FormTextField".
    static void registerLayout();

private:
    struct FieldLink;
    void setUpField();
    std::string placeholder_;
    bool secureField_ = false;
    bool showsError_ = false;
    FormTextFieldStatus status_ = FormTextFieldStatus::normal;
    bool valid_ = true;
    std::optional<std::string> errorMessage_;
    std::shared_ptr<ui::Button> passwordButton_, errorButton_;
    std::shared_ptr<FieldLink> link_;
    std::vector<ui::Control::Token> fieldActions_;
};

// Reactive bindings of a form field (main queue; the field is held weakly).
CORE_EXPORT rx::Binder<FormTextField::FormTextFieldStatus> statusBinder(const std::shared_ptr<FormTextField>& field);
CORE_EXPORT rx::Binder<bool> isValidBinder(const std::shared_ptr<FormTextField>& field);
// The message first, then the validity.
CORE_EXPORT rx::Binder<std::pair<bool, std::optional<std::string>>> validationBinder(const std::shared_ptr<FormTextField>& field);
CORE_EXPORT rx::Binder<std::string> placeholderBinder(const std::shared_ptr<FormTextField>& field);
// Read after any editing event or value change; written only when it differs.
CORE_EXPORT ui::reactive::ControlProperty<std::optional<std::string>> textProperty(const std::shared_ptr<FormTextField>& field);

} // namespace drovo
