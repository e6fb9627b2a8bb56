/*
 * Keeps the user's opponent alerts in the store and works out which push topics each one needs. A
 * record from add starts active with no topic linked; expectedTopics derives the names it should
 * have, and isSynchronized compares them with the linked ones. Once toggle has switched a record
 * off, topicsToRelease tells which links have to go. The queries load the stored records and
 * filter them in memory, on the caller's handle or on one they obtain themselves.
 */
#include "Core/Persistence/Objects/OpponentNotificationObject.hpp"

#include "Core/Persistence/RealmManager.hpp"
#include "Platform/Foundation/SecureRandom.hpp"

namespace drovo {

namespace {

// A handle passed in is used as it is; otherwise the shared manager supplies one. Without a
// database the list is empty, so callers can't tell that case from an empty store.
std::vector<std::shared_ptr<OpponentNotificationObject>> storedOpponentNotifications(std::optional<odb::Database> realm) {
    if (!realm) realm = RealmManager::shared().realm();
    if (!realm) return {};
    return realm->objects<OpponentNotificationObject>().toVector();
}

// The current day still counts: with currentDay 12, records for days 12 and 13 pass and one for
// day 11 doesn't.
bool isCurrentOpponentNotification(const OpponentNotificationObject& record, const OpponentNotificationScope& scope) {
    return record.isActive() && record.userId() == scope.userId && record.seasonId() == scope.seasonId &&
           record.matchDay() >= scope.currentDay;
}

} // namespace

std::shared_ptr<OpponentNotificationObject> OpponentNotificationObject::create() {
    auto record = std::make_shared<OpponentNotificationObject>();
    record->_id = newIdentifier();
    return record;
}

std::string OpponentNotificationObject::newIdentifier() {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    // Each byte gives two digits, high half first, so 0xa7 becomes "a7" and 12 bytes become 24
    // characters.
    for (auto b : fnd::SecureRandom::bytes(12)) {
        out.push_back(digits[b >> 4]);
        out.push_back(digits[b & 0x0f]);
    }
    return out;
}

bool OpponentNotificationObject::hasTopic(const std::string& identifier) const {
    for (const auto& topic : topics.get())
        if (topic && topic->identifier() == identifier) return true;
    return false;
}

fnd::VoidResult OpponentNotificationObject::insertTopic(const std::shared_ptr<NotificationTopicObject>& topic) {
    // A null topic or a name already linked counts as success and changes nothing. This check is
    // what keeps the list a set.
    if (!topic || hasTopic(topic->identifier())) return fnd::Unit{};
    return topics.append(topic);
}

fnd::VoidResult OpponentNotificationObject::removeTopic(const std::string& identifier) {
    auto linked = topics.get();
    // Stopping at the first match is enough because insertTopic links a name once, and returning
    // at once means no index is used after the list has changed.
    for (std::size_t i = 0; i < linked.size(); ++i)
        if (linked[i] && linked[i]->identifier() == identifier) return topics.remove(i);
    return fnd::Unit{};
}

std::shared_ptr<OpponentNotificationObject> OpponentNotificationObject::add(const MatchRequest& match,
                                                                            const OpponentNotificationScope& scope) {
    auto realm = RealmManager::shared().realm();
    if (!realm) return nullptr;
    // isActive and topics keep their defaults, so a record with at least one opposing player is
    // not synchronized until its topics have been linked.
    auto record = create();
    record->matchPk = match.matchPk;
    record->matchId = match.matchId;
    record->leagueId = match.leagueId;
    record->competitionId = match.competitionId;
    record->matchDay = match.matchDay;
    record->seasonId = scope.seasonId;
    record->userId = scope.userId;
    (void)record->opponentPlayersId.set(match.opponentPlayersId);
    fnd::VoidResult added = fnd::Unit{};
    RealmManager::updateFields(*realm, [&] { added = RealmManager::save(*realm, record); });
    if (added.isFailure()) {
        RealmManager::logError(added.error());
        return nullptr;
    }
    // Looked up again by identifier, so the caller gets what the store holds under it and not the
    // object filled in above.
    return realm->object<OpponentNotificationObject>(odb::PropertyValue(record->_id()));
}

std::shared_ptr<OpponentNotificationObject> OpponentNotificationObject::find(const std::string& matchPk, std::int64_t userId,
                                                                             std::optional<odb::Database> realm) {
    // Neither the season nor isActive is checked, so a switched-off record is found too and can be
    // toggled back on.
    for (const auto& record : storedOpponentNotifications(std::move(realm)))
        if (record->matchPk() == matchPk && record->userId() == userId) return record;
    return nullptr;
}

bool OpponentNotificationObject::toggle(const OpponentNotificationObject& record) {
    auto realm = RealmManager::shared().realm();
    if (!realm) return false;
    // The flag is negated on the record looked up here, so the result follows the stored value
    // even when the argument holds another one.
    auto live = realm->object<OpponentNotificationObject>(odb::PropertyValue(record._id()));
    if (!live) return false;
    fnd::VoidResult changed = fnd::Unit{};
    bool committed = false;
    RealmManager::updateFields(*realm, [&] {
        changed = live->isActive.set(!live->isActive());
        committed = changed.isSuccess();
    });
    if (changed.isFailure()) RealmManager::logError(changed.error());
    return committed;
}

std::vector<std::string> OpponentNotificationObject::expectedTopics() const {
    std::vector<std::string> names;
    for (auto player : opponentPlayersId.get()) names.push_back(topicName(seasonId(), matchDay(), player));
    return names;
}

// With players 10 and 11 expected and only the topic of 10 linked, an active record is not
// synchronized. An active record without players is, since nothing is expected of it.
bool OpponentNotificationObject::isSynchronized() const {
    if (!isActive()) return topics.empty();
    for (const auto& name : expectedTopics())
        if (!hasTopic(name)) return false;
    return true;
}

std::vector<OpponentTopicRelease> OpponentNotificationObject::topicsToRelease(const OpponentNotificationScope& scope) const {
    // Only a switched-off record that still has links gets past this line; an active one releases
    // nothing, even when it links more than it needs.
    if (isSynchronized() || isActive()) return {};
    std::multiset<std::string> elsewhere;
    for (const auto& other : activeNotifications(scope)) {
        // The record's own links must not count as another's, or its topics would be reported as
        // shared with itself.
        if (other->_id() == _id()) continue;
        for (const auto& topic : other->topics.get())
            if (topic) elsewhere.insert(topic->identifier());
    }
    std::vector<OpponentTopicRelease> releases;
    for (const auto& topic : topics.get()) {
        if (!topic) continue;
        // If this record links A and B and another current active record links B, the result is A
        // unshared and B shared.
        releases.push_back({topic->identifier(), elsewhere.contains(topic->identifier())});
    }
    return releases;
}

std::vector<std::shared_ptr<OpponentNotificationObject>> OpponentNotificationObject::activeNotifications(
    const OpponentNotificationScope& scope, std::optional<odb::Database> realm) {
    std::vector<std::shared_ptr<OpponentNotificationObject>> current;
    for (auto& record : storedOpponentNotifications(std::move(realm)))
        if (isCurrentOpponentNotification(*record, scope)) current.push_back(std::move(record));
    return current;
}

std::vector<std::shared_ptr<OpponentNotificationObject>> OpponentNotificationObject::activeAlerts(
    std::int64_t playerId, const OpponentNotificationScope& scope, std::optional<odb::Database> realm) {
    std::vector<std::shared_ptr<OpponentNotificationObject>> alerts;
    for (auto& record : activeNotifications(scope, std::move(realm)))
        if (record->opponentPlayersId.contains(playerId)) alerts.push_back(std::move(record));
    return alerts;
}

std::set<std::string> OpponentNotificationObject::expiredTopicIdentifiers(const OpponentNotificationScope& scope,
                                                                          std::optional<odb::Database> realm) {
    std::set<std::string> expired;
    for (const auto& record : storedOpponentNotifications(std::move(realm))) {
        // The scope half of isCurrentOpponentNotification, negated. isActive is left out on
        // purpose of the result: a switched-off record of the current day is not expired, and its
        // topics come from topicsToRelease instead.
        const bool isExpired =
            record->userId() != scope.userId || record->seasonId() != scope.seasonId || record->matchDay() < scope.currentDay;
        if (!isExpired) continue;
        for (const auto& topic : record->topics.get())
            if (topic) expired.insert(topic->identifier());
    }
    return expired;
}

// Season 2024, day 5 and player 10 give "ios_brinpush_vs_2024_5_10". With the day in the name, the
// same player has a different topic on each match day.
std::string OpponentNotificationObject::topicName(std::int64_t seasonId, std::int64_t matchDay, std::int64_t playerId) {
    return topicPrefix + std::to_string(seasonId) + "_" + std::to_string(matchDay) + "_" + std::to_string(playerId);
}

} // namespace drovo
