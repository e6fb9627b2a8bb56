/*
 * Translates between the smart-auction market's movement pages and the shared form that the common
 * list and detail screens read. List pages come through the list adapter and detail pages through
 * the service adapter, and both convert the market's records on the way out. When a team or player
 * is opened, the shared page is turned back into the market's page to travel in a route, and the
 * detail view model converts it once more. Paging state stays in the wrapped repository or
 * service; the list adapter keeps only a converted copy of the records.
 */
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionMovements.hpp"

#include "Core/Helper/LocalizedString.hpp"
#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/List/MarketsListCell.hpp"
#include "Core/Scenes/Markets/List/MarketsListCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayCartKit.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovement.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionDTO.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionMovementDetailController.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionMovementDetailViewModel.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionMovementsContainerController.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionMovementsListViewModel.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionMovementsRepositories.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionServices.hpp"
#include "Platform/Foundation/JsonCoding.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo {

// Two-way choice: whatever isn't auctions becomes releasedPlayers, so a new enum value would land
// there silently until this function and its inverse below handle it.
MarketsPlayMovementsListType marketsPlayMovementsListType(MarketsPlaySmartAuctionMovementsListType type) {
    return type == MarketsPlaySmartAuctionMovementsListType::auctions ? MarketsPlayMovementsListType::movements
                                                                      : MarketsPlayMovementsListType::releasedPlayers;
}

// Undoes the mapping above: auctions becomes movements and comes back as auctions. The route needs
// the market's own type, while the shared screens hand over theirs.
MarketsPlaySmartAuctionMovementsListType marketsPlaySmartAuctionMovementsListType(MarketsPlayMovementsListType type) {
    return type == MarketsPlayMovementsListType::movements ? MarketsPlaySmartAuctionMovementsListType::auctions
                                                           : MarketsPlaySmartAuctionMovementsListType::releasedPlayers;
}

std::vector<MarketsPlayMovementDTO> marketsPlayMovementRecords(const std::vector<MarketsPlaySmartAuctionClosedDTO>& records) {
    return marketsPlayMovementRecordsOf(records);
}

// An absent list stays absent and an empty one stays empty, so the two remain distinct for the
// reader. The cursor is carried over either way.
MarketsPlayMovementsResponse marketsPlayMovementsResponse(const MarketsPlaySmartAuctionMovementsResponse& response) {
    MarketsPlayMovementsResponse out;
    if (response.auct) out.items = marketsPlayMovementRecords(*response.auct);
    out.lastId = response.lstid;
    return out;
}

std::shared_ptr<const MarketsPlaySmartAuctionMovementsResponse> sharedMarketsPlaySmartAuctionMovementsResponse(
    const MarketsPlayMovementsResponse& response) {
    return std::make_shared<const MarketsPlaySmartAuctionMovementsResponse>(marketsPlaySmartAuctionMovementsResponse(response));
}

// Goes through JSON, because a shared record holds its data as a JSON object: each one is encoded
// to text and decoded as the market's own type. This is the way back for a page that the shared
// list passes to the router.
MarketsPlaySmartAuctionMovementsResponse marketsPlaySmartAuctionMovementsResponse(const MarketsPlayMovementsResponse& response) {
    MarketsPlaySmartAuctionMovementsResponse out;
    if (response.items) {
        // Created before the loop, so a page with no records, or with none that decode, yields an
        // empty list rather than an absent one.
        out.auct.emplace();
        for (const auto& record : *response.items) {
            auto text = fnd::json::encode(record.json);
            // A record that fails to encode or decode is skipped, and the rest of the page
            // survives: of three records with a bad second one, the first and third remain, in
            // order.
            if (!text) continue;
            auto decoded = fnd::json::decode<MarketsPlaySmartAuctionClosedDTO>(text.value());
            if (decoded) out.auct->push_back(decoded.value());
        }
    }
    // Copied whatever was skipped above, so paging goes on from the page's own cursor and not from
    // the last record kept.
    out.lstid = response.lastId;
    return out;
}

// ---- the list's paging

MarketsPlaySmartAuctionMovementsListAdapter::MarketsPlaySmartAuctionMovementsListAdapter(
    std::shared_ptr<MarketsPlaySmartAuctionMovementsListNetworkRepository> inner)
    : repository(std::move(inner)) {}

// Converts the repository's whole list again at each call, so the rows follow it without any
// notification. The reference points at one reused buffer: the next call replaces its contents, so
// don't hold iterators or element references across calls.
const MarketsPlayMovementsListNetworkRepository::Movements& MarketsPlaySmartAuctionMovementsListAdapter::items() const {
    items_ = marketsPlayMovementRecords(repository->items());
    return items_;
}

