#pragma once
// A row of the smart auction's running list.
#include <memory>
#include <string>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/List/MarketsPlaySmartAuctionList.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"
#include "Core/View/Components/Feedback/ToastView.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace drovo {

// The "In corso" tab: the server clock above the running auctions (followed
// first), the search by player name, and a tap on an auction that opens its
// raise. A row's trailing swipe follows or unfollows its auction; the rest is the running list's.
class CORE_EXPORT MarketsPlaySmartAuctionListCell : public ui::TableViewCell {
public:
    static constexpr const char* typeName = "MarketsPlaySmartAuctionListCell";
    MarketsPlaySmartAuctionListCell();
    ~MarketsPlaySmartAuctionListCell() override;
    std::string className() const override { return typeName; }
    void prepareForReuse() override;
    // An auction's row; the followed section's placeholder is the shared info row.
    void configure(const MarketsPlaySmartAuctionListCellType& row);

    std::shared_ptr<MarketsPlayPlayerView> playerView;
    std::shared_ptr<ui::Label> playerNameLabel;
    std::shared_ptr<ui::Label> teamAbbreviationLabel;
    std::shared_ptr<ui::Label> endingTimeLabel;
    std::shared_ptr<ui::View> winningBidContainer;
    std::shared_ptr<ui::Label> winningTeamNameLabel;
    std::shared_ptr<ui::Label> winningBidLabel;
    std::shared_ptr<ui::Button> favouriteButton;
    std::shared_ptr<MarketsPlayUnderView> underView;
};

} // namespace drovo
