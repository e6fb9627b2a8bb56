#pragma once
// The standard market's movements: the purchases or released-players list of
// the market page by page, and one team's or player's pages after the first.
// Movements cannot be deleted here, and no closed-auction detail exists: both
// fail at once, without a request.
#include <memory>

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindMovementsRepository.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailViewModel.hpp"
#include "CoreExport.hpp"

namespace drovo {

class MarketsPlayStandardMovementsService;

// One team's or player's movements after the first page.
class CORE_EXPORT MarketsPlayStandardMovementDetailNetworkRepository : public DefaultMarketsPlayMovementDetailNetworkRepository {
public:
    explicit MarketsPlayStandardMovementDetailNetworkRepository(std::shared_ptr<MarketsPlayMovementDetailService> service)
        : DefaultMarketsPlayMovementDetailNetworkRepository(std::move(service), "date") {}
};

// The list of one type, page by page; a delete answers "You can't delete
// operations in a standard market" (0) at once.
class CORE_EXPORT MarketsPlayStandardMovementsNetworkRepository : public MarketsPlayKindMovementsRepository {
public:
    explicit MarketsPlayStandardMovementsNetworkRepository(std::shared_ptr<MarketsPlayStandardMovementsService> service);
};

} // namespace drovo
