/*
 * Shows one document from a private copy and opens its attachment on a tap. loadView lays out the
 * views, and setupViews fills them from the copy and connects the file button. A tap goes through
 * downloadFile to download, which turns the link into a URL, shows the shared indicator and starts
 * the transfer; its completion hides the indicator and passes the written file to preview. The
 * screen is held weakly during the transfer, so it may be closed before the file arrives.
 */
#include "Core/Scenes/Communications/Documents/DocumentDetailsController.hpp"

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Communications/Board/CommunicationsSupport.hpp"
#include "Core/Scenes/Communications/Documents/DocumentDownload.hpp"
#include "Core/Scenes/Communications/Documents/DocumentRecords.hpp"
#include "Core/View/Components/Feedback/ActivityIndicatorView.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Components/Navigation/NavigationBarHelpers.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/DocumentPreviewController.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/TextView.hpp"

namespace drovo {

namespace {

// Zero lines means no limit: long titles and file names wrap instead of being cut, and the layout
// in loadView has to allow for labels of varying height.
std::shared_ptr<ui::Label> documentDetailsLabel(ui::Identifier::Set identifier) {
    auto label = std::make_shared<ui::Label>();
    label->numberOfLines = 0;
    label->accessibilityIdentifier = std::move(identifier);
    return label;
}

} // namespace

// Copies the document, so the caller's object may change or go away while the screen is open.
DocumentDetailsController::DocumentDetailsController(const Document& document)
    : BaseXIBController(ClassName("DocumentDetailsController")), document_(std::make_unique<const Document>(document)) {}

// Defined here, where DocumentRecords.hpp is included, because the unique_ptr needs the complete
// Document to delete it; the header only declares the type.
DocumentDetailsController::~DocumentDetailsController() = default;

void DocumentDetailsController::loadView() {
    auto root = std::make_shared<ui::View>();
    root->setBackgroundColor(ui::Color::white());
    auto icon = std::make_shared<ui::ImageView>();
    icon->accessibilityIdentifier = "DocumentDetails.icon";
    auto title = documentDetailsLabel("DocumentDetails.title");
    auto date = documentDetailsLabel("DocumentDetails.date");
    auto file = documentDetailsLabel("DocumentDetails.fileName");
    auto fileTap = std::make_shared<ui::Button>();
    fileTap->accessibilityIdentifier = "DocumentDetails.download";
    auto text = std::make_shared<ui::TextView>();
    text->accessibilityIdentifier = "DocumentDetails.description";
    text->isEditable = false;
    // The file's name is the download button's face.
    file->setUserInteractionEnabled(false);
    // The button is given no height of its own in the constraints below, so the label that fills
    // it decides how tall it is.
    layout::fill(file, *fileTap);
    for (const auto& v : {std::shared_ptr<ui::View>(icon), std::shared_ptr<ui::View>(title), std::shared_ptr<ui::View>(date),
                          std::shared_ptr<ui::View>(fileTap), std::shared_ptr<ui::View>(text)})
        root->addSubview(v);
    // The format's icon beside the title over the day; the file's name (the
    // download button over it) under both; the description down to the bottom.
    layout::activate({
        layout::safeEdgesTo(*icon, *root, {16, 0, 0, 0}, layout::edges::top),
        layout::edgesTo(*icon, *root, {0, 16, 0, 0}, layout::edges::leading),
        layout::sizeOf(*icon, 40, 40),
        layout::edgesTo(*title, *icon, {}, layout::edges::top),
        layout::after(*title, *icon, 8),
        layout::edgesTo(*title, *root, {0, 0, 0, 16}, layout::edges::trailing),
        layout::below(*date, *title, 2),
        layout::edgesTo(*date, *title, {}, layout::edges::sides),
        layout::atLeast(fileTap->topAnchor(), icon->bottomAnchor(), 8),
        layout::atLeast(fileTap->topAnchor(), date->bottomAnchor(), 8),
        layout::edgesTo(*fileTap, *root, {0, 16, 0, 16}, layout::edges::sides),
        layout::below(*text, *fileTap, 10),
        layout::edgesTo(*text, *root, {0, 16, 0, 16}, layout::edges::sides),
        layout::safeEdgesTo(*text, *root, {0, 0, 16, 0}, layout::edges::bottom),
    });
    // Placed just below the icon when the texts are short.
    auto snug = layout::below(*fileTap, *icon, 8);
    // The low priority lets this constraint give way to the two minimum distances above. Measured
    // from the safe area, the icon ends at 16 + 40 = 56. If the date ends at 50, the button sits
    // at 64; if a long title pushes the date's end to 80, the button moves to 88 and this
    // constraint is broken.
    snug->priority = ui::LayoutPriority::defaultLow;
    layout::activate({snug});
    // The members are weak and the view tree owns the views, so the methods below lock each one
    // and skip it if it is gone.
    documentIcon = icon;
    documentTitleLabel = title;
    dateLabel = date;
    fileName = file;
    fileButton = fileTap;
    descriptionTextView = text;
    setView(root);
}

void DocumentDetailsController::viewDidLoad() {
    BaseXIBController::viewDidLoad();
    // The base call comes first; the views filled here are those loadView has stored.
    setupViews();
}

void DocumentDetailsController::setupViews() {
    const Document& shown = *document_;
    // A document without a title gives an empty string here, because the optional is unwrapped for
    // the navigation bar; the title label below receives the optional itself.
    setNavigationTitle(*this, communicationsLeagueName(), shown.title.value_or(""), std::nullopt, std::nullopt, false);
    if (auto label = documentTitleLabel.lock()) label->setText(shown.title);
    if (auto label = dateLabel.lock()) label->setText(communicationDayText(shown.date));
    if (auto label = fileName.lock()) {
        ui::TextAttributes link;
        link.underline = true;
        link.foregroundColor = ui::Color(72 / 255.0, 137 / 255.0, 200 / 255.0);
        label->setAttributedText(ui::AttributedString(shown.attachmentName, link));
    }
    if (auto icon = documentIcon.lock()) icon->image = ui::Image::named(documentFormatIconName(shown.format));
    if (auto text = descriptionTextView.lock()) {
        // Two cases end in an empty description: a document without text, and a text for which the
        // HTML conversion gives no result. The raw HTML is not shown as a substitute.
        auto body = shown.text ? communicationsHTMLText(*shown.text) : std::nullopt;
        if (body) text->setAttributedText(std::move(body));
        else text->setText(std::string());
    }
    // The screen owns the button through its view, so a strong pointer in the action would keep
    // the screen alive for good.
    std::weak_ptr<DocumentDetailsController> weak = std::static_pointer_cast<DocumentDetailsController>(shared_from_this());
    if (auto button = fileButton.lock())
        button->addAction(ui::touchUpInside, [weak](ui::Control&) {
            if (auto screen = weak.lock()) screen->downloadFile();
        });
}

void DocumentDetailsController::downloadFile() { download(document_->link); }

void DocumentDetailsController::download(const std::string& link) {
    // The link is checked before the indicator is shown, so this early return has nothing to hide.
    auto url = documentLinkURL(link);
    if (!url) return communicationsToast(localizedString("invalid_url"), true);
    ActivityIndicatorView::shared()->show(false);
    std::weak_ptr<DocumentDetailsController> weak = std::static_pointer_cast<DocumentDetailsController>(shared_from_this());
    // downloadDocument calls back on the main queue, so the views can be used directly here.
    downloadDocument(*url, document_->attachmentName, [weak](fnd::Result<std::filesystem::path> result) {
        // Hidden before the result is looked at, so that success, failure and a closed screen all
        // clear it. A failure is announced even after the screen has closed, while the preview
        // needs a living screen to present it.
        ActivityIndicatorView::shared()->hide();
        if (result.isFailure()) return communicationsToast(localizedString("general.error"), true);
        if (auto screen = weak.lock()) screen->preview(result.value());
    });
}

void DocumentDetailsController::preview(const std::filesystem::path& fileURL) {
    present(std::make_shared<ui::DocumentPreviewController>(fileURL), true);
}

void DocumentDetailsController::adsBannerViewWithHeightDidChangeTo(double height) {
    // The inset leaves room for the banner under the text, so the last lines can be scrolled clear
    // of it. A height of 50 gives 50 points of room, and 0 takes the room away again.
    if (auto text = descriptionTextView.lock()) text->contentInset.bottom = height;
}

} // namespace drovo
