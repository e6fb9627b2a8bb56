#pragma once
// The sealed-bid market's requests: the item, the free agents of a round and
// the team's envelope on a player, sending and deleting an envelope, the
// envelopes of the round, and releasing players. Every request runs on a
// utility queue and answers on the main queue; each subscription sends its
// own. An offer, deletion or release the server answers `false` is a failure
// ("general.error", 0): only `true` succeeds.
//
// The closed envelopes of a sealed-bid market: the two paged repositories and
// the list's use cases (grouping by round, finding a movement, building the
// envelope detail).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Core/Scenes/Markets/Create/MarketsCreateRounds.hpp"
#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovement.hpp"
#include "Core/Scenes/Markets/Play/Release/MarketsPlayReleasePlayersViewModel.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidItem.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidMovementDetail.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

class MarketsPlayMovementDetailService;
struct MarketsPlaySealedBidExistingOfferDTO;
struct MarketsPlaySealedBidMovementDTO;
struct MarketsPlaySealedBidOfferRequest;

class MarketsPlaySealedBidRepository {
public:
    virtual ~MarketsPlaySealedBidRepository() = default;
    // The item once, never completed; a failed request or decoding ends the stream with its error.
    virtual rx::Observable<MarketsPlaySealedBidItem> getItem(const std::string& division, const std::string& marketId) const = 0;
};

class CORE_EXPORT NetworkMarketsPlaySealedBidRepository : public MarketsPlaySealedBidRepository {
public:
    rx::Observable<MarketsPlaySealedBidItem> getItem(const std::string& division, const std::string& marketId) const override;
};

class MarketsPlaySealedBidPurchaseRepository {
public:
    virtual ~MarketsPlaySealedBidPurchaseRepository() = default;
    // The round's free players in the server's order, those not stored here skipped.
    virtual rx::Observable<fnd::Result<std::vector<MarketsPlaySealedBidFreeAgent>>> getFreeAgents(const std::string& division,
                                                                                                  const std::string& marketId,
                                                                                                  const std::string& roundId,
                                                                                                  bool isVelandra) const = 0;
    // The team's envelope on the player in the round ending at `endDate`.
    virtual rx::Observable<fnd::Result<MarketsPlaySealedBidExistingOfferDTO>> getExistingOffer(const std::string& division,
                                                                                               const std::string& marketId,
                                                                                               std::int64_t playerId,
                                                                                               fnd::Date endDate) const = 0;
};

class CORE_EXPORT NetworkMarketsPlaySealedBidPurchaseRepository : public RealmMarketsPlayRepository,
                                                                  public MarketsPlaySealedBidPurchaseRepository {
public:
    rx::Observable<fnd::Result<std::vector<MarketsPlaySealedBidFreeAgent>>> getFreeAgents(const std::string& division,
                                                                                          const std::string& marketId,
                                                                                          const std::string& roundId,
                                                                                          bool isVelandra) const override;
    rx::Observable<fnd::Result<MarketsPlaySealedBidExistingOfferDTO>> getExistingOffer(const std::string& division,
                                                                                       const std::string& marketId,
                                                                                       std::int64_t playerId,
                                                                                       fnd::Date endDate) const override;
    // The records' stored players in order, through one handle; a record
    // without "id" or without a stored player is skipped.
    static std::vector<MarketsPlaySealedBidFreeAgent> storedFreeAgents(const std::vector<std::pair<std::int64_t, bool>>& records,
                                                                       bool isVelandra);
};

class MarketsPlaySealedBidOfferRepository {
public:
    virtual ~MarketsPlaySealedBidOfferRepository() = default;
    // POST, for a new and for a changed envelope alike.
    virtual rx::Observable<fnd::VoidResult> sendOffer(const std::string& division, const std::string& marketId,
                                                      const MarketsPlaySealedBidOfferRequest& request) const = 0;
    // DELETE; an empty envelope identifier fails at once, nothing sent.
    virtual rx::Observable<fnd::VoidResult> deleteOffer(const std::string& division, const std::string& marketId,
                                                        const std::string& bidId) const = 0;
};

