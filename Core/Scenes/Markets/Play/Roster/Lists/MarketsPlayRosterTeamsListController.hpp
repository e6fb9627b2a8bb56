#pragma once
// The list of the league's teams whose rosters the market shows.
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Roster/Lists/MarketsPlayRosterTeamsList.hpp"
#include "Core/Scenes/Markets/Play/Roster/Lists/MarketsPlayRosterTeamsListViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsType.hpp"
#include "Core/ViewControllers/Base/BaseXIBController.hpp"
#include "CoreExport.hpp"

namespace drovo {

class FloatingButton;

// The teams tab of the roster market: the division's teams (logo, name,
// manager, roster state), the closed market's message, the roster-import
// button and, with more than one division, the division menu in the bar.
// Built in code (identifiers "<Class>.<outlet>").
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
    std::optional<std::string> screenName() const override {
        return analyticsName<MarketsType::admin, MarketsScreen::teamList>();
    }

    std::shared_ptr<ui::TableView> tableView;
    std::shared_ptr<MarketsPlayEmptyView> emptyView;
    std::shared_ptr<FloatingButton> importRosterButton;
    std::shared_ptr<ui::MenuButton> divisionButton;
    const std::shared_ptr<MarketsPlayRosterTeamsListViewModel> viewModel;

private:
    void setUpDivisionSelector();
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
