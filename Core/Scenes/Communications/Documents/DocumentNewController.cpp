#include "Core/Scenes/Communications/Documents/DocumentNewController.hpp"
#include "Core/View/Components/Style/ImageTinting.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/UI/Image.hpp"

#include <algorithm>
#include <system_error>

#include "Core/Helper/Text/ErrorDescription.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Scenes/Communications/Board/CommunicationsLook.hpp"
#include "Core/Scenes/Communications/Board/CommunicationsSupport.hpp"
#include "Core/Scenes/Communications/Documents/DocumentNewControllerDelegate.hpp"
#include "Core/Scenes/Communications/Documents/DocumentRecords.hpp"
#include "Core/Scenes/Communications/Documents/DocumentServices.hpp"
#include "Core/View/Components/Feedback/ActivityIndicatorView.hpp"
#include "Platform/Foundation/StringCharacters.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/ShapeLayer.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/TextView.hpp"

namespace drovo {

namespace {

// A dashed line across the view, drawn once.
// Drawn again at each layout, across the separator's width then.
void documentNewDashedLine(const std::shared_ptr<ui::View>& view) {
    if (!view) return;
    std::shared_ptr<ui::ShapeLayer> line;
    for (const auto& sublayer : view->layer().sublayers())
        if ((line = std::dynamic_pointer_cast<ui::ShapeLayer>(sublayer))) break;
    if (!line) {
        line = std::make_shared<ui::ShapeLayer>();
        line->strokeColor = ui::Color(236 / 255.0, 237 / 255.0, 241 / 255.0);
        line->lineWidth = 1;
        line->lineDashPattern = {5, 2};
        view->layer().addSublayer(line);
    }
    const auto bounds = view->bounds();
    line->path = ui::BezierPath();
    line->path.move({bounds.minX(), bounds.minY()});
    line->path.addLine({bounds.maxX(), bounds.maxY()});
}

// The extension without its dot, as the file has it.
std::string documentNewExtension(const std::filesystem::path& file) {
    std::string extension = file.extension().string();
    if (!extension.empty() && extension.front() == '.') extension.erase(0, 1);
    return extension;
}

} // namespace

DocumentNewController::DocumentNewController(std::weak_ptr<DocumentNewControllerDelegate> delegate)
    : CommunicationsFormController(ClassName("DocumentNewController"),
                                   {"DocumentNew", "description_suggestion", "new_document_header", "empty_document_text"}),
      delegate(std::move(delegate)) {}

DocumentNewController::~DocumentNewController() = default;

std::vector<std::shared_ptr<ui::View>> DocumentNewController::formRows(const std::shared_ptr<ui::TextField>& title,
                                                                       const std::shared_ptr<ui::TextView>& text) {
    auto suggestion = communicationsFormLabel("DocumentNew.suggestion");
    auto titleHeader = communicationsFormLabel("DocumentNew.titleHeader");
    auto firstLine = std::make_shared<ui::View>();
    auto descriptionHeader = communicationsFormLabel("DocumentNew.descriptionHeader");
    auto secondLine = std::make_shared<ui::View>();
    auto icon = std::make_shared<ui::ImageView>();
    icon->accessibilityIdentifier = "DocumentNew.attachmentIcon";
    auto attach = std::make_shared<ui::Button>();
    attach->accessibilityIdentifier = "DocumentNew.attach";
    auto remove = std::make_shared<ui::Button>();
    remove->accessibilityIdentifier = "DocumentNew.removeAttachment";
    // The red cross of a removal, as the rows' menus draw their deletion.
    if (auto cross = ui::Image::named("ChiudiCircle")) remove->setImage(tinted(*cross, ui::Color(0.86, 0.15, 0.15)));
    // The attachment's row: its icon, the attach button, the remove button.
    auto attachment = std::make_shared<ui::View>();
    for (const auto& v : {std::shared_ptr<ui::View>(icon), std::shared_ptr<ui::View>(attach), std::shared_ptr<ui::View>(remove)})
        attachment->addSubview(v);
    layout::activate({
        layout::heightOf(*firstLine, 1),
        layout::heightOf(*secondLine, 1),
        layout::heightOf(*attachment, 32),
        layout::edgesTo(*icon, *attachment, {}, layout::edges::top | layout::edges::leading),
        layout::sizeOf(*icon, 32, 32),
        layout::after(*attach, *icon, 8),
        layout::edgesTo(*attach, *attachment, {}, layout::edges::top | layout::edges::bottom),
        layout::before(*attach, *remove, 8),
        layout::edgesTo(*remove, *attachment, {}, layout::edges::top | layout::edges::trailing | layout::edges::bottom),
        layout::widthOf(*remove, 40),
    });
    suggestionLabel = suggestion;
    titleHeaderLabel = titleHeader;
    descriptionHeaderLabel = descriptionHeader;
    attachButton = attach;
    attachmentIcon = icon;
    removeAttachmentButton = remove;
    separator1 = firstLine;
    separator2 = secondLine;
    return {suggestion, titleHeader, title, firstLine, descriptionHeader, text, secondLine, attachment};
}

void DocumentNewController::viewDidLayoutSubviews() {
    CommunicationsFormController::viewDidLayoutSubviews();
    documentNewDashedLine(separator1.lock());
    documentNewDashedLine(separator2.lock());
}

void DocumentNewController::setupViews() {
    CommunicationsFormController::setupViews();
    if (auto label = suggestionLabel.lock()) label->setText(localizedString("new_document_description"));
    if (auto label = titleHeaderLabel.lock()) label->setText(localizedString("title_header"));
    if (auto label = descriptionHeaderLabel.lock()) label->setText(localizedString("description_header"));
    std::weak_ptr<DocumentNewController> weak = std::static_pointer_cast<DocumentNewController>(shared_from_this());
    auto bind = [weak](const std::weak_ptr<ui::Button>& target, void (DocumentNewController::*action)()) {
        if (auto button = target.lock())
            button->addAction(ui::touchUpInside, [weak, action](ui::Control&) {
                if (auto screen = weak.lock()) ((*screen).*action)();
            });
    };
    bind(attachButton, &DocumentNewController::attachFile);
    bind(removeAttachmentButton, &DocumentNewController::clearAttachment);
    documentNewDashedLine(separator1.lock());
    documentNewDashedLine(separator2.lock());
    updateAttachmentViews(false);
}

void DocumentNewController::updateAttachmentViews(bool hasAttachment) {
    const bool shown = hasAttachment && selectedFileURL;
    std::string title = localizedString("no_attachment");
    ui::ImagePtr icon = ui::Image::named("attachment");
    if (shown) {
        title = selectedFileURL->filename().string();
        DocumentFormat format{};
        if (fromRaw(fnd::lowercased(documentNewExtension(*selectedFileURL)), format))
            if (auto image = ui::Image::named(documentFormatIconName(format))) icon = image;
    }
    if (auto button = removeAttachmentButton.lock()) button->setHidden(!shown);
    if (auto button = attachButton.lock()) {
        ui::TextAttributes attributes;
        attributes.underline = true;
        attributes.foregroundColor = ui::Color(72 / 255.0, 137 / 255.0, 200 / 255.0);
        button->setAttributedTitle(ui::AttributedString(title, attributes));
    }
    if (auto image = attachmentIcon.lock()) image->image = icon;
}

void DocumentNewController::attachFile() {
    auto picker = std::make_shared<ui::DocumentPickerViewController>(
        std::vector<std::string>{"com.adobe.pdf", "com.microsoft.word.doc", "com.microsoft.excel.xls", "public.jpeg",
                                 "public.png", "org.openxmlformats.wordprocessingml.document",
                                 "org.openxmlformats.spreadsheetml.sheet"},
        ui::DocumentPickerViewController::Mode::import);
    picker->delegate = std::static_pointer_cast<DocumentNewController>(shared_from_this());
    present(picker, true);
}

void DocumentNewController::documentPickerDidPickDocument(ui::DocumentPickerViewController&, const std::filesystem::path& url) {
    std::error_code error;
    const auto size = std::filesystem::file_size(url, error);
    if (!error && size > maximumFileSize) return communicationsToast(localizedString("document_size_limit"), true);
    // Unreadable attributes: said, and the file is taken all the same.
    if (error) communicationsToast("Errore Generico", true);
    selectedFileURL = url;
    updateAttachmentViews(true);
}

void DocumentNewController::clearAttachment() {
    selectedFileURL.reset();
    updateAttachmentViews(false);
}

bool DocumentNewController::readyToSend() {
    if (!selectedFileURL) communicationsToast(localizedString("no_attachment"), true);
    return selectedFileURL.has_value();
}

void DocumentNewController::send() {
    DocumentCreateRequest request;
    request.leagueId = LeagueInfo::shared().leagueIdentifier();
    request.title = titleTextField.lock()->text();
    request.text = textView.lock()->text();
    request.attachmentName = selectedFileURL->filename().string();
    request.format = documentNewExtension(*selectedFileURL);
    request.fileURL = selectedFileURL->string();
    ActivityIndicatorView::shared()->show();
    std::weak_ptr<CommunicationsFormController> weak = std::static_pointer_cast<CommunicationsFormController>(shared_from_this());
    DocumentCreateService(std::move(request))
        .upload([](double) {},
                [weak](fnd::Result<DocumentCreateService::ResponseModel> result) {
                    ActivityIndicatorView::shared()->hide();
                    // Not confirmed: the form and the file stay for another try.
                    saveEnded(weak, result.isFailure() ? &result.error() : nullptr,
                              !result.isFailure() && result.value().data.value_or(false));
                });
}

CommunicationsFormController::Sent DocumentNewController::sentNow() const {
    auto sent = CommunicationsFormController::sentNow();
    if (selectedFileURL) sent.attachmentName = selectedFileURL->filename().string();
    return sent;
}

void DocumentNewController::lookFor(const Sent& sent, std::function<void(fnd::Result<bool>)> done) {
    communicationsLookFor<DocumentsService>(&Docs::docs, std::function<bool(const Document&)>([sent](const Document& record) {
        return holdsSent(sent, record.title, record.text, record.attachmentName, record.date);
    }),
                                            std::move(done));
}

void DocumentNewController::saved() {
    if (auto listener = delegate.lock()) listener->documentCreated();
}

} // namespace drovo
