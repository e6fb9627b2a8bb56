// The current-league context on a real database file: the competition a
// league selects, the administrator flags, the threads and order of the
// emissions, one session value per load, and what a reset clears.
#include <gtest/gtest.h>

#include <thread>

#include "Core/Manager/LeagueInfo/LeagueSessionInfo.hpp"
#include "Core/Persistence/Objects/MarketsPlaySmartAuctionObject.hpp"
#include "Core/Persistence/Objects/OpponentNotificationObject.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Calciatori.hpp"
#include "LeagueTestSupport.hpp"
#include "Platform/Rx/BehaviorSubject.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo::test {
namespace {

using LeagueContextTest = LeagueTest;

// One row of the selection table: what is stored, which competition is asked for and which one the
// login must end up with.
struct ChoiceCase {
    const char* name;
    std::string order;                         // the entry's ordine_comp
    std::vector<CompetitionEntry> listed;      // the profile's competitions
    std::vector<CompetitionEntry> storedAlone; // stored, not in the profile
    std::int64_t requested;
    std::int64_t expected;
};

// A requested competition stands only if it is in the league's order; otherwise the first of the
// order is taken. The choice must also be a live competition of this league, or else the first
// live one of the order is used. With "103;101", asking for 102 gives 103; with "104;101" and 104
// eliminated, the result is 101. Without an order the profile's list is used, and 0 means that
// nothing is left to choose.
TEST_F(LeagueContextTest, TheCompetitionALeagueSelects) {
    const std::vector<CompetitionEntry> three = {{101, "Zeta"}, {102, "Alfa"}, {103, "Beta"}};
    const std::vector<ChoiceCase> cases = {
        {"a valid request stands", "103;101", three, {}, 101, 101},
        {"0 takes the first of the order", "103;101", three, {}, 0, 103},
        {"-1 takes the first of the order", "103;101", three, {}, -1, 103},
        {"a request not in the order takes its first", "103;101", three, {}, 102, 103},
        {"without an order: the profile's live competitions in list order", "", three, {}, -1, 101},
        {"an eliminated first of the order falls back to the ordered list",
         "104;101",
         {{101, "Zeta"}, {102, "Alfa"}, {104, "Eta", true}},
         {},
         -1,
         101},
        {"another league's competition falls back to the ordered list",
         "105;102",
         three,
         {{105, "Omega", false, 1, 0, 99}},
         105,
         102},
        {"only eliminated competitions give 0", "", {{106, "Uno", true}, {107, "Due", true}}, {}, -1, 0},
    };
    // The case with only eliminated competitions has to stay last: the checks after the loop load
    // the context from the login and the competitions it leaves behind.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto realmHandle = realm();
        ASSERT_TRUE(realmHandle
                        .write([&] {
                            // Competitions, leagues and profiles are removed together, because
                            // rows left by one case would be candidates in the next. The login
                            // stays, as loadCurrentLeague needs one to write to.
                            realmHandle.removeAll<RLM_Competizioni>();
                            realmHandle.removeAll<RLM_Lega>();
                            realmHandle.removeAll<RLM_Drovo>();
                        })
                        .isSuccess());
        storeProfile(12, 1, c.listed);
        for (const auto& alone : c.storedAlone) storeCompetition(alone);
        auto league = storeEntry(12, c.order);
        // This step writes the choice to the login only. The shared context does not follow until
        // load is called, so the checks here read the login.
        ASSERT_TRUE(LeagueInfo::loadCurrentLeague(*league, c.requested));
        EXPECT_EQ(login()->id_competizione(), c.expected);
        EXPECT_EQ(login()->id_lega(), 12);
        EXPECT_EQ(login()->legatoken(), "token-12");
    }
    // With only eliminated competitions the context has no competition type.
    LeagueInfo::shared().load();
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(LeagueInfo::shared().competitionIdentifier(), 0);
    EXPECT_EQ(LeagueInfo::shared().competitionType(), CompetitionType::none);
}

TEST_F(LeagueContextTest, WithoutLoginNothingIsStored) {
    RLM_Login::replace(0, "", "", "");
    auto realmHandle = realm();
    // The login is removed altogether, not just emptied: without a record to write to,
    // loadCurrentLeague reports failure.
    ASSERT_TRUE(realmHandle.write([&] { realmHandle.removeAll<RLM_Login>(); }).isSuccess());
    EXPECT_FALSE(LeagueInfo::loadCurrentLeague(*entry(12), -1));
}

// The stored flags are expected in the login, the context flags from LeagueInfo. They are listed
// apart because they differ for the main administrator.
struct FlagsCase {
    const char* name;
    std::vector<AdminSpec> admins;
    bool storedAdmin, storedSuper, contextAdmin, contextSuper;
};

