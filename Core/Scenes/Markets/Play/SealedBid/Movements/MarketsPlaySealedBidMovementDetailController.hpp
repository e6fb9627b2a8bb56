#pragma once
// The detail of a closed envelope: the player with the outcome ("Miglior
// offerta" with the winning team and credits, or why it was not assigned),
// the player the winner promised to release, and "Riepilogo offerte" with
// every offer of a league team, highest first. Computed once from the
// detail; nothing is requested. The sealed-bid screens and the inbox open it.
// Beside it, one team's or one player's closed envelopes: the shared detail
// screen whose rows open the envelope's detail (the player of the row, or of
// the screen, at the row's end). The newest tap wins; a failure toasts, a
// detail that names no round of the market opens nothing.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Core/Model/League/LeagueType.hpp"
#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Kind/Bid/MarketsPlayKindOpeningDetail.hpp"
#include "Core/Scenes/Markets/Play/Kind/Bid/MarketsPlayKindOpeningDetailController.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayReleasablePlayer.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidItem.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidRoute.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Movements/MarketsPlaySmartAuctionAuctionDetail.hpp"
#include "Core/Scenes/Shared/Markets/MarketsType.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"

namespace drovo {

struct MarketsPlaySealedBidMovementDetail;

struct MarketsPlaySealedBidMovementDetailUseCases {
    std::shared_ptr<const MarketsLeagueRepository> leagueRepository;
    std::shared_ptr<const MarketsUserRepository> userRepository;
    std::shared_ptr<const MarketsPlayRepository> playerRepository;

    // The player the winning offer promised, only for an assigned envelope not deleted.
    std::optional<std::pair<MarketsPlayReleasablePlayer, LeagueType>> releasedPlayer(
        const MarketsPlaySealedBidMovementDetail& detail) const;
};

// The ended auction's header, with the envelope's own lines: who won and for
// how much, or why nobody did.
struct CORE_EXPORT MarketsPlaySealedBidMovementDetailTableViewHeaderViewModel
    : MarketsPlaySmartAuctionMovementsAuctionDetailHeaderViewModel {
    bool isWinningTeamContainerHidden = true;
    bool isCreditsContainerHidden = true;
    bool isInfoLabelHidden = false;
    std::string infoText;

    MarketsPlaySealedBidMovementDetailTableViewHeaderViewModel(const MarketsPlaySealedBidMovementDetail& detail,
                                                               LeagueType leagueType, std::optional<std::int64_t> underAgeLimit);
};

class CORE_EXPORT MarketsPlaySealedBidMovementDetailViewModel {
public:
    MarketsPlaySealedBidMovementDetailViewModel(const MarketsPlaySealedBidMovementDetail& detail,
                                                MarketsPlaySealedBidMovementDetailUseCases useCases);
    ~MarketsPlaySealedBidMovementDetailViewModel();

    // The released player's section (when promised), then the offers' (always).
    const std::vector<MarketsPlaySmartAuctionMovementsAuctionDetailSection>& dataSource() const { return sections_; }
    const MarketsPlaySealedBidMovementDetailTableViewHeaderViewModel& headerViewModel() const { return *header_; }

private:
    std::vector<MarketsPlaySmartAuctionMovementsAuctionDetailSection> sections_;
    std::unique_ptr<MarketsPlaySealedBidMovementDetailTableViewHeaderViewModel> header_;
};

class CORE_EXPORT MarketsPlaySealedBidMovementDetailController : public BaseViewController {
public:
    static constexpr const char* typeName = "MarketsPlaySealedBidMovementDetailController";
    explicit MarketsPlaySealedBidMovementDetailController(std::shared_ptr<MarketsPlaySealedBidMovementDetailViewModel> viewModel);
    ~MarketsPlaySealedBidMovementDetailController() override;

    void loadView() override;
    void viewWillAppear(bool animated) override;
    std::optional<std::string> screenName() const override {
        return analyticsName<MarketsType::sealedBid, MarketsScreen::movementClosedDetail>();
    }
    const std::shared_ptr<MarketsPlaySealedBidMovementDetailViewModel>& viewModel() const { return viewModel_; }

private:
    std::shared_ptr<MarketsPlaySealedBidMovementDetailViewModel> viewModel_;
};

// A team's or player's envelopes: the shared page, whose rows open the
// envelope of their player (or of the page's player) at the row's end.
CORE_EXPORT MarketsPlayKindOpeningDetailViewModel::Open marketsPlaySealedBidEnvelopeOpener(
    const MarketsPlayMovementDetailType& subject, MarketsPlayMovementDetailUseCases useCases,
    const MarketsPlaySealedBidItem& item, ui::WeakRouter<MarketsPlaySealedBidRoute> router);

class CORE_EXPORT MarketsPlaySealedBidMovementDetailsController : public MarketsPlayKindOpeningDetailController {
public:
    static constexpr const char* typeName = "MarketsPlaySealedBidMovementDetailsController";
    explicit MarketsPlaySealedBidMovementDetailsController(std::shared_ptr<MarketsPlayKindOpeningDetailViewModel> viewModel)
        : MarketsPlayKindOpeningDetailController(typeName, std::move(viewModel)) {}
};

} // namespace drovo
