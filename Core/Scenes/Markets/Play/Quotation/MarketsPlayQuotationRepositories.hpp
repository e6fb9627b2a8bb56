#pragma once
// The quotation market's requests as streams: the item and free agents (the
// top players' repository), the purchase (the item after it), the release for
// the shared picker, one team's available purchases, and the paged movements.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindMovementsRepository.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindTopPlayersRepository.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailViewModel.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationItem.hpp"
#include "Core/Scenes/Markets/Play/Release/MarketsPlayReleasePlayersViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayGenericFreeAgent.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

class MarketsPlayQuotationAvailablePurchasesService;

using MarketsPlayQuotationRepository = MarketsPlayKindTopPlayersRepository<MarketsPlayQuotationItem>;

// Over the kind's item and free-agents requests.
class CORE_EXPORT DefaultMarketsPlayQuotationRepository
    : public DefaultMarketsPlayKindTopPlayersRepository<MarketsPlayQuotationItem> {
public:
    DefaultMarketsPlayQuotationRepository();
};

class MarketsPlayQuotationPurchaseCartRepository {
public:
    virtual ~MarketsPlayQuotationPurchaseCartRepository() = default;
    // One POST per subscription, the players in the given order each at his
    // current quotation: the item after the purchase, or the failure.
    virtual rx::Observable<fnd::Result<MarketsPlayQuotationItem>> purchase(
        const std::vector<MarketsPlayGenericFreeAgent>& players, const std::string& division,
        const std::string& marketId) const = 0;
};

class CORE_EXPORT DefaultMarketsPlayQuotationPurchaseCartRepository : public MarketsPlayQuotationPurchaseCartRepository {
public:
    rx::Observable<fnd::Result<MarketsPlayQuotationItem>> purchase(const std::vector<MarketsPlayGenericFreeAgent>& players,
                                                                   const std::string& division,
                                                                   const std::string& marketId) const override;
};

// PUTs the players in the given order as [{"id","cost"}] with their release
// values; the item it answers with is dropped.
class CORE_EXPORT MarketsPlayQuotationReleasePlayersRepository : public MarketsPlayReleasePlayersRepository {
public:
    rx::Observable<fnd::VoidResult> releasePlayers(const std::vector<MarketsPlayReleasablePlayer>& players,
                                                   const std::string& division, const std::string& marketId) const override;
};

class CORE_EXPORT MarketsPlayQuotationRulesAvailablePurchasesNetworkRepository {
public:
    explicit MarketsPlayQuotationRulesAvailablePurchasesNetworkRepository(
        std::shared_ptr<MarketsPlayQuotationAvailablePurchasesService> service);
    // One request per subscription: the team's available purchases, or the failure.
    rx::Observable<fnd::Result<std::int64_t>> getPurchases(std::int64_t teamId);

    const std::shared_ptr<MarketsPlayQuotationAvailablePurchasesService> service;
};

using MarketsPlayQuotationMovementDetailNetworkRepository = DefaultMarketsPlayMovementDetailNetworkRepository;

// The purchases or released-players list of the market, page by page; a
// cancellation's decoded `false` is a failure ("general.error"): the server
// kept the movement.
class CORE_EXPORT MarketsPlayQuotationMovementsNetworkRepository : public MarketsPlayKindMovementsRepository {
public:
    explicit MarketsPlayQuotationMovementsNetworkRepository(std::shared_ptr<MarketsPlayKindMovementsService> service);
};

} // namespace drovo
