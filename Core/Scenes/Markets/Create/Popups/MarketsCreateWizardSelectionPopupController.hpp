#pragma once
#include <memory>

#include "Core/Scenes/Markets/Create/Popups/MarketsCreateWizardSelectionPopupViewModel.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace ui {
class Button;
class LayoutConstraint;
class TableView;
} // namespace ui

namespace drovo {

class TitleMedium;

class CORE_EXPORT MarketsCreateWizardSelectionPopupController : public BaseViewController {
public:
    explicit MarketsCreateWizardSelectionPopupController(std::shared_ptr<MarketsCreateWizardSelectionPopupViewModel> viewModel);
    ~MarketsCreateWizardSelectionPopupController() override;

    std::weak_ptr<TitleMedium> titleLabel;
    std::weak_ptr<ui::TableView> tableView;
    std::weak_ptr<ui::Button> cancelButton;
    std::weak_ptr<ui::Button> confirmButton;
    std::weak_ptr<ui::View> containerView;
    const std::shared_ptr<MarketsCreateWizardSelectionPopupViewModel> viewModel;

    // How far the card sits above its resting centre (0 at rest; negative while
    // the keyboard would cover it).
    double containerVerticalOffset = 0;

    void loadView() override;
    void viewDidLoad() override;
    // The table as tall as its rows, measured in the pass that placed them.
    void viewDidLayoutSubviews() override;
    void bindOutputs() override;
    void bindInputs() override;
    // The card's lower edge 16 points above the keyboard when it would overlap it.
    void keyboardWillShow(ui::Rect frame, double duration) override;
    void keyboardWillHide(double duration) override;

private:
    class Link;
    void placeContainer();
    std::shared_ptr<Link> link_;
    std::shared_ptr<ui::LayoutConstraint> cardCenter_, tableHeight_;
};

} // namespace drovo
