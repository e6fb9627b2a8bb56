#pragma once
// The closed envelopes of a sealed-bid market: the two paged repositories
// (the closed envelopes, which the movements list holds, and the released
// players, which serve the shared list), and the list's use cases: grouping
// by round, finding a movement, building the envelope detail. Repositories
// number their reloads: an answer to an older first page changes nothing.
// Requests run on a utility queue and answer on the main queue; the
// repositories' state lives on the main thread.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Core/Scenes/Markets/Create/MarketsCreateRounds.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovement.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidMovementDetail.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

class MarketsLeagueRepository;
class MarketsUserRepository;
class MarketsPlayRepository;
class MarketsPlayMovementDetailService;
struct MarketsPlaySealedBidItem;
struct MarketsPlaySealedBidMovementDTO;
struct MarketsPlaySealedBidMovementDetailDTO;

class CORE_EXPORT MarketsPlaySealedBidMovementsNetworkRepository {
public:
    using Records = std::vector<MarketsPlaySealedBidMovementDTO>;
    MarketsPlaySealedBidMovementsNetworkRepository(std::string marketId, std::string division);
    virtual ~MarketsPlaySealedBidMovementsNetworkRepository();

    const Records& items() const;
    const std::optional<std::string>& lastId() const;
    bool isLoading() const;

    // Forgets the list and asks for the first page: its records, or the failure (the list then empty).
    virtual rx::Observable<fnd::Result<Records>> loadFirstPage();
    // The page after the cursor appended; the whole list, unchanged (cursor kept) after a failure.
    virtual rx::Observable<Records> loadNextPage();
    // Never sent without an identifier; only `true` succeeds.
    virtual rx::Observable<fnd::VoidResult> deleteMovement(const std::string& division, const std::string& marketId,
                                                           const std::string& bidId) const;
    virtual rx::Observable<fnd::Result<MarketsPlayMovementsResponse>> teamMovements(const std::string& division,
                                                                                   const std::string& marketId,
                                                                                   std::int64_t teamId) const;
    virtual rx::Observable<fnd::Result<MarketsPlayMovementsResponse>> playerMovements(const std::string& division,
                                                                                     const std::string& marketId,
                                                                                     std::int64_t playerId) const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

// The released players of the market on the shared paging base: their pages
// decode as the smart auction's, one team's or player's as the closed
// envelopes'. Deletions and closed details fail at once, nothing sent; the
// division stays the item's.
class CORE_EXPORT MarketsPlaySealedBidMovementsReleasesNetworkRepository : public MarketsPlayPagedMovementsRepository {
public:
    MarketsPlaySealedBidMovementsReleasesNetworkRepository(std::string marketId, std::string division);

    std::string dateKey() const override { return "eDate"; }
    rx::Observable<fnd::Result<MarketsPlayMovementsResponse>> teamMovements(const std::string& division,
                                                                           const std::string& marketId,
                                                                           std::int64_t teamId) override;
    rx::Observable<fnd::Result<MarketsPlayMovementsResponse>> playerMovements(const std::string& division,
                                                                             const std::string& marketId,
                                                                             std::int64_t playerId) override;
    rx::Observable<fnd::VoidResult> deleteMovement(const std::string& division, const std::string& marketId,
                                                   const std::string& movementId) override;
};

// One team's or one player's movements, paged from the cursor the shared detail screen sets.
CORE_EXPORT std::shared_ptr<MarketsPlayMovementDetailService> makeMarketsPlaySealedBidSubjectMovementsService(
    std::string marketId, std::string division, std::int64_t subjectId, bool isTeam, MarketsPlayMovementsListType listType);

// A round and its movements, in the records' order.
using MarketsPlaySealedBidRoundGroup = std::pair<MarketsCreateSealedBidRound, std::vector<MarketsPlaySealedBidMovement>>;

class CORE_EXPORT MarketsPlaySealedBidMovementsListUseCases {
public:
    MarketsPlaySealedBidMovementsListUseCases(std::shared_ptr<MarketsLeagueRepository> leagueRepository,
                                              std::shared_ptr<MarketsUserRepository> userRepository,
                                              std::shared_ptr<MarketsPlayRepository> playersRepository,
                                              std::shared_ptr<MarketsPlayMovementsRouter> router);

    // The movement of a record listed under `roundId`; none without a stored player.
    std::optional<MarketsPlaySealedBidMovement> makeMovement(const MarketsPlaySealedBidMovementDTO& record,
                                                             const std::string& roundId) const;
    // The records grouped by the item's round their "rndid" names (first-appearance order, then by
    // end date, latest first, stably); records naming no round of the item are left out.
    std::vector<MarketsPlaySealedBidRoundGroup> groupedMovements(const std::vector<MarketsPlaySealedBidMovementDTO>& records,
                                                                 const MarketsPlaySealedBidItem& item) const;
    // The first movement of the groups, in order, with that identifier.
    static std::optional<MarketsPlaySealedBidMovement> movement(const std::string& id,
                                                                const std::vector<MarketsPlaySealedBidRoundGroup>& groups);
    // The envelope detail; none without envelope, a round of the item or a stored player.
    std::optional<MarketsPlaySealedBidMovementDetail> movementDetail(const MarketsPlaySealedBidMovementDetailDTO& dto,
                                                                     const MarketsPlaySealedBidItem& item) const;

    const std::shared_ptr<MarketsLeagueRepository> leagueRepository;
    const std::shared_ptr<MarketsUserRepository> userRepository;
    const std::shared_ptr<MarketsPlayRepository> playersRepository;
    const std::shared_ptr<MarketsPlayMovementsRouter> router;
};

// The detail of an envelope whose round is among `rounds` (none without the envelope, such a
// round or a stored player). The offers keep the server's order.
CORE_EXPORT std::optional<MarketsPlaySealedBidMovementDetail> makeMovementDetail(
    const MarketsPlaySealedBidMovementDetailDTO& dto, const std::vector<MarketsCreateSealedBidRound>& rounds,
    const MarketsLeagueRepository* league, const MarketsUserRepository* user, const MarketsPlayRepository& players);

} // namespace drovo