class CORE_EXPORT DefaultMarketsPlaySealedBidOfferRepository : public MarketsPlaySealedBidOfferRepository {
public:
    rx::Observable<fnd::VoidResult> sendOffer(const std::string& division, const std::string& marketId,
                                              const MarketsPlaySealedBidOfferRequest& request) const override;
    rx::Observable<fnd::VoidResult> deleteOffer(const std::string& division, const std::string& marketId,
                                                const std::string& bidId) const override;
};

class MarketsPlaySealedBidListNetworkRepository {
public:
    virtual ~MarketsPlaySealedBidListNetworkRepository() = default;
    // One value per subscription: the round's envelopes in the server's order, or the failure.
    virtual rx::Observable<fnd::Result<std::vector<MarketsPlaySealedBidDTO>>> getSealedBids(const std::string& division,
                                                                                            const std::string& marketId,
                                                                                            const std::string& roundId) const = 0;
};

class CORE_EXPORT DefaultMarketsPlaySealedBidListNetworkRepository : public MarketsPlaySealedBidListNetworkRepository {
public:
    rx::Observable<fnd::Result<std::vector<MarketsPlaySealedBidDTO>>> getSealedBids(const std::string& division,
                                                                                    const std::string& marketId,
                                                                                    const std::string& roundId) const override;
};

// Releases players of the user's team in a sealed-bid market, each with his release value.
class CORE_EXPORT MarketsPlaySealedBidReleasePlayersRepository : public MarketsPlayReleasePlayersRepository {
public:
    rx::Observable<fnd::VoidResult> releasePlayers(const std::vector<MarketsPlayReleasablePlayer>& players,
                                                   const std::string& division, const std::string& marketId) const override;
};

// The failure of an action the server answered `false`.
CORE_EXPORT fnd::Error marketsPlaySealedBidRefused();
// A toast's text for a failed action: the refusal says "general.error" plainly, any other failure its markets text.
CORE_EXPORT std::string marketsPlaySealedBidErrorText(const fnd::Error& error);

// ---- the closed envelopes and the released players

// The closed envelopes (`movements`) or the released players of the market
// on the shared paging base: the records reach the list as JSON objects
// ("eDate" the closing moment; the released players' pages decode as the
// smart auction's), one team's or player's pages as the closed envelopes'.
// Only a closed envelope is cancelled (never without an identifier; only
// `true` succeeds); the released players' deletions and every closed detail
// fail at once, nothing sent.
class CORE_EXPORT MarketsPlaySealedBidMovementsNetworkRepository : public MarketsPlayPagedMovementsRepository {
public:
    MarketsPlaySealedBidMovementsNetworkRepository(
        std::string marketId, std::string division,
        MarketsPlayMovementsListType listType = MarketsPlayMovementsListType::movements);

    rx::Observable<fnd::VoidResult> deleteMovement(const std::string& division, const std::string& marketId,
                                                   const std::string& movementId) override;

    const MarketsPlayMovementsListType listType;
};

// The released players' list under its own name.
class CORE_EXPORT MarketsPlaySealedBidMovementsReleasesNetworkRepository : public MarketsPlaySealedBidMovementsNetworkRepository {
public:
    MarketsPlaySealedBidMovementsReleasesNetworkRepository(std::string marketId, std::string division)
        : MarketsPlaySealedBidMovementsNetworkRepository(std::move(marketId), std::move(division),
                                                         MarketsPlayMovementsListType::releasedPlayers) {}
};

// One team's or one player's movements, paged from the cursor the shared detail screen sets.
CORE_EXPORT std::shared_ptr<MarketsPlayMovementDetailService> makeMarketsPlaySealedBidSubjectMovementsService(
    std::string marketId, std::string division, std::int64_t subjectId, bool isTeam, MarketsPlayMovementsListType listType);

// The closed envelopes as the shared paging holds them (JSON objects) read back as the kind's records, in
// order; an object that is no envelope is left out.
CORE_EXPORT std::vector<MarketsPlaySealedBidMovementDTO> marketsPlaySealedBidEnvelopes(
    const std::vector<MarketsPlayMovementDTO>& records);

// A round and its movements, in the records' order.
using MarketsPlaySealedBidRoundGroup = std::pair<MarketsCreateSealedBidRound, std::vector<MarketsPlaySealedBidMovement>>;

class CORE_EXPORT MarketsPlaySealedBidMovementsListUseCases {
public:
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
