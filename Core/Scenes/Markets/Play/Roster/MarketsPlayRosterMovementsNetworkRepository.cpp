#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterMovementsNetworkRepository.hpp"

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

std::string smartAuctionOpenDetailPath(const std::string& marketId, const std::string& divisionId,
                                       const std::string& auctionId) {
    return "v1/smartauction/action/open/detail/" + marketId + "/" + divisionId + "/" + auctionId;
}

} // namespace drovo
