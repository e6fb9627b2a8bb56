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
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Play/Hub/MarketsPlayHubLayoutProvider.hpp"
#include "Core/Scenes/Markets/Play/Hub/MarketsPlayHubSections.hpp"
#include "Core/Scenes/Markets/Play/Hub/MarketsPlayKindHubController.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesItem.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposalCard.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesRoute.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

class MarketsLeagueRepository;
class MarketsPlayRosterRepository;
class MarketsPlayTradesHubUseCases;
class MarketsPlayTradesRepository;
class MarketsUserRepository;
class SectionSponsorGetSponsorItemUseCase;

using MarketsPlayTradesHubSectionType = MarketsPlayHubSectionKind;
using MarketsPlayTradesHubCellType = MarketsPlayHubCellType;

struct CORE_EXPORT MarketsPlayTradesHubProposalCellViewModel {
    MarketsPlayTradesProposalViewModel proposalViewModel;
};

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

class CORE_EXPORT MarketsPlayTradesHubViewModel {
public:
    using Router = ui::StrongRouter<MarketsPlayTradesRoute>;
    MarketsPlayTradesHubViewModel(rx::BehaviorRelay<MarketsPlayTradesItem> itemRelay,
                                  std::shared_ptr<MarketsPlayTradesRepository> repository,
                                  std::shared_ptr<MarketsPlayRosterRepository> rosterRepository,
                                  std::shared_ptr<MarketsLeagueRepository> leagueRepository,
                                  std::shared_ptr<MarketsUserRepository> userRepository,
                                  std::shared_ptr<MarketsPlayTradesHubUseCases> useCases,
                                  std::shared_ptr<SectionSponsorGetSponsorItemUseCase> sponsorUseCase, Router router);
    ~MarketsPlayTradesHubViewModel();

    // Inputs.
    const rx::PublishRelay<MarketsPlayHubAction> actionRelay;
    const rx::PublishRelay<rx::Void> refreshData;
    // A position within the proposals section; one outside the resolved proposals does nothing.
    const rx::PublishRelay<int> selectedProposalIndex;
    // The sections of every item of the relay; the idiom is the key window's.
    rx::Observable<std::vector<MarketsPlayHubSection>> dataSource() const;
    std::vector<MarketsPlayHubSection> sections(const MarketsPlayTradesItem& item) const;
    MarketsPlayHubSection proposalsSection(const MarketsPlayTradesItem& item) const;

    const rx::BehaviorRelay<MarketsPlayTradesItem> itemRelay;
    const std::shared_ptr<MarketsLeagueRepository> leagueRepository;
    Router router;
    const std::shared_ptr<MarketsPlayTradesRepository> repository;
    const std::shared_ptr<MarketsPlayRosterRepository> rosterRepository;
    const std::shared_ptr<MarketsUserRepository> userRepository;
    const std::shared_ptr<MarketsPlayTradesHubUseCases> useCases;

private:
    std::shared_ptr<SectionSponsorGetSponsorItemUseCase> sponsorUseCase_;
    rx::DisposeBag disposeBag_;
};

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
