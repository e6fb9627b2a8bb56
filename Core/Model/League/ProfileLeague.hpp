#pragma once
// A league of the user's list as the match detail's league choice shows it.
#include <cstdint>
#include <string>

#include "Core/Model/League/LeagueKind.hpp"

namespace drovo {

struct ProfileLeague {
    std::int64_t id = 0;
    std::string name;
    std::string logoURL;
    bool isVisible = false;
    LeagueKind kind = LeagueKind::standard;
    bool operator==(const ProfileLeague&) const = default;
};

} // namespace drovo
