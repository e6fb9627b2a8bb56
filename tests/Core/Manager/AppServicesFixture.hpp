/*
 * Lets the push-topic manager talk to a recording messaging service whose calls stay pending until
 * a test answers them. A test usually stores a login or some topics, triggers the manager,
 * compares the recorded subscribe and unsubscribe calls, and releases them with or without an
 * error. The remaining helpers write and read the topic and opponent records in the test database.
 * The manager, the session and the defaults are shared by the process, so SetUp and TearDown both
 * clear what a test could leave in them.
 */
#pragma once
// Fixture of the app-services tests: the shell's (virtual clock, private data
// folder with a real database file, recording crash reporting and analytics)
// plus a recording messaging service the push-topic manager is the delegate
// of, a fresh application object, and none of the push preferences written.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Core/Manager/Push/FirebaseMessagingManager.hpp"
#include "Core/Manager/Session/UserSessionManager.hpp"
#include "Core/Persistence/Objects/NotificationTopicObject.hpp"
#include "Core/Persistence/Objects/OpponentNotificationObject.hpp"
#include "Core/Persistence/Schemas/App/RLM_Login.hpp"
#include "Platform/Foundation/UserDefaults.hpp"
#include "Platform/Services/RecordingMessaging.hpp"
#include "Platform/UI/Application.hpp"
#include "support/ShellTest.hpp"

