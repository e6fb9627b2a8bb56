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
#include <vector>

#include "Core/Scenes/Communications/Board/CommunicationsFormController.hpp"
#include "Platform/UI/DocumentPickerViewController.hpp"

namespace ui {
class ImageView;
class Label;
} // namespace ui

namespace drovo {

class DocumentNewControllerDelegate;

class CORE_EXPORT DocumentNewController : public CommunicationsFormController, public ui::DocumentPickerDelegate {
public:
    static constexpr std::uintmax_t maximumFileSize = 1000000;

    explicit DocumentNewController(std::weak_ptr<DocumentNewControllerDelegate> delegate);
    ~DocumentNewController() override;

    std::optional<std::string> screenName() const override { return "documents_new"; }
    void viewDidLayoutSubviews() override;

    void setupViews() override;
    virtual void updateAttachmentViews(bool hasAttachment);
    virtual void clearAttachment();
    void attachFile();

    void documentPickerDidPickDocument(ui::DocumentPickerViewController& picker, const std::filesystem::path& url) override;

    std::weak_ptr<ui::Label> suggestionLabel;
    std::weak_ptr<ui::Label> titleHeaderLabel;
    std::weak_ptr<ui::Label> descriptionHeaderLabel;
    std::weak_ptr<ui::Button> attachButton;
    std::weak_ptr<ui::ImageView> attachmentIcon;
    std::weak_ptr<ui::Button> removeAttachmentButton;
    std::weak_ptr<ui::View> separator1;
    std::weak_ptr<ui::View> separator2;
    std::weak_ptr<DocumentNewControllerDelegate> delegate;
    std::optional<std::filesystem::path> selectedFileURL;

protected:
    std::vector<std::shared_ptr<ui::View>> formRows(const std::shared_ptr<ui::TextField>& title,
                                                    const std::shared_ptr<ui::TextView>& text) override;
    // A document goes with its file.
    bool readyToSend() override;
    void send() override;
    void saved() override;
    Sent sentNow() const override;
    void lookFor(const Sent& sent, std::function<void(fnd::Result<bool>)> done) override;
};

} // namespace drovo
