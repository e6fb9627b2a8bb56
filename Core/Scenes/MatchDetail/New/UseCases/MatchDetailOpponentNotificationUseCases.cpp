#include "Core/Scenes/MatchDetail/New/UseCases/MatchDetailOpponentNotificationUseCases.hpp"
#include "Core/Helper/ToastPresenter.hpp"

#include <algorithm>
#include <atomic>
#include <set>

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Manager/Logger.hpp"
#include "Core/Manager/Push/FirebaseMessagingManager.hpp"
#include "Core/Manager/Session/UserRepository.hpp"
#include "Core/Persistence/Repositories/TeamRepository.hpp"
#include "Core/Scenes/MatchDetail/New/Repositories/MatchDetailOpponentNotificationRepository.hpp"
#include "Core/Scenes/Shared/Live/MatchDetailStaticModel.hpp"
#include "Core/Scenes/Shared/Live/MatchDetailTeamState.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Http/NetworkReachabilityManager.hpp"
#include "Platform/Rx/Combine.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Services/UserNotificationCenter.hpp"

namespace drovo {

namespace {

constexpr const char* opponentNotificationNetworkErrorKey = "match_detail_opponent_notifications_network_error";

void opponentNotificationNetworkToast() {
    ToastPresenter::shared()->show(localizedString(opponentNotificationNetworkErrorKey), ToastStyle::error);
}

} // namespace

bool MatchDetailCheckNotificationCapabilityUseCase::execute(bool checkAuthorization) {
    auto monitor = http::NetworkReachabilityManager::make();
    if (!monitor || !monitor->isReachable()) {
        opponentNotificationNetworkToast();
        return false;
    }
    if (!checkAuthorization) return true;

    auto center = services::UserNotificationCenter::shared();
    if (!center) return false;
    auto allowed = std::make_shared<std::atomic<bool>>(false);
    // Shared with the answer, which may still be leaving when the wait returns.
    auto group = std::make_shared<dispatch::Group>();
    group->enter();
    std::weak_ptr<MatchDetailCheckNotificationCapabilityUseCase> weak = weak_from_this();
    // The centre answers on its own queue, so this wait never needs the main thread.
    center->getNotificationSettings([allowed, weak, group](const services::NotificationSettings& settings) {
        if (settings.authorizationStatus == services::NotificationAuthorizationStatus::denied) {
            dispatch::Queue::main()->async([weak] {
                if (auto self = weak.lock())
                    self->router_.trigger(MatchDetailRoute::of(MatchDetailRoute::Kind::notificationsAlert));
            });
        } else {
            allowed->store(true);
        }
        group->leave();
    });
    group->wait();
    return allowed->load();
}

MatchDetailObserveNotificationButtonStateUseCase::MatchDetailObserveNotificationButtonStateUseCase(
    std::shared_ptr<const UserRepository> userRepository, std::shared_ptr<const TeamRepository> teamsRepository,
    std::shared_ptr<MatchDetailOpponentNotificationRepository> notificationRepository)
    : userRepository_(std::move(userRepository)),
      teamsRepository_(std::move(teamsRepository)),
      notificationRepository_(std::move(notificationRepository)) {}

bool MatchDetailObserveNotificationButtonStateUseCase::coaches(std::int64_t teamId) const {
    if (!userRepository_ || !teamsRepository_) return false;
    auto team = teamsRepository_->team(teamId);
    if (!team) return false;
    const auto user = userRepository_->userIdentifier();
    return std::find(team->coachesId.begin(), team->coachesId.end(), user) != team->coachesId.end();
}

MatchDetailObserveNotificationButtonStateUseCase::States MatchDetailObserveNotificationButtonStateUseCase::execute(
    const MatchDetailStaticModel& staticModel, bool isAvailable) const {
    using State = MatchDetailOpponentNotificationState;
    auto hidden = [] { return rx::Driver<State>::just(State::hidden).asObservable(); };
    const bool coachesFirst = coaches(staticModel.firstTeamIdentifier());
    const bool coachesSecond = coaches(staticModel.secondTeamIdentifier());
    const bool firstNormal = staticModel.teamStates.first == MatchTeamState::normal;
    const bool secondNormal = staticModel.teamStates.second == MatchTeamState::normal;
    // The opposing side of each coached team must be a real team.
    bool opponentPlays = false;
    if (coachesFirst && coachesSecond) opponentPlays = firstNormal && secondNormal;
    else if (coachesFirst) opponentPlays = secondNormal;
    else if (coachesSecond) opponentPlays = firstNormal;
    const bool available = staticModel.isLive && !staticModel.isOneTeamMatch && isAvailable &&
                           staticModel.dataState == MatchDetailDataState::loaded && opponentPlays;
    if (!available || !notificationRepository_) return {hidden(), hidden()};

    auto record = notificationRepository_->observeNotification(staticModel.match.primaryIdentifier);
    auto running = FirebaseMessagingManager::shared().activeOpponentNotificationsIdObservable();
    auto live =
        rx::combineLatest(
            [](const std::optional<MatchDetailOpponentNotification>& notification, const std::set<std::string>& checking) {
                if (notification && checking.contains(notification->id)) return State::pending;
                if (notification && notification->isActive) return State::disable;
                return State::enable;
            },
            record, running)
            .distinctUntilChanged()
            .asDriver(State::hidden)
            .asObservable();
    if (coachesFirst) return {hidden(), live};
    return {live, hidden()};
}

void MatchDetailRefreshNotificationUseCase::execute(const std::string& matchPk) const {
    if (!notificationRepository_) return;
    notificationRepository_->refreshNotification(matchPk, [](bool succeeded) {
        if (succeeded) Logger::log("**** Coerence check effettuato con successo");
        else opponentNotificationNetworkToast();
    });
}

MatchDetailSetNotificationStatusUseCase::MatchDetailSetNotificationStatusUseCase(
    std::shared_ptr<MatchDetailOpponentNotificationRepository> notificationRepository,
    std::shared_ptr<const UserRepository> userRepository, std::shared_ptr<const TeamRepository> teamsRepository,
    std::shared_ptr<MatchDetailCheckNotificationCapabilityUseCase> capabilityUseCase,
    std::shared_ptr<MatchDetailRefreshNotificationUseCase> refreshUseCase)
    : notificationRepository_(std::move(notificationRepository)),
      userRepository_(std::move(userRepository)),
      teamsRepository_(std::move(teamsRepository)),
      capabilityUseCase_(std::move(capabilityUseCase)),
      refreshUseCase_(std::move(refreshUseCase)) {}

void MatchDetailSetNotificationStatusUseCase::execute(const MatchDetailStaticModel& staticModel,
                                                      const MatchDetailTeamState& firstTeam,
                                                      const MatchDetailTeamState& secondTeam) const {
    if (staticModel.dataState != MatchDetailDataState::loaded || !notificationRepository_ || !capabilityUseCase_) return;
    const auto& matchPk = staticModel.match.primaryIdentifier;
    if (auto stored = notificationRepository_->findNotification(matchPk)) {
        if (!capabilityUseCase_->execute(!stored->isActive)) return;
        notificationRepository_->toggleNotification(*stored);
    } else {
        if (!capabilityUseCase_->execute(true)) return;
        const MatchDetailObserveNotificationButtonStateUseCase coachRule(userRepository_, teamsRepository_, nullptr);
        const bool coachesFirst = coachRule.coaches(staticModel.firstTeamIdentifier());
        notificationRepository_->addNotification(staticModel.match, coachesFirst ? secondTeam : firstTeam);
    }
    if (refreshUseCase_) refreshUseCase_->execute(matchPk);
}

} // namespace drovo
