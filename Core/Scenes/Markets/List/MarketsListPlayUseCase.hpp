#pragma once
// Opening a market of the list: the market's own record is fetched with the
// item request of its kind and turned into the play route of its kind. The
// live auction, the draft and the administrator's roster market have no
// play module: they fail at once, without a request.
#include <memory>
#include <string>

#include "Core/Scenes/Markets/List/MarketsRoute.hpp"
#include "Core/Scenes/Shared/Markets/MarketsType.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

struct MarketsPlayStandardItem;
struct MarketsPlayQuotationItem;
struct MarketsPlayTradesItem;
struct MarketsPlaySmartAuctionItem;
struct MarketsPlaySealedBidItem;
struct MarketsPlayTokenItem;
struct MarketsPlayHiddenReleasesItem;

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

class CORE_EXPORT MarketsListPlayUseCase {
public:
    MarketsListPlayUseCase(std::shared_ptr<MarketsListPlayRepository> repository, ui::StrongRouter<MarketsRoute> router);
    rx::Observable<MarketsPlayRouteResult> playRoute(MarketsType type, const std::string& id,
                                                     const std::string& division) const;

    const std::shared_ptr<MarketsListPlayRepository> repository;
    ui::StrongRouter<MarketsRoute> router;
};

} // namespace drovo
