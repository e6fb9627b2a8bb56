#pragma once
// One row of a releasable-players list (the roster market's and the standard
// market's): the player's badge, name and club, the under-age badge, framed by
// whether the player is ticked.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindSquadTickedRow.hpp"
#include "Core/Scenes/Markets/Play/Release/MarketsPlayReleasePlayersViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayPlayerViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayUnderViewModel.hpp"
#include "CoreExport.hpp"

namespace drovo {

struct MarketsPlayer;

struct CORE_EXPORT MarketsPlayRosterReleasablePlayersCellViewModel {
    MarketsPlayPlayerViewModel playerViewModel;
    std::string playerName;
    // The club's full name.
    std::string teamAbbreviation;
    std::int64_t playerId = 0;
    MarketsPlayReleasePlayerCellState state = MarketsPlayReleasePlayerCellState::normal;
    std::optional<MarketsPlayUnderViewModel> underViewModel;

    // The badge's disc is "onSurface" at 5 %; the under-age badge for a
    // player at most `underAgeLimit` years old (highlighted when ticked),
    // none without a limit.
    MarketsPlayRosterReleasablePlayersCellViewModel(const MarketsPlayer& player, bool isVelandra, bool isSelected,
                                                    std::optional<std::int64_t> underAgeLimit);
    bool operator==(const MarketsPlayRosterReleasablePlayersCellViewModel&) const = default;
};

// Built in code (identifiers "<Class>.<outlet>"), dequeued under its class name.
class CORE_EXPORT MarketsPlayRosterReleasablePlayersCell : public MarketsPlayKindSquadTickedRow {
public:
    static constexpr const char* typeName = "MarketsPlayRosterReleasablePlayersCell";
    MarketsPlayRosterReleasablePlayersCell();
    std::string className() const override { return typeName; }
    void configure(const MarketsPlayRosterReleasablePlayersCellViewModel& model);
};

} // namespace drovo
