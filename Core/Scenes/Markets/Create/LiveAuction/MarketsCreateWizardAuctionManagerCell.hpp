/*
 * Shows the auction manager's step as one wizard row: `configure` puts the chosen team's name, or
 * the invitation to choose one, in the box, shows or hides the error, and ties the button to the
 * model's route relay.
 */
#pragma once
#include <memory>
#include <string>

#include "Core/Scenes/Markets/Create/Kind/MarketsCreateKindListController.hpp"
#include "Core/Scenes/Markets/Create/LiveAuction/MarketsCreateWizardAuctionManagerCellViewModel.hpp"
#include "Core/Scenes/Markets/Create/LiveAuction/MarketsCreateWizardParticipantsCell.hpp"
#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace drovo {

class CORE_EXPORT MarketsCreateWizardAuctionManagerCell
    : public MarketsCreateWizardTeamChoiceCell<MarketsCreateWizardAuctionManagerCellViewModel> {
public:
    explicit MarketsCreateWizardAuctionManagerCell(ui::Rect frame = {});
    std::string className() const override { return "MarketsCreateWizardAuctionManagerCell"; }

    // Weak, since the view tree holds the parts; `configure` locks the ones it needs and skips one
    // that is gone.
    std::weak_ptr<ui::Button> auctionManagerButton;
    std::weak_ptr<LabelLarge> selectManagerLabel;
    std::weak_ptr<TitleMedium> cellTitle;

    void configure(const MarketsCreateWizardAuctionManagerCellViewModel& model);
};

} // namespace drovo
