#pragma once
// The league's past seasons, as the honours archive keeps them: each past
// season played every competition of the league again, with results of its
// own (drawn from the seed, the league and the year), so the archive names
// other winners than this season's table.
#include <string>
#include <vector>

#include "SampleBackend/Season.hpp"

namespace drovo::sample {

struct PastSeason {
    int id = 0;
    // "2022/23"
    std::string label;
};

// One team's row in a past competition's final table.
struct ArchivedRow {
    int teamId = 0;
    int position = 0;
    double points = 0;
    double averagePoints = 0;
};

// A match of a past cup's knock-out rounds (quarter-finals, semi-finals, final).
struct ArchivedMatch {
    int id = 0;
    int teamA = 0, teamB = 0;
    double pointsA = 0, pointsB = 0;
    int goalsA = 0, goalsB = 0;
    std::string round;
};

struct ArchivedCompetition {
    std::vector<ArchivedRow> table;
    std::vector<ArchivedMatch> matches;
};

// The seasons before this one, oldest first.
const std::vector<PastSeason>& pastSeasons();
// The competition as it ended in that past season, the table best first.
ArchivedCompetition archived(const League& league, const Competition& competition, int seasonId);
// The archive's identifier of a competition of a past season.
int archivedCompetitionId(const Competition& competition, int seasonId);

} // namespace drovo::sample
