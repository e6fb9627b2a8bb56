/*
 * Turns the server's sealed-bid records into the movements, round groups and envelope details that
 * the screens show. List and detail both go through sealedMovement, which fills absent fields with
 * defaults and takes teams and rights from a SealedMovementContext made once per conversion.
 * Rounds come from the market item and players from the stored repository; a list record lacking
 * either is left out. The network repository chooses the service that pages or deletes, and raw
 * page records reach the grouping through marketsPlaySealedBidEnvelopes.
 */
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidRepositories.hpp"

#include <algorithm>
#include <map>

#include "Core/Helper/Text/Formatting.hpp"
#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindRequests.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayPagedMovementsRepository.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/Network/MarketsPlaySealedBidServices.hpp"
#include "Platform/Rx/Rx.hpp"

namespace drovo {

namespace {

// Two written forms are tried in turn, the compact UTC one first, so a text both could read takes
// its meaning from that one. Absent or unreadable text gives the device's now, so a movement
// carries a date in every case.
fnd::Date sealedMovementDate(const std::optional<std::string>& text) {
    if (!text) return fnd::Date::now();
    if (auto date = marketsMovementCompactUTCDate(*text)) return *date;
    if (auto date = toDate(*text, "yyyyMMddHHmmss")) return *date;
    return fnd::Date::now();
}

// The inbox's reading of an envelope's time: the device's now when it is missing or unreadable.
fnd::Date sealedBidDetailDate(const std::optional<std::string>& text) {
    // One pattern is tried here, year through second in fourteen digits. The compact UTC reading
    // of sealedMovementDate is not, so exchanging the two functions changes which texts are
    // understood.
    if (text)
        if (auto date = toDate(*text, "yyyyMMddHHmmss")) return *date;
    return fnd::Date::now();
}

using SealedMovementDateReading = fnd::Date (*)(const std::optional<std::string>&);

// What one conversion reads once: the user's team and rights, each team by identifier.
struct SealedMovementContext {
    // Borrowed, and read again by team(), so it must outlive the context. Null is accepted: no
    // user team and no team is then found.
    const MarketsLeagueRepository* league = nullptr;
    std::optional<MarketsTeam> userTeam;
    bool isAdmin = false;
    // Misses are kept as well: an identifier the league does not know is stored as an empty
    // optional and asked for once, not once per record.
    std::map<std::int64_t, std::optional<MarketsTeam>> teams;

