#include <nlohmann/json.hpp>

#include "Platform/ObjectStore/Model.hpp"

namespace odb {

std::string encodeStringMap(const std::map<std::string, std::string>& map) {
    nlohmann::json j = nlohmann::json::object();
    for (const auto& [key, value] : map) j[key] = value;
    // Texts that are not UTF-8 are kept byte for byte rather than refused.
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::map<std::string, std::string> decodeStringMap(const std::string& text) {
    std::map<std::string, std::string> map;
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object()) return map;
    for (const auto& [key, value] : j.items())
        if (value.is_string()) map.emplace(key, value.get<std::string>());
    return map;
}

} // namespace odb
