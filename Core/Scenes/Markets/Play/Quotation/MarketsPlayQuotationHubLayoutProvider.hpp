#pragma once
// The shared sections' layouts and the top players' (one row per player,
// estimated 88, a 32-point header on top, 20 points below the last row); no
// section without a delegate or once the provider is gone.
#include <memory>

#include "Core/Scenes/Markets/Play/Hub/MarketsPlayHubLayoutProvider.hpp"
#include "Core/Scenes/Markets/Play/Hub/MarketsPlayKindHubController.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationHubLayoutProviderDelegate.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlayQuotationHubLayoutProvider : public MarketsPlayHubLayoutProvider,
                                                          public std::enable_shared_from_this<MarketsPlayQuotationHubLayoutProvider> {
public:
    std::shared_ptr<ui::CollectionViewCompositionalLayout> makeLayout();
    ui::LayoutSection playerSection() const;
    std::weak_ptr<MarketsPlayQuotationHubLayoutProviderDelegate> delegate;
};

} // namespace drovo
