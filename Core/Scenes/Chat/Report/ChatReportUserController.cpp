/*
 * Runs the report screen: a category field with a picker, a text view, a hint and a send button in
 * the navigation bar. loadView builds the controls, viewDidLoad lays them out, and the two bind
 * methods connect them to the view model, so those need loadView to have run. Picked rows and
 * typed text go into the view model's relays; the title, loading, errors and success come back
 * through subscriptions kept in disposeBag. Sending depends on a check of the text, and a refused
 * text turns the hint red until the next edit.
 */
#include "Core/Scenes/Chat/Report/ChatReportUserController.hpp"
#include "Core/Helper/ToastPresenter.hpp"

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Chat/Conversation/ChatInputView.hpp"
#include "Core/Scenes/Chat/Model/ChatError.hpp"
#include "Core/Scenes/Chat/Report/ChatReportOptionTextFieldView.hpp"
#include "Core/Scenes/Chat/Report/ChatReportViewModel.hpp"
#include "Core/View/Components/Feedback/ActivityIndicatorView.hpp"
#include "Core/View/Components/Forms/KeyboardToolbar.hpp"
#include "Core/View/Components/Labels/BodySmall.hpp"
#include "Core/View/Components/Navigation/NavigationBarHelpers.hpp"
#include "Core/View/Components/Style/ReadableInk.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/PickerItemTitles.hpp"
#include "Platform/UI/PickerView.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/Toolbar.hpp"

namespace drovo {

namespace {

// The resting colour of the text view's border and, made readable, of the hint; each edit goes
// back to it.
ui::Color chatReportLightGrey() { return ui::Color::grey(2.0 / 3.0); }

} // namespace

ChatReportUserController::ChatReportUserController(std::shared_ptr<ChatReportViewModel> model)
    : BaseViewController(ClassName("ChatReportUserController")), viewModel(std::move(model)) {}

ChatReportUserController::~ChatReportUserController() = default;

// The controls are made before setView, so viewDidLoad and the bindings use them without null
// checks. The controller must already be owned by a shared_ptr, because shared_from_this throws
// otherwise.
void ChatReportUserController::loadView() {
    auto root = std::make_shared<ui::View>();
    std::weak_ptr<ChatReportUserController> weak = std::static_pointer_cast<ChatReportUserController>(shared_from_this());
    chatReportTextFieldView = std::make_shared<ChatReportOptionTextFieldView>();
    pickerView = std::make_shared<ui::PickerView>(ui::Rect{0, 0, 0, 216});
    keyboardPanel(*pickerView);
    pickerView->setBackgroundColor(ui::Color::white());
    pickerView->accessibilityIdentifier = "ChatReportUser.picker";
    // The picker takes the keyboard's place for this field, so starting to edit the field is what
    // brings it up.
    chatReportTextFieldView->optionTextField->inputView = pickerView;
    addDoneToolbar(*chatReportTextFieldView->optionTextField, "Done", [weak] {
        if (auto self = weak.lock()) self->dismissKeyboard();
    });
    reportTextView = std::make_shared<ChatFloatingPlaceholderTextView>();
    reportTextView->layer().cornerRadius = 9;
    reportTextView->layer().borderWidth = 1;
    reportTextView->layer().borderColor = chatReportLightGrey();
    reportTextView->accessibilityIdentifier = "ChatReportUser.text";
    // The screen owns the text view, which owns this bar and its closure, so a strong pointer here
    // would form a cycle and the screen would not be freed.
    reportTextView->inputAccessoryView = keyboardBar("Done", ui::BarButtonItem::Style::plain, [weak] {
        if (auto self = weak.lock()) self->dismissKeyboard();
    });
    necessaryTextCharactersLabel = std::make_shared<BodySmall>();
    necessaryTextCharactersLabel->textAlignment = ui::TextAlignment::center;
    necessaryTextCharactersLabel->numberOfLines = 0;
    // The hint's grey (and red) as dark as a text on the white screen needs to read.
    necessaryTextCharactersLabel->textColor = readableShade(chatReportLightGrey());
    necessaryTextCharactersLabel->setText(localizedString("chat_report_user.necessarity_text_characters_label.title"));
    necessaryTextCharactersLabel->accessibilityIdentifier = "ChatReportUser.hint";
    // The action is left empty here and set in bindInputs.
    sendButton = std::make_shared<ui::BarButtonItem>(localizedString("chat_report_user.send_button.title"),
                                                     ui::BarButtonItem::Style::plain, nullptr);
    sendButton->accessibilityIdentifier = "ChatReportUser.send";
    stackView = layout::column(15, {});
    setView(root);
}

void ChatReportUserController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->setBackgroundColor(ui::Color::white());
    setNavigationTitle(*this, localizedString("chat_report_user.title"), "", std::nullopt,
                       std::vector<ui::BarButtonItemPtr>{sendButton}, false);
    stackView->addArrangedSubview(chatReportTextFieldView);
    stackView->addArrangedSubview(reportTextView);
    stackView->addArrangedSubview(necessaryTextCharactersLabel);
    view()->addSubview(stackView);
    // 10 below the safe area's top, 20 in from the sides, at least 20 above its
    // bottom and there where nothing else decides (the report's text takes
    // the room the screen has, not a height the solve happens to pick).
    auto root = view();
    // Low priority makes reaching the bottom a wish that yields to the required limits below.
    auto reachBottom = layout::safeEdgesTo(*stackView, *root, {0, 0, 20, 0}, layout::edges::bottom);
    for (const auto& c : reachBottom) c->priority = ui::LayoutPriority::defaultLow;
    // The rows' own heights add up to at least 60 + 150 + 32 = 242, before the gaps between them
    // and the 10 and 20 kept free above and below. A smaller safe area cannot satisfy all of these
    // at once.
    layout::activate({
        reachBottom,
        layout::safeEdgesTo(*stackView, *root, {10, 0, 0, 0}, layout::edges::top),
        layout::atMost(stackView->bottomAnchor(), root->safeAreaBottomAnchor(), -20),
        layout::edgesTo(*stackView, *root, {0, 20, 0, 20}, layout::edges::sides),
        layout::heightOf(*chatReportTextFieldView, 60),
        layout::atLeast(reportTextView->heightAnchor(), 150),
        layout::atLeast(necessaryTextCharactersLabel->heightAnchor(), 32),
    });
}

