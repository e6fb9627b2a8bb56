/*
 * Declares the wizard's on/off cell and the view it frames. The cell passes the model first to its
 * container and then to the view, which draws it and sends the user's choices on the model's
 * relays. Reuse goes the same way, from the cell to the view's reset().
 */
#pragma once
#include <memory>

#include "Core/Scenes/Markets/Create/Cells/Data/MarketsCreateWizardCellDelegate.hpp"
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateKindCellView.hpp"
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardBoolCellViewModel.hpp"
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardCellContainer.hpp"
#include "Core/Scenes/Markets/Create/Kind/MarketsCreateKindBoundCell.hpp"
#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/Menu.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/View.hpp"

namespace ui {
class DatePicker;
class Switch;
} // namespace ui

namespace drovo {

// The switch and, while on with variants, one row per variant.
class CORE_EXPORT MarketsCreateWizardBoolCellView : public MarketsCreateKindCellView {
public:
    explicit MarketsCreateWizardBoolCellView(ui::Rect frame = {});

    // Weak, as the view hierarchy owns these; the methods lock each one and skip its part when it
    // is gone.
    std::weak_ptr<ui::Switch> stateSwitch;
    std::weak_ptr<ui::StackView> itemsContainer;
    std::weak_ptr<TitleMedium> titleLabel;
    // Weak, so the view does not keep the delegate alive. configure() replaces it before bind()
    // takes its copy.
    std::weak_ptr<MarketsCreateWizardCellDelegate> delegate;

    // Can be called repeatedly; it serves both reuse and drawing an off state.
    void reset();
    void configure(const MarketsCreateWizardBoolCellViewModel& model,
                   const std::shared_ptr<MarketsCreateWizardCellDelegate>& delegate);
    void layoutSubviews() override;

private:
    // Expects the switch and the delegate to be up to date, so configure() calls it last.
    void bind(const MarketsCreateWizardBoolCellViewModel& model);
    // Holds the switch's subscription and the one for row taps; bind() and reset() replace it.
    rx::DisposeBag disposeBag_;
};

class CORE_EXPORT MarketsCreateWizardBoolCell : public MarketsCreateWizardFramedCell {
public:
    explicit MarketsCreateWizardBoolCell(ui::Rect frame = {});

    // Made in the constructor and used unchecked by configure() and prepareForReuse(), so it must
    // not be set to null.
    std::shared_ptr<MarketsCreateWizardBoolCellView> selectionView;

    // What the wizard's screen does on dequeue: the container, then the view.
    void configure(const MarketsCreateWizardBoolCellViewModel& model,
                   const std::shared_ptr<MarketsCreateWizardCellDelegate>& delegate);
    void prepareForReuse() override;
};

} // namespace drovo
