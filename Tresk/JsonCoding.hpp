/*
 * Reading takes two steps: parse() makes a tree from the text, then a read function turns one node
 * into a value. Writing goes from record to text in one call. The path argument only labels the
 * given node in error messages and selects nothing, so callers pass the node itself together with
 * its matching path, "$" for the root.
 */
#pragma once
// Internal JSON reading and writing of the records over nlohmann-json. Reading
// throws DecodingError; only the library's .cpp files include this header.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "Tresk/SoccerPlayerTresk.hpp"
#include "Tresk/SwitchBenchwarmersOutput.hpp"
#include "Tresk/SwitchLineupOutput.hpp"

namespace tresk::json {

// Type, key and range errors carry the path of the offending node; syntax errors carry the
// parser's own message.
class DecodingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Thrown by the write() overloads for text that is not valid UTF-8.
class EncodingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

nlohmann::json parse(std::string_view text);

std::int32_t readInt32(const nlohmann::json& value, const std::string& path);
std::string readString(const nlohmann::json& value, const std::string& path);
std::vector<std::int32_t> readInt32List(const nlohmann::json& value, const std::string& path);
std::vector<std::string> readStringList(const nlohmann::json& value, const std::string& path);

SoccerPlayerTresk readSoccerPlayerTresk(const nlohmann::json& value, const std::string& path);
std::vector<SoccerPlayerTresk> readSoccerPlayerTreskList(const nlohmann::json& value, const std::string& path);
// Also called for each element of a bench answer, with a path such as $.data[0].
SwitchBenchwarmersOutput::AvailableBenchwarmer readAvailableBenchwarmer(const nlohmann::json& value, const std::string& path);
SwitchBenchwarmersOutput readSwitchBenchwarmersOutput(const nlohmann::json& value, const std::string& path);
SwitchLineupOutput readSwitchLineupOutput(const nlohmann::json& value, const std::string& path);

// The write() overloads are strict and throw rather than alter a text.
std::string write(const SoccerPlayerTresk& record);
std::string write(const SwitchBenchwarmersOutput::AvailableBenchwarmer& record);
std::string write(const SwitchBenchwarmersOutput& record);
std::string write(const SwitchLineupOutput& record);
// Never fails: texts that are not valid UTF-8 get replacement characters.
std::string writeLenient(const SwitchBenchwarmersOutput& record);
std::string writeLenient(const SwitchLineupOutput& record);

} // namespace tresk::json
