#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionMovementsRepositories.hpp"

#include "Core/Helper/LocalizedString.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionDTO.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionServices.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo {

namespace {

using MarketsPlaySmartAuctionPage = fnd::Result<MarketsPlaySmartAuctionMovementsResponse>;

dispatch::QueuePtr marketsPlaySmartAuctionWorkQueue() { return dispatch::Queue::global(dispatch::QoS::utility); }

// One request of the service's page per subscription, with the cursor it holds then.
rx::Observable<MarketsPlaySmartAuctionPage> marketsPlaySmartAuctionPageRequest(
    std::shared_ptr<const MarketsPlaySmartAuctionMovementDetailService> service) {
    return rx::Observable<MarketsPlaySmartAuctionPage>::create(
        [service](const rx::Observer<MarketsPlaySmartAuctionPage>& observer) {
            service->requestPage(marketsPlaySmartAuctionWorkQueue(), dispatch::Queue::main(),
                                 [observer](MarketsPlaySmartAuctionPage page) { observer.onNext(page); });
            return rx::Disposable::empty();
        });
}

template <class Service>
rx::Observable<MarketsPlaySmartAuctionPage> marketsPlaySmartAuctionFirstPage(const Service& service) {
    return service.requestResultObservable(marketsPlaySmartAuctionWorkQueue(), dispatch::Queue::main());
}

void marketsPlaySmartAuctionAppend(std::vector<MarketsPlaySmartAuctionClosedDTO>& items,
                                   const MarketsPlaySmartAuctionMovementsResponse& page) {
    if (page.auct) items.insert(items.end(), page.auct->begin(), page.auct->end());
}

} // namespace

rx::Observable<fnd::Result<MarketsPlaySmartAuctionClosedDetail>> marketsPlaySmartAuctionClosedDetailRequest(
    const std::string& division, const std::string& marketId, const std::string& auctionId) {
    using Answer = fnd::Result<MarketsPlaySmartAuctionClosedDetail>;
    MarketsPlaySmartAuctionClosedDetailService service(division, marketId, auctionId);
    return service.requestResultObservable(marketsPlaySmartAuctionWorkQueue(), dispatch::Queue::main())
        .map([](const fnd::Result<MarketsPlaySmartAuctionClosedDetailDTO>& result) -> Answer {
            if (result.isFailure()) return result.error();
            return MarketsPlaySmartAuctionClosedDetail(result.value());
        });
}

// ---- one team's or one player's movements

DefaultMarketsPlaySmartAuctionMovementDetailNetworkRepository::DefaultMarketsPlaySmartAuctionMovementDetailNetworkRepository(
    std::shared_ptr<MarketsPlaySmartAuctionMovementDetailService> service, Records items, bool isLoading)
    : service(std::move(service)), items_(std::make_unique<Records>(std::move(items))), isLoading_(isLoading) {}

DefaultMarketsPlaySmartAuctionMovementDetailNetworkRepository::~DefaultMarketsPlaySmartAuctionMovementDetailNetworkRepository() =
    default;

const DefaultMarketsPlaySmartAuctionMovementDetailNetworkRepository::Records&
DefaultMarketsPlaySmartAuctionMovementDetailNetworkRepository::items() const {
    return *items_;
}

void DefaultMarketsPlaySmartAuctionMovementDetailNetworkRepository::setItems(Records items) { *items_ = std::move(items); }

bool DefaultMarketsPlaySmartAuctionMovementDetailNetworkRepository::hasMore() const {
    return service->lastId().has_value();
}

rx::Observable<DefaultMarketsPlaySmartAuctionMovementDetailNetworkRepository::Records>
DefaultMarketsPlaySmartAuctionMovementDetailNetworkRepository::loadNextPage() {
    isLoading_ = true;
    std::weak_ptr<DefaultMarketsPlaySmartAuctionMovementDetailNetworkRepository> weak = weak_from_this();
    return rx::Observable<Records>::deferred([weak]() -> rx::Observable<Records> {
        auto self = weak.lock();
        if (!self) return rx::Observable<Records>::just(Records{});
        return marketsPlaySmartAuctionPageRequest(self->service).map([weak](const MarketsPlaySmartAuctionPage& page) {
            auto repository = weak.lock();
            if (!repository) return Records{};
            if (page.isSuccess()) {
                marketsPlaySmartAuctionAppend(*repository->items_, page.value());
                repository->service->setLastId(page.value().lstid);
            }
            repository->isLoading_ = false;
            return *repository->items_;
        });
    });
}

rx::Observable<fnd::Result<MarketsPlaySmartAuctionClosedDetail>>
DefaultMarketsPlaySmartAuctionMovementDetailNetworkRepository::closedAuctionDetail(const std::string& division,
                                                                                 const std::string& marketId,
                                                                                 const std::string& auctionId) const {
    return marketsPlaySmartAuctionClosedDetailRequest(division, marketId, auctionId);
}

// ---- one list of the market

MarketsPlaySmartAuctionClosedAuctionsNetworkRepository::MarketsPlaySmartAuctionClosedAuctionsNetworkRepository(
    std::shared_ptr<MarketsPlaySmartAuctionMovementsService> service, MarketsPlaySmartAuctionMovementsListType listType)
    : service(std::move(service)), listType(listType), items_(std::make_unique<Records>()) {}

