#pragma once
// A running market of this kind as the play screens open it: what every play
// item shows, and the asking team's credits. The kind's module completes it.
#include <cstdint>

#include "Core/Scenes/Markets/Play/MarketsPlayItem.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRosterOptions.hpp"

namespace drovo {

struct MarketsPlayTokenItem : MarketsPlayItem {
    std::int64_t remainingCredits = 0;
    MarketsPlayRosterOptions rosterOptions;
    bool operator==(const MarketsPlayTokenItem&) const = default;
};

} // namespace drovo
