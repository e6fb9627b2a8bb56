/*
 * Shows one communication in full: author badge, title, day, author's name and a read-only body
 * that may hold HTML. The constructor keeps its own copy of the record, loadView builds empty
 * views, and viewDidLoad fills them from that copy. Later changes of the banner's height touch
 * just the body's bottom inset.
 */
#include "Core/Scenes/Communications/CommunicationDetailsController.hpp"

#include "Core/Helper/LocalizedString.hpp"
#include "Core/Scenes/Communications/CommunicationRecords.hpp"
#include "Core/Scenes/Communications/CommunicationsSupport.hpp"
#include "Core/View/Components/NavigationBarHelpers.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/TextView.hpp"

namespace drovo {

namespace {

std::shared_ptr<ui::Label> communicationDetailsLabel(const char* identifier, ui::Rect frame) {
    auto label = std::make_shared<ui::Label>(frame);
    label->accessibilityIdentifier = identifier;
    return label;
}

} // namespace

CommunicationDetailsController::CommunicationDetailsController(const Communication& communication)
    : BaseXIBController(ClassName("CommunicationDetailsController")),
      communication_(std::make_unique<const Communication>(communication)) {}

// Defined here because destroying the unique_ptr needs the complete Communication type.
CommunicationDetailsController::~CommunicationDetailsController() = default;

// Frames are laid out for a 390 point width with 16 point margins, which leaves 358 for the texts.
// The root view owns the subviews once they are added; the members set below are locked before
// use.
void CommunicationDetailsController::loadView() {
    auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 700});
    root->setBackgroundColor(ui::Color::white());
    auto container = std::make_shared<ui::View>(ui::Rect{16, 16, 80, 22});
    container->accessibilityIdentifier = "CommunicationDetails.authorContainer";
    auto author = communicationDetailsLabel("CommunicationDetails.author", {0, 0, 80, 22});
    container->addSubview(author);
    auto title = communicationDetailsLabel("CommunicationDetails.title", {16, 46, 358, 22});
    auto date = communicationDetailsLabel("CommunicationDetails.date", {16, 72, 358, 18});
    auto authorName = communicationDetailsLabel("CommunicationDetails.by", {16, 94, 358, 18});
    auto text = std::make_shared<ui::TextView>(ui::Rect{16, 120, 358, 560});
    text->accessibilityIdentifier = "CommunicationDetails.text";
    text->isEditable = false;
    // The casts give the list a single element type, as labels, the text view and the plain view
    // differ.
    for (const auto& v : {std::shared_ptr<ui::View>(container), std::shared_ptr<ui::View>(title),
                          std::shared_ptr<ui::View>(date), std::shared_ptr<ui::View>(authorName),
                          std::shared_ptr<ui::View>(text)})
        root->addSubview(v);
    authorContainer = container;
    authorLabel = author;
    titleLabel = title;
    dateLabel = date;
    authorNameLabel = authorName;
    textView = text;
    setView(root);
}

void CommunicationDetailsController::viewDidLoad() {
    BaseXIBController::viewDidLoad();
    const Communication& shown = *communication_;
    setNavigationTitle(*this, communicationsLeagueName(), shown.title.value_or(""), std::nullopt, std::nullopt, false);
    const ui::Color color = communicationAuthorColor(shown.authorType);
    if (auto label = authorLabel.lock()) {
        label->setText(communicationAuthorName(shown.authorType));
        label->setBackgroundColor(color);
    }
    if (auto container = authorContainer.lock()) container->setBackgroundColor(color);
    if (auto label = titleLabel.lock()) label->setText(shown.title.value_or(""));
    if (auto label = dateLabel.lock()) label->setText(communicationDayText(shown.date));
    if (auto label = authorNameLabel.lock()) label->setText(localizedString("by") + " " + shown.author.value_or(""));
    if (auto text = textView.lock()) {
        // Three cases: no text clears the body, readable HTML is shown styled, and unreadable HTML
        // is shown as the raw string. HTML holding only blanks counts as readable and gives an
        // empty body.
        if (!shown.text) {
            text->setText(std::string());
        } else if (auto body = communicationsHTMLText(*shown.text)) {
            text->setAttributedText(std::move(body));
        } else {
            text->setText(*shown.text);
        }
        // Replaces all four insets, with 0 at the bottom, so a banner height has to be applied
        // after this point to last.
        text->contentInset = ui::EdgeInsets{0, -5, 0, 0};
    }
}

void CommunicationDetailsController::adsBannerViewWithHeightDidChangeTo(double height) {
    // The height is assigned, not added, so repeated calls do not pile up: 50 and then 0 leaves 0.
    // The inset lets the end of the text scroll clear of the banner.
    if (auto text = textView.lock()) text->contentInset.bottom = height;
}

} // namespace drovo
