// Opponent topics: the push service is asked unless the topic was confirmed
// less than 180 seconds ago; confirmed topics are recorded and linked to the
// record that asked, and completions may come back in any order.
#include <gtest/gtest.h>

#include <algorithm>

#include "Core/Manager/Push/FirebaseMessagingManager.hpp"
#include "Core/Persistence/Objects/NotificationTopicObject.hpp"
#include "Core/Persistence/Objects/OpponentNotificationObject.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Foundation/Date.hpp"
#include "Platform/Foundation/FileManager.hpp"
#include "Platform/Services/RecordingMessaging.hpp"
#include "Platform/UI/Application.hpp"
#include "support/RecordingServices.hpp"
#include "support/TempDir.hpp"

using namespace drovo;
using namespace drovo::test;

namespace {

using Outcome = std::optional<std::optional<fnd::Error>>;

// Each test has a database in its own temporary folder, a push service that answers only when told
// to, and a clock that moves only through the dispatch test mode.
class FirebaseMessagingManagerTest : public RecordingServices {
protected:
    void SetUp() override {
        RecordingServices::SetUp();
        dispatch::TestMode::enable();
        // Set before a record is saved, so the database file is created in this test's folder and
        // no topic of another test can look recently confirmed.
        ASSERT_TRUE(fnd::FileManager::defaultManager().setDataFolder(dir.path()));
        services::Messaging::setShared(messaging);
        ui::Application::shared().reset();
    }
    // The push service answers; the manager handles it on the main queue.
    bool release(std::size_t index, std::optional<fnd::Error> error = std::nullopt) {
        // The index follows the order in which the calls were made: release(1) answers the second
        // subscription even while the first is still open. Passing an error makes the answer a
        // failure.
        const bool released = messaging->release(index, error);
        dispatch::TestMode::runUntilIdle();
        return released;
    }
    void TearDown() override {
        services::Messaging::setShared(nullptr);
        dispatch::TestMode::disable();
        RecordingServices::TearDown();
    }

    // A stored record and its frozen copy, as the features hand it over.
    static std::shared_ptr<const OpponentNotificationObject> storedRecord() {
        auto record = OpponentNotificationObject::create();
        RealmManager::shared().saveObject(record);
        auto realm = RealmManager::shared().realm();
        // The record is read back by its id because the frozen copy is taken from the object in
        // the database, not from the one just saved.
        auto live = realm->object<OpponentNotificationObject>(odb::PropertyValue(record->_id()));
        return live ? live->frozenCopy() : nullptr;
    }
    // Stands for an earlier confirmation: the date is the moment from which the 180 seconds are
    // counted.
    static void storeTopic(const std::string& name, fnd::Date date) {
        auto topic = std::make_shared<NotificationTopicObject>();
        topic->identifier = name;
        topic->date = date;
        RealmManager::shared().saveObject(topic);
    }
    // Looks the record up again by id, since the test holds only a frozen copy. A missing record
    // or database gives an empty list, the same as a record without links.
    static std::vector<std::string> linkedTopics(const std::string& recordId) {
        auto realm = RealmManager::shared().realm();
        auto live = realm ? realm->object<OpponentNotificationObject>(odb::PropertyValue(recordId)) : nullptr;
        std::vector<std::string> names;
        if (live)
            for (const auto& topic : live->topics.get()) names.push_back(topic->identifier());
        return names;
    }
    static std::size_t storedTopicCount() {
        auto realm = RealmManager::shared().realm();
        return realm ? realm->objects<NotificationTopicObject>().size() : 0;
    }
    // Compares whole lines, prefix included, so the text must match to the last character.
    bool logged(const std::string& line) const {
        auto lines = crash->lines();
        return std::find(lines.begin(), lines.end(), "[FirebaseMessagingManager] " + line) != lines.end();
    }
    // An outcome has two levels: the outer one is set once the completion has run, the inner one
    // holds its error. EXPECT_FALSE(outcome) therefore means "not answered yet" and
    // EXPECT_FALSE(*outcome) means "succeeded". The completion keeps a reference to the outcome,
    // which must outlive the answer.
    void subscribe(const std::string& topic, const std::shared_ptr<const OpponentNotificationObject>& record, Outcome& outcome) {
        FirebaseMessagingManager::shared().subscribe(topic, record, [&outcome](std::optional<fnd::Error> error) {
            EXPECT_FALSE(outcome) << "the completion runs once";
            outcome = error;
        });
    }

