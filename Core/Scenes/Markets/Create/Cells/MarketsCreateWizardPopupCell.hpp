#pragma once
#include <memory>

#include "Core/Scenes/Markets/Create/Cells/Data/MarketsCreateWizardCellDelegate.hpp"
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateKindCellView.hpp"
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardCellContainer.hpp"
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardPopupCellViewModel.hpp"
#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/Menu.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/View.hpp"

namespace drovo {

// ---- popup

class CORE_EXPORT MarketsCreateWizardPopupCellView : public MarketsCreateKindCellView {
public:
    explicit MarketsCreateWizardPopupCellView(ui::Rect frame = {});
    std::weak_ptr<TitleMedium> titleLabel;
    std::weak_ptr<LabelLarge> selectionLabel;
};

// No tap of its own: the wizard opens the popup when the cell is selected.
class CORE_EXPORT MarketsCreateWizardPopupCell : public MarketsCreateWizardFramedCell {
public:
    explicit MarketsCreateWizardPopupCell(ui::Rect frame = {});

    std::shared_ptr<MarketsCreateWizardPopupCellView> cellView;

    void configure(const MarketsCreateWizardPopupCellViewModel& model,
                   const std::shared_ptr<MarketsCreateWizardCellDelegate>& delegate);
};

} // namespace drovo
