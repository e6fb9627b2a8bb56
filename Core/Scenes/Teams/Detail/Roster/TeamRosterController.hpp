#pragma once
// The roster page of a team's detail: a plain table of player rows under a
// fixed column header, or the empty view's text instead.
#include <memory>
#include <optional>
#include <string>

#include "Core/ViewControllers/Base/BaseXIBController.hpp"
#include "Platform/UI/TableView.hpp"

namespace ui {
class Label;
}

namespace drovo {

class EmptyTableView;
class TeamRosterViewModel;

class CORE_EXPORT TeamRosterController : public BaseXIBController, public ui::TableViewDelegate {
public:
    static constexpr const char* typeName = "TeamRosterController";
    explicit TeamRosterController(std::shared_ptr<TeamRosterViewModel> viewModel);
    ~TeamRosterController() override;

    std::weak_ptr<ui::TableView> tableView;
    std::weak_ptr<ui::View> tableHeaderView;
    std::weak_ptr<EmptyTableView> emptyTableView;
    std::weak_ptr<ui::Label> secondColumnLabel;
    std::weak_ptr<ui::Label> thirdColumnLabel;
    std::shared_ptr<TeamRosterViewModel> viewModel;

    std::optional<std::string> screenName() const override { return "fantateam_roster_soccerplayers"; }
    bool canPresentInterstitial() const override { return true; }

    void loadView() override;
    void viewDidLoad() override;
    void bindOutputs() override;
    void bindInputs() override;

    std::shared_ptr<ui::View> viewForHeader(ui::TableView&, int) override;
    std::optional<double> heightForHeader(ui::TableView&, int) override { return 30; }

private:
    // The header view, kept: the table only borrows it.
    std::shared_ptr<ui::View> header_;
};

} // namespace drovo
