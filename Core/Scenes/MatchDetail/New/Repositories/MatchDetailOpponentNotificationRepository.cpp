/*
 * Connects the scene's notification values with the stored records and the push messaging manager.
 * Reads look a record up by match and current user, then copy it into a plain value. Writes go the
 * other way: they find the record again or build a request, and leave the change to the record
 * type or the messaging manager.
 */
#include "Core/Scenes/MatchDetail/New/Repositories/MatchDetailOpponentNotificationRepository.hpp"

#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Manager/Push/CurrentOpponentNotificationScope.hpp"
#include "Core/Manager/Push/FirebaseMessagingManager.hpp"
#include "Core/Persistence/Objects/OpponentNotificationObject.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Scenes/Shared/Live/Match.hpp"
#include "Core/Scenes/Shared/Live/MatchDetailTeamState.hpp"
#include "Platform/ObjectStore/RxChanges.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo {

namespace {

// Copies every field, so the value does not follow later changes of the record. The players become
// a set: 7, 9, 7 is kept as {7, 9}.
MatchDetailOpponentNotification opponentNotificationValue(const OpponentNotificationObject& record) {
    MatchDetailOpponentNotification value;
    value.id = record._id();
    value.matchPk = record.matchPk();
    value.matchId = record.matchId();
    value.leagueId = record.leagueId();
    value.competitionId = record.competitionId();
    value.seasonId = record.seasonId();
    value.matchDay = record.matchDay();
    value.userId = record.userId();
    for (auto player : record.opponentPlayersId.get()) value.opponentPlayersId.insert(player);
    value.isActive = record.isActive();
    return value;
}

// The user is read from the current scope on each call, so after a change of user the same match
// key finds the new user's record.
std::shared_ptr<OpponentNotificationObject> opponentNotificationStored(const std::string& matchPk,
                                                                       std::optional<odb::Database> realm = std::nullopt) {
    return OpponentNotificationObject::find(matchPk, currentOpponentNotificationScope().userId, std::move(realm));
}

} // namespace

std::optional<MatchDetailOpponentNotification> MatchDetailOpponentNotificationRealmRepository::findNotification(
    const std::string& matchPk) const {
    auto record = opponentNotificationStored(matchPk);
    if (!record) return std::nullopt;
    return opponentNotificationValue(*record);
}

rx::Observable<std::optional<MatchDetailOpponentNotification>>
MatchDetailOpponentNotificationRealmRepository::observeNotification(const std::string& matchPk) const {
    using Value = std::optional<MatchDetailOpponentNotification>;
    auto realm = RealmManager::shared().realm();
    // Without a database the stream completes with no value, which differs from emitting
    // `nullopt`, the sign that no record exists.
    if (!realm) return rx::Observable<Value>::empty();
    auto database = *realm;
    // The change results cover this record type as a whole and are used just as a signal; the
    // wanted record is looked up again in the same database. A change to another match's record
    // can therefore emit an equal value again.
    return odb::RxChanges::objects<OpponentNotificationObject>(database)
        .map([matchPk, database](const odb::TypedResults<OpponentNotificationObject>&) -> Value {
            auto record = opponentNotificationStored(matchPk, database);
            if (!record) return std::nullopt;
            return opponentNotificationValue(*record);
        })
        .share(1);
}

// The league comes from `LeagueInfo`, the other keys from the match, and the user from the scope
// passed beside the request.
void MatchDetailOpponentNotificationRealmRepository::addNotification(const Match& match, const MatchDetailTeamState& opponent) {
    OpponentNotificationObject::MatchRequest request;
    request.matchPk = match.primaryIdentifier;
    request.matchId = match.id;
    request.leagueId = LeagueInfo::shared().leagueIdentifier();
    request.competitionId = match.competitionId;
    request.matchDay = match.championshipDay;
    for (const auto& player : opponent.players) request.opponentPlayersId.push_back(player.id);
    OpponentNotificationObject::add(request, currentOpponentNotificationScope());
}

// The argument is a copy, so the stored record is fetched and toggled from its own state; the
// copy's `isActive` is not consulted. If the record is gone, nothing happens.
void MatchDetailOpponentNotificationRealmRepository::toggleNotification(const MatchDetailOpponentNotification& notification) {
    if (auto record = opponentNotificationStored(notification.matchPk)) OpponentNotificationObject::toggle(*record);
}

void MatchDetailOpponentNotificationRealmRepository::refreshNotification(const std::string& matchPk,
                                                                         std::function<void(bool)> completion) {
    auto record = opponentNotificationStored(matchPk);
    if (!record || record->isSynchronized()) return;
    auto& messaging = FirebaseMessagingManager::shared();
    // An identifier already in the manager's active set is not submitted a second time.
    if (messaging.activeOpponentNotificationsId().contains(record->_id())) return;
    // The manager receives a frozen copy, not the live record; if none can be made, no
    // synchronisation starts.
    auto frozen = record->frozenCopy();
    if (!frozen) return;
    // An empty completion is replaced by one that does nothing, so the manager gets a callable
    // function either way.
    messaging.syncOpponentNotification(
        frozen, completion ? std::move(completion) : [](bool) {});
}

} // namespace drovo
