/*
 * Works out which bench players may replace the starter chosen to leave, or why none can. The
 * model supplies the outgoing player, module, field and bench; players are reduced to a 32-bit id
 * and role identifiers, and the switch engine decides. Velandra leagues send the whole starting
 * eleven, other leagues just the outgoing player's first role and the league's tactics. An answer
 * without players is turned into one of three empty reasons.
 */
#include "Core/Scenes/SetLineup/SetLineupSwitchAvailability.hpp"

#include <limits>
#include <optional>

#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Persistence/RLM_DrovoOpzioni.hpp"
#include "Core/Scenes/SetLineup/FormationPositions.hpp"
#include "Core/Scenes/SetLineup/SetLineupBenchModel.hpp"
#include "Core/Scenes/SetLineup/SetLineupFieldBenchDataModel.hpp"
#include "Core/Scenes/SetLineup/SetLineupSwitchAvailablePlayersState.hpp"
#include "Core/Scenes/SetLineup/SetLineupSwitchEngine.hpp"
#include "Tresk/ErrorCodes.hpp"

namespace drovo {

namespace {

using AvailabilityState = SetLineupSwitchAvailablePlayersState;
using AvailabilityEmpty = SetLineupSwitchAvailablePlayersEmptyState;

// Identifiers cross to the engine as 32-bit integers; one that does not fit is
// never narrowed (it would name another player).
std::optional<std::int32_t> switchEngineId(std::int64_t id) {
    if (id < std::numeric_limits<std::int32_t>::min() || id > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(id);
}

// Yields nothing when the id does not fit, and the two callers differ on that: a bench player is
// left out, while a starter ends the whole query.
std::optional<tresk::SoccerPlayerTresk> switchEnginePlayer(const FormationPlayer& player, const LeagueInfo& league) {
    auto id = switchEngineId(player.id);
    if (!id) return std::nullopt;
    std::vector<std::int32_t> roles;
    roles.reserve(player.roles.size());
    for (PlayerRole role : player.roles) roles.push_back(league.roleIdentifier(role));
    return tresk::SoccerPlayerTresk(*id, std::move(roles));
}

// Missing options or a missing line-up section give an empty list, so the engine call still goes
// ahead.
std::vector<std::string> availableTacticsOfLeague() {
    auto options = RLM_DrovoOpzioni::current();
    auto lineup = options ? options->opzioni_formazioni() : nullptr;
    return lineup ? lineup->moduli() : std::vector<std::string>{};
}

// Whether a starter already stands in a slot that takes none of his roles.
bool startsWithMalus(const std::map<int, FormationPlayer>& field, const std::string& module) {
    const auto positions = formationPositions(module);
    for (const auto& [slot, player] : field) {
        // Only slots 0 to 10 count as starters, the same range used when the eleven is collected
        // for the engine.
        if (slot < 0 || slot > 10) continue;
        // A slot the module lacks tells nothing about a malus.
        if (static_cast<std::size_t>(slot) >= positions.size()) continue;
        if (!sharesRole(positions[static_cast<std::size_t>(slot)].roles, player.roles)) return true;
    }
    return false;
}

} // namespace

AvailabilityState availableSwitchPlayers(const SetLineupFieldBenchDataModel& model, bool isChangeTacticEnabled) {
    return availableSwitchPlayers(model, isChangeTacticEnabled, SetLineupSwitchEngine::tresk());
}

AvailabilityState availableSwitchPlayers(const SetLineupFieldBenchDataModel& model, bool isChangeTacticEnabled,
                                         const SetLineupSwitchEngine& engine) {
    // Without an outgoing player, or with "-" as module, the engine is not asked at all.
    const auto outgoing = model.switchFieldPlayer();
    if (!outgoing) return AvailabilityState::empty(AvailabilityEmpty::noAvailablePlayers);
    const std::string& module = model.module();
    if (module == "-") return AvailabilityState::empty(AvailabilityEmpty::noAvailablePlayers);

    const LeagueInfo& league = LeagueInfo::shared();
    const bool velandra = league.leagueType() == LeagueType::velandra;
    std::vector<tresk::SoccerPlayerTresk> bench;
    for (const auto& player : model.bench()->allPlayers())
        if (auto engined = switchEnginePlayer(player, league)) bench.push_back(std::move(*engined));

    tresk::SwitchBenchwarmersOutput answer;
    std::map<int, FormationPlayer> field;
    if (velandra) {
        // Map iteration runs by ascending slot, so the starters reach the engine in slot order.
        // This copy is also read later for the malus check.
        field = model.field();
        std::vector<tresk::SoccerPlayerTresk> starters;
        for (const auto& [slot, player] : field) {
            if (slot < 0 || slot > 10) continue;
            auto engined = switchEnginePlayer(player, league);
            if (!engined) return AvailabilityState::empty(AvailabilityEmpty::noAvailablePlayers);
            starters.push_back(std::move(*engined));
        }
        // With a slot empty the engine would read every later starter in the
        // wrong position.
        if (starters.size() < 11) return AvailabilityState::empty(AvailabilityEmpty::noStarters);
        // The outgoing id must pass the same range check as the players' ids, since the engine is
        // given him by id here.
        const auto switchFromId = switchEngineId(outgoing->id);
        if (!switchFromId) return AvailabilityState::empty(AvailabilityEmpty::noAvailablePlayers);
        answer = engine.velandraBenchwarmers(*switchFromId, module, starters, bench, isChangeTacticEnabled);
    } else {
        // Only the first role is sent, so the order of the roles matters; a player without roles
        // sends 0.
        const std::int32_t selectedRoleId = outgoing->roles.empty() ? 0 : league.roleIdentifier(outgoing->roles.front());
        answer = engine.classicBenchwarmers(selectedRoleId, module, availableTacticsOfLeague(), bench,
                                            isChangeTacticEnabled);
    }

    // A present but empty list is not a result: it falls through to the reasons below.
    if (answer.data() && !answer.data()->empty()) return AvailabilityState::full(*answer.data());
    if (answer.errorCode() == tresk::ERROR_CODE_INVALID_STARTING_SOCCER_PLAYERS)
        return AvailabilityState::empty(AvailabilityEmpty::noStarters);
    // Comes after the engine's own error, so invalid starters are reported ahead of a malus.
    // Outside Velandra the field copy stays empty and this reason is never given.
    if (velandra && startsWithMalus(field, module))
        return AvailabilityState::empty(AvailabilityEmpty::noFormationWithoutMalus);
    return AvailabilityState::empty(AvailabilityEmpty::noAvailablePlayers);
}

} // namespace drovo
