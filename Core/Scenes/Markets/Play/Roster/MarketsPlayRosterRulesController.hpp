/*
 * Declares three self-contained cells and the controller that fills a table with them. A cell
 * builds its views in its constructor and takes its content through configure, from a view model
 * of its own. The controller keeps its view model for life, while its outlets are set by the
 * layout from registerLayout. The view models are only declared here, so code that fills a cell
 * needs their own headers.
 */
#pragma once
// The roster rules overlay, presented over the full screen with a cross
// dissolve; its table is exactly as tall as its rows. The close control
// calls the base's dismissController.
#include <memory>

#include "Core/ViewControllers/Base/BaseXIBController.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace ui {
class Button;
class Label;
class LayoutConstraint;
class TableView;
} // namespace ui

namespace drovo {

class MarketsPlayRosterRulesViewModel;
struct MarketsPlayRosterRulesRoleCellViewModel;
struct MarketsPlayRosterRulesUnderCellViewModel;
struct MarketsPlayRosterRulesTeamCapCellViewModel;

class CORE_EXPORT MarketsPlayRosterRulesRoleCell : public ui::TableViewCell {
public:
    // Serves both as the class name and as the key for registering and dequeuing the cell.
    static constexpr const char* typeName = "MarketsPlayRosterRulesRoleCell";
    MarketsPlayRosterRulesRoleCell();
    std::string className() const override { return typeName; }
    void configure(const MarketsPlayRosterRulesRoleCellViewModel& model);
    // The cell shares ownership of its views, so these stay valid for as long as it lives.
    std::shared_ptr<ui::View> currentPlayersContainer;
    std::shared_ptr<ui::Label> currentPlayersLabel;
    std::shared_ptr<ui::Label> roleLabel;
    std::shared_ptr<ui::View> playersInAuctionContainer;
    std::shared_ptr<ui::Label> playersInAuctionLabel;
    std::shared_ptr<ui::View> rulesContainer;
    std::shared_ptr<ui::Label> rulesLabel;
    std::shared_ptr<ui::View> separator;
};

class CORE_EXPORT MarketsPlayRosterRulesUnderCell : public ui::TableViewCell {
public:
    static constexpr const char* typeName = "MarketsPlayRosterRulesUnderCell";
    MarketsPlayRosterRulesUnderCell();
    std::string className() const override { return typeName; }
    // Overwrites the count, its colour and the description together, so a reused cell keeps
    // nothing old.
    void configure(const MarketsPlayRosterRulesUnderCellViewModel& model);
    std::shared_ptr<ui::Label> numberOfPlayersLabel;
    std::shared_ptr<ui::View> numberOfPlayersContainer;
    std::shared_ptr<ui::Label> descriptionLabel;
};

class CORE_EXPORT MarketsPlayRosterRulesTeamCapCell : public ui::TableViewCell {
public:
    static constexpr const char* typeName = "MarketsPlayRosterRulesTeamCapCell";
    MarketsPlayRosterRulesTeamCapCell();
    std::string className() const override { return typeName; }
    void configure(const MarketsPlayRosterRulesTeamCapCellViewModel& model);
    std::shared_ptr<ui::Label> descriptionLabel;
};

class CORE_EXPORT MarketsPlayRosterRulesController : public BaseXIBController {
public:
    static constexpr const char* typeName = "MarketsPlayRosterRulesController";
    explicit MarketsPlayRosterRulesController(std::shared_ptr<MarketsPlayRosterRulesViewModel> viewModel);
    ~MarketsPlayRosterRulesController() override;
    void viewDidLoad() override;
    void bindOutputs() override;
    std::optional<std::string> screenName() const override;
    static void registerLayout();

    // Empty until the layout builder has run, so lock and check them before use.
    std::weak_ptr<ui::TableView> tableView;
    std::weak_ptr<ui::LayoutConstraint> tableViewHeightConstraint;
    std::weak_ptr<ui::Button> closeButton;
    const std::shared_ptr<MarketsPlayRosterRulesViewModel> viewModel;

private:
    // Defined in the .cpp file, which is why the destructor is defined there too: the unique_ptr
    // needs the complete type to delete it.
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace drovo