    TempDir dir;
    std::shared_ptr<services::RecordingMessaging> messaging = std::make_shared<services::RecordingMessaging>();
};

const std::string kTopic = "ios_brinpush_vs_2024_5_77";

TEST_F(FirebaseMessagingManagerTest, RecentRegistrationIsOnlyLinked) {
    auto record = storedRecord();
    ASSERT_TRUE(record);
    storeTopic(kTopic, fnd::Date::now());
    // The test clock also drives the current date, so the topic is now 179 seconds old, one second
    // inside the limit.
    dispatch::TestMode::advance(179);
    Outcome outcome;
    subscribe(kTopic, record, outcome);
    // Already set without an answer from the push service or a run of the queue: for a recent
    // topic the completion runs before subscribe returns.
    ASSERT_TRUE(outcome);
    EXPECT_FALSE(*outcome);
    EXPECT_TRUE(messaging->calls().empty()) << "not sent to the push service";
    EXPECT_EQ(linkedTopics(record->_id()), std::vector<std::string>{kTopic});
    EXPECT_TRUE(logged("**** Skip " + kTopic + " - Registrato meno di 180 secondi fa."));
}

TEST_F(FirebaseMessagingManagerTest, RegistrationOf180SecondsAgoOrNeverIsSent) {
    auto record = storedRecord();
    ASSERT_TRUE(record);
    storeTopic(kTopic, fnd::Date::now());
    // Exactly 180 seconds is no longer recent, so the limit itself belongs to the topics that are
    // sent.
    dispatch::TestMode::advance(180);
    Outcome old, never;
    subscribe(kTopic, record, old);
    subscribe("ios_brinpush_vs_2024_5_78", record, never);
    auto calls = messaging->calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].kind, services::RecordingMessaging::Kind::subscribe);
    EXPECT_EQ(calls[0].topic, kTopic);
    EXPECT_EQ(calls[1].topic, "ios_brinpush_vs_2024_5_78");
    EXPECT_FALSE(old);
    EXPECT_FALSE(never) << "nothing before the push service answers";
    // The first topic is already stored, but an old confirmation is not enough for a link; that
    // waits for the new answer.
    EXPECT_TRUE(linkedTopics(record->_id()).empty());

    // Answers in the other order.
    auto confirmedAt = fnd::Date::now();
    // The second call is answered first. Its completion must run and the other stay open, which
    // shows that each answer keeps its own topic and completion.
    ASSERT_TRUE(release(1));
    ASSERT_TRUE(never);
    EXPECT_FALSE(*never);
    EXPECT_FALSE(old);
    ASSERT_TRUE(release(0));
    ASSERT_TRUE(old);
    EXPECT_FALSE(*old);
    auto linked = linkedTopics(record->_id());
    // Sorted because the links may follow the order of the answers, which was reversed on purpose.
    std::sort(linked.begin(), linked.end());
    EXPECT_EQ(linked, (std::vector<std::string>{kTopic, "ios_brinpush_vs_2024_5_78"}));
    auto realm = RealmManager::shared().realm();
    auto stored = realm->object<NotificationTopicObject>(odb::PropertyValue(kTopic));
    ASSERT_TRUE(stored);
    // Exact equality holds because the clock stands still between the reading of confirmedAt and
    // the answers; the date stored at the start was 180 seconds earlier.
    EXPECT_EQ(stored->date().timeIntervalSinceReferenceDate(), confirmedAt.timeIntervalSinceReferenceDate())
        << "the confirmation time replaces the old one";
    EXPECT_TRUE(logged("**** Sottoscrizione su Firebase al topic " + kTopic + " effettuata in modo corretto"));
}

TEST_F(FirebaseMessagingManagerTest, FailedSubscriptionIsReportedAndNothingStored) {
    auto record = storedRecord();
    Outcome outcome;
    subscribe(kTopic, record, outcome);
    ASSERT_TRUE(release(0, fnd::Error("com.push", 7)));
    // Both levels are needed: the completion has run, and it was given an error.
    ASSERT_TRUE(outcome && *outcome);
    EXPECT_EQ((*outcome)->code(), 7);
    EXPECT_EQ(storedTopicCount(), 0u);
    EXPECT_TRUE(linkedTopics(record->_id()).empty());
    // The failure goes to the crash recorder as well as to the completion, once and with its own
    // domain.
    auto errors = crash->errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].domain(), "com.push");
}

TEST_F(FirebaseMessagingManagerTest, TwoMatchesWithinTheIntervalShareOneTopic) {
    auto first = storedRecord();
    auto second = storedRecord();
    Outcome a, b;
    subscribe(kTopic, first, a);
    ASSERT_TRUE(release(0));
    // 60 seconds is within the 180, so the second record is linked to the stored topic and the
    // service is not asked: one call, one topic, two records.
    dispatch::TestMode::advance(60);
    subscribe(kTopic, second, b);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(messaging->calls().size(), 1u);
    EXPECT_EQ(storedTopicCount(), 1u);
    EXPECT_EQ(linkedTopics(first->_id()), std::vector<std::string>{kTopic});
    EXPECT_EQ(linkedTopics(second->_id()), std::vector<std::string>{kTopic});

    // Asking again for a record that holds the topic links it once.
    Outcome again;
    // The topic is still recent, so this takes the path that only links, and that path must notice
    // a link that is already there.
    subscribe(kTopic, first, again);
    EXPECT_EQ(linkedTopics(first->_id()).size(), 1u);
}

TEST_F(FirebaseMessagingManagerTest, WithoutDatabaseTheTopicIsAlwaysSent) {
    // The topic is stored as confirmed just now while the database still works. With that database
    // it would be skipped, so the call made below comes from the missing database alone.
    storeTopic(kTopic, fnd::Date::now());
    auto record = storedRecord();
    auto unusable = dir.path() / "unusable";
    ASSERT_TRUE(fnd::FileManager::defaultManager().setDataFolder(unusable));
    // A folder is created at the path of the database file, so no database can be opened there.
    // The documents folder is asked for after the change of data folder and so lies inside the new
    // one.
    std::filesystem::create_directories(fnd::FileManager::defaultManager().documentsDirectory() / RealmManager::fileName);
    Outcome outcome;
    subscribe(kTopic, record, outcome);
    ASSERT_EQ(messaging->calls().size(), 1u);
    ASSERT_TRUE(release(0));
    ASSERT_TRUE(outcome);
    EXPECT_FALSE(*outcome) << "subscribed, even though nothing could be recorded";
}

} // namespace
