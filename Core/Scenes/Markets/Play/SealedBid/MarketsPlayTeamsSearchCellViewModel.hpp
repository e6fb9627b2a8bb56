#pragma once
#include <cstdint>
#include <string>

#include "Core/Scenes/Markets/List/MarketsSharedRecords.hpp"

namespace drovo {

struct MarketsPlayTeamsSearchCellViewModel {
    std::int64_t teamId = 0;
    std::string logoURL;
    std::string teamName;
    std::string managerName;
    bool operator==(const MarketsPlayTeamsSearchCellViewModel&) const = default;
};

} // namespace drovo
