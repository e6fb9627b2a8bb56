#pragma once
// A running market of this kind as the play screens open it: what every play
// item shows, and the asking team's credits. The kind's module completes it.
#include <cstdint>
#include <vector>

#include "Core/Scenes/Markets/Play/MarketsPlayItem.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRosterOptions.hpp"

namespace drovo {

struct MarketsPlayQuotationItemPlayer {
    std::int64_t id = 0;
    std::int64_t quotation = 0;
    bool operator==(const MarketsPlayQuotationItemPlayer&) const = default;
};

struct MarketsPlayHiddenReleasesItem : MarketsPlayItem {
    std::int64_t remainingCredits = 0;
    MarketsPlayRosterOptions rosterOptions;
    // The players already released in the market (identifier and credits).
    std::vector<MarketsPlayQuotationItemPlayer> releasedPlayers;
    bool operator==(const MarketsPlayHiddenReleasesItem&) const = default;
};

} // namespace drovo
