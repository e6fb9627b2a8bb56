/*
 * Turns JSON trees into records and records into JSON text. Reading goes top down: a record reader
 * checks the object's keys, fetches each field and hands it to a value reader, and the first
 * mismatch throws, so no half-filled record is returned. A path such as $.data[2].id grows with
 * each step down and ends up in the error message. Writing builds an insertion-ordered tree first
 * and then dumps it, either strictly or with replacement characters.
 */
#include "Tresk/JsonCoding.hpp"

#include <cmath>
#include <initializer_list>
#include <limits>

namespace tresk::json {

using nlohmann::json;
using ordered = nlohmann::ordered_json;

namespace {

// These names appear only in error messages; they are neither written to the JSON nor compared
// with it.
constexpr const char* kPlayerName = "tresk.SoccerPlayerTresk";
constexpr const char* kBenchwarmerName = "tresk.SwitchBenchwarmersOutput.AvailableBenchwarmer";
constexpr const char* kBenchOutputName = "tresk.SwitchBenchwarmersOutput";
constexpr const char* kLineupOutputName = "tresk.SwitchLineupOutput";

// The JSON library calls every number "number", so integers are split off here to make messages
// precise: readString() given 5 reports "found integer".
std::string typeName(const json& value) {
    if (value.is_number_integer() || value.is_number_unsigned()) return "integer";
    if (value.is_number_float()) return "number";
    return value.type_name();
}

[[noreturn]] void fail(const std::string& message) { throw DecodingError(message); }

// Checks the type and rejects keys outside the list, but does not notice missing ones;
// requireKey() does that later. For {"idd":1} the error is therefore the unknown key idd, not the
// missing id. It returns its own argument, so the reference lives only as long as the caller's
// value.
const json& requireObject(const json& value, const std::string& path, const char* record,
                          std::initializer_list<const char*> keys) {
    if (!value.is_object()) fail("Expected an object for " + std::string(record) + " at " + path + ", found " + typeName(value));
    for (const auto& item : value.items()) {
        bool known = false;
        for (const char* key : keys) known = known || item.key() == key;
        if (!known) {
            fail("Unknown key '" + item.key() + "' for " + std::string(record) + " at " + path + "." + item.key());
        }
    }
    return value;
}

// A key that is present with null passes here and is rejected by the value reader instead, for
// example "Expected an integer at $.id, found null".
const json& requireKey(const json& object, const char* key, const std::string& path, const char* record) {
    auto found = object.find(key);
    if (found == object.end()) fail("Missing required key '" + std::string(key) + "' for " + record + " at " + path);
    return *found;
}

// Absent or null both mean "not set".
const json* optionalKey(const json& object, const char* key) {
    // The result points into the object, so it must not be used after the object changes or goes
    // away.
    auto found = object.find(key);
    if (found == object.end() || found->is_null()) return nullptr;
    return &*found;
}

ordered intArray(const std::vector<std::int32_t>& values) {
    ordered array = ordered::array();
    for (std::int32_t v : values) array.push_back(v);
    return array;
}

// Keys come out in the order they are assigned, because the ordered JSON type keeps insertion
// order where the plain one sorts. Moving an assignment changes the text.
ordered toJson(const SwitchBenchwarmersOutput::AvailableBenchwarmer& record) {
    ordered object = ordered::object();
    object["id"] = record.id();
    ordered tactics = ordered::array();
    for (const auto& code : record.tactics()) tactics.push_back(code);
    object["tactics"] = std::move(tactics);
    return object;
}

ordered toJson(const SwitchBenchwarmersOutput& record) {
    ordered object = ordered::object();
    // An absent list leaves the key out, while an empty list is written as "data":[]. The reader
    // keeps the two apart as well.
    if (record.data()) {
        ordered data = ordered::array();
        for (const auto& b : *record.data()) data.push_back(toJson(b));
        object["data"] = std::move(data);
    }
    if (record.errorCode()) object["errorCode"] = *record.errorCode();
    return object;
}

ordered toJson(const SwitchLineupOutput& record) {
    ordered object = ordered::object();
    if (record.data()) object["data"] = intArray(*record.data());
    if (record.errorCode()) object["errorCode"] = *record.errorCode();
    return object;
}

// The default dump throws a type_error on text that is not valid UTF-8; it is rethrown as
// EncodingError so that callers need not know the library's exception types.
std::string dumpStrict(const ordered& value) {
    try {
        return value.dump();
    } catch (const nlohmann::json::type_error& e) {
        throw EncodingError(e.what());
    }
}

// The arguments before the handler repeat the defaults: no indentation, and non-ASCII characters
// written as they are. Only the treatment of invalid UTF-8 differs from dumpStrict().
std::string dumpLenient(const ordered& value) { return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace); }

} // namespace

