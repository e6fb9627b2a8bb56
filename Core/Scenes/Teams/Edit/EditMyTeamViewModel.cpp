/*
 * Holds the logic behind the team form: it streams the stored team to the screen and turns taps
 * into requests, popups or editor screens. make() subscribes to the team and to the input relays,
 * and the handlers work from the latest values kept in State. A name save checks the text, sends
 * it and writes the stored team after the server agrees; that write feeds the team stream, from
 * which the outputs are derived. Callbacks hold the State weakly, so closing the screen ends its
 * reactions.
 */
#include "Core/Scenes/Teams/Edit/EditMyTeamViewModel.hpp"
#include "Core/Helper/ToastPresenter.hpp"

#include "Core/Helper/Text/ErrorDescription.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Helper/Text/StringMatches.hpp"
#include "Core/Helper/Text/TypedText.hpp"
#include "Core/Manager/Session/UserSessionManager.hpp"
#include "Core/Network/Services/League/TeamRemoveSecondCoachService.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/App/RLM_Login.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre_All.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre_Meta.hpp"
#include "Core/Scenes/Shared/Photo/LogoPhotoPicking.hpp"
#include "Core/Scenes/Teams/Edit/EditMyTeamController.hpp"
#include "Core/Scenes/Teams/Edit/TeamEditServices.hpp"
#include "Core/Scenes/Teams/Logo/LogoEditorController.hpp"
#include "Core/Scenes/Teams/Logo/LogoEditorViewModel.hpp"
#include "Core/Scenes/Teams/Shirt/EditTeamShirtController.hpp"
#include "Core/Scenes/Teams/Shirt/EditTeamShirtViewModel.hpp"
#include "Core/View/Components/Feedback/ActivityIndicatorView.hpp"
#include "Core/ViewControllers/Popups/GenericConfirmPopupController.hpp"
#include "Platform/Foundation/PercentEncoding.hpp"
#include "Platform/ObjectStore/RxChanges.hpp"
#include "Platform/Rx/Combine.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/AlertAction.hpp"
#include "Platform/UI/NavigationController.hpp"

namespace drovo {

namespace {
using TeamPtr = std::shared_ptr<RLM_Fantasquadre>;

// Prefers the name of the signed-in user among the team's coaches, which is the entry
// saveCoachName writes. If the user is not listed, the team's own coachName() is shown. Null
// entries are skipped.
std::string editMyTeamCoachName(const RLM_Fantasquadre& team) {
    const auto user = UserSessionManager::shared().identifier();
    for (const auto& coach : team.all())
        if (coach && coach->id() == user) return coach->nome();
    return team.coachName();
}

// Both conditions must hold for the same entry: the user's id and a tipo of 1. A different coach
// with tipo 1 does not count.
bool editMyTeamIsSecondCoach(const RLM_Fantasquadre& team) {
    const auto user = UserSessionManager::shared().identifier();
    for (const auto& coach : team.all())
        if (coach && coach->id() == user && coach->tipo() == 1) return true;
    return false;
}

// Empty text means no picture and is answered without trying to parse it.
std::optional<fnd::URL> editMyTeamURL(const std::string& text) {
    if (text.empty()) return std::nullopt;
    return fnd::URL::fromString(text);
}

// Enables saving for a non-empty text that differs from the stored one. With \"Alfa\" stored,
// \"Alfa\", an empty text and no text give false, while \"Alfa2\" gives true. The comparison is
// exact, so \"Alfa \" with a trailing space also counts as a change.
bool editMyTeamEnabled(const std::string& current, const std::optional<std::string>& typed) {
    return typed && !typed->empty() && *typed != current;
}

// The user's team as the stored login names it, or none.
TeamPtr editMyTeamOwnTeam() {
    auto login = RLM_Login::current();
    return login ? RLM_Fantasquadre::find(login->id_squadra()) : nullptr;
}
} // namespace

// The working part of the view model, kept in a shared object so that callbacks can hold it weakly
// and notice when it is gone. It has to be owned by a shared_ptr, because the handlers call
// shared_from_this.
struct EditMyTeamViewModel::State : std::enable_shared_from_this<State> {
    TeamPtr team;
    // The key writeTeam uses to look the team up again in the store.
    std::int64_t teamId = 0;
    rx::PublishRelay<rx::Void> editCoachName, editTeamName, editLogo, editShirt, secondCoach;
    rx::PublishRelay<std::optional<std::string>> coachText, nameText, emailText;
    // The last text received from each field. Empty optionals mean that nothing has arrived yet,
    // and a save then does nothing.
    std::optional<std::string> latestCoachText, latestNameText, latestEmailText;
    rx::Observable<TeamPtr> teamStream;
    // A copy of the stream's last value for the tap handlers, which need the team at once and not
    // through a subscription.
    TeamPtr latestTeam;
    // Weak because the controller owns the view model; a strong reference back would keep both
    // alive.
    std::weak_ptr<EditMyTeamController> referenceController;
    // Held by the state so that it outlives the call that presents the photo library.
    std::shared_ptr<LogoPhotoPicking> photoPicking = std::make_shared<LogoPhotoPicking>(EditLogoService::ServiceType::team);
    // One flag per kind of request: a second tap of the same kind is ignored while the first is
    // under way, but a team name and a coach name can be saved at the same time.
    bool namePending = false, coachPending = false, secondCoachPending = false;
    rx::DisposeBag disposeBag;

