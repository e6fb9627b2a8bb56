#pragma once
// The Velandra simulator's first screen: the line-up's players, field then
// bench, each with a button marking him as not played, and "Simula" in the
// navigation bar, which sends the marks and opens the results. Built in code;
// identifiers "<class>.<outlet>", a player's button "<class>.select.<id>".
#include <memory>
#include <optional>

#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"

namespace ui {
class BarButtonItem;
class TableView;
} // namespace ui

namespace drovo {

class VelandraSimSelectionViewModel;

class CORE_EXPORT VelandraSimSelectionController : public BaseViewController {
public:
    static constexpr const char* typeName = "VelandraSimSelectionController";
    static std::shared_ptr<VelandraSimSelectionController> make(std::shared_ptr<VelandraSimSelectionViewModel> viewModel);
    ~VelandraSimSelectionController() override;

    void loadView() override;
    void viewDidLoad() override;
    void bindOutputs() override;
    void bindInputs() override;
    std::optional<std::string> screenName() const override { return "match_simulator_input"; }

    const std::shared_ptr<VelandraSimSelectionViewModel>& viewModel() const { return viewModel_; }
    std::shared_ptr<ui::BarButtonItem> simulateBarButtonItem;
    std::weak_ptr<ui::TableView> tableView;

    struct DataSource;
    struct Delegate;

private:
    explicit VelandraSimSelectionController(std::shared_ptr<VelandraSimSelectionViewModel> viewModel);
    std::shared_ptr<DataSource> datasource_;
    std::shared_ptr<Delegate> delegate_;
    std::shared_ptr<VelandraSimSelectionViewModel> viewModel_;
};

} // namespace drovo
