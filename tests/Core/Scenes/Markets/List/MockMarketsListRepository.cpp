/*
 * All three requests go through simulateLoading, which raises isLoading, waits a second on a
 * global queue and returns to the main queue. There apply puts the result in the items and relays,
 * then lowers the flag, so one load at most runs at a time.
 */
#include "tests/Core/Scenes/Markets/List/MockMarketsListRepository.hpp"

#include "Platform/Dispatch/Dispatch.hpp"

namespace drovo {

void MockMarketsListRepository::changeListType(MarketsListType) { simulateLoading(initialLoadingResult, false, nullptr); }

void MockMarketsListRepository::loadNextPage() { simulateLoading(nextLoadingResult, true, nullptr); }

void MockMarketsListRepository::refresh(std::function<void()> completion) {
    simulateLoading(refreshLoadingResult, false, std::move(completion));
}

void MockMarketsListRepository::simulateLoading(DataLoadingResult result, bool append, std::function<void()> completion) {
    if (isLoading) {
        if (completion) completion();
        return;
    }
    isLoading = true;
    loadingRelay.accept(true);
    if (!append) {
        items.clear();
        itemsRelay.accept(items);
    }
    std::weak_ptr<MockMarketsListRepository> weak = weak_from_this();
    // The wait is on a global queue; the state belongs to the main queue.
    dispatch::Queue::global(dispatch::QoS::defaultQoS)
        ->asyncAfter(1.0, [weak, result, append, completion = std::move(completion)] {
            dispatch::Queue::main()->async([weak, result, append, completion] {
                // The weak pointer lets the repository go away during the wait. The completion is
                // called either way, and after apply, so it finds isLoading false again.
                if (auto self = weak.lock()) self->apply(result, append);
                if (completion) completion();
            });
        });
}

void MockMarketsListRepository::apply(DataLoadingResult result, bool append) {
    // An error adds no items: a failed next page keeps the loaded ones, while a failed refresh
    // stays on the list emptied at its start.
    if (result.isError) {
        errorRelay.accept(fnd::Error("Errore mock mercato", 1000));
    } else {
        if (!append) items.clear();
        for (std::int64_t i = 0; i < result.count; ++i) items.push_back(MarketsListItem::mock());
        itemsRelay.accept(items);
        errorRelay.accept(std::nullopt);
    }
    isLoading = false;
    loadingRelay.accept(false);
}

} // namespace drovo
