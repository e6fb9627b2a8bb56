#pragma once
// The server configuration a test runs with: entries for every platform,
// applied to ConfigurationValues; an empty list applies an empty configuration.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Core/Manager/ConfigurationValues.hpp"
#include "Core/Persistence/Schemas/App/RLM_Check.hpp"
#include "Core/Persistence/Schemas/App/RLM_Check_Data.hpp"

namespace drovo::test {

using ServerConfigurationEntries = std::vector<std::pair<std::string, std::string>>;

inline void applyServerConfiguration(const ServerConfigurationEntries& entries) {
    RLM_Check check;
    for (const auto& [code, value] : entries) {
        auto entry = std::make_shared<RLM_Check_Data>();
        entry->cod = code;
        entry->value = value;
        entry->platform = "ALL";
        check.configuration.append(entry);
    }
    ConfigurationValues::shared().update(check);
}

} // namespace drovo::test
