#pragma once
// What a player chooser picks for: a pitch slot, a bench position, or the
// captain or vice-captain.
namespace drovo {

enum class PlayerChoiceType { field, bench, captains };

} // namespace drovo
