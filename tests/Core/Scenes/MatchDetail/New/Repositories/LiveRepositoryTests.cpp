// The live store of a scene: what each payload changes and reports, and the
// four club sets.
#include <gtest/gtest.h>

#include "Core/Scenes/MatchDetail/New/Repositories/LiveRepository.hpp"

namespace drovo {
namespace {

// Derives the club from the id, so player 2 belongs to club 102, and fixes the grade at 6. Tests
// vary the stamp, status and percentage, the values that decide whether a record is replaced or
// marked.
LiveSerieAPlayer liveStorePlayer(std::int64_t id, double stamp, LivePLayerStatus status = LivePLayerStatus::firstTime,
                                 std::int64_t percentage = 0) {
    LiveSerieAPlayer p;
    p.id = id;
    p.teamId = 100 + id;
    p.timeStamp = stamp;
    p.status = status;
    p.percentage = percentage;
    p.grade = 6;
    return p;
}

LiveSerieAModel liveStoreMatch(std::int64_t home, std::int64_t away, LiveSerieAStatus status) {
    LiveSerieAModel m;
    m.homeTeamId = home;
    m.awayTeamId = away;
    m.status = status;
    return m;
}

LiveResponse liveStorePayload(std::vector<LiveSerieAPlayer> players, std::vector<LiveSerieAModel> matches = {}) {
    return LiveResponse{std::move(players), std::move(matches)};
}

TEST(LiveStore, AFirstPayloadFillsTheStore) {
    LiveNetworkRepository store;
    EXPECT_FALSE(store.livePlayersAvailable());
    // No payload at all is not the same as an empty one: it reports no change and leaves the
    // players unavailable.
    EXPECT_FALSE(store.update(std::nullopt));
    EXPECT_FALSE(store.livePlayersAvailable());
    EXPECT_TRUE(store.update(liveStorePayload({}))) << "an empty first payload still counts";
    EXPECT_TRUE(store.livePlayersAvailable());
    // The store is still empty, so the next payload is taken whole again.
    EXPECT_TRUE(store.update(liveStorePayload({liveStorePlayer(1, 10), liveStorePlayer(2, 10)})));
    // Both players are in their first half, yet a payload taken whole marks nobody as updated;
    // marks come only from comparing with players already stored.
    EXPECT_TRUE(store.updatedPlayersIds().empty());
    // Maps each player id to its position in the stored list, which follows the order of the
    // payload.
    EXPECT_EQ(store.playersIndex(), (std::map<std::int64_t, std::size_t>{{1, 0}, {2, 1}}));
    ASSERT_TRUE(store.livePlayer(2));
    EXPECT_EQ(store.livePlayer(2)->teamId, 102);
    EXPECT_FALSE(store.livePlayer(3));
}

TEST(LiveStore, LaterPayloadsReplaceOnlyWhatChanged) {
    LiveNetworkRepository store;
    // Both start with stamp 10, one playing and one not started, so the steps below can change one
    // property at a time.
    store.update(liveStorePayload({liveStorePlayer(1, 10), liveStorePlayer(2, 10, LivePLayerStatus::notStarted)}));
    EXPECT_FALSE(store.update(liveStorePayload({liveStorePlayer(1, 10), liveStorePlayer(2, 10, LivePLayerStatus::notStarted)})))
        << "the same file again";

    auto withPercentage = liveStorePlayer(1, 10, LivePLayerStatus::firstTime, 80);
    // Only the percentage differs, 0 against 80, and that is enough to replace the record and
    // report a change. Marking also needs a newer stamp, and 10 is not newer than 10.
    EXPECT_TRUE(store.update(liveStorePayload({withPercentage})));
    EXPECT_EQ(store.livePlayer(1)->percentage, 80);
    EXPECT_TRUE(store.updatedPlayersIds().empty()) << "same time stamp";

    // 20 is newer than 10, so the record is replaced, but a player who has not started is not
    // marked.
    EXPECT_TRUE(store.update(liveStorePayload({liveStorePlayer(2, 20, LivePLayerStatus::notStarted)})));
    EXPECT_TRUE(store.updatedPlayersIds().empty()) << "newer but not started";

    auto graded = liveStorePlayer(1, 30, LivePLayerStatus::firstTime, 80);
    graded.grade = 7;
    // Player 1 goes from stamp 10 to 30 while playing and is marked. Player 3 is new and playing,
    // so marked too; player 4 is new but not started, so only stored.
    EXPECT_TRUE(store.update(liveStorePayload(
        {graded, liveStorePlayer(3, 5, LivePLayerStatus::secondTime), liveStorePlayer(4, 5, LivePLayerStatus::notStarted)})));
    EXPECT_EQ(store.updatedPlayersIds(), (std::set<std::int64_t>{1, 3}));
    EXPECT_EQ(store.livePlayer(1)->grade, 7);
    // Positions stay; new players go at the end; players missing from a file stay.
    EXPECT_EQ(store.playersIndex(), (std::map<std::int64_t, std::size_t>{{1, 0}, {2, 1}, {3, 2}, {4, 3}}));
    // Once players are stored, an empty payload changes nothing and reports false, unlike the
    // empty first payload above.
    EXPECT_FALSE(store.update(liveStorePayload({})));
    EXPECT_EQ(store.players().size(), 4u);
    // An older record with another status still replaces the stored one, unmarked.
    EXPECT_TRUE(store.update(liveStorePayload({liveStorePlayer(4, 1, LivePLayerStatus::endedGame)})));
    EXPECT_EQ(store.livePlayer(4)->status, LivePLayerStatus::endedGame);
    // Neither the empty payload nor the older record marked anyone, and the earlier marks are
    // still there. A caller must not read this set as the changes of the latest payload alone.
    EXPECT_EQ(store.updatedPlayersIds(), (std::set<std::int64_t>{1, 3}));
}

TEST(LiveStore, ClubSetsFollowEachPayload) {
    LiveNetworkRepository store;
    // The player list is empty, so the club sets depend on the matches alone. Half time counts as
    // playing along with the second half, and clubs 9 and 10, not started, belong to none of the
    // four sets.
    store.update(liveStorePayload(
        {}, {liveStoreMatch(1, 2, LiveSerieAStatus::secondTime), liveStoreMatch(3, 4, LiveSerieAStatus::halfTime),
             liveStoreMatch(5, 6, LiveSerieAStatus::suspended), liveStoreMatch(7, 8, LiveSerieAStatus::postponed),
             liveStoreMatch(9, 10, LiveSerieAStatus::notStarted)}));
    EXPECT_EQ(store.playingTeamIdentifiers(), (std::set<std::int64_t>{1, 2, 3, 4}));
    EXPECT_EQ(store.suspendedTeamIdentifiers(), (std::set<std::int64_t>{5, 6}));
    EXPECT_EQ(store.postponedTeamIdentifiers(), (std::set<std::int64_t>{7, 8}));
    EXPECT_TRUE(store.playedTeamIdentifiers().empty());
    // The sets are rebuilt from each payload and not merged: clubs 1 and 2 move from playing to
    // played, and clubs 3 to 8 drop out because their matches are no longer listed. Players
    // missing from a payload, by contrast, are kept.
    store.update(liveStorePayload({}, {liveStoreMatch(1, 2, LiveSerieAStatus::endedGame)}));
    EXPECT_EQ(store.playedTeamIdentifiers(), (std::set<std::int64_t>{1, 2}));
    EXPECT_TRUE(store.playingTeamIdentifiers().empty());
    EXPECT_TRUE(store.suspendedTeamIdentifiers().empty());
    EXPECT_TRUE(store.postponedTeamIdentifiers().empty());
}

} // namespace
} // namespace drovo
