/*
 * Gives the trades' movements tab a controller class that adds to the shared team-search
 * controller only a type name and a handle on the concrete view model it was built with.
 */
#pragma once
// The kinds' team-search list (identifiers "MarketsPlayTradesMovementsList.<outlet>") with the trades' cards.
#include <memory>

#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesMovementsListViewModel.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlayTradesMovementsListController : public MarketsPlayKindTeamSearchListController {
public:
    static constexpr const char* typeName = "MarketsPlayTradesMovementsListController";
    explicit MarketsPlayTradesMovementsListController(std::shared_ptr<MarketsPlayTradesMovementsListViewModel> viewModel);

    const std::shared_ptr<MarketsPlayTradesMovementsListViewModel> viewModel;
};

} // namespace drovo
