#pragma once
// The markets list's state as the list screens observe it, and the
// operations that change which page of which list it holds. Used on the main
// thread.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/List/MarketsListItem.hpp"
#include "Core/Scenes/Markets/List/MarketsListType.hpp"
#include "Platform/Foundation/Error.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo {

class MarketsListRepository {
public:
    virtual ~MarketsListRepository() = default;

    virtual MarketsListType listType() const = 0;
    // Every item loaded so far, in server order (replays the latest).
    virtual rx::Observable<std::vector<MarketsListItem>> itemsObservable() const = 0;
    // The last load's error, none after a success (replays the latest).
    virtual rx::Observable<std::optional<fnd::Error>> errorObservable() const = 0;
    // True when a load starts, false when it ends.
    virtual rx::Observable<bool> loadingObservable() const = 0;

    // The division listed; setting it loads nothing by itself.
    virtual std::string currentDivision() const = 0;
    virtual void setCurrentDivision(std::string division) = 0;

    // The first page of that type (also used to reload the type shown).
    virtual void changeListType(MarketsListType type) = 0;
    // The page after the loaded ones.
    virtual void loadNextPage() = 0;
    // The first page of the current type again; the completion runs when the
    // load has ended, whatever its outcome.
    virtual void refresh(std::function<void()> completion) = 0;
};

} // namespace drovo
