/*
 * Turns the line-up into the switch engine's terms, asks it who may replace the chosen starter,
 * and maps the answer to a list of players or a reason for an empty one. Players cross as a 32-bit
 * identifier plus role numbers for the league type. A Velandra league sends the whole pitch and
 * the outgoing player's identifier, while other leagues send only his first role and the league's
 * allowed formations. Cases that cannot be asked return early, before the engine is called.
 */
#include "Core/Scenes/SetLineup/Switch/SetLineupSwitchAvailability.hpp"

#include <limits>
#include <optional>

#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni.hpp"
#include "Core/Scenes/SetLineup/Model/FormationPositions.hpp"
#include "Core/Scenes/SetLineup/Model/SetLineupBenchModel.hpp"
#include "Core/Scenes/SetLineup/Model/SetLineupFieldBenchDataModel.hpp"
#include "Core/Scenes/SetLineup/Switch/SetLineupSwitchAvailablePlayersState.hpp"
#include "Core/Scenes/SetLineup/Switch/SetLineupSwitchEngine.hpp"
#include "Tresk/ErrorCodes.hpp"

namespace drovo {

namespace {

using AvailabilityState = SetLineupSwitchAvailablePlayersState;
using AvailabilityEmpty = SetLineupSwitchAvailablePlayersEmptyState;

// Identifiers cross to the engine as 32-bit integers; one that does not fit is
// never narrowed (it would name another player).
std::optional<std::int32_t> switchEngineId(std::int64_t id) {
    if (id < std::numeric_limits<std::int32_t>::min() || id > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
    return static_cast<std::int32_t>(id);
}

// The player's roles by the switch engine's numbers in the league's game mode
// (the one `LeagueInfo::roleIdentifier` reads), read once per call.
std::optional<tresk::SoccerPlayerTresk> switchEnginePlayer(const FormationPlayer& player, LeagueType leagueType) {
    auto id = switchEngineId(player.id);
    if (!id) return std::nullopt;
    std::vector<std::int32_t> roles;
    roles.reserve(player.roles.size());
    for (PlayerRole role : player.roles) roles.push_back(roleIdentifier(role, leagueType));
    return tresk::SoccerPlayerTresk(*id, std::move(roles));
}

// Gives an empty list when the league's options or their line-up part are absent. Only the classic
// question uses it.
std::vector<std::string> availableTacticsOfLeague() {
    auto options = RLM_DrovoOpzioni::current();
    auto lineup = options ? options->opzioni_formazioni() : nullptr;
    return lineup ? lineup->moduli() : std::vector<std::string>{};
}

// Whether a starter already stands in a slot that takes none of his roles.
bool startsWithMalus(const SetLineupFieldBenchDataModel& model) {
    const auto positions = formationPositions(model.module());
    bool malus = false;
    model.visitField([&](const std::map<int, FormationPlayer>& field) {
        for (const auto& [slot, player] : field) {
            // Tested before the cast below, since a negative slot would turn into a huge unsigned
            // index.
            if (slot < 0 || slot > 10) continue;
            // A slot the module lacks tells nothing about a malus.
            if (static_cast<std::size_t>(slot) >= positions.size()) continue;
            // One shared role is enough for a slot to suit the player. The first misfit settles
            // the answer, and the return leaves only the visitor, hence the flag outside it.
            if (!sharesRole(positions[static_cast<std::size_t>(slot)].roles, player.roles)) {
                malus = true;
                return;
            }
        }
    });
    return malus;
}

} // namespace

AvailabilityState availableSwitchPlayers(const SetLineupFieldBenchDataModel& model, bool isChangeTacticEnabled) {
    return availableSwitchPlayers(model, isChangeTacticEnabled, SetLineupSwitchEngine::tresk());
}

AvailabilityState availableSwitchPlayers(const SetLineupFieldBenchDataModel& model, bool isChangeTacticEnabled,
                                         const SetLineupSwitchEngine& engine) {
    const auto outgoing = model.switchFieldPlayer();
    if (!outgoing) return AvailabilityState::empty(AvailabilityEmpty::noAvailablePlayers);
    const std::string& module = model.module();
    if (module == "-") return AvailabilityState::empty(AvailabilityEmpty::noAvailablePlayers);

    const LeagueType leagueType = LeagueInfo::shared().leagueType();
    const bool velandra = leagueType == LeagueType::velandra;
    std::vector<tresk::SoccerPlayerTresk> bench;
    model.bench()->visitPlayers([&](const FormationPlayer& player) {
        if (auto engined = switchEnginePlayer(player, leagueType)) bench.push_back(std::move(*engined));
    });

    tresk::SwitchBenchwarmersOutput answer;
    if (velandra) {
        std::vector<tresk::SoccerPlayerTresk> starters;
        bool crosses = true;
        model.visitField([&](const std::map<int, FormationPlayer>& field) {
            starters.reserve(field.size());
            // The map is walked in ascending slot order, and keys outside 0 to 10 are skipped.
            // Eleven entries therefore mean that starters[i] is the player of slot i, which the
            // engine's reading by position relies on.
            for (const auto& [slot, player] : field) {
                if (slot < 0 || slot > 10) continue;
                auto engined = switchEnginePlayer(player, leagueType);
                if (!engined) {
                    // The return ends only the visitor, so the flag carries the failure out. It is
                    // checked before the count, otherwise a starter who cannot be converted would
                    // be reported as an incomplete pitch.
                    crosses = false;
                    return;
                }
                starters.push_back(std::move(*engined));
            }
        });
        if (!crosses) return AvailabilityState::empty(AvailabilityEmpty::noAvailablePlayers);
        // With a slot empty the engine would read every later starter in the
        // wrong position.
        if (starters.size() < 11) return AvailabilityState::empty(AvailabilityEmpty::noStarters);
        const auto switchFromId = switchEngineId(outgoing->id);
        if (!switchFromId) return AvailabilityState::empty(AvailabilityEmpty::noAvailablePlayers);
        answer = engine.velandraBenchwarmers(*switchFromId, module, starters, bench, isChangeTacticEnabled);
    } else {
        // Only the first role counts in this branch; a player without roles is sent as 0.
        const std::int32_t selectedRoleId = outgoing->roles.empty() ? 0 : roleIdentifier(outgoing->roles.front(), leagueType);
        answer = engine.classicBenchwarmers(selectedRoleId, module, availableTacticsOfLeague(), bench, isChangeTacticEnabled);
    }

    // The order of these checks decides the reason given: players win over any error code, then
    // the engine's complaint about the starters, then a starter out of position. startsWithMalus
    // only explains an empty answer and does not filter players out of a full one.
    if (answer.data() && !answer.data()->empty()) return AvailabilityState::full(*answer.data());
    if (answer.errorCode() == tresk::ERROR_CODE_INVALID_STARTING_SOCCER_PLAYERS)
        return AvailabilityState::empty(AvailabilityEmpty::noStarters);
    if (velandra && startsWithMalus(model)) return AvailabilityState::empty(AvailabilityEmpty::noFormationWithoutMalus);
    return AvailabilityState::empty(AvailabilityEmpty::noAvailablePlayers);
}

} // namespace drovo
