#pragma once
// The bonus and malus screen: one row per team of the day, tapped to open the
// add-bonus popup; cancel clears the edits, assign hands them to the day.
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Calculation/Bonus/CalculationBonusViewModel.hpp"
#include "Core/ViewControllers/Base/BaseXIBController.hpp"

namespace ui {
class Button;
class TableView;
} // namespace ui

namespace drovo {

class EmptyTableView;

class CORE_EXPORT CalculationBonusController : public BaseXIBController {
public:
    static constexpr const char* typeName = "CalculationBonusController";
    explicit CalculationBonusController(std::shared_ptr<CalculationBonusViewModel> viewModel);
    ~CalculationBonusController() override;

    std::shared_ptr<ui::View> tableViewHeader;
    std::weak_ptr<ui::TableView> tableView;
    std::weak_ptr<ui::Button> cancelButton;
    std::weak_ptr<ui::Button> assignButton;
    std::weak_ptr<EmptyTableView> emptyView;
    std::weak_ptr<ui::View> buttonsView;
    const std::shared_ptr<CalculationBonusViewModel> viewModel;

    void loadView() override;
    void viewDidLoad() override;
    void bindOutputs() override;
    void bindInputs() override;
};

} // namespace drovo
