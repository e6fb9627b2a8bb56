#include "Core/Scenes/Teams/Create/CreateTeamViewModel.hpp"

#include <utility>

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Manager/Session/UserSessionManager.hpp"
#include "Core/Network/Services/League/LeagueTeamsService.hpp"
#include "Core/Network/UnsettledWrite.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/App/RLM_Login.hpp"
#include "Core/Persistence/Schemas/App/RLM_Utenti.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Lega.hpp"
#include "Core/Scenes/Teams/Create/CreateTeamService.hpp"
#include "Core/Scenes/Teams/Create/NameValidation.hpp"
#include "Core/View/Components/Feedback/ActivityIndicatorView.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

namespace {

using CreateTeamStatus = FormIconTextField::Status;

// The user's entry in his team's coach list decides: type 0 is the first
// coach, anything else (or nothing found) a second coach.
bool createTeamIsFirstManager(const RLM_Fantasquadre* team) {
    if (!team) return false;
    const auto user = UserSessionManager::shared().identifier();
    for (const auto& coach : team->all())
        if (coach && coach->id() == user) return coach->tipo() == 0;
    return false;
}

// The send is on the server: the user coaches the team with the legal note
// accepted, and a first coach's name is the team's.
bool createTeamIsMade(const RLM_Fantasquadre& team, std::int64_t user, const CreateTeamRequest& request) {
    for (const auto& coach : team.all())
        if (coach && coach->id() == user && coach->nota_legale()) return request.type != 0 || team.nome() == request.teamName;
    return false;
}

rx::Driver<CreateTeamStatus> createTeamStatusOf(const rx::BehaviorRelay<std::optional<std::string>>& text) {
    return text.asObservable()
        .unwrap()
        .map([](const std::string& value) { return CreateTeamViewModel::nameStatus(value); })
        .asDriver(CreateTeamStatus::none);
}

} // namespace

struct CreateTeamViewModel::State : std::enable_shared_from_this<State> {
    Router router;
    bool firstManager = false;
    rx::BehaviorRelay<std::optional<std::string>> coachNameText{std::optional<std::string>()};
    rx::PublishRelay<rx::Void> proceedTapped;
    rx::BehaviorRelay<std::optional<std::string>> teamNameText{std::optional<std::string>()};
    rx::Driver<CreateTeamStatus> coachNameStatus;
    rx::Driver<CreateTeamStatus> teamNameStatus;
    std::string leagueName;
    CreateTeamStatus latestTeamStatus = CreateTeamStatus::none;
    CreateTeamStatus latestCoachStatus = CreateTeamStatus::none;
    bool sending = false;
    // A send whose reply never came, until the league's teams say whether the
    // server made it; a tap meanwhile waits for that under the overlay.
    UnsettledWrite unsettled;
    bool tapWaiting = false;
    rx::DisposeBag disposeBag;
    rx::DisposeBag requestBag;

    void alert(const std::string& message) {
        router.trigger(CreateTeamRoute::errorAlert(localizedString("create_team.error_title"), message));
    }

    void proceed() {
        if (sending) return;
        auto request =
            makeRequest(latestTeamStatus, latestCoachStatus, firstManager, teamNameText.value(), coachNameText.value());
        if (request.isFailure()) return alert(request.error().domain());
        // While the server may hold the last send, the tap waits for what it
        // holds under the overlay instead of sending it again.
        if (unsettled.isUnsettled() && !std::exchange(tapWaiting, true)) ActivityIndicatorView::shared()->show(false);
        std::weak_ptr<State> weak = shared_from_this();
        unsettled.send([weak, body = request.value()] {
            if (auto self = weak.lock()) self->send(body);
        });
    }

    bool endWait() {
        if (!std::exchange(tapWaiting, false)) return false;
        ActivityIndicatorView::shared()->hide();
        return true;
    }

    void send(const CreateTeamRequest& body) {
        if (sending) return;
        sending = true;
        ActivityIndicatorView::shared()->show(false);
        std::weak_ptr<State> weak = shared_from_this();
        requestBag = rx::DisposeBag();
        CreateTeamService(body)
            .requestObservable(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main())
            .subscribe([weak](const CreateTeamService::ResponseModel&) { State::sent(weak); },
                       [weak, body](const fnd::Error& error) {
                           ActivityIndicatorView::shared()->hide();
                           auto self = weak.lock();
                           if (!self) return;
                           self->sending = false;
                           self->alert(error.localizedDescription());
                           self->settleFromTeams(error, body);
                       })
            .disposed(requestBag);
    }

    // The success path: the current league refreshed, then the flow leaves.
    static void sent(const std::weak_ptr<State>& weak) {
        LeagueInfo::shared().refresh(nullptr, true, [weak]() {
            ActivityIndicatorView::shared()->hide();
            auto self = weak.lock();
            if (!self) return;
            self->sending = false;
            self->router.trigger(CreateTeamRoute::dismiss());
        });
    }

