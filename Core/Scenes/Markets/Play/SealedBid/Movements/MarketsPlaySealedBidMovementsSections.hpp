#pragma once
// The sections of the movements lists: the market's movements (by round,
// newest round first, in a sealed-bid market), and while searching, flat
// lists of matching teams or players. The sealed bid's movement rows are
// built by the builder its list hands in.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Core/Helper/TaggedCases.hpp"
#include "Core/Scenes/Markets/Create/Items/MarketsCreateRounds.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlayTeamsSearchCellViewModel.hpp"
#include "CoreExport.hpp"

namespace drovo {

class MarketsPlayMovementCellViewModel;
class MarketsPlaySealedBidMovement;

// One row of the movement lists; exactly one member is set, as `kind` says.
struct MarketsPlayMovementsListCellType : TaggedCases<MarketsPlayMovementsListCellType> {
    enum class Kind { movement, team, player };
    Kind kind = Kind::movement;
    std::shared_ptr<const MarketsPlayMovementCellViewModel> movement;
    std::optional<MarketsPlayTeamsSearchCellViewModel> team;
    std::optional<MarketsPlayPlayersSearchCellViewModel> player;

    // Which member each kind's value goes in.
    using Cases = TaggedCaseList<TaggedCase<Kind::movement, &MarketsPlayMovementsListCellType::movement>,
                                 TaggedCase<Kind::team, &MarketsPlayMovementsListCellType::team>,
                                 TaggedCase<Kind::player, &MarketsPlayMovementsListCellType::player>>;
};

enum class MarketsPlayMovementsListSectionType { movements, teams, players };

// The operations, or the teams or players a search found. A round's section
// of operations (the sealed bid's) has a title and date texts; the others none.
struct MarketsPlayMovementsListSectionModel {
    using ItemType = MarketsPlayMovementsListCellType;
    MarketsPlayMovementsListSectionType type = MarketsPlayMovementsListSectionType::movements;
    std::vector<MarketsPlayMovementsListCellType> items;
    std::string title;
    std::string startDate;
    std::string endDate;
};
using MarketsPlayMovementsListSection = MarketsPlayMovementsListSectionModel;

class CORE_EXPORT MarketsPlaySealedBidMovementsSections {
public:
    MarketsPlaySealedBidMovementsSections() = delete;

    using Movement = std::shared_ptr<const MarketsPlaySealedBidMovement>;
    using MovementCellBuilder = std::function<std::shared_ptr<const MarketsPlayMovementCellViewModel>(const Movement& movement)>;

    // "Tornata " and the round's number with at least two digits.
    static std::string roundTitle(std::size_t number);
    // Rounds by start date, latest first, numbered from the total down to 1;
    // dates as "dd MMM - HH:mm" in the device's zone.
    static std::vector<MarketsPlayMovementsListSection> roundSections(
        std::vector<std::pair<MarketsCreateSealedBidRound, std::vector<Movement>>> rounds,
        const MovementCellBuilder& buildMovement);
};

} // namespace drovo
