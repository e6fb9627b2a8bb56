#pragma once
// The standard market's first tab on the quotation hub's kit: the shared
// sections and, while the market runs in the user's division, the top
// players with their quotations under "Top player per ruolo".
#include <memory>

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindHubController.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationHubLayoutProvider.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardHubViewModel.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlayStandardHubController : public MarketsPlayKindHubController {
public:
    static constexpr const char* typeName = "MarketsPlayStandardHubController";
    MarketsPlayStandardHubController(std::shared_ptr<MarketsPlayStandardHubViewModel> viewModel,
                                     std::shared_ptr<MarketsPlayQuotationHubLayoutProvider> layoutProvider);
    ~MarketsPlayStandardHubController() override;

    const std::shared_ptr<MarketsPlayStandardHubViewModel> viewModel;
    const std::shared_ptr<MarketsPlayQuotationHubLayoutProvider> layoutProvider;
};

} // namespace drovo
