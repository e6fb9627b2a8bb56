/*
 * Runs the form for a new board item: a title, a growing text, extra rows, and a cancel and save
 * bar that moves with the keyboard. save checks the input and hands the sending to unsettled_,
 * whose callback leads to sendNow; that records what is being sent and calls send. The reply comes
 * back through saveEnded, which finishes the form, leaves the input for another try, or goes to
 * settle after a failure. settle supplies the means to look on the server for the item, so that a
 * save whose reply was lost is not sent twice.
 */
#include "Core/Scenes/Communications/Board/CommunicationsFormController.hpp"

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Communications/Board/CommunicationsFormLinks.hpp"
#include "Core/Scenes/Communications/Board/CommunicationsSupport.hpp"
#include "Core/View/Components/Navigation/NavigationBarHelpers.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Foundation/StringCharacters.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Layer.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/TextView.hpp"

#include <cmath>
#include <ctime>
#include <utility>

namespace drovo {

namespace {

// Both the text's starting height and the floor below which textViewDidChange does not let it
// shrink.
constexpr double communicationsFormMinimumTextHeight = 50;
// How much earlier than the program's clock the server may date a record.
constexpr double communicationsFormClockSlack = 5 * 60;

// "yyyy-MM-ddTHH:mm:ss" in UTC.
std::string communicationsFormUTCText(double seconds) {
    // Rounds down before the cast, which by itself would round toward zero: 12.9 gives 12 either
    // way, but -0.5 has to give -1.
    const std::time_t at = static_cast<std::time_t>(std::floor(seconds));
    std::tm parts{};
    // The reentrant form writes into the local struct, not into a buffer shared with other
    // callers.
    gmtime_r(&at, &parts);
    // A four-digit year makes 19 characters and the terminator, so the text fits.
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &parts);
    return text;
}

} // namespace

CommunicationsFormController::CommunicationsFormController(ClassName name, Texts texts)
    : BaseXIBController(std::move(name)), texts_(texts) {}

CommunicationsFormController::~CommunicationsFormController() = default;

std::string CommunicationsFormController::placeholder() const { return localizedString(texts_.placeholderKey); }

void CommunicationsFormController::loadView() {
    const std::string prefix = texts_.prefix;
    auto root = std::make_shared<ui::View>();
    root->setBackgroundColor(ui::Color::white());
    auto scroll = std::make_shared<ui::ScrollView>();
    scroll->accessibilityIdentifier = prefix + ".scroll";
    auto title = std::make_shared<ui::TextField>();
    // A bordered field: without its border the empty title would not show where to type.
    title->borderStyle = ui::BorderStyle::roundedRect;
    title->accessibilityIdentifier = prefix + ".title";
    layout::activate({layout::heightOf(*title, 40)});
    auto text = std::make_shared<ui::TextView>();
    text->accessibilityIdentifier = prefix + ".text";
    // The title and the text are passed in so that the rows can place them among their own fields.
    const auto rows = formRows(title, text);
    auto buttons = std::make_shared<ui::View>();
    buttons->accessibilityIdentifier = prefix + ".buttons";
    auto cancelTap = std::make_shared<ui::Button>();
    cancelTap->accessibilityIdentifier = prefix + ".cancel";
    auto saveTap = std::make_shared<ui::Button>();
    saveTap->accessibilityIdentifier = prefix + ".save";
    communicationsFormLayout(*root, scroll, rows, buttons, cancelTap, saveTap, bottomViewHeight);
    // Kept in a member because textViewDidChange changes this constraint as the text grows.
    textViewHeight = layout::heightOf(*text, communicationsFormMinimumTextHeight);
    layout::activate({textViewHeight});
    // Its constant is the distance from the bar's top to the root's bottom, at first just the
    // bar's own height. The keyboard methods change that number and placeButtonsBar reads it to
    // move the bar.
    buttonsViewConstraint = std::make_shared<ui::LayoutConstraint>(root, ui::LayoutAttribute::bottom, ui::LayoutRelation::equal,
                                                                   buttons, ui::LayoutAttribute::top, 1, bottomViewHeight);
    titleTextField = title;
    textView = text;
    cancelButton = cancelTap;
    saveButton = saveTap;
    buttonsView = buttons;
    scrollView = scroll;
    // Comes after the weak members are set: up to here the local pointers hold the views, from
    // here on the root does.
    setView(root);
}

