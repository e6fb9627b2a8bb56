#pragma once
// The trades market's first tab: the shared hub sections (phone sponsor
// header, state card with "Scambi rimanenti: " while trades are limited, the
// information line when the user cannot trade) and, while the market runs in
// the user's division, the proposals the item lists as cards under "Nuove
// proposte in arrivo". A tapped card opens its detail.
#include <memory>
#include <string>

#include "Core/Scenes/Markets/Play/Hub/MarketsPlayHubCells.hpp"
#include "Core/Scenes/Markets/Play/Kind/Hub/MarketsPlayKindHubController.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesItem.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesRoute.hpp"
#include "Core/Scenes/Markets/Play/Trades/Proposal/MarketsPlayTradesProposalCard.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

class MarketsPlayTradesProposalsListUseCases;
class MarketsPlayTradesRepository;

struct CORE_EXPORT MarketsPlayTradesHubProposalCellViewModel {
    MarketsPlayTradesProposalViewModel proposalViewModel;
};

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
};

// The trades market's hub: the proposals the item lists ("Nessuna proposta in
// arrivo" when none resolves), a tapped one opening its detail; a failed
// reload writes the relay's current item again.
class CORE_EXPORT MarketsPlayTradesHubViewModel : public MarketsPlayKindHubViewModel {
public:
    using Router = ui::StrongRouter<MarketsPlayTradesRoute>;
    MarketsPlayTradesHubViewModel(rx::BehaviorRelay<MarketsPlayTradesItem> itemRelay,
                                  std::shared_ptr<MarketsPlayTradesRepository> repository,
                                  std::shared_ptr<MarketsPlayRosterRepository> rosterRepository,
                                  std::shared_ptr<MarketsUserRepository> userRepository,
                                  std::shared_ptr<MarketsPlayTradesProposalsListUseCases> useCases,
                                  std::shared_ptr<SectionSponsorGetSponsorItemUseCase> sponsorUseCase, Router router);
    ~MarketsPlayTradesHubViewModel() override;

    // A position within the proposals section; one outside the resolved proposals does nothing.
    const rx::PublishRelay<int> selectedProposalIndex;
    MarketsPlayHubSection proposalsSection(const MarketsPlayTradesItem& item) const;

    const rx::BehaviorRelay<MarketsPlayTradesItem> itemRelay;
    Router router;
    const std::shared_ptr<MarketsPlayTradesProposalsListUseCases> useCases;
};

} // namespace drovo
