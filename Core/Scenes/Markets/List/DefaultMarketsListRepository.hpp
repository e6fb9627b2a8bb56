#pragma once
// The published list state every markets list repository shares, through
// relays. Its list operations do nothing (a refresh does not even call its
// completion); the repositories that load pages override them and keep their
// own records. Used on the main thread.
#include <string>
#include <vector>

#include "Core/Scenes/Markets/List/MarketsListRepository.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

class CORE_EXPORT DefaultMarketsListRepository : public MarketsListRepository {
public:
    explicit DefaultMarketsListRepository(MarketsListType listType) : listType_(listType) {}

    MarketsListType listType() const override { return listType_; }
    rx::Observable<std::vector<MarketsListItem>> itemsObservable() const override { return itemsRelay.asObservable(); }
    rx::Observable<std::optional<fnd::Error>> errorObservable() const override { return errorRelay.asObservable(); }
    rx::Observable<bool> loadingObservable() const override { return loadingRelay.asObservable(); }

    std::string currentDivision() const override { return currentDivision_; }
    void setCurrentDivision(std::string division) override { currentDivision_ = std::move(division); }

    void changeListType(MarketsListType) override {}
    void loadNextPage() override {}
    void refresh(std::function<void()>) override {}

    rx::BehaviorRelay<std::vector<MarketsListItem>> itemsRelay{{}};
    rx::BehaviorRelay<std::optional<fnd::Error>> errorRelay{std::nullopt};
    rx::PublishRelay<bool> loadingRelay;

protected:
    MarketsListType listType_;
    std::string currentDivision_ = "A";
};

} // namespace drovo
