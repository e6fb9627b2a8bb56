#pragma once
// The report form: the category field over its picker, the description
// with its placeholder, the hint of the 50 characters needed and the send
// button in the navigation bar. A short description turns the hint and the
// border red and sends nothing; a sent report shows the success alert,
// whose closing leaves the screen.
#include <memory>
#include <optional>
#include <string>

#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "Platform/UI/Color.hpp"

namespace ui {
class BarButtonItem;
class PickerView;
class StackView;
} // namespace ui

namespace drovo {

class BodySmall;
class ChatFloatingPlaceholderTextView;
class ChatReportOptionTextFieldView;
class ChatReportViewModel;

class CORE_EXPORT ChatReportUserController : public BaseViewController {
public:
    explicit ChatReportUserController(std::shared_ptr<ChatReportViewModel> viewModel);
    ~ChatReportUserController() override;

    std::optional<std::string> screenName() const override { return "chat_create_report"; }
    void loadView() override;
    void viewDidLoad() override;
    void bindOutputs() override;
    void bindInputs() override;
    void dismissKeyboard();

    std::shared_ptr<ChatReportOptionTextFieldView> chatReportTextFieldView;
    std::shared_ptr<ui::PickerView> pickerView;
    std::shared_ptr<ChatFloatingPlaceholderTextView> reportTextView;
    std::shared_ptr<ui::BarButtonItem> sendButton;
    std::shared_ptr<BodySmall> necessaryTextCharactersLabel;
    std::shared_ptr<ui::StackView> stackView;
    std::shared_ptr<ChatReportViewModel> viewModel;

private:
    void paintHint(const ui::Color& colour);
    void showSuccessAlert();
};

} // namespace drovo
