#pragma once
// One team's accepted trades in a trades market, opened from the "Movimenti"
// tab with the first page that tab loaded: the shared movement header (logo,
// name, manager), then the trades as cards in the server's order. The list
// repository starts at that page and its cursor, so the bottom of the table
// asks for older trades (one ask at a time); a tapped card opens its
// proposal. Read-only; everything runs on the main thread.
// Built in code (identifiers "MarketsPlayTradesTeamMovements.<outlet>").
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/List/MarketsSharedRecords.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindMovementPage.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposalCard.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesTeamMovementsViewModel.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlayTradesTeamMovementsController : public MarketsPlayKindMovementPageController {
public:
    static constexpr const char* typeName = "MarketsPlayTradesTeamMovementsController";
    explicit MarketsPlayTradesTeamMovementsController(std::shared_ptr<MarketsPlayTradesTeamMovementsViewModel> viewModel);
    ~MarketsPlayTradesTeamMovementsController() override;
    std::optional<std::string> screenName() const override { return "mkt_tra_mov_closed_by_ft"; }

    void loadView() override;
    void bindOutputs() override;
    void bindInputs() override;

    const std::shared_ptr<MarketsPlayTradesTeamMovementsViewModel> viewModel;

protected:
    void setupRows() override;
    std::string pageTitle() const override { return viewModel->title; }

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
