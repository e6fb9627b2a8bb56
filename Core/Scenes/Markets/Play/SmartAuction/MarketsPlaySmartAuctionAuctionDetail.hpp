#pragma once
// The detail of an ended auction: a header with the auctioned player and the
// best offer, the player the winner promised to release (when stored here),
// and "Riepilogo offerte" with every offer in the server's order (offers of
// teams no longer in the league left out; every winning offer highlighted).
// Computed once from the detail; nothing is requested. The announcements
// inbox opens it through `makeMarketsPlaySmartAuctionMovementsAuctionDetailViewModel`.
#include <memory>
#include <string>

#include "Core/Scenes/Markets/List/MarketsSharedRecords.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionListSections.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionMovementsAuctionDetailBidCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionMovementsAuctionDetailReleasedPlayerCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionMovementsAuctionDetailViewModel.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionRecords.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/TableView.hpp"

namespace pictoran {
}
namespace ui {
class ImageView;
class Label;
} // namespace ui

namespace drovo {

class MarketsLeagueRepository;
class MarketsUserRepository;
class MarketsPlayRepository;
class MarketsPlayPlayerView;
class MarketsPlayUnderView;

// The view model over the three repositories, in the league's role mode.
CORE_EXPORT std::shared_ptr<MarketsPlaySmartAuctionMovementsAuctionDetailViewModel>
makeMarketsPlaySmartAuctionMovementsAuctionDetailViewModel(const MarketsPlaySmartAuctionClosedDetail& closedDetail,
                                                           std::shared_ptr<MarketsLeagueRepository> leagueRepository,
                                                           std::shared_ptr<MarketsUserRepository> userRepository,
                                                           std::shared_ptr<MarketsPlayRepository> playersRepository);

class CORE_EXPORT MarketsPlaySmartAuctionMovementsAuctionDetailBidCell : public ui::TableViewCell {
public:
    static constexpr const char* typeName = "MarketsPlaySmartAuctionMovementsAuctionDetailBidCell";
    static constexpr double height = 64;
    MarketsPlaySmartAuctionMovementsAuctionDetailBidCell();
    ~MarketsPlaySmartAuctionMovementsAuctionDetailBidCell() override;
    std::string className() const override { return typeName; }
    void configure(const MarketsPlaySmartAuctionMovementsAuctionDetailBidCellViewModel& model);

    std::shared_ptr<ui::ImageView> userTeamIcon;
    std::shared_ptr<ui::View> teamIndicator;
    std::shared_ptr<ui::Label> teamNameLabel;
    std::shared_ptr<ui::Label> dateLabel;
    std::shared_ptr<ui::View> bidContainer;
    std::shared_ptr<ui::Label> bidLabel;
    std::shared_ptr<ui::ImageView> creditsIcon;
};

class CORE_EXPORT MarketsPlaySmartAuctionMovementsAuctionDetailReleasedPlayerCell : public ui::TableViewCell {
public:
    static constexpr const char* typeName = "MarketsPlaySmartAuctionMovementsAuctionDetailReleasedPlayerCell";
    static constexpr double height = 120;
    MarketsPlaySmartAuctionMovementsAuctionDetailReleasedPlayerCell();
    ~MarketsPlaySmartAuctionMovementsAuctionDetailReleasedPlayerCell() override;
    std::string className() const override { return typeName; }
    void prepareForReuse() override;
    void configure(const MarketsPlaySmartAuctionMovementsAuctionDetailReleasedPlayerCellViewModel& model);

    std::shared_ptr<ui::Label> titleLabel;
    std::shared_ptr<MarketsPlayPlayerView> playerView;
    std::shared_ptr<ui::Label> playerNameLabel;
    std::shared_ptr<ui::View> playerContainer;
    std::shared_ptr<ui::Label> teamAbbreviationLabel;
    std::shared_ptr<ui::Label> releaseValueLabel;
    std::shared_ptr<ui::ImageView> creditsIcon;
    std::shared_ptr<MarketsPlayUnderView> underView;
};

// "Riepilogo offerte" over the offers (the sealed-bid detail shows it too).
class CORE_EXPORT MarketsPlaySmartAuctionMovementsAuctionDetailReleasedPlayerSectionHeader
    : public ui::TableViewHeaderFooterView {
public:
    static constexpr const char* typeName = "MarketsPlaySmartAuctionMovementsAuctionDetailReleasedPlayerSectionHeader";
    MarketsPlaySmartAuctionMovementsAuctionDetailReleasedPlayerSectionHeader();
    std::string className() const override { return typeName; }
    std::shared_ptr<ui::Label> label;
};

} // namespace drovo
