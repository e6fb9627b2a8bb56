/*
 * Ties the invitation-code field and the proceed button to their view model. The code travels both
 * ways, from model to field in bindOutputs and from field to model in bindInputs, and each side
 * compares before writing so that the two do not echo each other. Errors come back from the model
 * as toasts. Both bind methods rely on the outlets that loadView fills, and the subscriptions end
 * with the controller's dispose bag.
 */
#include "Core/Scenes/League/Enter/EnterLeagueInviteController.hpp"
#include "Core/Helper/ToastPresenter.hpp"

#include "Core/Helper/Text/ErrorDescription.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/League/Enter/EnterLeagueInviteViewModel.hpp"
#include "Core/Scenes/League/LeagueFormFields.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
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
    auto root = std::make_shared<ui::View>();
    root->setBackgroundColor(ui::Color::white());
    auto description = std::make_shared<ui::Label>();
    description->accessibilityIdentifier = "EnterLeagueInvite.description";
    // Zero means no limit, so a long translation wraps instead of being cut.
    description->numberOfLines = 0;
    description->font = latoFont(LatoFace::medium, 15);
    description->textColor = leagueFormInk();
    description->setText(localizedString("enter_invite_description"));
    auto field = makeLeagueFormField("EnterLeagueInvite.code", "enter_invite_placeholder", {});
    boxLeagueFormField(*field);
    auto proceed = makeLeagueMainButton("EnterLeagueInvite.proceed", localizedString("general.proceed"));
    placeLeagueColumn(*root, {description, field, proceed}, {0, 44, 48});
    textField = field;
    proceedButton = proceed;
    descriptionLabel = description;
    setView(root);
}

void EnterLeagueInviteController::bindOutputs() {
    auto field = textField.lock();
    if (!field || !viewModel) return;
    std::weak_ptr<ui::TextField> weakField = field;
    // A behaviour relay replays its current value to a new subscriber, so a code that came with an
    // invitation appears in the field as soon as this is bound.
    viewModel->inviteCode()
        .asObservable()
        .subscribe([weakField](const std::optional<std::string>& code) {
            auto shown = weakField.lock();
            // No code and an empty field count as equal. Writing only on a difference leaves the
            // field alone while the user types, since setting the text again could move the
            // cursor.
            if (shown && shown->text() != code.value_or("")) shown->setText(code);
        })
        .disposed(disposeBag);
    // Held weakly so that the subscription does not keep the view alive.
    std::weak_ptr<ui::View> weakView = view();
    viewModel->error()
        .subscribe([weakView](const fnd::Error& error) {
            ToastPresenter::shared()->showOn(errorToastText(error), ToastStyle::legacyError, weakView.lock());
        })
        .disposed(disposeBag);
}

void EnterLeagueInviteController::bindInputs() {
    auto field = textField.lock();
    auto proceed = proceedButton.lock();
    if (!field || !proceed || !viewModel) return;
    auto code = viewModel->inviteCode();
    ui::reactive::text(field)
        .subscribe([code](const std::optional<std::string>& text) {
            // Typing "AB" sends "AB" to the relay, which passes it to the subscriber in
            // bindOutputs; that finds "AB" already in the field and the round ends there.
            if (code.value() != text) code.accept(text);
        })
        .disposed(disposeBag);
    auto proceedTapped = viewModel->proceedTapped();
    // A plain pointer avoids a cycle through the dispose bag, but it is valid only while the
    // controller exists, so this subscription has to stay in the controller's own bag.
    auto* screen = this;
    ui::reactive::tap(proceed)
        .subscribe([screen, proceedTapped](const rx::Void&) {
            // Editing ends first, so the keyboard is on its way out before the model starts to act
            // on the code.
            screen->endEditing();
            proceedTapped.accept(rx::Void{});
        })
        .disposed(disposeBag);
    auto link = std::make_shared<LeagueFieldReturnLink>();
    // The return key feeds the same relay as the button, so the model sees no difference between
    // the two.
    link->onReturn = [proceedTapped](ui::TextField&) { proceedTapped.accept(rx::Void{}); };
    field->delegate = link;
    // Kept in a member because a field's delegate is customarily a weak reference; with only the
    // local pointer, the link would be gone when this method returns.
    fieldLink_ = link;
}

} // namespace drovo
