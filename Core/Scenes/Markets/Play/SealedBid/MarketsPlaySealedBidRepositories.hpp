#pragma once
// The sealed-bid market's requests: the item, the free agents of a round and
// the team's envelope on a player, sending and deleting an envelope, the
// envelopes of the round, and releasing players. Every request runs on a
// utility queue and answers on the main queue; each subscription sends its
// own. An offer, deletion or release the server answers `false` is a failure
// ("general.error", 0): only `true` succeeds.
#include <cstdint>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/Release/MarketsPlayReleasePlayersViewModel.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidItem.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

struct MarketsPlaySealedBidItem;
struct MarketsPlaySealedBidDTO;
struct MarketsPlaySealedBidExistingOfferDTO;
struct MarketsPlaySealedBidOfferRequest;

class MarketsPlaySealedBidRepository {
public:
    virtual ~MarketsPlaySealedBidRepository() = default;
    // The item once, never completed; a failed request or decoding ends the stream with its error.
    virtual rx::Observable<MarketsPlaySealedBidItem> getItem(const std::string& division,
                                                             const std::string& marketId) const = 0;
};

class CORE_EXPORT NetworkMarketsPlaySealedBidRepository : public MarketsPlaySealedBidRepository {
public:
    rx::Observable<MarketsPlaySealedBidItem> getItem(const std::string& division, const std::string& marketId) const override;
};

class MarketsPlaySealedBidPurchaseRepository {
public:
    virtual ~MarketsPlaySealedBidPurchaseRepository() = default;
    // The round's free players in the server's order, those not stored here skipped.
    virtual rx::Observable<fnd::Result<std::vector<MarketsPlaySealedBidFreeAgent>>> getFreeAgents(
        const std::string& division, const std::string& marketId, const std::string& roundId, bool isVelandra) const = 0;
    // The team's envelope on the player in the round ending at `endDate`.
    virtual rx::Observable<fnd::Result<MarketsPlaySealedBidExistingOfferDTO>> getExistingOffer(
        const std::string& division, const std::string& marketId, std::int64_t playerId, fnd::Date endDate) const = 0;
};

class CORE_EXPORT NetworkMarketsPlaySealedBidPurchaseRepository : public RealmMarketsPlayRepository,
                                                                  public MarketsPlaySealedBidPurchaseRepository {
public:
    rx::Observable<fnd::Result<std::vector<MarketsPlaySealedBidFreeAgent>>> getFreeAgents(
        const std::string& division, const std::string& marketId, const std::string& roundId,
        bool isVelandra) const override;
    rx::Observable<fnd::Result<MarketsPlaySealedBidExistingOfferDTO>> getExistingOffer(
        const std::string& division, const std::string& marketId, std::int64_t playerId, fnd::Date endDate) const override;
    // The records' stored players in order, through one handle; a record
    // without "id" or without a stored player is skipped.
    static std::vector<MarketsPlaySealedBidFreeAgent> storedFreeAgents(
        const std::vector<std::pair<std::int64_t, bool>>& records, bool isVelandra);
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
    virtual rx::Observable<fnd::Result<std::vector<MarketsPlaySealedBidDTO>>> getSealedBids(
        const std::string& division, const std::string& marketId, const std::string& roundId) const = 0;
};

class CORE_EXPORT DefaultMarketsPlaySealedBidListNetworkRepository : public MarketsPlaySealedBidListNetworkRepository {
public:
    rx::Observable<fnd::Result<std::vector<MarketsPlaySealedBidDTO>>> getSealedBids(
        const std::string& division, const std::string& marketId, const std::string& roundId) const override;
};

// Releases players of the user's team in a sealed-bid market, each with his release value.
class CORE_EXPORT MarketsPlaySealedBidReleasePlayersRepository : public MarketsPlayReleasePlayersRepository {
public:
    rx::Observable<fnd::VoidResult> releasePlayers(const std::vector<MarketsPlayReleasablePlayer>& players,
                                                   const std::string& division,
                                                   const std::string& marketId) const override;
};

// The failure of an action the server answered `false`.
CORE_EXPORT fnd::Error marketsPlaySealedBidRefused();
// A toast's text for a failed action: the refusal says "general.error" plainly, any other failure its markets text.
CORE_EXPORT std::string marketsPlaySealedBidErrorText(const fnd::Error& error);

} // namespace drovo
