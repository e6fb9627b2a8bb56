#pragma once
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Play/Hub/MarketsPlayKindHubController.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationHubLayoutProvider.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationHubLayoutProviderDelegate.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationHubSectionType.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationHubViewModel.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationItem.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlayQuotationHubController : public MarketsPlayKindHubController,
                                                      public MarketsPlayQuotationHubLayoutProviderDelegate {
public:
    static constexpr const char* typeName = "MarketsPlayQuotationHubController";
    MarketsPlayQuotationHubController(std::shared_ptr<MarketsPlayQuotationHubViewModel> viewModel,
                                      std::shared_ptr<MarketsPlayQuotationHubLayoutProvider> layoutProvider);
    ~MarketsPlayQuotationHubController() override;
    std::optional<std::string> screenName() const override { return "mkt_quo_hub"; }
    MarketsPlayQuotationHubSectionType sectionType(int index) const override { return sectionKind(index); }

    const std::shared_ptr<MarketsPlayQuotationHubViewModel> viewModel;
    const std::shared_ptr<MarketsPlayQuotationHubLayoutProvider> layoutProvider;
};

} // namespace drovo
