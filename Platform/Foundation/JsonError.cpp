#include "Platform/Foundation/JsonError.hpp"

namespace fnd::json {

std::string describePath(std::string_view path) {
    if (path.empty()) return "at the top level";
    std::string out = "at \"";
    out += path;
    out += '"';
    return out;
}

// What a person reads: the platform's words for the kind of failure, in
// Italian. The detail naming the key path goes under "NSDebugDescription",
// which log lines show.
namespace {

std::string jsonErrorDescriptionOf(long code) {
    switch (code) {
    case decodingNotFoundCode: return "Impossibile leggere i dati perch\u00e9 mancano.";
    case encodingInvalidCode: return "Impossibile salvare i dati perch\u00e9 non sono nel formato corretto.";
    default: return "Impossibile leggere i dati perch\u00e9 non sono nel formato corretto.";
    }
}

} // namespace

Error makeError(long code, std::string_view path, std::string message) {
    Error::UserInfo info;
    info.emplace(Error::localizedDescriptionKey, jsonErrorDescriptionOf(code));
    info.emplace(debugDescriptionKey, std::move(message));
    info.emplace(codingPathKey, std::string(path));
    return Error(errorDomain, code, std::move(info));
}

} // namespace fnd::json

namespace fnd::json {

Error decodingErrorFromParse(const Error& parseError) {
    auto debug = parseError.userInfo().find(debugDescriptionKey);
    const auto* detail = debug != parseError.userInfo().end() ? debug->second.asString() : nullptr;
    return makeError(decodingCorruptCode, "", detail ? *detail : parseError.localizedDescription());
}

} // namespace fnd::json
