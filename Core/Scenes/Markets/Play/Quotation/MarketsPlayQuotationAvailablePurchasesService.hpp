/*
 * Describes the GET request that reads one team's purchases as a 64-bit integer, with the
 * division, market and team all carried in the path.
 */
#pragma once
#include <cstdint>
#include <string>

#include "Core/Network/MarketsService.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationRosterService.hpp"
#include "Core/Scenes/Markets/Play/Roster/Network/MarketsPlayRosterServices.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

// The purchases left to one team; the repository sets the team before each request.
class MarketsPlayQuotationAvailablePurchasesService
    : public MarketsService<MarketsPlayQuotationAvailablePurchasesService, std::int64_t> {
public:
    // The default of 0 lets the service be built before a team is known.
    MarketsPlayQuotationAvailablePurchasesService(std::string division, std::string marketId, std::int64_t teamId = 0)
        : division(std::move(division)), marketId(std::move(marketId)), teamId(teamId) {}
    std::string path() const {
        // Built from the current fields at each call, so a changed teamId shows in the next path;
        // for team 42 it ends in "/42".
        return marketsPlayKindPath(marketsQuotationLists.prefix, "action/purchase/", division, marketId) + "/" +
               std::to_string(teamId);
    }
    http::HTTPMethod method() const { return http::HTTPMethod::get; }

    std::string division;
    std::string marketId;
    std::int64_t teamId;
};

} // namespace drovo
