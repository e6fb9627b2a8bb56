#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterMovementsNetworkRepository.hpp"

#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterServices.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionRecords.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo {

std::shared_ptr<MarketsPlayRosterMovementsNetworkRepository> MarketsPlayRosterMovementsNetworkRepository::make(Fetch fetch) {
    return std::make_shared<MarketsPlayRosterMovementsNetworkRepository>(std::move(fetch));
}

rx::Observable<fnd::Result<MarketsPlayRosterMovementsNetworkRepository::Movements>>
MarketsPlayRosterMovementsNetworkRepository::reload() {
    using Answer = fnd::Result<Movements>;
    std::weak_ptr<MarketsPlayRosterMovementsNetworkRepository> weak = weak_from_this();
    return rx::Observable<Answer>::deferred([weak]() -> rx::Observable<Answer> {
        auto self = weak.lock();
        if (!self) return rx::Observable<Answer>::just(Movements{});
        self->items_.clear();
        self->lastId_.reset();
        self->isLoading_ = true;
        return self->fetch_(std::nullopt).map(
            [weak](const fnd::Result<MarketsPlayRosterMovementsResponse>& result) -> Answer {
                auto repository = weak.lock();
                if (result.isFailure()) {
                    if (repository) {
                        repository->items_.clear();
                        repository->isLoading_ = false;
                    }
                    return result.error();
                }
                auto page = result.value().oprs.value_or(Movements{});
                if (repository) {
                    repository->items_ = page;
                    repository->lastId_ = result.value().lstid;
                    repository->isLoading_ = false;
                }
                return page;
            });
    });
}

rx::Observable<MarketsPlayRosterMovementsNetworkRepository::Movements> MarketsPlayRosterMovementsNetworkRepository::nextPage() {
    std::weak_ptr<MarketsPlayRosterMovementsNetworkRepository> weak = weak_from_this();
    return rx::Observable<Movements>::deferred([weak]() -> rx::Observable<Movements> {
        auto self = weak.lock();
        if (!self) return rx::Observable<Movements>::just(Movements{});
        self->isLoading_ = true;
        return self->fetch_(self->lastId_).map([weak](const fnd::Result<MarketsPlayRosterMovementsResponse>& result) {
            auto repository = weak.lock();
            if (!repository) return Movements{};
            if (result.isSuccess()) {
                const auto& page = result.value().oprs;
                if (page) repository->items_.insert(repository->items_.end(), page->begin(), page->end());
                repository->lastId_ = result.value().lstid;
            }
            repository->isLoading_ = false;
            return repository->items_;
        });
    });
}

namespace {

// The pipeline's one answer as a stream: processed on a utility queue, delivered on main.
template <class Service>
rx::Observable<fnd::Result<MarketsPlayRosterMovementsResponse>> marketsRosterMovementsRequest(Service service) {
    return service.requestResultObservable(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main());
}

fnd::Error marketsRosterRefusal() { return fnd::Error("Errore Generico", 1001); }

} // namespace

std::shared_ptr<MarketsPlayRosterMovementsNetworkRepository> MarketsPlayRosterMovementsNetworkRepository::make(
    std::string division, MarketsPlayMovementsListType listType) {
    auto current = std::make_shared<std::string>(std::move(division));
    auto repository = std::make_shared<MarketsPlayRosterMovementsNetworkRepository>(
        [current, listType](const std::optional<std::string>& lastId) {
            return marketsRosterMovementsRequest(MarketsPlayRosterMovementsService(*current, listType, lastId));
        });
    repository->division_ = current;
    repository->listType_ = listType;
    auto asPage = [](const fnd::Result<MarketsPlayRosterMovementsResponse>& result) -> Page {
        if (result.isFailure()) return result.error();
        return result.value().asMovementsResponse();
    };
    repository->teamFetch_ = [listType, asPage](const std::string& code, std::int64_t teamId) {
        return marketsRosterMovementsRequest(MarketsPlayRosterTeamMovementsService(code, teamId, listType)).map(asPage);
    };
    repository->playerFetch_ = [listType, asPage](const std::string& code, std::int64_t playerId) {
        return marketsRosterMovementsRequest(MarketsPlayRosterPlayerMovementsService(code, playerId, listType)).map(asPage);
    };
    return repository;
}

rx::Observable<fnd::Result<MarketsPlayRosterMovementsNetworkRepository::Movements>>
MarketsPlayRosterMovementsNetworkRepository::loadFirstPage() {
    return reload();
}

rx::Observable<MarketsPlayRosterMovementsNetworkRepository::Movements> MarketsPlayRosterMovementsNetworkRepository::loadNextPage() {
    return nextPage();
}

void MarketsPlayRosterMovementsNetworkRepository::updateDivision(const std::string& division) { *division_ = division; }

rx::Observable<MarketsPlayRosterMovementsNetworkRepository::Page> MarketsPlayRosterMovementsNetworkRepository::teamMovements(
    const std::string& division, const std::string&, std::int64_t teamId) {
    if (!teamFetch_) return rx::Observable<Page>::just(Page(marketsRosterRefusal()));
    return teamFetch_(division, teamId);
}

rx::Observable<MarketsPlayRosterMovementsNetworkRepository::Page>
MarketsPlayRosterMovementsNetworkRepository::playerMovements(const std::string& division, const std::string&,
                                                             std::int64_t playerId) {
    if (!playerFetch_) return rx::Observable<Page>::just(Page(marketsRosterRefusal()));
    return playerFetch_(division, playerId);
}

rx::Observable<fnd::VoidResult> MarketsPlayRosterMovementsNetworkRepository::deleteMovement(const std::string&,
                                                                                           const std::string&,
                                                                                           const std::string&) {
    return rx::Observable<fnd::VoidResult>::just(fnd::VoidResult(marketsRosterRefusal()));
}

rx::Observable<fnd::Result<MarketsPlaySmartAuctionClosedDetail>> MarketsPlayRosterMovementsNetworkRepository::auctionDetail(
    const std::string&, const std::string&, const std::string&) {
    return rx::Observable<fnd::Result<MarketsPlaySmartAuctionClosedDetail>>::just(
        fnd::Result<MarketsPlaySmartAuctionClosedDetail>(marketsRosterRefusal()));
}

std::string smartAuctionOpenDetailPath(const std::string& marketId, const std::string& divisionId,
                                       const std::string& auctionId) {
    return "v1/smartauction/action/open/detail/" + marketId + "/" + divisionId + "/" + auctionId;
}

} // namespace drovo
