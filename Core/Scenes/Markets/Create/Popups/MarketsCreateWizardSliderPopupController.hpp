/*
 * Pairs one slider and two labels with a view model that the controller shares ownership of, while
 * the views themselves are only observed.
 */
#pragma once
// The creation wizard's popup that sets a field's number on a slider.
#include <memory>
#include <vector>

#include "Core/Scenes/Markets/Create/Popups/MarketsCreateWizardPopupController.hpp"
#include "Core/Scenes/Markets/Create/Popups/MarketsCreateWizardPopups.hpp"
#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "CoreExport.hpp"

namespace ui {
// Enough for the weak pointer below; code that calls the slider needs its full definition.
class Slider;
} // namespace ui

namespace drovo {

class CORE_EXPORT MarketsCreateWizardSliderPopupController : public MarketsCreateWizardPopupController {
public:
    explicit MarketsCreateWizardSliderPopupController(std::shared_ptr<MarketsCreateWizardSliderPopupViewModel> viewModel);

    // Empty until assigned and expired once the view is gone, so lock and check before use.
    std::weak_ptr<ui::Slider> slider;
    std::weak_ptr<ui::Label> valueLabel;
    std::weak_ptr<LabelMedium> valueDescriptionLabel;
    const std::shared_ptr<MarketsCreateWizardSliderPopupViewModel> viewModel;

    void viewDidLoad() override;
    void bindOutputs() override;
    void bindInputs() override;
    virtual void configureSlider();

private:
    std::vector<ui::ViewPtr> makeRows() override;
};

} // namespace drovo
