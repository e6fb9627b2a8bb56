/*
 * Fetches smart-auction data over the network and turns the DTOs into the models the screens use,
 * while player lookups are handed to the Realm repository. Both repository classes get an
 * auction's detail through one shared request, so its mapping is the same whichever of them asks.
 * Detail and list requests emit a result that holds either the models or the error, whereas the
 * market item is emitted bare.
 */
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionRepository.hpp"

#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionItem.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionServices.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindRequests.hpp"

namespace drovo {

rx::Observable<fnd::Result<MarketsPlaySmartAuctionDetail>> marketsPlaySmartAuctionDetailRequest(
    const std::string& division, const std::string& marketId, const std::string& auctionId) {
    using Answer = fnd::Result<MarketsPlaySmartAuctionDetail>;
    MarketsPlaySmartAuctionDetailService service(division, marketId, auctionId);
    return marketsPlayRequest(service)
        .map([](const fnd::Result<MarketsPlaySmartAuctionDetailDTO>& result) -> Answer {
            // A failed answer is passed on as an ordinary emitted value, so subscribers must check
            // the result rather than wait for a stream error.
            if (result.isFailure()) return result.error();
            // The DTO is passed by address and is only guaranteed to live during this callback, so
            // the model must not hold on to the pointer.
            return MarketsPlaySmartAuctionDetail(&result.value());
        });
}

std::optional<MarketsPlayer> NetworkMarketsPlaySmartAuctionRepository::player(std::int64_t id) const {
    // The qualifier matters: a plain player(id) would name this same method and recurse without
    // end.
    return RealmMarketsPlayRepository::player(id);
}

std::optional<MarketsPlayGenericFreeAgent> NetworkMarketsPlaySmartAuctionRepository::freeAgent(std::int64_t id,
                                                                                              bool isVelandra) const {
    return RealmMarketsPlayRepository::freeAgent(id, isVelandra);
}

rx::Observable<MarketsPlaySmartAuctionItem> NetworkMarketsPlaySmartAuctionRepository::fetchItem(
    const std::string& division, const std::string& marketId) const {
    MarketsPlaySmartAuctionItemService service(division, marketId);
    // The emitted type has no place for a failure, unlike the requests that go through
    // marketsPlayRequest.
    return service.requestObservable(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main())
        .map([](const MarketsPlaySmartAuctionItemDTO& dto) { return MarketsPlaySmartAuctionItem(dto); });
}

rx::Observable<fnd::Result<MarketsPlaySmartAuctionDetail>> NetworkMarketsPlaySmartAuctionRepository::fetchAuctionDetail(
    const std::string& division, const std::string& marketId, const std::string& auctionId) const {
    return marketsPlaySmartAuctionDetailRequest(division, marketId, auctionId);
}

rx::Observable<fnd::Result<std::vector<MarketsPlaySmartAuction>>> DefaultMarketsPlaySmartAuctionListNetworkRepository::auctions(
    const std::string& division, const std::string& marketId) const {
    using Answer = fnd::Result<std::vector<MarketsPlaySmartAuction>>;
    MarketsPlaySmartAuctionListService service(division, marketId);
    return marketsPlayRequest(service)
        .map([](const fnd::Result<std::vector<MarketsPlaySmartAuctionDTO>>& result) -> Answer {
            if (result.isFailure()) return result.error();
            std::vector<MarketsPlaySmartAuction> out;
            out.reserve(result.value().size());
            // Keeps the server's order; an empty list gives a successful, empty vector, not a
            // failure.
            for (const auto& dto : result.value()) out.emplace_back(dto);
            return out;
        });
}

rx::Observable<fnd::Result<MarketsPlaySmartAuctionDetail>> DefaultMarketsPlaySmartAuctionListNetworkRepository::auctionDetail(
    const std::string& division, const std::string& marketId, const std::string& auctionId) const {
    return marketsPlaySmartAuctionDetailRequest(division, marketId, auctionId);
}

} // namespace drovo
