#pragma once
// The bid kinds' movement pages (the smart auction's ended auctions and
// released players, the sealed bids' closed envelopes and released players):
// the kind's prefix ("v1/smartauction/", "v1/sealedbid/") and the list's
// words, then division "/" market, each one percent-encoded path segment,
// one team's or player's identifier after them, and the cursor as the
// "lastId" query value ("?lastId=" and nothing on the first page). The
// shared detail pages them as JSON records; its owner rewrites the cursor
// between pages. Included by .cpp files only.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "Core/Network/MarketsService.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovement.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionDTO.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Http/URLEncoding.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo {

// A page of a bid kind's list as the shared screens read it: its records as JSON objects.
template <class Record>
MarketsPlayMovementsResponse marketsPlayBidMovementsResponse(const MarketsPlayBidMovementsPage<Record>& page) {
    MarketsPlayMovementsResponse out;
    if (page.auct) out.items = marketsPlayMovementRecordsOf(*page.auct);
    out.lastId = page.lstid;
    return out;
}

// `Response` is the kind's page record (a `MarketsPlayBidMovementsPage`).
template <class Response>
class MarketsPlayKindBidKindPageService : public MarketsService<MarketsPlayKindBidKindPageService<Response>, Response>,
                                          public MarketsPlayMovementDetailService {
public:
    MarketsPlayKindBidKindPageService(const char* prefix, std::string words, std::string marketId, std::string division,
                                      std::optional<std::string> cursor = std::nullopt,
                                      std::optional<std::int64_t> subjectId = std::nullopt)
        : prefix(prefix),
          words(std::move(words)),
          marketId(std::move(marketId)),
          division(std::move(division)),
          cursor(std::move(cursor)),
          subjectId(subjectId) {}
    http::HTTPMethod method() const { return http::HTTPMethod::get; }
    std::string path() const {
        std::string path = marketsPlayKindPath(prefix, words, division, marketId);
        if (subjectId) path += "/" + std::to_string(*subjectId);
        return path + "?lastId=" + http::URLEncoding::escape(cursor.value_or(""));
    }
    const std::optional<std::string>& lastId() const override { return cursor; }
    void setLastId(std::optional<std::string> value) override { cursor = std::move(value); }
    void requestPage(const dispatch::QueuePtr& queue, const dispatch::QueuePtr& completionQueue,
                     Completion completion) const override {
        this->request(queue, completionQueue, [completion = std::move(completion)](fnd::Result<Response> page) {
            if (!page) return completion(page.error());
            completion(marketsPlayBidMovementsResponse(page.value()));
        });
    }
    // This page (the cursor held now) as the shared screens read it: asked on a utility queue, answered on the main queue.
    rx::Observable<fnd::Result<MarketsPlayMovementsResponse>> sharedPage() const {
        return this->requestResultObservable(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main())
            .map([](const fnd::Result<Response>& page) -> fnd::Result<MarketsPlayMovementsResponse> {
                if (page.isFailure()) return page.error();
                return marketsPlayBidMovementsResponse(page.value());
            });
    }
    using MarketsService<MarketsPlayKindBidKindPageService<Response>, Response>::request;

    const char* prefix;
    std::string words;
    std::string marketId;
    std::string division;
    std::optional<std::string> cursor;
    std::optional<std::int64_t> subjectId;
};

} // namespace drovo