bool MarketsPlaySmartAuctionMovementsListAdapter::hasMore() const { return repository->hasMore(); }
bool MarketsPlaySmartAuctionMovementsListAdapter::isLoading() const { return repository->isLoading(); }

rx::Observable<fnd::Result<MarketsPlayMovementsListNetworkRepository::Movements>>
MarketsPlaySmartAuctionMovementsListAdapter::loadFirstPage() {
    using Records = MarketsPlaySmartAuctionMovementsListNetworkRepository::Records;
    // A failure travels as a value inside the Result, so the error is passed on and the stream
    // itself goes on as the repository drives it.
    return repository->reload().map([](const fnd::Result<Records>& result) -> fnd::Result<Movements> {
        if (!result) return result.error();
        return marketsPlayMovementRecords(result.value());
    });
}

// The repository emits bare records here, without a Result, so unlike the first page this mapping
// has no error branch.
rx::Observable<MarketsPlayMovementsListNetworkRepository::Movements> MarketsPlaySmartAuctionMovementsListAdapter::loadNextPage() {
    using Records = MarketsPlaySmartAuctionMovementsListNetworkRepository::Records;
    return repository->loadNextPage().map([](const Records& records) { return marketsPlayMovementRecords(records); });
}

namespace {

// Common to the team and player requests below: an error passes through untouched and a page is
// converted to the shared form.
rx::Observable<fnd::Result<MarketsPlayMovementsResponse>> sharedPage(
    const rx::Observable<fnd::Result<MarketsPlaySmartAuctionMovementsResponse>>& page) {
    return page.map([](const fnd::Result<MarketsPlaySmartAuctionMovementsResponse>& result)
                        -> fnd::Result<MarketsPlayMovementsResponse> {
        if (!result) return result.error();
        return marketsPlayMovementsResponse(result.value());
    });
}

} // namespace

rx::Observable<fnd::Result<MarketsPlayMovementsResponse>> MarketsPlaySmartAuctionMovementsListAdapter::teamMovements(
    const std::string& division, const std::string& marketId, std::int64_t teamId) {
    return sharedPage(repository->teamMovements(division, marketId, teamId));
}

rx::Observable<fnd::Result<MarketsPlayMovementsResponse>> MarketsPlaySmartAuctionMovementsListAdapter::playerMovements(
    const std::string& division, const std::string& marketId, std::int64_t playerId) {
    return sharedPage(repository->playerMovements(division, marketId, playerId));
}

// No row is removed here. The list is reread from the repository by items(), so the row goes once
// the repository no longer holds it.
rx::Observable<fnd::VoidResult> MarketsPlaySmartAuctionMovementsListAdapter::deleteMovement(const std::string& division,
                                                                                          const std::string& marketId,
                                                                                          const std::string& movementId) {
    return repository->deleteMovement(division, marketId, movementId);
}

// Needs no conversion: the shared router takes the market's closed detail as it is.
rx::Observable<fnd::Result<MarketsPlaySmartAuctionClosedDetail>> MarketsPlaySmartAuctionMovementsListAdapter::auctionDetail(
    const std::string& division, const std::string& marketId, const std::string& movementId) {
    return repository->closedAuctionDetail(division, marketId, movementId);
}

// ---- the list

MarketsPlaySmartAuctionMovementsListViewModel::MarketsPlaySmartAuctionMovementsListViewModel(
    rx::BehaviorRelay<MarketsPlaySmartAuctionItem> relay,
    std::shared_ptr<MarketsPlaySmartAuctionMovementsListNetworkRepository> repository,
    std::shared_ptr<MarketsPlaySmartAuctionMovementsListUseCases> cases, LeagueType leagueType,
    MarketsPlaySmartAuctionMovementsListType listType)
    : MarketsPlayMovementsListViewModel(
          relay.asObservable().map([](const MarketsPlaySmartAuctionItem& item) -> std::shared_ptr<const MarketsPlayItem> {
              return std::make_shared<const MarketsPlaySmartAuctionItem>(item);
          }),
          std::make_shared<MarketsPlaySmartAuctionMovementsListAdapter>(repository), cases->leagueRepository,
          MarketsPlayMovementsListUseCases{
              cases->leagueRepository, cases->userRepository, cases->playRepository,
              std::make_shared<MarketsPlaySmartAuctionMovementsRouter<ui::StrongRouter<MarketsPlaySmartAuctionRoute>>>(
                  cases->router)},
          leagueType, marketsPlayMovementsListType(listType)),
      itemRelay(std::move(relay)), networkRepository(std::move(repository)), useCases(std::move(cases)) {}

