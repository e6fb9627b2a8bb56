/*
 * Keeps favourite matches as database records and answers questions about them. Each operation
 * first asks the shared RealmManager for the database and gives up quietly with false, an empty
 * result or no change when there is none. Single records are found by a key made from the user,
 * the match and the optional battle-royale team, while the day's list and the team test run
 * filtered queries on the record's fields. The key and those fields are both written by add, so
 * they have to stay in step for the two ways of reading to agree.
 */
#include "Core/Scenes/MatchDetail/New/Screens/Selection/UseCases/MatchDetailSelectionFavouritesRepository.hpp"

#include "Core/Manager/Session/UserRepository.hpp"
#include "Core/Persistence/Objects/MatchDetailFavouriteObject.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selection/MatchDetailSelectionFavourite.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selection/MatchDetailSelectionModels.hpp"
#include "Platform/ObjectStore/RxChanges.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo {

namespace {

// Looks a record up by its primary key and gives null when nothing is stored under it, so callers
// test the pointer before using it.
std::shared_ptr<MatchDetailFavouriteObject> favouritesRepositoryFind(const odb::Database& realm, const std::string& key) {
    return realm.object<MatchDetailFavouriteObject>(odb::PropertyValue(key));
}

} // namespace

MatchDetailSelectionFavouritesRealmRepository::MatchDetailSelectionFavouritesRealmRepository(
    std::shared_ptr<const UserRepository> userRepository)
    : userRepository_(std::move(userRepository)) {}

// Read afresh on each call, so a change of user takes effect at the next operation. Without a user
// repository the id is 0, and keys and queries are then built for user 0.
std::int64_t MatchDetailSelectionFavouritesRealmRepository::userId() const {
    return userRepository_ ? userRepository_->userIdentifier() : 0;
}

// Passing no team to makeKey selects the record that add wrote for a model without a battle-royale
// team. A favourite stored for a team of the same match has a different key and does not count
// here.
bool MatchDetailSelectionFavouritesRealmRepository::isFavourite(const std::string& matchPrimaryIdentifier) const {
    auto realm = RealmManager::shared().realm();
    if (!realm) return false;
    return favouritesRepositoryFind(
               *realm, MatchDetailFavouriteObject::makeKey(userId(), matchPrimaryIdentifier, std::nullopt)) != nullptr;
}

// Goes by fields because the caller has no match identifier to build a key from. The unnamed
// second parameter is the competition, so a favourite of the same team in another competition of
// the league on that day also gives true.
bool MatchDetailSelectionFavouritesRealmRepository::isFavourite(std::int64_t leagueId, std::int64_t, std::int64_t teamId,
                                                                std::int64_t championshipDay) const {
    auto realm = RealmManager::shared().realm();
    if (!realm) return false;
    // Values fill the placeholders by position, so the list must keep the order of the names in
    // the query text.
    auto found = realm->objects<MatchDetailFavouriteObject>().filter(
        "userId = %@ AND leagueId = %@ AND battleRoyaleTeamId = %@ AND championshipDay = %@",
        {odb::PropertyValue(userId()), odb::PropertyValue(leagueId), odb::PropertyValue(teamId),
         odb::PropertyValue(championshipDay)});
    // A failed query reads as not a favourite; value() is reached only after the success test.
    return found.isSuccess() && !found.value().empty();
}

// The user comes from the parameter, not from userId(), so the caller decides whose list is read.
// Records of the day are returned in the order the query gives them, with or without a
// battle-royale team. A missing database and a failed query both look like a day without
// favourites.
std::vector<MatchDetailSelectionFavourite> MatchDetailSelectionFavouritesRealmRepository::favourites(std::int64_t championshipDay,
                                                                                                     std::int64_t user) const {
    std::vector<MatchDetailSelectionFavourite> out;
    auto realm = RealmManager::shared().realm();
    if (!realm) return out;
    auto found = realm->objects<MatchDetailFavouriteObject>().filter(
        "userId = %@ AND championshipDay = %@", {odb::PropertyValue(user), odb::PropertyValue(championshipDay)});
    if (found.isFailure()) return out;
    for (const auto& record : found.value()) out.push_back(MatchDetailSelectionFavourite::make(*record));
    return out;
}

