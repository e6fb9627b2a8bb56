#pragma once
// The server's projection of one fantasy match: each team's total, modifiers
// and bonuses, the formation after the automatic substitutions, the state of
// its line-up switch, and the result and sign of the match. The same records
// travel both ways: match detail and the simulator send one (with their own
// votes) and read the recomputed one back. Plain values; their JSON form is
// in `ProjectionsInfoResultCoding.hpp` (for .cpp files only).
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Shared/Projections/VelandraSimulatorAdv.hpp"
#include "CoreExport.hpp"

namespace drovo {

enum class LiveSerieAPlayerEventType;

struct ProjectionsInfoResultPlayer {
    std::int64_t id = 0;
    // The vote; 100 stands for none.
    double rank = 0;
    double totBM = 0;
    bool played = false;
    // 0 when none.
    double malus = 0;
    std::vector<LiveSerieAPlayerEventType> bm;
};

// The bonus and modifier fields of a team, in their display order.
enum class ProjectionsInfoResultTeamBonus {
    homeAdvantage,
    goalKeeperModifier,
    defenseModifier,
    midfieldModifier,
    forwardModifier,
    fairPlayBonus,
    performanceBonus,
    captainModifier,
    defaultSubstitute,
};

// Every case, in order.
CORE_EXPORT const std::vector<ProjectionsInfoResultTeamBonus>& allProjectionsInfoResultTeamBonuses();
// The localisation key of a case's title.
CORE_EXPORT const char* titleKey(ProjectionsInfoResultTeamBonus bonus);
// The localised title.
CORE_EXPORT std::string title(ProjectionsInfoResultTeamBonus bonus);

struct CORE_EXPORT ProjectionsInfoResultTeam {
    std::int64_t id = 0;
    // Digits only ("343").
    std::string formation;
    std::string formationAfterCalculus;
    double homeAdvantage = 0;
    double totalPoints = 0;
    // Player identifiers joined by ";": the captain, then the vice-captain.
    std::string captains;
    std::vector<ProjectionsInfoResultPlayer> players;
    double goalKeeperModifier = 0;
    double defenseModifier = 0;
    double midfieldModifier = 0;
    double forwardModifier = 0;
    double fairPlayBonus = 0;
    double performanceBonus = 0;
    double captainModifier = 0;
    double defaultSubstitute = 0;
    std::int64_t switchState = 0;
    std::int64_t switchFieldPlayerId = 0;
    std::int64_t switchBenchPlayerId = 0;
    std::optional<std::string> formationAfterSwitch;

    // The pieces of `captains` that are whole decimal integers (an optional
    // sign, digits, within 64 bits), in order; the others are skipped.
    std::vector<std::int64_t> captainIds() const;
    // The field a bonus case reads.
    double value(ProjectionsInfoResultTeamBonus bonus) const;
};

// One bonus of the match: the first team's value, the second's (0 without
// one) and whether the match has a single team.
struct ProjectionsInfoResultBonusValues {
    double first = 0;
    double second = 0;
    bool isSingleTeam = false;
    bool operator==(const ProjectionsInfoResultBonusValues&) const = default;
};

struct CORE_EXPORT ProjectionsInfoResult {
    // Home first; fewer than two is a one-team match.
    std::vector<ProjectionsInfoResultTeam> teams;
    // "home-away" goals for a two-team match.
    std::string result;
    std::string sign;
    std::optional<VelandraSimulatorAdv> advertisment;
    std::string message;

    // The bonuses with any value: a case is left out when the first value is
    // 0 and the second is 0 too or the match has one team. Empty without teams.
    std::map<ProjectionsInfoResultTeamBonus, ProjectionsInfoResultBonusValues> bonusSummary() const;
};

} // namespace drovo
