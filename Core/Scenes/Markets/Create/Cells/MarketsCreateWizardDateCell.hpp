/*
 * Puts a date view into the wizard's cell frame and sends the date picked there. The base class is
 * given the optional view model type; `configure` fills the model and `datePickerValueChanged`
 * reads it. The picker's handler reaches the cell through the private link.
 */
#pragma once
#include <memory>
#include <optional>

#include "Core/Scenes/Markets/Create/Cells/Data/MarketsCreateWizardCellDelegate.hpp"
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardCellContainer.hpp"
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardDateCellViewModel.hpp"
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardDateView.hpp"
#include "Core/Scenes/Markets/Create/Kind/MarketsCreateKindBoundCell.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/Menu.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/View.hpp"

namespace drovo {

// Sends `setDate` when the picker's editor closes (also unchanged); a reused
// cell without a view model sends nothing.
class CORE_EXPORT MarketsCreateWizardDateCell
    : public MarketsCreateKindModelCell<std::optional<MarketsCreateWizardDateCellViewModel>, MarketsCreateWizardFramedCell> {
public:
    explicit MarketsCreateWizardDateCell(ui::Rect frame = {});

    // Held strongly, so the cell uses it without a lock; its picker is still a weak outlet.
    std::shared_ptr<MarketsCreateWizardDateView> dateView;

    void configure(const MarketsCreateWizardDateCellViewModel& model,
                   const std::shared_ptr<MarketsCreateWizardCellDelegate>& delegate);
    // Does nothing if the picker is gone.
    void datePickerValueChanged();

private:
    class Link;
    std::shared_ptr<Link> link_;
};

} // namespace drovo
