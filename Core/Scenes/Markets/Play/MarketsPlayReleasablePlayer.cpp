/*
 * Joins the entries of a roster record with the stored players to list who can be given up, then
 * prepares the row model for one of them. Both public list overloads deal with a missing record
 * first and share one helper, differing only in whether the cost is kept. The player's details
 * come from the repository, the credits from the roster entry.
 */
#include "Core/Scenes/Markets/Play/MarketsPlayReleasablePlayer.hpp"

#include "Core/Scenes/Markets/Play/Kind/Bid/MarketsPlayKindBidUnderBadge.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterInfo.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterMarketInfo.hpp"

namespace drovo {

namespace {

// With roster entries 10, 20 and 30 and no stored player 20, the result holds 10 and 30. Positions
// therefore need not match the roster's, so match players by identifier, not by index.
std::vector<MarketsPlayReleasablePlayer> marketsReleasableList(const std::vector<MarketsPlayRosterInfoPlayer>& roster,
                                                               const MarketsPlayRepository& players, bool keepsCost) {
    std::vector<MarketsPlayReleasablePlayer> out;
    for (const auto& entry : roster)
        if (auto player = players.player(entry.id)) out.push_back({*player, entry.releaseValue, keepsCost ? entry.cost : 0});
    return out;
}

} // namespace

std::vector<MarketsPlayReleasablePlayer> MarketsPlayReleasablePlayer::list(const fnd::Result<MarketsPlayRosterInfo>& roster,
                                                                           const MarketsPlayRepository& players) {
    // The value is read only after this check. The caller cannot tell a failed request from an
    // empty roster.
    if (roster.isFailure()) return {};
    return marketsReleasableList(roster.value().playersInRoster, players, false);
}

std::vector<MarketsPlayReleasablePlayer> MarketsPlayReleasablePlayer::list(
    const std::optional<MarketsPlayRosterMarketInfo>& roster, const MarketsPlayRepository& players) {
    if (!roster) return {};
    return marketsReleasableList(roster->playersInRoster, players, true);
}

// The release value is copied from the entry unchanged, and the under badge is decided from the
// stored player's age.
MarketsPlayReleasablePlayerViewModel::MarketsPlayReleasablePlayerViewModel(const MarketsPlayReleasablePlayer& p, bool isVelandra,
                                                                           std::optional<std::int64_t> underAge)
    : playerId(p.playerModel.id),
      player(p),
      playerName(p.playerModel.name),
      teamAbbreviation(p.playerModel.teamName),
      playerViewModel(p.playerModel, isVelandra, MarketsPlayPlayerViewModel::defaultImageContainerColor()),
      releaseValue(p.releaseValue),
      underViewModel(marketsPlayKindBidUnderBadge(underAge, p.playerModel.age)) {}

} // namespace drovo
