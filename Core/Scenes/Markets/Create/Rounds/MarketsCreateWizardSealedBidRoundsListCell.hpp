/*
 * Declares the collection cell that lists sealed-bid rounds; the caption, the counter and the
 * table that grows come from the shared base cell.
 */
#pragma once
#include <string>

#include "Core/Scenes/Markets/Create/Rounds/MarketsCreateWizardRoundsListCell.hpp"
#include "Core/Scenes/Markets/Create/Rounds/MarketsCreateWizardSealedBidRoundsListCellViewModel.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace drovo {

class CORE_EXPORT MarketsCreateWizardSealedBidRoundsListCell final : public MarketsCreateWizardRoundsTableCell {
public:
    // The base has no default constructor, so this one must hand it the frame and the table's data
    // source.
    explicit MarketsCreateWizardSealedBidRoundsListCell(ui::Rect frame = {0, 0, 390, 200});
    std::string className() const override { return "MarketsCreateWizardSealedBidRoundsListCell"; }

    void configure(const MarketsCreateWizardSealedBidRoundsListCellViewModel& model);
};

} // namespace drovo
