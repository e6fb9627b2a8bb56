#pragma once
// An administrator publishes a document: a title, a description (the text
// view shows a placeholder while empty) and one file from the device's files
// (PDF, Word, Excel, JPEG or PNG, at most 1,000,000 bytes). Save uploads it
// once at a time; a success tells the delegate (the list), which closes this
// screen.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "Core/ViewControllers/Base/BaseXIBController.hpp"
#include "Platform/UI/DocumentPickerViewController.hpp"

namespace ui {
class Button;
class ImageView;
class Label;
class LayoutConstraint;
class ScrollView;
class TextField;
class TextFieldDelegate;
class TextView;
class TextViewDelegate;
}

namespace drovo {

class DocumentNewControllerDelegate;

class CORE_EXPORT DocumentNewController : public BaseXIBController, public ui::DocumentPickerDelegate {
public:
    static constexpr std::uintmax_t maximumFileSize = 1000000;

    explicit DocumentNewController(std::weak_ptr<DocumentNewControllerDelegate> delegate);
    ~DocumentNewController() override;

    std::optional<std::string> screenName() const override { return "documents_new"; }
    void loadView() override;
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

    virtual void setupViews();
    virtual void updateAttachmentViews(bool hasAttachment);
    virtual bool isValid() const;
    virtual void scrollToTextViewIfCovered();
    void keyboardWillShow(ui::Rect frame, double duration) override;
    void keyboardWillHide(double duration) override;
    virtual void saveDocument();
    virtual void clearAttachment();
    void attachFile();
    void cancel();
    bool isSaving() const { return saving_; }

    void documentPickerDidPickDocument(ui::DocumentPickerViewController& picker, const std::filesystem::path& url) override;

    // The text view's hooks (placeholder and growth) and the title's return key.
    void textViewDidBeginEditing();
    void textViewDidEndEditing();
    void textViewDidChange();
    bool titleShouldReturn();
    // Places the buttons bar from its constraint (no solver).
    void placeButtonsBar();

    std::string placeholder() const;

    std::weak_ptr<ui::Label> suggestionLabel;
    std::weak_ptr<ui::Label> titleHeaderLabel;
    std::weak_ptr<ui::TextField> titleTextField;
    std::weak_ptr<ui::Label> descriptionHeaderLabel;
    std::weak_ptr<ui::TextView> textView;
    std::shared_ptr<ui::LayoutConstraint> textViewHeight;
    std::weak_ptr<ui::Button> attachButton;
    std::weak_ptr<ui::ImageView> attachmentIcon;
    std::weak_ptr<ui::Button> removeAttachmentButton;
    std::weak_ptr<ui::View> separator1;
    std::weak_ptr<ui::View> separator2;
    std::weak_ptr<ui::View> buttonView;
    std::shared_ptr<ui::LayoutConstraint> buttonsViewConstraint;
    std::weak_ptr<ui::Button> cancelButton;
    std::weak_ptr<ui::Button> saveButton;
    std::weak_ptr<ui::ScrollView> scrollView;
    double bottomViewHeight = 50;
    std::weak_ptr<DocumentNewControllerDelegate> delegate;
    std::optional<std::filesystem::path> selectedFileURL;

private:
    std::shared_ptr<ui::TextFieldDelegate> titleLink_;
    std::shared_ptr<ui::TextViewDelegate> textLink_;
    bool saving_ = false;
};

} // namespace drovo
