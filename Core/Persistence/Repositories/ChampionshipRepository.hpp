#pragma once
// Real-football championships and clubs as values, for the player filters.
#include <cstdint>
#include <optional>
#include <vector>

#include "Core/Model/Competition/Championship.hpp"

namespace drovo {

class ChampionshipRepository {
public:
    virtual ~ChampionshipRepository() = default;
    // Every stored championship, in storage order; empty without a database.
    virtual std::vector<Championship> getChampionships() const = 0;
    virtual std::optional<Championship> championship(std::int64_t id) const = 0;
};

class ChampionshipTeamRepository {
public:
    virtual ~ChampionshipTeamRepository() = default;
    // Every stored club, in storage order; empty without a database.
    virtual std::vector<ChampionshipTeam> getTeams() const = 0;
    virtual std::optional<ChampionshipTeam> team(std::int64_t id) const = 0;
};

} // namespace drovo
