#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesRepositories.hpp"

#include "Core/Helper/LocalizedString.hpp"
#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesItemService.hpp"
#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesServices.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionRecords.hpp"
#include "Platform/Rx/Rx.hpp"

namespace drovo {

namespace {

using MarketsHiddenReleasesPage = fnd::Result<MarketsPlayHiddenReleasesMovementsResponse>;

dispatch::QueuePtr marketsHiddenReleasesQueue() { return dispatch::Queue::global(dispatch::QoS::utility); }

template <class Service>
rx::Observable<fnd::Result<typename Service::ResponseModel>> marketsHiddenReleasesRequest(const Service& service) {
    return service.requestResultObservable(marketsHiddenReleasesQueue(), dispatch::Queue::main());
}

template <class Service>
rx::Observable<fnd::Result<MarketsPlayMovementsResponse>> marketsHiddenReleasesFirstPage(const Service& service) {
    return marketsHiddenReleasesRequest(service).map([](const MarketsHiddenReleasesPage& page)
                                                         -> fnd::Result<MarketsPlayMovementsResponse> {
        if (page.isFailure()) return page.error();
        return page.value().asMovementsResponse();
    });
}

} // namespace

rx::Observable<MarketsPlayHiddenReleasesItem> DefaultMarketsPlayHiddenReleasesRepository::getItem(
    const std::string& division, const std::string& marketId) const {
    return marketsHiddenReleasesRequest(MarketsPlayHiddenReleasesItemService(division, marketId))
        .flatMap([](const fnd::Result<MarketsPlayHiddenReleasesItemDTO>& result) {
            if (result.isFailure()) return rx::Observable<MarketsPlayHiddenReleasesItem>::error(result.error());
            return rx::Observable<MarketsPlayHiddenReleasesItem>::just(MarketsPlayHiddenReleasesItem(result.value()));
        });
}

rx::Observable<fnd::VoidResult> MarketsPlayHiddenReleasesReleasePlayersRepository::releasePlayers(
    const std::vector<MarketsPlayReleasablePlayer>& players, const std::string& division,
    const std::string& marketId) const {
    MarketsPlayHiddenReleasesReleasePlayersService::Body body;
    body.reserve(players.size());
    for (const auto& player : players) body.push_back({player.playerModel.id, player.releaseValue});
    MarketsPlayHiddenReleasesReleasePlayersService service(http::HTTPMethod::post, std::move(body), division, marketId);
    return marketsHiddenReleasesRequest(service).map(
        [](const fnd::Result<std::vector<MarketsPlayHiddenReleasesReleasePlayerResponseItem>>& result) -> fnd::VoidResult {
            if (result.isFailure()) return result.error();
            return fnd::Unit{};
        });
}

MarketsPlayHiddenReleasesMovementsNetworkRepository::MarketsPlayHiddenReleasesMovementsNetworkRepository(
    std::shared_ptr<MarketsPlayHiddenReleasesMovementsService> service, MarketsPlayMovementsListType listType)
    : service(std::move(service)), listType(listType) {}

MarketsPlayHiddenReleasesMovementsNetworkRepository::~MarketsPlayHiddenReleasesMovementsNetworkRepository() = default;

bool MarketsPlayHiddenReleasesMovementsNetworkRepository::hasMore() const { return service->lastId.has_value(); }

rx::Observable<fnd::Result<MarketsPlayHiddenReleasesMovementsNetworkRepository::Movements>>
MarketsPlayHiddenReleasesMovementsNetworkRepository::loadFirstPage() {
    using Answer = fnd::Result<Movements>;
    std::weak_ptr<MarketsPlayHiddenReleasesMovementsNetworkRepository> weak = weak_from_this();
    return rx::Observable<Answer>::deferred([weak]() -> rx::Observable<Answer> {
        auto self = weak.lock();
        if (!self) return rx::Observable<Answer>::just(Movements{});
        self->items_.clear();
        self->service->lastId.reset();
        self->isLoading_ = true;
        const auto generation = ++self->generation_;
        return marketsHiddenReleasesRequest(*self->service).map([weak, generation](const MarketsHiddenReleasesPage& page) -> Answer {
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

rx::Observable<MarketsPlayHiddenReleasesMovementsNetworkRepository::Movements>
MarketsPlayHiddenReleasesMovementsNetworkRepository::loadNextPage() {
    std::weak_ptr<MarketsPlayHiddenReleasesMovementsNetworkRepository> weak = weak_from_this();
    return rx::Observable<Movements>::deferred([weak]() -> rx::Observable<Movements> {
        auto self = weak.lock();
        if (!self) return rx::Observable<Movements>::just(Movements{});
        self->isLoading_ = true;
        const auto generation = self->generation_;
        return marketsHiddenReleasesRequest(*self->service).map([weak, generation](const MarketsHiddenReleasesPage& page) {
            auto repository = weak.lock();
            if (!repository) return Movements{};
            // Asked before the latest first page: the restarted list is not touched.
            if (repository->generation_ != generation) return repository->items_;
            if (page.isSuccess()) {
                if (page.value().oprs)
                    repository->items_.insert(repository->items_.end(), page.value().oprs->begin(),
                                              page.value().oprs->end());
                repository->service->lastId = page.value().lstid;
            }
            repository->isLoading_ = false;
            return repository->items_;
        });
    });
}

rx::Observable<fnd::Result<MarketsPlayMovementsResponse>> MarketsPlayHiddenReleasesMovementsNetworkRepository::teamMovements(
    const std::string& division, const std::string& marketId, std::int64_t teamId) {
    return marketsHiddenReleasesFirstPage(MarketsPlayHiddenReleasesTeamMovementsService(marketId, division, teamId, listType));
}

rx::Observable<fnd::Result<MarketsPlayMovementsResponse>>
MarketsPlayHiddenReleasesMovementsNetworkRepository::playerMovements(const std::string& division,
                                                                     const std::string& marketId, std::int64_t playerId) {
    return marketsHiddenReleasesFirstPage(
        MarketsPlayHiddenReleasesPlayerMovementsService(marketId, division, playerId, listType));
}

rx::Observable<fnd::VoidResult> MarketsPlayHiddenReleasesMovementsNetworkRepository::deleteMovement(
    const std::string& division, const std::string& marketId, const std::string& movementId) {
    return marketsHiddenReleasesRequest(MarketsPlayHiddenReleasesDeleteMovementService(division, marketId, movementId))
        .map([](const fnd::Result<bool>& result) -> fnd::VoidResult {
            if (result.isFailure()) return result.error();
            // false: the server kept the release; never shown as done.
            if (!result.value()) return fnd::Error(localizedString("general.error"), 0);
            return fnd::Unit{};
        });
}

rx::Observable<fnd::Result<MarketsPlaySmartAuctionClosedDetail>>
MarketsPlayHiddenReleasesMovementsNetworkRepository::auctionDetail(const std::string&, const std::string&,
                                                                   const std::string&) {
    return rx::Observable<fnd::Result<MarketsPlaySmartAuctionClosedDetail>>::just(fnd::Error("Errore Generico", 1001));
}

} // namespace drovo
