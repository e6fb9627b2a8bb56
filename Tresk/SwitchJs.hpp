#pragma once
// The engine for hosts that exchange only strings and numbers: structured
// arguments arrive as JSON texts and the answer leaves as a JSON text. Any
// ordinary failure on the way (an argument that does not decode, a fault inside
// the engine) becomes an answer whose error code is the failure's text.
#include <cstdint>
#include <string>
#include <string_view>

#include "TreskExport.hpp"

namespace tresk {

class TRESK_EXPORT SwitchJs {
public:
    // Kind name of faults raised inside the engine, as they appear in error answers.
    static constexpr std::string_view internalFailureKind = "InternalFailure";

    std::string buildLineupInClassicMode(std::int32_t switchFromId, std::string_view switchTo,
                                         std::string_view startingSoccerPlayersId, const std::string& inputTacticCode,
                                         const std::string& outputTacticCode, bool isChangeTacticEnabled,
                                         bool debugMode) const noexcept;

    std::string buildLineupInVelandraMode(std::int32_t switchFromId, std::string_view switchTo,
                                          std::string_view startingSoccerPlayers, const std::string& inputTacticCode,
                                          const std::string& outputTacticCode, bool isChangeTacticEnabled,
                                          bool debugMode) const noexcept;

    std::string getAvailableSoccerPlayersInClassicMode(std::int32_t selectedRoleId, const std::string& selectedTacticCode,
                                                       std::string_view availableTactics,
                                                       std::string_view benchwarmerSoccerPlayers, bool isChangeTacticEnabled,
                                                       bool debugMode) const noexcept;

    std::string getAvailableSoccerPlayersInVelandraMode(std::int32_t switchFromId, const std::string& selectedTacticCode,
                                                        std::string_view startingSoccerPlayers,
                                                        std::string_view benchwarmerSoccerPlayers, bool isChangeTacticEnabled,
                                                        bool debugMode) const noexcept;
};

} // namespace tresk
