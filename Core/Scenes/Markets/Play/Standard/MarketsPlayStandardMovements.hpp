#pragma once
// The standard market's movements: the purchases or released-players list of
// the market page by page, and one team's or player's pages after the first.
// Movements cannot be deleted here, and no closed-auction detail exists: both
// fail at once, without a request.
#include <cstdint>
#include <memory>
#include <string>

#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailViewModel.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementsListUseCases.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayPagedMovementsRepository.hpp"
#include "CoreExport.hpp"

namespace drovo {

class MarketsPlayStandardMovementsService;

// One team's or player's movements after the first page.
class CORE_EXPORT MarketsPlayStandardMovementDetailNetworkRepository : public DefaultMarketsPlayMovementDetailNetworkRepository {
public:
    explicit MarketsPlayStandardMovementDetailNetworkRepository(std::shared_ptr<MarketsPlayMovementDetailService> service)
        : DefaultMarketsPlayMovementDetailNetworkRepository(std::move(service), "date") {}
};

// The list of one type, page by page.
class CORE_EXPORT MarketsPlayStandardMovementsNetworkRepository : public MarketsPlayPagedMovementsRepository {
public:
    explicit MarketsPlayStandardMovementsNetworkRepository(std::shared_ptr<MarketsPlayStandardMovementsService> service);
    ~MarketsPlayStandardMovementsNetworkRepository() override;

    MarketsPlayMovementsListType listType() const;
    rx::Observable<fnd::Result<MarketsPlayMovementsResponse>>
    teamMovements(const std::string& division, const std::string& marketId, std::int64_t teamId) override;
    rx::Observable<fnd::Result<MarketsPlayMovementsResponse>>
    playerMovements(const std::string& division, const std::string& marketId, std::int64_t playerId) override;
    // "You can't delete operations in a standard market" (0) at once.
    rx::Observable<fnd::VoidResult> deleteMovement(const std::string& division, const std::string& marketId,
                                                   const std::string& movementId) override;

    const std::shared_ptr<MarketsPlayStandardMovementsService> service;
};

} // namespace drovo
