/*
 * Sends the opening and raising of smart auctions to the network and prepares what both need. To
 * open an auction, the caller first asks for the round of the player's first role, then builds a
 * request with that round's id and the optional release, and posts it. A raise follows the same
 * pattern, but names the running auction instead of a round. DTO answers are mapped to models or
 * plain success, and failures travel as result values, so a subscriber handles them in the same
 * callback as success. Both use case classes list releasable players through one shared helper.
 */
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlayCreateBidUseCases.hpp"

#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterRepository.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionRepository.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionServices.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo {

namespace {

dispatch::QueuePtr marketsPlayCreateBidQueue() { return dispatch::Queue::global(dispatch::QoS::utility); }

// Without a chosen player the result is empty, so plyrf in the request stays empty too. With
// player 7 at release value 12 it becomes {7, 12}, which means the value sent is the one held in
// the passed release and is not looked up again.
std::optional<MarketsPlaySmartAuctionCreateReleasedPlayerRequest> marketsPlayCreateBidPromise(
    const std::optional<MarketsPlayReleasablePlayer>& release) {
    if (!release) return std::nullopt;
    return MarketsPlaySmartAuctionCreateReleasedPlayerRequest{release->playerModel.id, release->releaseValue};
}

// The players are held weakly while the roster answers: a flow closed meanwhile lists nobody.
rx::Observable<std::vector<MarketsPlayReleasablePlayer>> marketsPlayCreateBidReleasables(
    const std::shared_ptr<MarketsPlayRosterRepository>& roster, const std::shared_ptr<MarketsPlayRepository>& players) {
    // Capturing the shared pointer would let a pending roster answer keep the repository alive.
    // Whoever starts the load must therefore own the repository until the answer arrives.
    std::weak_ptr<MarketsPlayRepository> weakPlayers = players;
    return roster->getRosterInfo().map([weakPlayers](const fnd::Result<MarketsPlayRosterInfo>& result) {
        // The lock keeps the repository alive for the whole of list(), which takes it by
        // reference.
        auto held = weakPlayers.lock();
        if (!held) return std::vector<MarketsPlayReleasablePlayer>{};
        return MarketsPlayReleasablePlayer::list(result, *held);
    });
}

} // namespace

// Only the outcome of the post is kept. A caller that needs the auction itself has to load it
// separately, unlike after a raise, where the detail is returned.
rx::Observable<fnd::VoidResult> DefaultMarketsPlayCreateBidRepository::createAuction(
    const std::string& division, const std::string& marketId, const MarketsPlaySmartAuctionCreateRequest& request) const {
    MarketsPlaySmartAuctionCreateService service(http::HTTPMethod::post, division, marketId, request);
    return service.requestResultObservable(marketsPlayCreateBidQueue(), dispatch::Queue::main())
        .map([](const fnd::Result<MarketsPlaySmartAuctionDetailDTO>& result) -> fnd::VoidResult {
            // The lambda spells out its return type because an error and a Unit are different
            // types; both have to convert to VoidResult.
            if (result.isFailure()) return result.error();
            return fnd::Unit{};
        });
}

rx::Observable<fnd::Result<MarketsPlayCreateBidRoundModel>> DefaultMarketsPlayCreateBidRepository::getRound(
    const std::string& division, const std::string& marketId, MarketsPlayerRole role) const {
    // Goes through the free function so that this repository and callers without one send the same
    // round request.
    return marketsPlaySmartAuctionRoundRequest(division, marketId, role);
}

rx::Observable<fnd::Result<MarketsPlayCreateBidRoundModel>> marketsPlaySmartAuctionRoundRequest(const std::string& division,
                                                                                              const std::string& marketId,
                                                                                              MarketsPlayerRole role) {
    using Answer = fnd::Result<MarketsPlayCreateBidRoundModel>;
    MarketsPlaySmartAuctionCreateRoundService service(division, marketId, toRaw(role));
    return service.requestResultObservable(marketsPlayCreateBidQueue(), dispatch::Queue::main())
        .map([](const fnd::Result<MarketsPlaySmartAuctionCreateRoundDTO>& result) -> Answer {
            if (result.isFailure()) return result.error();
            return marketsPlayCreateBidRoundModel(result.value());
        });
}

// The pointers move into const public fields. No method here reads leagueRepository; the opening
// screen's view model takes the under age limit from it and accepts a null there.
MarketsPlayCreateBidUseCases::MarketsPlayCreateBidUseCases(std::shared_ptr<MarketsPlayCreateBidRepository> repo,
                                                           std::shared_ptr<MarketsPlayRosterRepository> roster,
                                                           std::shared_ptr<MarketsPlayRepository> players,
                                                           std::shared_ptr<MarketsLeagueRepository> league)
    : repository(std::move(repo)),
      rosterRepository(std::move(roster)),
      playersRepository(std::move(players)),
      leagueRepository(std::move(league)) {}

rx::Observable<fnd::Result<MarketsPlayCreateBidRoundModel>> MarketsPlayCreateBidUseCases::getRound(
    const std::string& division, const std::string& marketId, const MarketsPlayGenericFreeAgent& freeAgent,
    bool isVelandra) const {
    // Capturing by reference is sound only because marketsPlaySmartAuctionPlayerRound calls the
    // lambda before it returns. If that call were ever deferred, division, marketId and this would
    // have to be captured by value.
    return marketsPlaySmartAuctionPlayerRound(
        freeAgent, isVelandra, [&](MarketsPlayerRole role) { return repository->getRound(division, marketId, role); });
}

