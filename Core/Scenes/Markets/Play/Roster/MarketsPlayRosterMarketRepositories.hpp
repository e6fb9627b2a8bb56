#pragma once
// The roster market's repositories: the free agents of a division for the
// purchase list, and the carts' purchases, releases and a team's roster.
// Every stream delivers one value per subscription on the main queue, each
// subscription its own request, and no completion after it.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "Core/Scenes/Markets/Play/MarketsPlayReleasablePlayer.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovement.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayPagedMovementsRepository.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterMarketInfo.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayGenericFreeAgent.hpp"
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
    virtual rx::Observable<fnd::Result<std::vector<MarketsPlayGenericFreeAgent>>> getFreeAgents(const std::string& division,
                                                                                                bool isVelandra) const = 0;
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
    virtual rx::Observable<fnd::VoidResult> purchase(const std::unordered_set<MarketsPlayGenericFreeAgent>& players,
                                                     const Values& values, const std::string& division,
                                                     std::int64_t teamId) const = 0;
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
    rx::Observable<fnd::VoidResult> purchase(const std::unordered_set<MarketsPlayGenericFreeAgent>& players, const Values& values,
                                             const std::string& division, std::int64_t teamId) const override;
    rx::Observable<fnd::VoidResult> release(const std::unordered_set<MarketsPlayReleasablePlayer>& players, const Values& values,
                                            const std::string& division, std::int64_t teamId) const override;
    rx::Observable<std::optional<MarketsPlayRosterMarketInfo>> getRosterInfo(const std::string& division,
                                                                             std::int64_t teamId) const override;

    // The body for those players: one element per player with a value.
    static std::vector<MarketsPlayRosterPurchasePlayerRequest> body(const std::vector<std::int64_t>& playerIds,
                                                                    const Values& values);
};

// The roster market's movements, loaded page by page for the movements
// lists on the shared cursor-paged repository: a reload starts over from the
// first page, the next page appends to what is loaded. The request itself is
// the roster market's (its service on the markets API, processed on a
// utility queue and answered on main). Made for a
// division and a list type, it follows the division it is given and asks one
// team's or player's page; the roster market cancels nothing and opens no
// auction detail, so those two fail at once ("Errore Generico", 1001).
// Its pages are the movements' pages of every kind.
using MarketsPlayRosterMovementsResponse = MarketsPlayMovementsPageDTO;

class CORE_EXPORT MarketsPlayRosterMovementsNetworkRepository : public MarketsPlayPagedMovementsRepository {
public:
    using Page = fnd::Result<MarketsPlayMovementsResponse>;
    // One request for the page after the cursor (none: the first page).
    using Fetch =
        std::function<rx::Observable<fnd::Result<MarketsPlayRosterMovementsResponse>>(const std::optional<std::string>& lastId)>;

    // The pages of `fetch`; a team's or a player's page of that type in the division asked.
    MarketsPlayRosterMovementsNetworkRepository(Fetch fetch, std::shared_ptr<std::string> division,
                                                MarketsPlayMovementsListType listType);
    static std::shared_ptr<MarketsPlayRosterMovementsNetworkRepository> make(Fetch fetch);
    // The division's list of that type on the roster market's endpoints.
    static std::shared_ptr<MarketsPlayRosterMovementsNetworkRepository> make(std::string division,
                                                                             MarketsPlayMovementsListType listType);

    // Where the next requests go; what is loaded stays.
    void updateDivision(const std::string& division) override;
    rx::Observable<Page> teamMovements(const std::string& division, const std::string& unused, std::int64_t teamId) override;
    rx::Observable<Page> playerMovements(const std::string& division, const std::string& unused, std::int64_t playerId) override;
    rx::Observable<fnd::VoidResult> deleteMovement(const std::string& division, const std::string& marketId,
                                                   const std::string& movementId) override;

private:
    const std::shared_ptr<std::string> division_;
    const MarketsPlayMovementsListType listType_;
};

} // namespace drovo
