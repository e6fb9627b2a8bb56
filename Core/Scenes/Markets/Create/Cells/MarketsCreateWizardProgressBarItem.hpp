#pragma once
#include <memory>

#include "Core/Scenes/Markets/Create/Cells/MarketsCreateKindCellView.hpp"
#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/Menu.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/View.hpp"

namespace drovo {

class CORE_EXPORT MarketsCreateWizardProgressBarItem : public MarketsCreateKindCellView {
public:
    explicit MarketsCreateWizardProgressBarItem(ui::Rect frame = {0, 0, 80, 64});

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
    void placeContent() override;
};

} // namespace drovo
