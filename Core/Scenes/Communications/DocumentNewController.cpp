/*
 * Builds the form for a new document, checks what was entered and uploads it with its file.
 * loadView creates the views and leaves weak pointers to them in the members; setupViews then
 * fills in the texts and connects taps and edits to the methods below. The picked file lives in
 * selectedFileURL, which the picker callback sets, clearAttachment resets and saveDocument reads,
 * and updateAttachmentViews redraws the attachment row from it. The buttons bar follows the
 * constant of buttonsViewConstraint: the keyboard callbacks change the constant first, then
 * placeButtonsBar moves the bar.
 */
#include "Core/Scenes/Communications/DocumentNewController.hpp"
#include "Core/View/Components/ImageTinting.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/UI/Image.hpp"

#include <algorithm>
#include <system_error>

#include "Core/Helper/ErrorDescription.hpp"
#include "Core/Helper/LocalizedString.hpp"
#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Scenes/Communications/CommunicationsFormLinks.hpp"
#include "Core/Scenes/Communications/CommunicationsSupport.hpp"
#include "Core/Scenes/Communications/DocumentNewControllerDelegate.hpp"
#include "Core/Scenes/Communications/DocumentRecords.hpp"
#include "Core/Scenes/Communications/DocumentServices.hpp"
#include "Core/View/Components/ActivityIndicatorView.hpp"
#include "Core/View/Components/NavigationBarHelpers.hpp"
#include "Platform/Foundation/StringCharacters.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/ShapeLayer.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/TextView.hpp"

