#pragma once
// The wizard's frame: a cell's container (title row, input area, info or
// error line), the progress bar's step and the bottom bar of two buttons.
// Outlets are built in code, named "<View>.<outlet>", and held weakly (the
// view tree owns them).
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Create/MarketsCreateWizardCellValues.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/View.hpp"

namespace drovo {

class LabelLarge;
class LabelMedium;
class LoaderButton;
class SurfaceLargeButton;
class TitleMedium;

// The wizard's screen: measures its list again after a cell changed height.
class MarketsCreateWizardCellDelegate {
public:
    virtual ~MarketsCreateWizardCellDelegate() = default;
    virtual void invalidateLayout() = 0;
};

class CORE_EXPORT MarketsCreateWizardCellContainer : public ui::View {
public:
    explicit MarketsCreateWizardCellContainer(ui::Rect frame = {0, 0, 358, 112});
    std::string className() const override { return "MarketsCreateWizardCellContainer"; }

    std::weak_ptr<ui::View> titleContainer;
    std::weak_ptr<TitleMedium> titleLabel;
    std::weak_ptr<ui::View> inputContainer;
    std::weak_ptr<ui::View> infoLabelContainer;
    std::weak_ptr<LabelLarge> infoLabel;
    std::weak_ptr<MarketsCreateWizardCellDelegate> delegate;

    // Title row only with an external title; a disabled item's input area at
    // 0.4 and untouchable (partly enabled counts as enabled); then the state.
    void configure(const MarketsCreateWizardCellContainerViewModel& model);
    // An error: the message in "error" and a 2-point "error" border around the
    // input; else the description (the line hidden without one) in
    // "onSurface" at 0.7 and no border. Then the delegate lays out again.
    void showInfo(const MarketsCreateWizardCellState& state, const std::optional<std::string>& description);
    // Pins a cell's input view inside the input area.
    void setInputView(std::shared_ptr<ui::View> view);
};

struct MarketsCreateWizardProgressBarItemViewModel {
    std::string stepNumber;
    std::string description;
    bool operator==(const MarketsCreateWizardProgressBarItemViewModel&) const = default;
};

class CORE_EXPORT MarketsCreateWizardProgressBarItem : public ui::View {
public:
    explicit MarketsCreateWizardProgressBarItem(ui::Rect frame = {0, 0, 80, 64});
    std::string className() const override { return "MarketsCreateWizardProgressBarItem"; }

    std::weak_ptr<LabelMedium> stepLabel;
    std::weak_ptr<ui::View> stepLabelContainer;
    std::weak_ptr<LabelMedium> descriptionLabel;
    // The step is the current page or lies before it.
    bool hasBeenSelected = false;
    bool isCurrent = false;

    // "primary" / "onPrimary" when highlighted, else "primaryContainer" / "onPrimaryContainer".
    void setHighlighted(bool highlighted);
    // Badge radius 20 when regular both ways, else 12; then the colours of `hasBeenSelected`.
    void updateCornerRadius();
    void traitCollectionDidChange(const ui::TraitCollection& previous) override;
    void didMoveToWindow() override;
};

class CORE_EXPORT MarketsCreateWizardButtonsView : public ui::View {
public:
    explicit MarketsCreateWizardButtonsView(ui::Rect frame = {0, 0, 390, 80});
    std::string className() const override { return "MarketsCreateWizardButtonsView"; }

    std::weak_ptr<SurfaceLargeButton> backButton;
    std::weak_ptr<LoaderButton> forwardButton;
    bool hasBackButton = true;

    void setupTitles();
    // Enabled by the state's flag, titled for next or save; loading ends.
    void applyForwardButtonState(const MarketsCreateWizardForwardButtonState& state);
};

} // namespace drovo
