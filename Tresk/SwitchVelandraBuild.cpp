// Velandra mode: the line-up after a substitution. When the incoming player
// cannot simply take the freed place, every one of the eleven players is placed
// again for the output formation: first the positions with a single possible
// player, then a depth-first search over the rest, positions in order and
// players by ascending identifier, so the first complete line-up found is the
// one with the lowest identifiers in the earliest open positions. An output
// place holding 0 is still open (player identifiers are never 0).
#include <algorithm>
#include <array>
#include <cstdio>

#include "Tresk/ErrorCodes.hpp"
#include "Tresk/Log.hpp"
#include "Tresk/SoccerPlayer.hpp"
#include "Tresk/Switch.hpp"
#include "Tresk/SwitchSupport.hpp"
#include "Tresk/TacticVelandra.hpp"
#include "Tresk/TextForm.hpp"

namespace tresk {

namespace {

constexpr int kPlaces = 11;

using Output = std::array<std::int32_t, kPlaces>;
using RoleMask = std::uint16_t;
using PlayerMask = std::uint16_t; // bit k: the k-th player in ascending identifier order

// Each role sets the bit of its ordinal, so ordinals 2 and 5 give 4 | 32 = 36, and two masks share
// a role exactly when their bitwise AND is not zero. Ordinals have to stay below 16, because the
// cast drops higher bits.
RoleMask maskOf(const std::vector<RoleTresk>& roles) {
    RoleMask mask = 0;
    for (RoleTresk role : roles) mask = static_cast<RoleMask>(mask | (1u << role.ordinal()));
    return mask;
}

// Identifiers that RoleTresk::from does not recognise are skipped. A player left with mask 0 fits
// no position, so a rebuild that includes them cannot succeed.
RoleMask roleMaskOf(const SoccerPlayerTresk& player) {
    RoleMask mask = 0;
    for (std::int32_t id : player.roles()) {
        if (auto role = RoleTresk::from(id)) mask = static_cast<RoleMask>(mask | (1u << role->ordinal()));
    }
    return mask;
}

std::vector<std::int32_t> idsOf(const std::vector<const SoccerPlayerTresk*>& players) {
    std::vector<std::int32_t> ids;
    ids.reserve(players.size());
    for (const auto* p : players) ids.push_back(p->id());
    return ids;
}

// The arrays are indexed in two ways: positions by line-up place, ids and roles by player rank.
// Index k of ids and roles and bit k of a PlayerMask must all mean the same player.
struct Rebuild {
    std::array<RoleMask, kPlaces> positions{};
    std::array<std::int32_t, kPlaces> ids{}; // players sorted by identifier
    std::array<RoleMask, kPlaces> roles{};

    // A player fits when at least one of their roles is allowed: position mask 6 and role mask 4
    // share bit 2, so that player's bit is set. A result of 0 means nobody left fits.
    PlayerMask candidates(int position, PlayerMask unplaced) const {
        PlayerMask found = 0;
        for (int k = 0; k < kPlaces; ++k) {
            if ((unplaced & (1u << k)) && (roles[static_cast<std::size_t>(k)] & positions[static_cast<std::size_t>(position)]))
                found = static_cast<PlayerMask>(found | (1u << k));
        }
        return found;
    }

    static bool holdsOpen(const Output& output) { return std::find(output.begin(), output.end(), 0) != output.end(); }

