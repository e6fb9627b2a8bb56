/*
 * Shows the invitation code form and connects it to a view model handed in by the caller. The code
 * relay and the field update each other, and both the button and the return key send a proceed
 * event. The view model decides whether the code is acceptable, and its errors come back as
 * toasts. The field, button and label are held weakly, so loadView() has to run before the
 * bindings.
 */
#include "Core/Scenes/League/EnterLeagueInviteController.hpp"

#include "Core/Helper/ErrorDescription.hpp"
#include "Core/Helper/LocalizedString.hpp"
#include "Core/Scenes/League/EnterLeagueInviteViewModel.hpp"
#include "Core/Scenes/League/LeagueFormFields.hpp"
#include "Core/View/Components/LegacyToastView.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Reactive.hpp"

namespace drovo {

EnterLeagueInviteController::EnterLeagueInviteController(std::shared_ptr<EnterLeagueInviteViewModel> model)
    : viewModel(std::move(model)) {}

EnterLeagueInviteController::~EnterLeagueInviteController() = default;

void EnterLeagueInviteController::loadView() {
    auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 600});
    root->setBackgroundColor(ui::Color::white());
    auto description = std::make_shared<ui::Label>(ui::Rect{16, 16, 358, 60});
    description->accessibilityIdentifier = "EnterLeagueInvite.description";
    description->numberOfLines = 0;
    description->setText(localizedString("enter_invite_description"));
    root->addSubview(description);
    // The frames are stacked by hand with gaps of 16: the label ends at 16 + 60 = 76, the field
    // starts at 92 and ends at 136, and the button starts at 152. A change in one height means
    // moving what lies below.
    auto field = makeLeagueFormField("EnterLeagueInvite.code", "enter_invite_placeholder", {16, 92, 358, 44});
    root->addSubview(field);
    auto proceed = std::make_shared<ui::Button>(ui::Rect{16, 152, 358, 48});
    proceed->accessibilityIdentifier = "EnterLeagueInvite.proceed";
    proceed->setTitle(localizedString("general.proceed"));
    root->addSubview(proceed);
    textField = field;
    proceedButton = proceed;
    descriptionLabel = description;
    setView(root);
}

void EnterLeagueInviteController::bindOutputs() {
    auto field = textField.lock();
    // The view model may be null, as the constructor accepts what it is given; the form then
    // appears without bindings.
    if (!field || !viewModel) return;
    std::weak_ptr<ui::TextField> weakField = field;
    // The relay replays its current value on subscription, so a code from a link appears in the
    // field right away.
    viewModel->inviteCode()
        .asObservable()
        .subscribe([weakField](const std::optional<std::string>& code) {
            auto shown = weakField.lock();
            if (shown && shown->text() != code.value_or("")) shown->setText(code);
        })
        .disposed(disposeBag);
    std::weak_ptr<ui::View> weakView = view();
    viewModel->error()
        .subscribe([weakView](const fnd::Error& error) {
            LegacyToastView::show(errorToastText(error), true, true, weakView.lock());
        })
        .disposed(disposeBag);
}

void EnterLeagueInviteController::bindInputs() {
    auto field = textField.lock();
    auto proceed = proceedButton.lock();
    if (!field || !proceed || !viewModel) return;
    auto code = viewModel->inviteCode();
    // Relies on bindOutputs() having filled the field already: an empty first text would otherwise
    // replace a code from a link. The comparison keeps a text that came from the relay from being
    // sent back to it.
    ui::reactive::text(field)
        .subscribe([code](const std::optional<std::string>& text) {
            if (code.value() != text) code.accept(text);
        })
        .disposed(disposeBag);
    auto proceedTapped = viewModel->proceedTapped();
    auto* screen = this;
    ui::reactive::tap(proceed)
        .subscribe([screen, proceedTapped](const rx::Void&) {
            screen->endEditing();
            proceedTapped.accept(rx::Void{});
        })
        .disposed(disposeBag);
    auto link = std::make_shared<LeagueFieldReturnLink>();
    // Captures the relay but not the screen, so the link does not keep its owner alive. Unlike the
    // button, the return key does not end editing first.
    link->onReturn = [proceedTapped](ui::TextField&) { proceedTapped.accept(rx::Void{}); };
    field->delegate = link;
    fieldLink_ = link;
}

} // namespace drovo
