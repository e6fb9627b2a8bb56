#pragma once
// The hub of a kind with a cart, over the kinds' hub.
#include <memory>
#include <utility>

#include "Core/Scenes/Markets/Play/Kind/Hub/MarketsPlayKindHubController.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationHub.hpp"
#include "Core/Scenes/Shared/Markets/MarketsType.hpp"
#include "CoreExport.hpp"

namespace drovo {

// The top players' hub of a cart kind, under the kind's class, screen and collection names.
template <class Kind>
class CORE_EXPORT MarketsPlayKindCartHubController
    : public MarketsPlayKindBidHubController<
          MarketsPlayKindTopPlayersHubViewModel<typename Kind::Item, typename Kind::Repository, typename Kind::Route>,
          MarketsPlayQuotationHubLayoutProvider> {
public:
    using ViewModel = MarketsPlayKindTopPlayersHubViewModel<typename Kind::Item, typename Kind::Repository, typename Kind::Route>;
    static constexpr const char* typeName = Kind::hubTypeName;
    MarketsPlayKindCartHubController(std::shared_ptr<ViewModel> viewModel,
                                     std::shared_ptr<MarketsPlayQuotationHubLayoutProvider> layoutProvider)
        : MarketsPlayKindCartHubController::MarketsPlayKindBidHubController(
              typeName, std::move(viewModel), std::move(layoutProvider),
              marketsPlayTopPlayersHubKind(analyticsName<Kind::type, MarketsScreen::hub>(), Kind::hubCollection)) {}
};

} // namespace drovo
