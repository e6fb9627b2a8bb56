#include "Core/Persistence/Objects/MarketsPlaySmartAuctionObject.hpp"

namespace drovo {

std::string MarketsPlaySmartAuctionObject::key(const std::string& auctionId, std::int64_t userId, std::int64_t leagueId,
                                               const std::string& marketId, const std::string& division) {
    const char separator = '\x1f';
    return auctionId + separator + std::to_string(userId) + separator + std::to_string(leagueId) + separator + marketId +
           separator + division;
}

} // namespace drovo
