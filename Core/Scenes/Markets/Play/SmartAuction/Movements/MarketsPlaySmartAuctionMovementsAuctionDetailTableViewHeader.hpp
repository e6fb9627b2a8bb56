/*
 * Declares the view above the ended auction's table, joining the player's picture, name and team
 * with a container for the winning bid. One configure call takes the model for both parts, while
 * the role badge outlets come from a second base class.
 */
#pragma once
// The ended auction's header: the auctioned player and the best offer.
#include <memory>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindRoleBadges.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayReleasablePlayer.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Movements/MarketsPlaySmartAuctionAuctionDetail.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlaySmartAuctionMovementsAuctionDetailTableViewHeader : public ui::View,
                                                                                 public MarketsPlayRoleBadgeOutlets {
public:
    // The default frame is 390 wide and 260 high, so the view can be made without arguments;
    // explicit stops a bare Rect from turning into a header.
    explicit MarketsPlaySmartAuctionMovementsAuctionDetailTableViewHeader(ui::Rect frame = {0, 0, 390, 260});
    ~MarketsPlaySmartAuctionMovementsAuctionDetailTableViewHeader() override;
    // Needs an actual model: the detail's view model keeps its header as an optional, which must
    // be checked before it is passed here.
    void configure(const MarketsPlaySmartAuctionMovementsAuctionDetailHeaderViewModel& model);

    std::shared_ptr<pictoran::DownloadableImageView> playerImageView;
    std::shared_ptr<ui::Label> playerNameLabel;
    std::shared_ptr<ui::Label> teamNameLabel;
    std::shared_ptr<ui::View> winningBidContainer;
    std::shared_ptr<ui::Label> winningBidTitleLabel;
    std::shared_ptr<ui::ImageView> winningBidTeamIcon;
    std::shared_ptr<ui::Label> winningBidTeamNameLabel;
    std::shared_ptr<ui::Label> winningBidCreditsLabel;
    std::shared_ptr<ui::ImageView> winningBidCreditsIcon;
    std::shared_ptr<MarketsPlayUnderView> underView;
};

} // namespace drovo
