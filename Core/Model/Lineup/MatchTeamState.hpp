#pragma once
// What kind of side one side of a match is.
namespace drovo {
enum class MatchTeamState { normal, resting, ghost, absent };
} // namespace drovo
