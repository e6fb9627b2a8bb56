#pragma once
// The teams tab of the roster market: the division's teams (logo, name,
// manager, roster state), the closed market's message, the roster-import
// button and, with more than one division, the division menu in the bar.
// Built in code (identifiers "<Class>.<outlet>").
#include <memory>
#include <optional>
#include <string>

#include "Core/ViewControllers/Base/BaseXIBController.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace pictoran {
class DownloadableImageView;
}

namespace ui {
class Label;
class MenuButton;
class TableView;
} // namespace ui

namespace drovo {

class FloatingButton;
class MarketsPlayEmptyView;
class MarketsPlayRosterTeamsListViewModel;
struct MarketsPlayRosterTeamsListCellViewModel;

class CORE_EXPORT MarketsPlayRosterTeamsListCell : public ui::TableViewCell {
public:
    static constexpr const char* typeName = "MarketsPlayRosterTeamsListCell";
    MarketsPlayRosterTeamsListCell();
    ~MarketsPlayRosterTeamsListCell() override;
    std::string className() const override { return typeName; }
    // The logo's pending fetch cancelled.
    void prepareForReuse() override;
    void configure(const MarketsPlayRosterTeamsListCellViewModel& model);

    std::shared_ptr<pictoran::DownloadableImageView> logoImageView;
    std::shared_ptr<ui::Label> teamNameLabel;
    std::shared_ptr<ui::Label> managerNameLabel;
    std::shared_ptr<ui::View> rosterStateContainer;
    std::shared_ptr<ui::Label> rosterStateLabel;
};

class CORE_EXPORT MarketsPlayRosterTeamsListController : public BaseXIBController {
public:
    static constexpr const char* typeName = "MarketsPlayRosterTeamsListController";
    explicit MarketsPlayRosterTeamsListController(std::shared_ptr<MarketsPlayRosterTeamsListViewModel> viewModel);
    ~MarketsPlayRosterTeamsListController() override;

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void bindOutputs() override;
    void bindInputs() override;
    std::optional<std::string> screenName() const override { return "mkt_adm_teamlist"; }

    std::shared_ptr<ui::TableView> tableView;
    std::shared_ptr<MarketsPlayEmptyView> emptyView;
    std::shared_ptr<FloatingButton> importRosterButton;
    std::shared_ptr<ui::MenuButton> divisionButton;
    const std::shared_ptr<MarketsPlayRosterTeamsListViewModel> viewModel;

private:
    void setUpDivisionSelector(bool animated);
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
