#pragma once
// The roster rules overlay's screen.
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Play/Roster/Rules/MarketsPlayRosterRulesViewModel.hpp"
#include "Core/ViewControllers/Base/BaseXIBController.hpp"
#include "CoreExport.hpp"

namespace drovo {

// The roster rules overlay, presented over the full screen with a cross
// dissolve; its table is exactly as tall as its rows. The close control
// calls the base's dismissController.
class CORE_EXPORT MarketsPlayRosterRulesController : public BaseXIBController {
public:
    static constexpr const char* typeName = "MarketsPlayRosterRulesController";
    explicit MarketsPlayRosterRulesController(std::shared_ptr<MarketsPlayRosterRulesViewModel> viewModel);
    ~MarketsPlayRosterRulesController() override;
    void viewDidLoad() override;
    void bindOutputs() override;
    std::optional<std::string> screenName() const override;
    static void registerLayout();

    std::weak_ptr<ui::TableView> tableView;
    std::weak_ptr<ui::LayoutConstraint> tableViewHeightConstraint;
    std::weak_ptr<ui::Button> closeButton;
    const std::shared_ptr<MarketsPlayRosterRulesViewModel> viewModel;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace drovo
