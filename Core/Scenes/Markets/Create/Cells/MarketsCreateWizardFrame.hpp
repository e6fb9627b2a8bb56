#pragma once
// The wizard's frame: a cell's container (title row, input area, info or
// error line), the progress bar's step and the bottom bar of two buttons.
// Outlets are built in code, named "<View>.<outlet>", and held weakly (the
// view tree owns them).
#include "Core/Scenes/Shared/Markets/MarketsOwnEdges.hpp"
#include <memory>
#include <string>

#include "Core/Scenes/Markets/Create/MarketsCreateWizardCellValues.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/View.hpp"

namespace drovo {

class LabelMedium;
class MarketsCreateWizardCellContainer;
struct MarketsCreateWizardCellContainerViewModel;
class LoaderButton;
class SurfaceLargeButton;

// The wizard's screen: measures its list again after a cell changed height.
class MarketsCreateWizardCellDelegate {
public:
    virtual ~MarketsCreateWizardCellDelegate() = default;
    virtual void invalidateLayout() = 0;
};

// A wizard cell inside its container, at the wizard's margins: the container
// is made and laid out first, the cell's input goes into it after.
class CORE_EXPORT MarketsCreateWizardFramedCell : public ui::CollectionViewCell {
public:
    std::shared_ptr<MarketsCreateWizardCellContainer> container;

protected:
    explicit MarketsCreateWizardFramedCell(ui::Rect frame);
    // The wizard's delegate and the container's state, before the cell shows its value.
    void configureFrame(const MarketsCreateWizardCellContainerViewModel& model,
                        const std::shared_ptr<MarketsCreateWizardCellDelegate>& delegate);
};

class CORE_EXPORT MarketsCreateWizardProgressBarItem : public ui::View, private MarketsOwnEdges {
public:
    void didMoveToSuperview() override {
        ui::View::didMoveToSuperview();
        placeContent();
        installOwnEdges();
    }
    explicit MarketsCreateWizardProgressBarItem(ui::Rect frame = {0, 0, 80, 64});
    std::string className() const override { return "MarketsCreateWizardProgressBarItem"; }

    std::weak_ptr<LabelMedium> stepLabel;
    std::weak_ptr<ui::View> stepLabelContainer;
    std::weak_ptr<LabelMedium> descriptionLabel;
    // The step is the current page or lies before it.
    bool hasBeenSelected = false;
    bool isCurrent = false;
    // In the tablet's column of steps: the description beside the badge, not
    // under it. Set before the step is added to its bar.
    bool inColumn = false;

    // "primary" / "onPrimary" when highlighted, else "primaryContainer" / "onPrimaryContainer".
    void setHighlighted(bool highlighted);
    // Badge radius 20 when regular both ways, else 12; then the colours of `hasBeenSelected`.
    void updateCornerRadius();
    void traitCollectionDidChange(const ui::TraitCollection& previous) override;
    void didMoveToWindow() override;

private:
    void placeContent();
    bool placed_ = false;
};

class CORE_EXPORT MarketsCreateWizardButtonsView : public ui::View, private MarketsOwnEdges {
public:
    void didMoveToSuperview() override {
        ui::View::didMoveToSuperview();
        installOwnEdges();
    }
    explicit MarketsCreateWizardButtonsView(ui::Rect frame = {});
    std::string className() const override { return "MarketsCreateWizardButtonsView"; }

    std::weak_ptr<SurfaceLargeButton> backButton;
    std::weak_ptr<LoaderButton> forwardButton;
    bool hasBackButton = true;

    void setupTitles();
    // Enabled by the state's flag, titled for next or save; loading ends.
    void applyForwardButtonState(const MarketsCreateWizardForwardButtonState& state);
};

} // namespace drovo