void ChatReportUserController::dismissKeyboard() { view()->endEditing(true); }

// The border takes the colour as given while the label gets a readable shade of it, so the two can
// differ after the same call.
void ChatReportUserController::paintHint(const ui::Color& colour) {
    necessaryTextCharactersLabel->textColor = readableShade(colour);
    reportTextView->layer().borderColor = colour;
}

// Leaving waits for the close action: that is what calls goBack, so the form stays beneath the
// alert until then.
void ChatReportUserController::showSuccessAlert() {
    auto alert = std::make_shared<ui::AlertController>(localizedString("chat_report_user.report_send_success_alert.title"),
                                                       localizedString("chat_report_user.report_send_success_alert.subtitle"),
                                                       ui::AlertController::Style::alert);
    std::weak_ptr<ChatReportUserController> weak = std::static_pointer_cast<ChatReportUserController>(shared_from_this());
    alert->addAction(localizedString("chat_report_user.report_send_success_alert.close_action.title"),
                     ui::AlertAction::Style::cancel, [weak](ui::AlertAction&) {
                         if (auto self = weak.lock()) self->viewModel->goBack();
                     });
    present(alert, true);
}

// The subscriptions hold the screen weakly or not at all, so none of them keeps it alive, and they
// end with disposeBag.
void ChatReportUserController::bindOutputs() {
    std::weak_ptr<ChatReportUserController> weak = std::static_pointer_cast<ChatReportUserController>(shared_from_this());
    // The field's text is set from here and not by the picker's handler: a chosen row goes through
    // the relay and comes back as a title, harassing for example as "Molesto".
    viewModel->selectedOptionRelay()
        .asObservable()
        .subscribe([weak](const ChatReportCase& reportCase) {
            if (auto self = weak.lock())
                self->chatReportTextFieldView->optionTextField->setText(std::string(drovo::title(reportCase)));
        })
        .disposed(disposeBag);
    // The rows keep the order of reportOptions, while bindInputs looks the chosen row up in
    // allChatReportCases, so the two orders have to agree.
    ui::reactive::itemTitles(viewModel->reportOptions().map([](const std::vector<ChatReportCase>& cases) {
        std::vector<std::string> titles;
        for (auto reportCase : cases) titles.emplace_back(drovo::title(reportCase));
        return titles;
    }),
                             pickerView)
        .disposed(disposeBag);
    // The indicator is one shared object, so this subscription needs no pointer to the screen.
    viewModel->isLoading()
        .subscribe([](const bool& loading) {
            if (loading) ActivityIndicatorView::shared()->show();
            else ActivityIndicatorView::shared()->hide();
        })
        .disposed(disposeBag);
    viewModel->error()
        .subscribe([screen = weak_from_this()](const fnd::Error& error) { showChatErrorToast(error, screen); })
        .disposed(disposeBag);
    // A false value is ignored, so resetting the flag opens no alert.
    viewModel->needToShowSuccessPopup()
        .subscribe([weak](const bool& show) {
            if (auto self = weak.lock(); self && show) self->showSuccessAlert();
        })
        .disposed(disposeBag);
}

void ChatReportUserController::bindInputs() {
    std::weak_ptr<ChatReportUserController> weak = std::static_pointer_cast<ChatReportUserController>(shared_from_this());
    pickerView->itemSelected()
        .subscribe([weak](const ui::PickerSelection& selection) {
            auto self = weak.lock();
            const auto& cases = allChatReportCases();
            // Row 2 gives inappropriate, whereas -1 or 4 lies outside the four cases and is
            // dropped. The sign is tested before the cast, since -1 as a size_t would be a huge
            // number.
            if (self && selection.row >= 0 && static_cast<std::size_t>(selection.row) < cases.size())
                self->viewModel->selectedOptionRelay().accept(cases[static_cast<std::size_t>(selection.row)]);
        })
        .disposed(disposeBag);
    // Every text that arrives here clears a red hint, whether or not it is long enough; it is
    // judged again at the next tap on send.
    reportTextView->textRelay.asObservable()
        .subscribe([weak](const std::string& text) {
            auto self = weak.lock();
            if (!self) return;
            self->viewModel->reportTextRelay().accept(text);
            self->paintHint(chatReportLightGrey());
        })
        .disposed(disposeBag);
    // The screen owns the button and the button owns this closure, so the closure must not own the
    // screen in return.
    sendButton->action = [weak](ui::BarButtonItem&) {
        auto self = weak.lock();
        if (!self) return;
        // Editing ends first, so the keyboard or the picker closes whether the text is accepted or
        // refused.
        self->view()->endEditing(true);
        // The check reads the relay and not the text view, so it relies on the subscription above
        // having copied the last edit. A refused text sends nothing; only the hint and the border
        // change.
        if (ChatReportViewModel::isValidReportText(self->viewModel->reportTextRelay().value())) self->viewModel->sendReport();
        else self->paintHint(ui::Color::red());
    };
}

} // namespace drovo
