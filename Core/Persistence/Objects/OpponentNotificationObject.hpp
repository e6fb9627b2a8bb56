#pragma once
// A user's standing request to be notified about the opposing team's players
// in one match, with the topic subscriptions confirmed for it.
//
// The queries that depend on who and when (the current user, season and
// match day) take those as an `OpponentNotificationScope`; the push-topic
// manager and the screens pass the one of the moment
// (`currentOpponentNotificationScope()`, Core/Manager).
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Core/Persistence/Objects/NotificationTopicObject.hpp"
#include "CoreExport.hpp"
#include "Platform/ObjectStore/Database.hpp"
#include "Platform/ObjectStore/Model.hpp"

namespace drovo {

// Who asks and when: the logged-in user, the server clock's season and match day.
struct OpponentNotificationScope {
    std::int64_t userId = 0;
    std::int64_t seasonId = 0;
    std::int64_t currentDay = 0;
};

// A topic of a switched-off record and whether another current active record links it too.
struct OpponentTopicRelease {
    std::string identifier;
    bool shared = false;
    bool operator==(const OpponentTopicRelease&) const = default;
};

class CORE_EXPORT OpponentNotificationObject : public odb::Model<OpponentNotificationObject> {
public:
    static constexpr const char* className = "OpponentNotificationObject";
    static constexpr const char* topicPrefix = "ios_brinpush_vs_";
    // Stored as "id": the object store keeps names starting with "_" for itself.
    odb::Text _id{this, "id", "", odb::primaryKey};
    odb::Text matchPk{this, "matchPk"};
    odb::Int matchId{this, "matchId"};
    odb::Int leagueId{this, "leagueId"};
    odb::Int competitionId{this, "competitionId"};
    odb::Int seasonId{this, "seasonId"};
    odb::Int matchDay{this, "matchDay"};
    odb::Int userId{this, "userId"};
    odb::ValueSet<std::int64_t> opponentPlayersId{this, "opponentPlayersId"};
    // Kept as a set: a topic is linked at most once.
    odb::List<NotificationTopicObject> topics{this, "topics"};
    odb::Bool isActive{this, "isActive", true};

    bool hasTopic(const std::string& identifier) const;
    // Links the topic unless a topic of that name is linked already.
    fnd::VoidResult insertTopic(const std::shared_ptr<NotificationTopicObject>& topic);
    // Unlinks the topic of that name (the topic object stays); nothing when none is linked.
    fnd::VoidResult removeTopic(const std::string& identifier);

    // A new record with a fresh 24-character hexadecimal identifier.
    static std::shared_ptr<OpponentNotificationObject> create();
    static std::string newIdentifier();

    // What match detail knows of the match when the user first asks.
    struct MatchRequest {
        std::string matchPk;
        std::int64_t matchId = 0;
        std::int64_t leagueId = 0;
        std::int64_t competitionId = 0;
        std::int64_t matchDay = 0;
        std::vector<std::int64_t> opponentPlayersId;
    };
    // A new active record for the match, by the scope's user and season,
    // added in one write. None when the database cannot be opened or the
    // write failed (logged through the database's error sink).
    static std::shared_ptr<OpponentNotificationObject> add(const MatchRequest& match, const OpponentNotificationScope& scope);
    // The first stored record of the match asked by the user; none otherwise.
    static std::shared_ptr<OpponentNotificationObject> find(const std::string& matchPk, std::int64_t userId,
                                                            std::optional<odb::Database> realm = std::nullopt);
    // Negates `isActive` of the stored record in one write; false when it is
    // not stored or the write failed (logged).
    static bool toggle(const OpponentNotificationObject& record);

    // An active record has every expected topic linked (extra ones don't
    // matter); a switched-off one has none linked.
    bool isSynchronized() const;
    // The topics a switched-off, not synchronised record must let go, in link
    // order, each flagged when another current active record links it too.
    std::vector<OpponentTopicRelease> topicsToRelease(const OpponentNotificationScope& scope) const;
    // The expected topic names, in the order of `opponentPlayersId`.
    std::vector<std::string> expectedTopics() const;

    // Active records of the scope's user and season whose match day is not past.
    static std::vector<std::shared_ptr<OpponentNotificationObject>> activeNotifications(
        const OpponentNotificationScope& scope, std::optional<odb::Database> realm = std::nullopt);
    // The active records among those that concern the player, in stored order.
    static std::vector<std::shared_ptr<OpponentNotificationObject>> activeAlerts(
        std::int64_t playerId, const OpponentNotificationScope& scope, std::optional<odb::Database> realm = std::nullopt);
    // Topics linked by records of another user, season or a past match day.
    static std::set<std::string> expiredTopicIdentifiers(const OpponentNotificationScope& scope,
                                                         std::optional<odb::Database> realm = std::nullopt);
    // "ios_brinpush_vs_" + season + "_" + match day + "_" + player.
    static std::string topicName(std::int64_t seasonId, std::int64_t matchDay, std::int64_t playerId);
};

} // namespace drovo
