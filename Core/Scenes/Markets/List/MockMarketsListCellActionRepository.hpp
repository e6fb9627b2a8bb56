/*
 * Declares a repository that answers the list's market actions with fixed results, behind the same
 * interface as the network one. The base's by-name calls such as closeMarket and pauseMarket all
 * forward to itemRequest, so overriding that one method covers them, and deletion has its own
 * override.
 */
#pragma once
#include <string>

#include "Core/Scenes/Markets/Create/MarketsCreateItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateItemType.hpp"
#include "Core/Scenes/Markets/Create/Records/MarketsCreateItemDTO.hpp"
#include "Core/Scenes/Markets/List/Cells/MarketsListCellViewModel.hpp"
#include "Core/Scenes/Markets/List/MarketsCoordinator.hpp"
#include "Core/Scenes/Markets/List/NetworkMarketsListCellActionRepository.hpp"
#include "Core/Scenes/Markets/List/Records/MarketsCreateItemResult.hpp"
#include "Core/Scenes/Markets/List/Records/MarketsServiceEndpoints.hpp"
#include "Core/Scenes/Shared/Markets/MarketsType.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

// Fixed answers a second later on the main scheduler: the item operations
// fail ("Errore Generico", 1001), delete succeeds.
class CORE_EXPORT MockMarketsListCellActionRepository : public MarketsListCellActionRepository {
public:
    // The failure travels as a Result value inside the observable, so subscribers must inspect the
    // value they receive.
    rx::Observable<MarketsCreateItemResult> itemRequest(MarketsListCellItemRequest request, MarketsCreateItemType itemType,
                                                        MarketsType type, const std::string& id,
                                                        const std::string& division) override;
    // Takes no item type, because a deletion's result carries no market record to read.
    rx::Observable<fnd::VoidResult> deleteMarket(MarketsType type, const std::string& id, const std::string& division) override;
};

} // namespace drovo