namespace drovo {

namespace {

// Both the height the description starts with and the minimum that textViewDidChange passes on
// when the text grows or shrinks.
constexpr double documentNewMinimumTextHeight = 50;

// A dashed line across the view, drawn once.
// Drawn again at each layout, across the separator's width then.
void documentNewDashedLine(const std::shared_ptr<ui::View>& view) {
    // The separators are held weakly, so the pointer is null before loadView has run or once the
    // views are gone.
    if (!view) return;
    std::shared_ptr<ui::ShapeLayer> line;
    // Looks for the line added by an earlier call. Without this, each layout pass would stack one
    // more shape layer on the separator.
    for (const auto& sublayer : view->layer().sublayers())
        if ((line = std::dynamic_pointer_cast<ui::ShapeLayer>(sublayer))) break;
    if (!line) {
        line = std::make_shared<ui::ShapeLayer>();
        line->strokeColor = ui::Color(236 / 255.0, 237 / 255.0, 241 / 255.0);
        line->lineWidth = 1;
        line->lineDashPattern = {5, 2};
        view->layer().addSublayer(line);
    }
    // The path is replaced, not extended, so a line drawn for a former width does not stay behind.
    // In a separator 300 wide and 1 high whose bounds start at zero it runs from (0, 0) to (300,
    // 1).
    const auto bounds = view->bounds();
    line->path = ui::BezierPath();
    line->path.move({bounds.minX(), bounds.minY()});
    line->path.addLine({bounds.maxX(), bounds.maxY()});
}

// The extension without its dot, as the file has it.
std::string documentNewExtension(const std::filesystem::path& file) {
    // "Report.PDF" gives "PDF" and "a.tar.gz" gives "gz"; a name without an extension gives an
    // empty string. The case is kept, so a caller that compares the result has to lower it first.
    std::string extension = file.extension().string();
    if (!extension.empty() && extension.front() == '.') extension.erase(0, 1);
    return extension;
}

} // namespace

// The delegate is kept as a weak pointer: this screen does not keep its listener alive, and a
// listener that has gone is skipped when the upload ends.
DocumentNewController::DocumentNewController(std::weak_ptr<DocumentNewControllerDelegate> delegate)
    : BaseXIBController(ClassName("DocumentNewController")), delegate(std::move(delegate)) {}

DocumentNewController::~DocumentNewController() = default;

// The text view holds this string as ordinary text while nothing is written. setupViews, the
// editing hooks and isValid must therefore all take it from here, or an untouched description
// would pass as a written one.
std::string DocumentNewController::placeholder() const { return localizedString("description_suggestion"); }

// The local shared pointers keep the views alive while the tree is put together. The members
// assigned at the end are weak except for the two constraints, so later code has to lock a view
// and check it before use.
void DocumentNewController::loadView() {
    auto root = std::make_shared<ui::View>();
    root->setBackgroundColor(ui::Color::white());
    auto scroll = std::make_shared<ui::ScrollView>();
    scroll->accessibilityIdentifier = "DocumentNew.scroll";
    auto suggestion = communicationsFormLabel("DocumentNew.suggestion");
    auto titleHeader = communicationsFormLabel("DocumentNew.titleHeader");
    auto title = std::make_shared<ui::TextField>();
    title->accessibilityIdentifier = "DocumentNew.title";
    // Framed like the new communication's title, so the empty field shows where to type.
    title->borderStyle = ui::BorderStyle::roundedRect;
    auto firstLine = std::make_shared<ui::View>();
    auto descriptionHeader = communicationsFormLabel("DocumentNew.descriptionHeader");
    auto text = std::make_shared<ui::TextView>();
    text->accessibilityIdentifier = "DocumentNew.text";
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
    // The attach button takes the width the other two leave. In a row 300 wide the icon covers 0
    // to 32, the remove button 260 to 300, and the attach button 40 to 252 after the gaps of 8.
    layout::activate({
        title->heightAnchor().constraintEqualToConstant(40),
        firstLine->heightAnchor().constraintEqualToConstant(1),
        secondLine->heightAnchor().constraintEqualToConstant(1),
        attachment->heightAnchor().constraintEqualToConstant(32),
        layout::edgesTo(*icon, *attachment, {}, layout::edges::top | layout::edges::leading),
        layout::sizeOf(*icon, 32, 32),
        attach->leadingAnchor().constraintEqualTo(icon->trailingAnchor(), 8),
        layout::edgesTo(*attach, *attachment, {}, layout::edges::top | layout::edges::bottom),
        attach->trailingAnchor().constraintEqualTo(remove->leadingAnchor(), -8),
        layout::edgesTo(*remove, *attachment, {}, layout::edges::top | layout::edges::trailing | layout::edges::bottom),
        remove->widthAnchor().constraintEqualToConstant(40),
    });
    auto buttons = std::make_shared<ui::View>();
    buttons->accessibilityIdentifier = "DocumentNew.buttons";
    auto cancelTap = std::make_shared<ui::Button>();
    cancelTap->accessibilityIdentifier = "DocumentNew.cancel";
    auto saveTap = std::make_shared<ui::Button>();
    saveTap->accessibilityIdentifier = "DocumentNew.save";
    communicationsFormLayout(*root, scroll,
                             {suggestion, titleHeader, title, firstLine, descriptionHeader, text, secondLine, attachment},
                             buttons, cancelTap, saveTap, bottomViewHeight);
    // Kept in a member because textViewDidChange hands this same constraint to the helper that
    // fits the height to the text.
    textViewHeight = text->heightAnchor().constraintEqualToConstant(documentNewMinimumTextHeight);
    textViewHeight->setActive(true);
    // The constant is the distance from the top of the bar to the bottom of the root view, 50 at
    // rest. The constraint is not activated here; it carries the value that placeButtonsBar reads.
    buttonsViewConstraint = std::make_shared<ui::LayoutConstraint>(root, ui::LayoutAttribute::bottom, ui::LayoutRelation::equal,
                                                                   buttons, ui::LayoutAttribute::top, 1, bottomViewHeight);
    suggestionLabel = suggestion;
    titleHeaderLabel = titleHeader;
    titleTextField = title;
    descriptionHeaderLabel = descriptionHeader;
    textView = text;
    attachButton = attach;
    attachmentIcon = icon;
    removeAttachmentButton = remove;
    separator1 = firstLine;
    separator2 = secondLine;
    buttonView = buttons;
    cancelButton = cancelTap;
    saveButton = saveTap;
    scrollView = scroll;
    setView(root);
}

// The separators get their width from layout, so their lines can only be fitted after the base
// class has finished, and again whenever the width changes.
void DocumentNewController::viewDidLayoutSubviews() {
    BaseXIBController::viewDidLayoutSubviews();
    documentNewDashedLine(separator1.lock());
    documentNewDashedLine(separator2.lock());
}

void DocumentNewController::viewDidLoad() {
    BaseXIBController::viewDidLoad();
    setupViews();
    observeKeyboardNotifications();
}

// Needs the views of loadView, and a controller already owned by a shared_ptr, since
// shared_from_this throws otherwise.
void DocumentNewController::setupViews() {
    if (auto label = suggestionLabel.lock()) label->setText(localizedString("new_document_description"));
    if (auto label = titleHeaderLabel.lock()) label->setText(localizedString("title_header"));
    if (auto label = descriptionHeaderLabel.lock()) label->setText(localizedString("description_header"));
    std::weak_ptr<DocumentNewController> weak = std::static_pointer_cast<DocumentNewController>(shared_from_this());
    if (auto text = textView.lock()) {
        text->setText(placeholder());
        // The member keeps the link object alive as long as the screen. The link gets only a weak
        // pointer back, so the two do not own each other.
        textLink_ = std::make_shared<CommunicationsFormTextLink<DocumentNewController>>(weak);
        text->textDelegate = textLink_;
    }
    if (auto title = titleTextField.lock()) {
        titleLink_ = std::make_shared<CommunicationsFormTitleLink<DocumentNewController>>(weak);
        title->delegate = titleLink_;
    }
    // The action holds the screen weakly, because the screen owns its views and a strong pointer
    // in a button would close a cycle. Calling through the member pointer still reaches an
    // override of a virtual method such as saveDocument.
    auto bind = [weak](const std::weak_ptr<ui::Button>& target, void (DocumentNewController::*action)()) {
        if (auto button = target.lock())
            button->addAction(ui::touchUpInside, [weak, action](ui::Control&) {
                if (auto screen = weak.lock()) ((*screen).*action)();
            });
    };
    if (auto button = saveButton.lock()) button->setTitle(fnd::uppercased(localizedString("save")));
    if (auto button = cancelButton.lock()) button->setTitle(fnd::uppercased(localizedString("cancel")));
    bind(saveButton, &DocumentNewController::saveDocument);
    bind(cancelButton, &DocumentNewController::cancel);
    bind(attachButton, &DocumentNewController::attachFile);
    bind(removeAttachmentButton, &DocumentNewController::clearAttachment);
    setNavigationTitle(*this, communicationsLeagueName(), localizedString("new_document_header"), std::nullopt,
                       std::nullopt, false);
    documentNewDashedLine(separator1.lock());
    documentNewDashedLine(separator2.lock());
    // Puts the row in its empty state from the start: the "no attachment" title, the general icon
    // and no remove button.
    updateAttachmentViews(false);
    if (auto bar = buttonView.lock()) {
        bar->layer().borderColor = ui::Color(189 / 255.0, 204 / 255.0, 212 / 255.0);
        bar->layer().borderWidth = 1;
    }
}

// Both the flag and a stored file are needed to show an attachment, so selectedFileURL has to be
// set before calling this with true. With true and no file the row is drawn empty.
void DocumentNewController::updateAttachmentViews(bool hasAttachment) {
    const bool shown = hasAttachment && selectedFileURL;
    std::string title = localizedString("no_attachment");
    ui::ImagePtr icon = ui::Image::named("attachment");
    if (shown) {
        title = selectedFileURL->filename().string();
        DocumentFormat format{};
        // The extension is lowered for the lookup, so "Report.PDF" is searched as "pdf" while the
        // title keeps the name as it is. An unknown extension, or a format whose image is not
        // found, leaves the general icon in place.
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

// Covers the two texts only; saveDocument checks the file itself, so that it can show a different
// message. A description equal to the placeholder counts as empty, even if someone typed it.
// Missing views make the form invalid.
bool DocumentNewController::isValid() const {
    auto title = titleTextField.lock();
    auto text = textView.lock();
    if (!title || !text) return false;
    // Nothing is trimmed: a title of blanks counts as written.
    return !title->text().empty() && !text->text().empty() && text->text() != placeholder();
}

void DocumentNewController::scrollToTextViewIfCovered() {
    communicationsFormRevealText(*view(), buttonView, textView, scrollView);
}

void DocumentNewController::keyboardWillShow(ui::Rect frame, double duration) {
    if (!buttonsViewConstraint) return;
    // With a keyboard 336 high and a bottom inset of 34 the constant becomes 336 + 50 - 34 = 352.
    // The inset is taken off because the keyboard's height already includes that strip. The
    // constant has to be set before the animation, whose block reads it.
    buttonsViewConstraint->setConstant(frame.height() + bottomViewHeight - view()->safeAreaInsets().bottom);
    ui::View::animate(duration, [this] { placeButtonsBar(); });
    // Comes after the bar has its new place, since the bar is one of the views used to decide
    // whether the text is covered.
    scrollToTextViewIfCovered();
}

void DocumentNewController::keyboardWillHide(double duration) {
    if (!buttonsViewConstraint) return;
    // Back to the resting value set in loadView, whatever height the keyboard had.
    buttonsViewConstraint->setConstant(bottomViewHeight);
    ui::View::animate(duration, [this] { placeButtonsBar(); });
}

void DocumentNewController::placeButtonsBar() {
    // Does nothing before loadView has made the constraint. Anything that changes the constant
    // must call this afterwards for the bar to follow.
    if (buttonsViewConstraint) communicationsFormPlaceBar(*view(), buttonView, buttonsViewConstraint->constant());
}

void DocumentNewController::attachFile() {
    auto picker = std::make_shared<ui::DocumentPickerViewController>(
        std::vector<std::string>{"com.adobe.pdf", "com.microsoft.word.doc", "com.microsoft.excel.xls", "public.jpeg",
                                 "public.png", "org.openxmlformats.wordprocessingml.document",
                                 "org.openxmlformats.spreadsheetml.sheet"},
        ui::DocumentPickerViewController::Mode::import);
    // The screen is its own picker delegate, so the choice comes back in
    // documentPickerDidPickDocument. The type list limits what can be picked; the size is checked
    // there.
    picker->delegate = std::static_pointer_cast<DocumentNewController>(shared_from_this());
    present(picker, true);
}

void DocumentNewController::documentPickerDidPickDocument(ui::DocumentPickerViewController&, const std::filesystem::path& url) {
    std::error_code error;
    // The error_code overload reports a failure instead of throwing, and then returns the largest
    // possible value. That is why the error is tested before the size: an unreadable size would
    // otherwise look like a file over the limit.
    const auto size = std::filesystem::file_size(url, error);
    // Exactly 1,000,000 bytes is accepted and 1,000,001 is refused. A refusal returns before
    // anything is stored, so a file picked earlier stays selected.
    if (!error && size > maximumFileSize) return communicationsToast(localizedString("document_size_limit"), true);
    // Unreadable attributes: said, and the file is taken all the same.
    if (error) communicationsToast("Errore Generico", true);
    selectedFileURL = url;
    updateAttachmentViews(true);
}

void DocumentNewController::clearAttachment() {
    // Reset before the redraw, which reads selectedFileURL.
    selectedFileURL.reset();
    updateAttachmentViews(false);
}

void DocumentNewController::saveDocument() {
    // A tap during an upload is dropped without a message. The checks that follow run before
    // saving_ is set, so a refused form can be corrected and saved at once.
    if (saving_) return;
    if (!isValid()) return communicationsToast(localizedString("empty_document_text"), true);
    if (!selectedFileURL) return communicationsToast(localizedString("no_attachment"), true);
    DocumentCreateRequest request;
    request.leagueId = LeagueInfo::shared().leagueIdentifier();
    // The locks are used unchecked here because isValid has just found both views.
    request.title = titleTextField.lock()->text();
    request.text = textView.lock()->text();
    request.attachmentName = selectedFileURL->filename().string();
    request.format = documentNewExtension(*selectedFileURL);
    request.fileURL = selectedFileURL->string();
    // Set before the request starts, and cleared in the completion for success and failure alike;
    // an outcome that left it set would block further saves.
    saving_ = true;
    ActivityIndicatorView::shared()->show();
    std::weak_ptr<DocumentNewController> weak = std::static_pointer_cast<DocumentNewController>(shared_from_this());
    DocumentCreateService(std::move(request))
        .upload([](double) {},
                [weak](fnd::Result<DocumentCreateService::ResponseModel> result) {
                    // The indicator is shared, so it is hidden first, even if the screen was
                    // closed meanwhile. Errors are also shown in that case; only the flag and the
                    // delegate call need the screen.
                    ActivityIndicatorView::shared()->hide();
                    auto screen = weak.lock();
                    if (screen) screen->saving_ = false;
                    if (result.isFailure()) return communicationsErrorToast(result.error());
                    // Not confirmed: the form and the file stay for another try.
                    if (!result.value().data.value_or(false))
                        return communicationsToast(localizedString("general.error"), true);
                    if (!screen) return;
                    // The screen does not close itself after a success; that is left to the
                    // delegate.
                    if (auto listener = screen->delegate.lock()) listener->documentCreated();
                });
}

void DocumentNewController::cancel() {
    // Without a navigation controller this does nothing.
    if (auto nav = navigationController()) nav->popViewController(true);
}

void DocumentNewController::textViewDidBeginEditing() {
    if (auto text = textView.lock()) communicationsFormBeginEditing(*text, placeholder());
}

void DocumentNewController::textViewDidEndEditing() {
    if (auto text = textView.lock()) communicationsFormEndEditing(*text, placeholder());
}

void DocumentNewController::textViewDidChange() {
    auto text = textView.lock();
    if (!text || !textViewHeight) return;
    // Layout runs only when the helper reports a change, and before the scroll below, so that the
    // text is revealed at its new height.
    if (communicationsFormGrow(*text, *textViewHeight, documentNewMinimumTextHeight)) view()->layoutIfNeeded();
    scrollToTextViewIfCovered();
}

bool DocumentNewController::titleShouldReturn() {
    communicationsFormTitleReturn(titleTextField, textView);
    // False keeps the field from handling the return key itself; the helper, which gets both
    // fields, has already dealt with it.
    return false;
}

} // namespace drovo
