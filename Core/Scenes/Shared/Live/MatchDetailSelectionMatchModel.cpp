/*
 * Turns one match into one item of the selection list, joining the match, its league and
 * competition, the stored teams and the user's favourites. Calls for one list share `listedTeams`,
 * so their order decides which team of a battle-royale pairing an item stands for.
 */
#include "Core/Scenes/Shared/Live/MatchDetailSelectionMatchModel.hpp"

#include <algorithm>

#include "Core/Manager/Session/UserRepository.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"

namespace drovo {

namespace {

std::optional<Team> matchDetailStoredTeam(std::int64_t id) {
    auto team = RLM_Fantasquadre::find(id);
    // A team that is not stored gives an empty side; the item is still made.
    if (!team) return std::nullopt;
    return team->team();
}

} // namespace

MatchDetailSelectionMatchModel MatchDetailSelectionMatchModel::make(
    const Match& match, std::vector<std::int64_t>& listedTeams, bool isBattleRoyale,
    std::optional<std::int64_t> selectedBattleRoyaleTeam, const std::optional<std::string>& selectedMatch,
    const MatchDetailFavouritesRepository& favourites, const UserRepository& users, const League& league,
    const Competition& competition, std::int64_t championshipDay) {
    // For a pairing 7 v 9, the first call finds 7 unlisted and lists 7; the next finds it and
    // lists 9.
    const bool firstListed = std::find(listedTeams.begin(), listedTeams.end(), match.firstTeamId) != listedTeams.end();
    const auto listed = firstListed ? match.secondTeamId : match.firstTeamId;
    listedTeams.push_back(listed);

    MatchDetailSelectionMatchModel item;
    item.primaryIdentifier = match.primaryIdentifier;
    item.matchId = match.id;
    item.championshipDay = championshipDay;
    item.userId = users.userIdentifier();
    item.homeTeam = matchDetailStoredTeam(match.firstTeamId);
    item.awayTeam = matchDetailStoredTeam(match.secondTeamId);
    item.homeTeamState = match.teamsState.first;
    item.awayTeamState = match.teamsState.second;
    item.leagueId = league.id;
    item.leagueName = league.name;
    item.competitionId = competition.id;
    item.competitionName = competition.name;
    if (isBattleRoyale) {
        // An empty selection equals no team, so nothing is selected then.
        item.isSelected = selectedBattleRoyaleTeam == listed;
        // Battle-royale favourites are kept per team and matchday, others per match.
        item.isFavourite = favourites.isFavourite(league.id, competition.id, listed, championshipDay);
        item.battleRoyaleTeamId = listed;
    } else {
        item.isSelected = selectedMatch == match.primaryIdentifier;
        item.isFavourite = favourites.isFavourite(match.primaryIdentifier);
    }
    return item;
}

} // namespace drovo
