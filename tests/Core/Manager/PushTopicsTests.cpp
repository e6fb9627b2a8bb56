// The push-topic manager's refresh: preferences, player topics released by
// their recorded names, the 30-second rule, profile topics, the opponent
// records' synchronisation and the one-off restore of the server's list.
#include <gtest/gtest.h>

#include "Core/Manager/ConfigurationValues.hpp"
#include "Core/Manager/Push/FirebaseMessagingManager.hpp"
#include "Core/Persistence/Objects/ServiceStateObject.hpp"
#include "Core/Persistence/Schemas/App/RLM_Check.hpp"
#include "Core/Persistence/Schemas/App/RLM_Check_Data.hpp"
#include "Core/Persistence/Schemas/App/RLM_Timer.hpp"
#include "Core/Persistence/Schemas/App/RLM_Utenti.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Drovo.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre_Meta.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Lega.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Lega_Admins.hpp"
#include "Platform/Foundation/Bundle.hpp"
#include "Platform/Rx/Observable.hpp"
#include "support/DispatchTestMode.hpp"
#include "support/LoopbackServer.hpp"
#include "tests/Core/Manager/AppServicesFixture.hpp"

using namespace drovo;
using namespace drovo::test;

namespace {

using PushTopic = FirebaseMessagingManager::Topic;

// Matches a whole name, not a part of it, for checks where order and other entries do not matter.
bool pushContains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Messaging calls are recorded and remain unanswered until a test calls answer or answerAll. That
// lets a test look at the state between a request and its reply, which matters because topic
// records change on the reply.
class PushTopicsTest : public AppServicesTest {
protected:
    FirebaseMessagingManager& manager() { return FirebaseMessagingManager::shared(); }

