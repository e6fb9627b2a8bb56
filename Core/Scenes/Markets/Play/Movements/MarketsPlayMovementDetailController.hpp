#pragma once
// The movements of one team or one player of a running market: a header
// presenting the subject over one row per movement, the empty state 116
// points below the table's top (the header stays visible), and a spinner
// under the rows while the next page loads; reaching the bottom asks for it.
// Built in code; the sealed-bid kind subclasses it.
#include <memory>
#include <optional>
#include <string>

#include "Core/ViewControllers/Base/BaseXIBController.hpp"

namespace ui {
class ActivityIndicatorView;
class TableView;
} // namespace ui

namespace drovo {

class MarketsPlayEmptyView;
class MarketsPlayMovementDetailHeader;
class MarketsPlayMovementDetailViewModel;

class CORE_EXPORT MarketsPlayMovementDetailController : public BaseXIBController {
public:
    static constexpr const char* typeName = "MarketsPlayMovementDetailController";
    explicit MarketsPlayMovementDetailController(std::shared_ptr<MarketsPlayMovementDetailViewModel> viewModel);
    ~MarketsPlayMovementDetailController() override;

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillLayoutSubviews() override;
    std::optional<std::string> screenName() const override;
    void bindOutputs() override;
    void bindInputs() override;

    virtual void setupTableView();
    virtual void setupLoadingFooter();
    virtual void setupNavigationBar();

    const std::shared_ptr<ui::TableView> tableView;
    const std::shared_ptr<MarketsPlayEmptyView> emptyView;
    const std::shared_ptr<ui::ActivityIndicatorView> activityIndicator;
    const std::shared_ptr<MarketsPlayMovementDetailHeader> tableViewHeader;
    const std::shared_ptr<MarketsPlayMovementDetailViewModel> viewModel;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace drovo