void CommunicationsFormController::viewDidLoad() {
    BaseXIBController::viewDidLoad();
    setupViews();
    observeKeyboardNotifications();
}

void CommunicationsFormController::viewWillDisappear(bool animated) {
    BaseXIBController::viewWillDisappear(animated);
    // Runs whenever the form disappears, by cancel, by the back button or beneath another screen.
    // While a save's outcome is open, the owner is told to read its list again.
    if (unsettled_.isUnsettled() && leftUnsettled) leftUnsettled();
}

void CommunicationsFormController::setupViews() {
    std::weak_ptr<CommunicationsFormController> weak = std::static_pointer_cast<CommunicationsFormController>(shared_from_this());
    if (auto text = textView.lock()) {
        // The placeholder is real content of the text view, not a hint drawn behind it. That is
        // why isValid compares against it and the editing callbacks receive it.
        text->setText(placeholder());
        // The link passes the text view's events on and holds the form weakly, so form and link do
        // not keep each other alive. The title's link below works the same way.
        textLink_ = std::make_shared<CommunicationsFormTextLink<CommunicationsFormController>>(weak);
        text->textDelegate = textLink_;
    }
    if (auto title = titleTextField.lock()) {
        titleLink_ = std::make_shared<CommunicationsFormTitleLink<CommunicationsFormController>>(weak);
        title->delegate = titleLink_;
    }
    if (auto button = saveButton.lock()) {
        button->setTitle(fnd::uppercased(localizedString("save")));
        // Weak, because the button belongs to the form's own view and a strong capture would form
        // a cycle.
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
        bar->layer().borderColor = ui::Color(189 / 255.0, 204 / 255.0, 212 / 255.0);
        bar->layer().borderWidth = 1;
    }
}

// A text equal to the placeholder counts as not written, even if the user typed it. Without its
// views the form is invalid.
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
    // The keyboard's height includes the bottom safe area, so that inset is taken off. A keyboard
    // of 336, a bar of 60 and an inset of 34 give 336 + 60 - 34 = 362.
    buttonsViewConstraint->setConstant(frame.height() + bottomViewHeight - view()->safeAreaInsets().bottom);
    ui::View::animate(duration, [this] { placeButtonsBar(); });
    // Follows the bar's move, since the bar's new place decides how much of the text is covered.
    scrollToTextViewIfCovered();
}

void CommunicationsFormController::keyboardWillHide(double duration) {
    if (!buttonsViewConstraint) return;
    // Back to the value loadView gave it: the bar's own height, with no keyboard beneath.
    buttonsViewConstraint->setConstant(bottomViewHeight);
    ui::View::animate(duration, [this] { placeButtonsBar(); });
}

// Takes the distance from the constraint, so callers set the constant first.
void CommunicationsFormController::placeButtonsBar() {
    if (buttonsViewConstraint) communicationsFormPlaceBar(*view(), buttonsView, buttonsViewConstraint->constant());
}

void CommunicationsFormController::save() {
    // Tested before the input, so a tap during a running save does not even bring up the toast for
    // empty fields.
    if (saving_) return;
    if (!isValid()) return communicationsToast(localizedString(texts_.emptyKey), true);
    // Asked before saving_ is set: a refusal here leaves the button usable.
    if (!readyToSend()) return;
    saving_ = true;
    // The server may hold the last one: it is read before anything goes again.
    std::weak_ptr<CommunicationsFormController> weak = std::static_pointer_cast<CommunicationsFormController>(shared_from_this());
    // The callback may come after a read of the server, by which time the form can be gone; then
    // nothing is sent.
    unsettled_.send([weak] {
        if (auto screen = weak.lock()) screen->sendNow();
    });
}

void CommunicationsFormController::sendNow() {
    // Taken at the moment of sending, not at the tap, because a read may lie between them and the
    // user can go on typing. settle later looks for exactly these values.
    sending_ = sentNow();
    send();
}

CommunicationsFormController::Sent CommunicationsFormController::sentNow() const {
    Sent sent;
    if (auto title = titleTextField.lock()) sent.title = title->text();
    if (auto text = textView.lock()) sent.text = text->text();
    // The time in seconds from which holdsSent works out the oldest date it accepts.
    sent.at = dispatch::Clock::now();
    return sent;
}

