#include "Core/Scenes/Teams/Create/CreateTeamViewModel.hpp"

#include "Core/Helper/LocalizedString.hpp"
#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Manager/UserSessionManager.hpp"
#include "Core/Persistence/RLM_Fantasquadre.hpp"
#include "Core/Persistence/RLM_Lega.hpp"
#include "Core/Persistence/RLM_Login.hpp"
#include "Core/Persistence/RLM_Utenti.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Scenes/Teams/Create/CreateTeamService.hpp"
#include "Core/Scenes/Teams/Create/NameValidation.hpp"
#include "Core/View/Components/ActivityIndicatorView.hpp"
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
        sending = true;
        ActivityIndicatorView::shared()->show(false);
        std::weak_ptr<State> weak = shared_from_this();
        requestBag = rx::DisposeBag();
        CreateTeamService(request.value())
            .requestObservable(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main())
            .subscribe(
                [weak](const CreateTeamService::ResponseModel&) {
                    LeagueInfo::shared().refresh(nullptr, true, [weak]() {
                        ActivityIndicatorView::shared()->hide();
                        auto self = weak.lock();
                        if (!self) return;
                        self->sending = false;
                        self->router.trigger(CreateTeamRoute::dismiss());
                    });
                },
                [weak](const fnd::Error& error) {
                    ActivityIndicatorView::shared()->hide();
                    auto self = weak.lock();
                    if (!self) return;
                    self->sending = false;
                    self->alert(error.localizedDescription());
                })
            .disposed(requestBag);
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
