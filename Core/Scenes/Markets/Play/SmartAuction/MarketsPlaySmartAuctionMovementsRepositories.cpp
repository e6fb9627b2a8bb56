/*
 * Loads the movements of a smart-auction market page by page and answers the single requests
 * around them: details, first pages and deletions. Both repositories keep records, cursor and
 * loading flag in a shared pages object, and a callback copies the cursor back to the service. A
 * page request goes from the service through a mapping to records and cursor, then to the paging
 * helper. The detail repository sets the cursor on its shared service, while the list repository
 * gives each page a copy of the service.
 */
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionMovementsRepositories.hpp"

#include "Core/Helper/LocalizedString.hpp"
#include "Core/Helper/CursorPages.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovement.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionDTO.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionServices.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo {

namespace {

using MarketsPlaySmartAuctionPage = fnd::Result<MarketsPlaySmartAuctionMovementsResponse>;

// Requests take this queue for their work and the main queue for their answers, which is where the
// repositories' state is read and changed.
dispatch::QueuePtr marketsPlaySmartAuctionWorkQueue() { return dispatch::Queue::global(dispatch::QoS::utility); }

// One request of the service's page per subscription, with the cursor it holds then.
rx::Observable<MarketsPlaySmartAuctionPage> marketsPlaySmartAuctionPageRequest(
    std::shared_ptr<const MarketsPlaySmartAuctionMovementDetailService> service) {
    // The closure runs once per subscription and holds the service by shared pointer, so the
    // service outlives the caller's own reference.
    return rx::Observable<MarketsPlaySmartAuctionPage>::create(
        [service](const rx::Observer<MarketsPlaySmartAuctionPage>& observer) {
            // A failed request also arrives through onNext, inside the Result. This closure sends
            // no completion, so code downstream must not wait for one.
            service->requestPage(marketsPlaySmartAuctionWorkQueue(), dispatch::Queue::main(),
                                 [observer](MarketsPlaySmartAuctionPage page) { observer.onNext(page); });
            // There is nothing to dispose of here, so dropping the subscription does not cancel a
            // request that has already started.
            return rx::Disposable::empty();
        });
}

// A template because the team and player services are different types; it needs only
// requestResultObservable from them. Callers pass temporaries, so the observable must not rely on
// the service object still existing after this call.
template <class Service>
rx::Observable<MarketsPlaySmartAuctionPage> marketsPlaySmartAuctionFirstPage(const Service& service) {
    return service.requestResultObservable(marketsPlaySmartAuctionWorkQueue(), dispatch::Queue::main());
}

using MarketsPlaySmartAuctionCursorPage = CursorPage<MarketsPlaySmartAuctionClosedDTO>;

// A page of the service's request as the paging helper reads it.
rx::Observable<fnd::Result<MarketsPlaySmartAuctionCursorPage>> marketsPlaySmartAuctionCursorPage(
    std::shared_ptr<const MarketsPlaySmartAuctionMovementDetailService> service) {
    using Answer = fnd::Result<MarketsPlaySmartAuctionCursorPage>;
    return marketsPlaySmartAuctionPageRequest(std::move(service)).map([](const MarketsPlaySmartAuctionPage& page) -> Answer {
        // The error must be passed on first, since value() is meaningful only for a successful
        // page.
        if (page.isFailure()) return page.error();
        // Only the records and the cursor are kept: auct fills the page's items and lstid its
        // cursor, for the helper to continue from.
        return MarketsPlaySmartAuctionCursorPage{page.value().auct, page.value().lstid};
    });
}

} // namespace

// The cursor is the service's too: its requests carry it, and readers of the service see it.
struct MarketsPlaySmartAuctionMovementsPages : CursorPages<MarketsPlaySmartAuctionClosedDTO> {};

rx::Observable<fnd::Result<MarketsPlaySmartAuctionClosedDetail>> marketsPlaySmartAuctionClosedDetailRequest(
    const std::string& division, const std::string& marketId, const std::string& auctionId) {
    using Answer = fnd::Result<MarketsPlaySmartAuctionClosedDetail>;
    // The service lives only for this call, so the observable returned below has to carry what it
    // needs by itself.
    MarketsPlaySmartAuctionClosedDetailService service(division, marketId, auctionId);
    return service.requestResultObservable(marketsPlaySmartAuctionWorkQueue(), dispatch::Queue::main())
        .map([](const fnd::Result<MarketsPlaySmartAuctionClosedDetailDTO>& result) -> Answer {
            if (result.isFailure()) return result.error();
            // The transfer object is converted to the detail record only on success, so both
            // repositories hand their callers the same finished type.
            return MarketsPlaySmartAuctionClosedDetail(result.value());
        });
}

// ---- one team's or one player's movements

