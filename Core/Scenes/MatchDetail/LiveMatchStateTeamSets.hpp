#pragma once
// The four sets of Serie A teams by the state of their match, as the live
// store of match detail keeps them: each replaced whole from every live
// response, under its own lock (readers see the old or the new set, never a
// mixture; the four replacements are not one step).
#include <cstdint>
#include <set>
#include <vector>

#include "Core/Helper/Atomic.hpp"
#include "Core/Scenes/Shared/Live/LiveSerieAModel.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT LiveMatchStateTeamSets {
public:
    using Teams = std::set<std::int64_t>;

    // Replaces all four from the response's matches (none: all empty).
    void update(const std::vector<LiveSerieAModel>& serieAMatches);

    Teams postponedTeamIdentifiers() const { return postponed_.get(); }
    Teams playedTeamIdentifiers() const { return played_.get(); }
    Teams suspendedTeamIdentifiers() const { return suspended_.get(); }
    // First half, half time or second half.
    Teams playingTeamIdentifiers() const { return playing_.get(); }

    // Both teams of every match whose status is one of these, in response order.
    static Teams teams(const std::vector<LiveSerieAModel>& matches, std::initializer_list<LiveSerieAStatus> statuses);

private:
    Atomic<Teams> postponed_;
    Atomic<Teams> played_;
    Atomic<Teams> suspended_;
    Atomic<Teams> playing_;
};

} // namespace drovo
