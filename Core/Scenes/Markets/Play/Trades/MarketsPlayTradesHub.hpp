#pragma once
// The trades market's first tab: the shared hub sections (phone sponsor
// header, state card with "Scambi rimanenti: " while trades are limited, the
// information line when the user cannot trade) and, while the market runs in
// the user's division, the proposals the item lists as cards under "Nuove
// proposte in arrivo" ("Nessuna proposta in arrivo" when none resolves). The
// hub follows the module's item relay; every appearance but the first
// reloads the item (latest wins; a failure writes the relay's current item
// again). A tapped card opens its detail; the shared cells' actions go to the
// module's routes (the roster rules and the user's roster after loading the
// team's roster).
#include <memory>
#include <string>

#include "Core/Scenes/Markets/Play/Hub/MarketsPlayHubLayoutProvider.hpp"
#include "Core/Scenes/Markets/Play/Hub/MarketsPlayHubSections.hpp"
#include "Core/Scenes/Markets/Play/Hub/MarketsPlayKindHubController.hpp"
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
    std::shared_ptr<MarketsPlayTradesProposalView> proposalView;
};

class MarketsPlayTradesHubLayoutProviderDelegate {
public:
    virtual ~MarketsPlayTradesHubLayoutProviderDelegate() = default;
    virtual MarketsPlayTradesHubSectionType sectionType(int index) const = 0;
};

// The shared sections' layouts and the proposals' (one full-width card per
// row, estimated 200, a 32-point header on top, 20 points below the last).
class CORE_EXPORT MarketsPlayTradesHubLayoutProvider : public MarketsPlayHubLayoutProvider,
                                                       public std::enable_shared_from_this<MarketsPlayTradesHubLayoutProvider> {
public:
    std::shared_ptr<ui::CollectionViewCompositionalLayout> makeLayout();
    ui::LayoutSection proposalsSection() const;
    std::weak_ptr<MarketsPlayTradesHubLayoutProviderDelegate> delegate;
};

} // namespace drovo
