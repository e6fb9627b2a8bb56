// Line-up helpers: the availability groups of the formation chooser, the
// switch kinds and the administrator's competition pick.
#include <gtest/gtest.h>

#include "Core/Scenes/SetLineup/Admin/SetLineupAdminCompetitionPick.hpp"
#include "Core/Scenes/SetLineup/ChooseFormation/SetLineupAvailabilityGroups.hpp"
#include "Core/Scenes/Shared/Players/SwitchType.hpp"
#include "Platform/Foundation/JsonCoding.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo::test {
namespace {

using LineupStatus = FormationPlayerStatus;
using Groups = SetLineupAvailabilityGroups;

// Builds the chooser's small player record, not a roster player. The default role suits the tests
// where only the status, the index and the percentage decide.
SetLineupAvailabilityPlayer lineupPlayer(LineupStatus status, std::int64_t index, std::int64_t percent,
                                         std::vector<PlayerRole> roles = {PlayerRole::D}) {
    return {status, index, percent, std::move(roles)};
}

// The status is looked at first: whoever is not playing is unavailable, even with index 3 and 100
// percent. For the others an index of 1 to 11 means starter, even at 90 percent, and 12 means
// bench. With index 0 the percentage decides: 0 gives a starter, while 1 or 60 gives the bench.
TEST(SetLineupTransforms, EveryPlayerFallsIntoOneGroup) {
    struct Case {
        SetLineupAvailabilityPlayer player;
        const char* group;
    };
    const Case cases[] = {
        {lineupPlayer(LineupStatus::isPlaying, 0, 0), "Titolari"},
        {lineupPlayer(LineupStatus::isPlaying, 0, 60), "Panchina"},
        {lineupPlayer(LineupStatus::isPlaying, 0, 1), "Panchina"},
        {lineupPlayer(LineupStatus::isPlaying, 1, 0), "Titolari"},
        {lineupPlayer(LineupStatus::isPlaying, 11, 90), "Titolari"},
        {lineupPlayer(LineupStatus::isPlaying, 12, 0), "Panchina"},
        {lineupPlayer(LineupStatus::noInfo, 3, 100), "Indisponibili"},
        {lineupPlayer(LineupStatus::injured, 0, 0), "Indisponibili"},
        {lineupPlayer(LineupStatus::notCalled, 14, 0), "Indisponibili"},
    };
    for (const auto& c : cases) EXPECT_STREQ(Groups::groupTitle(Groups::group(c.player)), c.group);
}

TEST(SetLineupTransforms, RowsCountEveryRoleAPlayerHas) {
    auto rows = Groups::rows({lineupPlayer(LineupStatus::isPlaying, 2, 0, {PlayerRole::D, PlayerRole::C}),
                              lineupPlayer(LineupStatus::isPlaying, 1, 0, {PlayerRole::P}),
                              lineupPlayer(LineupStatus::banned, 0, 0, {PlayerRole::A})});
    ASSERT_EQ(rows.size(), 3u);
    // The counts run in the order P, D, C, A. The first player has two roles and adds one to both
    // D and C, so two players give three ones.
    EXPECT_EQ(rows[0], (SetLineupAvailabilityRow{"Titolari", {"1", "1", "1", "0"}, false}));
    // A group without players keeps its row, filled with zeros, so the table has three rows in a
    // fixed order.
    EXPECT_EQ(rows[1], (SetLineupAvailabilityRow{"Panchina", {"0", "0", "0", "0"}, false}));
    EXPECT_EQ(rows[2], (SetLineupAvailabilityRow{"Indisponibili", {"0", "0", "0", "1"}, true}));
}

TEST(SetLineupTransforms, SwitchKindsByNumber) {
    EXPECT_FALSE(switchTypeFromRaw(0));
    EXPECT_FALSE(switchTypeFromRaw(4));
    EXPECT_EQ(switchTypeFromRaw(1), SwitchType::notPresent);
    EXPECT_EQ(toRaw(SwitchType::formationChange), 3);
    struct Lineup {
        SwitchType type = SwitchType::standard;
        static constexpr auto fields() { return std::tuple{fnd::json::required("switch", &Lineup::type)}; }
    };
    EXPECT_EQ(fnd::json::encode(Lineup{SwitchType::formationChange}).value(), R"({"switch":3})");
    // An unknown number makes decoding fail; it does not fall back to the member's default.
    EXPECT_TRUE(fnd::json::decode<Lineup>(R"({"switch":0})").isFailure());
}

TEST(SetLineupTransforms, PickingAnotherCompetitionResetsTheDayFirst) {
    rx::PublishRelay<std::int64_t> picks;
    rx::BehaviorRelay<std::int64_t> day(5);
    rx::BehaviorRelay<std::int64_t> competition(0);
    std::vector<std::pair<std::int64_t, std::int64_t>> seen; // (day, competition) at each publication
    // The relay replays its current value to a new subscriber, so the first one, 0, is skipped and
    // only real picks are recorded.
    auto watch = competition.asObservable().skip(1).subscribe([&](std::int64_t id) { seen.push_back({day.value(), id}); });
    auto binding = bindCompetitionPicks(picks.asObservable(), day, competition);
    picks.accept(7);
    day.accept(3);
    picks.accept(7);
    EXPECT_EQ(day.value(), 3) << "the same competition again does not reset the day";
    picks.accept(8);
    // Both entries show day 0 because the day is reset before the competition is published. In the
    // opposite order they would read {5, 7} and {3, 8}, and a subscriber would see the new
    // competition with the old day.
    EXPECT_EQ(seen, (std::vector<std::pair<std::int64_t, std::int64_t>>{{0, 7}, {0, 8}}));
    binding.dispose();
    watch.dispose();
}

} // namespace
} // namespace drovo::test