namespace drovo::test {

class AppServicesTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        clearPushDefaults();
        ui::Application::shared().reset();
        services::Messaging::setShared(messaging);
        // The call takes no service, so the recorder has to be the shared one before it. The
        // manager outlives each test and must be attached again to every new recorder.
        FirebaseMessagingManager::shared().attachToMessagingService();
    }
    void TearDown() override {
        // Deletes the stored login and restores the session without one. It needs the database, so
        // it has to run before the base fixture is taken down.
        logIn(0);
        clearPushDefaults();
        services::Messaging::setShared(nullptr);
        ui::Application::shared().reset();
        ShellTest::TearDown();
    }

    static void clearPushDefaults() {
        auto& defaults = fnd::UserDefaults::standard();
        // Goes through the manager's own list of topics, so a topic added there is cleared here
        // too. Keys are removed, not set to false, because a preference never written is the state
        // tests start from.
        for (auto topic : FirebaseMessagingManager::allTopics)
            defaults.removeObject(FirebaseMessagingManager::preferenceKey(topic));
        defaults.removeObject(FirebaseMessagingManager::firstLoadKey);
    }
    static void setPreference(FirebaseMessagingManager::Topic topic, bool on) {
        fnd::UserDefaults::standard().set(FirebaseMessagingManager::preferenceKey(topic), fnd::Value(on));
    }
    // A stored login of the user (0: none) and the session restored from it.
    void logIn(std::int64_t userId, std::int64_t teamId = 0, std::int64_t leagueId = 0) {
        // Earlier logins go first, so at most one is stored when the session is restored, and
        // logging in as a second user replaces the first.
        RealmManager::shared().deleteAll<RLM_Login>();
        if (userId != 0) {
            auto login = std::make_shared<RLM_Login>();
            login->id = userId;
            login->id_squadra = teamId;
            login->id_lega = leagueId;
            store(login);
        }
        // Runs for user 0 as well; otherwise the session of the deleted login would stay in use.
        UserSessionManager::shared().restoreSession();
    }

    // Builds the full line before comparing, so logged("x") looks for exactly
    // "[FirebaseMessagingManager] x". Another component's lines need its tag as the second
    // argument.
    bool logged(const std::string& line, const std::string& tag = "FirebaseMessagingManager") const {
        auto lines = crash->lines();
        return std::find(lines.begin(), lines.end(), "[" + tag + "] " + line) != lines.end();
    }
    // For checks that something was logged once and not repeated; gives 0 when the line is absent.
    std::size_t loggedCount(const std::string& line, const std::string& tag = "FirebaseMessagingManager") const {
        auto lines = crash->lines();
        return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), "[" + tag + "] " + line));
    }
    // Topics of the calls of one kind, in call order.
    std::vector<std::string> topicsOf(services::RecordingMessaging::Kind kind) const {
        std::vector<std::string> out;
        // Repeats are kept, so a topic subscribed twice appears twice and an expected list can
        // catch a doubled call.
        for (const auto& call : messaging->calls())
            if (call.kind == kind) out.push_back(call.topic);
        return out;
    }
    std::vector<std::string> subscribed() const { return topicsOf(services::RecordingMessaging::Kind::subscribe); }
    std::vector<std::string> unsubscribed() const { return topicsOf(services::RecordingMessaging::Kind::unsubscribe); }
    // Releases every pending call and lets the main queue handle the answers.
    void answerAll(std::optional<fnd::Error> error = std::nullopt) {
        messaging->releaseAll(error);
        dispatch::TestMode::runUntilIdle();
    }
    // Answers a single call, which lets a test choose the order in which answers arrive. The queue
    // is drained even when the recorder reports that nothing was released.
    bool answer(std::size_t index, std::optional<fnd::Error> error = std::nullopt) {
        const bool released = messaging->release(index, error);
        dispatch::TestMode::runUntilIdle();
        return released;
    }

    void storeTopic(const std::string& name, fnd::Date date) {
        auto topic = std::make_shared<NotificationTopicObject>();
        topic->identifier = name;
        topic->date = date;
        store(topic);
    }
    std::vector<std::string> storedTopicNames() {
        std::vector<std::string> names;
        for (const auto& topic : database().objects<NotificationTopicObject>().toVector()) names.push_back(topic->identifier());
        // Sorted so that expectations do not depend on the order the database returns; expected
        // lists must be written in alphabetical order.
        std::sort(names.begin(), names.end());
        return names;
    }
    std::shared_ptr<OpponentNotificationObject> storedRecord(const std::string& id) {
        return database().object<OpponentNotificationObject>(odb::PropertyValue(id));
    }
    // Empty both for a record without topics and for one that is not stored; storedRecord tells
    // the two apart. The names keep the order of the links and are not sorted.
    std::vector<std::string> linkedTopics(const std::string& id) {
        std::vector<std::string> names;
        if (auto live = storedRecord(id))
            for (const auto& topic : live->topics.get()) names.push_back(topic->identifier());
        return names;
    }
    // A record with the given fields, stored, linking the named topics (stored first when missing).
    std::shared_ptr<OpponentNotificationObject> makeRecord(const std::string& id, std::int64_t userId, std::int64_t season,
                                                           std::int64_t matchDay, std::vector<std::int64_t> players, bool active,
                                                           const std::vector<std::string>& linked = {}) {
        auto realm = database();
        auto record = std::make_shared<OpponentNotificationObject>();
        record->_id = id;
        record->userId = userId;
        record->seasonId = season;
        record->matchDay = matchDay;
        record->isActive = active;
        (void)record->opponentPlayersId.set(players);
        EXPECT_TRUE(realm
                        .write([&] {
                            // Lookups and adds share one write, so a name listed twice finds the
                            // topic stored the first time round and no second one is made.
                            for (const auto& name : linked) {
                                auto topic = realm.object<NotificationTopicObject>(odb::PropertyValue(name));
                                if (!topic) {
                                    auto made = std::make_shared<NotificationTopicObject>();
                                    made->identifier = name;
                                    made->date = fnd::Date::now();
                                    EXPECT_TRUE(realm.add(made).isSuccess());
                                    // Looked up again after the add, because the record must link
                                    // the stored topic and not the loose object it was made from.
                                    topic = realm.object<NotificationTopicObject>(odb::PropertyValue(name));
                                }
                                EXPECT_TRUE(record->insertTopic(topic).isSuccess());
                            }
                            // The record is added after its links are set, so it is stored
                            // complete in one step.
                            EXPECT_TRUE(realm.add(record).isSuccess());
                        })
                        .isSuccess());
        // Returns the stored object, not the local one filled above, so tests see what the
        // database holds.
        return storedRecord(id);
    }

    std::shared_ptr<services::RecordingMessaging> messaging = std::make_shared<services::RecordingMessaging>();
};

} // namespace drovo::test