MarketsPlaySmartAuctionClosedAuctionsNetworkRepository::~MarketsPlaySmartAuctionClosedAuctionsNetworkRepository() = default;

const MarketsPlaySmartAuctionClosedAuctionsNetworkRepository::Records&
MarketsPlaySmartAuctionClosedAuctionsNetworkRepository::items() const {
    return *items_;
}

void MarketsPlaySmartAuctionClosedAuctionsNetworkRepository::setItems(Records items) { *items_ = std::move(items); }

bool MarketsPlaySmartAuctionClosedAuctionsNetworkRepository::hasMore() const { return service->lastId().has_value(); }

rx::Observable<fnd::Result<MarketsPlaySmartAuctionClosedAuctionsNetworkRepository::Records>>
MarketsPlaySmartAuctionClosedAuctionsNetworkRepository::reload() {
    using Answer = fnd::Result<Records>;
    items_->clear();
    service->setLastId(std::nullopt);
    isLoading_ = true;
    const auto generation = ++generation_;
    std::weak_ptr<MarketsPlaySmartAuctionClosedAuctionsNetworkRepository> weak = weak_from_this();
    // A copy of the first page's request: a page asked later cannot move its cursor.
    auto firstPage = std::make_shared<MarketsPlaySmartAuctionMovementsService>(*service);
    return marketsPlaySmartAuctionPageRequest(firstPage).map([weak, generation](const MarketsPlaySmartAuctionPage& page) -> Answer {
        auto repository = weak.lock();
        const bool current = repository && repository->generation_ == generation;
        if (page.isFailure()) {
            if (current) {
                repository->items_->clear();
                repository->isLoading_ = false;
            }
            return page.error();
        }
        auto records = page.value().auct.value_or(Records{});
        if (current) {
            *repository->items_ = records;
            repository->service->setLastId(page.value().lstid);
            repository->isLoading_ = false;
        }
        return records;
    });
}

rx::Observable<MarketsPlaySmartAuctionClosedAuctionsNetworkRepository::Records>
MarketsPlaySmartAuctionClosedAuctionsNetworkRepository::loadNextPage() {
    isLoading_ = true;
    const auto generation = generation_;
    std::weak_ptr<MarketsPlaySmartAuctionClosedAuctionsNetworkRepository> weak = weak_from_this();
    auto page = std::make_shared<MarketsPlaySmartAuctionMovementsService>(*service);
    return marketsPlaySmartAuctionPageRequest(page).map([weak, generation](const MarketsPlaySmartAuctionPage& answer) {
        auto repository = weak.lock();
        if (!repository) return Records{};
        // Asked before the latest reload: the reloaded list is not touched.
        if (repository->generation_ != generation) return *repository->items_;
        if (answer.isSuccess()) {
            marketsPlaySmartAuctionAppend(*repository->items_, answer.value());
            repository->service->setLastId(answer.value().lstid);
        }
        repository->isLoading_ = false;
        return *repository->items_;
    });
}

rx::Observable<fnd::Result<MarketsPlaySmartAuctionMovementsResponse>>
MarketsPlaySmartAuctionClosedAuctionsNetworkRepository::teamMovements(const std::string& division,
                                                                      const std::string& marketId,
                                                                      std::int64_t teamId) const {
    return marketsPlaySmartAuctionFirstPage(MarketsPlaySmartAuctionTeamMovementsService(marketId, division, teamId, listType));
}

rx::Observable<fnd::Result<MarketsPlaySmartAuctionMovementsResponse>>
MarketsPlaySmartAuctionClosedAuctionsNetworkRepository::playerMovements(const std::string& division,
                                                                        const std::string& marketId,
                                                                        std::int64_t playerId) const {
    return marketsPlaySmartAuctionFirstPage(
        MarketsPlaySmartAuctionPlayerMovementsService(marketId, division, playerId, listType));
}

rx::Observable<fnd::VoidResult> MarketsPlaySmartAuctionClosedAuctionsNetworkRepository::deleteMovement(
    const std::string& division, const std::string& marketId, const std::string& auctionId) const {
    MarketsPlaySmartAuctionDeleteMovementService service(division, marketId, auctionId);
    return service.requestResultObservable(marketsPlaySmartAuctionWorkQueue(), dispatch::Queue::main())
        .map([](const fnd::Result<bool>& result) -> fnd::VoidResult {
            if (result.isFailure()) return result.error();
            // false: the server kept the auction; never shown as done.
            if (!result.value()) return fnd::Error(localizedString("general.error"), 0);
            return fnd::Unit{};
        });
}

rx::Observable<fnd::Result<MarketsPlaySmartAuctionClosedDetail>>
MarketsPlaySmartAuctionClosedAuctionsNetworkRepository::closedAuctionDetail(const std::string& division,
                                                                          const std::string& marketId,
                                                                          const std::string& auctionId) const {
    return marketsPlaySmartAuctionClosedDetailRequest(division, marketId, auctionId);
}

} // namespace drovo
