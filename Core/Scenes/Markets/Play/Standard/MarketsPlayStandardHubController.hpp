#pragma once
// The standard market's first tab on the quotation hub's kit: the shared
// sections (phone sponsor header, state card with the credits and roster
// strip while the market runs in the user's division, the information line
// when the user cannot buy) and, while it runs there, the top players with
// their quotations under "Top player per ruolo". The hub follows the module's
// item relay; every appearance but the first reloads the item (a newer reload
// replaces one under way; a failed reload writes nothing). Actions go to the
// module's coordinator (the roster rules and the user's roster after loading
// the team's roster).
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationHubLayoutProvider.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationHubLayoutProviderDelegate.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationHubSectionType.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardHubViewModel.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardItem.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlayStandardHubController : public MarketsPlayKindHubController,
                                                     public MarketsPlayQuotationHubLayoutProviderDelegate {
public:
    static constexpr const char* typeName = "MarketsPlayStandardHubController";
    MarketsPlayStandardHubController(std::shared_ptr<MarketsPlayStandardHubViewModel> viewModel,
                                     std::shared_ptr<MarketsPlayQuotationHubLayoutProvider> layoutProvider);
    ~MarketsPlayStandardHubController() override;
    std::optional<std::string> screenName() const override { return "mkt_sta_hub"; }
    MarketsPlayQuotationHubSectionType sectionType(int index) const override { return sectionKind(index); }

    const std::shared_ptr<MarketsPlayStandardHubViewModel> viewModel;
    const std::shared_ptr<MarketsPlayQuotationHubLayoutProvider> layoutProvider;
};

} // namespace drovo
