/*
 * Declares the table cell for one offer, filled from a view model through configure, with its
 * views exposed as shared outlets. The type name and row height are static, so a table can use
 * them before a cell exists.
 */
#pragma once
// A row of the ended auction's offers.
#include <memory>
#include <string>

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindRoleBadges.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayReleasablePlayer.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Movements/MarketsPlaySmartAuctionAuctionDetail.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlaySmartAuctionMovementsAuctionDetailBidCell : public ui::TableViewCell {
public:
    static constexpr const char* typeName = "MarketsPlaySmartAuctionMovementsAuctionDetailBidCell";
    // Less than the released player row's 120, so the two kinds of row need their height chosen by
    // index path.
    static constexpr double height = 64;
    MarketsPlaySmartAuctionMovementsAuctionDetailBidCell();
    ~MarketsPlaySmartAuctionMovementsAuctionDetailBidCell() override;
    std::string className() const override { return typeName; }
    // Takes the model by const reference, so one model can fill a cell again after reuse.
    void configure(const MarketsPlaySmartAuctionMovementsAuctionDetailBidCellViewModel& model);

    std::shared_ptr<ui::ImageView> userTeamIcon;
    std::shared_ptr<ui::View> teamIndicator;
    std::shared_ptr<ui::Label> teamNameLabel;
    std::shared_ptr<ui::Label> dateLabel;
    std::shared_ptr<ui::View> bidContainer;
    std::shared_ptr<ui::Label> bidLabel;
    std::shared_ptr<ui::ImageView> creditsIcon;
};

} // namespace drovo
