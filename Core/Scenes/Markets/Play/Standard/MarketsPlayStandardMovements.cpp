#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardMovements.hpp"

#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionRecords.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardServices.hpp"
#include "Platform/Rx/Rx.hpp"

namespace drovo {

namespace {

using MarketsStandardPage = fnd::Result<MarketsPlayStandardMovementsResponse>;

template <class Service>
rx::Observable<fnd::Result<typename Service::ResponseModel>> marketsStandardMovementsRequest(const Service& service) {
    return service.requestResultObservable(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main());
}

template <class Service>
rx::Observable<fnd::Result<MarketsPlayMovementsResponse>> marketsStandardFirstPage(const Service& service) {
    return marketsStandardMovementsRequest(service).map([](const MarketsStandardPage& page) -> fnd::Result<MarketsPlayMovementsResponse> {
        if (page.isFailure()) return page.error();
        return page.value().asMovementsResponse();
    });
}

} // namespace

MarketsPlayStandardMovementsNetworkRepository::MarketsPlayStandardMovementsNetworkRepository(
    std::shared_ptr<MarketsPlayStandardMovementsService> service)
    : service(std::move(service)) {}

MarketsPlayStandardMovementsNetworkRepository::~MarketsPlayStandardMovementsNetworkRepository() = default;

bool MarketsPlayStandardMovementsNetworkRepository::hasMore() const { return service->lastId.has_value(); }

MarketsPlayMovementsListType MarketsPlayStandardMovementsNetworkRepository::listType() const { return service->listType; }

rx::Observable<fnd::Result<MarketsPlayStandardMovementsNetworkRepository::Movements>>
MarketsPlayStandardMovementsNetworkRepository::loadFirstPage() {
    using Answer = fnd::Result<Movements>;
    std::weak_ptr<MarketsPlayStandardMovementsNetworkRepository> weak = weak_from_this();
    return rx::Observable<Answer>::deferred([weak]() -> rx::Observable<Answer> {
        auto self = weak.lock();
        if (!self) return rx::Observable<Answer>::just(Movements{});
        self->items_.clear();
        self->service->lastId.reset();
        self->isLoading_ = true;
        const auto generation = ++self->generation_;
        return marketsStandardMovementsRequest(*self->service).map([weak, generation](const MarketsStandardPage& page) -> Answer {
            auto repository = weak.lock();
            const bool current = repository && repository->generation_ == generation;
            if (page.isFailure()) {
                if (current) {
                    repository->items_.clear();
                    repository->isLoading_ = false;
                }
                return page.error();
            }
            auto records = page.value().oprs.value_or(Movements{});
            if (current) {
                repository->items_ = records;
                repository->service->lastId = page.value().lstid;
                repository->isLoading_ = false;
            }
            return records;
        });
    });
}

rx::Observable<MarketsPlayStandardMovementsNetworkRepository::Movements>
MarketsPlayStandardMovementsNetworkRepository::loadNextPage() {
    std::weak_ptr<MarketsPlayStandardMovementsNetworkRepository> weak = weak_from_this();
    return rx::Observable<Movements>::deferred([weak]() -> rx::Observable<Movements> {
        auto self = weak.lock();
        if (!self) return rx::Observable<Movements>::just(Movements{});
        self->isLoading_ = true;
        const auto generation = self->generation_;
        return marketsStandardMovementsRequest(*self->service).map([weak, generation](const MarketsStandardPage& page) {
            auto repository = weak.lock();
            if (!repository) return Movements{};
            // Asked before the latest first page: the restarted list is not touched.
            if (repository->generation_ != generation) return repository->items_;
            if (page.isSuccess()) {
                if (page.value().oprs)
                    repository->items_.insert(repository->items_.end(), page.value().oprs->begin(), page.value().oprs->end());
                repository->service->lastId = page.value().lstid;
            }
            repository->isLoading_ = false;
            return repository->items_;
        });
    });
}

rx::Observable<fnd::Result<MarketsPlayMovementsResponse>> MarketsPlayStandardMovementsNetworkRepository::teamMovements(
    const std::string& division, const std::string& marketId, std::int64_t teamId) {
    return marketsStandardFirstPage(MarketsPlayStandardTeamMovementsService(marketId, division, teamId, service->listType));
}

rx::Observable<fnd::Result<MarketsPlayMovementsResponse>> MarketsPlayStandardMovementsNetworkRepository::playerMovements(
    const std::string& division, const std::string& marketId, std::int64_t playerId) {
    return marketsStandardFirstPage(MarketsPlayStandardPlayerMovementsService(marketId, division, playerId, service->listType));
}

rx::Observable<fnd::VoidResult> MarketsPlayStandardMovementsNetworkRepository::deleteMovement(const std::string&,
                                                                                              const std::string&,
                                                                                              const std::string&) {
    return rx::Observable<fnd::VoidResult>::just(fnd::Error("You can't delete operations in a standard market", 0));
}

rx::Observable<fnd::Result<MarketsPlaySmartAuctionClosedDetail>>
MarketsPlayStandardMovementsNetworkRepository::auctionDetail(const std::string&, const std::string&, const std::string&) {
    return rx::Observable<fnd::Result<MarketsPlaySmartAuctionClosedDetail>>::just(fnd::Error("Errore Generico", 1001));
}

} // namespace drovo
