// The start-up synchronisation against the sample season, in process: real
// HTTP to the sample back-end and a real database in a temporary folder. The
// second synchronisation finds nothing new: the stamps answer for every data
// set that did not change.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "Core/AppDelegate/StartupTestSupport.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Calciatori.hpp"
#include "Core/Persistence/Schemas/Players/RLM_CalciatoriStatisticheClassic.hpp"
#include "Core/Persistence/Schemas/Players/RLM_CalciatoriStatisticheVelandra.hpp"
#include "Platform/ObjectStore/WriteStatistics.hpp"

namespace drovo::test {
namespace {

class SampleSeasonSync : public StartupTest {
protected:
    // One synchronisation to its end, then the clock past the updater's
    // throttle so that the next one asks the server again.
    bool synchronise() {
        std::optional<fnd::Result<bool>> outcome;
        CheckUpdater::shared().check([&](fnd::Result<bool> result) { outcome = std::move(result); });
        const bool answered = pump([&] { return outcome.has_value(); });
        settle();
        advance(16);
        return answered && outcome->isSuccess();
    }
    // The paths of the requests received from the `first`-th on, sorted.
    std::vector<std::string> pathsFrom(std::size_t first) const {
        const auto all = backend.server().requests();
        std::vector<std::string> out;
        for (std::size_t i = first; i < all.size(); ++i) out.push_back(all[i].path);
        std::sort(out.begin(), out.end());
        return out;
    }
    template <class Statistics>
    static std::size_t votesOfTheProbedPlayer() {
        auto realm = RealmManager::shared().realm();
        auto record = realm ? realm->object<Statistics>(odb::PropertyValue(std::int64_t{2610})) : nullptr;
        return record ? record->v.get().size() : 0;
    }
};

TEST_F(SampleSeasonSync, WithNothingNewOnlyTheStampsAndTheListsAskedEveryTimeAreDownloadedAndNothingIsWritten) {
    storeDemoLogin();
    ASSERT_TRUE(synchronise());
    const std::vector<std::string> firstOnes = pathsFrom(0);
    for (const char* path : {"/mini.json", "/check.json", "/v1_calciatori/lista", "/data/statistiche-classic.json",
                             "/data/statistiche-velandra.json"})
        EXPECT_EQ(std::count(firstOnes.begin(), firstOnes.end(), path), 1) << path;
    // The player whose statistics the start-up checks for completeness plays
    // in the season: both files give him votes.
    EXPECT_GT(votesOfTheProbedPlayer<RLM_CalciatoriStatisticheClassic>(), 0u);
    EXPECT_GT(votesOfTheProbedPlayer<RLM_CalciatoriStatisticheVelandra>(), 0u);
    auto realm = RealmManager::shared().realm();
    ASSERT_TRUE(realm);
    const auto players = realm->objects<RLM_Calciatori>().size();
    EXPECT_GT(players, 0u);

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round ? "the third synchronisation" : "the second synchronisation");
        const std::size_t first = backend.server().requests().size();
        const auto before = odb::WriteCounting::process();
        ASSERT_TRUE(synchronise());
        EXPECT_EQ(pathsFrom(first),
                  (std::vector<std::string>{"/data/section-sponsors.json", "/data/squadre_2024.json", "/mini.json"}));
        const auto written = odb::WriteCounting::process() - before;
        EXPECT_EQ(written.transactions, 0u) << written.pages << " pages";
        EXPECT_EQ(realm->objects<RLM_Calciatori>().size(), players);
        EXPECT_GT(votesOfTheProbedPlayer<RLM_CalciatoriStatisticheClassic>(), 0u);
    }
}

} // namespace
} // namespace drovo::test