    SealedMovementContext(const MarketsLeagueRepository* league, const MarketsUserRepository* user)
        : league(league), userTeam(league ? league->userTeam() : std::nullopt), isAdmin(user && user->isAdmin()) {}
    // The reference points into the map and stays valid while later calls add teams, because
    // std::map does not move its elements on insertion. A container that relocates them would
    // break callers that hold it.
    const std::optional<MarketsTeam>& team(std::int64_t id) {
        auto it = teams.find(id);
        if (it == teams.end()) it = teams.emplace(id, league ? league->team(id) : std::nullopt).first;
        return it->second;
    }
};

// Converts one record, for a list row or for the envelope of a detail. The caller passes the
// player already found, and `roundId` separately because it has already checked that the record
// names a round.
MarketsPlaySealedBidMovement sealedMovement(const MarketsPlaySealedBidMovementDTO& record, const std::string& roundId,
                                            MarketsPlayer player, SealedMovementContext& context,
                                            SealedMovementDateReading date = sealedMovementDate) {
    MarketsPlaySealedBidMovement movement;
    movement.isDeleted = record.del.value_or(false);
    // Two different fallbacks: an absent status is read as 1, while a number the status function
    // does not recognise becomes `error`.
    movement.status =
        marketsPlaySealedBidMovementStatus(record.status.value_or(1)).value_or(MarketsPlaySealedBidMovement::Status::error);
    movement.roundId = roundId;
    movement.id = record.id.value_or("-");
    movement.player = std::move(player);
    // An absent team is looked up as 0. When the lookup finds nothing the name stays empty and
    // isUserTeam below is false, whoever the user is.
    const auto& team = context.team(record.tid.value_or(0));
    movement.teamName = team ? team->name : "";
    movement.winningBid = record.cost.value_or(1);
    movement.endDate = date(record.eDate);
    // The user's team only when both teams are known and the same.
    movement.isUserTeam = team && context.userTeam && context.userTeam->id == team->id;
    movement.isAdmin = context.isAdmin;
    return movement;
}

// The envelope of a detail record and the offers of its round, their times read by `date`; none
// without the envelope, its round's identifier or a stored player. The offers keep the server's order.
std::optional<MarketsPlaySealedBidMovementDetail> sealedDetail(const MarketsPlaySealedBidMovementDetailDTO& dto,
                                                               const MarketsLeagueRepository* league,
                                                               const MarketsUserRepository* user,
                                                               const MarketsPlayRepository& players,
                                                               SealedMovementDateReading date) {
    if (!dto.sealedBidEnvelope) return std::nullopt;
    const auto& envelope = *dto.sealedBidEnvelope;
    if (!envelope.rndid) return std::nullopt;
    // An absent player is looked up as 0, and a player not found ends the conversion. This has to
    // precede the move out of `player` below.
    auto player = players.player(envelope.pid.value_or(0));
    if (!player) return std::nullopt;
    SealedMovementContext context(league, user);
    MarketsPlaySealedBidMovementDetail detail;
    detail.bid = sealedMovement(envelope, *envelope.rndid, std::move(*player), context, date);
    // An absent list of offers is treated as an empty one, so the detail is still returned, with
    // the envelope alone.
    for (const auto& offer : dto.sealedBids.value_or(std::vector<MarketsPlaySealedBidMovementBidDTO>{})) {
        MarketsPlaySealedBidMovementBid converted;
        converted.teamId = offer.tid.value_or(0);
        converted.value = offer.cost.value_or(1);
        // The same reader as for the envelope, so the times of one detail are all understood the
        // same way.
        converted.endDate = date(offer.eDate);
        // As written: two absent teams are the same team.
        converted.isWinningBid = offer.tid == envelope.tid;
        // Unlike the team and cost above, these two get no default: a value missing from the
        // record stays missing in the offer.
        converted.releasedPlayerId = offer.pidf;
        converted.releasedPlayerValue = offer.cpidf;
        detail.bids.push_back(converted);
    }
    return detail;
}

} // namespace

std::shared_ptr<MarketsPlayMovementDetailService> makeMarketsPlaySealedBidSubjectMovementsService(
    std::string marketId, std::string division, std::int64_t subjectId, bool isTeam, MarketsPlayMovementsListType listType) {
    // The shared detail screen's pager: the cursor it sets, the page after it.
    return std::make_shared<MarketsPlaySealedBidPageService<MarketsPlaySealedBidMovementsResponse>>(
        marketsPlaySealedBidSubjectPage(std::move(marketId), std::move(division), subjectId, isTeam, listType));
}

// ---- closed envelopes and released players

MarketsPlaySealedBidMovementsNetworkRepository::MarketsPlaySealedBidMovementsNetworkRepository(std::string marketId,
                                                                                               std::string division,
                                                                                               MarketsPlayMovementsListType type)
    : MarketsPlayPagedMovementsRepository(
          [marketId, division, type](const std::optional<std::string>& lastId) {
              // The kind of list is fixed at construction, but a new service is built for each
              // page from the cursor the pager passes in. The two strings are captured by value,
              // since pages are asked for after the constructor has returned.
              if (type == MarketsPlayMovementsListType::releasedPlayers)
                  return MarketsPlaySealedBidReleasesService("purchases/freeagency/", marketId, division, lastId).sharedPage();
              return MarketsPlaySealedBidMovementsService(marketId, division, lastId).sharedPage();
          },
          {.subjectPage =
               [type](const std::string& division, const std::string& marketId, bool isTeam, std::int64_t id) {
                   // The arguments change order here: division, market, isTeam, id come in;
                   // market, division, id, isTeam go out. Two are strings and a bool converts to
                   // an integer, so a swapped pair would still compile.
                   return marketsPlaySealedBidSubjectPage(marketId, division, id, isTeam, type).sharedPage();
               },
           .dateKey = "eDate"}),
      listType(type) {}

rx::Observable<fnd::VoidResult> MarketsPlaySealedBidMovementsNetworkRepository::deleteMovement(const std::string& division,
                                                                                               const std::string& marketId,
                                                                                               const std::string& bidId) {
    // Both refusals are delivered as a failed result inside the observable, the way an answer
    // would arrive, and come before any request is built. Released players are refused first,
    // whatever the identifier.
    if (listType == MarketsPlayMovementsListType::releasedPlayers)
        return rx::Observable<fnd::VoidResult>::just(fnd::VoidResult(fnd::Error("Cannot delete players releases", 0)));
    if (bidId.empty()) return rx::Observable<fnd::VoidResult>::just(fnd::VoidResult(marketsPlaySealedBidRefused()));
    return MarketsPlayPagedMovementsRepository::confirmedDeletion(
        marketsPlayRequest(MarketsPlaySealedBidDeleteMovementService(division, marketId, bidId)));
}

// ---- use cases

std::vector<MarketsPlaySealedBidMovementDTO> marketsPlaySealedBidEnvelopes(const std::vector<MarketsPlayMovementDTO>& records) {
    std::vector<MarketsPlaySealedBidMovementDTO> envelopes;
    envelopes.reserve(records.size());
    // A record that does not decode is skipped and the rest are kept in order, so the result may
    // be shorter than the input and positions in the two need not match.
    for (const auto& record : records)
        if (auto envelope = fnd::json::decodeValue<MarketsPlaySealedBidMovementDTO>(record.json))
            envelopes.push_back(envelope.value());
    return envelopes;
}

std::optional<MarketsPlaySealedBidMovementDetail> makeMovementDetail(const MarketsPlaySealedBidMovementDetailDTO& dto,
                                                                     const std::vector<MarketsCreateSealedBidRound>& rounds,
                                                                     const MarketsLeagueRepository* league,
                                                                     const MarketsUserRepository* user,
                                                                     const MarketsPlayRepository& players) {
    const auto& envelope = dto.sealedBidEnvelope;
    // The tests rely on their order: the envelope, then its round identifier, are checked before
    // the search dereferences them. An empty `rounds` refuses every envelope.
    if (!envelope || !envelope->rndid || std::none_of(rounds.begin(), rounds.end(), [&](const MarketsCreateSealedBidRound& r) {
            return r.id == *envelope->rndid;
        }))
        return std::nullopt;
    return sealedDetail(dto, league, user, players, sealedMovementDate);
}

std::optional<MarketsPlaySealedBidMovementDetail> makeSealedBidMovementDetail(const MarketsPlaySealedBidMovementDetailDTO& dto,
                                                                              const MarketsPlayMovementDetailUseCases& useCases) {
    // Only the player repository is required; league and user may be null, which leaves teams
    // unknown and the administrator flag false. Unlike makeMovementDetail, no list of rounds is
    // consulted, and times go through sealedBidDetailDate.
    if (!useCases.playRepository) return std::nullopt;
    return sealedDetail(dto, useCases.leagueRepository.get(), useCases.userRepository.get(), *useCases.playRepository,
                        sealedBidDetailDate);
}

std::vector<MarketsPlaySealedBidRoundGroup> MarketsPlaySealedBidMovementsListUseCases::groupedMovements(
    const std::vector<MarketsPlaySealedBidMovementDTO>& records, const MarketsPlaySealedBidItem& item) const {
    // Rounds in the order their first record appears.
    std::vector<std::pair<std::string, std::vector<const MarketsPlaySealedBidMovementDTO*>>> byRound;
    // A vector of pairs searched linearly, as a map would lose the order of first appearance.
    // Records naming rounds B, A, B give B with the first and third, then A with the second. The
    // entries point into `records`, which outlives them here.
    for (const auto& record : records) {
        if (!record.rndid) continue;
        auto it = std::find_if(byRound.begin(), byRound.end(), [&](const auto& entry) { return entry.first == *record.rndid; });
        if (it == byRound.end()) it = byRound.insert(byRound.end(), {*record.rndid, {}});
        it->second.push_back(&record);
    }
    // The players through one read of the store, teams and rights once.
    std::vector<std::int64_t> ids;
    // Identifiers are laid out round by round, not in record order: for B, A, B above, the players
    // of records 1, 3, 2. The loop below walks the same order with `next`.
    for (const auto& [roundId, entries] : byRound)
        for (const auto* record : entries) ids.push_back(record->pid.value_or(0));
    // The answer must hold one entry per identifier, in the same order and empty for an unknown
    // player, because it is read by position.
    const auto players = playersRepository->players(ids);
    SealedMovementContext context(leagueRepository.get(), userRepository.get());
    std::vector<MarketsPlaySealedBidRoundGroup> groups;
    std::size_t next = 0;
    for (const auto& [roundId, entries] : byRound) {
        auto round = std::find_if(item.rounds.begin(), item.rounds.end(),
                                  [&](const MarketsCreateSealedBidRound& r) { return r.id == roundId; });
        if (round == item.rounds.end()) {
            // A round the item does not have still uses up its players. If B above is unknown,
            // `next` goes from 0 to 2, where A's player is; without this step A would get B's.
            next += entries.size();
            continue;
        }
        MarketsPlaySealedBidRoundGroup group{*round, {}};
        for (const auto* record : entries) {
            const auto& player = players[next++];
            // The position advances even when the player is unknown and the row is dropped. A
            // round whose rows are all dropped is still added, with no movements.
            if (player) group.second.push_back(sealedMovement(*record, roundId, *player, context));
        }
        groups.push_back(std::move(group));
    }
    // Rounds ending at the same moment keep their order of first appearance.
    std::stable_sort(groups.begin(), groups.end(),
                     [](const auto& a, const auto& b) { return a.first.endDate > b.first.endDate; });
    return groups;
}

// Returns a copy, so the movement found stays usable after the groups are replaced by a later
// page.
std::optional<MarketsPlaySealedBidMovement> MarketsPlaySealedBidMovementsListUseCases::movement(
    const std::string& id, const std::vector<MarketsPlaySealedBidRoundGroup>& groups) {
    for (const auto& group : groups)
        for (const auto& movement : group.second)
            if (movement.id == id) return movement;
    return std::nullopt;
}

std::optional<MarketsPlaySealedBidMovementDetail> MarketsPlaySealedBidMovementsListUseCases::movementDetail(
    const MarketsPlaySealedBidMovementDetailDTO& dto, const MarketsPlaySealedBidItem& item) const {
    // Here the item's rounds decide whether a detail exists. playersRepository is dereferenced and
    // must be set; the other two may be null.
    return makeMovementDetail(dto, item.rounds, leagueRepository.get(), userRepository.get(), *playersRepository);
}

} // namespace drovo