// ---- one team's or player's movements

MarketsPlaySmartAuctionMovementDetailServiceAdapter::MarketsPlaySmartAuctionMovementDetailServiceAdapter(
    std::shared_ptr<MarketsPlaySmartAuctionMovementDetailService> inner)
    : service(std::move(inner)) {}

// The cursor lives in the wrapped service alone. Both accessors forward to it, so there is no
// second copy to keep in step.
const std::optional<std::string>& MarketsPlaySmartAuctionMovementDetailServiceAdapter::lastId() const {
    return service->lastId();
}

void MarketsPlaySmartAuctionMovementDetailServiceAdapter::setLastId(std::optional<std::string> cursor) {
    service->setLastId(std::move(cursor));
}

void MarketsPlaySmartAuctionMovementDetailServiceAdapter::requestPage(const dispatch::QueuePtr& queue,
                                                                      const dispatch::QueuePtr& completionQueue,
                                                                      Completion completion) const {
    // The completion is captured by copy, because the service may answer after this call has
    // returned. Both queues are passed on unchanged, so the service decides where the completion
    // runs.
    service->requestPage(queue, completionQueue,
                         [completion](fnd::Result<MarketsPlaySmartAuctionMovementsResponse> page) {
                             // Returning here keeps the outcomes apart: one answer from the
                             // service gives one call of the completion, with either the error or
                             // the converted page.
                             if (!page) return completion(page.error());
                             completion(marketsPlayMovementsResponse(page.value()));
                         });
}

MarketsPlaySmartAuctionMovementDetailViewModel::MarketsPlaySmartAuctionMovementDetailViewModel(
    const MarketsPlaySmartAuctionMovementsResponse& response, MarketsPlayMovementDetailType type,
    std::shared_ptr<MarketsPlayMovementDetailNetworkRepository> networkRepository,
    std::shared_ptr<MarketsUserRepository> userRepository, MarketsPlayMovementDetailUseCases useCases,
    const MarketsPlaySmartAuctionItem& item, ui::WeakRouter<MarketsPlaySmartAuctionRoute> router)
    : MarketsPlayKindOpeningDetailViewModel(marketsPlayMovementsResponse(response), std::move(type), std::move(networkRepository),
                                            std::move(userRepository), std::move(useCases), MarketsType::smartAuction) {
    // Every row (a cancelled one too) opens its ended auction's detail.
    setOpen([division = item.division, marketId = item.id,
             router](const Row& row) -> std::optional<rx::Observable<fnd::Result<Step>>> {
        std::string auctionId;
        // A row is a variant of cell types and the generic lambda reads the id from whichever it
        // holds. A new cell type must have a movementId too, or this won't compile.
        std::visit([&](const auto& cell) { auctionId = cell.movementId; }, row);
        // Uses the division and market id copied at construction, since the item was only a
        // reference. The movement's id serves as the id of the ended auction.
        return marketsPlaySmartAuctionClosedDetailRequest(division, marketId, auctionId)
            .map([router](const fnd::Result<MarketsPlaySmartAuctionClosedDetail>& result) {
                // An error skips this function and stays in the result, so a failed request
                // produces no step and no navigation.
                return result.map([&](const MarketsPlaySmartAuctionClosedDetail& detail) -> Step {
                    // Navigation is returned as a step instead of being performed inside the
                    // mapping, so whoever receives the result chooses when to run it. Router and
                    // detail are copied because the enclosing lambda's references are gone by
                    // then; mutable leaves the copied router non-const for the trigger.
                    return [router = router, detail]() mutable {
                        router.trigger(MarketsPlaySmartAuctionRoute::auctionDetail(detail));
                    };
                });
            });
    });
}

MarketsPlaySmartAuctionMovementDetailViewModel::~MarketsPlaySmartAuctionMovementDetailViewModel() = default;

// The base gets a copy of the pointer and the member then takes the original. Bases are
// initialised before members, so the move can't empty the pointer before the base has read it.
MarketsPlaySmartAuctionMovementDetailController::MarketsPlaySmartAuctionMovementDetailController(
    std::shared_ptr<MarketsPlaySmartAuctionMovementDetailViewModel> model)
    : MarketsPlayKindOpeningDetailController(typeName, model), smartAuctionViewModel(std::move(model)) {}

} // namespace drovo
