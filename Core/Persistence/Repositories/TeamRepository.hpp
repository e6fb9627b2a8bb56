#pragma once
// The fantasy teams as `Team` values, for the features that need a team's
// identity (sponsor slots, the players list's filter, the match detail).
#include <cstdint>
#include <optional>

#include "Core/Model/League/Team.hpp"

namespace drovo {

class TeamRepository {
public:
    virtual ~TeamRepository() = default;
    // The logged-in user's team in the current league; none without a
    // database, a stored login or that team.
    virtual std::optional<Team> currentTeam() const = 0;
    // The stored team with that identifier, of any stored league.
    virtual std::optional<Team> team(std::int64_t id) const = 0;
};

} // namespace drovo
