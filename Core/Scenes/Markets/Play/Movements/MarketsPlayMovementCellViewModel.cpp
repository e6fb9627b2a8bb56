/*
 * Turns a movement and its player into ready strings, colours and flags, so the cell only has to
 * copy them. Each path fills the player's part first, then calls either setCancelled() or
 * setWinning(), which write the values of the bid's box together, and the paths that allow
 * deletion settle the delete button last. The shared list's constructor delegates to the one
 * without deletion and then overrides the ending time, the button and the relay.
 */
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementCellViewModel.hpp"

#include "Core/Helper/Formatting.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidMovementDetail.hpp"
#include "Core/Helper/AssetColor.hpp"
#include "Platform/Foundation/TimeZone.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

namespace {

// The limit is inclusive and the badge carries the limit, not the age: with a limit of 21, a
// player aged 21 gets a badge for 21 and one aged 22 gets none. Without a limit there is no badge.
std::optional<MarketsPlayUnderViewModel> movementUnderBadge(const MarketsPlayer& player, std::optional<std::int64_t> limit) {
    if (limit && player.age <= *limit) return MarketsPlayUnderViewModel(*limit, false);
    return std::nullopt;
}

} // namespace

// The mark takes the place of the team's name, so it is visible only while isWinningTeamNameHidden
// is false. That flag is not touched here; a caller that hid the name must show it again.
void MarketsPlayMovementCellViewModel::setCancelled(std::string mark) {
    winningBidContainerColor = assetColor("surface2");
    winningBidContentColor = assetColor("onSurface");
    winningTeamName = std::move(mark);
    winningBidValue.clear();
    isWinningBidHidden = true;
    isCreditsiconHidden = true;
}

// isUser changes the colours alone. The credits come already formatted, including a leading "+"
// where the list wants one.
void MarketsPlayMovementCellViewModel::setWinning(bool isUser, std::string teamName, std::string credits) {
    winningBidContainerColor = assetColor(isUser ? "D" : "primaryContainer");
    winningBidContentColor = assetColor(isUser ? "onPrimary" : "primary");
    winningTeamName = std::move(teamName);
    winningBidValue = std::move(credits);
    isWinningBidHidden = false;
    isCreditsiconHidden = false;
}

// A delegating constructor cannot initialize members itself, so the differences from the shorter
// constructor are assigned in the body, after it has filled everything else.
MarketsPlayMovementCellViewModel::MarketsPlayMovementCellViewModel(
    const MarketsPlayMovement& movement, const MarketsPlayMovementWinner& winner, MarketsPlayMovementsListType listType,
    DeleteRelay deleteRelay, MarketsPlayGenericState state, MarketsType marketType, std::optional<std::int64_t> underAgeLimit)
    : MarketsPlayMovementCellViewModel(movement, winner, listType, underAgeLimit) {
    isEndingTimeHidden = movement.isDeleted;
    // The inner condition says when the button shows and the "!" turns it into the hidden flag, so
    // one failed term is enough to hide it: an administrator on the releasedPlayers list gets no
    // button even in an open market.
    isDeleteButtonHidden = !(winner.isAdmin && listType == MarketsPlayMovementsListType::movements &&
                             state != MarketsPlayGenericState::closed && !movement.isDeleted &&
                             marketType != MarketsType::standard && marketType != MarketsType::playerQuotation &&
                             marketType != MarketsType::admin);
    // Replaces the relay made by the delegated constructor. It may be null, in which case the cell
    // does not subscribe.
    deleteButtonRelay = std::move(deleteRelay);
}