    // After a send whose reply never came (told as such): the league's teams
    // as the server lists them say whether it was made; made, it ends as
    // after its reply.
    void settleFromTeams(const fnd::Error& error, const CreateTeamRequest& body) {
        const auto login = RLM_Login::current();
        const std::int64_t teamId = login ? login->id_squadra() : 0;
        const std::int64_t user = UserSessionManager::shared().identifier();
        auto read = [teamId, user, body](std::function<void(UnsettledWrite::Found)> found) {
            // The list is stored as every team list is: the team screens follow it.
            LeagueTeamsService::forLeague(nullptr).request(
                dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main(),
                [teamId, user, body, found](fnd::Result<LeagueTeamsService::ResponseModel> teams) {
                    if (teams.isFailure() || !teams.value().data) return found(UnsettledWrite::Found::noAnswer);
                    for (const auto& team : *teams.value().data)
                        if (team && team->id() == teamId)
                            return found(createTeamIsMade(*team, user, body) ? UnsettledWrite::Found::done
                                                                             : UnsettledWrite::Found::notDone);
                    found(UnsettledWrite::Found::notDone);
                });
        };
        std::weak_ptr<State> weak = shared_from_this();
        UnsettledWrite::Outcome outcome{[weak] {
                                            auto self = weak.lock();
                                            if (!self) return;
                                            self->endWait();
                                            self->sending = true;
                                            ActivityIndicatorView::shared()->show(false);
                                            State::sent(weak);
                                        },
                                        [weak] {
                                            // Told already; a tap that waited goes now.
                                            if (auto self = weak.lock()) self->endWait();
                                        },
                                        [weak, error] {
                                            auto self = weak.lock();
                                            if (self && self->endWait()) self->alert(error.localizedDescription());
                                        }};
        unsettled.failed(error, read, outcome);
    }
};

CreateTeamViewModel::CreateTeamViewModel(Router router) : state_(std::make_shared<State>()) {
    state_->router = std::move(router);
    auto realm = RealmManager::shared().realm();
    if (auto profile = realm ? RLM_Utenti::current(realm) : nullptr)
        state_->coachNameText.accept(std::optional<std::string>(profile->username()));
    auto team = realm ? RLM_Fantasquadre::current(realm) : nullptr;
    state_->firstManager = createTeamIsFirstManager(team.get());
    if (!state_->firstManager) state_->teamNameText.accept(std::optional<std::string>(team ? team->nome() : std::string()));
    auto league = realm ? RLM_Lega::current(realm) : nullptr;
    state_->leagueName = league ? league->nome() : std::string();

    state_->coachNameStatus = createTeamStatusOf(state_->coachNameText);
    state_->teamNameStatus = state_->firstManager ? createTeamStatusOf(state_->teamNameText)
                                                  : rx::Driver<CreateTeamStatus>::just(CreateTeamStatus::none);
    std::weak_ptr<State> weak = state_;
    state_->disposeBag.insert(state_->coachNameStatus.drive([weak](const CreateTeamStatus& status) {
        if (auto self = weak.lock()) self->latestCoachStatus = status;
    }));
    state_->disposeBag.insert(state_->teamNameStatus.drive([weak](const CreateTeamStatus& status) {
        if (auto self = weak.lock()) self->latestTeamStatus = status;
    }));
    state_->disposeBag.insert(state_->proceedTapped.asObservable().subscribe([weak](const rx::Void&) {
        if (auto self = weak.lock()) self->proceed();
    }));
}

CreateTeamViewModel::~CreateTeamViewModel() = default;

CreateTeamStatus CreateTeamViewModel::nameStatus(const std::string& text) {
    if (isValidName(text, 3, 50)) return CreateTeamStatus::success;
    return text.empty() ? CreateTeamStatus::none : CreateTeamStatus::error;
}

fnd::Result<CreateTeamRequest> CreateTeamViewModel::makeRequest(CreateTeamStatus teamNameStatus, CreateTeamStatus coachNameStatus,
                                                                bool isFirstManager, const std::optional<std::string>& teamName,
                                                                const std::optional<std::string>& coachName) {
    if (isFirstManager && teamNameStatus != CreateTeamStatus::success) return fnd::Error(localizedString("team_name_warning"), 0);
    if (coachNameStatus != CreateTeamStatus::success) return fnd::Error(localizedString("user_name_warning"), 0);
    return CreateTeamRequest::make(isFirstManager, teamName.value_or(""), coachName.value_or(""));
}

bool CreateTeamViewModel::isFirstManager() const { return state_->firstManager; }

rx::BehaviorRelay<std::optional<std::string>> CreateTeamViewModel::coachNameText() const { return state_->coachNameText; }
rx::PublishRelay<rx::Void> CreateTeamViewModel::proceedTapped() const { return state_->proceedTapped; }
rx::BehaviorRelay<std::optional<std::string>> CreateTeamViewModel::teamNameText() const { return state_->teamNameText; }
rx::Driver<CreateTeamStatus> CreateTeamViewModel::coachNameStatus() const { return state_->coachNameStatus; }
rx::Driver<CreateTeamStatus> CreateTeamViewModel::teamNameStatus() const { return state_->teamNameStatus; }
rx::Driver<bool> CreateTeamViewModel::isTeamNameEnabled() const { return rx::Driver<bool>::just(state_->firstManager); }
rx::Observable<std::string> CreateTeamViewModel::leagueName() const {
    return rx::Observable<std::string>::just(state_->leagueName);
}
rx::Observable<std::string> CreateTeamViewModel::title() const {
    return rx::Observable<std::string>::just(
        localizedString(state_->firstManager ? "create_team.title_first_manager" : "create_team.title_second_manager"));
}
rx::Observable<std::string> CreateTeamViewModel::subtitle() const {
    return rx::Observable<std::string>::just(
        localizedString(state_->firstManager ? "create_team.subtitle_first_manager" : "create_team.subtitle_second_manager"));
}
rx::Observable<std::string> CreateTeamViewModel::teamFieldDescription() const {
    return rx::Observable<std::string>::just(
        localizedString(state_->firstManager ? "create_team.field_first_manager" : "create_team.field_second_manager"));
}
rx::Driver<ui::Color> CreateTeamViewModel::teamNameColor() const {
    return rx::Driver<ui::Color>::just(state_->firstManager ? ui::Color::black()
                                                            : ui::Color(207 / 255.0, 216 / 255.0, 230 / 255.0));
}

} // namespace drovo