json parse(std::string_view text) {
    try {
        return json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& e) {
        // fail() never returns, which is why this function and readInt32() may end without a
        // return statement.
        fail(std::string("Invalid JSON: ") + e.what());
    }
}

// Accepts three number forms, since the parser stores non-negative integers as unsigned, negative
// ones as signed, and anything with a fraction or exponent as floating point.
std::int32_t readInt32(const json& value, const std::string& path) {
    constexpr auto lo = std::numeric_limits<std::int32_t>::min();
    constexpr auto hi = std::numeric_limits<std::int32_t>::max();
    // This test must come first, because is_number_integer() is also true for unsigned values.
    // Read as signed 64 bits, 18446744073709551615 would turn into -1 and pass the range check;
    // here it is compared unsigned and rejected.
    if (value.is_number_unsigned()) {
        const auto v = value.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(hi)) fail("Integer " + value.dump() + " at " + path + " does not fit 32 bits");
        return static_cast<std::int32_t>(v);
    }
    if (value.is_number_integer()) {
        const auto v = value.get<std::int64_t>();
        if (v < lo || v > hi) fail("Integer " + value.dump() + " at " + path + " does not fit 32 bits");
        return static_cast<std::int32_t>(v);
    }
    if (value.is_number_float()) {
        // An integral number written with a fraction part or exponent (3.0, 1e2) is an integer.
        const double v = value.get<double>();
        // 3.0 equals its truncated value and passes, while 2.5 truncates to 2 and fails.
        if (!std::isfinite(v) || std::trunc(v) != v) fail("Expected an integer at " + path + ", found " + value.dump());
        // The range must be checked before the cast, since converting a double outside the target
        // range is undefined behaviour. Both limits are exact as doubles.
        if (v < lo || v > hi) fail("Integer " + value.dump() + " at " + path + " does not fit 32 bits");
        return static_cast<std::int32_t>(v);
    }
    fail("Expected an integer at " + path + ", found " + typeName(value));
}

std::string readString(const json& value, const std::string& path) {
    if (!value.is_string()) fail("Expected a string at " + path + ", found " + typeName(value));
    return value.get<std::string>();
}

// Order and duplicates are kept, and an empty array gives an empty list. One bad element fails the
// whole list.
std::vector<std::int32_t> readInt32List(const json& value, const std::string& path) {
    if (!value.is_array()) fail("Expected an array at " + path + ", found " + typeName(value));
    std::vector<std::int32_t> result;
    result.reserve(value.size());
    // The index goes into the path, so a bad third role is reported at $.roles[2].
    for (std::size_t k = 0; k < value.size(); ++k) result.push_back(readInt32(value[k], path + "[" + std::to_string(k) + "]"));
    return result;
}

std::vector<std::string> readStringList(const json& value, const std::string& path) {
    if (!value.is_array()) fail("Expected an array at " + path + ", found " + typeName(value));
    std::vector<std::string> result;
    result.reserve(value.size());
    for (std::size_t k = 0; k < value.size(); ++k) result.push_back(readString(value[k], path + "[" + std::to_string(k) + "]"));
    return result;
}