    // Each candidate gets its own copy of the line-up, so a failed branch needs no undoing. Say
    // place 3 accepts ranks 0 and 1 but place 4 only rank 0: rank 0 is tried at place 3 first,
    // place 4 stays 0, and the loop moves on to rank 1, which leaves rank 0 for place 4.
    Output findLineupVelandraRecursively(int index, PlayerMask unplaced, const Output& output) const {
        if (index < 0 || index >= kPlaces) return output;
        if (output[static_cast<std::size_t>(index)] != 0) return findLineupVelandraRecursively(index + 1, unplaced, output);
        const PlayerMask found = candidates(index, unplaced);
        for (int k = 0; k < kPlaces; ++k) {
            if (!(found & (1u << k))) continue;
            Output next = output;
            next[static_cast<std::size_t>(index)] = ids[static_cast<std::size_t>(k)];
            Output result = findLineupVelandraRecursively(index + 1, static_cast<PlayerMask>(unplaced & ~(1u << k)), next);
            if (!holdsOpen(result)) return result;
        }
        // The place is still 0 here, which is how the caller one level up learns that its own
        // choice led nowhere and tries its next candidate.
        return output;
    }
};

void writeConsole(const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

std::optional<Output> rebuild(const std::vector<const SoccerPlayerTresk*>& replaced, TacticVelandra output) {
    Rebuild work;
    work.positions[0] = static_cast<RoleMask>(1u << RoleTresk(RoleTresk::VELANDRA_GOALKEEPER).ordinal());
    const auto& slots = output.slots();
    // Place 0 was set above, so slot k lands at place k + 1. The arrays hold exactly eleven
    // places, which leaves room for ten slots and no more.
    for (std::size_t k = 0; k < slots.size(); ++k) work.positions[k + 1] = maskOf(slots[k]);

    std::array<int, kPlaces> order{};
    for (int k = 0; k < kPlaces; ++k) order[static_cast<std::size_t>(k)] = k;
    // Sorts indexes rather than players, so the messages below can still reach the full record.
    // Identifiers 30, 10, 20 give the order 1, 2, 0, and bit 0 then stands for player 10, the
    // first one the search tries.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return replaced[static_cast<std::size_t>(a)]->id() < replaced[static_cast<std::size_t>(b)]->id();
    });
    for (int k = 0; k < kPlaces; ++k) {
        const SoccerPlayerTresk& player = *replaced[static_cast<std::size_t>(order[static_cast<std::size_t>(k)])];
        work.ids[static_cast<std::size_t>(k)] = player.id();
        work.roles[static_cast<std::size_t>(k)] = roleMaskOf(player);
    }

    Output result{};
    PlayerMask unplaced = static_cast<PlayerMask>((1u << kPlaces) - 1);
    // A single pass: a position that had several candidates when visited stays open for the
    // search, even if later placements narrow it to one. Placing a sole candidate at once loses no
    // solution, since no one else could fill that position.
    for (int position = 0; position < kPlaces; ++position) {
        const PlayerMask found = work.candidates(position, unplaced);
        // Earlier placements were forced, so an empty position here proves that no complete
        // line-up exists and the search can be skipped.
        if (found == 0) {
            std::vector<RoleTresk> allowed = position == 0 ? std::vector<RoleTresk>{RoleTresk::VELANDRA_GOALKEEPER}
                                                           : slots[static_cast<std::size_t>(position - 1)];
            std::vector<std::vector<RoleTresk>> unplacedRoles;
            for (int k = 0; k < kPlaces; ++k) {
                if (unplaced & (1u << k)) {
                    const auto& player = *replaced[static_cast<std::size_t>(order[static_cast<std::size_t>(k)])];
                    unplacedRoles.push_back(SoccerPlayer::from(player).roles());
                }
            }
            auto names = [](const std::vector<RoleTresk>& roles) {
                return detail::listText(roles, [](RoleTresk r) { return std::string(r.name()); });
            };
            writeConsole("non riesco a trovare nessun calciatore che copra " + names(allowed) + " tra " +
                         detail::listText(unplacedRoles, names));
            writeConsole("output corrente " + detail::listText(result, [](std::int32_t v) { return std::to_string(v); }));
            return std::nullopt;
        }
        // Clearing the lowest set bit leaves 0 only for a single candidate: 8 & 7 = 0, and
        // counting trailing zeros gives rank 3. With two candidates, 12 & 11 = 8, and the place
        // stays open.
        if ((found & (found - 1)) == 0) {
            const int k = __builtin_ctz(found);
            result[static_cast<std::size_t>(position)] = work.ids[static_cast<std::size_t>(k)];
            unplaced = static_cast<PlayerMask>(unplaced & ~found);
        }
    }
    const auto open = std::find(result.begin(), result.end(), 0);
    if (open == result.end()) return result;
    result = work.findLineupVelandraRecursively(static_cast<int>(open - result.begin()), unplaced, result);
    // A failed search still returns a line-up, only with a 0 left in it, so completeness has to be
    // checked here.
    if (Rebuild::holdsOpen(result)) return std::nullopt;
    return result;
}

} // namespace

