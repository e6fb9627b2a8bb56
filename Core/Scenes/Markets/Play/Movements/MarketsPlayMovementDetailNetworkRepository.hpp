#pragma once
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindTeamSearchList.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovement.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo {

class MarketsPlayMovementDetailNetworkRepository {
public:
    using Movements = std::vector<MarketsPlayMovementDTO>;
    virtual ~MarketsPlayMovementDetailNetworkRepository() = default;
    virtual const Movements& items() const = 0;
    virtual bool hasMore() const = 0;
    virtual bool isLoading() const = 0;
    // Loading from the call on; the page appended (a failure keeps list and
    // cursor), then every record so far; empty once the repository is gone.
    virtual rx::Observable<Movements> loadNextPage() = 0;
    // The first page loaded elsewhere; its key, when it has one, becomes the cursor.
    virtual void setFirstPage(const MarketsPlayMovementsResponse& response) = 0;
    // The key of the records' closing moment: "date", or "eDate" for the kinds that send it.
    virtual std::string dateKey() const { return "date"; }
};

} // namespace drovo
