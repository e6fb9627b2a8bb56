#pragma once
// The rounds of sealed-bid and smart-auction markets, shared with the play
// side of those markets, and the values that hand a market's rounds to the
// wizard's new-round cells. Role sets walk by ascending role number, which
// is also the order their codes are sent in.
#include <set>
#include <string>
#include <vector>

#include "Core/Scenes/Shared/Markets/MarketsPlayerRole.hpp"
#include "Platform/Foundation/Date.hpp"

namespace drovo {

struct MarketsCreateSealedBidRound {
    std::string id;
    fnd::Date startDate;
    fnd::Date endDate;
    std::set<MarketsPlayerRole> roles;
    bool operator==(const MarketsCreateSealedBidRound&) const = default;
};

// No identifier: two rounds with the same end and roles are the same round.
struct MarketsCreateSmartAuctionRound {
    fnd::Date endDate;
    std::set<MarketsPlayerRole> roles;
    bool operator==(const MarketsCreateSmartAuctionRound&) const = default;
};

struct MarketsCreateSealedBidRoundStructure {
    std::vector<MarketsCreateSealedBidRound> savedRounds;
    std::vector<MarketsPlayerRole> availableRoles;
    fnd::Date marketStartDate;
};

struct MarketsCreateSmartAuctionRoundStructure {
    std::vector<MarketsCreateSmartAuctionRound> savedRounds;
    std::vector<MarketsPlayerRole> availableRoles;
    fnd::Date marketStartDate;
    // Minutes.
    std::int64_t timeout = 0;
};

} // namespace drovo
