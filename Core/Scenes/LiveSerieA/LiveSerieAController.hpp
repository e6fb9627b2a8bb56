#pragma once
// The live Serie A round (layout "LiveSerieAController"): one row per match
// of the current matchday in sections by state, the no-data text in place
// of an empty list, and the detail of a tapped match pushed on the stack.
// Built without arguments it owns its view model and poller; match detail
// gives it the view model of its scene.
#include <memory>
#include <optional>
#include <string>

#include "Core/ViewControllers/Base/BaseXIBController.hpp"
#include "Platform/UI/TableView.hpp"

namespace ui {
class Label;
}

namespace drovo {

class LiveSerieAViewModel;

class CORE_EXPORT LiveSerieAController : public BaseXIBController, public ui::TableViewDelegate {
public:
    static constexpr const char* typeName = "LiveSerieAController";
    explicit LiveSerieAController(std::shared_ptr<LiveSerieAViewModel> viewModel = nullptr);
    ~LiveSerieAController() override;

    std::weak_ptr<ui::TableView> tableView;
    std::weak_ptr<ui::Label> noDataLabel;
    const std::shared_ptr<LiveSerieAViewModel> viewModel;

    std::optional<std::string> screenName() const override { return "live_championship_list"; }
    void bindOutputs() override;
    void bindInputs() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    virtual void setupTableView();
    virtual void setupNavigationBar();

    std::shared_ptr<ui::View> viewForHeader(ui::TableView& table, int section) override;
    std::optional<double> heightForHeader(ui::TableView& table, int section) override;
    std::shared_ptr<ui::View> viewForFooter(ui::TableView&, int) override { return nullptr; }
    std::optional<double> heightForFooter(ui::TableView&, int) override { return 1.1; }

    static void registerLayout();

private:
    struct DataSource;
    std::shared_ptr<DataSource> datasource_;
};

} // namespace drovo
