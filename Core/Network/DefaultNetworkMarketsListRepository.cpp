/*
 * Loads market pages through a service that holds the request's type, division and cursor, and
 * publishes items, errors and the loading state through relays. A fresh start clears the cursor
 * and replaces the items, while the next page appends from the last cursor received. Both go
 * through the same fetch, which the loading flag guards.
 */
#include "Core/Network/DefaultNetworkMarketsListRepository.hpp"

namespace drovo {

// The base class is initialised before the member, so the type is read before the pointer is moved
// from.
DefaultNetworkMarketsListRepository::DefaultNetworkMarketsListRepository(std::shared_ptr<MarketsListService> service)
    : DefaultMarketsListRepository(service->type), service_(std::move(service)) {
    service_->division = currentDivision;
}

void DefaultNetworkMarketsListRepository::fetchMarkets(bool append, std::function<void()> completion) {
    if (isLoading) {
        if (completion) completion();
        return;
    }
    isLoading = true;
    loadingRelay.accept(true);
    std::weak_ptr<DefaultNetworkMarketsListRepository> weak = weak_from_this();
    service_->request(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main(),
                      [weak, append, completion = std::move(completion)](fnd::Result<MarketsListResponse> result) {
                          // If the repository is gone the result is dropped, but the completion
                          // still runs. Otherwise it runs after the loading flag is cleared, so it
                          // can start another load.
                          if (auto self = weak.lock()) self->handle(result, append);
                          if (completion) completion();
                      });
}

void DefaultNetworkMarketsListRepository::handle(const fnd::Result<MarketsListResponse>& result, bool append) {
    if (result.isFailure()) {
        // Items and cursor stay as they are, so after a failed next page the same cursor is used
        // again.
        errorRelay.accept(result.error());
    } else {
        const auto& page = result.value();
        if (!append) items.clear();
        for (const auto& dto : page.markets) items.emplace_back(dto);
        itemsRelay.accept(items);
        lastMarketId_ = page.lastMarketId;
        service_->lastMarketId = lastMarketId_;
        errorRelay.accept(std::nullopt);
    }
    isLoading = false;
    loadingRelay.accept(false);
}

void DefaultNetworkMarketsListRepository::startAfresh() {
    lastMarketId_.reset();
    service_->lastMarketId.reset();
    service_->type = listType;
    service_->division = currentDivision;
    fetchMarkets(false);
}

void DefaultNetworkMarketsListRepository::changeListType(MarketsListType type) {
    DefaultMarketsListRepository::changeListType(type);
    startAfresh();
}

void DefaultNetworkMarketsListRepository::reload() { startAfresh(); }

void DefaultNetworkMarketsListRepository::nextPage() {
    if (!lastMarketId_) return;
    fetchMarkets(true);
}

} // namespace drovo
