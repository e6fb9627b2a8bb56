#pragma once
// The sealed-bid market's movements list.
#include <memory>

#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementsListController.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/Movements/MarketsPlaySealedBidMovementsList.hpp"
#include "CoreExport.hpp"

namespace drovo {

// The shared list's screen under its own name, built in code, with the rounds' headers.
class CORE_EXPORT MarketsPlaySealedBidMovementsListController : public MarketsPlayMovementsListController {
public:
    static constexpr const char* typeName = "MarketsPlaySealedBidMovementsListController";
    explicit MarketsPlaySealedBidMovementsListController(std::shared_ptr<MarketsPlaySealedBidMovementsListViewModel> viewModel);
};

} // namespace drovo
