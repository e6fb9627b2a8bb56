#pragma once
// The outgoing tab first, then the incoming one.
#include <memory>

#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementsContainerController.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposalTableCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposalsListController.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlayTradesProposalsListsContainer : public MarketsPlayMovementsContainerController {
public:
    MarketsPlayTradesProposalsListsContainer(std::shared_ptr<MarketsPlayTradesProposalsListController> outgoing,
                                             std::shared_ptr<MarketsPlayTradesProposalsListController> incoming);
};

} // namespace drovo
