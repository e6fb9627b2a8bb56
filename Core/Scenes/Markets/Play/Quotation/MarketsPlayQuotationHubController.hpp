#pragma once
// The quotation market's first tab: the shared sections (the state card with
// the "Acquisti rimanenti: " counter while purchases are limited) and, while
// the market runs in the user's division, the top players with their
// quotations under "Top player per ruolo".
#include <memory>

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindHubController.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationHubLayoutProvider.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationItem.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationRoute.hpp"
#include "CoreExport.hpp"

namespace drovo {

class MarketsPlayQuotationRepository;

using MarketsPlayQuotationHubViewModel =
    MarketsPlayKindTopPlayersHubViewModel<MarketsPlayQuotationItem, MarketsPlayQuotationRepository, MarketsPlayQuotationRoute>;

class CORE_EXPORT MarketsPlayQuotationHubController
    : public MarketsPlayKindTopPlayersHubController<MarketsPlayQuotationHubViewModel> {
public:
    static constexpr const char* typeName = "MarketsPlayQuotationHubController";
    MarketsPlayQuotationHubController(std::shared_ptr<MarketsPlayQuotationHubViewModel> viewModel,
                                      std::shared_ptr<MarketsPlayQuotationHubLayoutProvider> layoutProvider)
        : MarketsPlayKindTopPlayersHubController(typeName, std::move(viewModel), std::move(layoutProvider), "mkt_quo_hub",
                                                 "MarketsPlayQuotationHub.collectionView") {}
};

} // namespace drovo
