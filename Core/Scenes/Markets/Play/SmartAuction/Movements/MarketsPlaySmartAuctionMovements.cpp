/*
 * Connects the market's ended auctions and released players to the shared movements screens: it
 * maps list types both ways, turns the shared router's calls into routes and supplies the paged
 * repository with its requests. Pages flow through closures that share one held service for the
 * cursor but send each request from a copy of it. An ended auction's detail comes from a single
 * request function, used by the repository and by the opener, which asks for the detail first and
 * navigates from the step built out of the answer.
 */
#include "Core/Scenes/Markets/Play/SmartAuction/Movements/MarketsPlaySmartAuctionMovements.hpp"

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindRequests.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindRouters.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovement.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayPagedMovementsRepository.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionServices.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/Rx.hpp"

namespace drovo {

MarketsPlayMovementsListType marketsPlayMovementsListType(MarketsPlaySmartAuctionMovementsListType type) {
    // Auctions map to the shared movements and back again; a value other than auctions lands on
    // releasedPlayers.
    return type == MarketsPlaySmartAuctionMovementsListType::auctions ? MarketsPlayMovementsListType::movements
                                                                      : MarketsPlayMovementsListType::releasedPlayers;
}

MarketsPlaySmartAuctionMovementsListType marketsPlaySmartAuctionMovementsListType(MarketsPlayMovementsListType type) {
    // One test decides, so a shared type other than movements, even one added later, becomes
    // releasedPlayers with no compiler warning.
    return type == MarketsPlayMovementsListType::movements ? MarketsPlaySmartAuctionMovementsListType::auctions
                                                           : MarketsPlaySmartAuctionMovementsListType::releasedPlayers;
}

namespace {

// The shared screens' navigation as the market's routes; an ended auction's row opens its detail.
class MarketsPlaySmartAuctionMovementsRouter
    : public MarketsPlayKindMovementsRouter<MarketsPlaySmartAuctionRoute, MarketsPlayKindMovementsPopups::routed> {
public:
    using MarketsPlayKindMovementsRouter::MarketsPlayKindMovementsRouter;
    // The detail arrives already loaded, so the route is triggered at once with no request.
    void auctionDetail(const MarketsPlaySmartAuctionClosedDetail& detail) override {
        router_.trigger(MarketsPlaySmartAuctionRoute::auctionDetail(detail));
    }
};

} // namespace

std::shared_ptr<MarketsPlayMovementsRouter> makeMarketsPlaySmartAuctionMovementsRouter(
    ui::StrongRouter<MarketsPlaySmartAuctionRoute> router) {
    // The concrete class stays private to this source; callers hold it through the shared router
    // interface.
    return std::make_shared<MarketsPlaySmartAuctionMovementsRouter>(std::move(router));
}

// ---- one team's or player's movements

MarketsPlayKindOpeningDetailViewModel::Open marketsPlaySmartAuctionClosedAuctionOpener(
    const MarketsPlaySmartAuctionItem& item, ui::WeakRouter<MarketsPlaySmartAuctionRoute> router) {
    using Row = MarketsPlayKindOpeningDetailViewModel::Row;
    using Step = MarketsPlayKindOpeningDetailViewModel::Step;
    // Every row (a cancelled one too) opens its ended auction's detail.
    return [division = item.division, marketId = item.id,
            router](const Row& row) -> std::optional<rx::Observable<fnd::Result<Step>>> {
        std::string auctionId;
        // A row's player model wins over its team model. With a playerModel whose movementId is
        // "12", auction "12" is asked for in the division and market captured from the item.
        if (row.playerModel) auctionId = row.playerModel->movementId;
        else if (row.teamModel) auctionId = row.teamModel->movementId;
        // No path returns nullopt: the row is answered with a request, and the handler turns its
        // detail into the step to run.
        return marketsPlayAnswerAs<Step>(marketsPlaySmartAuctionClosedDetailRequest(division, marketId, auctionId),
                                         [router](const MarketsPlaySmartAuctionClosedDetail& detail) -> Step {
                                             // Navigation waits until the step is run. The init
                                             // capture copies the router without the const of the
                                             // enclosing closure, and mutable keeps that copy
                                             // non-const for trigger.
                                             return [router = router, detail]() mutable {
                                                 router.trigger(MarketsPlaySmartAuctionRoute::auctionDetail(detail));
                                             };
                                         });
    };
}

rx::Observable<fnd::Result<MarketsPlaySmartAuctionClosedDetail>> marketsPlaySmartAuctionClosedDetailRequest(
    const std::string& division, const std::string& marketId, const std::string& auctionId) {
    // The order here is division, market, auction; all three are strings, so a swap would still
    // compile.
    MarketsPlaySmartAuctionClosedDetailService service(division, marketId, auctionId);
    return marketsPlayRequestAs<MarketsPlaySmartAuctionClosedDetail>(service);
}

// ---- one list of the market

MarketsPlaySmartAuctionClosedAuctionsNetworkRepository::MarketsPlaySmartAuctionClosedAuctionsNetworkRepository(
    std::shared_ptr<MarketsPlaySmartAuctionMovementsService> held, MarketsPlaySmartAuctionMovementsListType listType)
    // The cursor is the service's too: its requests carry it, and readers of the service see it.
    : MarketsPlayPagedMovementsRepository(
          // Each page's request on a copy of the service with that cursor: a page asked later cannot move another's.
          [held](const std::optional<std::string>& cursor) {
              // The base is built before the members, so these closures copy held before it is
              // moved into service, and both then share one object. held must not be null, since
              // its lastId() is read while the base is being built.
              auto page = *held;
              // Set on the copy alone: with held at "a" and a page asked for "b", the request
              // carries "b" while held keeps "a" until the cursor setter below moves it.
              page.setLastId(cursor);
              return page.sharedPage();
          },
          {held->lastId(), true, [held](const std::optional<std::string>& cursor) { held->setLastId(cursor); },
           [listType](const std::string& division, const std::string& marketId, bool isTeam, std::int64_t id) {
               // These services take the market before the division, the reverse of the closure's
               // own parameters. The list type is fixed at construction, so a team's or player's
               // page stays on the same list as this repository.
               if (isTeam) return MarketsPlaySmartAuctionTeamMovementsService(marketId, division, id, listType).sharedPage();
               return MarketsPlaySmartAuctionPlayerMovementsService(marketId, division, id, listType).sharedPage();
           },
           "eDate"}),
      service(std::move(held)),
      listType(listType) {}

MarketsPlaySmartAuctionClosedAuctionsNetworkRepository::~MarketsPlaySmartAuctionClosedAuctionsNetworkRepository() = default;

rx::Observable<fnd::VoidResult> MarketsPlaySmartAuctionClosedAuctionsNetworkRepository::deleteMovement(
    const std::string& division, const std::string& marketId, const std::string& auctionId) {
    // This local service hides the member of the same name, so a deletion leaves the paging cursor
    // alone.
    MarketsPlaySmartAuctionDeleteMovementService service(division, marketId, auctionId);
    // false: the server kept the auction; never shown as done.
    return MarketsPlayPagedMovementsRepository::confirmedDeletion(marketsPlayRequest(service));
}

rx::Observable<fnd::Result<MarketsPlaySmartAuctionClosedDetail>>
MarketsPlaySmartAuctionClosedAuctionsNetworkRepository::auctionDetail(const std::string& division, const std::string& marketId,
                                                                      const std::string& auctionId) {
    // Takes the same path as the opener; the held service and its cursor play no part.
    return marketsPlaySmartAuctionClosedDetailRequest(division, marketId, auctionId);
}

} // namespace drovo
