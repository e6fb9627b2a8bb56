/*
 * Describes a favourite match as a plain, comparable value built from a stored favourite object,
 * so it can be passed on and compared apart from that object.
 */
#pragma once
// A starred match of the logged-in user as the sheet lists it.
#include <cstdint>
#include <optional>
#include <string>

#include "Core/Model/Lineup/MatchTeamState.hpp"
#include "Core/Scenes/Shared/Live/MatchDetailSelectionMatchModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/URL.hpp"

namespace drovo {

class MatchDetailFavouriteObject;

struct CORE_EXPORT MatchDetailSelectionFavourite {
    std::int64_t userId = 0;
    std::int64_t championshipDay = 0;
    std::string primaryKey{};
    std::int64_t matchId = 0;
    std::int64_t homeTeamId = 0;
    std::string homeTeamName{};
    MatchTeamState homeTeamState = MatchTeamState::absent;
    std::string homeTeamLogoURL{};
    std::int64_t awayTeamId = 0;
    std::string awayTeamName{};
    MatchTeamState awayTeamState = MatchTeamState::absent;
    std::string awayTeamLogoURL{};
    std::int64_t leagueId = 0;
    std::string leagueName{};
    std::int64_t competitionId = 0;
    std::string competitionName{};
    // Having no value is distinct from holding an id of 0.
    std::optional<std::int64_t> battleRoyaleTeamId{};
    // Compares every field, so two values with the same primaryKey still differ when, say, a team
    // name or logo URL has changed.
    bool operator==(const MatchDetailSelectionFavourite&) const = default;

    static MatchDetailSelectionFavourite make(const MatchDetailFavouriteObject& object);
};

} // namespace drovo
