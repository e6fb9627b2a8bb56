#pragma once
// The detail of a closed envelope: the player with the outcome ("Miglior
// offerta" with the winning team and credits, or why it was not assigned),
// the player the winner promised to release, and "Riepilogo offerte" with
// every offer of a league team, highest first. Computed once from the
// detail; nothing is requested. The sealed-bid screens and the inbox open it.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Play/MarketsPlayReleasablePlayer.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidMovementDetailViewModel.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionAuctionDetail.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"

namespace ui {
class Label;
}

namespace drovo {

class CORE_EXPORT MarketsPlaySealedBidMovementDetailController : public BaseViewController {
public:
    static constexpr const char* typeName = "MarketsPlaySealedBidMovementDetailController";
    explicit MarketsPlaySealedBidMovementDetailController(std::shared_ptr<MarketsPlaySealedBidMovementDetailViewModel> viewModel);
    ~MarketsPlaySealedBidMovementDetailController() override;

    void loadView() override;
    void viewWillAppear(bool animated) override;
    std::optional<std::string> screenName() const override { return "mkt_bid_mov_closed_detail"; }
    const std::shared_ptr<MarketsPlaySealedBidMovementDetailViewModel>& viewModel() const { return viewModel_; }

    std::weak_ptr<ui::Label> playerLabel;
    std::weak_ptr<ui::Label> teamLabel;
    std::weak_ptr<ui::Label> winningBidTitleLabel;
    std::weak_ptr<ui::Label> winningBidLabel;
    std::weak_ptr<ui::Label> infoLabel;
    std::weak_ptr<ui::Label> releasedPlayerLabel;
    std::vector<std::weak_ptr<ui::Label>> bidLabels;

private:
    std::shared_ptr<MarketsPlaySealedBidMovementDetailViewModel> viewModel_;
};

} // namespace drovo
