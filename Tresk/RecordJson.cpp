/*
 * Puts a noexcept surface over the throwing JSON functions: each call returns either the result or
 * a Failure with a kind and the exception's message. The public functions only choose the record
 * type and its reader, while two templates hold the shared error handling.
 */
#include "Tresk/RecordJson.hpp"

#include <exception>

#include "Tresk/JsonCoding.hpp"

namespace tresk {

namespace {

// The record type selects the json::write() overload, so a new record needs one there before it
// can be encoded here.
template <class Record>
std::variant<std::string, Failure> encodeOrFail(const Record& record) noexcept {
    try {
        return json::write(record);
    } catch (const std::bad_alloc&) {
        // Running out of memory ends the process instead of becoming a Failure. This handler must
        // stay above the general one, which would otherwise catch bad_alloc as a std::exception.
        std::terminate();
    } catch (const std::exception& e) {
        return Failure{std::string(RecordJson::encodingFailureKind), e.what()};
    }
}

// Record is named by the caller because it cannot be deduced from the arguments; Read is deduced.
template <class Record, class Read>
std::variant<Record, Failure> decodeOrFail(std::string_view text, Read read) noexcept {
    try {
        // Parsing and reading share one try block, so bad syntax and a wrong field give the same
        // failure kind. "$" is the root that error paths start from.
        return read(json::parse(text), std::string("$"));
    } catch (const std::bad_alloc&) {
        std::terminate();
    } catch (const std::exception& e) {
        return Failure{std::string(RecordJson::decodingFailureKind), e.what()};
    }
}

} // namespace

std::variant<std::string, Failure> RecordJson::encode(const SoccerPlayerTresk& record) noexcept { return encodeOrFail(record); }
std::variant<std::string, Failure> RecordJson::encode(const SwitchBenchwarmersOutput::AvailableBenchwarmer& record) noexcept {
    return encodeOrFail(record);
}
std::variant<std::string, Failure> RecordJson::encode(const SwitchBenchwarmersOutput& record) noexcept {
    return encodeOrFail(record);
}
std::variant<std::string, Failure> RecordJson::encode(const SwitchLineupOutput& record) noexcept { return encodeOrFail(record); }

std::variant<SoccerPlayerTresk, Failure> RecordJson::decodeSoccerPlayerTresk(std::string_view text) noexcept {
    return decodeOrFail<SoccerPlayerTresk>(text, json::readSoccerPlayerTresk);
}
std::variant<SwitchBenchwarmersOutput::AvailableBenchwarmer, Failure> RecordJson::decodeAvailableBenchwarmer(
    std::string_view text) noexcept {
    return decodeOrFail<SwitchBenchwarmersOutput::AvailableBenchwarmer>(text, json::readAvailableBenchwarmer);
}
std::variant<SwitchBenchwarmersOutput, Failure> RecordJson::decodeSwitchBenchwarmersOutput(std::string_view text) noexcept {
    return decodeOrFail<SwitchBenchwarmersOutput>(text, json::readSwitchBenchwarmersOutput);
}
std::variant<SwitchLineupOutput, Failure> RecordJson::decodeSwitchLineupOutput(std::string_view text) noexcept {
    return decodeOrFail<SwitchLineupOutput>(text, json::readSwitchLineupOutput);
}

} // namespace tresk
