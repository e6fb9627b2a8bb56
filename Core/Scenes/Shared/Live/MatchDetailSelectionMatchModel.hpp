#pragma once
// One item of the match-detail selection: a match of the matchday or, in a
// battle royale, one team of its pairing (the first of the pairing not yet
// listed by an earlier item of the same list).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Core/Model/Competition/Competition.hpp"
#include "Core/Model/League/League.hpp"
#include "Core/Model/League/Team.hpp"
#include "Core/Model/Lineup/MatchTeamState.hpp"
#include "Core/Scenes/Shared/Live/Match.hpp"
#include "CoreExport.hpp"

namespace drovo {

class UserRepository;

// Which matches and battle-royale teams the logged-in user follows (the
// selection's store, `MatchDetailSelectionFavouritesRepository`, adds the rest).
class MatchDetailFavouritesRepository {
public:
    virtual ~MatchDetailFavouritesRepository() = default;
    virtual bool isFavourite(const std::string& matchPrimaryIdentifier) const = 0;
    virtual bool isFavourite(std::int64_t leagueId, std::int64_t competitionId, std::int64_t teamId,
                             std::int64_t championshipDay) const = 0;
};

struct CORE_EXPORT MatchDetailSelectionMatchModel {
    std::string primaryIdentifier;
    std::int64_t matchId = 0;
    std::int64_t championshipDay = 0;
    std::int64_t userId = 0;
    std::optional<Team> homeTeam;
    MatchTeamState homeTeamState = MatchTeamState::normal;
    std::optional<Team> awayTeam;
    MatchTeamState awayTeamState = MatchTeamState::normal;
    std::int64_t leagueId = 0;
    std::string leagueName;
    std::int64_t competitionId = 0;
    std::string competitionName;
    bool isFavourite = false;
    bool isSelected = false;
    std::optional<std::int64_t> battleRoyaleTeamId;

    // `listedTeams` is shared by the items of one list and grows by the team
    // this item lists.
    static MatchDetailSelectionMatchModel make(const Match& match, std::vector<std::int64_t>& listedTeams, bool isBattleRoyale,
                                               std::optional<std::int64_t> selectedBattleRoyaleTeam,
                                               const std::optional<std::string>& selectedMatch,
                                               const MatchDetailFavouritesRepository& favourites, const UserRepository& users,
                                               const League& league, const Competition& competition,
                                               std::int64_t championshipDay);
};

} // namespace drovo
