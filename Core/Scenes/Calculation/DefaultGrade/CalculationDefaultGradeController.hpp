/*
 * Declares the controller that shows a view model's rows and sends its two buttons back to it. The
 * views are created in loadView, so the pointers to them are empty before that.
 */
#pragma once
// The default-grade screen: the day's postponed matches with check boxes,
// cancel (untick all) and assign.
#include <memory>

#include "Core/Scenes/Calculation/DefaultGrade/CalculationDefaultGradeViewModel.hpp"
#include "Core/ViewControllers/Base/BaseXIBController.hpp"

namespace ui {
class Button;
class TableView;
} // namespace ui

namespace drovo {

class CORE_EXPORT CalculationDefaultGradeController : public BaseXIBController {
public:
    static constexpr const char* typeName = "CalculationDefaultGradeController";
    explicit CalculationDefaultGradeController(std::shared_ptr<CalculationDefaultGradeViewModel> viewModel);
    ~CalculationDefaultGradeController() override;

    // Weak, as the view tree owns the table; lock it before use.
    std::weak_ptr<ui::TableView> tableView;
    std::weak_ptr<ui::Button> cancelButton;
    std::weak_ptr<ui::Button> assignButton;
    // Held strongly, because it is made in loadView but given to the table in viewDidLoad.
    std::shared_ptr<ui::View> tableViewHeader;
    const std::shared_ptr<CalculationDefaultGradeViewModel> viewModel;

    void loadView() override;
    void viewDidLoad() override;
    void bindOutputs() override;
    void bindInputs() override;
};

} // namespace drovo
