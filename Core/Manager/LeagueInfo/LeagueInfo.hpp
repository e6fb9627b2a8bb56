#pragma once
// The process-wide current-league context, as far as it exists yet: the
// league's game mode and the user's team in it, read directly by the screens
// and models that depend on them. Safe to read from any thread.
#include <atomic>
#include <cstdint>

#include "Core/Model/LeagueType.hpp"
#include "Core/Model/PlayerRole.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT LeagueInfo {
public:
    static LeagueInfo& shared();

    LeagueType leagueType() const { return leagueType_.load(); }
    void setLeagueType(LeagueType type) { leagueType_.store(type); }
    std::int64_t teamIdentifier() const { return teamIdentifier_.load(); }
    void setTeamIdentifier(std::int64_t identifier) { teamIdentifier_.store(identifier); }

    // The role's number towards the line-up switch engine in the current
    // league's game mode, read at each call.
    int roleIdentifier(PlayerRole role) const { return drovo::roleIdentifier(role, leagueType()); }

private:
    LeagueInfo() = default;
    std::atomic<LeagueType> leagueType_{LeagueType::classic};
    std::atomic<std::int64_t> teamIdentifier_{0};
};

} // namespace drovo
