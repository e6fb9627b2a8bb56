// The live feed's markers (55: played without a grade, 56: did not play) in
// the what-if: a result row shows no vote for them and dims the player; a
// player the simulator sends with a marker grade is never sent as played.
#include <gtest/gtest.h>

#include "Core/Scenes/MatchDetail/MatchDetailTestSupport.hpp"
#include "Core/Scenes/Shared/Projections/MatchDetailSimulatorEditRepository.hpp"
#include "Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorPlayerCellViewModel.hpp"
#include "Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorPlayersCellViewModel.hpp"
#include "Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorSections.hpp"
#include "Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorUseCases.hpp"

namespace drovo::test {
namespace {

class WhatIfMarkersTest : public MatchDetailTest {};

TEST_F(WhatIfMarkersTest, AResultRowShowsNoVoteForAMarkerAndDimsThePlayer) {
    struct Case {
        double rank;
        bool played;
        const char* vote;
        double alpha;
    } cases[] = {{6.5, true, nullptr, 1.0}, {6.5, false, nullptr, 0.5}, {56, false, "-", 0.5},
                 {56, true, "-", 0.5},      {55, true, "SV", 0.5},      {100, true, "-", 0.5}};
    for (const auto& c : cases) {
        ProjectionsInfoResultPlayer player;
        player.id = 7;
        player.rank = c.rank;
        player.played = c.played;
        const MatchDetailSimulatorPlayerCellViewModel row(player, {});
        EXPECT_EQ(row.vote, c.vote ? std::string(c.vote) : simulatorNumberText(c.rank)) << c.rank;
        EXPECT_EQ(row.alpha, c.alpha) << c.rank << (c.played ? " played" : " not played");
    }
}

} // namespace
} // namespace drovo::test
