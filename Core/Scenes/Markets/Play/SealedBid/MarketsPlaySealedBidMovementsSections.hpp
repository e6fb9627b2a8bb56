#pragma once
// The sections of the sealed-bid movements list: the market's movements by
// round, newest round first, and while searching, flat lists of matching
// teams or players. Movement rows and player views are built by the
// sealed-bid and market-play builders the list hands in.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Core/Scenes/Markets/Create/MarketsCreateRounds.hpp"
#include "Core/Scenes/Markets/List/MarketsSharedRecords.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlayTeamsSearchCellViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayPlayerViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

class MarketsPlayMovementCellViewModel;
struct MarketsPlayPlayerViewModel;
class MarketsPlaySealedBidMovement;
class PopupViewModel;

// One row of the movement lists; exactly one member is set, as `kind` says.
struct MarketsPlayMovementsListCellType {
    enum class Kind { movement, team, player };
    Kind kind = Kind::movement;
    std::shared_ptr<const MarketsPlayMovementCellViewModel> movement;
    std::optional<MarketsPlayTeamsSearchCellViewModel> team;
    std::optional<MarketsPlayPlayersSearchCellViewModel> player;
};

// A round's section has a title and date texts; a search section has none.
struct MarketsPlayMovementsListSection {
    using ItemType = MarketsPlayMovementsListCellType;
    std::string title;
    std::string startDate;
    std::string endDate;
    std::vector<MarketsPlayMovementsListCellType> items;
};

class CORE_EXPORT MarketsPlaySealedBidMovementsSections {
public:
    MarketsPlaySealedBidMovementsSections() = delete;

    using Movement = std::shared_ptr<const MarketsPlaySealedBidMovement>;
    using MovementCellBuilder =
        std::function<std::shared_ptr<const MarketsPlayMovementCellViewModel>(const Movement& movement)>;
    using PlayerViewModelBuilder =
        std::function<std::shared_ptr<const MarketsPlayPlayerViewModel>(const MarketsPlayer& player, ui::Color background)>;

    // "Tornata " and the round's number with at least two digits.
    static std::string roundTitle(std::size_t number);
    // Rounds by start date, latest first, numbered from the total down to 1;
    // dates as "dd MMM - HH:mm" in the device's zone.
    static std::vector<MarketsPlayMovementsListSection>
    roundSections(std::vector<std::pair<MarketsCreateSealedBidRound, std::vector<Movement>>> rounds,
                  const MovementCellBuilder& buildMovement);
    // One section of the teams in order; none for no teams.
    static std::vector<MarketsPlayMovementsListSection> teamSearchSections(const std::vector<MarketsTeam>& teams);
    // One section of the players in order, with the badge for players at most
    // the market's age limit; none for no players.
    static std::vector<MarketsPlayMovementsListSection>
    playerSearchSections(const std::vector<MarketsPlayer>& players, std::optional<std::int64_t> underAgeLimit,
                         const PlayerViewModelBuilder& buildPlayerViewModel);
    // The popup that asks before a movement is deleted, in the standard style:
    // the left button confirms and sends on `confirmed` (the list then
    // deletes), the right one only closes it.
    static std::shared_ptr<PopupViewModel> deleteConfirmation(const rx::PublishRelay<rx::Void>& confirmed);
};

} // namespace drovo
