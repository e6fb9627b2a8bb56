#pragma once
// The standard market's first tab on the top players' hub: the shared
// sections and, while the market runs in the user's division, the top players
// with their quotations under "Top player per ruolo".
#include <memory>

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindHubController.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationHubLayoutProvider.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardItem.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardRoute.hpp"
#include "CoreExport.hpp"

namespace drovo {

class MarketsPlayStandardRepository;

using MarketsPlayStandardHubViewModel =
    MarketsPlayKindTopPlayersHubViewModel<MarketsPlayStandardItem, MarketsPlayStandardRepository, MarketsPlayStandardRoute>;

class CORE_EXPORT MarketsPlayStandardHubController
    : public MarketsPlayKindTopPlayersHubController<MarketsPlayStandardHubViewModel> {
public:
    static constexpr const char* typeName = "MarketsPlayStandardHubController";
    MarketsPlayStandardHubController(std::shared_ptr<MarketsPlayStandardHubViewModel> viewModel,
                                     std::shared_ptr<MarketsPlayQuotationHubLayoutProvider> layoutProvider)
        : MarketsPlayKindTopPlayersHubController(typeName, std::move(viewModel), std::move(layoutProvider), "mkt_sta_hub",
                                                 "MarketsPlayStandardHub.collectionView") {}
};

} // namespace drovo
