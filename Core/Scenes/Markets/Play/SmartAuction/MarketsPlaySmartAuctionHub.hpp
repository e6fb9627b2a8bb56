#pragma once
// The smart-auction market's hub, its first tab: the shared sponsor header,
// state card and information line, then, while the market runs in the
// user's division, "Ultime aste vinte" with the user's latest auctions (won,
// or annulled with the reason). It keeps the shared item fresh: a reload at
// every appearance but the first, never for a closed market, the latest
// reload winning and a failure writing the relay's item back.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Play/Hub/MarketsPlayHubCells.hpp"
#include "Core/Scenes/Markets/Play/Hub/MarketsPlayKindHubController.hpp"
#include "Core/Scenes/Markets/Play/Hub/MarketsPlayHubSections.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayPlayerViewModel.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionItem.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionRoute.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayUnderViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace ui {
class CollectionView;
class Label;
} // namespace ui

namespace drovo {

class MarketsLeagueRepository;
class MarketsUserRepository;
class MarketsPlayRosterRepository;
class MarketsPlaySmartAuctionRepository;
class MarketsPlayPlayerView;
class MarketsPlayUnderView;
class SectionSponsorGetSponsorItemUseCase;
struct MarketsPlayer;

// One of the user's latest auctions: the cost, or "-" and the reason when annulled.
struct CORE_EXPORT MarketsPlaySmartAuctionHubPlayerCellViewModel {
    MarketsPlayPlayerViewModel playerViewModel;
    std::string playerName;
    std::string teamName;
    std::string creditsText;
    bool isCreditContainerHidden = false;
    bool isAdminContainerHidden = true;
    std::optional<MarketsPlayUnderViewModel> underViewModel;
    std::string notAssignedReason;

    MarketsPlaySmartAuctionHubPlayerCellViewModel(const MarketsPlaySmartAuctionOutcome& outcome,
                                                  const MarketsPlayer& player, std::optional<std::int64_t> underAgeLimit,
                                                  bool isVelandra);
};

// The hub's sections for an item (the kind's section holds player rows, or
// the "Non ti sei aggiudicato nessuna asta" line without outcomes).
CORE_EXPORT std::vector<MarketsPlayHubSection> marketsPlaySmartAuctionHubSections(
    const MarketsPlaySmartAuctionItem& item, const MarketsPlayHubSectionsContext& context,
    const MarketsPlaySmartAuctionRepository& players, bool isPhone);

class CORE_EXPORT MarketsPlaySmartAuctionHubViewModel {
public:
    MarketsPlaySmartAuctionHubViewModel(rx::BehaviorRelay<MarketsPlaySmartAuctionItem> itemRelay,
                                        std::shared_ptr<MarketsPlaySmartAuctionRepository> repository,
                                        std::shared_ptr<MarketsPlayRosterRepository> rosterRepository,
                                        std::shared_ptr<MarketsLeagueRepository> leagueRepository,
                                        std::shared_ptr<MarketsUserRepository> userRepository,
                                        std::shared_ptr<SectionSponsorGetSponsorItemUseCase> sponsorUseCase,
                                        ui::StrongRouter<MarketsPlaySmartAuctionRoute> router);
    ~MarketsPlaySmartAuctionHubViewModel();
    MarketsPlaySmartAuctionHubViewModel(const MarketsPlaySmartAuctionHubViewModel&) = delete;
    MarketsPlaySmartAuctionHubViewModel& operator=(const MarketsPlaySmartAuctionHubViewModel&) = delete;

    // Inputs.
    const rx::PublishRelay<MarketsPlayHubAction> actionRelay;
    const rx::PublishRelay<rx::Void> refreshData;
    // Output: the sections of every item the relay holds (the idiom is the key window's).
    rx::Observable<std::vector<MarketsPlayHubSection>> dataSource() const;

    const rx::BehaviorRelay<MarketsPlaySmartAuctionItem> itemRelay;
    const std::shared_ptr<MarketsLeagueRepository> leagueRepository;
    const std::shared_ptr<MarketsPlaySmartAuctionRepository> repository;
    const std::shared_ptr<MarketsPlayRosterRepository> rosterRepository;
    const std::shared_ptr<MarketsUserRepository> userRepository;
    ui::StrongRouter<MarketsPlaySmartAuctionRoute> router;

private:
    std::shared_ptr<SectionSponsorGetSponsorItemUseCase> sponsorUseCase_;
    rx::DisposeBag disposeBag_;
};

// The shared sections' layouts; the auctions: rows 88 high, 20 below, a 32-point header.
class CORE_EXPORT MarketsPlaySmartAuctionHubLayoutProvider : public MarketsPlayKindHubLayoutProvider {
public:
    MarketsPlaySmartAuctionHubLayoutProvider();
};

class CORE_EXPORT MarketsPlaySmartAuctionHubPlayerCell : public ui::CollectionViewCell {
public:
    static constexpr const char* typeName = "MarketsPlaySmartAuctionHubPlayerCell";
    MarketsPlaySmartAuctionHubPlayerCell();
    ~MarketsPlaySmartAuctionHubPlayerCell() override;
    std::string className() const override { return typeName; }
    void prepareForReuse() override;
    void configure(const MarketsPlaySmartAuctionHubPlayerCellViewModel& model);

    std::shared_ptr<MarketsPlayPlayerView> playerView;
    std::shared_ptr<ui::Label> playerNameLabel;
    std::shared_ptr<ui::Label> teamLabel;
    std::shared_ptr<ui::Label> creditsLabel;
    std::shared_ptr<ui::View> creditsContainer;
    std::shared_ptr<ui::View> adminContainer;
    std::shared_ptr<MarketsPlayUnderView> underView;
    std::shared_ptr<ui::Label> notAssignedReasonLabel;
};

class CORE_EXPORT MarketsPlaySmartAuctionHubController : public MarketsPlayKindHubController {
public:
    static constexpr const char* typeName = "MarketsPlaySmartAuctionHubController";
    MarketsPlaySmartAuctionHubController(std::shared_ptr<MarketsPlaySmartAuctionHubViewModel> viewModel,
                                         std::shared_ptr<MarketsPlaySmartAuctionHubLayoutProvider> layoutProvider);
    ~MarketsPlaySmartAuctionHubController() override;
    std::optional<std::string> screenName() const override { return "mkt_auc_hub"; }

    const std::shared_ptr<MarketsPlaySmartAuctionHubViewModel> viewModel;
    const std::shared_ptr<MarketsPlaySmartAuctionHubLayoutProvider> layoutProvider;
};

} // namespace drovo
