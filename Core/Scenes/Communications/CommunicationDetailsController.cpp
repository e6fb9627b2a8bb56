#include "Core/Scenes/Communications/CommunicationDetailsController.hpp"

#include "Core/Helper/LocalizedString.hpp"
#include "Core/Scenes/Communications/CommunicationRecords.hpp"
#include "Core/Scenes/Communications/CommunicationsSupport.hpp"
#include "Core/View/Components/LatoFont.hpp"
#include "Core/View/Components/NavigationBarHelpers.hpp"
#include <algorithm>
#include "Platform/UI/HTMLText.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/TextView.hpp"

namespace drovo {

namespace {

std::shared_ptr<ui::Label> communicationDetailsLabel(const char* identifier, ui::Rect frame) {
    auto label = std::make_shared<ui::Label>(frame);
    label->accessibilityIdentifier = identifier;
    return label;
}

// The body as HTML in Lato 14, surrounding blanks and line breaks trimmed;
// none when it cannot be read.
std::optional<ui::AttributedString> communicationDetailsBody(const std::string& html) {
    ui::HTMLTextOptions options;
    options.baseFont = latoFont(LatoFace::medium, 14);
    auto read = ui::HTMLText::attributedString(html, options);
    if (read.isFailure()) return std::nullopt;
    ui::AttributedString text = std::move(read).value();
    const std::string& whole = text.string;
    const auto first = whole.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return ui::AttributedString(std::string());
    const auto last = whole.find_last_not_of(" \t\r\n");
    ui::AttributedString trimmed;
    trimmed.string = whole.substr(first, last + 1 - first);
    for (auto run : text.runs) {
        const std::size_t begin = std::max(run.location, first), end = std::min(run.location + run.length, last + 1);
        if (end <= begin) continue;
        run.location = begin - first;
        run.length = end - begin;
        trimmed.runs.push_back(std::move(run));
    }
    return trimmed;
}

} // namespace

CommunicationDetailsController::CommunicationDetailsController(const Communication& communication)
    : BaseXIBController(ClassName("CommunicationDetailsController")),
      communication_(std::make_unique<const Communication>(communication)) {}

CommunicationDetailsController::~CommunicationDetailsController() = default;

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
        if (!shown.text) {
            text->setText(std::string());
        } else if (auto body = communicationDetailsBody(*shown.text)) {
            text->setAttributedText(std::move(body));
        } else {
            text->setText(*shown.text);
        }
        text->contentInset = ui::EdgeInsets{0, -5, 0, 0};
    }
}

void CommunicationDetailsController::adsBannerViewWithHeightDidChangeTo(double height) {
    if (auto text = textView.lock()) text->contentInset.bottom = height;
}

} // namespace drovo
