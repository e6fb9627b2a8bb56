// The editor's section builder reads the line-up off the main thread while the
// main thread edits it: every snapshot it takes is whole (nobody twice on the
// pitch or the bench), and both threads get the same cell model per player.
#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <thread>

#include "Core/Scenes/SetLineup/Editor/SetLineupPlayerCellViewModel.hpp"
#include "Core/Scenes/SetLineup/Model/FormationPositions.hpp"
#include "Core/Scenes/SetLineup/Model/SetLineupBenchModel.hpp"
#include "Core/Scenes/SetLineup/Model/SetLineupFieldBenchDataModel.hpp"
#include "Core/Scenes/SetLineup/SetLineupTestSupport.hpp"

namespace drovo::test {
namespace {

template <class Players>
bool eachOnce(const Players& players) {
    std::set<std::int64_t> seen;
    for (const auto& p : players)
        if (!seen.insert(p.id).second) return false;
    return true;
}

TEST_F(SetLineupTest, ReadersOffTheMainThreadSeeWholeLineups) {
    for (bool isOrdered : {true, false}) {
        SCOPED_TRACE(isOrdered ? "numbered bench" : "free list");
        LineupLeagueOptions options;
        options.totalePanchinari = isOrdered ? 7 : 0;
        storeLeague(options);
        auto m = SetLineupFieldBenchDataModel::make(7, 42, 12, false).value();
        const auto positions = formationPositions("343");
        std::vector<FormationPlayer> squad;
        for (int id = 1; id <= 18; ++id) squad.push_back(lineupPlayer(id, {PlayerRole::C}));

        std::atomic<bool> done{false};
        std::atomic<int> torn{0};
        std::shared_ptr<SetLineupPlayerCellViewModel> readersCell;
        std::thread reader([&] {
            // One last pass after the writer is done, past its last reset, so the
            // cell it reads is the one the writer holds.
            for (bool finishing = false; !finishing;) {
                finishing = done.load();
                std::vector<FormationPlayer> starters;
                for (const auto& [slot, player] : m->field()) starters.push_back(player);
                if (!eachOnce(starters) || !eachOnce(m->bench()->allPlayers()) || !eachOnce(m->bench()->playersInSlotOrder()))
                    ++torn;
                m->bench()->numberOfSlots();
                m->fieldPlayerIds();
                readersCell = m->cellViewModel(squad[0], false, false, positions[0]);
            }
        });
        for (int round = 0; round < 300; ++round) {
            const auto& player = squad[static_cast<std::size_t>(round) % squad.size()];
            if (round % 3 == 0) m->placeOnField(player, {0, round % 11});
            else m->placeOnBench(player, {0, round % 7});
            if (round % 5 == 0) m->bench()->movePlayer(round % 7, (round + 3) % 7);
            if (round % 50 == 49) m->reset();
        }
        auto mainsCell = m->cellViewModel(squad[0], false, false, positions[0]);
        done = true;
        reader.join();
        EXPECT_EQ(torn.load(), 0);
        EXPECT_EQ(readersCell, mainsCell) << "one cell model per player, whoever asks first";
        dispatch::TestMode::runUntilIdle();
    }
}

} // namespace
} // namespace drovo::test
