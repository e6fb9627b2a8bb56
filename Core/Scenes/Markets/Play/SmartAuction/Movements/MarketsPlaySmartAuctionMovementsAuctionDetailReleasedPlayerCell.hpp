/*
 * Declares the table cell for the player released by the winner, with a title, the player's view
 * and name, the team abbreviation and the release value. A view model fills it through configure,
 * and prepareForReuse gives it a point to reset between rows.
 */
#pragma once
// The ended auction's row of the player the winner promised to release.
#include <memory>
#include <string>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindRoleBadges.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayReleasablePlayer.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Movements/MarketsPlaySmartAuctionAuctionDetail.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlaySmartAuctionMovementsAuctionDetailReleasedPlayerCell : public ui::TableViewCell {
public:
    static constexpr const char* typeName = "MarketsPlaySmartAuctionMovementsAuctionDetailReleasedPlayerCell";
    // Taller than an offer row: one of these with three offers at 64 makes 120 + 192 = 312 of row
    // height.
    static constexpr double height = 120;
    MarketsPlaySmartAuctionMovementsAuctionDetailReleasedPlayerCell();
    ~MarketsPlaySmartAuctionMovementsAuctionDetailReleasedPlayerCell() override;
    std::string className() const override { return typeName; }
    // A reused cell still holds the last row's content, so state that configure does not overwrite
    // has to be cleared here.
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

} // namespace drovo