// The ending time is written in the current time zone, for example "05/03 - 18:30". The relay made
// here keeps deleteButtonRelay non-null, while the button stays hidden by its default.
MarketsPlayMovementCellViewModel::MarketsPlayMovementCellViewModel(const MarketsPlayMovement& movement,
                                                                   const MarketsPlayMovementWinner& winner,
                                                                   MarketsPlayMovementsListType listType,
                                                                   std::optional<std::int64_t> underAgeLimit)
    : movementId(movement.id),
      playerViewModel(winner.player, winner.leagueType == LeagueType::velandra, assetColor("surface2")),
      playerName(winner.player.name), teamAbbreviation(winner.player.teamName), isEndingTimeHidden(false),
      endingTimeText(dateString(movement.endingDate, "dd/MM - HH:mm", fnd::TimeZone::current())),
      deleteButtonRelay(std::make_shared<rx::PublishRelay<std::string>>()),
      underViewModel(movementUnderBadge(winner.player, underAgeLimit)) {
    if (movement.isDeleted) {
        setCancelled("Annullata dall'admin");
    } else {
        // A release gives credits back to the team, hence the sign: a winningBid of 12 reads "+12"
        // on the releasedPlayers list and "12" on the others.
        const bool released = listType == MarketsPlayMovementsListType::releasedPlayers;
        setWinning(winner.isUser, winner.teamName, (released ? "+" : "") + std::to_string(movement.winningBid));
    }
}

// Leaves isEndingTimeHidden at its default of true and endingTimeText empty, so the row shows no
// time.
MarketsPlayMovementCellViewModel::MarketsPlayMovementCellViewModel(const MarketsPlaySealedBidMovement& sealedBidMovement,
                                                                   bool isVelandra, DeleteRelay deleteRelay,
                                                                   MarketsPlaySealedBidState state,
                                                                   std::optional<std::int64_t> underAgeLimit)
    : movementId(sealedBidMovement.id),
      playerViewModel(sealedBidMovement.player, isVelandra, assetColor("surface2")),
      playerName(sealedBidMovement.player.name), teamAbbreviation(sealedBidMovement.player.teamName),
      deleteButtonRelay(std::move(deleteRelay)), underViewModel(movementUnderBadge(sealedBidMovement.player, underAgeLimit)) {
    using Status = MarketsPlaySealedBidMovement::Status;
    const auto status = sealedBidMovement.status;
    // The order decides the mark: a movement that is unassaigned and also has isDeleted set reads
    // "Non assegnata", because the status is tested first.
    if (status == Status::unassaigned || status == Status::error) setCancelled("Non assegnata");
    else if (status == Status::deleted || sealedBidMovement.isDeleted) setCancelled("Annullata dall'admin");
    else setWinning(sealedBidMovement.isUserTeam, sealedBidMovement.teamName, std::to_string(sealedBidMovement.winningBid));
    // isDeleted is tested beside the status because the two are separate fields: a movement still
    // marked assigned can already be deleted.
    isDeleteButtonHidden = !(sealedBidMovement.isAdmin && state != MarketsPlaySealedBidState::closed &&
                             !sealedBidMovement.isDeleted && status == Status::assigned);
}

// The name starts hidden, which makes the cell centre the credits in the box. A winningBid of 5
// reads "+5", in the colours of a team that is not the user's.
MarketsPlayMovementCellViewModel::MarketsPlayMovementCellViewModel(const MarketsPlayMovement& movement,
                                                                   const MarketsPlayer& player, bool isVelandra,
                                                                   DeleteRelay deleteRelay, MarketsPlayGenericState state,
                                                                   std::optional<std::int64_t> underAgeLimit)
    : movementId(movement.id), playerViewModel(player, isVelandra, assetColor("surface2")), playerName(player.name),
      teamAbbreviation(player.teamName), isWinningTeamNameHidden(true), deleteButtonRelay(std::move(deleteRelay)),
      underViewModel(movementUnderBadge(player, underAgeLimit)) {
    if (movement.isDeleted) {
        // The administrator's cancellation is the one text the row shows in its box.
        setCancelled("Annullata dall'admin");
        // setCancelled() has just put the mark in the name's place, which the initializer list
        // hid; without this line the box would be empty.
        isWinningTeamNameHidden = false;
    } else {
        // Pending releases show no team, whoever made them.
        setWinning(false, "", "+" + std::to_string(movement.winningBid));
    }
    isDeleteButtonHidden = state == MarketsPlayGenericState::closed || movement.isDeleted;
}

} // namespace drovo