    // Maps the team stream to a text, with an empty string when there is no team, so the functions
    // passed in can rely on a real team.
    rx::Observable<std::string> mapText(std::function<std::string(const RLM_Fantasquadre&)> f) const {
        return teamStream.map([f](const TeamPtr& t) { return t ? f(*t) : std::string(); });
    }

    // Writes the change to the stored team in one transaction (observers told).
    void writeTeam(const std::function<fnd::VoidResult(RLM_Fantasquadre&)>& change) const {
        // Opens the store and finds the team by id instead of writing through the object the
        // screen was made with. If the store cannot be opened or the team is no longer in it,
        // nothing is written.
        auto realm = RealmManager::shared().realm();
        if (!realm) return;
        auto stored = RLM_Fantasquadre::find(teamId, realm);
        if (!stored) return;
        RealmManager::writeTransaction(*realm, [&](odb::Database&) { return change(*stored); });
    }

    void failed(const fnd::Error& error) const {
        ActivityIndicatorView::shared()->hide();
        ToastPresenter::shared()->show(errorToastText(error), ToastStyle::legacyError);
    }

    // Any visible character is allowed in a name here, but a text that is no
    // UTF-8 (kept as replacement marks), holds control characters or shows
    // nothing at all is refused, with the reason.
    template <class Service>
    void sendName(Service service, bool State::*flag, std::function<void(const std::string&)> store, std::string text,
                  const char* refusedKey) {
        // The flag is passed as a member pointer, so the same code guards either name. It is
        // tested before the text check, so taps during a request show no message either.
        if (this->*flag) return;
        if (const auto fault = typedTextFault(text, TypedTextKind::name); fault != TypedTextFault::none)
            return ToastPresenter::shared()->show(
                fault == TypedTextFault::notText ? localizedString(refusedKey) : typedTextFaultText(fault),
                ToastStyle::legacyError);
        // Set after the text check, so a refused text leaves the flag clear and the user can
        // correct it and try again.
        this->*flag = true;
        ActivityIndicatorView::shared()->show(false);
        std::weak_ptr<State> weak = shared_from_this();
        // The callback keeps its own copy of the text. What is stored afterwards is therefore what
        // was sent, even if the user has typed on in the meantime.
        service.request(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main(),
                        [weak, flag, store, text](fnd::Result<typename Service::ResponseModel> result) {
                            auto self = weak.lock();
                            // Cleared before the result is looked at, so failure, refusal and
                            // success alike allow another attempt.
                            if (self) (*self).*flag = false;
                            if (result.isFailure()) {
                                ActivityIndicatorView::shared()->hide();
                                ToastPresenter::shared()->show(errorToastText(result.error()), ToastStyle::legacyError);
                                return;
                            }
                            ActivityIndicatorView::shared()->hide();
                            // A request can succeed and still not be accepted: missing data counts
                            // as false and leads to the general error, with nothing stored.
                            if (!result.value().data.value_or(false)) {
                                ToastPresenter::shared()->show(localizedString("general.error"), ToastStyle::legacyError);
                                return;
                            }
                            // The stored team is written only after the server has accepted the
                            // name and while the state is alive. The indicator above is hidden in
                            // either case, since it is shared and would otherwise stay on screen.
                            if (self) store(text);
                        });
    }

    // Sends the last typed team name. There is no comparison with the stored name here; that is
    // left to the button's enabled state.
    void saveTeamName() {
        if (!latestNameText) return;
        std::weak_ptr<State> weak = shared_from_this();
        sendName(
            EditTeamNameService(EditTeamNameRequest{*latestNameText}), &State::namePending,
            [weak](const std::string& text) {
                // After this write the stream sends the new name, so with \"Alfa2\" stored and
                // \"Alfa2\" still typed the save button becomes disabled.
                if (auto self = weak.lock()) self->writeTeam([&](RLM_Fantasquadre& stored) { return stored.nome.set(text); });
            },
            *latestNameText, "create_league.team_name_not_valid");
    }