DefaultMarketsPlaySmartAuctionMovementDetailNetworkRepository::DefaultMarketsPlaySmartAuctionMovementDetailNetworkRepository(
    std::shared_ptr<MarketsPlaySmartAuctionMovementDetailService> service, Records items, bool isLoading)
    : service(std::move(service)), pages_(std::make_shared<MarketsPlaySmartAuctionMovementsPages>()) {
    // Starts from records the caller already has instead of fetching a first page: with 20 items
    // and a cursor in the service, the next load asks for the page after those 20.
    pages_->items = std::move(items);
    // this-> is essential: the plain name means the constructor's parameter, which was moved from
    // above and is now null.
    pages_->lastId = this->service->lastId();
    pages_->isLoading = isLoading;
    // Captures the service and not this, so the callback stays valid even if the pages object
    // outlives the repository, and no ownership cycle arises.
    pages_->onCursor = [held = this->service](const std::optional<std::string>& cursor) { held->setLastId(cursor); };
}

DefaultMarketsPlaySmartAuctionMovementDetailNetworkRepository::~DefaultMarketsPlaySmartAuctionMovementDetailNetworkRepository() =
    default;

const DefaultMarketsPlaySmartAuctionMovementDetailNetworkRepository::Records&
DefaultMarketsPlaySmartAuctionMovementDetailNetworkRepository::items() const {
    return pages_->items;
}

// Replaces the records only. The cursor and the loading flag stay as they were, so the next page
// is still the one after the old cursor.
void DefaultMarketsPlaySmartAuctionMovementDetailNetworkRepository::setItems(Records items) { pages_->items = std::move(items); }

// A cursor's presence is the whole test; the number of records plays no part.
bool DefaultMarketsPlaySmartAuctionMovementDetailNetworkRepository::hasMore() const { return pages_->lastId.has_value(); }

bool DefaultMarketsPlaySmartAuctionMovementDetailNetworkRepository::isLoading() const { return pages_->isLoading; }

void DefaultMarketsPlaySmartAuctionMovementDetailNetworkRepository::setIsLoading(bool loading) { pages_->isLoading = loading; }

rx::Observable<DefaultMarketsPlaySmartAuctionMovementDetailNetworkRepository::Records>
DefaultMarketsPlaySmartAuctionMovementDetailNetworkRepository::loadNextPage() {
    // Raised before the helper is called, so a caller that checks isLoading sees the load even
    // before anyone subscribes. The flag is not tested here: holding back a second call is up to
    // the caller.
    pages_->isLoading = true;
    return MarketsPlaySmartAuctionMovementsPages::loadNextPage(
        pages_, [held = service](const std::optional<std::string>& cursor) {
            // Has to come before the request, which reads the cursor from the service when it is
            // subscribed to; otherwise it would ask for the wrong page.
            held->setLastId(cursor);
            return marketsPlaySmartAuctionCursorPage(held);
        });
}

rx::Observable<fnd::Result<MarketsPlaySmartAuctionClosedDetail>>
DefaultMarketsPlaySmartAuctionMovementDetailNetworkRepository::closedAuctionDetail(const std::string& division,
                                                                                 const std::string& marketId,
                                                                                 const std::string& auctionId) const {
    // Stands apart from the paging: the records, the cursor and the loading flag are left alone.
    return marketsPlaySmartAuctionClosedDetailRequest(division, marketId, auctionId);
}

// ---- one list of the market

MarketsPlaySmartAuctionClosedAuctionsNetworkRepository::MarketsPlaySmartAuctionClosedAuctionsNetworkRepository(
    std::shared_ptr<MarketsPlaySmartAuctionMovementsService> service, MarketsPlaySmartAuctionMovementsListType listType)
    : service(std::move(service)), listType(listType), pages_(std::make_shared<MarketsPlaySmartAuctionMovementsPages>()) {
    // Unlike the detail repository, this one starts without records, taking only the service's
    // cursor. As above, this-> avoids the moved-from parameter.
    pages_->lastId = this->service->lastId();
    // Keeps the shared service's cursor in step with the pages, which matters here because the
    // page requests themselves run on copies and never write to it.
    pages_->onCursor = [held = this->service](const std::optional<std::string>& cursor) { held->setLastId(cursor); };
}

MarketsPlaySmartAuctionClosedAuctionsNetworkRepository::~MarketsPlaySmartAuctionClosedAuctionsNetworkRepository() = default;

const MarketsPlaySmartAuctionClosedAuctionsNetworkRepository::Records&
MarketsPlaySmartAuctionClosedAuctionsNetworkRepository::items() const {
    return pages_->items;
}

void MarketsPlaySmartAuctionClosedAuctionsNetworkRepository::setItems(Records items) { pages_->items = std::move(items); }

