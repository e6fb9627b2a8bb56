/*
 * A table header view that presents an auction's player and its winning bid from one header view
 * model. Its subviews are public shared pointers, so code outside the class can reach them
 * directly.
 */
#pragma once
#include <memory>

#include "Core/Scenes/Markets/List/MarketsSharedRecords.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionMovementsAuctionDetailHeaderViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/TableView.hpp"

namespace pictoran {
// Declarations are enough here because the subviews are held through shared_ptr; code that calls
// into them must include their own headers.
class DownloadableImageView;
} // namespace pictoran

namespace ui {
class ImageView;
class Label;
} // namespace ui

namespace drovo {

class MarketsPlayUnderView;

class CORE_EXPORT MarketsPlaySmartAuctionMovementsAuctionDetailTableViewHeader : public ui::View {
public:
    explicit MarketsPlaySmartAuctionMovementsAuctionDetailTableViewHeader(ui::Rect frame = {0, 0, 390, 260});
    ~MarketsPlaySmartAuctionMovementsAuctionDetailTableViewHeader() override;
    // The winning team's name and the under model are optional in the model, so a header
    // configured a second time has to handle their absence too, or values of the previous auction
    // would remain.
    void configure(const MarketsPlaySmartAuctionMovementsAuctionDetailHeaderViewModel& model);

    std::shared_ptr<pictoran::DownloadableImageView> playerImageView;
    std::shared_ptr<ui::View> firstRoleContainer, secondRoleContainer, thirdRoleContainer;
    std::shared_ptr<ui::Label> firstRoleLabel, secondRoleLabel, thirdRoleLabel;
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