// Leaving the team out asks for the match's own record, not for whichever team happens to be
// stored. To find a team's favourite, pass the same team id that the model had when it was added.
std::optional<MatchDetailSelectionFavourite> MatchDetailSelectionFavouritesRealmRepository::favourite(
    const std::string& matchPK, std::optional<std::int64_t> battleRoyaleTeamId) const {
    auto realm = RealmManager::shared().realm();
    if (!realm) return std::nullopt;
    auto record = favouritesRepositoryFind(*realm, MatchDetailFavouriteObject::makeKey(userId(), matchPK, battleRoyaleTeamId));
    if (!record) return std::nullopt;
    return MatchDetailSelectionFavourite::make(*record);
}

// Builds a complete new record from the model and saves it in one write transaction. A field
// missing here is lost when an older record is replaced, so a new field of the record has to be
// filled in here too.
void MatchDetailSelectionFavouritesRealmRepository::add(const MatchDetailSelectionMatchModel& match) {
    auto realm = RealmManager::shared().realm();
    if (!realm) return;
    auto record = std::make_shared<MatchDetailFavouriteObject>();
    // The logged-in user's, whoever the model was made for.
    record->key = MatchDetailFavouriteObject::makeKey(userId(), match.primaryIdentifier, match.battleRoyaleTeamId);
    record->matchPk = match.primaryIdentifier;
    record->matchId = match.matchId;
    record->leagueId = match.leagueId;
    record->leagueName = match.leagueName;
    record->competitionId = match.competitionId;
    record->competitionName = match.competitionName;
    record->championshipDay = match.championshipDay;
    // Must be the same user as in the key above: favourites() and the team test filter on this
    // field, while favourite() and remove() go through the key.
    record->userId = userId();
    // Either side may be absent from the model; its id, name and logo then keep the record's
    // defaults.
    if (match.homeTeam) {
        record->homeTeamId = match.homeTeam->id;
        record->homeTeamName = match.homeTeam->name;
        record->homeTeamLogoURL = match.homeTeam->logoURL;
    }
    if (match.awayTeam) {
        record->awayTeamId = match.awayTeam->id;
        record->awayTeamName = match.awayTeam->name;
        record->awayTeamLogoURL = match.awayTeam->logoURL;
    }
    record->battleRoyaleTeamId = match.battleRoyaleTeamId;
    RealmManager::writeTransaction(*realm, [&record](odb::Database& db) { return RealmManager::save(db, record); });
}

// Rebuilds the key that add used, so match and team must both be the ones stored. When no record
// matches, nothing is deleted and no error is raised.
void MatchDetailSelectionFavouritesRealmRepository::remove(const std::string& matchPK,
                                                           std::optional<std::int64_t> battleRoyaleTeamId) {
    auto realm = RealmManager::shared().realm();
    if (!realm) return;
    auto record = favouritesRepositoryFind(*realm, MatchDetailFavouriteObject::makeKey(userId(), matchPK, battleRoyaleTeamId));
    if (record) RealmManager::shared().deleteObject(record, *realm);
}

// Carries no data: a subscriber learns that something changed and has to query again, for instance
// through favourites(). Without a database the stream is empty, so code that waits for a first
// signal before loading would not get one.
rx::Observable<rx::Void> MatchDetailSelectionFavouritesRealmRepository::changes() const {
    auto realm = RealmManager::shared().realm();
    if (!realm) return rx::Observable<rx::Void>::empty();
    return odb::RxChanges::objects<MatchDetailFavouriteObject>(*realm).mapToVoid();
}

} // namespace drovo
