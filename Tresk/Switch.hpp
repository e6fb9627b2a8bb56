#pragma once
// The line-up switch engine: which bench players may replace a starter, and the
// line-up after a substitution, for the classic and the Velandra modes. Pure
// functions of their arguments (apart from trace lines); nothing is kept
// between calls. Checked conditions come back as error codes in the answer;
// an input that breaks the engine's own assumptions is answered the same way.
#include <cstdint>
#include <string>
#include <vector>

#include "Tresk/SoccerPlayerTresk.hpp"
#include "Tresk/SwitchBenchwarmersOutput.hpp"
#include "Tresk/SwitchLineupOutput.hpp"
#include "TreskExport.hpp"

namespace tresk {

class TRESK_EXPORT Switch {
public:
    SwitchBenchwarmersOutput getAvailableSoccerPlayersInClassicMode(
        std::int32_t selectedRoleId, const std::string& selectedTacticCode, const std::vector<std::string>& availableTactics,
        const std::vector<SoccerPlayerTresk>& benchwarmerSoccerPlayers, bool isChangeTacticEnabled, bool debugMode) const;

    SwitchBenchwarmersOutput getAvailableSoccerPlayersInVelandraMode(
        std::int32_t switchFromId, const std::string& selectedTacticCode,
        const std::vector<SoccerPlayerTresk>& startingSoccerPlayers,
        const std::vector<SoccerPlayerTresk>& benchwarmerSoccerPlayers, bool isChangeTacticEnabled, bool debugMode) const;

    SwitchLineupOutput buildLineupInClassicMode(std::int32_t switchFromId, const SoccerPlayerTresk& switchTo,
                                                const std::vector<std::int32_t>& startingSoccerPlayersId,
                                                const std::string& inputTacticCode, const std::string& outputTacticCode,
                                                bool isChangeTacticEnabled, bool debugMode) const;

    SwitchLineupOutput buildLineupInVelandraMode(std::int32_t switchFromId, const SoccerPlayerTresk& switchTo,
                                                 const std::vector<SoccerPlayerTresk>& startingSoccerPlayers,
                                                 const std::string& inputTacticCode, const std::string& outputTacticCode,
                                                 bool isChangeTacticEnabled, bool debugMode) const;

    // Cartesian product in order; the first inner list varies slowest.
    static std::vector<std::vector<std::string>> getCombinations(const std::vector<std::vector<std::string>>& lists);
};

} // namespace tresk
