/*
 * Declares a screen controller that shows a roster in a table with four column labels, an empty
 * view and a select button, all fed by one view model fixed at construction. The overrides are the
 * view lifecycle and binding steps of the base controller; the working choice and its order live
 * in the view model, so the screen adds no selection state to its public interface.
 */
#pragma once
// The trades market's picking of a side's players for a proposal.
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Trades/Lists/MarketsPlayTradesPlayersSelection.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayGenericFreeAgent.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"
#include "Core/ViewControllers/Base/BaseXIBController.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlayTradesPlayersSelectionController : public BaseXIBController {
public:
    static constexpr const char* typeName = "MarketsPlayTradesPlayersSelectionController";
    explicit MarketsPlayTradesPlayersSelectionController(std::shared_ptr<MarketsTradesPlayersSelectionViewModel> viewModel);
    ~MarketsPlayTradesPlayersSelectionController() override;
    std::optional<std::string> screenName() const override { return "mkt_tra_ft_roster"; }

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillLayoutSubviews() override;
    void bindOutputs() override;
    void bindInputs() override;

    std::shared_ptr<ui::TableView> tableView;
    std::shared_ptr<MarketsPlayEmptyView> emptyView;
    std::shared_ptr<PrimaryLargeWithShadowButton> selectButton;
    std::shared_ptr<MarketsTradesPlayersSelectionTableHeaderView> tableHeader;
    std::shared_ptr<ui::Label> playersColumnLabel;
    std::shared_ptr<ui::Label> gamesPlayedColumnLabel;
    std::shared_ptr<ui::Label> averageFantasyGradeColumnLabel;
    std::shared_ptr<ui::Label> xevpColumnLabel;
    const std::shared_ptr<MarketsTradesPlayersSelectionViewModel> viewModel;

private:
    struct State;
    // State is only forward-declared above, which a shared_ptr allows: its fields can change
    // without touching this header, but code that creates or reads one needs the full definition.
    std::shared_ptr<State> state_;
};

} // namespace drovo
