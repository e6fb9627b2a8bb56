#pragma once
// A player a market offers or the user owns, as far as the shared market
// rules read it. The market kinds build it from their own records.
#include <cstdint>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Play/MarketsPlayerRole.hpp"

namespace drovo {

struct MarketsPlayGenericFreeAgent {
    std::int64_t id = 0;
    std::string playerName;
    // Credits.
    std::int64_t currentQuotation = 0;
    std::vector<MarketsPlayerRole> classicRoles;
    std::vector<MarketsPlayerRole> velandraRoles;
    bool operator==(const MarketsPlayGenericFreeAgent&) const = default;
};

} // namespace drovo
