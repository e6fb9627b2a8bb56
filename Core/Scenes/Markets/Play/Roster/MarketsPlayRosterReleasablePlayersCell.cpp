/*
 * Gives the tick-cell base, as owner, the same name that className() returns.
 */
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterReleasablePlayersCell.hpp"

namespace drovo {

MarketsPlayRosterReleasablePlayersCell::MarketsPlayRosterReleasablePlayersCell()
    : MarketsPlayKindCrtTickCell({.owner = typeName, .underWidth = 40}) {}

} // namespace drovo
