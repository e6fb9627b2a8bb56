/*
 * Lays out the row of one player found by the search on top of the shared wizard row. A tap sends
 * the player's identifier over the model's relay, and the tick is drawn from the model's
 * isSelected.
 */
#pragma once
#include <memory>

#include "Core/Scenes/Markets/Create/Kind/MarketsCreateKindListController.hpp"
#include "Core/Scenes/Markets/Create/Token/MarketsCreateWizardPlayersSelectionsListController.hpp"
#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace drovo {

// A found player: the two quotations and the box that tells a chosen one, a tap anywhere choosing.
class CORE_EXPORT MarketsCreateWizardPlayersSearchListCell : public MarketsCreateKindWizRowCell {
public:
    MarketsCreateWizardPlayersSearchListCell();
    static constexpr const char* typeName = "MarketsCreateWizardPlayersSearchListCell";

    std::weak_ptr<pictoran::DownloadableImageView>& playerImage = picture;
    std::weak_ptr<ui::Label>&playerName = titleLabel, &playerTeam = detailLabel;
    // These refer to the base row's own slots, so both names reach the same outlet; index 0 is the
    // quotation, index 1 the XEVp value.
    std::weak_ptr<ui::Label>&quotationValue = valueLabels[0], &xevpValue = valueLabels[1];
    std::weak_ptr<CheckBoxButton>& addPlayerCheckBoxButton = checkBox;

    void configure(const MarketsCreateWizardPlayerSearchListCellViewModel& model);
};

} // namespace drovo
