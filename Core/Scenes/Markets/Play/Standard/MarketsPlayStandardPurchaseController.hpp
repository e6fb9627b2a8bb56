#pragma once
// The standard market's purchase tab ("Acquista") on the quotation purchase
// row: the market's free agents (loaded at every appearance and every new
// item while the market runs) through the shared filter bar, whose engine is
// touched only on the tab's own serial queue; a tap toggles the player in the
// selection by player id, and the bar's cart button opens the cart over that
// very selection (nothing with an empty one). No limit is checked here.
#include <memory>

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindPurchaseList.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardItem.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardRoute.hpp"
#include "CoreExport.hpp"

namespace drovo {

class MarketsPlayStandardRepository;

// The selection with the player toggled by id: out when a record of his id is in, else in.
CORE_EXPORT MarketsPlayStandardSelection marketsPlayStandardToggle(MarketsPlayStandardSelection selection,
                                                                  const MarketsPlayGenericFreeAgent& player);

using MarketsPlayStandardPurchaseViewModel =
    MarketsPlayKindCartPurchaseViewModel<MarketsPlayStandardItem, MarketsPlayStandardRepository, MarketsPlayStandardRoute,
                                         MarketsPlayStandardSelection>;

class CORE_EXPORT MarketsPlayStandardPurchaseController : public MarketsPlayKindPurchaseController {
public:
    static constexpr const char* typeName = "MarketsPlayStandardPurchaseController";
    explicit MarketsPlayStandardPurchaseController(std::shared_ptr<MarketsPlayStandardPurchaseViewModel> viewModel);

    const std::shared_ptr<MarketsPlayStandardPurchaseViewModel> viewModel;
};

} // namespace drovo
