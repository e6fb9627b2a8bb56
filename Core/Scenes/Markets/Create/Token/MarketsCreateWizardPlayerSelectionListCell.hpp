/*
 * Lays out the row of one chosen player on top of the shared wizard row, whose picture, labels and
 * columns it offers under the player's terms. The view model given to configure supplies the texts
 * and the relay that carries a removal.
 */
#pragma once
#include <memory>

#include "Core/Scenes/Markets/Create/Kind/MarketsCreateKindListController.hpp"
#include "Core/Scenes/Markets/Create/Token/MarketsCreateWizardPlayersSelectionsListViewModel.hpp"
#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace drovo {

// A chosen player: the photo, the name over the team, the two quotations under their captions and the remove button.
class CORE_EXPORT MarketsCreateWizardPlayerSelectionListCell : public MarketsCreateKindWizRowCell {
public:
    MarketsCreateWizardPlayerSelectionListCell();
    static constexpr const char* typeName = "MarketsCreateWizardPlayerSelectionListCell";

    std::weak_ptr<ui::Label>& playerNameLabel = titleLabel;
    std::weak_ptr<ui::Label>& playerTeamLabel = detailLabel;
    std::weak_ptr<pictoran::DownloadableImageView>& playerImage = picture;
    // Column 0 is the quotation and column 1 the XEVp value; the constructor's columns and the
    // values handed to the row must keep this order.
    std::weak_ptr<ui::Label>&playerQuotationLabel = valueLabels[0], &playerXEVpLabel = valueLabels[1];
    std::weak_ptr<ui::Label>&quotationTitle = captionLabels[0], &xevpTitle = captionLabels[1];

    void configure(const MarketsCreateWizardPlayerSelectionListCellViewModel& model);
};

} // namespace drovo
