/*
 * Supplies what the shared form needs to write a notice: its rows and their texts, the request
 * that sends it, and a search for the sent notice among the listed ones. formRows creates the
 * labels and setupViews fills them, so the rows have to exist first. send reports its outcome to
 * the base through saveEnded, and saved passes the news to the delegate, which is held weakly.
 */
#include "Core/Scenes/Communications/Notices/CommunicationNewController.hpp"

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Persistence/Schemas/App/RLM_Login.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Scenes/Communications/Board/CommunicationsLook.hpp"
#include "Core/Scenes/Communications/Board/CommunicationsSupport.hpp"
#include "Core/Scenes/Communications/Notices/CommunicationNewControllerDelegate.hpp"
#include "Core/Scenes/Communications/Notices/CommunicationRecords.hpp"
#include "Core/Scenes/Communications/Notices/CommunicationServices.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/TextView.hpp"

namespace drovo {

namespace {

// Gives an empty line, not an error, when nobody is logged in or the login's team is not found.
std::string communicationNewAuthorLine() {
    auto login = RLM_Login::current();
    if (!login) return "";
    auto team = RLM_Fantasquadre::find(login->id_squadra());
    return team ? team->coachNames() : std::string();
}

} // namespace

CommunicationNewController::CommunicationNewController(std::weak_ptr<CommunicationNewControllerDelegate> delegate)
    : CommunicationsFormController(
          ClassName("CommunicationNewController"),
          {"CommunicationNew", "text_suggestion", "new_communication_header", "empty_communication_text"}),
      delegate(std::move(delegate)) {}

CommunicationNewController::~CommunicationNewController() = default;

// The returned vector carries the strong pointers to the new labels; the fields are weak and would
// be empty after this call if the caller dropped it. The title field and the text view come from
// the base and are only placed among the labels.
std::vector<std::shared_ptr<ui::View>> CommunicationNewController::formRows(const std::shared_ptr<ui::TextField>& title,
                                                                            const std::shared_ptr<ui::TextView>& text) {
    auto description = communicationsFormLabel("CommunicationNew.description");
    auto authorTitle = communicationsFormLabel("CommunicationNew.authorHeader");
    auto author = communicationsFormLabel("CommunicationNew.author");
    auto titleTitle = communicationsFormLabel("CommunicationNew.titleHeader");
    auto textTitle = communicationsFormLabel("CommunicationNew.textHeader");
    descriptionLabel = description;
    authorHeader = authorTitle;
    authorLabel = author;
    titleHeader = titleTitle;
    textHeader = textTitle;
    return {description, authorTitle, author, titleTitle, title, textTitle, text};
}

// The base runs first. A label that formRows has not made yet is skipped without notice and stays
// blank.
void CommunicationNewController::setupViews() {
    CommunicationsFormController::setupViews();
    if (auto label = descriptionLabel.lock()) label->setText(localizedString("new_communication_description"));
    if (auto label = authorHeader.lock()) label->setText(localizedString("author_header"));
    if (auto label = authorLabel.lock()) label->setText(communicationNewAuthorLine());
    if (auto label = titleHeader.lock()) label->setText(localizedString("title_header"));
    if (auto label = textHeader.lock()) label->setText(localizedString("text_header"));
    if (auto text = textView.lock()) text->contentInset = ui::EdgeInsets{0, -5, 0, 0};
}

void CommunicationNewController::send() {
    CommunicationCreateRequest body;
    body.title = titleTextField.lock()->text();
    body.text = textView.lock()->text();
    // Typed as the base class, since that is what saveEnded takes; the request does not keep the
    // form alive.
    std::weak_ptr<CommunicationsFormController> weak = std::static_pointer_cast<CommunicationsFormController>(shared_from_this());
    CommunicationCreateService(std::move(body))
        .request(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main(),
                 [weak](fnd::Result<CommunicationCreateService::ResponseModel> result) {
                     // A failure passes the error and false, a confirmed save passes null and
                     // true, and an answer with false or no data passes null and false. The error
                     // pointer refers to this callback's own result, so it is valid only during
                     // the call.
                     saveEnded(weak, result.isFailure() ? &result.error() : nullptr,
                               !result.isFailure() && result.value().data.value_or(false));
                 });
}

// The predicate keeps its own copy of sent because the search can go on after this call returns.
// It compares title, text and date, with an empty string in the place between them.
void CommunicationNewController::lookFor(const Sent& sent, std::function<void(fnd::Result<bool>)> done) {
    communicationsLookFor<CommunicationListService>(
        &CommunicationListResponse::coms, std::function<bool(const Communication&)>([sent](const Communication& record) {
            return holdsSent(sent, record.title, record.text, "", record.date);
        }),
        std::move(done));
}

// If the listener is gone, the saved notice is simply not announced.
void CommunicationNewController::saved() {
    if (auto listener = delegate.lock()) listener->communicationCreated();
}

} // namespace drovo
