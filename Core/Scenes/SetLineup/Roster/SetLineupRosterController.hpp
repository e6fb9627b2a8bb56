#pragma once
// The roster screen of the team whose line-up is being set.
#include <memory>

#include "Core/Scenes/SetLineup/Roster/SetLineupRosterViewModel.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"

namespace ui {
class TableView;
} // namespace ui

namespace drovo {

// The roster screen: the team's name over "set_lineup_roster_subtitle", one
// `SetLineupRosterCell` per player; a tap opens his detail.
// Identifiers "SetLineupRosterController.<outlet>".
class CORE_EXPORT SetLineupRosterController : public BaseViewController {
public:
    static constexpr const char* typeName = "SetLineupRosterController";
    static std::shared_ptr<SetLineupRosterController> make(std::shared_ptr<SetLineupRosterViewModel> viewModel,
                                                           std::shared_ptr<ui::View> tableHeaderView = nullptr);
    ~SetLineupRosterController() override;
    const std::shared_ptr<SetLineupRosterViewModel>& viewModel() const { return viewModel_; }
    std::optional<std::string> screenName() const override { return "lineup_creation_roster"; }
    void loadView() override;
    void viewDidLoad() override;
    void bindOutputs() override;

    std::weak_ptr<ui::TableView> tableView;
    std::shared_ptr<ui::View> tableHeaderView;

private:
    explicit SetLineupRosterController(std::shared_ptr<SetLineupRosterViewModel> viewModel);
    struct Wiring;
    std::shared_ptr<SetLineupRosterViewModel> viewModel_;
    std::shared_ptr<Wiring> wiring_;
};

} // namespace drovo
