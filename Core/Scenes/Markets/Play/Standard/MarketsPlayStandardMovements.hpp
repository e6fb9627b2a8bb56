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
#include "CoreExport.hpp"

namespace drovo {

class MarketsPlayStandardMovementsService;

// One team's or player's movements after the first page.
class CORE_EXPORT MarketsPlayStandardMovementDetailNetworkRepository : public DefaultMarketsPlayMovementDetailNetworkRepository {
public:
    explicit MarketsPlayStandardMovementDetailNetworkRepository(std::shared_ptr<MarketsPlayMovementDetailService> service)
        : DefaultMarketsPlayMovementDetailNetworkRepository(std::move(service), "date") {}
};

// The list of one type. Every first page is numbered: an answer to an older
// one, or to a page asked before the latest first page, changes nothing.
class CORE_EXPORT MarketsPlayStandardMovementsNetworkRepository
    : public MarketsPlayMovementsListNetworkRepository,
      public std::enable_shared_from_this<MarketsPlayStandardMovementsNetworkRepository> {
public:
    explicit MarketsPlayStandardMovementsNetworkRepository(std::shared_ptr<MarketsPlayStandardMovementsService> service);
    ~MarketsPlayStandardMovementsNetworkRepository() override;

    const Movements& items() const override { return items_; }
    bool hasMore() const override;
    bool isLoading() const override { return isLoading_; }
    MarketsPlayMovementsListType listType() const;
    rx::Observable<fnd::Result<Movements>> loadFirstPage() override;
    rx::Observable<Movements> loadNextPage() override;
    rx::Observable<fnd::Result<MarketsPlayMovementsResponse>>
    teamMovements(const std::string& division, const std::string& marketId, std::int64_t teamId) override;
    rx::Observable<fnd::Result<MarketsPlayMovementsResponse>>
    playerMovements(const std::string& division, const std::string& marketId, std::int64_t playerId) override;
    // "You can't delete operations in a standard market" (0) at once.
    rx::Observable<fnd::VoidResult> deleteMovement(const std::string& division, const std::string& marketId,
                                                   const std::string& movementId) override;
    // "Errore Generico" (1001) at once.
    rx::Observable<fnd::Result<MarketsPlaySmartAuctionClosedDetail>>
    auctionDetail(const std::string& division, const std::string& marketId, const std::string& movementId) override;

    const std::shared_ptr<MarketsPlayStandardMovementsService> service;

private:
    Movements items_;
    bool isLoading_ = false;
    std::uint64_t generation_ = 0;
};

} // namespace drovo
