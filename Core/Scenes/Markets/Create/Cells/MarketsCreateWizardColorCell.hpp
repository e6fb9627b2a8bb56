/*
 * Shows a title over a sideways row of colour swatches. `configure` hands the whole view model to
 * the private link, which feeds the collection and turns a tap into an action; the cell itself
 * adds only the weak outlets.
 */
#pragma once
#include <memory>
#include <string>

#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardColorCellViewModel.hpp"
#include "Core/Scenes/Markets/Create/Kind/MarketsCreateKindBoundCell.hpp"
#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/Menu.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/View.hpp"

namespace drovo {

// A row of swatches; selecting one sends `setString` of its hex text.
class CORE_EXPORT MarketsCreateWizardColorCell : public ui::CollectionViewCell {
public:
    explicit MarketsCreateWizardColorCell(ui::Rect frame = {});
    std::string className() const override { return "MarketsCreateWizardColorCell"; }

    std::weak_ptr<ui::CollectionView> collectionView;
    std::weak_ptr<TitleMedium> titleLabel;

    void configure(const MarketsCreateWizardColorCellViewModel& model);
    // Drops the model and empties the row, so a cell waiting for its next `configure` has no relay
    // to send through.
    void prepareForReuse() override;

private:
    class Link;
    std::shared_ptr<Link> link_;
};

} // namespace drovo