    void saveCoachName() {
        if (!latestCoachText) return;
        std::weak_ptr<State> weak = shared_from_this();
        sendName(
            EditCoachNameService(EditCoachNameRequest{*latestCoachText}), &State::coachPending,
            [weak](const std::string& text) {
                auto self = weak.lock();
                if (!self) return;
                const auto user = UserSessionManager::shared().identifier();
                self->writeTeam([&](RLM_Fantasquadre& stored) -> fnd::VoidResult {
                    // The team itself is written too, so its watchers hear of the new name.
                    auto touched = stored.nome.set(stored.nome());
                    // A failure here ends the change before the coach is touched.
                    if (touched.isFailure()) return touched;
                    // Writes the first coach whose id is the user's. If none matches, no coach
                    // name changes and the result of the write to the team is returned.
                    for (const auto& coach : stored.all())
                        if (coach && coach->id() == user) return coach->nome.set(text);
                    return touched;
                });
            },
            *latestCoachText, "create_league.coach_name_not_valid");
    }

    // Common end of adding and removing a second coach. It writes nothing to the stored team
    // itself; the row changes when the team stream brings a team with a different second coach.
    void secondCoachDone(const fnd::Result<rx::Void>& result) {
        secondCoachPending = false;
        ActivityIndicatorView::shared()->hide();
        if (result.isFailure()) return ToastPresenter::shared()->show(errorToastText(result.error()), ToastStyle::legacyError);
        ToastPresenter::shared()->show(localizedString("edit_team.success_operation"), ToastStyle::legacySuccess);
    }

    // One button with two jobs, chosen by the latest team: with a second coach named it asks to
    // remove that coach, otherwise it invites the typed address. The icon from
    // teamSecondCoachImage follows the same test, so the two have to change together.
    void secondCoachTapped() {
        if (secondCoachPending) return;
        const std::string second = latestTeam ? latestTeam->secondCoachName() : std::string();
        std::weak_ptr<State> weak = shared_from_this();
        // Reduces both services' answers to an error pointer or null. The pointer is read during
        // the call and not kept. If the state is already gone, the shared indicator still has to
        // be hidden.
        auto finish = [weak](const fnd::Error* error) {
            if (auto self = weak.lock())
                self->secondCoachDone(error ? fnd::Result<rx::Void>(*error) : fnd::Result<rx::Void>(rx::Void{}));
            else ActivityIndicatorView::shared()->hide();
        };
        if (!second.empty()) {
            auto screen = referenceController.lock();
            if (!screen) return;
            // Set after the screen check, as returning early with the flag set would block the
            // button from then on. It is set before the popup appears, so a second tap cannot open
            // another one.
            secondCoachPending = true;
            disposeBag.insert(GenericConfirmPopupController::present(
                                  screen, ui::AttributedString(localizedString("edit_team.second_coach_remove_confirm")))
                                  .take(1)
                                  .subscribe([weak, finish](const bool& confirmed) {
                                      auto self = weak.lock();
                                      if (!self) return;
                                      // Declining sends no request, so the flag has to be released
                                      // here; after a confirmation secondCoachDone releases it.
                                      if (!confirmed) {
                                          self->secondCoachPending = false;
                                          return;
                                      }
                                      ActivityIndicatorView::shared()->show(false);
                                      TeamRemoveSecondCoachService::forCurrentLeague().request(
                                          dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main(),
                                          [finish](fnd::Result<TeamRemoveSecondCoachService::ResponseModel> result) {
                                              finish(result.isFailure() ? &result.error() : nullptr);
                                          });
                                  }));
            return;
        }
        // The address is checked before the flag is set and the indicator shown, so a bad one
        // reaches the message below with nothing to undo.
        if (latestEmailText && isValidEmail(*latestEmailText)) {
            secondCoachPending = true;
            ActivityIndicatorView::shared()->show(false);
            TeamAddSecondCoachService::forCurrentLeague(
                TeamAddSecondCoachRequest{*latestEmailText, latestTeam ? latestTeam->nome() : std::string()})
                .request(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main(),
                         [finish](fnd::Result<TeamAddSecondCoachService::ResponseModel> result) {
                             finish(result.isFailure() ? &result.error() : nullptr);
                         });
            return;
        }
        // Reached when no address has been typed or when its format is not valid.
        ToastPresenter::shared()->show(localizedString("email_not_valid"), ToastStyle::legacyError);
    }

