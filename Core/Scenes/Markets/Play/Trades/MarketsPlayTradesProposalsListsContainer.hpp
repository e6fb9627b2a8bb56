#pragma once
// The outgoing tab first, then the incoming one.
#include <memory>

#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementsListController.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposalTableCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposalsListController.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlayTradesProposalsListsContainer : public MarketsPlayMovementsContainerController {
public:
    static constexpr const char* typeName = "MarketsPlayTradesProposalsListsContainer";
    // Its own name, not the shared screen's it builds on.
    std::string className() const override { return typeName; }
    MarketsPlayTradesProposalsListsContainer(std::shared_ptr<MarketsPlayTradesProposalsListController> outgoing,
                                             std::shared_ptr<MarketsPlayTradesProposalsListController> incoming);
};

} // namespace drovo
