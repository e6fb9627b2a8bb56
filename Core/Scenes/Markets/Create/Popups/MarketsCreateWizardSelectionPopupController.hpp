#pragma once
// The creation wizard's popup that picks one of a field's choices.
#include <memory>
#include <vector>

#include "Core/Scenes/Markets/Create/Popups/MarketsCreateWizardPopupController.hpp"
#include "Core/Scenes/Markets/Create/Popups/MarketsCreateWizardPopups.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT MarketsCreateWizardSelectionPopupController : public MarketsCreateWizardPopupController {
public:
    explicit MarketsCreateWizardSelectionPopupController(std::shared_ptr<MarketsCreateWizardSelectionPopupViewModel> viewModel);

    std::weak_ptr<ui::TableView> tableView;
    const std::shared_ptr<MarketsCreateWizardSelectionPopupViewModel> viewModel;

    // How far the card sits above its resting centre (0 at rest; negative while
    // the keyboard would cover it).
    double containerVerticalOffset = 0;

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
    std::vector<ui::ViewPtr> makeRows() override;
    void placeContainer();
    std::shared_ptr<Link> link_;
    std::shared_ptr<ui::LayoutConstraint> tableHeight_;
};

} // namespace drovo
