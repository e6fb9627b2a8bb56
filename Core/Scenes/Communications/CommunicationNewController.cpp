/*
 * Lets someone write a communication and send it. loadView builds the view tree and keeps mostly
 * weak pointers into it, so later methods lock a view and skip the step when it is gone.
 * setupViews then fills in the wording and joins fields and buttons to this screen through weak
 * pointers. The keyboard handlers move the buttons bar by changing one stored constraint's
 * constant. saveCommunication checks the input, sends it in the background and reports success to
 * the delegate, with saving_ blocking a second send meanwhile.
 */
#include "Core/Scenes/Communications/CommunicationNewController.hpp"

#include "Core/Helper/LocalizedString.hpp"
#include "Core/Persistence/RLM_Fantasquadre.hpp"
#include "Core/Persistence/RLM_Login.hpp"
#include "Core/Scenes/Communications/CommunicationNewControllerDelegate.hpp"
#include "Core/Scenes/Communications/CommunicationRecords.hpp"
#include "Core/Scenes/Communications/CommunicationServices.hpp"
#include "Core/Scenes/Communications/CommunicationsFormLinks.hpp"
#include "Core/Scenes/Communications/CommunicationsSupport.hpp"
#include "Core/View/Components/NavigationBarHelpers.hpp"
#include "Platform/Foundation/StringCharacters.hpp"

#include <algorithm>
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Layer.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/TextView.hpp"

