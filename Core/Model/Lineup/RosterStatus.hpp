#pragma once
// Whether a team's roster holds every player the league asks for.

namespace drovo {

enum class RosterStatus { complete, incomplete };

} // namespace drovo
