#pragma once
#include <memory>

#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardCellAction.hpp"
#include "Core/Scenes/Markets/Create/Popups/MarketsCreateWizardSliderPopupViewModel.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace ui {
class Button;
class Slider;
} // namespace ui

namespace drovo {

class LabelMedium;
class TitleMedium;

class CORE_EXPORT MarketsCreateWizardSliderPopupController : public BaseViewController {
public:
    explicit MarketsCreateWizardSliderPopupController(std::shared_ptr<MarketsCreateWizardSliderPopupViewModel> viewModel);

    std::weak_ptr<TitleMedium> titleLabel;
    std::weak_ptr<ui::Button> cancelButton;
    std::weak_ptr<ui::Button> confirmButton;
    std::weak_ptr<ui::View> containerView;
    std::weak_ptr<ui::Slider> slider;
    std::weak_ptr<ui::Label> valueLabel;
    std::weak_ptr<LabelMedium> valueDescriptionLabel;
    const std::shared_ptr<MarketsCreateWizardSliderPopupViewModel> viewModel;

    void loadView() override;
    void viewDidLoad() override;
    void bindOutputs() override;
    void bindInputs() override;
    virtual void configureSlider();
};

} // namespace drovo
