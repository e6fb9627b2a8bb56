/*
 * Shows one communication, kept as a private copy, from badge to body text. loadView builds the
 * views and their constraints without content; viewDidLoad then fills them from the copy, choosing
 * between formatted and plain text for the body. The fields are weak and the root view owns what
 * they point to, so each use locks first. The banner callback later adjusts only the text's bottom
 * inset.
 */
#include "Core/Scenes/Communications/Notices/CommunicationDetailsController.hpp"

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Communications/Board/CommunicationsSupport.hpp"
#include "Core/Scenes/Communications/Notices/CommunicationRecords.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Components/Navigation/NavigationBarHelpers.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/TextView.hpp"

namespace drovo {

namespace {

// Labels made here wrap without a line limit; loadView sets the badge's label back to a single
// line.
std::shared_ptr<ui::Label> communicationDetailsLabel(ui::Identifier::Set identifier) {
    auto label = std::make_shared<ui::Label>();
    label->numberOfLines = 0;
    label->accessibilityIdentifier = std::move(identifier);
    return label;
}

} // namespace

// Copies the communication, so the screen does not depend on the list that opened it, which may
// reload meanwhile.
CommunicationDetailsController::CommunicationDetailsController(const Communication& communication)
    : BaseXIBController(ClassName("CommunicationDetailsController")),
      communication_(std::make_unique<const Communication>(communication)) {}

// Defined here because the header only declares Communication, and unique_ptr needs the complete
// type to destroy it.
CommunicationDetailsController::~CommunicationDetailsController() = default;

void CommunicationDetailsController::loadView() {
    auto root = std::make_shared<ui::View>();
    root->setBackgroundColor(ui::Color::white());
    auto container = std::make_shared<ui::View>();
    container->accessibilityIdentifier = "CommunicationDetails.authorContainer";
    auto author = communicationDetailsLabel("CommunicationDetails.author");
    author->numberOfLines = 1;
    author->textAlignment = ui::TextAlignment::center;
    layout::fill(author, *container, {2, 6, 2, 6});
    auto title = communicationDetailsLabel("CommunicationDetails.title");
    auto date = communicationDetailsLabel("CommunicationDetails.date");
    auto authorName = communicationDetailsLabel("CommunicationDetails.by");
    auto text = std::make_shared<ui::TextView>();
    text->accessibilityIdentifier = "CommunicationDetails.text";
    text->isEditable = false;
    for (const auto& v : {std::shared_ptr<ui::View>(container), std::shared_ptr<ui::View>(title), std::shared_ptr<ui::View>(date),
                          std::shared_ptr<ui::View>(authorName), std::shared_ptr<ui::View>(text)})
        root->addSubview(v);
    // The author's badge, the title, the day and the author one under the
    // other, the text under them down to the bottom.
    auto margin = [&root](const std::shared_ptr<ui::View>& v) {
        layout::activate({
            layout::edgesTo(*v, *root, {0, 16, 0, 16}, layout::edges::sides),
        });
    };
    // The badge is left out: it is tied only to the leading edge and grows from its minimum width
    // of 80, while these four span the root less 16 on either side.
    for (const auto& v : {std::shared_ptr<ui::View>(title), std::shared_ptr<ui::View>(date),
                          std::shared_ptr<ui::View>(authorName), std::shared_ptr<ui::View>(text)})
        margin(v);
    // The top and bottom follow the safe area. The text view has no height of its own here: it
    // takes what is left between the author line and 16 above the bottom.
    layout::activate({
        layout::safeEdgesTo(*container, *root, {16, 0, 0, 0}, layout::edges::top),
        layout::edgesTo(*container, *root, {0, 16, 0, 0}, layout::edges::leading),
        layout::atLeast(container->widthAnchor(), 80),
        layout::atLeast(container->heightAnchor(), 22),
        layout::below(*title, *container, 8),
        layout::below(*date, *title, 4),
        layout::below(*authorName, *date, 4),
        layout::below(*text, *authorName, 8),
        layout::safeEdgesTo(*text, *root, {0, 0, 16, 0}, layout::edges::bottom),
    });
    authorContainer = container;
    authorLabel = author;
    titleLabel = title;
    dateLabel = date;
    authorNameLabel = authorName;
    textView = text;
    setView(root);
}

// Relies on loadView having set the weak fields; a view that is gone is skipped.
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
        // Three cases: no text clears the view, text that the helper can read as HTML is shown
        // with its formatting, and when the helper returns nothing the raw string is shown, so the
        // message is not lost.
        if (!shown.text) {
            text->setText(std::string());
        } else if (auto body = communicationsHTMLText(*shown.text)) {
            text->setAttributedText(std::move(body));
        } else {
            text->setText(*shown.text);
        }
        // Replaces the whole inset, the bottom included; the negative left value moves the text 5
        // towards the edge.
        text->contentInset = ui::EdgeInsets{0, -5, 0, 0};
    }
}

// Changes the bottom alone, so the left value set in viewDidLoad remains: a banner of 50 gives {0,
// -5, 50, 0}.
void CommunicationDetailsController::adsBannerViewWithHeightDidChangeTo(double height) {
    if (auto text = textView.lock()) text->contentInset.bottom = height;
}

} // namespace drovo
