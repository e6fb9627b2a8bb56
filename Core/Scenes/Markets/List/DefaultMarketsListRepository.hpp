#pragma once
// The list state every markets list repository shares, published through
// relays. Its list operations keep the type and do nothing else; the
// repositories that load pages override them. Used on the main thread.
#include <string>
#include <vector>

#include "Core/Scenes/Markets/List/MarketsListRepository.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

class CORE_EXPORT DefaultMarketsListRepository : public MarketsListRepository {
public:
    explicit DefaultMarketsListRepository(MarketsListType listType) : listType(listType) {}

    rx::Observable<std::vector<MarketsListItem>> itemsObservable() const override { return itemsRelay.asObservable(); }
    rx::Observable<std::optional<fnd::Error>> errorObservable() const override { return errorRelay.asObservable(); }
    rx::Observable<bool> loadingObservable() const override { return loadingRelay.asObservable(); }

    void changeListType(MarketsListType type) override { listType = type; }
    void reload() override {}
    void nextPage() override {}

    MarketsListType listType;
    std::string currentDivision = "A";
    std::vector<MarketsListItem> items;
    bool isLoading = false;
    rx::BehaviorRelay<std::vector<MarketsListItem>> itemsRelay{{}};
    rx::BehaviorRelay<std::optional<fnd::Error>> errorRelay{std::nullopt};
    rx::PublishRelay<bool> loadingRelay;
};

} // namespace drovo
