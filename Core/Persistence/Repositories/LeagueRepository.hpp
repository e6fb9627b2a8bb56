#pragma once
// Leagues as `League` values, for the features that read them (match detail,
// players list and filters, medical list, simulator).
#include <cstdint>
#include <optional>

#include "Core/Model/League/League.hpp"

namespace drovo {

class LeagueRepository {
public:
    virtual ~LeagueRepository() = default;
    // The stored login's league; none when its profile is not stored.
    virtual std::optional<League> currentLeague() const = 0;
    // The league owning the stored competition; none when the database, the
    // competition or the league's profile is missing.
    virtual std::optional<League> league(std::int64_t forCompetitionId) const = 0;
    // The stored profile of the league with that identifier; none without a
    // database or that profile.
    virtual std::optional<League> storedLeague(std::int64_t leagueId) const = 0;
};

} // namespace drovo
