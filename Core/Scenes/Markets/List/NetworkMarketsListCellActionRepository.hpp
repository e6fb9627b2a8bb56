#pragma once
#include <string>

#include "Core/Scenes/Markets/Create/MarketsCreateItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateItemType.hpp"
#include "Core/Scenes/Markets/Create/Records/MarketsCreateItemDTO.hpp"
#include "Core/Scenes/Markets/List/Cells/MarketsListCellViewModel.hpp"
#include "Core/Scenes/Markets/List/MarketsCoordinator.hpp"
#include "Core/Scenes/Markets/List/Records/MarketsCreateItemResult.hpp"
#include "Core/Scenes/Markets/List/Records/MarketsServiceEndpoints.hpp"
#include "Core/Scenes/Shared/Markets/MarketsType.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

// The operations whose answer is the market's item record.
enum class MarketsListCellItemRequest { close, get, pause, restart, cancel };

class MarketsListCellActionRepository {
public:
    virtual ~MarketsListCellActionRepository() = default;
    // One operation on the market, its answer read as the item type's record.
    virtual rx::Observable<MarketsCreateItemResult> itemRequest(MarketsListCellItemRequest request,
                                                                MarketsCreateItemType itemType, MarketsType type,
                                                                const std::string& id, const std::string& division) = 0;
    virtual rx::Observable<fnd::VoidResult> deleteMarket(MarketsType type, const std::string& id,
                                                         const std::string& division) = 0;

    // The five item operations by name (item type, kind, identifier, division), each one `itemRequest`.
    auto closeMarket(const auto&... market) { return itemRequest(MarketsListCellItemRequest::close, market...); }
    auto getMarket(const auto&... market) { return itemRequest(MarketsListCellItemRequest::get, market...); }
    auto pauseMarket(const auto&... market) { return itemRequest(MarketsListCellItemRequest::pause, market...); }
    auto restartMarket(const auto&... market) { return itemRequest(MarketsListCellItemRequest::restart, market...); }
    auto cancelMarket(const auto&... market) { return itemRequest(MarketsListCellItemRequest::cancel, market...); }
};

// Over the markets back-end. A delete answered false fails with the
// localised "general.error": the market is still there.
class CORE_EXPORT NetworkMarketsListCellActionRepository : public MarketsListCellActionRepository {
public:
    rx::Observable<MarketsCreateItemResult> itemRequest(MarketsListCellItemRequest request, MarketsCreateItemType itemType,
                                                        MarketsType type, const std::string& id,
                                                        const std::string& division) override;
    rx::Observable<fnd::VoidResult> deleteMarket(MarketsType type, const std::string& id, const std::string& division) override;
};

} // namespace drovo