// If the service starts without a cursor, this is false before the first page too, so it cannot
// tell a caller whether the list was ever loaded.
bool MarketsPlaySmartAuctionClosedAuctionsNetworkRepository::hasMore() const { return pages_->lastId.has_value(); }

bool MarketsPlaySmartAuctionClosedAuctionsNetworkRepository::isLoading() const { return pages_->isLoading; }

// Only records the state; it neither starts nor stops a request.
void MarketsPlaySmartAuctionClosedAuctionsNetworkRepository::setIsLoading(bool loading) { pages_->isLoading = loading; }

namespace smart_auction_movements_detail {

// Each page's request on a copy of the service with that cursor: a page asked later cannot move another's.
auto listPageFetch(std::shared_ptr<const MarketsPlaySmartAuctionMovementsService> service) {
    // The copy is made when the helper asks for a page, not when this function is called. The auto
    // return type also means the definition must stay above the methods that use it.
    return [service](const std::optional<std::string>& cursor) {
        // Copying brings along the service's other settings, so only the cursor needs setting. The
        // request's closure holds the copy, which keeps it alive after this lambda returns.
        auto page = std::make_shared<MarketsPlaySmartAuctionMovementsService>(*service);
        page->setLastId(cursor);
        return marketsPlaySmartAuctionCursorPage(page);
    };
}

} // namespace smart_auction_movements_detail

rx::Observable<fnd::Result<MarketsPlaySmartAuctionClosedAuctionsNetworkRepository::Records>>
MarketsPlaySmartAuctionClosedAuctionsNetworkRepository::reload() {
    // Passes the same pages object that loadNextPage uses, which lets the helper tell answers from
    // before the restart from those after it. The loading flag is not set in this method itself.
    return MarketsPlaySmartAuctionMovementsPages::restartAndLoadFirstPage(pages_,
                                                                          smart_auction_movements_detail::listPageFetch(service));
}

rx::Observable<MarketsPlaySmartAuctionClosedAuctionsNetworkRepository::Records>
MarketsPlaySmartAuctionClosedAuctionsNetworkRepository::loadNextPage() {
    // Set at the call rather than at subscription, as in the detail repository, and again without
    // refusing a call made during a load.
    pages_->isLoading = true;
    return MarketsPlaySmartAuctionMovementsPages::loadNextPage(pages_, smart_auction_movements_detail::listPageFetch(service));
}

rx::Observable<fnd::Result<MarketsPlaySmartAuctionMovementsResponse>>
MarketsPlaySmartAuctionClosedAuctionsNetworkRepository::teamMovements(const std::string& division,
                                                                      const std::string& marketId,
                                                                      std::int64_t teamId) const {
    // This service takes the market before the division, the reverse of this method's own
    // parameters. Both are strings, so a swap would compile and ask for the wrong thing. The
    // response is returned whole and the list's own pages do not change.
    return marketsPlaySmartAuctionFirstPage(MarketsPlaySmartAuctionTeamMovementsService(marketId, division, teamId, listType));
}

rx::Observable<fnd::Result<MarketsPlaySmartAuctionMovementsResponse>>
MarketsPlaySmartAuctionClosedAuctionsNetworkRepository::playerMovements(const std::string& division,
                                                                        const std::string& marketId,
                                                                        std::int64_t playerId) const {
    // The market comes first here as well. Team and player ids share one integer type, so the
    // choice of service is what gives the id its meaning.
    return marketsPlaySmartAuctionFirstPage(
        MarketsPlaySmartAuctionPlayerMovementsService(marketId, division, playerId, listType));
}

rx::Observable<fnd::VoidResult> MarketsPlaySmartAuctionClosedAuctionsNetworkRepository::deleteMovement(
    const std::string& division, const std::string& marketId, const std::string& auctionId) const {
    // Here the division comes first, unlike in the two movement services. The stored records are
    // not touched: after a success the auction remains in items() until the caller uses setItems
    // or reloads.
    MarketsPlaySmartAuctionDeleteMovementService service(division, marketId, auctionId);
    // false: the server kept the auction; never shown as done.
    return MarketsPlayPagedMovementsRepository::confirmedDeletion(
        service.requestResultObservable(marketsPlaySmartAuctionWorkQueue(), dispatch::Queue::main()));
}

rx::Observable<fnd::Result<MarketsPlaySmartAuctionClosedDetail>>
MarketsPlaySmartAuctionClosedAuctionsNetworkRepository::closedAuctionDetail(const std::string& division,
                                                                          const std::string& marketId,
                                                                          const std::string& auctionId) const {
    // Uses the same request as the detail repository, so an auction opened from either place is
    // converted in the same way.
    return marketsPlaySmartAuctionClosedDetailRequest(division, marketId, auctionId);
}

} // namespace drovo
