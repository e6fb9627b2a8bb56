/*
 * Carries the data for one lineup row, split into a home half and an away half with matching
 * fields, plus the addresses of the two fantasy team logos, which both halves share. A row is
 * either built from a pair of players or default-constructed and then filled in as a substitution.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Core/Scenes/Shared/Players/RolesStackViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/URL.hpp"
#include "Platform/UI/IndexPath.hpp"

namespace drovo {

// This opaque declaration already makes the enum a complete type with int underneath, so the
// vectors below can hold it without its enumerators.
enum class LiveSerieAPlayerEventType;
struct LiveSerieAPlayer;

struct CORE_EXPORT LiveSerieADetailLineupsCellViewModel {
    std::string homePlayerName;
    std::string homePlayerVote;
    std::int64_t homePlayerdId = 0;
    RolesStackViewModel homePlayerRolesStackViewModel{{}, true};
    // Two independent flags instead of one choice, so a player can be marked for both fantasy
    // teams at once.
    bool isHomePlayerInFantaHomeTeam = false;
    bool isHomePlayerInFantaAwayTeam = false;
    std::vector<LiveSerieAPlayerEventType> homePlayerEvents;
    bool homeSubstitutionBackground = false;
    std::optional<std::int64_t> homeSubsitution;
    std::string awayPlayerName;
    std::string awayPlayerVote;
    std::int64_t awayPlayerId = 0;
    RolesStackViewModel awayPlayerRolesStackViewModel{{}, true};
    bool isAwayPlayerInFantaHomeTeam = false;
    bool isAwayPlayerInFantaAwayTeam = false;
    std::vector<LiveSerieAPlayerEventType> awayPlayerEvents;
    bool awaySubstitutionBackground = false;
    std::optional<std::int64_t> awaySubstitution;
    std::optional<fnd::URL> fantaHomeTeamLogoURL;
    std::optional<fnd::URL> fantaAwayTeamLogoURL;
    std::pair<bool, bool> substitutionHomeBackground{false, false};
    std::pair<bool, bool> substitutionAwayBackground{false, false};

    // A substitution row: no player on either half.
    LiveSerieADetailLineupsCellViewModel() = default;
    LiveSerieADetailLineupsCellViewModel(const LiveSerieAPlayer* homePlayer, const LiveSerieAPlayer* awayPlayer,
                                         std::optional<std::pair<bool, bool>> homeFantaFlags,
                                         std::optional<std::pair<bool, bool>> awayFantaFlags, bool homeSubstitutionBackground,
                                         bool awaySubstitutionBackground, std::int64_t fantaHomeTeamId,
                                         std::int64_t fantaAwayTeamId);

    // Tests whether an id is present, not its value: an id of 0 counts, and a default-constructed
    // row answers false until one of the two is assigned.
    bool isSubstitutionRow() const { return homeSubsitution.has_value() || awaySubstitution.has_value(); }
};

} // namespace drovo
