/*
 * Sorts the teams of a live response into four sets by match status, each set computed from the
 * full match list.
 */
#include "Core/Scenes/MatchDetail/LiveMatchStateTeamSets.hpp"

#include <algorithm>

namespace drovo {

// A set result means a team listed twice appears once; no matching status gives an empty set.
LiveMatchStateTeamSets::Teams LiveMatchStateTeamSets::teams(const std::vector<LiveSerieAModel>& matches,
                                                            std::initializer_list<LiveSerieAStatus> statuses) {
    Teams out;
    for (const auto& match : matches) {
        if (std::find(statuses.begin(), statuses.end(), match.status) == statuses.end()) continue;
        out.insert(match.homeTeamId);
        out.insert(match.awayTeamId);
    }
    return out;
}

void LiveMatchStateTeamSets::update(const std::vector<LiveSerieAModel>& serieAMatches) {
    using S = LiveSerieAStatus;
    postponed_.set(teams(serieAMatches, {S::postponed}));
    played_.set(teams(serieAMatches, {S::endedGame}));
    suspended_.set(teams(serieAMatches, {S::suspended}));
    // Three statuses share this set, so a match between 5 and 9 at half time puts both here.
    playing_.set(teams(serieAMatches, {S::firstTime, S::halfTime, S::secondTime}));
}

} // namespace drovo
