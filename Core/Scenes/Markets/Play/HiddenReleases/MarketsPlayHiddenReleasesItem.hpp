#pragma once
// A hidden-releases market as its play screens see it: what every play item
// shows, and for the user's team its credits, the releases made and still
// allowed, the players released so far, the two recovery rules and the
// market's release limit. A plain value; a reload makes a new one.
#include <cstdint>
#include <vector>

#include "Core/Scenes/Markets/Create/Options/MarketsCreateWizardOptions.hpp"
#include "Core/Scenes/Markets/List/Records/MarketsSharedRecords.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationItemPlayer.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterOptions.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayItem.hpp"
#include "CoreExport.hpp"

namespace drovo {

struct MarketsPlayHiddenReleasesItemDTO;

struct CORE_EXPORT MarketsPlayHiddenReleasesItem : MarketsPlayItem {
    using RemainingOperations = MarketsPlayRemainingOperations;

    std::int64_t remainingCredits = 0;
    // The server's count as it is: never derived from the limit.
    RemainingOperations remainingOpertions = RemainingOperations::unlimited();
    MarketsPlayRosterOptions rosterOptions;
    std::int64_t activeOperations = 0;
    // The players already released in the market (identifier and credits back), in server order.
    std::vector<MarketsPlayQuotationItemPlayer> releasedPlayers;
    MarketsReleasedPlayersRecoveryValue releasedPlayersRecoveryValue;
    MarketsReleasedPlayersRecoveryValue unavailablePlayersRecoveryValue;
    MarketsCreateHiddenReleasesLimitType numberOfReleases = MarketsCreateHiddenReleasesLimitType::free();

    MarketsPlayHiddenReleasesItem() { type = MarketsType::hiddenReleases; }
    // Never fails: every missing value takes its default ("rmops" 0 reads
    // unlimited, "lmapr" 0 free, a kind number naming none hidden releases).
    explicit MarketsPlayHiddenReleasesItem(const MarketsPlayHiddenReleasesItemDTO& dto);
    bool operator==(const MarketsPlayHiddenReleasesItem&) const = default;
};

} // namespace drovo
