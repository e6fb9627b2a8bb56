/*
 * Subscribes to the picks and writes the day before the id, so observers of the competition find 0
 * instead of the previous competition's day.
 */
#include "Core/Scenes/SetLineup/Admin/SetLineupAdminCompetitionPick.hpp"

namespace drovo {

rx::Disposable bindCompetitionPicks(const rx::Observable<std::int64_t>& picks, rx::BehaviorRelay<std::int64_t> selectedLeagueDay,
                                    rx::BehaviorRelay<std::int64_t> currentCompetitionId) {
    return picks.distinctUntilChanged().subscribe([selectedLeagueDay, currentCompetitionId](const std::int64_t& id) {
        selectedLeagueDay.accept(0);
        currentCompetitionId.accept(id);
    });
}

} // namespace drovo