// In the login the two flags exclude each other: the main administrator, kind 0, is stored as
// super administrator and not as administrator. The context counts that user as both. In the
// "member" case kind 0 belongs to another user, so only the current user's own entry matters.
TEST_F(LeagueContextTest, AdministratorFlagsInTheLoginAndInTheContext) {
    const std::vector<FlagsCase> cases = {
        {"main administrator", {{7, 1, "Other"}, {userId, 0, "Mario"}}, false, true, true, true},
        {"administrator of kind 1", {{userId, 1, "Mario"}}, true, false, true, false},
        {"member", {{7, 0, "Other"}}, false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        storeProfile(12, 2, {{101, "Campionato", false, 4}}, c.admins);
        auto league = storeEntry(12, "101");
        makeCurrent(*league);
        EXPECT_EQ(login()->is_admin(), c.storedAdmin);
        EXPECT_EQ(login()->is_superadmin(), c.storedSuper);
        EXPECT_EQ(LeagueInfo::shared().isCurrentUserAdmin(), c.contextAdmin);
        EXPECT_EQ(LeagueInfo::shared().isCurrentUserSuperAdmin(), c.contextSuper);
        // The raw values stored above come back as types: league type 2 as velandra and
        // competition type 4 as groups.
        EXPECT_EQ(LeagueInfo::shared().leagueType(), LeagueType::velandra);
        EXPECT_EQ(LeagueInfo::shared().competitionType(), CompetitionType::groups);
        EXPECT_EQ(LeagueInfo::shared().teamIdentifier(), 120);
        EXPECT_EQ(LeagueInfo::shared().jwt(), "jwt-12");
        EXPECT_EQ(login()->tipo_lega(), 2);
    }
}

// Without a stored profile a load must leave the context whole, not half moved to the new league.
TEST_F(LeagueContextTest, LoadWithoutTheStoredProfileChangesNothing) {
    storeProfile(12, 1, {{101, "Campionato"}});
    makeCurrent(*storeEntry(12, "101"));
    ASSERT_EQ(LeagueInfo::shared().leagueIdentifier(), 12);
    // The login moves to a league whose profile is not stored.
    ASSERT_TRUE(LeagueInfo::loadCurrentLeague(*storeEntry(13), -1));
    // The login now names league 13 while the context still holds 12. The load finds no profile
    // for 13 and keeps both the league and its competition.
    LeagueInfo::shared().load();
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(LeagueInfo::shared().leagueIdentifier(), 12);
    EXPECT_EQ(LeagueInfo::shared().competitionIdentifier(), 101);
}

TEST_F(LeagueContextTest, CompetitionValuesReachTheMainQueueLaterTheOthersAtOnce) {
    storeProfile(12, 2, {{101, "Campionato", false, 10}});
    auto league = storeEntry(12, "101");
    ASSERT_TRUE(LeagueInfo::loadCurrentLeague(*league, -1));

    auto& info = LeagueInfo::shared();
    std::vector<std::string> seen;
    rx::DisposeBag bag;
    // Each subject sends its held value at the moment of subscription. One flag per subject drops
    // that first value, so the list holds only what the load emits.
    bool skipFirst[4] = {true, true, true, true};
    auto record = [&](int index, std::string text) {
        // The exchange returns the old flag and clears it in one step: true for the first value,
        // which is dropped, and false from then on.
        if (std::exchange(skipFirst[index], false)) return;
        seen.push_back(std::move(text));
    };
    info.competitionIdentifierSubject()
        .subscribe([&](std::int64_t v) { record(0, "competition " + std::to_string(v)); })
        .disposed(bag);
    info.competitionTypeSubject()
        .subscribe([&](CompetitionType t) { record(1, "type " + std::to_string(toRaw(t))); })
        .disposed(bag);
    info.leagueIdentifierSubject().subscribe([&](std::int64_t v) { record(2, "league " + std::to_string(v)); }).disposed(bag);
    info.leagueTypeSubject().subscribe([&](LeagueType t) { record(3, "mode " + std::to_string(toRaw(t))); }).disposed(bag);

    info.load();
    // The identifier and type are assigned at once; their emission is queued.
    EXPECT_EQ(info.competitionIdentifier(), 101);
    // The competition can already be read as 101, yet only the league and its mode have been
    // emitted. A subscriber to one of these can read the new competition before the competition's
    // own subject has sent it.
    EXPECT_EQ(seen, (std::vector<std::string>{"league 12", "mode 2"}));
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(seen, (std::vector<std::string>{"league 12", "mode 2", "competition 101", "type 10"}));

    // A load on another thread emits the four on that thread.
    std::thread::id emittedOn;
    // The held value is skipped here too, so the thread id is written only by the load on the
    // worker.
    auto teamSubscription = info.teamIdentifierSubject().asObservable().skip(1).subscribe(
        [&](std::int64_t) { emittedOn = std::this_thread::get_id(); });
    std::thread worker([&] { info.load(); });
    // The id is taken before the join, because a joined thread object no longer has one. The join
    // also makes the worker's write to emittedOn complete before it is compared.
    const auto workerId = worker.get_id();
    worker.join();
    EXPECT_EQ(emittedOn, workerId);
    // The shared context outlives the test, so the subscription has to end before the local
    // variable it writes to is gone.
    teamSubscription.dispose();
}

// A load changes several fields, two of them later through the main queue, yet subscribers must
// get one complete value and no partly updated ones in between.
TEST_F(LeagueContextTest, OneSessionValuePerLoad) {
    storeProfile(12, 2, {{101, "Campionato", false, 10}});
    auto league = storeEntry(12, "101");
    ASSERT_TRUE(LeagueInfo::loadCurrentLeague(*league, -1));
    std::vector<LeagueSessionInfo> values;
    rx::DisposeBag bag;
    LeagueInfo::shared().sessionInfo().subscribe([&](const LeagueSessionInfo& v) { values.push_back(v); }).disposed(bag);
    dispatch::TestMode::advance(0.01);
    ASSERT_EQ(values.size(), 1u) << "the values held at subscription, once";
    LeagueInfo::shared().load();
    // The queue runs first, because the competition and its type are emitted from there; the clock
    // then moves a little before the values are counted.
    dispatch::TestMode::runUntilIdle();
    dispatch::TestMode::advance(0.01);
    ASSERT_EQ(values.size(), 2u);
    // The expected value holds the new competition, its type, the league, the league's mode and
    // the team together; type 10 in the stored entry is battleRoyale.
    EXPECT_EQ(values.back(), (LeagueSessionInfo{101, CompetitionType::battleRoyale, 12, LeagueType::velandra, 120}));
}

TEST_F(LeagueContextTest, SwitchingCompetitionWritesTheLoginAndLeavesTheLeague) {
    storeProfile(12, 1, {{101, "Campionato"}, {102, "Coppa", false, 10}});
    makeCurrent(*storeEntry(12, "101;102"));
    ASSERT_EQ(LeagueInfo::shared().competitionIdentifier(), 101);
    // Found by league and competition, so the entry handed to the switch is the stored one of
    // league 12.
    auto cup = RLM_Competizioni::find(12, 102);
    ASSERT_TRUE(cup);
    // The login and the context are both checked right after the call, without running the queue:
    // the switch takes effect before it returns, and only emissions may come later.
    LeagueInfo::shared().switchCompetition(*cup);
    EXPECT_EQ(login()->id_competizione(), 102);
    EXPECT_EQ(LeagueInfo::shared().competitionIdentifier(), 102);
    EXPECT_EQ(LeagueInfo::shared().competitionType(), CompetitionType::battleRoyale);
    EXPECT_EQ(LeagueInfo::shared().leagueIdentifier(), 12);
    EXPECT_TRUE(logged("Competition Switched - Current: Coppa"));
}

// Each round stores everything again, since the reset of the round before has removed the league
// data. Both depths must clear the same league data and differ only in the alerts and the followed
// auctions.
TEST_F(LeagueContextTest, ResetClearsTheLeagueDataAndTheDeepOptionTheAlerts) {
    for (bool all : {false, true}) {
        SCOPED_TRACE(all ? "all" : "league data only");
        storeProfile(12, 2, {{101, "Campionato"}});
        makeCurrent(*storeEntry(12, "101"));
        auto alert = std::make_shared<OpponentNotificationObject>();
        alert->_id = "alert";
        RealmManager::shared().saveObject(alert);
        auto followed = std::make_shared<MarketsPlaySmartAuctionObject>();
        followed->id = MarketsPlaySmartAuctionObject::key("a1", 3, 12, "m1", "A");
        followed->auctionId = "a1";
        RealmManager::shared().saveObject(followed);
        auto player = std::make_shared<RLM_Calciatori>();
        // A player with a role shows that a reset changes this record without deleting it.
        player->id = 5;
        player->ruolo = "Dc";
        RealmManager::shared().saveObject(player);

        LeagueInfo::shared().reset(all);
        // The competition subject is updated through the queue, so its held value can be compared
        // with 0 only after this.
        dispatch::TestMode::runUntilIdle();
        EXPECT_EQ(LeagueInfo::shared().leagueIdentifier(), 0);
        EXPECT_EQ(LeagueInfo::shared().competitionIdentifier(), 0);
        // With no league the type falls back to classic, so this value alone does not tell that a
        // league is loaded.
        EXPECT_EQ(LeagueInfo::shared().leagueType(), LeagueType::classic);
        EXPECT_EQ(LeagueInfo::shared().jwt(), "");
        EXPECT_EQ(LeagueInfo::shared().competitionIdentifierSubject().value().value(), 0);
        EXPECT_FALSE(RLM_Lega::current());
        EXPECT_FALSE(RLM_Drovo::find(12));
        EXPECT_TRUE(login()) << "the login survives";
        // The plain reset keeps the one stored alert and only the deep one removes it; the
        // followed auction goes the same way.
        EXPECT_EQ(realm().objects<OpponentNotificationObject>().size(), all ? 0u : 1u);
        EXPECT_EQ(realm().objects<MarketsPlaySmartAuctionObject>().size(), all ? 0u : 1u)
            << "a logout keeps the followed auctions";
        // The player is still found under id 5, but the role "Dc" has become empty: the role is
        // treated as league data, the player is not.
        EXPECT_EQ(realm().object<RLM_Calciatori>(std::int64_t{5})->ruolo(), "");
    }
}

} // namespace
} // namespace drovo::test
