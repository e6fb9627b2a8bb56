#pragma once
// The lists of the probable line-ups, as pure functions of the decoded
// matches (they read the stored players and clubs on the calling thread):
// the eight sections of the selected match, the strip of matches, the
// searchable players of the matchday and the match shown first.
#include <cstdint>
#include <optional>
#include <vector>

#include "Core/Scenes/ProbableLineups/ProbableLineupsModels.hpp"
#include "Core/Scenes/ProbableLineups/Search/ProbableLineupsSearchCellViewModel.hpp"
#include "CoreExport.hpp"

namespace drovo {

// The three relays the rows report taps to.
struct ProbableLineupsRelays {
    rx::PublishRelay<rx::Void> news;
    rx::PublishRelay<std::int64_t> playerId;
    rx::PublishRelay<std::int64_t> teamId;
};

// Players, teams, home doubts, away doubts, banned, unavailable, in doubt,
// warned; nothing when no match has that identifier.
CORE_EXPORT std::vector<ProbableLineupsSection> probableLineupsSections(const std::vector<ProbableLineups>& lineups,
                                                                        std::int64_t selectedMatchId,
                                                                        const ProbableLineupsRelays& relays);
// The line-ups section alone: max(home, away) starter rows (the short side
// empty), then max(home, away) bench rows.
CORE_EXPORT ProbableLineupsSection probableLineupsPlayersSection(const ProbableLineups& match,
                                                                 const ProbableLineupsRelays& relays);
CORE_EXPORT ProbableLineupsSection probableLineupsDetailSection(const ProbableLineups& match, ProbaleLineupsDetailSection kind);
// One `matches` section, by kick-off (stable), even without matches.
CORE_EXPORT std::vector<ProbableLineupsSection> probableLineupsStrip(const std::vector<ProbableLineups>& lineups,
                                                                     std::int64_t selectedMatchId);
// Every line-up side of every match, then the banned and the unavailable of every match.
CORE_EXPORT std::vector<ProbableLineupsSearchCellViewModel> probableLineupsSearchablePlayers(
    const std::vector<ProbableLineups>& lineups, const ProbableLineupsRelays& relays);
// The earliest kick-off (the first in feed order among equal ones); 0 without matches.
CORE_EXPORT std::int64_t probableLineupsFirstMatchId(const std::vector<ProbableLineups>& lineups);

} // namespace drovo
