#pragma once
// The stored opponent-notification requests of the logged-in user, one per
// match (looked up by the match's key and the user; another user's record of
// the same match is never seen). `MatchDetailOpponentNotificationRealmRepository`
// opens the shared database at each call, on the caller's thread, and does
// nothing (or yields nothing) when it cannot; writes that fail are logged by
// the database manager and change nothing.
#include <functional>
#include <optional>
#include <string>

#include "Core/Scenes/MatchDetail/New/Models/MatchDetailOpponentNotification.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

struct Match;
struct MatchDetailTeamState;

class MatchDetailOpponentNotificationRepository {
public:
    virtual ~MatchDetailOpponentNotificationRepository() = default;
    virtual std::optional<MatchDetailOpponentNotification> findNotification(const std::string& matchPk) const = 0;
    // The record now and at every change of the stored records; shared, the
    // last value replayed; ends at once without a value when the database
    // cannot be opened.
    virtual rx::Observable<std::optional<MatchDetailOpponentNotification>> observeNotification(
        const std::string& matchPk) const = 0;
    // A new active record for the match about every player of the opponent's team.
    virtual void addNotification(const Match& match, const MatchDetailTeamState& opponent) = 0;
    virtual void toggleNotification(const MatchDetailOpponentNotification& notification) = 0;
    // Hands the record to the push-topic manager's check when it is out of
    // line with its topics and no check of it is running; the completion
    // then gets the outcome (nothing is called otherwise).
    virtual void refreshNotification(const std::string& matchPk, std::function<void(bool)> completion) = 0;
};

class CORE_EXPORT MatchDetailOpponentNotificationRealmRepository final : public MatchDetailOpponentNotificationRepository {
public:
    std::optional<MatchDetailOpponentNotification> findNotification(const std::string& matchPk) const override;
    rx::Observable<std::optional<MatchDetailOpponentNotification>> observeNotification(const std::string& matchPk) const override;
    void addNotification(const Match& match, const MatchDetailTeamState& opponent) override;
    void toggleNotification(const MatchDetailOpponentNotification& notification) override;
    void refreshNotification(const std::string& matchPk, std::function<void(bool)> completion) override;
};

} // namespace drovo
