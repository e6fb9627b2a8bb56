#pragma once
// The opponent-notification flow of a match-detail scene: whether a change
// may go ahead (network reachable; permission not refused when turning on),
// the bells' states on the two headers, a tap on a bell, and starting the
// push-topic check of the shown match. Main thread; stateless apart from
// what they hold.
#include <memory>
#include <string>
#include <utility>

#include "Core/Scenes/MatchDetail/New/MatchDetailRoute.hpp"
#include "Core/Scenes/MatchDetail/New/Models/MatchDetailOpponentNotification.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

class MatchDetailOpponentNotificationRepository;
class TeamRepository;
class UserRepository;
struct MatchDetailTeamState;

class CORE_EXPORT MatchDetailCheckNotificationCapabilityUseCase
    : public std::enable_shared_from_this<MatchDetailCheckNotificationCapabilityUseCase> {
public:
    explicit MatchDetailCheckNotificationCapabilityUseCase(ui::StrongRouter<MatchDetailRoute> router)
        : router_(std::move(router)) {}
    virtual ~MatchDetailCheckNotificationCapabilityUseCase() = default;

    // Offline (or no reachability monitor): the error toast, false. Turning
    // off: true. Turning on: blocks until the notification centre answers
    // (on its own queue); refused permission raises the authorisation alert
    // on a later main-queue turn and answers false, anything else true.
    virtual bool execute(bool checkAuthorization);

private:
    ui::StrongRouter<MatchDetailRoute> router_;
};

class CORE_EXPORT MatchDetailObserveNotificationButtonStateUseCase {
public:
    using States =
        std::pair<rx::Observable<MatchDetailOpponentNotificationState>, rx::Observable<MatchDetailOpponentNotificationState>>;

    MatchDetailObserveNotificationButtonStateUseCase(
        std::shared_ptr<const UserRepository> userRepository, std::shared_ptr<const TeamRepository> teamsRepository,
        std::shared_ptr<MatchDetailOpponentNotificationRepository> notificationRepository);
    virtual ~MatchDetailObserveNotificationButtonStateUseCase() = default;

    // The first and the second header's bell, delivered on the main thread,
    // `hidden` on error. Only a live two-team match whose data has loaded,
    // with `isAvailable`, shows one: on the opponent's header of a user who
    // coaches one side, when that opponent is a normal side.
    virtual States execute(const MatchDetailStaticModel& staticModel, bool isAvailable) const;

    // Whether the user coaches that team (false when it is not stored).
    bool coaches(std::int64_t teamId) const;

private:
    std::shared_ptr<const UserRepository> userRepository_;
    std::shared_ptr<const TeamRepository> teamsRepository_;
    std::shared_ptr<MatchDetailOpponentNotificationRepository> notificationRepository_;
};

class CORE_EXPORT MatchDetailRefreshNotificationUseCase {
public:
    explicit MatchDetailRefreshNotificationUseCase(
        std::shared_ptr<MatchDetailOpponentNotificationRepository> notificationRepository)
        : notificationRepository_(std::move(notificationRepository)) {}
    virtual ~MatchDetailRefreshNotificationUseCase() = default;

    // Starts the topic check of the match's record when it needs one; a
    // failed check shows the network error toast (the next refresh tries again).
    virtual void execute(const std::string& matchPk) const;

private:
    std::shared_ptr<MatchDetailOpponentNotificationRepository> notificationRepository_;
};

class CORE_EXPORT MatchDetailSetNotificationStatusUseCase {
public:
    MatchDetailSetNotificationStatusUseCase(std::shared_ptr<MatchDetailOpponentNotificationRepository> notificationRepository,
                                            std::shared_ptr<const UserRepository> userRepository,
                                            std::shared_ptr<const TeamRepository> teamsRepository,
                                            std::shared_ptr<MatchDetailCheckNotificationCapabilityUseCase> capabilityUseCase,
                                            std::shared_ptr<MatchDetailRefreshNotificationUseCase> refreshUseCase);
    virtual ~MatchDetailSetNotificationStatusUseCase() = default;

    // A tap on a bell: flips the stored request of the match, or makes an
    // active one about the opponent's players, when the capability check
    // allows; then starts the topic check. Nothing before the data has loaded.
    virtual void execute(const MatchDetailStaticModel& staticModel, const MatchDetailTeamState& firstTeam,
                         const MatchDetailTeamState& secondTeam) const;

private:
    std::shared_ptr<MatchDetailOpponentNotificationRepository> notificationRepository_;
    std::shared_ptr<const UserRepository> userRepository_;
    std::shared_ptr<const TeamRepository> teamsRepository_;
    std::shared_ptr<MatchDetailCheckNotificationCapabilityUseCase> capabilityUseCase_;
    std::shared_ptr<MatchDetailRefreshNotificationUseCase> refreshUseCase_;
};

} // namespace drovo
