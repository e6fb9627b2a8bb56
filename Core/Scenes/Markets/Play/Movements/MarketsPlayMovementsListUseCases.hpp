#pragma once
// What a market's movements list works with: the paging repository of one
// market, division and list type (the kinds implement it), one page of a
// team's or player's operations, the router the kinds' coordinators give it,
// and the bundle of repositories it reads.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovement.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDTO.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

class MarketsLeagueRepository;
class MarketsUserRepository;
class MarketsPlayRepository;
class PopupViewModel;
struct MarketsTeam;
struct MarketsPlaySmartAuctionClosedDetail;
struct MarketsPlaySealedBidMovementDetail;

struct MarketsPlayMovementsResponse {
    std::optional<std::vector<MarketsPlayMovementDTO>> items;
    // The next page's key; none on the last page.
    std::optional<std::string> lastId;
    bool operator==(const MarketsPlayMovementsResponse&) const = default;
};

class MarketsPlayMovementsListNetworkRepository {
public:
    using Movements = std::vector<MarketsPlayMovementDTO>;
    virtual ~MarketsPlayMovementsListNetworkRepository() = default;

    // Everything loaded so far, in server order (repeats kept).
    virtual const Movements& items() const = 0;
    virtual bool hasMore() const = 0;
    virtual bool isLoading() const = 0;
    virtual void updateDivision(const std::string& division) { (void)division; }
    // The key of the records' closing moment: "date", or "eDate" for the kinds that send it.
    virtual std::string dateKey() const { return "date"; }

    // Forgets what was loaded and asks for the first page: its records, or the failure (the list then empty).
    virtual rx::Observable<fnd::Result<Movements>> loadFirstPage() = 0;
    // The page after the stored key appended; delivers the whole list (unchanged after a failure).
    virtual rx::Observable<Movements> loadNextPage() = 0;
    virtual rx::Observable<fnd::Result<MarketsPlayMovementsResponse>>
    teamMovements(const std::string& division, const std::string& marketId, std::int64_t teamId) = 0;
    virtual rx::Observable<fnd::Result<MarketsPlayMovementsResponse>>
    playerMovements(const std::string& division, const std::string& marketId, std::int64_t playerId) = 0;
    // Kinds that cannot cancel answer with a failure at once.
    virtual rx::Observable<fnd::VoidResult> deleteMovement(const std::string& division, const std::string& marketId,
                                                           const std::string& movementId) = 0;
    virtual rx::Observable<fnd::Result<MarketsPlaySmartAuctionClosedDetail>>
    auctionDetail(const std::string& division, const std::string& marketId, const std::string& movementId) = 0;
};

// Navigation of the movements screens. Every entry of this base logs
// "**** Called extension default function MarketsPlayMovementsRouter" and does
// nothing: a kind's router overrides the entries its routes have.
class CORE_EXPORT MarketsPlayMovementsRouter {
public:
    virtual ~MarketsPlayMovementsRouter() = default;
    virtual void popup(const std::shared_ptr<PopupViewModel>& popup);
    virtual void teamDetail(const MarketsPlayMovementsResponse& response, const MarketsTeam& team,
                            MarketsPlayMovementsListType listType);
    virtual void playerDetail(const MarketsPlayMovementsResponse& response, const MarketsPlayer& player,
                              MarketsPlayMovementsListType listType);
    virtual void auctionDetail(const MarketsPlaySmartAuctionClosedDetail& detail);
    virtual void movementDetail(const MarketsPlaySealedBidMovementDetail& detail);

protected:
    static void logUnrouted();
};

struct MarketsPlayMovementsListUseCases {
    std::shared_ptr<const MarketsLeagueRepository> leagueRepository;
    std::shared_ptr<const MarketsUserRepository> userRepository;
    std::shared_ptr<const MarketsPlayRepository> playRepository;
    std::shared_ptr<MarketsPlayMovementsRouter> router;
};

} // namespace drovo
