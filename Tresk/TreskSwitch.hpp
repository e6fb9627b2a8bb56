#pragma once
// The engine as the application calls it: every call answers a new record
// owned by the caller and never throws. Checked conditions come back as the
// engine's error codes; a fault inside the engine comes back as an error code
// holding the fault's text ("InternalFailure: ...").
#include <cstdint>
#include <string>
#include <vector>

#include "Tresk/SoccerPlayerTresk.hpp"
#include "Tresk/SwitchBenchwarmersOutput.hpp"
#include "Tresk/SwitchLineupOutput.hpp"
#include "TreskExport.hpp"

namespace tresk {

class TRESK_EXPORT TreskSwitch {
public:
    SwitchBenchwarmersOutput getAvailableSoccerPlayersInClassicMode(
        std::int32_t selectedRoleId, const std::string& selectedTacticCode, const std::vector<std::string>& availableTactics,
        const std::vector<SoccerPlayerTresk>& benchwarmerSoccerPlayers, bool isChangeTacticEnabled,
        bool debugMode) const noexcept;

    SwitchBenchwarmersOutput getAvailableSoccerPlayersInVelandraMode(
        std::int32_t switchFromId, const std::string& selectedTacticCode,
        const std::vector<SoccerPlayerTresk>& startingSoccerPlayers,
        const std::vector<SoccerPlayerTresk>& benchwarmerSoccerPlayers, bool isChangeTacticEnabled,
        bool debugMode) const noexcept;

    SwitchLineupOutput buildLineupInClassicMode(std::int32_t switchFromId, const SoccerPlayerTresk& switchTo,
                                                const std::vector<std::int32_t>& startingSoccerPlayersId,
                                                const std::string& inputTacticCode, const std::string& outputTacticCode,
                                                bool isChangeTacticEnabled, bool debugMode) const noexcept;

    SwitchLineupOutput buildLineupInVelandraMode(std::int32_t switchFromId, const SoccerPlayerTresk& switchTo,
                                                 const std::vector<SoccerPlayerTresk>& startingSoccerPlayers,
                                                 const std::string& inputTacticCode, const std::string& outputTacticCode,
                                                 bool isChangeTacticEnabled, bool debugMode) const noexcept;
};

} // namespace tresk
