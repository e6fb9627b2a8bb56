/*
 * Runs a title-and-text form whose wording comes from Texts and whose variable steps are the calls
 * to formRows, readyToSend, send and saved. loadView builds the views and setupViews connects
 * them. save raises saving_ and hands over to send; the flag stays up until saveEnded is called
 * with the outcome, so every path through send has to end there. Keyboard changes only alter the
 * constant of the stored bar constraint, from which the bar is then placed.
 */
#include "Core/Scenes/Communications/CommunicationsFormController.hpp"

#include "Core/Helper/LocalizedString.hpp"
#include "Core/Scenes/Communications/CommunicationsFormLinks.hpp"
#include "Core/Scenes/Communications/CommunicationsSupport.hpp"
#include "Core/View/Components/NavigationBarHelpers.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/Foundation/StringCharacters.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Layer.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/TextView.hpp"

namespace drovo {

namespace {

// Serves as both the initial height and the minimum for growth, so the text view starts at its
// smallest size.
constexpr double communicationsFormMinimumTextHeight = 50;

} // namespace

CommunicationsFormController::CommunicationsFormController(ClassName name, Texts texts)
    : BaseXIBController(std::move(name)), texts_(texts) {}

CommunicationsFormController::~CommunicationsFormController() = default;

std::string CommunicationsFormController::placeholder() const { return localizedString(texts_.placeholderKey); }

void CommunicationsFormController::loadView() {
    // A std::string, so that + can build the identifiers: a prefix of "Form" gives "Form.title",
    // "Form.save" and so on.
    const std::string prefix = texts_.prefix;
    auto root = std::make_shared<ui::View>();
    root->setBackgroundColor(ui::Color::white());
    auto scroll = std::make_shared<ui::ScrollView>();
    scroll->accessibilityIdentifier = prefix + ".scroll";
    auto title = std::make_shared<ui::TextField>();
    // A bordered field: without its border the empty title would not show where to type.
    title->borderStyle = ui::BorderStyle::roundedRect;
    title->accessibilityIdentifier = prefix + ".title";
    layout::heightOf(*title, 40)->setActive(true);
    auto text = std::make_shared<ui::TextView>();
    text->accessibilityIdentifier = prefix + ".text";
    // Runs before the weak members below are assigned, so an implementation must work with the two
    // arguments and not with titleTextField or textView, which are still empty on a first load.
    const auto rows = formRows(title, text);
    auto buttons = std::make_shared<ui::View>();
    buttons->accessibilityIdentifier = prefix + ".buttons";
    auto cancelTap = std::make_shared<ui::Button>();
    cancelTap->accessibilityIdentifier = prefix + ".cancel";
    auto saveTap = std::make_shared<ui::Button>();
    saveTap->accessibilityIdentifier = prefix + ".save";
    communicationsFormLayout(*root, scroll, rows, buttons, cancelTap, saveTap, bottomViewHeight);
    textViewHeight = layout::heightOf(*text, communicationsFormMinimumTextHeight);
    textViewHeight->setActive(true);
    // States that the root's bottom lies the constant below the bar's top: in a root 600 high, 50
    // puts the bar at 550. The keyboard handlers change the constant and placeButtonsBar applies
    // it.
    buttonsViewConstraint = std::make_shared<ui::LayoutConstraint>(root, ui::LayoutAttribute::bottom, ui::LayoutRelation::equal,
                                                                   buttons, ui::LayoutAttribute::top, 1, bottomViewHeight);
    // Weak on purpose: the view tree owns these views, and each use has to lock first.
    titleTextField = title;
    textView = text;
    cancelButton = cancelTap;
    saveButton = saveTap;
    buttonsView = buttons;
    scrollView = scroll;
    setView(root);
}

void CommunicationsFormController::viewDidLoad() {
    BaseXIBController::viewDidLoad();
    setupViews();
    observeKeyboardNotifications();
}

void CommunicationsFormController::setupViews() {
    // Handed to the links and button actions in place of a strong pointer, which would tie the
    // form to its own views in a cycle.
    std::weak_ptr<CommunicationsFormController> weak = std::static_pointer_cast<CommunicationsFormController>(shared_from_this());
    if (auto text = textView.lock()) {
        // The placeholder is real content of the text view, which is why isValid has to compare
        // against it as well as test for empty text.
        text->setText(placeholder());
        textLink_ = std::make_shared<CommunicationsFormTextLink<CommunicationsFormController>>(weak);
        text->textDelegate = textLink_;
    }
    if (auto title = titleTextField.lock()) {
        titleLink_ = std::make_shared<CommunicationsFormTitleLink<CommunicationsFormController>>(weak);
        title->delegate = titleLink_;
    }
    if (auto button = saveButton.lock()) {
        button->setTitle(fnd::uppercased(localizedString("save")));
        button->addAction(ui::touchUpInside, [weak](ui::Control&) {
            if (auto screen = weak.lock()) screen->save();
        });
    }
    if (auto button = cancelButton.lock()) {
        button->setTitle(fnd::uppercased(localizedString("cancel")));
        button->addAction(ui::touchUpInside, [weak](ui::Control&) {
            if (auto screen = weak.lock()) screen->cancel();
        });
    }
    setNavigationTitle(*this, communicationsLeagueName(), localizedString(texts_.headerKey), std::nullopt, std::nullopt, false);
    if (auto bar = buttonsView.lock()) {
        // Floating-point division is needed here, since 204 / 255 in integers would be 0.
        bar->layer().borderColor = ui::Color(189 / 255.0, 204 / 255.0, 212 / 255.0);
        bar->layer().borderWidth = 1;
    }
}

bool CommunicationsFormController::isValid() const {
    auto title = titleTextField.lock();
    auto text = textView.lock();
    if (!title || !text) return false;
    // Nothing is trimmed: a title of blanks counts as written.
    return !title->text().empty() && !text->text().empty() && text->text() != placeholder();
}

void CommunicationsFormController::scrollToTextViewIfCovered() {
    communicationsFormRevealText(*view(), buttonsView, textView, scrollView);
}

void CommunicationsFormController::keyboardWillShow(ui::Rect frame, double duration) {
    if (!buttonsViewConstraint) return;
    // With a keyboard 300 high and no bottom inset the constant becomes 300 + 50 - 0 = 350. The
    // reveal call comes after the bar's move, as it takes the bar into account.
    buttonsViewConstraint->setConstant(frame.height() + bottomViewHeight - view()->safeAreaInsets().bottom);
    ui::View::animate(duration, [this] { placeButtonsBar(); });
    scrollToTextViewIfCovered();
}

void CommunicationsFormController::keyboardWillHide(double duration) {
    if (!buttonsViewConstraint) return;
    buttonsViewConstraint->setConstant(bottomViewHeight);
    ui::View::animate(duration, [this] { placeButtonsBar(); });
}

void CommunicationsFormController::placeButtonsBar() {
    if (buttonsViewConstraint) communicationsFormPlaceBar(*view(), buttonsView, buttonsViewConstraint->constant());
}

// The checks go from cheap to specific: a running save is ignored silently, incomplete input gets
// a toast, and a false from readyToSend stops without any message from here.
void CommunicationsFormController::save() {
    if (saving_) return;
    if (!isValid()) return communicationsToast(localizedString(texts_.emptyKey), true);
    if (!readyToSend()) return;
    // Must come before send. If send finished at once and called saveEnded, raising the flag
    // afterwards would leave the form locked.
    saving_ = true;
    send();
}

// Takes the form weakly because the reply may arrive after it has closed. A non-null failure wins
// and confirmed is then ignored; a null failure with confirmed false shows the general error; only
// null with true counts as saved.
void CommunicationsFormController::saveEnded(const std::weak_ptr<CommunicationsFormController>& form, const fnd::Error* failure,
                                             bool confirmed) {
    auto screen = form.lock();
    // Lowered before the outcome is examined, so every ending allows another save.
    if (screen) screen->saving_ = false;
    if (failure) return communicationsErrorToast(*failure);
    // Not confirmed: the input stays for another try.
    if (!confirmed) return communicationsToast(localizedString("general.error"), true);
    // The success step belongs to the screen, so it is skipped when the screen is gone, unlike the
    // error toasts.
    if (screen) screen->saved();
}

// Only leaves the screen. A send in progress carries on and reports through saveEnded.
void CommunicationsFormController::cancel() {
    if (auto nav = navigationController()) nav->popViewController(true);
}

void CommunicationsFormController::textViewDidBeginEditing() {
    if (auto text = textView.lock()) communicationsFormBeginEditing(*text, placeholder());
}

void CommunicationsFormController::textViewDidEndEditing() {
    if (auto text = textView.lock()) communicationsFormEndEditing(*text, placeholder());
}

void CommunicationsFormController::textViewDidChange() {
    auto text = textView.lock();
    if (!text || !textViewHeight) return;
    // The grow helper changes the height constraint and tells whether a new layout is needed;
    // revealing the text is attempted either way.
    if (communicationsFormGrow(*text, *textViewHeight, communicationsFormMinimumTextHeight)) view()->layoutIfNeeded();
    scrollToTextViewIfCovered();
}

bool CommunicationsFormController::titleShouldReturn() {
    communicationsFormTitleReturn(titleTextField, textView);
    return false;
}

} // namespace drovo
