#pragma once
// A user's standing request to be notified about the opposing team's players
// in one match, with the topic subscriptions confirmed for it.
#include <memory>
#include <string>

#include "Core/Persistence/NotificationTopicObject.hpp"
#include "CoreExport.hpp"
#include "Platform/ObjectStore/Model.hpp"

namespace drovo {

class CORE_EXPORT OpponentNotificationObject : public odb::Model<OpponentNotificationObject> {
public:
    static constexpr const char* className = "OpponentNotificationObject";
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

    // A new record with a fresh 24-character hexadecimal identifier.
    static std::shared_ptr<OpponentNotificationObject> create();
    static std::string newIdentifier();
};

} // namespace drovo
