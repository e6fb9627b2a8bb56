#pragma once
// The roster market's repositories: the free agents of a division for the
// purchase list, and the carts' purchases, releases and a team's roster.
// Every stream delivers one value per subscription on the main queue, each
// subscription its own request, and no completion after it.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "Core/Scenes/Shared/Markets/MarketsPlayGenericFreeAgent.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayReleasablePlayer.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterMarketInfo.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayPlayerViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

class MarketsPlayRosterPurchaseRepository {
public:
    virtual ~MarketsPlayRosterPurchaseRepository() = default;
    // The stored players of the server's identifiers, in its order; the
    // request's error as it is.
    virtual rx::Observable<fnd::Result<std::vector<MarketsPlayGenericFreeAgent>>> getFreeAgents(
        const std::string& division, bool isVelandra) const = 0;
};

class CORE_EXPORT MarketsPlayRosterPurchaseNetworkRepository : public RealmMarketsPlayRepository,
                                                                public MarketsPlayRosterPurchaseRepository {
public:
    rx::Observable<fnd::Result<std::vector<MarketsPlayGenericFreeAgent>>> getFreeAgents(const std::string& division,
                                                                                      bool isVelandra) const override;
};

class MarketsPlayRosterCartRepository {
public:
    using Values = std::map<std::int64_t, std::optional<std::int64_t>>;
    virtual ~MarketsPlayRosterCartRepository() = default;
    // One {"id", "cost"} per selected player with a value (POST).
    virtual rx::Observable<fnd::VoidResult> purchase(
        const std::unordered_set<MarketsPlayGenericFreeAgent>& players, const Values& values,
        const std::string& division, std::int64_t teamId) const = 0;
    // The same with the release values (PUT).
    virtual rx::Observable<fnd::VoidResult> release(const std::unordered_set<MarketsPlayReleasablePlayer>& players,
                                                    const Values& values, const std::string& division,
                                                    std::int64_t teamId) const = 0;
    // None when the request failed.
    virtual rx::Observable<std::optional<MarketsPlayRosterMarketInfo>> getRosterInfo(const std::string& division,
                                                                                     std::int64_t teamId) const = 0;
};

class CORE_EXPORT MarketsPlayRosterCartNetworkRepository : public MarketsPlayRosterCartRepository {
public:
    rx::Observable<fnd::VoidResult> purchase(const std::unordered_set<MarketsPlayGenericFreeAgent>& players,
                                             const Values& values, const std::string& division,
                                             std::int64_t teamId) const override;
    rx::Observable<fnd::VoidResult> release(const std::unordered_set<MarketsPlayReleasablePlayer>& players,
                                            const Values& values, const std::string& division,
                                            std::int64_t teamId) const override;
    rx::Observable<std::optional<MarketsPlayRosterMarketInfo>> getRosterInfo(const std::string& division,
                                                                             std::int64_t teamId) const override;

    // The body for those players: one element per player with a value.
    static std::vector<MarketsPlayRosterPurchasePlayerRequest> body(const std::vector<std::int64_t>& playerIds,
                                                                    const Values& values);
};

} // namespace drovo