    // Offers composing a logo or picking a photo. The actions hold the state weakly, so choosing
    // one after the view model is gone does nothing.
    void showLogoOptions() {
        auto screen = referenceController.lock();
        if (!screen) return;
        std::weak_ptr<State> weak = shared_from_this();
        screen->showActionSheet({std::make_shared<ui::AlertAction>("Componi", ui::AlertAction::Style::defaultStyle,
                                                                   [weak](ui::AlertAction&) {
                                                                       if (auto s = weak.lock()) s->openLogoEditor();
                                                                   }),
                                 std::make_shared<ui::AlertAction>("Galleria", ui::AlertAction::Style::defaultStyle,
                                                                   [weak](ui::AlertAction&) {
                                                                       if (auto s = weak.lock()) s->openPhotoLibrary();
                                                                   }),
                                 std::make_shared<ui::AlertAction>("Annulla", ui::AlertAction::Style::cancel)});
    }

    // Does nothing if the screen is gone or is not inside a navigation controller.
    void push(const std::shared_ptr<ui::ViewController>& controller) const {
        auto screen = referenceController.lock();
        if (auto navigation = screen ? screen->navigationController() : nullptr) navigation->pushViewController(controller, true);
    }

    // Reads the team from the store at the moment of the tap. A team without logo data, or no team
    // at all, starts the editor from a newly made RLM_Fantasquadre_Meta.
    void openLogoEditor() {
        auto own = editMyTeamOwnTeam();
        auto meta = own && own->logo_meta() ? own->logo_meta() : std::make_shared<RLM_Fantasquadre_Meta>();
        push(std::make_shared<LogoEditorController>(
            std::make_shared<LogoEditorViewModel>(LogoModel(*meta), EditLogoService::ServiceType::team)));
    }

    // The editor is given the result of frozenCopy() and not the stored object, or null when the
    // login names no team.
    void openShirtEditor() {
        auto own = editMyTeamOwnTeam();
        push(std::make_shared<EditTeamShirtController>(
            std::make_shared<EditTeamShirtViewModel>(own ? own->frozenCopy() : nullptr)));
    }