// Decides whether a record of the server is the one just sent. Title, text and attachment name
// must be equal, a missing title or text counting as empty. The date keeps an older item with the
// same words from passing: for a save sent at 10:00:00 UTC the limit is 09:55:00, so 09:56:10
// matches and 09:54:59 does not. The date is cut to 19 characters, which drops fractions and zone,
// so it has to be in UTC already.
bool CommunicationsFormController::holdsSent(const Sent& sent, const std::optional<std::string>& title,
                                             const std::optional<std::string>& text, const std::string& attachmentName,
                                             const std::string& date) {
    if (title.value_or("") != sent.title || text.value_or("") != sent.text || attachmentName != sent.attachmentName) return false;
    // Both in one fixed form: their order is their texts' order.
    return date.substr(0, 19) >= communicationsFormUTCText(sent.at - communicationsFormClockSlack);
}

// Takes the form weakly because the reply can outlive it: the toasts for a failure or a missing
// confirmation still show, and the rest is skipped. A null failure means that a reply came, and
// confirmed says what was in it.
void CommunicationsFormController::saveEnded(const std::weak_ptr<CommunicationsFormController>& form, const fnd::Error* failure,
                                             bool confirmed) {
    auto screen = form.lock();
    // Cleared ahead of the branches, so that the form accepts another tap however the save ended.
    if (screen) screen->saving_ = false;
    if (failure) {
        communicationsErrorToast(*failure);
        // A save whose reply never came is neither: the server's list tells which.
        if (screen) screen->settle(*failure);
        return;
    }
    // Not confirmed: the input stays for another try.
    if (!confirmed) return communicationsToast(localizedString("general.error"), true);
    if (screen) screen->saved();
}

void CommunicationsFormController::settle(const fnd::Error& failure) {
    std::weak_ptr<CommunicationsFormController> weak = std::static_pointer_cast<CommunicationsFormController>(shared_from_this());
    // A copy, since a later send overwrites sending_ while this look may still be running.
    const auto sent = sending_;
    UnsettledWrite::Read read = [weak, sent](std::function<void(UnsettledWrite::Found)> found) {
        auto screen = weak.lock();
        if (!screen) return;
        screen->looking_ = true;
        // Answers whether the server holds the item. The result is passed on as one of three: a
        // failed look is noAnswer, true is done and false is notDone. Keeping the first apart from
        // the last matters, because sending again after a failed look could create the item twice.
        screen->lookFor(sent, [weak, found](fnd::Result<bool> holds) {
            auto screen = weak.lock();
            if (!screen) return;
            screen->looking_ = false;
            // Emptied before the new result is noted, so the toast below cannot repeat the error
            // of an earlier look.
            screen->lookFailure_.reset();
            if (holds.isFailure()) screen->lookFailure_ = holds.error();
            found(holds.isFailure() ? UnsettledWrite::Found::noAnswer
                  : holds.value()   ? UnsettledWrite::Found::done
                                    : UnsettledWrite::Found::notDone);
        });
    };
    UnsettledWrite::Outcome outcome{// The server took it: that was the save.
                                    [weak] {
                                        auto screen = weak.lock();
                                        if (!screen) return;
                                        // saveEnded has cleared this already, but a new tap on
                                        // save may have set it again while waiting for the look.
                                        // Without clearing it here and in the last callback, the
                                        // form would refuse further saves.
                                        screen->saving_ = false;
                                        screen->saved();
                                    },
                                    nullptr,
                                    // Still nothing known: the form waits, and looks again a little later.
                                    [weak] {
                                        auto screen = weak.lock();
                                        if (!screen) return;
                                        screen->saving_ = false;
                                        if (screen->lookFailure_) communicationsErrorToast(*screen->lookFailure_);
                                    }};
    unsettled_.failed(failure, std::move(read), std::move(outcome));
}

void CommunicationsFormController::cancel() {
    // Nothing is withdrawn from the server. If a save is still unsettled, the pop leads to
    // viewWillDisappear, which reports it.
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
    // A changed height is laid out at once, because the scroll that follows has to measure the
    // text's new frame and not the old one.
    if (communicationsFormGrow(*text, *textViewHeight, communicationsFormMinimumTextHeight)) view()->layoutIfNeeded();
    scrollToTextViewIfCovered();
}

bool CommunicationsFormController::titleShouldReturn() {
    communicationsFormTitleReturn(titleTextField, textView);
    // Tells the field not to carry out its own handling of the return key; the helper has already
    // dealt with it.
    return false;
}

} // namespace drovo
