#pragma once
// The markets list's state as the list screens observe it, and the
// operations that change which page of which list it holds.
#include <optional>
#include <vector>

#include "Core/Scenes/Markets/List/MarketsListItem.hpp"
#include "Core/Scenes/Markets/List/MarketsListType.hpp"
#include "Platform/Foundation/Error.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo {

class MarketsListRepository {
public:
    virtual ~MarketsListRepository() = default;

    virtual rx::Observable<std::vector<MarketsListItem>> itemsObservable() const = 0;
    virtual rx::Observable<std::optional<fnd::Error>> errorObservable() const = 0;
    virtual rx::Observable<bool> loadingObservable() const = 0;

    // A fresh list of another type.
    virtual void changeListType(MarketsListType type) = 0;
    // The list loaded afresh.
    virtual void reload() = 0;
    // The page after the loaded ones.
    virtual void nextPage() = 0;
};

} // namespace drovo
