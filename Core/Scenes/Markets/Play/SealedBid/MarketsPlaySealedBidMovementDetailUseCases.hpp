/*
 * Carries the repositories needed to describe a closed envelope, and finds the player promised
 * with its winning offer. The pointers are to const, so a detail screen can look things up but not
 * change the shared repositories through them.
 */
#pragma once
#include <memory>
#include <optional>
#include <utility>

#include "Core/Model/LeagueType.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayReleasablePlayer.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionAuctionDetail.hpp"

namespace drovo {

class MarketsLeagueRepository;
class MarketsPlayRepository;
class MarketsUserRepository;
struct MarketsPlaySealedBidMovementDetail;

struct MarketsPlaySealedBidMovementDetailUseCases {
    // May be null: the view model's bidTexts checks it before asking for a team.
    std::shared_ptr<const MarketsLeagueRepository> leagueRepository;
    std::shared_ptr<const MarketsUserRepository> userRepository;
    std::shared_ptr<const MarketsPlayRepository> playerRepository;

    // The player the winning offer promised, only for an assigned envelope not deleted.
    std::optional<std::pair<MarketsPlayReleasablePlayer, LeagueType>> releasedPlayer(
        const MarketsPlaySealedBidMovementDetail& detail) const;
};

} // namespace drovo
