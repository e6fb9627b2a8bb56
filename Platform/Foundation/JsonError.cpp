#include "Platform/Foundation/JsonError.hpp"

namespace fnd::json {

std::string describePath(std::string_view path) {
    if (path.empty()) return "at the top level";
    std::string out = "at \"";
    out += path;
    out += '"';
    return out;
}

Error makeError(long code, std::string_view path, std::string message) {
    Error::UserInfo info;
    info.emplace(Error::localizedDescriptionKey, std::move(message));
    info.emplace(codingPathKey, std::string(path));
    return Error(errorDomain, code, std::move(info));
}

} // namespace fnd::json

namespace fnd::json {

Error decodingErrorFromParse(const Error& parseError) {
    Error e = makeError(decodingCorruptCode, "", parseError.localizedDescription());
    auto debug = parseError.userInfo().find(debugDescriptionKey);
    if (debug != parseError.userInfo().end()) e.userInfo().emplace(debugDescriptionKey, debug->second);
    return e;
}

} // namespace fnd::json
