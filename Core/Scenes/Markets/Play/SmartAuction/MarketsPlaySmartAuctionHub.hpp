#pragma once
// The smart-auction market's hub, its first tab: the shared sponsor header,
// state card and information line, then, while the market runs in the
// user's division, "Ultime aste vinte" with the user's latest auctions (won,
// or annulled with the reason).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Hub/MarketsPlayHubCells.hpp"
#include "Core/Scenes/Markets/Play/Kind/Hub/MarketsPlayKindHubController.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionRoute.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionItem.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayPlayerViewModel.hpp"
#include "CoreExport.hpp"

namespace drovo {

// One of the user's latest auctions: the cost as the row's value, or "-" and the reason when annulled.
struct CORE_EXPORT MarketsPlaySmartAuctionHubPlayerCellViewModel : MarketsPlayHubPlayerRow {
    bool isCreditContainerHidden = false;
    bool isAdminContainerHidden = true;
    std::string notAssignedReason;

    MarketsPlaySmartAuctionHubPlayerCellViewModel(const MarketsPlaySmartAuctionOutcome& outcome, const MarketsPlayer& player,
                                                  std::optional<std::int64_t> underAgeLimit, bool isVelandra);
};

// The kind's section of an item: a row per outcome whose player the store
// knows, or the "Non ti sei aggiudicato nessuna asta" line without outcomes.
CORE_EXPORT std::vector<MarketsPlayHubSection> marketsPlaySmartAuctionHubAuctions(
    const MarketsPlaySmartAuctionItem& item, const MarketsPlaySmartAuctionRepository* players,
    const MarketsLeagueRepository* leagueRepository);

// The shared sections' layouts; the auctions: rows 88 high, 20 below, a 32-point header.
class CORE_EXPORT MarketsPlaySmartAuctionHubLayoutProvider : public MarketsPlayKindHubLayoutProvider {
public:
    MarketsPlaySmartAuctionHubLayoutProvider();
};

// The value (`playerValue`) is the credits label inside its box.
class CORE_EXPORT MarketsPlaySmartAuctionHubPlayerCell : public MarketsPlayHubPlayerCell {
public:
    static constexpr const char* typeName = "MarketsPlaySmartAuctionHubPlayerCell";
    MarketsPlaySmartAuctionHubPlayerCell();
    ~MarketsPlaySmartAuctionHubPlayerCell() override;
    std::string className() const override { return typeName; }
    void configure(const MarketsPlaySmartAuctionHubPlayerCellViewModel& model);

    std::shared_ptr<ui::View> creditsContainer;
    std::shared_ptr<ui::View> adminContainer;
    std::shared_ptr<ui::Label> notAssignedReasonLabel;
};

// The smart auction's hub: the user's latest auctions.
class CORE_EXPORT MarketsPlaySmartAuctionHubViewModel
    : public MarketsPlayKindBidHubViewModel<MarketsPlaySmartAuctionItem, MarketsPlaySmartAuctionRepository,
                                            MarketsPlaySmartAuctionRoute> {
public:
    MarketsPlaySmartAuctionHubViewModel(rx::BehaviorRelay<MarketsPlaySmartAuctionItem> itemRelay,
                                        std::shared_ptr<MarketsPlaySmartAuctionRepository> repository,
                                        std::shared_ptr<MarketsPlayRosterRepository> rosterRepository,
                                        std::shared_ptr<MarketsLeagueRepository> leagueRepository,
                                        std::shared_ptr<MarketsUserRepository> userRepository,
                                        std::shared_ptr<SectionSponsorGetSponsorItemUseCase> sponsorUseCase, Router router);
};

} // namespace drovo