    void storeSeason(std::int64_t season) {
        auto timer = std::make_shared<RLM_Timer>();
        timer->id_stagione = season;
        store(timer);
    }
    // The user 7 with a visible league per roster (league 100 + i, team 200 + i)
    // and a hidden league whose roster must not count.
    void storeUser(const std::vector<std::string>& rosters, const std::string& club = "Inter",
                   const std::string& birthYear = "1999") {
        logIn(7);
        auto user = std::make_shared<RLM_Utenti>();
        user->id = 7;
        user->squadra = club;
        user->nascita = birthYear;
        // The loop runs one step past the rosters, and that last step builds the hidden league.
        // With two rosters, leagues 100 and 101 are visible and league 102 is hidden, its team 202
        // holding player 99. An empty list leaves just the hidden league 100.
        for (std::size_t i = 0; i <= rosters.size(); ++i) {
            const bool hidden = i == rosters.size();
            auto league = std::make_shared<RLM_Drovo>();
            league->id = 100 + static_cast<std::int64_t>(i);
            // League and team are tied by this id alone; the team is stored as an object of its
            // own.
            league->id_squadra = 200 + static_cast<std::int64_t>(i);
            league->visibile = !hidden;
            user->drovo.append(league);
            auto team = std::make_shared<RLM_Fantasquadre>();
            team->id = 200 + static_cast<std::int64_t>(i);
            // The hidden step must not read rosters[i], since i then equals the size of the list.
            team->calciatori = hidden ? std::string("99") : rosters[i];
            store(team);
        }
        // Stored after the loop, when the user already holds the whole list of leagues.
        store(user);
    }
};

TEST_F(PushTopicsTest, TopicTableAndPreferences) {
    EXPECT_EQ(FirebaseMessagingManager::rawValue(PushTopic::live), "ios_brinpush");
    EXPECT_EQ(FirebaseMessagingManager::name(PushTopic::user), "user");
    EXPECT_EQ(FirebaseMessagingManager::preferenceKey(PushTopic::live), "PSHFNT");
    // The lookup takes the raw value with its prefix, not the short name, so "news" finds nothing.
    EXPECT_EQ(FirebaseMessagingManager::topicFromRaw("ios_news"), PushTopic::news);
    EXPECT_EQ(FirebaseMessagingManager::topicFromRaw("news"), std::nullopt);
    EXPECT_FALSE(FirebaseMessagingManager::isPushEnabled(PushTopic::news)) << "never written reads off";
    // Has to follow the check above, which needs a preference that was not written yet.
    manager().enableAllTopics();
    for (auto topic : FirebaseMessagingManager::allTopics) EXPECT_TRUE(FirebaseMessagingManager::isPushEnabled(topic));
}

TEST_F(PushTopicsTest, PlayerTopicsFollowTheRostersAndGoByTheirRecordedNames) {
    // Live is the one preference switched on; news and user stay unwritten and so read as off
    // further down.
    setPreference(PushTopic::live, true);
    storeSeason(2024);
    // Stored after 2024, yet the expected new names carry 2024: the season stored last is not what
    // decides.
    storeSeason(2023);
    // A roster is split at semicolons, and a piece that is no number, like "x", does not keep
    // player 20 from being read.
    storeUser({"10", "20;x"});
    // Old enough that the 30-second rule does not hold back player 10, whose topic is recorded but
    // is expected to be sent again.
    const auto hourAgo = fnd::Date::now() - 3600;
    // Four situations: a player still on a roster, one who has left, an earlier season's name for
    // a player still on a roster, and an opponent topic, which this path must leave alone.
    for (const char* name :
         {"ios_brinpush_2024_10", "ios_brinpush_2024_30", "ios_brinpush_2023_10", "ios_brinpush_vs_2024_12_77"})
        storeTopic(name, hourAgo);

    manager().refreshSubscriptions();
    auto sent = subscribed();
    EXPECT_TRUE(pushContains(sent, "ios_brinpush_2024_10"));
    EXPECT_TRUE(pushContains(sent, "ios_brinpush_2024_20"));
    EXPECT_FALSE(pushContains(sent, "ios_brinpush_2024_99")) << "a hidden league's roster";
    EXPECT_TRUE(pushContains(sent, "Brindavello-prod"));
    // The list holds player ids. Player 10 is missing from it because he is still on a roster,
    // although his 2023 topic is released all the same.
    EXPECT_TRUE(logged("Players To Remove: [30]"));
    auto gone = unsubscribed();
    EXPECT_TRUE(pushContains(gone, "ios_brinpush_2024_30"));
    EXPECT_TRUE(pushContains(gone, "ios_brinpush_2023_10")) << "an old season's name goes too";
    for (const auto& name : gone) EXPECT_EQ(name.find("77"), std::string::npos) << name;
    EXPECT_TRUE(pushContains(gone, "ios_news")) << "news is off";
    EXPECT_TRUE(pushContains(gone, "ios_user_7")) << "user is off";
    EXPECT_TRUE(logged("live status: true"));
    EXPECT_TRUE(logged("news status: false"));

    // Confirmations write and delete the topic records; until now there were just requests.
    answerAll();
    auto names = storedTopicNames();
    EXPECT_TRUE(pushContains(names, "ios_brinpush_2024_20"));
    EXPECT_FALSE(pushContains(names, "ios_brinpush_2024_30"));
    EXPECT_FALSE(pushContains(names, "ios_brinpush_2023_10"));
    EXPECT_TRUE(pushContains(names, "ios_brinpush_vs_2024_12_77"));
    EXPECT_TRUE(logged("Sottoscrizione su Firebase al topic ios_brinpush_2024_20 effettuata in modo corretto"));
    EXPECT_TRUE(logged("**** Disiscrizione da Firebase dal topic ios_brinpush_2024_30 effettuata in modo corretto"));

    // Within 30 seconds every confirmed topic is skipped.
    dispatch::TestMode::advance(29);
    // Marks where the second refresh begins, so that the loop below judges its calls alone.
    const auto before = messaging->calls().size();
    manager().refreshSubscriptions();
    // The club name is lowered for its topic: "Inter" gives ios_favoriteteam_inter.
    for (const char* name : {"ios_brinpush_2024_10", "ios_brinpush_2024_20", "Brindavello-prod", "ios_favoriteteam_inter"})
        EXPECT_TRUE(logged(std::string("Skip ") + name + " - Registrato meno di 30 secondi fa.")) << name;
    auto calls = messaging->calls();
    // No subscription may go out this time, but unsubscriptions for topics switched off are still
    // allowed.
    for (std::size_t i = before; i < calls.size(); ++i)
        EXPECT_EQ(calls[i].kind, services::RecordingMessaging::Kind::unsubscribe) << calls[i].topic;
}

TEST_F(PushTopicsTest, FailuresAreOnlyLoggedAndSentAgainNextTime) {
    setPreference(PushTopic::news, true);
    manager().refreshSubscriptions();
    ASSERT_TRUE(pushContains(subscribed(), "ios_news"));
    answerAll(fnd::Error("com.push", 3, {{fnd::Error::localizedDescriptionKey, "no network"}}));
    EXPECT_TRUE(logged("Errore durante la sottoscrizione all topic ios_news: no network"));
    // A failed subscription leaves no record, so the 30-second rule has nothing to go by and the
    // next refresh sends the topic again at once.
    EXPECT_TRUE(storedTopicNames().empty());
    const auto before = subscribed().size();
    manager().refreshSubscriptions();
    EXPECT_GT(subscribed().size(), before);
    // The general topic is the last one a refresh subscribes.
    EXPECT_EQ(subscribed().back(), "Brindavello-prod");
    EXPECT_EQ(loggedCount("Skip ios_news - Registrato meno di 30 secondi fa."), 0u);
}

// Live is left unwritten here and so counts as off. Player 10 is still on the roster and his topic
// was recorded just now, but neither saves it: the 30-second rule holds back subscriptions, not
// releases.
TEST_F(PushTopicsTest, LiveOffReleasesEveryRecordedPlayerTopicButOpponentOnes) {
    storeSeason(2024);
    storeUser({"10"});
    storeTopic("ios_brinpush_2024_10", fnd::Date::now());
    storeTopic("ios_brinpush_vs_2024_3_10", fnd::Date::now());
    manager().refreshSubscriptions();
    EXPECT_TRUE(pushContains(unsubscribed(), "ios_brinpush_2024_10"));
    EXPECT_FALSE(pushContains(unsubscribed(), "ios_brinpush_vs_2024_3_10"));
    EXPECT_FALSE(pushContains(subscribed(), "ios_brinpush_2024_10"));
}

TEST_F(PushTopicsTest, ProfileTopicsWithUserOnAndOff) {
    storeSeason(2024);
    storeUser({"10"}, "AC Milan", "1983");
    // The team of the first league wears sponsor 5; a league profile lists the user as administrator.
    auto realm = database();
    // Team 200 belongs to league 100, the visible one that storeUser builds from the single
    // roster.
    auto team = realm.object<RLM_Fantasquadre>(std::int64_t{200});
    // The team was read from the database, so it can be changed inside a write only.
    ASSERT_TRUE(realm
                    .write([&] {
                        auto meta = std::make_shared<RLM_Fantasquadre_Meta>();
                        meta->sponsor_id = 5;
                        (void)team->maglia_meta.set(meta);
                    })
                    .isSuccess());
    auto league = std::make_shared<RLM_Lega>();
    league->id = 101; // the hidden league counts for administration
    auto admin = std::make_shared<RLM_Lega_Admins>();
    // The key joins the league's id and the user's, while id below holds the user's alone.
    admin->pk = "101_7";
    admin->id = 7;
    league->admins.append(admin);
    store(league);
    // A sponsor topic of an earlier season, known to the manager through this record alone. It
    // stays while the user preference is on and goes once it is off.
    storeTopic("ios_sponsor_2023_4", fnd::Date::now() - 3600);

    setPreference(PushTopic::user, true);
    manager().refreshSubscriptions();
    auto sent = subscribed();
    EXPECT_TRUE(pushContains(sent, "ios_user_7"));
    EXPECT_TRUE(pushContains(sent, "ios_sponsor_2024_5"));
    // Upper case is lowered but the blank stays, so "AC Milan" becomes "ac milan".
    EXPECT_TRUE(pushContains(sent, "ios_favoriteteam_ac milan"));
    EXPECT_TRUE(pushContains(sent, "ios_rangeage_41-100"));
    EXPECT_TRUE(pushContains(sent, "ios_admin_true"));
    EXPECT_FALSE(pushContains(unsubscribed(), "ios_sponsor_2023_4"));

    answerAll();
    setPreference(PushTopic::user, false);
    // The answers have just recorded the subscriptions. Without moving past 30 seconds the second
    // refresh would skip ios_admin_true, and the count below would be 1 instead of 2.
    dispatch::TestMode::advance(60);
    manager().refreshSubscriptions();
    EXPECT_TRUE(pushContains(unsubscribed(), "ios_sponsor_2023_4"));
    EXPECT_TRUE(pushContains(unsubscribed(), "ios_sponsor_2024_5"));
    EXPECT_TRUE(pushContains(unsubscribed(), "ios_user_7"));
    // Held in a variable so that begin and end belong to the same list.
    const auto all = subscribed();
    EXPECT_EQ(std::count(all.begin(), all.end(), "ios_admin_true"), 2) << "profile topics are still subscribed";
}

TEST_F(PushTopicsTest, AgeBands) {
    // Some hours into 2024 on any device zone.
    dispatch::TestMode::advance(2 * 86400);
    struct Case {
        std::int64_t year;
        const char* topic;
    };
    // The age is 2024 minus the birth year, with no regard to month or day. The cases sit on the
    // borders: 2007 gives 17 and 2006 gives 18, 1999 gives 25 and 1998 gives 26, 1984 gives 40 and
    // 1983 gives 41. A year in the future falls into the lowest band, and year 0 into the highest
    // despite the 100 in its name.
    for (auto c : {Case{1999, "ios_rangeage_18-25"}, Case{1983, "ios_rangeage_41-100"}, Case{2030, "ios_rangeage_0-17"},
                   Case{2006, "ios_rangeage_18-25"}, Case{2007, "ios_rangeage_0-17"}, Case{1998, "ios_rangeage_26-40"},
                   Case{1984, "ios_rangeage_26-40"}, Case{0, "ios_rangeage_41-100"}})
        EXPECT_EQ(FirebaseMessagingManager::ageRangeTopic(c.year), c.topic) << c.year;

    // A birth year that is not purely digits gives no age topic at all; the leading blank in "
    // 1999" is not trimmed away.
    for (const char* birth : {"", "19x9", " 1999"}) {
        storeUser({}, "Inter", birth);
        // A new recorder for each round keeps earlier subscriptions out of the check. It must be
        // set in both places: the fixture reads `messaging`, while the manager sends through the
        // shared service.
        messaging = std::make_shared<services::RecordingMessaging>();
        services::Messaging::setShared(messaging);
        manager().refreshSubscriptions();
        for (const auto& name : subscribed())
            EXPECT_EQ(name.find("ios_rangeage_"), std::string::npos) << "birth year '" << birth << "'";
    }
}

// The player is the last part of the name, so the opponent topic gives 77 and not the 12 before
// it. A number at the end is not enough: the sponsor topic ends in 5 but belongs to no player.
TEST_F(PushTopicsTest, PlayerOfARecordedTopic) {
    auto topic = std::make_shared<NotificationTopicObject>();
    struct Case {
        const char* name;
        std::optional<std::int64_t> player;
    };
    for (auto c :
         {Case{"ios_brinpush_2024_10", 10}, Case{"ios_brinpush_vs_2024_12_77", 77}, Case{"ios_brinpush_2024_x", std::nullopt},
          Case{"ios_news", std::nullopt}, Case{"ios_sponsor_2024_5", std::nullopt}}) {
        topic->identifier = std::string(c.name);
        EXPECT_EQ(FirebaseMessagingManager::playerId(*topic), c.player) << c.name;
    }
}

TEST_F(PushTopicsTest, UnsubscribeAllTurnsEverythingOffAndGivesUpEveryRecordedTopic) {
    manager().enableAllTopics();
    storeTopic("ios_news", fnd::Date::now());
    storeTopic("ios_brinpush_vs_2024_3_10", fnd::Date::now());
    // Works from the recorded topics, not from the preferences: all were enabled, but just the two
    // recorded names are given up, the opponent one included.
    manager().unsubscribeAll();
    for (auto topic : FirebaseMessagingManager::allTopics) EXPECT_FALSE(FirebaseMessagingManager::isPushEnabled(topic));
    auto gone = unsubscribed();
    // Sorted because the order of the calls is not part of what is promised here.
    std::sort(gone.begin(), gone.end());
    EXPECT_EQ(gone, (std::vector<std::string>{"ios_brinpush_vs_2024_3_10", "ios_news"}));
    EXPECT_TRUE(ui::Application::shared().runningBackgroundTasks().empty()) << "no background task for these";
    // The index is the position of the call. Call 0 was for ios_news, as the logged failure below
    // shows, so that is the record which remains.
    answer(0, fnd::Error("com.push", 1, {{fnd::Error::localizedDescriptionKey, "down"}}));
    answer(1);
    EXPECT_EQ(storedTopicNames().size(), 1u) << "a failed unsubscription keeps its record";
    EXPECT_TRUE(logged("**** Errore durante la disiscrizione da Firebase dal topic ios_news: down"));
}

TEST_F(PushTopicsTest, LogoutGivesUpTheTopics) {
    manager().enableAllTopics();
    storeTopic("ios_news", fnd::Date::now());
    // Logging out has the same effect as unsubscribeAll: preferences go off and recorded topics
    // are given up.
    UserSessionManager::logout();
    EXPECT_FALSE(FirebaseMessagingManager::isPushEnabled(PushTopic::live));
    EXPECT_EQ(unsubscribed(), std::vector<std::string>{"ios_news"});
}

// -- One opponent record --

class OpponentSyncTest : public PushTopicsTest {
protected:
    // Sets what counts as current for the tests below: user 7, season 2024, day 12. Opponent
    // topics carry season, day and player, so player 10 on that day is ios_brinpush_vs_2024_12_10.
    void SetUp() override {
        PushTopicsTest::SetUp();
        logIn(7);
        TimerManager::shared().setSeasonId(2024);
        TimerManager::shared().setCurrentDay(12);
    }
    // Synchronises a frozen copy; the result once it comes.
    void sync(const std::string& id, std::optional<bool>& result) {
        auto live = storedRecord(id);
        // A failed assertion leaves this helper only; the calling test goes on with an empty
        // result.
        ASSERT_TRUE(live);
        // The callback may run long after this helper has returned, when a test answers the
        // messaging calls. The caller's result is held by reference and has to live until then.
        manager().syncOpponentNotification(live->frozenCopy(), [&result](bool ok) {
            // Tests whether the optional is empty, so a second call is caught even if the first
            // one reported false.
            EXPECT_FALSE(result) << "once";
            result = ok;
        });
    }
};

TEST_F(OpponentSyncTest, ASynchronisedActiveRecordIsDoneAtOnce) {
    makeRecord("a1", 7, 2024, 12, {10}, true, {"ios_brinpush_vs_2024_12_10"});
    std::optional<bool> result;
    sync("a1", result);
    // The result is there without an answer, because the callback ran within the call and nothing
    // had to be sent.
    EXPECT_EQ(result, true);
    EXPECT_TRUE(manager().activeOpponentNotificationsId().empty());
    EXPECT_TRUE(messaging->calls().empty());
}

TEST_F(OpponentSyncTest, MissingTopicsAreSubscribedAndLinked) {
    makeRecord("a1", 7, 2024, 12, {10, 11}, true, {"ios_brinpush_vs_2024_12_10"});
    std::set<std::string> seen;
    // Collects the ids as they are published, since the set of active ids is empty again by the
    // end of the test.
    auto subscription = manager().activeOpponentNotificationsIdObservable().subscribe(
        [&seen](const std::set<std::string>& ids) { seen.insert(ids.begin(), ids.end()); });
    std::optional<bool> result;
    sync("a1", result);
    EXPECT_FALSE(result);
    EXPECT_EQ(manager().activeOpponentNotificationsId(), std::set<std::string>{"a1"});
    // Player 10 is already linked, so just player 11 is requested.
    EXPECT_EQ(subscribed(), std::vector<std::string>{"ios_brinpush_vs_2024_12_11"});
    EXPECT_EQ(ui::Application::shared().runningBackgroundTasks().size(), 1u);
    answerAll();
    EXPECT_EQ(result, true);
    EXPECT_TRUE(manager().activeOpponentNotificationsId().empty());
    EXPECT_TRUE(seen.contains("a1"));
    EXPECT_TRUE(storedRecord("a1")->isSynchronized());
    EXPECT_TRUE(ui::Application::shared().runningBackgroundTasks().empty());
    // The manager is shared and outlives this test, while the callback refers to the local set
    // `seen`.
    subscription.dispose();
}

TEST_F(OpponentSyncTest, ASubscriptionOutlivingItsBackgroundTimeIsLogged) {
    makeRecord("a1", 7, 2024, 12, {11}, true);
    std::optional<bool> result;
    sync("a1", result);
    // Expiry ends the background task and logs it, but does not withdraw the request: the later
    // answer still links the topic.
    ui::Application::shared().expireBackgroundTasks();
    EXPECT_TRUE(logged("**** Sottoscrizione su Firebase al topic ios_brinpush_vs_2024_12_11 cancellata in background"));
    EXPECT_TRUE(ui::Application::shared().runningBackgroundTasks().empty());
    answerAll();
    EXPECT_EQ(result, true) << "the answer still counts";
    EXPECT_EQ(linkedTopics("a1"), std::vector<std::string>{"ios_brinpush_vs_2024_12_11"});
}

TEST_F(OpponentSyncTest, AFailedStepFinishesFalse) {
    makeRecord("a1", 7, 2024, 12, {10, 11}, true);
    std::optional<bool> result;
    sync("a1", result);
    ASSERT_EQ(messaging->calls().size(), 2u);
    answer(0);
    // Means that no result has come yet, one answer being open. The comparison with false below is
    // different: there the synchronisation has finished and failed.
    EXPECT_FALSE(result);
    answer(1, fnd::Error("com.push", 2));
    EXPECT_EQ(result, false);
    EXPECT_EQ(linkedTopics("a1"), std::vector<std::string>{"ios_brinpush_vs_2024_12_10"}) << "what succeeded stays";
}

TEST_F(OpponentSyncTest, AnInactiveRecordUnlinksSharedTopicsAndReleasesItsOwn) {
    // This active record shares the topic of player 10 with the one about to be released.
    makeRecord("other", 7, 2024, 13, {10}, true, {"ios_brinpush_vs_2024_12_10"});
    makeRecord("off", 7, 2024, 12, {10, 11}, false, {"ios_brinpush_vs_2024_12_10", "ios_brinpush_vs_2024_12_11"});
    std::optional<bool> result;
    sync("off", result);
    EXPECT_EQ(unsubscribed(), std::vector<std::string>{"ios_brinpush_vs_2024_12_11"}) << "the shared one stays subscribed";
    // The shared topic was unlinked at once, without a messaging call. The other link stays until
    // its unsubscription is confirmed, so a failure would not lose track of it.
    EXPECT_EQ(linkedTopics("off"), std::vector<std::string>{"ios_brinpush_vs_2024_12_11"});
    EXPECT_EQ(ui::Application::shared().runningBackgroundTasks().size(), 1u);
    ui::Application::shared().expireBackgroundTasks();
    EXPECT_TRUE(logged("**** Disiscrizione su Firebase al topic ios_brinpush_vs_2024_12_11 cancellata in background"));
    EXPECT_TRUE(ui::Application::shared().runningBackgroundTasks().empty());
    answerAll();
    EXPECT_EQ(result, true);
    EXPECT_TRUE(linkedTopics("off").empty());
    EXPECT_EQ(linkedTopics("other"), std::vector<std::string>{"ios_brinpush_vs_2024_12_10"});
    EXPECT_EQ(storedTopicNames(), std::vector<std::string>{"ios_brinpush_vs_2024_12_10"});
}

// Four records: one current, one of a past day, one of another user, and a current one that is
// switched off. The past record also holds the topic that the current record needs for player 10.
TEST_F(OpponentSyncTest, TheRefreshSubscribesCurrentRecordsAndReleasesExpiredOnes) {
    makeRecord("now", 7, 2024, 12, {10}, true);
    makeRecord("past", 7, 2024, 11, {10, 20}, true, {"ios_brinpush_vs_2024_11_20", "ios_brinpush_vs_2024_12_10"});
    makeRecord("stranger", 8, 2024, 12, {30}, true, {"ios_brinpush_vs_2024_12_30"});
    makeRecord("offNow", 7, 2024, 12, {40}, false, {"ios_brinpush_vs_2024_12_40"});
    dispatch::TestMode::advance(200);
    manager().refreshOpponentNotifications();
    // The topic is already linked to the past record, but not to "now", so it is subscribed for
    // that one and kept out of the releases below.
    EXPECT_EQ(subscribed(), std::vector<std::string>{"ios_brinpush_vs_2024_12_10"});
    auto gone = unsubscribed();
    std::sort(gone.begin(), gone.end());
    EXPECT_EQ(gone, (std::vector<std::string>{"ios_brinpush_vs_2024_11_20", "ios_brinpush_vs_2024_12_30"}))
        << "a topic a current record still needs survives; a switched-off current record is not expired";
}

// -- The one-off restore --

class TopicRestoreTest : public PushTopicsTest {
protected:
    void SetUp() override {
        PushTopicsTest::SetUp();
        // Copied before the main bundle is replaced, so that TearDown can put it back for the
        // tests that follow.
        previousBundle = *fnd::Bundle::main();
        fnd::Bundle::setMain(fnd::Bundle(fnd::Value::Object{{"API_KEY", fnd::Value("k")}}));
        RLM_Check check;
        auto host = std::make_shared<RLM_Check_Data>();
        host->cod = "host";
        // Directs the app's requests to the local server through the ordinary configuration entry
        // for the host.
        host->value = server.url("/");
        host->platform = "ALL";
        check.configuration.append(host);
        ConfigurationValues::shared().update(check);
    }
    void TearDown() override {
        server.stop();
        // An empty check removes the local server's address from the shared configuration, which
        // would otherwise outlast this test.
        ConfigurationValues::shared().update(RLM_Check());
        fnd::Bundle::setMain(previousBundle);
        PushTopicsTest::TearDown();
    }
    bool restored() const {
        // A flag that was never written counts as not restored.
        return fnd::UserDefaults::standard().boolValue(FirebaseMessagingManager::firstLoadKey).value_or(false);
    }

