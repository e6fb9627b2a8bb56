#pragma once
// One public league of the showcase, as the server lists it (the short keys
// and their coding live with `LeaguesShowcaseListService`). Two records are
// equal when every field is.
#include <cstdint>
#include <string>
#include <vector>

#include "Core/Model/League/LeagueType.hpp"
#include "Core/Scenes/CreateLeague/CreateLeagueValues.hpp"
#include "Platform/UI/MapView.hpp"

namespace drovo {

struct LeaguesShowcaseModel {
    std::string id;
    std::int64_t leagueId = 0;
    std::string title;
    std::string description;
    ui::LocationCoordinate2D coordinate;
    // Players per role: classic goalkeepers, defenders, midfielders, forwards;
    // Velandra goalkeepers and outfield players first. All zeros: no limit.
    std::vector<std::int64_t> lineupStructure;
    std::int64_t minAge = 0;
    std::int64_t maxAge = 0;
    OpenLeagueMarketType marketType = OpenLeagueMarketType::defaultMarket;
    double marketStartDate = 0;
    std::int64_t startingDay = 0;
    std::int64_t currentPartecipants = 0;
    std::int64_t maxPartecipants = 0;
    LeagueType gameType = LeagueType::classic;
    LeaguesShowcaseEqualPlayersType equalPlayersType = LeaguesShowcaseEqualPlayersType::disabled;
    std::string city;
    OpenLeagueRankingSourceType rankingSourceType = OpenLeagueRankingSourceType::staff;

    bool operator==(const LeaguesShowcaseModel&) const = default;
};

} // namespace drovo