SwitchLineupOutput Switch::buildLineupInVelandraMode(std::int32_t switchFromId, const SoccerPlayerTresk& switchTo,
                                                     const std::vector<SoccerPlayerTresk>& startingSoccerPlayers,
                                                     const std::string& inputTacticCode, const std::string& outputTacticCode,
                                                     bool isChangeTacticEnabled, bool debugMode) const {
    // The fixed-size loops in rebuild index the players up to kPlaces without checking, so any
    // other count has to stop here.
    if (startingSoccerPlayers.size() != kPlaces) return SwitchLineupOutput::error(ERROR_CODE_INVALID_STARTING_SOCCER_PLAYERS);
    const auto outgoing = std::find_if(startingSoccerPlayers.begin(), startingSoccerPlayers.end(),
                                       [&](const SoccerPlayerTresk& p) { return p.id() == switchFromId; });
    if (outgoing == startingSoccerPlayers.end()) return SwitchLineupOutput::error(ERROR_CODE_SWITCH_FROM_NOT_FOUND);
    const auto j = static_cast<std::size_t>(outgoing - startingSoccerPlayers.begin());

    // Holds pointers into the caller's vector and to switchTo, so it is valid only during this
    // call. The incoming player takes over the index of the outgoing one.
    std::vector<const SoccerPlayerTresk*> replaced;
    replaced.reserve(kPlaces);
    for (const auto& player : startingSoccerPlayers) replaced.push_back(&player);
    replaced[j] = &switchTo;

    // Answered before the formation codes are parsed, so they have no influence on this result.
    if (!isChangeTacticEnabled) return SwitchLineupOutput(idsOf(replaced));

    const auto input = TacticVelandra::from(inputTacticCode);
    const auto output = TacticVelandra::from(outputTacticCode);
    if (!input || !output) return SwitchLineupOutput::error(ERROR_CODE_INVALID_TACTIC);

    Log& log = Log::shared();
    // Tested before the formations are compared, so a departing goalkeeper is swapped in place
    // even when the formation changes.
    if (isGoalkeeper(*outgoing)) {
        if (debugMode) log.print(kTag, "sostituisco portiere x portiere");
        return SwitchLineupOutput(idsOf(replaced));
    }
    if (*input == *output) {
        // An outfield starter in the goalkeeper's place has no outfield position to hand over.
        if (j == 0) return SwitchLineupOutput::error(ERROR_CODE_INVALID_STARTING_SOCCER_PLAYERS);
        // Place j corresponds to slot j - 1, for example place 3 to slot 2. The check for j == 0
        // above keeps this index from wrapping around.
        const RoleMask freed = maskOf(output->slots()[j - 1]);
        if (roleMaskOf(switchTo) & freed) {
            if (debugMode) log.print(kTag, "sostituisco titolare x panchinaro nella stessa posizione");
            return SwitchLineupOutput(idsOf(replaced));
        }
    }

    if (debugMode) log.print(kTag, "calcolo una formazione valida");
    const auto lineup = rebuild(replaced, *output);
    if (!lineup) return SwitchLineupOutput::error(ERROR_CODE_BUILD_LINEUP_UNABLE_TO_BUILD);
    return SwitchLineupOutput(std::vector<std::int32_t>(lineup->begin(), lineup->end()));
}

} // namespace tresk
