// Classic mode: roles goalkeeper, defender, midfielder, striker; formations
// are three line counts.
#include <algorithm>

#include "Tresk/ErrorCodes.hpp"
#include "Tresk/Log.hpp"
#include "Tresk/RoleTresk.hpp"
#include "Tresk/Switch.hpp"
#include "Tresk/SwitchSupport.hpp"
#include "Tresk/TacticClassic.hpp"

namespace tresk {

namespace {

bool holdsRole(const SoccerPlayerTresk& player, std::int32_t roleId) {
    const auto& roles = player.roles();
    return std::find(roles.begin(), roles.end(), roleId) != roles.end();
}

using Benchwarmers = std::vector<SwitchBenchwarmersOutput::AvailableBenchwarmer>;

// Keeps bench order and adds a player once even if the role is listed twice; no holder gives an
// empty list, not an error.
Benchwarmers holdersOf(const std::vector<SoccerPlayerTresk>& bench, std::int32_t roleId, const std::string& tactic) {
    Benchwarmers data;
    for (const auto& player : bench) {
        if (holdsRole(player, roleId)) data.emplace_back(player.id(), TacticSet{tactic});
    }
    return data;
}

// Velandra mode uses RoleTresk too, so a role that is known may still lie outside these four.
bool isClassic(RoleTresk role) {
    return role == RoleTresk::CLASSIC_GOALKEEPER || role == RoleTresk::CLASSIC_DEFENDER ||
           role == RoleTresk::CLASSIC_MIDFIELDER || role == RoleTresk::CLASSIC_STRIKER;
}

} // namespace

// Offers bench players for the selected role and, when a tactic change is allowed, also for roles
// that turn the line counts into another available formation. The checks run in a fixed order, so
// with several bad inputs the first failing check decides the error code.
SwitchBenchwarmersOutput Switch::getAvailableSoccerPlayersInClassicMode(
    std::int32_t selectedRoleId, const std::string& selectedTacticCode, const std::vector<std::string>& availableTactics,
    const std::vector<SoccerPlayerTresk>& benchwarmerSoccerPlayers, bool isChangeTacticEnabled, bool /*debugMode*/) const {
    const auto selected = RoleTresk::from(selectedRoleId);
    if (!selected || !isClassic(*selected)) return SwitchBenchwarmersOutput::error(ERROR_CODE_INVALID_ROLE);
    if (benchwarmerSoccerPlayers.empty()) return SwitchBenchwarmersOutput::error(ERROR_CODE_EMPTY_BENCHWARMER_SOCCER_PLAYERS);
    // Without a change the tactic code is passed on unparsed and availableTactics is not looked
    // at, so an empty list is no error here.
    if (!isChangeTacticEnabled)
        return SwitchBenchwarmersOutput(holdersOf(benchwarmerSoccerPlayers, selectedRoleId, selectedTacticCode));
    if (availableTactics.empty()) return SwitchBenchwarmersOutput::error(ERROR_CODE_EMPTY_AVAILABLE_TACTICS);
    const auto numbers = toTacticNumbers(selectedTacticCode);
    if (!numbers) return SwitchBenchwarmersOutput::error(ERROR_CODE_INVALID_TACTIC);
    // The three counts leave the goalkeeper out, so replacing him cannot lead to another
    // formation.
    if (*selected == RoleTresk::CLASSIC_GOALKEEPER) {
        return SwitchBenchwarmersOutput(
            holdersOf(benchwarmerSoccerPlayers, RoleTresk(RoleTresk::CLASSIC_GOALKEEPER).id(), selectedTacticCode));
    }

    // The binding is a copy, so numbers keeps the selected formation while one line loses a place.
    // Counts 4, 4, 2 with a D selected become 3, 4, 2.
    auto [defenders, midfielders, strikers] = *numbers;
    const std::string_view selectedCode = selected->code();
    if (selectedCode == "D") --defenders;
    else if (selectedCode == "C") --midfielders;
    else if (selectedCode == "A") --strikers;
    const TacticClassic reduced{defenders, midfielders, strikers};

    struct Candidate {
        RoleTresk role;
        std::string code;
    };
    // A like-for-like replacement keeps the selected formation and is a candidate even if
    // availableTactics does not list it.
    std::vector<Candidate> candidates{{*selected, selectedTacticCode}};
    std::vector<std::string> others;
    for (const auto& code : availableTactics) {
        if (code != selectedTacticCode) others.push_back(code);
    }
    for (RoleTresk role : {RoleTresk(RoleTresk::CLASSIC_DEFENDER), RoleTresk(RoleTresk::CLASSIC_MIDFIELDER),
                           RoleTresk(RoleTresk::CLASSIC_STRIKER)}) {
        if (role == *selected) continue;
        // The freed place goes to exactly one line. From 3, 4, 2 a midfielder gives "352" and a
        // striker "343".
        const std::string code = std::to_string(reduced.defenders + (role == RoleTresk::CLASSIC_DEFENDER ? 1 : 0)) +
                                 std::to_string(reduced.midfielders + (role == RoleTresk::CLASSIC_MIDFIELDER ? 1 : 0)) +
                                 std::to_string(reduced.strikers + (role == RoleTresk::CLASSIC_STRIKER ? 1 : 0));
        if (std::find(others.begin(), others.end(), code) != others.end()) candidates.push_back({role, code});
    }
    // The order of the answer follows the role codes as text: A 343, then C 352, then D 442 in the
    // example.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.role.code() < b.role.code(); });

    Benchwarmers data;
    for (const auto& candidate : candidates) {
        // A player holding two candidate roles is added once for each, every time with that role's
        // single formation.
        for (const auto& player : benchwarmerSoccerPlayers) {
            if (holdsRole(player, candidate.role.id())) data.emplace_back(player.id(), TacticSet{candidate.code});
        }
    }
    return SwitchBenchwarmersOutput(std::move(data));
}

SwitchLineupOutput Switch::buildLineupInClassicMode(std::int32_t switchFromId, const SoccerPlayerTresk& switchTo,
                                                    const std::vector<std::int32_t>& startingSoccerPlayersId,
                                                    const std::string& inputTacticCode, const std::string& outputTacticCode,
                                                    bool isChangeTacticEnabled, bool debugMode) const {
    // Parsed before the plain swap below as well, so an invalid output code fails even when the
    // counts are not needed.
    const auto numbers = toTacticNumbers(outputTacticCode);
    if (!numbers) return SwitchLineupOutput::error(ERROR_CODE_INVALID_TACTIC);
    const auto found = std::find(startingSoccerPlayersId.begin(), startingSoccerPlayersId.end(), switchFromId);
    if (found == startingSoccerPlayersId.end()) return SwitchLineupOutput::error(ERROR_CODE_SWITCH_FROM_NOT_FOUND);
    const auto i = static_cast<std::size_t>(found - startingSoccerPlayersId.begin());

    // Nobody changes line here, so the newcomer takes the leaver's index and all others keep
    // theirs.
    if (!isChangeTacticEnabled || inputTacticCode == outputTacticCode) {
        if (debugMode) Log::shared().print(kTag, "sostituisco titolare x panchinaro nella stessa posizione");
        std::vector<std::int32_t> lineup = startingSoccerPlayersId;
        lineup[i] = switchTo.id();
        return SwitchLineupOutput(std::move(lineup));
    }

    if (debugMode) Log::shared().print(kTag, "costruisco una formazione valida");
    // An incoming player without roles has no first role to place him by.
    if (switchTo.roles().empty()) return SwitchLineupOutput::error(ERROR_CODE_INVALID_ROLE);
    // Only the first listed role decides the line he joins; further roles have no influence.
    const auto role = RoleTresk::from(switchTo.roles().front());
    if (!role) return SwitchLineupOutput::error(ERROR_CODE_INVALID_ROLE);

    const auto [defenders, midfielders, strikers] = *numbers;
    const std::string_view code = role->code();
    // The counts already include the newcomer, and the goalkeeper at index 0 makes up for him, so
    // the sum is the index of the last place in his line. Going from 442 to 352 with a C gives 3 +
    // 5 = 8, right behind the four midfielders at 4 to 7. Codes other than P, D and C keep the
    // full sum and go to the end.
    std::int32_t position = defenders + midfielders + strikers;
    if (code == "P") position = 0;
    else if (code == "D") position = defenders;
    else if (code == "C") position = defenders + midfielders;

    // The leaver has to go first, because position is an index into the list without him.
    std::vector<std::int32_t> lineup = startingSoccerPlayersId;
    lineup.erase(lineup.begin() + static_cast<std::ptrdiff_t>(i));
    // The insertion place counts on a full line-up; a shorter list cannot take it.
    if (static_cast<std::size_t>(position) > lineup.size())
        return SwitchLineupOutput::error(ERROR_CODE_INVALID_STARTING_SOCCER_PLAYERS);
    lineup.insert(lineup.begin() + position, switchTo.id());
    return SwitchLineupOutput(std::move(lineup));
}

} // namespace tresk