// Both keys are required, though roles may be an empty array. Role identifiers are checked only
// for being 32-bit integers, not for being known roles.
SoccerPlayerTresk readSoccerPlayerTresk(const json& value, const std::string& path) {
    const json& object = requireObject(value, path, kPlayerName, {"id", "roles"});
    const std::int32_t id = readInt32(requireKey(object, "id", path, kPlayerName), path + ".id");
    auto roles = readInt32List(requireKey(object, "roles", path, kPlayerName), path + ".roles");
    return SoccerPlayerTresk(id, std::move(roles));
}

std::vector<SoccerPlayerTresk> readSoccerPlayerTreskList(const json& value, const std::string& path) {
    if (!value.is_array()) fail("Expected an array at " + path + ", found " + typeName(value));
    std::vector<SoccerPlayerTresk> result;
    result.reserve(value.size());
    for (std::size_t k = 0; k < value.size(); ++k)
        result.push_back(readSoccerPlayerTresk(value[k], path + "[" + std::to_string(k) + "]"));
    return result;
}

// The codes are read as plain strings and then handed to TacticSet; nothing here checks them
// against a list of formations.
SwitchBenchwarmersOutput::AvailableBenchwarmer readAvailableBenchwarmer(const json& value, const std::string& path) {
    const json& object = requireObject(value, path, kBenchwarmerName, {"id", "tactics"});
    const std::int32_t id = readInt32(requireKey(object, "id", path, kBenchwarmerName), path + ".id");
    const auto codes = readStringList(requireKey(object, "tactics", path, kBenchwarmerName), path + ".tactics");
    return SwitchBenchwarmersOutput::AvailableBenchwarmer(id, TacticSet(codes));
}

// Both keys are optional, so {} is accepted and gives a record with neither field set; a record
// with both is accepted too.
SwitchBenchwarmersOutput readSwitchBenchwarmersOutput(const json& value, const std::string& path) {
    const json& object = requireObject(value, path, kBenchOutputName, {"data", "errorCode"});
    std::optional<std::vector<SwitchBenchwarmersOutput::AvailableBenchwarmer>> data;
    if (const json* d = optionalKey(object, "data")) {
        if (!d->is_array()) fail("Expected an array at " + path + ".data, found " + typeName(*d));
        // Sets the list before the loop, so that an empty array becomes an empty list rather than
        // an absent one.
        data.emplace();
        for (std::size_t k = 0; k < d->size(); ++k)
            data->push_back(readAvailableBenchwarmer((*d)[k], path + ".data[" + std::to_string(k) + "]"));
    }
    std::optional<std::string> errorCode;
    if (const json* e = optionalKey(object, "errorCode")) errorCode = readString(*e, path + ".errorCode");
    return SwitchBenchwarmersOutput(std::move(data), std::move(errorCode));
}

// Follows the same rules as the bench answer, but data holds plain integers, so readInt32List()
// does the array check and the element paths.
SwitchLineupOutput readSwitchLineupOutput(const json& value, const std::string& path) {
    const json& object = requireObject(value, path, kLineupOutputName, {"data", "errorCode"});
    std::optional<std::vector<std::int32_t>> data;
    if (const json* d = optionalKey(object, "data")) data = readInt32List(*d, path + ".data");
    std::optional<std::string> errorCode;
    if (const json* e = optionalKey(object, "errorCode")) errorCode = readString(*e, path + ".errorCode");
    return SwitchLineupOutput(std::move(data), std::move(errorCode));
}

std::string write(const SoccerPlayerTresk& record) {
    ordered object = ordered::object();
    object["id"] = record.id();
    object["roles"] = intArray(record.roles());
    return dumpStrict(object);
}

std::string write(const SwitchBenchwarmersOutput::AvailableBenchwarmer& record) { return dumpStrict(toJson(record)); }
std::string write(const SwitchBenchwarmersOutput& record) { return dumpStrict(toJson(record)); }
std::string write(const SwitchLineupOutput& record) { return dumpStrict(toJson(record)); }
std::string writeLenient(const SwitchBenchwarmersOutput& record) { return dumpLenient(toJson(record)); }
std::string writeLenient(const SwitchLineupOutput& record) { return dumpLenient(toJson(record)); }

} // namespace tresk::json
