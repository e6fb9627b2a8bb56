// Match detail: a team header's points text, and the live store's team sets
// by match state.
#include <gtest/gtest.h>

#include <thread>

#include "Core/Scenes/MatchDetail/LiveMatchStateTeamSets.hpp"
#include "Core/Scenes/MatchDetail/MatchDetailSingleTeamHeaderViewModel.hpp"

namespace drovo::test {
namespace {

// Sets the teams and the status, the parts of a match that decide which set its teams belong in.
LiveSerieAModel liveMatch(std::int64_t home, std::int64_t away, LiveSerieAStatus status) {
    LiveSerieAModel match;
    match.homeTeamId = home;
    match.awayTeamId = away;
    match.status = status;
    return match;
}

TEST(MatchDetailTransforms, PointsAreWholeWithoutDecimalsAndExactOtherwise) {
    // A whole value is written without decimals (72, not 72.0) and others with just the digits
    // they need: 66.25 keeps two and 0.1 stays "0.1". The sign must survive a whole part of zero,
    // as in -0.5.
    const std::pair<double, const char*> cases[] = {
        {72, "72"}, {-3, "-3"}, {0, "0"}, {72.5, "72.5"}, {-0.5, "-0.5"}, {66.25, "66.25"}, {0.1, "0.1"},
    };
    MatchDetailSingleTeamHeaderViewModel header;
    header.teamName = "Leoni";
    header.module = "343";
    // No case expects this text, so a rebuilt header that kept its old points would fail on each
    // round.
    header.points = "old";
    for (const auto& [value, text] : cases) {
        auto rebuilt = header.withPoints(value);
        EXPECT_EQ(rebuilt.points, text) << value;
        EXPECT_EQ(rebuilt.teamName, "Leoni");
        EXPECT_EQ(rebuilt.module, "343");
    }
}

TEST(MatchDetailTransforms, TeamsMoveBetweenSetsAsTheirMatchMoves) {
    using S = LiveSerieAStatus;
    LiveMatchStateTeamSets sets;
    // Each match has a different status and its own two ids, so an id in a set tells which status
    // put it there. Half time counts as playing (1 and 2), while 3 and 4, not started, appear in
    // none of the four sets.
    sets.update({liveMatch(1, 2, S::halfTime), liveMatch(3, 4, S::notStarted), liveMatch(5, 6, S::postponed),
                 liveMatch(7, 8, S::suspended), liveMatch(9, 10, S::firstTime), liveMatch(11, 12, S::secondTime),
                 liveMatch(13, 14, S::endedGame)});
    EXPECT_EQ(sets.playingTeamIdentifiers(), (std::set<std::int64_t>{1, 2, 9, 10, 11, 12}));
    EXPECT_EQ(sets.playedTeamIdentifiers(), (std::set<std::int64_t>{13, 14}));
    EXPECT_EQ(sets.postponedTeamIdentifiers(), (std::set<std::int64_t>{5, 6}));
    EXPECT_EQ(sets.suspendedTeamIdentifiers(), (std::set<std::int64_t>{7, 8}));

    // From half time to ended: both teams move; nothing of the earlier response is merged.
    sets.update({liveMatch(1, 2, S::endedGame)});
    EXPECT_EQ(sets.playedTeamIdentifiers(), (std::set<std::int64_t>{1, 2}));
    EXPECT_TRUE(sets.playingTeamIdentifiers().empty());
    EXPECT_TRUE(sets.postponedTeamIdentifiers().empty());

    // An empty response empties the sets: teams 1 and 2 leave the played set although no match
    // reports a change for them.
    sets.update({});
    EXPECT_TRUE(sets.playedTeamIdentifiers().empty() && sets.suspendedTeamIdentifiers().empty());
}

TEST(MatchDetailTransforms, ReadersSeeWholeSetsWhileResponsesArrive) {
    using S = LiveSerieAStatus;
    LiveMatchStateTeamSets sets;
    std::vector<LiveSerieAModel> odd, even;
    // i runs from 0 to 198 in steps of 2, which makes 100 matches. Each has the same id on both
    // sides and so adds one team: 1 to 199 in odd, 0 to 198 in even, with no id in common.
    for (std::int64_t i = 0; i < 200; i += 2) {
        odd.push_back(liveMatch(i + 1, i + 1, S::endedGame));
        even.push_back(liveMatch(i, i, S::endedGame));
    }
    std::thread writer([&] {
        for (int round = 0; round < 300; ++round) sets.update(round % 2 ? odd : even);
    });
    // The outcome is collected in a flag and checked after join(), because leaving the test while
    // the thread is still joinable would end the program.
    bool whole = true;
    for (int i = 0; i < 300; ++i) {
        auto played = sets.playedTeamIdentifiers();
        // Both responses give exactly 100 teams. A set read half filled would have fewer, and one
        // merged from both could have up to 200. Empty is allowed, since a read may come before
        // the first update.
        whole = whole && (played.empty() || played.size() == 100u);
    }
    writer.join();
    EXPECT_TRUE(whole);
}

} // namespace
} // namespace drovo::test
