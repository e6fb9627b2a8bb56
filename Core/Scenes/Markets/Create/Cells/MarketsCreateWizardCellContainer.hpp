#pragma once
#include "Core/Scenes/Shared/Markets/MarketsOwnEdges.hpp"
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardFrame.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateWizardCellValues.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/View.hpp"

namespace drovo {

class LabelLarge;
class TitleMedium;

class CORE_EXPORT MarketsCreateWizardCellContainer : public ui::View, private MarketsOwnEdges {
public:
    void didMoveToSuperview() override {
        ui::View::didMoveToSuperview();
        installOwnEdges();
    }
    explicit MarketsCreateWizardCellContainer(ui::Rect frame = {});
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

} // namespace drovo
