#pragma once
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Play/Hub/MarketsPlayKindHubController.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesHub.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesHubViewModel.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesItem.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlayTradesHubController : public MarketsPlayKindHubController,
                                                   public MarketsPlayTradesHubLayoutProviderDelegate {
public:
    static constexpr const char* typeName = "MarketsPlayTradesHubController";
    MarketsPlayTradesHubController(std::shared_ptr<MarketsPlayTradesHubViewModel> viewModel,
                                   std::shared_ptr<MarketsPlayTradesHubLayoutProvider> layoutProvider);
    ~MarketsPlayTradesHubController() override;
    std::optional<std::string> screenName() const override { return "mkt_tra_hub"; }
    void bindInputs() override;
    MarketsPlayTradesHubSectionType sectionType(int index) const override { return sectionKind(index); }

    const std::shared_ptr<MarketsPlayTradesHubViewModel> viewModel;
    const std::shared_ptr<MarketsPlayTradesHubLayoutProvider> layoutProvider;
};

} // namespace drovo
