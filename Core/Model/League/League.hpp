#pragma once
// A league as the screens use it.
#include <cstdint>
#include <string>
#include <vector>

#include "Core/Model/League/LeagueType.hpp"

namespace drovo {

struct League {
    std::int64_t id = 0;
    std::string name;
    std::string logoURL;
    bool isVisible = true;
    LeagueType type = LeagueType::classic;
    std::vector<std::string> divisions;
};

} // namespace drovo
