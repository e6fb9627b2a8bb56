/*
 * Wraps each engine call so that JSON texts go in and one JSON text comes out. Every method hands
 * a lambda to answer, which runs the decoding, the call on a fresh Switch and the encoding inside
 * one try block. Error codes chosen by the engine travel as ordinary outputs; exceptions are
 * turned into an output of the same type whose error code is the failure text. No state is kept
 * between calls.
 */
#include "Tresk/SwitchJs.hpp"

#include <exception>

#include "Tresk/JsonCoding.hpp"
#include "Tresk/RecordJson.hpp"
#include "Tresk/Switch.hpp"

namespace tresk {

namespace {

// Sorts the exception by its dynamic type; whatever is neither a decoding nor an encoding error
// counts as internal.
std::string failureText(const std::exception& e) {
    std::string_view kind = SwitchJs::internalFailureKind;
    if (dynamic_cast<const json::DecodingError*>(&e)) kind = RecordJson::decodingFailureKind;
    else if (dynamic_cast<const json::EncodingError*>(&e)) kind = RecordJson::encodingFailureKind;
    return Failure{std::string(kind), e.what()}.toString();
}

// Runs decode, engine and encode; an ordinary failure anywhere becomes an
// error answer of the operation's kind. Running out of memory is not answered.
template <class Output, class Body>
std::string answer(Body body) noexcept {
    // The body has to decode its arguments in here: the public methods are noexcept, so an
    // exception raised outside this block would end the process.
    try {
        return json::write(body());
    } catch (const std::bad_alloc&) {
        // This handler must stand before the next one, since bad_alloc derives from std::exception
        // and would otherwise be answered as an internal failure.
        std::terminate();
    } catch (const std::exception& e) {
        // A throw from this line leaves a noexcept function and terminates.
        return json::writeLenient(Output(std::nullopt, failureText(e)));
    }
}

nlohmann::json argument(std::string_view text) { return json::parse(text); }

} // namespace

std::string SwitchJs::buildLineupInClassicMode(std::int32_t switchFromId, std::string_view switchTo,
                                               std::string_view startingSoccerPlayersId, const std::string& inputTacticCode,
                                               const std::string& outputTacticCode, bool isChangeTacticEnabled,
                                               bool debugMode) const noexcept {
    return answer<SwitchLineupOutput>([&] {
        // Arguments are decoded in turn, so when both are malformed the failure text speaks of the
        // first.
        const auto incoming = json::readSoccerPlayerTresk(argument(switchTo), "$");
        const auto starters = json::readInt32List(argument(startingSoccerPlayersId), "$");
        return Switch().buildLineupInClassicMode(switchFromId, incoming, starters, inputTacticCode, outputTacticCode,
                                                 isChangeTacticEnabled, debugMode);
    });
}

std::string SwitchJs::buildLineupInVelandraMode(std::int32_t switchFromId, std::string_view switchTo,
                                                std::string_view startingSoccerPlayers, const std::string& inputTacticCode,
                                                const std::string& outputTacticCode, bool isChangeTacticEnabled,
                                                bool debugMode) const noexcept {
    return answer<SwitchLineupOutput>([&] {
        const auto incoming = json::readSoccerPlayerTresk(argument(switchTo), "$");
        // Takes full players where classic mode takes bare identifiers.
        const auto starters = json::readSoccerPlayerTreskList(argument(startingSoccerPlayers), "$");
        return Switch().buildLineupInVelandraMode(switchFromId, incoming, starters, inputTacticCode, outputTacticCode,
                                                  isChangeTacticEnabled, debugMode);
    });
}

std::string SwitchJs::getAvailableSoccerPlayersInClassicMode(std::int32_t selectedRoleId, const std::string& selectedTacticCode,
                                                             std::string_view availableTactics,
                                                             std::string_view benchwarmerSoccerPlayers,
                                                             bool isChangeTacticEnabled, bool debugMode) const noexcept {
    return answer<SwitchBenchwarmersOutput>([&] {
        // The list is decoded even if no tactic change is allowed, so a malformed text gives a
        // failure although the engine would not have read it.
        const auto tactics = json::readStringList(argument(availableTactics), "$");
        const auto bench = json::readSoccerPlayerTreskList(argument(benchwarmerSoccerPlayers), "$");
        return Switch().getAvailableSoccerPlayersInClassicMode(selectedRoleId, selectedTacticCode, tactics, bench,
                                                               isChangeTacticEnabled, debugMode);
    });
}

std::string SwitchJs::getAvailableSoccerPlayersInVelandraMode(std::int32_t switchFromId, const std::string& selectedTacticCode,
                                                              std::string_view startingSoccerPlayers,
                                                              std::string_view benchwarmerSoccerPlayers,
                                                              bool isChangeTacticEnabled, bool debugMode) const noexcept {
    return answer<SwitchBenchwarmersOutput>([&] {
        // List order matters: the engine takes index 0 as the goalkeeper's place and index n as
        // the formation's outfield position n - 1.
        const auto starters = json::readSoccerPlayerTreskList(argument(startingSoccerPlayers), "$");
        const auto bench = json::readSoccerPlayerTreskList(argument(benchwarmerSoccerPlayers), "$");
        return Switch().getAvailableSoccerPlayersInVelandraMode(switchFromId, selectedTacticCode, starters, bench,
                                                                isChangeTacticEnabled, debugMode);
    });
}

} // namespace tresk
