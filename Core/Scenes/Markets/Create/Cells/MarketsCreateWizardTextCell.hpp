#pragma once
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Create/Cells/Data/MarketsCreateWizardCellDelegate.hpp"
#include "Core/Scenes/Markets/Create/Cells/Data/MarketsCreateWizardRoute.hpp"
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardCellContainer.hpp"
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardTextCellViewModel.hpp"
#include "Core/Scenes/Markets/Create/Kind/MarketsCreateKindBoundCell.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/Menu.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/View.hpp"

namespace drovo {

// ---- text

// A one-line field: edits past the limit are refused, the validator's message
// shows while typing (when the page shows errors and the item's errors show
// then), and the end of editing sends `setString` of the text.
class CORE_EXPORT MarketsCreateWizardTextCell
    : public MarketsCreateKindModelCell<std::optional<MarketsCreateWizardTextCellViewModel>, MarketsCreateWizardFramedCell> {
public:
    explicit MarketsCreateWizardTextCell(ui::Rect frame = {});

    std::shared_ptr<ui::TextField> textField;

    void configure(const MarketsCreateWizardTextCellViewModel& model,
                   const std::shared_ptr<MarketsCreateWizardCellDelegate>& delegate);
    void updateValidation(const std::optional<std::string>& text);

private:
    class Link;
    void bindText();
    std::shared_ptr<Link> link_;
};

} // namespace drovo
