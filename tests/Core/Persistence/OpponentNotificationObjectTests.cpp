// The opponent-notification record: its topic names, whether it agrees with
// its request, what a switched-off record releases, and the current and
// expired queries by user, season and match day.
#include <gtest/gtest.h>

#include "Core/Manager/Push/CurrentOpponentNotificationScope.hpp"
#include "Core/Persistence/Objects/OpponentNotificationObject.hpp"
#include "tests/Core/Manager/AppServicesFixture.hpp"

using namespace drovo;
using namespace drovo::test;

namespace {

std::vector<std::string> opponentRecordIds(const std::vector<std::shared_ptr<OpponentNotificationObject>>& records) {
    std::vector<std::string> ids;
    for (const auto& record : records) ids.push_back(record->_id());
    return ids;
}

class OpponentRecordTest : public AppServicesTest {
protected:
    const OpponentNotificationScope scope{7, 2024, 12};
};

TEST_F(OpponentRecordTest, TopicName) {
    EXPECT_EQ(OpponentNotificationObject::topicName(15, 3, 2079), "ios_brinpush_vs_15_3_2079");
    EXPECT_EQ(OpponentNotificationObject::topicName(2024, 0, 7), "ios_brinpush_vs_2024_0_7");
}

TEST_F(OpponentRecordTest, SynchronisedAndWhatToRelease) {
    auto empty = makeRecord("empty", 7, 2024, 12, {}, true);
    EXPECT_TRUE(empty->isSynchronized());
    EXPECT_TRUE(empty->topicsToRelease(scope).empty());

    auto lacking = makeRecord("lacking", 7, 2024, 12, {10, 11}, true, {"ios_brinpush_vs_2024_12_10", "extra"});
    EXPECT_FALSE(lacking->isSynchronized());
    EXPECT_TRUE(lacking->topicsToRelease(scope).empty()) << "an active record's missing topics are added, not released";
    auto whole = makeRecord("whole", 7, 2024, 12, {10}, true, {"ios_brinpush_vs_2024_12_10", "extra"});
    EXPECT_TRUE(whole->isSynchronized()) << "extra topics don't matter";

    makeRecord("other", 7, 2024, 13, {20}, true, {"ios_brinpush_vs_2024_12_20"});
    auto off = makeRecord("off", 7, 2024, 12, {20, 21}, false, {"ios_brinpush_vs_2024_12_20", "ios_brinpush_vs_2024_12_21"});
    EXPECT_FALSE(off->isSynchronized());
    EXPECT_EQ(off->topicsToRelease(scope),
              (std::vector<OpponentTopicRelease>{{"ios_brinpush_vs_2024_12_20", true}, {"ios_brinpush_vs_2024_12_21", false}}));
    auto offEmpty = makeRecord("offEmpty", 7, 2024, 12, {20}, false);
    EXPECT_TRUE(offEmpty->isSynchronized());
}

TEST_F(OpponentRecordTest, CurrentAndExpiredRecords) {
    makeRecord("today", 7, 2024, 12, {1}, true, {"t-today"});
    makeRecord("tomorrow", 7, 2024, 13, {1}, true, {"t-tomorrow"});
    makeRecord("yesterday", 7, 2024, 11, {1}, true, {"t-yesterday"});
    makeRecord("offToday", 7, 2024, 12, {2}, false, {"t-off"});
    makeRecord("lastSeason", 7, 2023, 30, {1}, true, {"t-season"});
    makeRecord("otherUser", 8, 2024, 12, {1}, true, {"t-user"});

    EXPECT_EQ(opponentRecordIds(OpponentNotificationObject::activeNotifications(scope)),
              (std::vector<std::string>{"today", "tomorrow"}));
    EXPECT_EQ(OpponentNotificationObject::expiredTopicIdentifiers(scope),
              (std::set<std::string>{"t-yesterday", "t-season", "t-user"}));
    EXPECT_EQ(opponentRecordIds(OpponentNotificationObject::activeAlerts(1, scope)),
              (std::vector<std::string>{"today", "tomorrow"}));
    EXPECT_TRUE(OpponentNotificationObject::activeAlerts(2, scope).empty()) << "switched off";

    // The scope of the moment: the session and the server clock.
    logIn(7);
    TimerManager::shared().setSeasonId(2024);
    TimerManager::shared().setCurrentDay(13);
    EXPECT_EQ(opponentRecordIds(OpponentNotificationObject::activeNotifications(currentOpponentNotificationScope())),
              std::vector<std::string>{"tomorrow"});
}

TEST_F(OpponentRecordTest, CreationLookupAndSwitching) {
    OpponentNotificationObject::MatchRequest match{"m-1", 44, 3, 9, 12, {10, 11}};
    auto record = OpponentNotificationObject::add(match, scope);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->_id().size(), 24u);
    EXPECT_TRUE(record->isActive());
    EXPECT_EQ(record->seasonId(), 2024);
    EXPECT_EQ(record->userId(), 7);
    EXPECT_EQ(record->leagueId(), 3);
    EXPECT_EQ(record->opponentPlayersId.get(), (std::vector<std::int64_t>{10, 11}));
    EXPECT_FALSE(record->isSynchronized());

    auto found = OpponentNotificationObject::find("m-1", 7);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->_id(), record->_id());
    EXPECT_FALSE(OpponentNotificationObject::find("m-1", 8)) << "another user's";
    EXPECT_TRUE(OpponentNotificationObject::toggle(*found->frozenCopy()));
    EXPECT_FALSE(storedRecord(record->_id())->isActive());
    EXPECT_TRUE(OpponentNotificationObject::toggle(*found));
    EXPECT_TRUE(storedRecord(record->_id())->isActive());

    useFolderWithoutDatabase();
    EXPECT_FALSE(OpponentNotificationObject::add(match, scope));
    EXPECT_TRUE(OpponentNotificationObject::activeNotifications(scope).empty());
    EXPECT_TRUE(OpponentNotificationObject::expiredTopicIdentifiers(scope).empty());
}

TEST_F(OpponentRecordTest, TopicRecordsSaveReplaceAndDelete) {
    NotificationTopicObject::save("t", fnd::Date::fromTimeIntervalSinceReferenceDate(100));
    NotificationTopicObject::save("t", fnd::Date::fromTimeIntervalSinceReferenceDate(200));
    auto stored = database().object<NotificationTopicObject>(odb::PropertyValue(std::string("t")));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->date().timeIntervalSinceReferenceDate(), 200);
    makeRecord("r", 7, 2024, 12, {1}, true, {"t"});
    NotificationTopicObject::remove("t");
    NotificationTopicObject::remove("never");
    EXPECT_TRUE(storedTopicNames().empty());
    EXPECT_TRUE(linkedTopics("r").empty()) << "deleting a topic drops it from the records";

    // Inside a caller's write the save joins it and the caller decides.
    auto realm = database();
    ASSERT_TRUE(realm.beginWrite().isSuccess());
    NotificationTopicObject::save("joined", fnd::Date::fromTimeIntervalSinceReferenceDate(1));
    EXPECT_TRUE(realm.isInWriteTransaction());
    realm.cancelWrite();
    EXPECT_TRUE(storedTopicNames().empty());
}

} // namespace
