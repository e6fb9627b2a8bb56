#pragma once
// The trades market's first tab: the shared hub sections (phone sponsor
// header, state card with "Scambi rimanenti: " while trades are limited, the
// information line when the user cannot trade) and, while the market runs in
// the user's division, the proposals the item lists as cards under "Nuove
// proposte in arrivo". A tapped card opens its detail.
#include <memory>
#include <string>

#include "Core/Scenes/Markets/Play/Hub/MarketsPlayHubCells.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindHubController.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesHubProposalCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposalCard.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/CollectionReusableView.hpp"

namespace drovo {

using MarketsPlayTradesHubSectionType = MarketsPlayHubSectionKind;
using MarketsPlayTradesHubCellType = MarketsPlayHubCellType;

class CORE_EXPORT MarketsPlayTradesHubProposalCell : public ui::CollectionViewCell {
public:
    static constexpr const char* typeName = "MarketsPlayTradesHubProposalCell";
    MarketsPlayTradesHubProposalCell();
    std::string className() const override { return typeName; }
    void prepareForReuse() override;
    void configure(const MarketsPlayTradesHubProposalCellViewModel& model);
    std::shared_ptr<MarketsPlayTradesProposalView> proposalView;
};

using MarketsPlayTradesHubLayoutProviderDelegate = MarketsPlayKindHubSectionKinds;

// The shared sections' layouts and the proposals' (one full-width card per
// row, estimated 200, a 32-point header on top, 20 points below the last).
class CORE_EXPORT MarketsPlayTradesHubLayoutProvider : public MarketsPlayKindHubLayoutProvider {
public:
    MarketsPlayTradesHubLayoutProvider();
    ui::LayoutSection proposalsSection() const;
};

} // namespace drovo
