#pragma once
// A match (or, in a battle royale, one team's entry of a match) that a user of
// the device starred in the match selection. One record per user, match and
// team: the key is "<user>_<matchPk>_<battle-royale team or nothing>", so two
// users of one device, or two teams of one pairing, never replace each other.
#include <cstdint>
#include <optional>
#include <string>

#include "CoreExport.hpp"
#include "Platform/ObjectStore/Model.hpp"

namespace drovo {

class CORE_EXPORT MatchDetailFavouriteObject : public odb::Model<MatchDetailFavouriteObject> {
public:
    static constexpr const char* className = "MatchDetailFavouriteObject";
    odb::Text key{this, "key", "", odb::primaryKey};
    odb::Text matchPk{this, "matchPk"};
    odb::Int matchId{this, "matchId"};
    odb::Int leagueId{this, "leagueId"};
    odb::Text leagueName{this, "leagueName"};
    odb::Int competitionId{this, "competitionId"};
    odb::Text competitionName{this, "competitionName"};
    odb::Int championshipDay{this, "championshipDay"};
    odb::Int userId{this, "userId"};
    odb::Int homeTeamId{this, "homeTeamId"};
    odb::Text homeTeamName{this, "homeTeamName"};
    odb::Text homeTeamLogoURL{this, "homeTeamLogoURL"};
    odb::Int awayTeamId{this, "awayTeamId"};
    odb::Text awayTeamName{this, "awayTeamName"};
    odb::Text awayTeamLogoURL{this, "awayTeamLogoURL"};
    odb::OptInt battleRoyaleTeamId{this, "battleRoyaleTeamId"};

    static std::string makeKey(std::int64_t userId, const std::string& matchPk, std::optional<std::int64_t> battleRoyaleTeamId);
};

} // namespace drovo
