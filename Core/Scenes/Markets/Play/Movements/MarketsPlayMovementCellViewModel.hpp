#pragma once
// One row of a market's movements list: the player, when the operation
// closed, a box with the fantasy team and the credits (or the cancellation
// mark), the delete button where the operation can still be cancelled, and
// the under-age badge. Four rules build it: the shared list's, the roster
// market's (no deletion), the sealed-bid rounds' and the hidden releases'
// pending releases. Colours are resolved for the light appearance.
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Shared/Markets/MarketsPlayUnderViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsType.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayItem.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayPlayerViewModel.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovement.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidState.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

class MarketsPlaySealedBidMovement;

class CORE_EXPORT MarketsPlayMovementCellViewModel {
public:
    using DeleteRelay = std::shared_ptr<rx::PublishRelay<std::string>>;

    // The shared list's rule: the delete button only for an administrator on
    // the movements list of a market not closed, on an operation not
    // cancelled, and never in standard, player-quotation or roster markets.
    MarketsPlayMovementCellViewModel(const MarketsPlayMovement& movement, const MarketsPlayMovementWinner& winner,
                                     MarketsPlayMovementsListType listType, DeleteRelay deleteRelay,
                                     MarketsPlayGenericState state, MarketsType marketType,
                                     std::optional<std::int64_t> underAgeLimit);
    // Lists without deletion: the closing time always shows, no delete button.
    MarketsPlayMovementCellViewModel(const MarketsPlayMovement& movement, const MarketsPlayMovementWinner& winner,
                                     MarketsPlayMovementsListType listType, std::optional<std::int64_t> underAgeLimit);
    // A sealed-bid movement by round: no closing time, "Non assegnata" for an
    // unassigned or failed one, credits never with "+".
    MarketsPlayMovementCellViewModel(const MarketsPlaySealedBidMovement& sealedBidMovement, bool isVelandra,
                                     DeleteRelay deleteRelay, MarketsPlaySealedBidState state,
                                     std::optional<std::int64_t> underAgeLimit);
    // A pending hidden release: no team, "+" credits, deletable until the
    // market closes whoever the user is.
    MarketsPlayMovementCellViewModel(const MarketsPlayMovement& movement, const MarketsPlayer& player, bool isVelandra,
                                     DeleteRelay deleteRelay, MarketsPlayGenericState state,
                                     std::optional<std::int64_t> underAgeLimit);

    std::string movementId;
    MarketsPlayPlayerViewModel playerViewModel;
    std::string playerName;
    std::string teamAbbreviation;
    bool isEndingTimeHidden = true;
    std::string endingTimeText;
    ui::Color winningBidContainerColor;
    bool isWinningTeamNameHidden = false;
    std::string winningTeamName;
    bool isWinningBidHidden = true;
    std::string winningBidValue;
    bool isCreditsiconHidden = true;
    ui::Color winningBidContentColor;
    bool isDeleteButtonHidden = true;
    DeleteRelay deleteButtonRelay;
    std::optional<MarketsPlayUnderViewModel> underViewModel;

private:
    void setCancelled(std::string mark);
    void setWinning(bool isUser, std::string teamName, std::string credits);
};

} // namespace drovo
