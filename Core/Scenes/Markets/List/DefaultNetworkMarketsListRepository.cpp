/*
 * Asks the service for one page of markets at a time and publishes the outcome through the
 * inherited relays. Every load carries the type and division it was made for, and handle compares
 * them with the current ones before it touches the items. The cursor is held here and in the
 * service, and both copies change together.
 */
#include "Core/Scenes/Markets/List/DefaultNetworkMarketsListRepository.hpp"

namespace drovo {

// The base class is built first, so service->type is read before the pointer is moved into
// service_; the service must not be null.
DefaultNetworkMarketsListRepository::DefaultNetworkMarketsListRepository(std::shared_ptr<MarketsListService> service)
    : DefaultMarketsListRepository(service->type), service_(std::move(service)) {
    service_->division = currentDivision_;
}

void DefaultNetworkMarketsListRepository::load(bool append, std::function<void()> completion) {
    if (isLoading) {
        if (completion) completion();
        return;
    }
    isLoading = true;
    loadingRelay.accept(true);
    std::weak_ptr<DefaultNetworkMarketsListRepository> weak = weak_from_this();
    service_->request(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main(),
                      [weak, append, key = currentKey(),
                       completion = std::move(completion)](fnd::Result<MarketsListResponse> result) mutable {
                          if (auto self = weak.lock()) self->handle(result, append, key, std::move(completion));
                          else if (completion) completion();
                      });
}

void DefaultNetworkMarketsListRepository::handle(const fnd::Result<MarketsListResponse>& result, bool append,
                                                 const LoadKey& key, std::function<void()> completion) {
    // Cleared before the key check, since the load started there would otherwise return at once.
    isLoading = false;
    if (!(key == currentKey())) {
        // The list moved on meanwhile: this page belongs to no list shown. The
        // loading goes on for the list now shown (a pause here would show it
        // empty, as if it had no market, until its page arrives).
        clearCursor();
        service_->type = listType_;
        load(false, std::move(completion));
        return;
    }
    // A failure leaves the items and the cursor as they were, so the same page can be asked for
    // again.
    if (result.isFailure()) {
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
    loadingRelay.accept(false);
    if (completion) completion();
}

void DefaultNetworkMarketsListRepository::clearCursor() {
    lastMarketId_.reset();
    service_->lastMarketId.reset();
}

void DefaultNetworkMarketsListRepository::setCurrentDivision(std::string division) {
    currentDivision_ = std::move(division);
    service_->division = currentDivision_;
}

// While another load runs, the load here returns at once; handle then sees the changed key and
// loads the new type.
void DefaultNetworkMarketsListRepository::changeListType(MarketsListType type) {
    clearCursor();
    listType_ = type;
    service_->type = type;
    load(false);
}

void DefaultNetworkMarketsListRepository::refresh(std::function<void()> completion) {
    clearCursor();
    load(false, std::move(completion));
}

void DefaultNetworkMarketsListRepository::loadNextPage() {
    if (!lastMarketId_ || isLoading) return;
    load(true);
}

} // namespace drovo
