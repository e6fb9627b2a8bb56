#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidMovementDetail.hpp"

#include "Core/Helper/Formatting.hpp"
#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailUseCases.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidMovementDetailDTO.hpp"

namespace drovo {

namespace {

// The envelope's time, the device's now when it is missing or unreadable.
fnd::Date sealedBidDetailDate(const std::optional<std::string>& text) {
    if (text)
        if (auto date = toDate(*text, "yyyyMMddHHmmss")) return *date;
    return fnd::Date::now();
}

} // namespace

std::optional<MarketsPlaySealedBidMovement::Status> marketsPlaySealedBidMovementStatus(std::int64_t raw) {
    using Status = MarketsPlaySealedBidMovement::Status;
    switch (raw) {
    case 1: return Status::assigned;
    case 2: return Status::unassaigned;
    case 3: return Status::error;
    case 9: return Status::deleted;
    default: return std::nullopt;
    }
}

std::optional<MarketsPlaySealedBidMovementDetail> makeSealedBidMovementDetail(
    const MarketsPlaySealedBidMovementDetailDTO& dto, const MarketsPlayMovementDetailUseCases& useCases) {
    if (!dto.sealedBidEnvelope || !useCases.playRepository) return std::nullopt;
    const auto& envelope = *dto.sealedBidEnvelope;
    if (!envelope.rndid) return std::nullopt;
    auto player = useCases.playRepository->player(envelope.pid.value_or(0));
    if (!player) return std::nullopt;

    MarketsPlaySealedBidMovementDetail detail;
    auto& bid = detail.bid;
    bid.isDeleted = envelope.del.value_or(false);
    bid.status = marketsPlaySealedBidMovementStatus(envelope.status.value_or(1))
                     .value_or(MarketsPlaySealedBidMovement::Status::error);
    bid.roundId = *envelope.rndid;
    bid.id = envelope.id.value_or("-");
    bid.player = *player;
    std::optional<MarketsTeam> team;
    std::optional<MarketsTeam> userTeam;
    if (useCases.leagueRepository) {
        team = useCases.leagueRepository->team(envelope.tid.value_or(0));
        userTeam = useCases.leagueRepository->userTeam();
    }
    bid.teamName = team ? team->name : "";
    bid.winningBid = envelope.cost.value_or(1);
    bid.endDate = sealedBidDetailDate(envelope.eDate);
    // Only a known winner that is the user's known team: a user without a team never owns an unknown winner.
    bid.isUserTeam = team && userTeam && team->id == userTeam->id;
    bid.isAdmin = useCases.userRepository && useCases.userRepository->isAdmin();

    for (const auto& offer : dto.sealedBids.value_or(std::vector<MarketsPlaySealedBidMovementBidDTO>{})) {
        MarketsPlaySealedBidMovementBid converted;
        converted.teamId = offer.tid.value_or(0);
        converted.value = offer.cost.value_or(1);
        converted.endDate = sealedBidDetailDate(offer.eDate);
        converted.isWinningBid = offer.tid == envelope.tid;
        converted.releasedPlayerId = offer.pidf;
        converted.releasedPlayerValue = offer.cpidf;
        detail.bids.push_back(converted);
    }
    return detail;
}

} // namespace drovo
