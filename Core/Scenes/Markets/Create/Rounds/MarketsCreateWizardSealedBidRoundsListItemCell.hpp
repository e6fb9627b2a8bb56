/*
 * Declares the row of one sealed-bid round, which adds a start and an end, each a caption with its
 * time, to the badges, separator and remove button of the shared row cell.
 */
#pragma once
#include <memory>
#include <string>

#include "Core/Scenes/Markets/Create/Rounds/MarketsCreateWizardRoundsListItemCell.hpp"
#include "Core/Scenes/Markets/Create/Rounds/MarketsCreateWizardSealedBidRoundsListItemCellViewModel.hpp"
#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace drovo {

class CORE_EXPORT MarketsCreateWizardSealedBidRoundsListItemCell final : public MarketsCreateWizardRoundRowCell {
public:
    MarketsCreateWizardSealedBidRoundsListItemCell();
    static constexpr const char* typeName = "MarketsCreateWizardSealedBidRoundsListItemCell";
    std::string className() const override { return typeName; }

    // These four labels are weak references: they do not keep the views alive, so each must be
    // locked and checked before use.
    std::weak_ptr<LabelMedium> endRoundDescriptionLabel;
    std::weak_ptr<TitleMedium> endRoundTimeLabel;
    std::weak_ptr<LabelMedium> startRoundDescriptionLabel;
    std::weak_ptr<TitleMedium> startRoundTimeLabel;

    void configure(const MarketsCreateWizardSealedBidRoundsListItemCellViewModel& model);
};

} // namespace drovo