// Takes the request as a function, so the choice of role stays in one place whichever source
// supplies the round. The function is called at most once, and synchronously.
rx::Observable<fnd::Result<MarketsPlayCreateBidRoundModel>> marketsPlaySmartAuctionPlayerRound(
    const MarketsPlayGenericFreeAgent& freeAgent, bool isVelandra,
    const std::function<rx::Observable<fnd::Result<MarketsPlayCreateBidRoundModel>>(MarketsPlayerRole)>& request) {
    using Answer = fnd::Result<MarketsPlayCreateBidRoundModel>;
    // isVelandra selects which role list of the player counts. Order matters: for a player with
    // roles A and B, only A's round is requested.
    const auto& roles = freeAgent.marketsRoles(isVelandra);
    // The failure is an ordinary value in the stream, so callers meet it in the same branch as a
    // network failure.
    if (roles.empty()) return rx::Observable<Answer>::just(Answer(fnd::Error("Giocatore senza ruolo", 0)));
    return request(roles.front());
}

// An empty list can mean that the roster failed or that the players repository is gone, and the
// subscriber can't tell these apart.
rx::Observable<std::vector<MarketsPlayReleasablePlayer>> MarketsPlayCreateBidUseCases::getReleasablePlayers() const {
    return marketsPlayCreateBidReleasables(rosterRepository, playersRepository);
}

rx::Observable<fnd::VoidResult> MarketsPlayCreateBidUseCases::createAuction(
    const std::string& division, const std::string& marketId, const MarketsPlaySmartAuctionCreateRequest& request) const {
    return repository->createAuction(division, marketId, request);
}

// Pure assembly with no checks: the bid and ceiling limits have to be enforced before this is
// called. A bid of 15 on player 7 without a ceiling or release gives abid 0, plyr {7, 15} and an
// empty plyrf.
MarketsPlaySmartAuctionCreateRequest marketsPlaySmartAuctionCreateRequest(
    std::int64_t playerId, std::int64_t bid, std::optional<std::int64_t> autoBid, const std::string& roundId,
    const std::optional<MarketsPlayReleasablePlayer>& release) {
    MarketsPlaySmartAuctionCreateRequest request;
    // A missing ceiling and a ceiling of 0 produce the same request.
    request.abid = autoBid.value_or(0);
    request.plyr = {playerId, bid};
    request.rndid = roundId;
    request.plyrf = marketsPlayCreateBidPromise(release);
    return request;
}

// Matches the opening request field for field except that auid takes the place of rndid. A change
// to how the ceiling or promise is encoded normally belongs in both builders.
MarketsPlaySmartAuctionRaiseRequest marketsPlaySmartAuctionRaiseRequest(
    std::int64_t playerId, std::int64_t bid, std::optional<std::int64_t> autoBid, const std::string& auctionId,
    const std::optional<MarketsPlayReleasablePlayer>& release) {
    MarketsPlaySmartAuctionRaiseRequest request;
    request.abid = autoBid.value_or(0);
    request.plyr = {playerId, bid};
    request.auid = auctionId;
    request.plyrf = marketsPlayCreateBidPromise(release);
    return request;
}

rx::Observable<fnd::Result<MarketsPlaySmartAuctionDetail>> NetworkMarketsPlaySmartAuctionRaiseRepository::raise(
    const std::string& division, const std::string& marketId, const MarketsPlaySmartAuctionRaiseRequest& request) const {
    using Answer = fnd::Result<MarketsPlaySmartAuctionDetail>;
    MarketsPlaySmartAuctionRaiseService service(http::HTTPMethod::post, division, marketId, request);
    return service.requestResultObservable(marketsPlayCreateBidQueue(), dispatch::Queue::main())
        .map([](const fnd::Result<MarketsPlaySmartAuctionDetailDTO>& result) -> Answer {
            if (result.isFailure()) return result.error();
            // The detail is built from the answer to the raise, so the caller can refresh its
            // auction without a second request.
            return MarketsPlaySmartAuctionDetail(&result.value());
        });
}

MarketsPlaySmartAuctionRaiseUseCases::MarketsPlaySmartAuctionRaiseUseCases(
    std::shared_ptr<MarketsPlaySmartAuctionRaiseRepository> network, std::shared_ptr<MarketsLeagueRepository> league,
    std::shared_ptr<MarketsPlaySmartAuctionRepository> repo, std::shared_ptr<MarketsPlayRosterRepository> roster)
    : networkRepository(std::move(network)),
      leagueRepository(std::move(league)),
      repository(std::move(repo)),
      rosterRepository(std::move(roster)) {}

rx::Observable<std::vector<MarketsPlayReleasablePlayer>> MarketsPlaySmartAuctionRaiseUseCases::releasablePlayers() const {
    // The smart auction repository is passed as a MarketsPlayRepository. That conversion needs its
    // full definition, hence the include above. The weak pointer made in the helper still tracks
    // the same owner, so the list comes back empty once that repository is released.
    return marketsPlayCreateBidReleasables(rosterRepository, repository);
}

} // namespace drovo
