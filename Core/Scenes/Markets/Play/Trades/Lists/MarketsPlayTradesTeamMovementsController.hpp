#pragma once
// One team's accepted trades on the kinds' team page.
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindMovementPageController.hpp"
#include "Core/Scenes/Markets/Play/Trades/Lists/MarketsPlayTradesLists.hpp"
#include "CoreExport.hpp"

namespace drovo {

// One team's accepted trades as cards on the kinds' team page, opened from the "Movimenti" tab with the
// page it loaded: older trades follow that page's cursor, a tapped card opens its proposal. Read-only.
// Built in code (identifiers "MarketsPlayTradesTeamMovements.<outlet>").
class CORE_EXPORT MarketsPlayTradesTeamMovementsController : public MarketsPlayKindMovementPageController {
public:
    static constexpr const char* typeName = "MarketsPlayTradesTeamMovementsController";
    explicit MarketsPlayTradesTeamMovementsController(std::shared_ptr<MarketsPlayTradesTeamMovementsViewModel> viewModel);
    ~MarketsPlayTradesTeamMovementsController() override;
    std::optional<std::string> screenName() const override { return "mkt_tra_mov_closed_by_ft"; }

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