namespace drovo {

namespace {

// Used twice, as the text view's starting height in loadView and as the minimum given to
// communicationsFormGrow, so the two cannot drift apart.
constexpr double communicationNewMinimumTextHeight = 50;

// Gives the coach names of the logged-in user's team. With no login, or no stored team for its id,
// the result is an empty string and the author label stays blank.
std::string communicationNewAuthorLine() {
    auto login = RLM_Login::current();
    if (!login) return "";
    auto team = RLM_Fantasquadre::find(login->id_squadra());
    return team ? team->coachNames() : std::string();
}

} // namespace

CommunicationNewController::CommunicationNewController(std::weak_ptr<CommunicationNewControllerDelegate> delegate)
    : BaseXIBController(ClassName("CommunicationNewController")), delegate(std::move(delegate)) {}

CommunicationNewController::~CommunicationNewController() = default;

// This string is more than decoration: isValid compares the text view's content with it to tell
// whether anything was written. Setting, restoring and comparing must therefore all go through
// this method.
std::string CommunicationNewController::placeholder() const { return localizedString("text_suggestion"); }

// The local shared pointers keep the new views alive while the tree is put together. The view
// members are weak, so after this method the tree under root is what they depend on.
void CommunicationNewController::loadView() {
    auto root = std::make_shared<ui::View>();
    root->setBackgroundColor(ui::Color::white());
    auto scroll = std::make_shared<ui::ScrollView>();
    scroll->accessibilityIdentifier = "CommunicationNew.scroll";
    auto description = communicationsFormLabel("CommunicationNew.description");
    auto authorTitle = communicationsFormLabel("CommunicationNew.authorHeader");
    auto author = communicationsFormLabel("CommunicationNew.author");
    auto titleTitle = communicationsFormLabel("CommunicationNew.titleHeader");
    auto title = std::make_shared<ui::TextField>();
    // A bordered field: without its border the empty title would not show where to type.
    title->borderStyle = ui::BorderStyle::roundedRect;
    title->accessibilityIdentifier = "CommunicationNew.title";
    title->heightAnchor().constraintEqualToConstant(40)->setActive(true);
    auto textTitle = communicationsFormLabel("CommunicationNew.textHeader");
    auto text = std::make_shared<ui::TextView>();
    text->accessibilityIdentifier = "CommunicationNew.text";
    auto buttons = std::make_shared<ui::View>();
    buttons->accessibilityIdentifier = "CommunicationNew.buttons";
    auto cancelTap = std::make_shared<ui::Button>();
    cancelTap->accessibilityIdentifier = "CommunicationNew.cancel";
    auto saveTap = std::make_shared<ui::Button>();
    saveTap->accessibilityIdentifier = "CommunicationNew.save";
    // The bar is passed apart from the rows because it moves with the keyboard, while the rows
    // belong to the scroll view's form.
    communicationsFormLayout(*root, scroll, {description, authorTitle, author, titleTitle, title, textTitle, text}, buttons,
                             cancelTap, saveTap, bottomViewHeight);
    textViewHeight = text->heightAnchor().constraintEqualToConstant(communicationNewMinimumTextHeight);
    textViewHeight->setActive(true);
    // Reads as root.bottom = buttons.top + constant. With a root 800 high and the constant at 50,
    // the bar's top lies at 750. It is not activated here; placeButtonsBar reads its constant
    // instead.
    buttonsViewConstraint = std::make_shared<ui::LayoutConstraint>(root, ui::LayoutAttribute::bottom, ui::LayoutRelation::equal,
                                                                   buttons, ui::LayoutAttribute::top, 1, bottomViewHeight);
    descriptionLabel = description;
    authorHeader = authorTitle;
    authorLabel = author;
    titleHeader = titleTitle;
    titleTextField = title;
    textHeader = textTitle;
    textView = text;
    cancelButton = cancelTap;
    saveButton = saveTap;
    buttonsView = buttons;
    scrollView = scroll;
    setView(root);
}

// The keyboard is observed last, once the views have their texts and delegates.
void CommunicationNewController::viewDidLoad() {
    BaseXIBController::viewDidLoad();
    setupViews();
    observeKeyboardNotifications();
}

void CommunicationNewController::setupViews() {
    if (auto label = descriptionLabel.lock()) label->setText(localizedString("new_communication_description"));
    if (auto label = authorHeader.lock()) label->setText(localizedString("author_header"));
    if (auto label = authorLabel.lock()) label->setText(communicationNewAuthorLine());
    if (auto label = titleHeader.lock()) label->setText(localizedString("title_header"));
    if (auto label = textHeader.lock()) label->setText(localizedString("text_header"));
    // The button closures and the delegate links live as long as the views or this screen do, so a
    // strong pointer in them would form a cycle and keep the screen alive. shared_from_this also
    // requires that a shared_ptr already owns the controller, which rules out calling this from
    // the constructor.
    std::weak_ptr<CommunicationNewController> weak =
        std::static_pointer_cast<CommunicationNewController>(shared_from_this());
    if (auto text = textView.lock()) {
        // Set before the delegate is attached, so this first assignment does not come back through
        // textViewDidChange.
        text->setText(placeholder());
        text->contentInset = ui::EdgeInsets{0, -5, 0, 0};
        textLink_ = std::make_shared<CommunicationsFormTextLink<CommunicationNewController>>(weak);
        text->textDelegate = textLink_;
    }
    if (auto title = titleTextField.lock()) {
        titleLink_ = std::make_shared<CommunicationsFormTitleLink<CommunicationNewController>>(weak);
        title->delegate = titleLink_;
    }
    if (auto button = saveButton.lock()) {
        button->setTitle(fnd::uppercased(localizedString("save")));
        button->addAction(ui::touchUpInside, [weak](ui::Control&) {
            if (auto screen = weak.lock()) screen->saveCommunication();
        });
    }
    if (auto button = cancelButton.lock()) {
        button->setTitle(fnd::uppercased(localizedString("cancel")));
        button->addAction(ui::touchUpInside, [weak](ui::Control&) {
            if (auto screen = weak.lock()) screen->cancel();
        });
    }
    setNavigationTitle(*this, communicationsLeagueName(), localizedString("new_communication_header"), std::nullopt,
                       std::nullopt, false);
    if (auto bar = buttonsView.lock()) {
        // The divisors must stay floating point: 189 / 255.0 is about 0.74, while 189 / 255 in
        // integers would be 0 and turn the border black.
        bar->layer().borderColor = ui::Color(189 / 255.0, 204 / 255.0, 212 / 255.0);
        bar->layer().borderWidth = 1;
    }
}

// A title of "Hi" with the placeholder still in the text view is refused, and so is text typed to
// match the placeholder exactly. A missing view also gives false, which saveCommunication relies
// on.
bool CommunicationNewController::isValid() const {
    auto title = titleTextField.lock();
    auto text = textView.lock();
    if (!title || !text) return false;
    // Nothing is trimmed: a title of blanks counts as written.
    return !title->text().empty() && !text->text().empty() && text->text() != placeholder();
}

void CommunicationNewController::scrollToTextViewIfCovered() {
    communicationsFormRevealText(*view(), buttonsView, textView, scrollView);
}

void CommunicationNewController::keyboardWillShow(ui::Rect frame, double duration) {
    if (!buttonsViewConstraint) return;
    // A keyboard 336 high with a bottom inset of 34 gives 336 + 50 - 34 = 352. The value is
    // computed afresh and not added to the old one, so repeated notifications do not pile up. It
    // has to be set before the animation, because placeButtonsBar reads it.
    buttonsViewConstraint->setConstant(frame.height() + bottomViewHeight - view()->safeAreaInsets().bottom);
    ui::View::animate(duration, [this] { placeButtonsBar(); });
    scrollToTextViewIfCovered();
}

void CommunicationNewController::keyboardWillHide(double duration) {
    if (!buttonsViewConstraint) return;
    // Back to the resting value that loadView used, whatever the keyboard's height was.
    buttonsViewConstraint->setConstant(bottomViewHeight);
    ui::View::animate(duration, [this] { placeButtonsBar(); });
}

void CommunicationNewController::placeButtonsBar() {
    if (buttonsViewConstraint) communicationsFormPlaceBar(*view(), buttonsView, buttonsViewConstraint->constant());
}

void CommunicationNewController::saveCommunication() {
    if (saving_) return;
    if (!isValid()) return communicationsToast(localizedString("empty_communication_text"), true);
    CommunicationCreateRequest body;
    // These locks are not checked because isValid has just returned true, which requires both
    // views to exist. An override of isValid has to keep that promise.
    body.title = titleTextField.lock()->text();
    body.text = textView.lock()->text();
    // Raised only after validation, so a refused form is not left locked.
    saving_ = true;
    std::weak_ptr<CommunicationNewController> weak =
        std::static_pointer_cast<CommunicationNewController>(shared_from_this());
    CommunicationCreateService(std::move(body))
        .request(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main(),
                 [weak](fnd::Result<CommunicationCreateService::ResponseModel> result) {
                     auto screen = weak.lock();
                     // Cleared ahead of every return below, so a failed or unconfirmed save can be
                     // tried again. The error toasts do not need the screen and appear even if it
                     // has gone.
                     if (screen) screen->saving_ = false;
                     if (result.isFailure()) return communicationsErrorToast(result.error());
                     // Not confirmed: the input stays for another try.
                     if (!result.value().data.value_or(false))
                         return communicationsToast(localizedString("general.error"), true);
                     if (!screen) return;
                     // This screen does not pop itself; closing is left to the listener. If the
                     // listener no longer exists, nothing happens here and the screen stays open.
                     if (auto listener = screen->delegate.lock()) listener->communicationCreated();
                 });
}

// A request already under way is not stopped. Its callback holds only a weak pointer and copes
// with the screen being gone.
void CommunicationNewController::cancel() {
    if (auto nav = navigationController()) nav->popViewController(true);
}

void CommunicationNewController::textViewDidBeginEditing() {
    if (auto text = textView.lock()) communicationsFormBeginEditing(*text, placeholder());
}

void CommunicationNewController::textViewDidEndEditing() {
    if (auto text = textView.lock()) communicationsFormEndEditing(*text, placeholder());
}

void CommunicationNewController::textViewDidChange() {
    auto text = textView.lock();
    if (!text || !textViewHeight) return;
    // Layout runs only when the helper reports a change, but the reveal below runs after every
    // edit, since the text can be covered without having grown.
    if (communicationsFormGrow(*text, *textViewHeight, communicationNewMinimumTextHeight)) view()->layoutIfNeeded();
    scrollToTextViewIfCovered();
}

// The helper gets both fields and deals with the key itself; the answer is false in every case.
bool CommunicationNewController::titleShouldReturn() {
    communicationsFormTitleReturn(titleTextField, textView);
    return false;
}

} // namespace drovo
