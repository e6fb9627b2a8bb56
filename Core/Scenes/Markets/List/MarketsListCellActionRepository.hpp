#pragma once
// The administrator's actions on one market of the list. The item type
// (`createItemType` of the market's kind) picks the record the answer is
// read as. Every result arrives once, on the main queue; no error event.
#include <memory>
#include <string>

#include "Core/Scenes/Markets/Create/MarketsCreateItem.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo {

using MarketsCreateItemResult = fnd::Result<std::shared_ptr<MarketsCreateItem>>;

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

    rx::Observable<MarketsCreateItemResult> closeMarket(MarketsCreateItemType itemType, MarketsType type,
                                                        const std::string& id, const std::string& division) {
        return itemRequest(MarketsListCellItemRequest::close, itemType, type, id, division);
    }
    rx::Observable<MarketsCreateItemResult> getMarket(MarketsCreateItemType itemType, MarketsType type,
                                                      const std::string& id, const std::string& division) {
        return itemRequest(MarketsListCellItemRequest::get, itemType, type, id, division);
    }
    rx::Observable<MarketsCreateItemResult> pauseMarket(MarketsCreateItemType itemType, MarketsType type,
                                                        const std::string& id, const std::string& division) {
        return itemRequest(MarketsListCellItemRequest::pause, itemType, type, id, division);
    }
    rx::Observable<MarketsCreateItemResult> restartMarket(MarketsCreateItemType itemType, MarketsType type,
                                                          const std::string& id, const std::string& division) {
        return itemRequest(MarketsListCellItemRequest::restart, itemType, type, id, division);
    }
    rx::Observable<MarketsCreateItemResult> cancelMarket(MarketsCreateItemType itemType, MarketsType type,
                                                         const std::string& id, const std::string& division) {
        return itemRequest(MarketsListCellItemRequest::cancel, itemType, type, id, division);
    }
};

// Over the markets back-end. A delete answered false fails with the
// localised "general.error": the market is still there.
class CORE_EXPORT NetworkMarketsListCellActionRepository : public MarketsListCellActionRepository {
public:
    rx::Observable<MarketsCreateItemResult> itemRequest(MarketsListCellItemRequest request, MarketsCreateItemType itemType,
                                                        MarketsType type, const std::string& id,
                                                        const std::string& division) override;
    rx::Observable<fnd::VoidResult> deleteMarket(MarketsType type, const std::string& id,
                                                 const std::string& division) override;
};

// Fixed answers a second later on the main scheduler: the item operations
// fail ("Errore Generico", 1001), delete succeeds.
class CORE_EXPORT MockMarketsListCellActionRepository : public MarketsListCellActionRepository {
public:
    rx::Observable<MarketsCreateItemResult> itemRequest(MarketsListCellItemRequest request, MarketsCreateItemType itemType,
                                                        MarketsType type, const std::string& id,
                                                        const std::string& division) override;
    rx::Observable<fnd::VoidResult> deleteMarket(MarketsType type, const std::string& id,
                                                 const std::string& division) override;
};

} // namespace drovo
