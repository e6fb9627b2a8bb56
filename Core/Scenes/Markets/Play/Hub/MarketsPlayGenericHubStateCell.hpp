/*
 * Declares the state card of hubs that bring no card of their own: the shared card with a summary
 * and a counter of remaining operations. The constructor builds both layouts of the bottom edge,
 * and `configure` switches between them as the counter shows or hides.
 */
#pragma once
#include <memory>
#include <string>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Hub/MarketsPlayGenericHubStateCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/Hub/MarketsPlayHubStateCardCell.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayPurchaseCells.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlaySummaryView.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/CollectionViewCompositionalLayout.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/SectionModel.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlayGenericHubStateCell : public MarketsPlayHubStateCardCell {
public:
    static constexpr const char* typeName = "MarketsPlayGenericHubStateCell";
    MarketsPlayGenericHubStateCell();
    ~MarketsPlayGenericHubStateCell() override;
    std::string className() const override { return typeName; }
    // Adds a subscription for the information button, so `prepareForReuse` has to come between two
    // calls; without it one tap would send the action twice.
    void configure(const MarketsPlayGenericHubStateCellViewModel& model);

    std::shared_ptr<ui::View> operationsContainer;
    std::shared_ptr<LabelLarge> operationLabel;

private:
    // The cell ends under the operations counter when it shows, else under the summary.
    std::shared_ptr<ui::LayoutConstraint> operationsBottom_, summaryBottom_;
};

} // namespace drovo
