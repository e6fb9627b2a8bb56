/*
 * Shows a team's calendar as a table drawn from a TeamCalendarViewModel, with a header view of two
 * labels for the sections. The controller is the table's own delegate, answering for headers,
 * heights and footers, and it is also told when the height of the ads banner changes.
 */
#pragma once
// The calendar page of a team's detail: the competition's name over one
// section per league day (titled header, or none for an emptied day), team
// rows with rounded corners; the empty view's text when the team or the
// competition has nothing to list.
#include <memory>
#include <optional>
#include <string>

#include "Core/View/Components/AdsBannerView/AdsBannerViewDelegate.hpp"
#include "Core/View/Components/Lists/XIBUITableViewHeaderFooterView.hpp"
#include "Core/ViewControllers/Base/BaseXIBController.hpp"
#include "Platform/UI/TableView.hpp"

namespace ui {
class Label;
}

namespace drovo {

class EmptyTableView;
class TeamCalendarViewModel;

class CORE_EXPORT TeamCalendarHeaderView : public XIBUITableViewHeaderFooterView {
public:
    static constexpr const char* typeName = "TeamCalendarHeaderView";
    explicit TeamCalendarHeaderView(ui::FromNib nib, ui::Rect frame = {}) : XIBUITableViewHeaderFooterView(nib, frame) {}
    std::string className() const override { return typeName; }

    // Both labels are held weakly: lock them and test the result before use, since they live only
    // as long as something else owns them.
    std::weak_ptr<ui::Label> titleLabel;
    std::weak_ptr<ui::Label> phaseLabel;

    static void registerLayout();
};

class CORE_EXPORT TeamCalendarController : public BaseXIBController, public ui::TableViewDelegate, public AdsBannerViewDelegate {
public:
    static constexpr const char* typeName = "TeamCalendarController";
    explicit TeamCalendarController(std::shared_ptr<TeamCalendarViewModel> viewModel);
    ~TeamCalendarController() override;

    std::weak_ptr<ui::TableView> tableView;
    // Held strongly, unlike the table and the empty view, so it stays alive even while no parent
    // view owns it.
    std::shared_ptr<ui::View> tableHeaderView;
    std::weak_ptr<ui::Label> headerCompetitionLabel;
    std::weak_ptr<EmptyTableView> emptyView;
    std::shared_ptr<TeamCalendarViewModel> viewModel;

    std::optional<std::string> screenName() const override { return "fantateam_roster_calendar"; }
    bool canPresentInterstitial() const override { return true; }

    void loadView() override;
    void viewDidLoad() override;
    void bindOutputs() override;
    void bindInputs() override;

    std::shared_ptr<ui::View> viewForHeader(ui::TableView& table, int section) override;
    std::optional<double> heightForRow(ui::TableView& table, ui::IndexPath path) override;
    std::optional<double> heightForHeader(ui::TableView& table, int section) override;
    // No footer view and a height of 0, so footers add no gap between sections.
    std::shared_ptr<ui::View> viewForFooter(ui::TableView&, int) override { return nullptr; }
    std::optional<double> heightForFooter(ui::TableView&, int) override { return 0; }
    void adsBannerViewWithHeightDidChangeTo(double height) override;

private:
    // Only declared here, so its definition can change without touching the users of this header;
    // a shared pointer accepts the incomplete type.
    struct DataSource;
    std::shared_ptr<DataSource> dataSource_;
};

} // namespace drovo
