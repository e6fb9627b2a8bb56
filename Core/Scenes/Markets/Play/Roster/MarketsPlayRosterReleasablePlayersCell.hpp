#pragma once
// One row of a releasable-players list (the roster market's and the standard
// market's): the player's badge, name and club, the under-age badge, framed by
// whether the player is ticked.
#include <string>

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindCrtTickList.hpp"
#include "CoreExport.hpp"

namespace drovo {

// A roster player, ticked or not, without a value; the under-age badge for a
// player at most `underAgeLimit` years old (highlighted when ticked), none
// without a limit.
using MarketsPlayRosterReleasablePlayersCellViewModel = MarketsPlayKindCrtTickRow;

// Built in code (identifiers "<Class>.<outlet>"), dequeued under its class name.
class CORE_EXPORT MarketsPlayRosterReleasablePlayersCell : public MarketsPlayKindCrtTickCell {
public:
    static constexpr const char* typeName = "MarketsPlayRosterReleasablePlayersCell";
    MarketsPlayRosterReleasablePlayersCell();
    std::string className() const override { return typeName; }
};

} // namespace drovo