    void openPhotoLibrary() {
        if (auto screen = referenceController.lock()) photoPicking->present(*screen);
    }
};

// Creates just the empty state. The streams and subscriptions are added by make(), so an object
// built without it would not react to anything.
EditMyTeamViewModel::EditMyTeamViewModel() : state_(std::make_shared<State>()) {}
EditMyTeamViewModel::~EditMyTeamViewModel() = default;

// Returns null for a missing or invalidated team. Otherwise it subscribes to the relays before
// returning, so the handlers are in place before a controller can send a tap or a text.
std::shared_ptr<EditMyTeamViewModel> EditMyTeamViewModel::make(std::shared_ptr<RLM_Fantasquadre> team) {
    if (!team || team->isInvalidated()) return nullptr;
    std::shared_ptr<EditMyTeamViewModel> model(new EditMyTeamViewModel());
    auto& s = *model->state_;
    s.team = team;
    s.teamId = team->id();
    // One change feed serves the outputs, and its last value is kept for subscribers that come
    // later, such as the views bound after this method has returned.
    s.teamStream = odb::RxChanges::from(team).share(1);
    std::weak_ptr<State> weak = model->state_;
    // The bag belongs to the state, so a strong capture in this or the following subscriptions
    // would form a cycle.
    s.disposeBag.insert(s.teamStream.subscribe([weak](const TeamPtr& latest) {
        if (auto self = weak.lock()) self->latestTeam = latest;
    }));
    // Builds an observer that copies each text into the given member. The observer carries its own
    // weak pointer and slot, so it does not depend on this local lambda after make() returns.
    auto keep = [weak](std::optional<std::string> State::*slot) {
        return [weak, slot](const std::optional<std::string>& text) {
            if (auto self = weak.lock()) (*self).*slot = text;
        };
    };
    s.disposeBag.insert(s.nameText.asObservable().subscribe(keep(&State::latestNameText)));
    s.disposeBag.insert(s.coachText.asObservable().subscribe(keep(&State::latestCoachText)));
    s.disposeBag.insert(s.emailText.asObservable().subscribe(keep(&State::latestEmailText)));
    // Ties a tap relay to a State method. The outer lambda captures by reference and runs at once,
    // while the stored inner one keeps copies of the weak pointer and the method pointer.
    auto on = [&](const rx::PublishRelay<rx::Void>& relay, void (State::*action)()) {
        s.disposeBag.insert(relay.asObservable().subscribe([weak, action](const rx::Void&) {
            if (auto self = weak.lock()) ((*self).*action)();
        }));
    };
    on(s.editShirt, &State::openShirtEditor);
    on(s.editLogo, &State::showLogoOptions);
    on(s.editCoachName, &State::saveCoachName);
    on(s.editTeamName, &State::saveTeamName);
    on(s.secondCoach, &State::secondCoachTapped);
    return model;
}

bool EditMyTeamViewModel::isValidEmail(const std::string& text) { return isEmailFormat(text); }

rx::PublishRelay<rx::Void> EditMyTeamViewModel::editCoachNameButtonPressed() const { return state_->editCoachName; }
rx::PublishRelay<rx::Void> EditMyTeamViewModel::editTeamNameButtonPressed() const { return state_->editTeamName; }
rx::PublishRelay<rx::Void> EditMyTeamViewModel::editLogoButtonPressed() const { return state_->editLogo; }
rx::PublishRelay<rx::Void> EditMyTeamViewModel::editShirtButtonPressed() const { return state_->editShirt; }
rx::PublishRelay<rx::Void> EditMyTeamViewModel::secondCoachButtonPressed() const { return state_->secondCoach; }
rx::PublishRelay<std::optional<std::string>> EditMyTeamViewModel::teamCoachText() const { return state_->coachText; }
rx::PublishRelay<std::optional<std::string>> EditMyTeamViewModel::teamNameText() const { return state_->nameText; }
rx::PublishRelay<std::optional<std::string>> EditMyTeamViewModel::secondCoachEmailText() const { return state_->emailText; }

rx::Observable<std::string> EditMyTeamViewModel::teamName() const {
    return state_->mapText([](const RLM_Fantasquadre& t) { return t.nome(); });
}
rx::Observable<std::string> EditMyTeamViewModel::teamCoachName() const { return state_->mapText(editMyTeamCoachName); }
rx::Observable<std::string> EditMyTeamViewModel::teamSecondCoachName() const {
    return state_->mapText([](const RLM_Fantasquadre& t) { return t.secondCoachName(); });
}
// An empty name means there is no second coach, so the field is open for an address. A named one
// makes it read-only.
rx::Observable<bool> EditMyTeamViewModel::teamSecondCoachEditable() const {
    return teamSecondCoachName().map([](const std::string& name) { return name.empty(); });
}
rx::Observable<ui::ImagePtr> EditMyTeamViewModel::teamSecondCoachImage() const {
    return teamSecondCoachName().map(
        [](const std::string& name) { return ui::Image::named(name.empty() ? "sendMail" : "deleteIcon"); });
}
// True for the second coach, who therefore does not see the row. Without a team it is false.
rx::Observable<bool> EditMyTeamViewModel::teamSecondCoachHidden() const {
    return state_->teamStream.map([](const TeamPtr& t) { return t && editMyTeamIsSecondCoach(*t); });
}
rx::Observable<std::optional<fnd::URL>> EditMyTeamViewModel::teamLogoImageURL() const {
    return state_->teamStream.map([](const TeamPtr& t) { return t ? editMyTeamURL(t->logoURL()) : std::nullopt; });
}
rx::Observable<std::optional<fnd::URL>> EditMyTeamViewModel::teamShirtImageURL() const {
    return state_->teamStream.map([](const TeamPtr& t) { return t ? editMyTeamURL(t->shirtURL()) : std::nullopt; });
}
// combineLatest gives its first value once both sources have sent one, so nothing is emitted until
// a text arrives. After that, a change on either side, typed or stored, is judged again.
rx::Observable<bool> EditMyTeamViewModel::editTeamNameButtonIsEnabled() const {
    return rx::combineLatest(editMyTeamEnabled, teamName(), state_->nameText);
}
// Compares with the same name the field shows, which is the user's own and not necessarily the
// team's coachName().
rx::Observable<bool> EditMyTeamViewModel::editTeamCoachButtonIsEnabled() const {
    return rx::combineLatest(editMyTeamEnabled, teamCoachName(), state_->coachText);
}

// Has to be called before taps that open something can work. The two name saves and the second
// coach invitation do not need the screen.
void EditMyTeamViewModel::setReferenceController(const std::shared_ptr<EditMyTeamController>& controller) {
    state_->referenceController = controller;
}

} // namespace drovo
