#pragma once
#include <string>

#include "Core/Scenes/Markets/Create/MarketsCreateItem.hpp"
#include "Core/Scenes/Markets/List/Cells/MarketsListCellViewModel.hpp"
#include "Core/Scenes/Markets/List/MarketsCoordinator.hpp"
#include "Core/Scenes/Markets/List/Records/MarketsServiceEndpoints.hpp"
#include "Core/Scenes/Shared/Markets/MarketsType.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

// Opening a market of the list: the market's own record is fetched with the
// item request of its kind and turned into the play route of its kind. The
// live auction, the draft and the administrator's roster market have no
// play module: they fail at once, without a request.
using MarketsPlayRouteResult = fnd::Result<MarketsPlayRoute>;

class MarketsListPlayRepository {
public:
    virtual ~MarketsListPlayRepository() = default;
    // One value: the route of the market, or the request's failure. Ending
    // the observation does not cancel a request under way.
    virtual rx::Observable<MarketsPlayRouteResult> playRoute(MarketsType type, const std::string& id,
                                                             const std::string& division) = 0;
};

class CORE_EXPORT NetworkMarketsListPlayRepository : public MarketsListPlayRepository {
public:
    rx::Observable<MarketsPlayRouteResult> playRoute(MarketsType type, const std::string& id,
                                                     const std::string& division) override;
};

} // namespace drovo
