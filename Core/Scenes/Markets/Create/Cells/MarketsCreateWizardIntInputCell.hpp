#pragma once
#include <memory>

#include "Core/Scenes/Markets/Create/Cells/Data/MarketsCreateWizardCellDelegate.hpp"
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateKindCellView.hpp"
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardCellContainer.hpp"
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardIntInputCellViewModel.hpp"
#include "Core/Scenes/Markets/Create/Kind/MarketsCreateKindBoundCell.hpp"
#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/Menu.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/View.hpp"

namespace drovo {

// Whole-number options: the integer input (a title and a digits-only field
// that never shows a number outside its range, sending `setInt` when editing
// ends), its cell, and the maximum-number cell of a limit that is free or
// fixed (trades, hidden releases), with their view models.
class CORE_EXPORT MarketsCreateWizardIntInputView : public MarketsCreateKindCellView {
public:
    explicit MarketsCreateWizardIntInputView(ui::Rect frame = {});

    std::weak_ptr<TitleMedium> titleLabel;
    std::weak_ptr<ui::TextField> intInputField;
    // Without one the field takes no typing and sends nothing.
    MarketsCreateWizardIntInputViewModelPtr viewModel;

    void configure(const MarketsCreateWizardIntInputViewModelPtr& model);
    void dismissTextField();

private:
    std::shared_ptr<MarketsCreateNumberFieldLink> link_;
};

class CORE_EXPORT MarketsCreateWizardIntInputCell : public MarketsCreateWizardFramedCell {
public:
    explicit MarketsCreateWizardIntInputCell(ui::Rect frame = {});

    std::shared_ptr<MarketsCreateWizardIntInputView> intInputView;

    void configure(const MarketsCreateWizardIntInputCellViewModel& model,
                   const std::shared_ptr<MarketsCreateWizardCellDelegate>& delegate);
    void prepareForReuse() override;
};

} // namespace drovo
