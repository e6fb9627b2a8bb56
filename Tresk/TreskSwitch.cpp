/*
 * Passes the application's four calls on to the engine and keeps exceptions from crossing that
 * border. Each method wraps its engine call in a lambda and hands it to guarded, which returns the
 * engine's record unchanged or builds an error record from the exception. A new Switch is created
 * for each call, so this layer carries no state from one call to the next.
 */
#include "Tresk/TreskSwitch.hpp"

#include <exception>

#include "Tresk/Failure.hpp"
#include "Tresk/Switch.hpp"
#include "Tresk/SwitchJs.hpp"

namespace tresk {

namespace {

// Running out of memory is not answered: there may be no memory to answer with.
template <class Output, class Body>
Output guarded(Body body) noexcept {
    // Only exceptions derived from std::exception become records. Anything else leaves the try
    // block and ends the program, because the function is noexcept.
    try {
        return body();
    } catch (const std::bad_alloc&) {
        // std::bad_alloc is itself a std::exception, so its handler has to stand before the
        // general one; in the opposite order it would be turned into a record.
        std::terminate();
    } catch (const std::exception& e) {
        // The record has no result, only the failure text made of the fixed kind and the
        // exception's message. Building that text allocates, and an exception thrown here would
        // end the program as well.
        return Output(std::nullopt, Failure{std::string(SwitchJs::internalFailureKind), e.what()}.toString());
    }
}

} // namespace

SwitchBenchwarmersOutput TreskSwitch::getAvailableSoccerPlayersInClassicMode(
    std::int32_t selectedRoleId, const std::string& selectedTacticCode, const std::vector<std::string>& availableTactics,
    const std::vector<SoccerPlayerTresk>& benchwarmerSoccerPlayers, bool isChangeTacticEnabled, bool debugMode) const noexcept {
    // Capturing by reference is enough, because guarded runs the body before it returns and does
    // not store it.
    return guarded<SwitchBenchwarmersOutput>([&] {
        return Switch().getAvailableSoccerPlayersInClassicMode(selectedRoleId, selectedTacticCode, availableTactics,
                                                               benchwarmerSoccerPlayers, isChangeTacticEnabled, debugMode);
    });
}

SwitchBenchwarmersOutput TreskSwitch::getAvailableSoccerPlayersInVelandraMode(
    std::int32_t switchFromId, const std::string& selectedTacticCode, const std::vector<SoccerPlayerTresk>& startingSoccerPlayers,
    const std::vector<SoccerPlayerTresk>& benchwarmerSoccerPlayers, bool isChangeTacticEnabled, bool debugMode) const noexcept {
    return guarded<SwitchBenchwarmersOutput>([&] {
        return Switch().getAvailableSoccerPlayersInVelandraMode(switchFromId, selectedTacticCode, startingSoccerPlayers,
                                                                benchwarmerSoccerPlayers, isChangeTacticEnabled, debugMode);
    });
}

SwitchLineupOutput TreskSwitch::buildLineupInClassicMode(std::int32_t switchFromId, const SoccerPlayerTresk& switchTo,
                                                         const std::vector<std::int32_t>& startingSoccerPlayersId,
                                                         const std::string& inputTacticCode, const std::string& outputTacticCode,
                                                         bool isChangeTacticEnabled, bool debugMode) const noexcept {
    return guarded<SwitchLineupOutput>([&] {
        return Switch().buildLineupInClassicMode(switchFromId, switchTo, startingSoccerPlayersId, inputTacticCode,
                                                 outputTacticCode, isChangeTacticEnabled, debugMode);
    });
}

// Takes whole starting players where the classic call takes only identifiers, because the engine
// needs their roles to place them again. Conditions the engine checks itself, such as an unknown
// formation code, come back as ordinary records and pass through guarded untouched.
SwitchLineupOutput TreskSwitch::buildLineupInVelandraMode(std::int32_t switchFromId, const SoccerPlayerTresk& switchTo,
                                                          const std::vector<SoccerPlayerTresk>& startingSoccerPlayers,
                                                          const std::string& inputTacticCode, const std::string& outputTacticCode,
                                                          bool isChangeTacticEnabled, bool debugMode) const noexcept {
    return guarded<SwitchLineupOutput>([&] {
        return Switch().buildLineupInVelandraMode(switchFromId, switchTo, startingSoccerPlayers, inputTacticCode,
                                                  outputTacticCode, isChangeTacticEnabled, debugMode);
    });
}

} // namespace tresk
