/*
 * Turns the markets back-end's optional-filled replies into plain roster values and into the
 * limits a roster must respect. Missing numbers and lists become 0 and empty, while a limit
 * missing either bound becomes no constraint at all. The market info joins both halves, limits and
 * roster, from a single reply, and the repository delivers the roster alone from its service.
 */
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterInfo.hpp"

#include <algorithm>

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindRequests.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterMarketInfo.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterRepository.hpp"

namespace drovo {

MarketsPlayRosterInfo::MarketsPlayRosterInfo(const std::optional<MarketsPlayRosterInfoDTO>& dto) {
    // Returning here leaves the member defaults, the same result as a reply with every key
    // missing.
    if (!dto) return;
    playersInRole = dto->rstln.value_or(std::vector<std::int64_t>{});
    winningPlayersByRole = dto->trstl.value_or(std::vector<std::int64_t>{});
    if (dto->plyrs) {
        playersInRoster.reserve(dto->plyrs->size());
        for (const auto& player : *dto->plyrs) playersInRoster.push_back({player.id, player.cpidf, player.cost});
    }
    numberOfUnderPlayers = dto->under.value_or(0);
    availableCredits = dto->budg.value_or(0);
}

// Compares ids only, ignoring cost and release value. An empty list counts as held, and a repeated
// id needs just one match: a roster of 3 and 5 holds {3, 3} but not {3, 7}.
bool marketsPlayRosterHolds(const MarketsPlayRosterInfo& roster, const std::vector<std::int64_t>& players) {
    return std::all_of(players.begin(), players.end(), [&](std::int64_t id) {
        return std::any_of(roster.playersInRoster.begin(), roster.playersInRoster.end(),
                           [id](const MarketsPlayRosterInfoPlayer& held) { return held.id == id; });
    });
}

MarketsPlayRosterConstraint MarketsPlayRosterConstraint::make(std::optional<std::int64_t> minimum,
                                                              std::optional<std::int64_t> maximum) {
    // One bound alone sets no rule. With both, 3 and 3 give a fixed 3, while 3 and 8 give a range;
    // a bound of 0 is a real value, not a missing one.
    if (!minimum || !maximum) return none();
    if (*minimum == *maximum) return fixed(*minimum);
    // A minimum above its maximum forms no range: no rule rather than a wrong one.
    if (*minimum > *maximum) return none();
    return range(*minimum, *maximum);
}

MarketsPlayRosterConstraint MarketsPlayRosterConstraint::atIndex(const std::vector<std::int64_t>& minimums,
                                                                 const std::vector<std::int64_t>& maximums, std::size_t index) {
    // The two lists may differ in length, so a role is limited only where both have an entry.
    if (index >= minimums.size() || index >= maximums.size()) return none();
    return make(minimums[index], maximums[index]);
}

// The per-role constraints read the members set above them, and the defenders' copies the movement
// players', so the class must declare them in this order. Index 1 serves both defenders and
// outfield players: minimums {3, 22} with maximums {3, 25} fix goalkeepers at 3, give both of
// those 22 to 25, and leave midfielders and strikers unconstrained.
MarketsPlayRosterLimits::MarketsPlayRosterLimits(std::optional<std::int64_t> minPlayers, std::optional<std::int64_t> maxPlayers,
                                                 const std::optional<std::vector<std::int64_t>>& minPerRole,
                                                 const std::optional<std::vector<std::int64_t>>& maxPerRole)
    : minNumberOfPlayers(minPlayers.value_or(0)),
      maxNumberOfPlayers(maxPlayers.value_or(0)),
      minNumberPerRole(minPerRole.value_or(std::vector<std::int64_t>{})),
      maxNumberPerRole(maxPerRole.value_or(std::vector<std::int64_t>{})),
      playersConstraint(MarketsPlayRosterConstraint::make(minPlayers, maxPlayers)),
      goalkepersConstraint(MarketsPlayRosterConstraint::atIndex(minNumberPerRole, maxNumberPerRole, 0)),
      movementPlayersConstraint(MarketsPlayRosterConstraint::atIndex(minNumberPerRole, maxNumberPerRole, 1)),
      defendersConstraint(movementPlayersConstraint),
      midfieldersConstraint(MarketsPlayRosterConstraint::atIndex(minNumberPerRole, maxNumberPerRole, 2)),
      strikersConstraint(MarketsPlayRosterConstraint::atIndex(minNumberPerRole, maxNumberPerRole, 3)) {}

MarketsPlayRosterOptions::MarketsPlayRosterOptions(const MarketsPlayRosterOptionsItemDTO& dto)
    : MarketsPlayRosterLimits(dto.msltc, dto.xsltc, dto.minrl, dto.maxrl),
      playersPerRole(dto.rstln.value_or(std::vector<std::int64_t>{})),
      playersInRoster(dto.cply.value_or(0)),
      teamCap(dto.tcap.value_or(0)) {
    // Stays unset when the reply has no under rule, which differs from a rule whose missing parts
    // read as 0.
    if (dto.under) underOptions = MarketsPlayRosterUnderOptions{dto.under->value.value_or(0), dto.under->age.value_or(0)};
}

std::optional<MarketsPlayRosterMarketInfo> MarketsPlayRosterMarketInfo::make(
    const std::optional<MarketsPlayRosterMarketInfoDTO>& dto) {
    if (!dto) return std::nullopt;
    return MarketsPlayRosterMarketInfo(*dto);
}

// The same reply feeds both bases; its roster part goes through the conversion a plain roster
// reply uses, so defaults match.
MarketsPlayRosterMarketInfo::MarketsPlayRosterMarketInfo(const MarketsPlayRosterMarketInfoDTO& dto)
    : MarketsPlayRosterLimits(dto.msltc, dto.xsltc, dto.minrl, dto.maxrl),
      MarketsPlayRosterInfo(std::optional<MarketsPlayRosterInfoDTO>(dto)) {}

// The service must not be null, since getRosterInfo dereferences it on each call.
MarketsPlayRosterRepository::MarketsPlayRosterRepository(std::shared_ptr<const MarketsPlayRosterService> service)
    : service_(std::move(service)) {}

rx::Observable<fnd::Result<MarketsPlayRosterInfo>> MarketsPlayRosterRepository::getRosterInfo() const {
    return marketsPlayAnswerAs<MarketsPlayRosterInfo>(service_->rosterInfo());
}

} // namespace drovo
