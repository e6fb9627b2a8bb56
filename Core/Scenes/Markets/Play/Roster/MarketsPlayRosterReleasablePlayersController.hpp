/*
 * Declares the screen that lists a team's releasable players, with a search bar, an empty view and
 * a button leading to the release cart. The controller receives its view model at construction and
 * keeps that same one for life, connecting to it through two overrides: bindOutputs for what the
 * view model publishes and bindInputs for what the user does. The view pointers start out null, so
 * they must be filled before anything dereferences them.
 */
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsShoppingCartButton.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterReleasablePlayersCell.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterReleasablePlayersViewModel.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterRoute.hpp"
#include "Core/ViewControllers/Base/BaseXIBController.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace ui {
class SearchBar;
class TableView;
} // namespace ui

namespace drovo {

class MarketsPlayEmptyView;

class CORE_EXPORT MarketsPlayRosterReleasablePlayersController : public BaseXIBController {
public:
    static constexpr const char* typeName = "MarketsPlayRosterReleasablePlayersController";
    explicit MarketsPlayRosterReleasablePlayersController(std::shared_ptr<MarketsPlayRosterReleasablePlayersViewModel> viewModel);
    ~MarketsPlayRosterReleasablePlayersController() override;
    std::optional<std::string> screenName() const override { return "mkt_adm_make_freeagency"; }
    void loadView() override;
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void viewWillAppear(bool animated) override;
    void bindOutputs() override;
    void bindInputs() override;

    std::shared_ptr<ui::TableView> tableView;
    std::shared_ptr<ui::View> searchContainer;
    std::shared_ptr<ui::SearchBar> searchBar;
    std::shared_ptr<MarketsPlayEmptyView> emptyView;
    std::shared_ptr<MarketsPlayFreeAgentsShoppingCartButton> releaseButton;
    const std::shared_ptr<MarketsPlayRosterReleasablePlayersViewModel> viewModel;

private:
    // Only declared here, so its contents can change without touching the files that include this
    // header.
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
