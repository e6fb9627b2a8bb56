#pragma once
// A followed auction, kept on the device for one user, league, market and
// division. Only `auctionId` is read back; the player, team and end are a
// snapshot of the auction when it was followed. Included by .cpp files only.
#include <cstdint>
#include <string>

#include "CoreExport.hpp"
#include "Platform/ObjectStore/Model.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlaySmartAuctionObject : public odb::Model<MarketsPlaySmartAuctionObject> {
public:
    static constexpr const char* className = "MarketsPlaySmartAuctionObject";
    odb::Text id{this, "id", "", odb::primaryKey};
    odb::Text auctionId{this, "auctionId"};
    odb::Int playerId{this, "playerId"};
    odb::Int teamId{this, "teamId"};
    odb::DateField endingDate{this, "endingDate"};
    odb::Int userId{this, "userId"};
    odb::Int leagueId{this, "leagueId"};
    odb::Text marketId{this, "marketId"};
    odb::Text division{this, "division"};

    // The five parts joined by U+001F, which no identifier holds, so
    // "x1" + "12" and "x11" + "2" name two records.
    static std::string key(const std::string& auctionId, std::int64_t userId, std::int64_t leagueId, const std::string& marketId,
                           const std::string& division);
};

} // namespace drovo
