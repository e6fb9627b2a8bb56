/*
 * Reads players from the database and hands them out as plain Player values, so no stored record
 * leaves these methods. The list methods choose the records and pass them to
 * playerRepositoryValues, which converts them all under one league type and one set of options;
 * the single lookup converts its record directly. Each method gets the database for itself and
 * returns an empty result when there is none.
 */
#include "Core/Scenes/Shared/Players/PlayerRepository.hpp"

#include <set>

#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Calciatori.hpp"
#include "Core/Persistence/Schemas/Players/RLM_CalciatoriPrice.hpp"

namespace drovo {

namespace {

std::vector<Player> playerRepositoryValues(const std::vector<std::shared_ptr<RLM_Calciatori>>& records) {
    // One reading of the role system for the whole call: a league switch on
    // the main thread never gives one list two role systems.
    const auto leagueType = LeagueInfo::shared().leagueType();
    // The league's options once, not once per player.
    const auto options = StoredPlayerOptions::current();
    std::vector<Player> players;
    players.reserve(records.size());
    for (const auto& record : records)
        if (record) players.emplace_back(*record, leagueType, options);
    return players;
}

} // namespace

std::vector<Player> PlayerRealmRepository::getPlayers() const {
    auto realm = RealmManager::shared().realm();
    if (!realm) return {};
    return playerRepositoryValues(RLM_Calciatori::activePlayers(false, realm));
}

std::optional<Player> PlayerRealmRepository::player(std::int64_t id) const {
    auto realm = RealmManager::shared().realm();
    if (!realm) return std::nullopt;
    auto record = realm->object<RLM_Calciatori>(id);
    if (!record) return std::nullopt;
    // This constructor reads the league type and the options itself, so a single lookup has
    // nothing to prepare.
    return Player(*record);
}

std::vector<Player> PlayersListRelamRepository::getReleasedPlayers(const std::string& division) const {
    auto realm = RealmManager::shared().realm();
    if (!realm) return {};
    // Starts from all active ids and erases the owned ones: with 1, 2 and 3 active and teams
    // owning 2 and 7, ids 1 and 3 remain. Erasing an id that is not in the set, such as 7, does
    // nothing, so owned players who are not active need no check.
    std::set<std::int64_t> released;
    for (const auto& player : RLM_Calciatori::activePlayers(false, realm))
        if (player) released.insert(player->id());
    for (const auto& team : RLM_Fantasquadre::allInLeague(LeagueInfo::shared().leagueIdentifier(), division, realm))
        if (team)
            for (auto id : team->playerIds()) released.erase(id);
    // The set passes its ids in ascending order, but the order of the result is the one
    // RLM_Calciatori::players returns.
    return playerRepositoryValues(RLM_Calciatori::players({released.begin(), released.end()}, realm));
}

} // namespace drovo
