#pragma once
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Create/Cells/Data/MarketsCreateWizardCellDelegate.hpp"
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateKindCellView.hpp"
#include "Core/Scenes/Markets/Create/Options/MarketsCreateWizardOptions.hpp"
#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/Menu.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/View.hpp"

namespace drovo {

class MarketsCreateWizardCellContainer;

// A wizard cell inside its container, at the wizard's margins: the container
// is made and laid out first, the cell's input goes into it after.
class CORE_EXPORT MarketsCreateWizardFramedCell : public ui::CollectionViewCell {
public:
    std::shared_ptr<MarketsCreateWizardCellContainer> container;
    std::string className() const override { return name_; }

protected:
    // `name` is the cell's class name and accessibility identifier.
    MarketsCreateWizardFramedCell(ui::Rect frame, std::string name);
    // The wizard's delegate and the container's state, before the cell shows its value.
    void configureFrame(const MarketsCreateWizardCellContainerViewModel& model,
                        const std::shared_ptr<MarketsCreateWizardCellDelegate>& delegate);
    // The cell's input view, made and pinned inside the container's input area.
    template <class View>
    std::shared_ptr<View> holdInput();

private:
    std::string name_;
};

class CORE_EXPORT MarketsCreateWizardCellContainer : public MarketsCreateKindCellView {
public:
    explicit MarketsCreateWizardCellContainer(ui::Rect frame = {});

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
    void setInputView(std::shared_ptr<ui::View> view);
};

template <class View>
std::shared_ptr<View> MarketsCreateWizardFramedCell::holdInput() {
    auto view = std::make_shared<View>(ui::Rect{});
    container->setInputView(view);
    return view;
}

} // namespace drovo