    // GoogleTest builds a new fixture for each test, so the request count starts at zero.
    LoopbackServer server;
    fnd::Bundle previousBundle;
};

TEST_F(TopicRestoreTest, WithoutTokenAReplyThatIsNoJSONStoresNothingYetTheRestoreIsDone) {
    server.route("/v1_notification/topics", Route(200, {}, "<html>"));
    messaging->receiveRegistrationToken(std::nullopt);
    dispatch::TestMode::runUntilIdle();
    // The request goes to a real local server, so the test waits for it to arrive instead of
    // counting on the test clock alone.
    ASSERT_TRUE(pumpUntil([&] { return server.requestCount() == 1; }));
    // A missing token does not stop the request; it is sent with an empty value.
    EXPECT_EQ(server.requests()[0].query, "token=");
    // The restore has turned every preference on.
    for (auto topic : FirebaseMessagingManager::allTopics) EXPECT_TRUE(FirebaseMessagingManager::isPushEnabled(topic));
    // Each round moves the test clock by a tenth of a second, so the one-second delay passes after
    // about ten rounds once the answer is in.
    ASSERT_TRUE(pumpUntil([&] {
        dispatch::TestMode::advance(0.1);
        return restored();
    })) << "set one second after the answer";
    EXPECT_TRUE(logged("Refreshing Subscription Status"));
    EXPECT_TRUE(storedTopicNames().empty());

    // Never again.
    messaging->receiveRegistrationToken(std::string("tok"));
    dispatch::TestMode::runUntilIdle();
    // Goes well past the one-second delay, giving a second restore time to show up before the
    // count is compared.
    dispatch::TestMode::advance(2);
    EXPECT_EQ(server.requestCount(), 1u);
}

TEST_F(TopicRestoreTest, TheServersTopicsAreRecordedBeforeTheRefresh) {
    server.route("/v1_notification/topics",
                 Route(200, {{"timestamp", "1700000000"}},
                       R"({"details":{"topics":[{"identifier":"ios_news","date":700000000}]}})", "application/json"));
    messaging->receiveRegistrationToken(std::string("tok-1"));
    ASSERT_TRUE(pumpUntil([&] {
        dispatch::TestMode::advance(0.1);
        return restored();
    }));
    // The flag is set after the answer, so a first request is certain to exist here.
    EXPECT_EQ(server.requests()[0].query, "token=tok-1");
    EXPECT_TRUE(pushContains(storedTopicNames(), "ios_news"));
    EXPECT_EQ(database().objects<ServiceStateObject>().size(), 0u) << "a reply for a token is never kept";
    // Either outcome will do: the refresh has to have dealt with ios_news, by skipping it as
    // recent or by subscribing it again.
    EXPECT_TRUE(logged("Skip ios_news - Registrato meno di 30 secondi fa.") || pushContains(subscribed(), "ios_news"));
}

} // namespace
