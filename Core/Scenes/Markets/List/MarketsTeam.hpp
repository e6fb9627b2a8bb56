#pragma once
#include <cstdint>
#include <string>

#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

// A fantasy team as the market screens show it.
struct MarketsTeam {
    std::int64_t id = 0;
    std::string name;
    std::string managerName;
    std::string logoURL;
    bool isRosterComplete = false;
    bool operator==(const MarketsTeam&) const = default;
    auto operator<=>(const MarketsTeam&) const = default;
};

} // namespace drovo
