#pragma once
// The match a match-detail scene shows, as far as the simulator reads it:
// its fantasy teams' identifiers, home first, then away when there is one.
#include <cstdint>
#include <vector>

namespace drovo {

struct MatchDetailStaticModel {
    std::vector<std::int64_t> teamIdentifiers;
};

} // namespace drovo
