#pragma once
// The standard market's requests as streams: the item and free agents (the
// top players' repository), the cart's purchase at the typed prices and the
// team's roster, and the release at the typed values with the roster read
// with the market's limits.
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindMovementsRepository.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindTopPlayersRepository.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailViewModel.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterInfo.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterMarketInfo.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardItem.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardRoute.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

using MarketsPlayStandardRepository = MarketsPlayKindTopPlayersRepository<MarketsPlayStandardItem>;

// Over the kind's item and free-agents requests.
class CORE_EXPORT DefaultMarketsPlayStandardRepository
    : public DefaultMarketsPlayKindTopPlayersRepository<MarketsPlayStandardItem> {
public:
    DefaultMarketsPlayStandardRepository();
};

class MarketsPlayStandardPurchaseCartRepository {
public:
    virtual ~MarketsPlayStandardPurchaseCartRepository() = default;
    // One POST per subscription of every player with a price; success without value or the failure.
    virtual rx::Observable<fnd::VoidResult> purchase(const MarketsPlayStandardSelection& players,
                                                     const MarketsPlayStandardValues& values, const std::string& division,
                                                     const std::string& marketId) const = 0;
    // The team's roster, none when the request failed.
    virtual rx::Observable<std::optional<MarketsPlayRosterInfo>> rosterInfo(const std::string& division,
                                                                            const std::string& marketId) const = 0;
};

class CORE_EXPORT DefaultMarketsPlayStandardPurchaseCartRepository : public MarketsPlayStandardPurchaseCartRepository {
public:
    rx::Observable<fnd::VoidResult> purchase(const MarketsPlayStandardSelection& players, const MarketsPlayStandardValues& values,
                                             const std::string& division, const std::string& marketId) const override;
    rx::Observable<std::optional<MarketsPlayRosterInfo>> rosterInfo(const std::string& division,
                                                                    const std::string& marketId) const override;
};

class MarketsPlayStandardReleaseRepository {
public:
    virtual ~MarketsPlayStandardReleaseRepository() = default;
    // The team's roster with the market's limits, none when the request failed.
    virtual rx::Observable<std::optional<MarketsPlayRosterMarketInfo>> rosterInfo(const std::string& division,
                                                                                  const std::string& marketId) const = 0;
    // One PUT per subscription of every player with a value; success without value or the failure.
    virtual rx::Observable<fnd::VoidResult> releasePlayers(const MarketsPlayStandardReleaseSelection& players,
                                                           const MarketsPlayStandardValues& values, const std::string& division,
                                                           const std::string& marketId) const = 0;
};

class CORE_EXPORT MarketsPlayStandardReleaseNetworkRepository : public MarketsPlayStandardReleaseRepository {
public:
    rx::Observable<std::optional<MarketsPlayRosterMarketInfo>> rosterInfo(const std::string& division,
                                                                          const std::string& marketId) const override;
    rx::Observable<fnd::VoidResult> releasePlayers(const MarketsPlayStandardReleaseSelection& players,
                                                   const MarketsPlayStandardValues& values, const std::string& division,
                                                   const std::string& marketId) const override;
};

using MarketsPlayStandardMovementDetailNetworkRepository = DefaultMarketsPlayMovementDetailNetworkRepository;

// The purchases or released-players list of the market, page by page;
// movements cannot be deleted here: a delete answers "You can't delete
// operations in a standard market" (0) at once, without a request.
class CORE_EXPORT MarketsPlayStandardMovementsNetworkRepository : public MarketsPlayKindMovementsRepository {
public:
    explicit MarketsPlayStandardMovementsNetworkRepository(std::shared_ptr<MarketsPlayKindMovementsService> service);
};

} // namespace drovo
