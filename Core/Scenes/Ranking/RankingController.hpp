#pragma once
// The standings tab of the main tab bar: the current competition's standings
// as a sectioned table under the competition header, a collapsible
// view-settings panel (matchday range, compact mode), an empty view for
// competitions without standings, and a row tap opening a stored team's
// detail. A thin screen over `RankingViewModel`.
#include <memory>
#include <optional>
#include <string>

#include "Core/ViewControllers/MainBaseController.hpp"
#include "Platform/UI/TableView.hpp"

namespace ui {
class RangeSlider;
class StackView;
class Switch;
} // namespace ui

namespace drovo {

class EmptyTableView;
class RankingViewModel;

class CORE_EXPORT RankingController : public MainBaseController, public ui::TableViewDelegate {
public:
    static constexpr const char* typeName = "RankingController";
    RankingController();
    ~RankingController() override;

    std::weak_ptr<ui::TableView> tableView;
    std::weak_ptr<ui::Switch> compactViewSwitch;
    std::weak_ptr<ui::RangeSlider> dayRangeSlider;
    std::weak_ptr<ui::StackView> viewSettingsStackView;
    std::weak_ptr<ui::View> viewSettingsHeader;
    std::weak_ptr<ui::View> viewSettingsCompactSwitch;
    std::weak_ptr<ui::View> viewSettingsRange;
    std::weak_ptr<EmptyTableView> emptyView;
    std::shared_ptr<RankingViewModel> viewModel;
    bool compactSwitchAvailable = true;
    bool viewSettingsHidden = true;

    std::optional<std::string> screenName() const override { return "dashboard_ranking"; }

    void loadView() override;
    void viewDidLoad() override;
    void bindOutputs() override;
    void bindInputs() override;

    // The panel header's button: expands or collapses the panel's rows.
    void viewSettingsButtonPressed();

    std::shared_ptr<ui::View> viewForHeader(ui::TableView& table, int section) override;
    std::optional<double> heightForHeader(ui::TableView& table, int section) override;
    std::shared_ptr<ui::View> viewForFooter(ui::TableView& table, int section) override;
    std::optional<double> heightForFooter(ui::TableView& table, int section) override;

private:
    struct DataSource;
    std::shared_ptr<DataSource> dataSource_;
    void applyViewSettings(bool all, bool compactSettings);
};

} // namespace drovo
