/*
 * Builds the request for one page of trade proposals, whichever list is wanted. The words,
 * division, market, optional team and current cursor make up the path, and requestPage runs the
 * request through the MarketsService base. Callers can hold any list by the
 * MarketsPlayTradesProposalsListService interface, set lastId between calls and ask again on the
 * same object.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "Core/Network/MarketsService.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindWireFields.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailViewModel.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterOptions.hpp"
#include "Core/Scenes/Markets/Play/Roster/Network/MarketsPlayRosterServices.hpp"
#include "Core/Scenes/Markets/Play/Trades/Network/MarketsPlayTradesProposalsListResponseDTO.hpp"
#include "Core/Scenes/Markets/Play/Trades/Network/MarketsPlayTradesProposalsListService.hpp"
#include "Core/Scenes/Markets/Play/Trades/Network/MarketsPlayTradesRosterService.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Foundation/JsonFields.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo {

// One endpoint for the four lists, told apart by their words ("sent/",
// "received/", "accepted/", "accepted/team/" with the team after the market);
// each list names it.
class MarketsPlayTradesListEndpoint
    : public MarketsService<MarketsPlayTradesListEndpoint, MarketsPlayTradesProposalsListResponseDTO>,
      public MarketsPlayTradesProposalsListService {
public:
    MarketsPlayTradesListEndpoint(const char* words, std::string marketId, std::string division,
                                  std::optional<std::string> cursor, std::optional<std::int64_t> team = std::nullopt)
        : words(words), marketId(std::move(marketId)), division(std::move(division)), teamId(team) {
        // lastId is a member of the interface base, so it cannot appear in the initialiser list
        // above and is assigned here.
        lastId = std::move(cursor);
    }
    // Put together anew on each call, so a changed lastId shows up in the next path without
    // rebuilding the endpoint.
    std::string path() const {
        // Tests presence, not value: team 7 adds "/7" after the market, team 0 would still add
        // "/0", and no team adds nothing.
        const std::string owner = teamId ? "/" + std::to_string(*teamId) : std::string();
        return marketsPlayKindPath(marketsPlayTradesPrefix.text, words, division, marketId) + owner + marketsCursorQuery(lastId);
    }
    std::string listPath() const override { return path(); }
    http::HTTPMethod method() const { return http::HTTPMethod::get; }
    rx::Observable<fnd::Result<Page>> requestPage() const override {
        return requestResultObservable(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main());
    }

    // Only the pointer is kept, so the text must outlive the endpoint; a string literal or a
    // template argument's text does.
    const char* words;
    std::string marketId;
    std::string division;
    std::optional<std::int64_t> teamId;
};

// The three lists of the whole market, named by their words.
template <MarketsCreateKeyText Words>
class MarketsPlayTradesMarketListService : public MarketsPlayTradesListEndpoint {
public:
    // Supplies just the words. The service base is bound to MarketsPlayTradesListEndpoint and
    // path() is not virtual, so a path() declared here would be ignored by listPath().
    MarketsPlayTradesMarketListService(std::string marketId, std::string division, std::optional<std::string> cursor)
        : MarketsPlayTradesListEndpoint(Words.text, std::move(marketId), std::move(division), std::move(cursor)) {}
};

using MarketsPlayTradesSentProposalsService = MarketsPlayTradesMarketListService<"sent/">;

} // namespace drovo
