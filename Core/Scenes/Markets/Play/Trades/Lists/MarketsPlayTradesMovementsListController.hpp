#pragma once
// The trades market's movements list.
#include <memory>

#include "Core/Scenes/Markets/Play/Trades/Lists/MarketsPlayTradesLists.hpp"
#include "CoreExport.hpp"

namespace drovo {

// The kinds' team-search list (identifiers "MarketsPlayTradesMovementsList.<outlet>") with the trades' cards.
class CORE_EXPORT MarketsPlayTradesMovementsListController : public MarketsPlayKindTeamSearchListController {
public:
    static constexpr const char* typeName = "MarketsPlayTradesMovementsListController";
    explicit MarketsPlayTradesMovementsListController(std::shared_ptr<MarketsPlayTradesMovementsListViewModel> viewModel);

    const std::shared_ptr<MarketsPlayTradesMovementsListViewModel> viewModel;
};

} // namespace drovo
