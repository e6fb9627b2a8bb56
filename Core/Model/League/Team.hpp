#pragma once
// A fantasy team as the screens show it.
#include <cstdint>
#include <string>
#include <vector>

namespace drovo {

struct Team {
    std::int64_t id = 0;
    std::string name;
    std::int64_t sponsorId = 0;
    std::string shirtURL;
    std::string logoURL;
    std::vector<std::int64_t> coachesId;
    std::string division;
    bool operator==(const Team&) const = default;
};

} // namespace drovo
