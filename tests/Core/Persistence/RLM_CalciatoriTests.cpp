// The player helpers every feature uses: price, vote source, photo address,
// roles, age, listed players in both modes and the players held by teams,
// over a real database and the current login's league options.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Core/Manager/ConfigurationValues.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/App/RLM_Check.hpp"
#include "Core/Persistence/Schemas/App/RLM_Login.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni_OpzioniCalcolo.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni_OpzioniCalcolo_Fonte.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni_OpzioniRose.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Calciatori.hpp"
#include "Core/Persistence/Schemas/Players/RLM_CalciatoriPrice.hpp"
#include "PersistenceFixture.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Foundation/TimeZone.hpp"

using drovo::ConfigurationValues;
using drovo::PlayerRole;
using drovo::RealmManager;
using drovo::RLM_Calciatori;
using drovo::RLM_Check;
using drovo::RLM_Check_Data;
using drovo::RLM_DrovoOpzioni;
using drovo::RLM_DrovoOpzioni_OpzioniCalcolo;
using drovo::RLM_DrovoOpzioni_OpzioniCalcolo_Fonte;
using drovo::RLM_DrovoOpzioni_OpzioniRose;
using drovo::RLM_Fantasquadre;
using drovo::RLM_Login;
using drovo::StoredPlayerOptions;

namespace {

// Logins and options in the tests below use this league. Another league is written as
// playersLeague + 1, that is 13, so a helper that ignored the league id would pick up data the
// expected values exclude.
constexpr std::int64_t playersLeague = 12;

// The static helpers build the state the player helpers read: login() and storeOptions() write
// through the shared RealmManager, while player() only returns an object in memory. The price,
// vote, image, role and age tests call methods on such unsaved players, and the list tests save
// them first.
class PlayerHelpersTest : public drovo::test::PersistenceTest {
protected:
    // ConfigurationValues is a shared instance, so a base address set by one test would still be
    // there in the next. Updating it with an empty RLM_Check clears it, before the base class
    // takes the database down.
    void TearDown() override {
        ConfigurationValues::shared().update(RLM_Check());
        PersistenceTest::TearDown();
    }

    // RLM_Login::replace leaves the league fields at their defaults, so league and team are
    // written in a second step on the stored record. Calling this again replaces the earlier
    // login, which lets a loop change the own team for each case. An ASSERT that fails here leaves
    // only this helper, and the calling test goes on.
    static void login(std::int64_t league, std::int64_t team = 0) {
        ASSERT_TRUE(RLM_Login::replace(3, "u", "t", "s"));
        auto realm = RealmManager::shared().realm();
        ASSERT_TRUE(realm);
        auto current = RLM_Login::current(realm);
        RealmManager::updateFields(*realm, [&] {
            current->id_lega = league;
            current->id_squadra = team;
        });
    }

    // The league's options; each part only when given.
    struct Options {
        // An empty optional means the part is not stored at all, which is different from storing
        // it with a default value. Several tests depend on that difference.
        std::optional<std::int64_t> credits;
        std::optional<bool> samePlayers;
        bool calculation = false;
        std::optional<std::int64_t> voteSource;
    };
    static Options budget(std::int64_t credits, std::optional<bool> samePlayers = std::nullopt) {
        Options o;
        o.credits = credits;
        o.samePlayers = samePlayers;
        return o;
    }
    // With no argument the calculation part is stored without its source record. The same call
    // also serves as options that exist but have no roster part.
    static Options calculation(std::optional<std::int64_t> voteSource = std::nullopt) {
        Options o;
        o.calculation = true;
        o.voteSource = voteSource;
        return o;
    }
    // Builds only the parts that were asked for and leaves the other pointers unset. budget(500)
    // gives a roster part with crediti 500 and calciatori_uguali false, and no calculation part.
    // calculation(2) gives a calculation part whose fonte has fonte_voti 2, and no roster part.
    // The league id is repeated in each nested record.
    static void storeOptions(std::int64_t league, const Options& given) {
        auto options = std::make_shared<RLM_DrovoOpzioni>();
        options->id_lega = league;
        if (given.credits || given.samePlayers) {
            auto rosters = std::make_shared<RLM_DrovoOpzioni_OpzioniRose>();
            rosters->id_lega = league;
            // Reached with no credits when only samePlayers was given; 1000 is the budget at which
            // a price equals its XEV value.
            rosters->crediti = given.credits.value_or(1000);
            rosters->calciatori_uguali = given.samePlayers.value_or(false);
            options->opzioni_rose = rosters;
        }
        if (given.calculation || given.voteSource) {
            auto calculation = std::make_shared<RLM_DrovoOpzioni_OpzioniCalcolo>();
            calculation->id_lega = league;
            if (given.voteSource) {
                auto source = std::make_shared<RLM_DrovoOpzioni_OpzioniCalcolo_Fonte>();
                source->id_lega = league;
                source->fonte_voti = *given.voteSource;
                calculation->fonte = source;
            }
            options->opzioni_calcolo = calculation;
        }
        RealmManager::shared().saveObject(options);
    }

    // Sets the identity, the role and quotation of both modes, and the withdrawn mark. The price,
    // vote, image and birth date fields keep their defaults, so each test fills in those it reads.
    // A withdrawn value of 0 makes a listed player, 1 one that the lists leave out.
    static std::shared_ptr<RLM_Calciatori> player(std::int64_t id, const char* name, const char* classicRole,
                                                  const char* velandraRole, std::int64_t classicQuote, std::int64_t velandraQuote,
                                                  std::int64_t withdrawn = 0) {
        auto p = std::make_shared<RLM_Calciatori>();
        p->id = id;
        p->n = name;
        p->r_f = classicRole;
        p->r_ma = velandraRole;
        p->ca_f = classicQuote;
        p->ca_ma = velandraQuote;
        p->ced = withdrawn;
        return p;
    }

    // The held players are one text of ids separated by semicolons, such as "3;4;2".
    static void storeTeam(std::int64_t id, std::int64_t league, const char* name, const char* division, const char* players) {
        auto team = std::make_shared<RLM_Fantasquadre>();
        team->id = id;
        team->id_lega = league;
        team->nome = name;
        team->divisione = division;
        team->calciatori = players;
        RealmManager::shared().saveObject(team);
    }

    // Reduces a list to its ids in the same order, so one comparison checks both membership and
    // sorting.
    static std::vector<std::int64_t> ids(const std::vector<std::shared_ptr<RLM_Calciatori>>& players) {
        std::vector<std::int64_t> out;
        for (const auto& p : players) out.push_back(p->id());
        return out;
    }
};

} // namespace

// The price is the XEV value times the budget over 1000, rounded to the nearest whole number with
// an exact half going down, and at least 1. With XEV 17 and budget 501 that is 8.517, so 9; with
// budget 500 it is 8.5, so 8. The halves 25.5 and 1.5 are there because rounding halves to the
// even number would give 26 and 2, while 8.5 and 2.5 could not tell the two rules apart.
TEST_F(PlayerHelpersTest, PriceScalesToTheBudgetAndRoundsExactHalvesTowardZero) {
    struct Case {
        const char* name;
        std::optional<std::int64_t> credits; // none: the league has no roster options
        std::int64_t xev;
        std::int64_t expected;
    };
    const Case cases[] = {
        {"no roster options: budget 1000", std::nullopt, 17, 17},
        {"budget 1000", 1000, 17, 17},
        {"8.5 rounds to 8", 500, 17, 8},
        {"2.5 rounds to 2", 500, 5, 2},
        {"25.5 rounds to 25", 1500, 17, 25},
        {"8.517 rounds to 9", 501, 17, 9},
        {"8.483 rounds to 8", 499, 17, 8},
        {"1.5 rounds to 1", 500, 3, 1},
        {"zero is raised to 1", 1000, 0, 1},
        {"a negative value is raised to 1", 1000, -5, 1},
    };
    login(playersLeague);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case's options go first, so that a single record for the league decides the
        // budget.
        RealmManager::shared().deleteAll<RLM_DrovoOpzioni>();
        // A case without credits still stores an options record, one with no roster part. The test
        // below covers a league with no record at all.
        storeOptions(playersLeague, c.credits ? budget(*c.credits) : calculation());
        // Each mode reads its own XEV value.
        auto classic = player(1, "P", "D", "Dc", 0, 0);
        // The other mode's field holds 400, which at a budget of 500 would cost 200. Reading the
        // wrong field therefore fails in each case.
        classic->xev_f = c.xev;
        classic->xev_ma = 400;
        EXPECT_EQ(classic->price(false), c.expected);
        auto velandra = player(2, "V", "D", "Dc", 0, 0);
        velandra->xev_f = 400;
        velandra->xev_ma = c.xev;
        EXPECT_EQ(velandra->price(true), c.expected);
        // A list reads the options once and passes the budget along for each player; this must
        // give the same price as price(), which finds the budget itself.
        EXPECT_EQ(storedPlayerPrice(*classic, false, StoredPlayerOptions::current().priceBudget), c.expected);
    }
}

// The same unsaved player is priced three times while the database changes around it, so the
// budget must be looked up at each call and not kept in the player.
TEST_F(PlayerHelpersTest, PriceWithoutLoginOrOptionsUsesABudgetOf1000) {
    auto p = player(1, "P", "D", "Dc", 0, 0);
    p->xev_f = 17;
    EXPECT_EQ(p->price(false), 17) << "no login";
    login(playersLeague);
    EXPECT_EQ(p->price(false), 17) << "no options";
    // The login is for league 12 and these options for league 13. Had their budget of 500 been
    // used, the price would be 8 and not 17.
    storeOptions(playersLeague + 1, budget(500));
    EXPECT_EQ(p->price(false), 17) << "another league's options do not count";
}

// Source 2 selects the fields ending in A and source 3 those ending in I. Anything else, including
// a missing record at any level and the values 1 and 5, falls back to the fields without a suffix.
TEST_F(PlayerHelpersTest, VoteSourceOfTheCurrentLeaguePicksTheFields) {
    struct Case {
        const char* name;
        std::optional<Options> options; // none: no options stored
        std::int64_t games;
        double vote;
        double fantasyVote;
    };
    const Case cases[] = {
        {"no options", std::nullopt, 30, 6.5, 7.0},        {"no calculation options", budget(1000), 30, 6.5, 7.0},
        {"no source record", calculation(), 30, 6.5, 7.0}, {"source 2", calculation(2), 29, 6.1, 7.1},
        {"source 3", calculation(3), 28, 6.2, 7.2},        {"source 5", calculation(5), 30, 6.5, 7.0},
        {"source 1", calculation(1), 30, 6.5, 7.0},
    };
    auto p = player(1, "P", "D", "Dc", 0, 0);
    // The three variants of each figure differ, so a mix-up between sources shows in the expected
    // value. With source 2, for instance, the result must be 29 games, 6.1 and 7.1 together.
    p->pgv = 30;
    p->pgvA = 29;
    p->pgvI = 28;
    p->mv = 6.5;
    p->mvA = 6.1;
    p->mvI = 6.2;
    p->mfv = 7.0;
    p->mfvA = 7.1;
    p->mfvI = 7.2;
    login(playersLeague);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RealmManager::shared().deleteAll<RLM_DrovoOpzioni>();
        // A case with no options stores nothing, while one with budget(1000) stores a record that
        // lacks the calculation part. Both must end at the default fields.
        if (c.options) storeOptions(playersLeague, *c.options);
        EXPECT_EQ(p->playedGames(), c.games);
        EXPECT_DOUBLE_EQ(p->averageVote(), c.vote);
        EXPECT_DOUBLE_EQ(p->averageFantasyVote(), c.fantasyVote);
        // The same through the options a list reads once.
        const auto options = StoredPlayerOptions::current();
        EXPECT_EQ(storedPlayerPlayedGames(*p, options), c.games);
        EXPECT_DOUBLE_EQ(storedPlayerAverageVote(*p, options), c.vote);
        EXPECT_DOUBLE_EQ(storedPlayerAverageFantasyVote(*p, options), c.fantasyVote);
    }
}

// The address is the base, a slash, img, ".png?" and v joined as they are. With no base the result
// starts at the slash, and with an empty v it still ends in the question mark.
TEST_F(PlayerHelpersTest, ImageAddressIsTheConfiguredBaseImageAndVersion) {
    auto p = player(1, "P", "D", "Dc", 0, 0);
    p->img = "1234";
    p->v = "7";
    EXPECT_EQ(p->imageURL(), "/1234.png?7") << "no configured base";

    RLM_Check check;
    // The base is the value of the configuration entry whose cod is "campioncini".
    auto entry = std::make_shared<RLM_Check_Data>();
    entry->cod = "campioncini";
    entry->value = "B";
    entry->platform = "ALL";
    check.configuration.append(entry);
    // The player is not touched between the two checks: its address changes because the base is
    // read from the shared values at each call.
    ConfigurationValues::shared().update(check);
    EXPECT_EQ(p->imageURL(), "B/1234.png?7");
    // The space stays a space in the result, so a caller gets the text exactly as stored and not a
    // percent-encoded address.
    p->img = "a b";
    p->v = "";
    EXPECT_EQ(p->imageURL(), "B/a b.png?") << "nothing is escaped";
}

// A ruolo that is not empty is split at the semicolons and used for both modes, in the order
// written. "Dc;X;Dd" gives Dc and Dd, because X is no known role and is dropped. An empty ruolo
// leaves each mode its own field, here C from r_f and M from r_ma.
TEST_F(PlayerHelpersTest, TheLeaguesRoleOverrideReplacesBothModesRoles) {
    struct Case {
        const char* ruolo;
        std::vector<PlayerRole> classic;
        std::vector<PlayerRole> velandra;
    };
    const Case cases[] = {
        {"W", {PlayerRole::W}, {PlayerRole::W}},
        {"", {PlayerRole::C}, {PlayerRole::M}},
        {"Dc;X;Dd", {PlayerRole::Dc, PlayerRole::Dd}, {PlayerRole::Dc, PlayerRole::Dd}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ruolo);
        auto p = player(1, "P", "C", "M", 0, 0);
        p->ruolo = c.ruolo;
        EXPECT_EQ(p->roles(false), c.classic);
        EXPECT_EQ(p->roles(true), c.velandra);
    }
}

namespace {

// On the virtual clock, whose wall time each case sets, and in the zone each case names.
class AgeTextTest : public PlayerHelpersTest {
protected:
    // The virtual clock is switched on after the base set-up, and TearDown undoes the steps in the
    // opposite order.
    void SetUp() override {
        PlayerHelpersTest::SetUp();
        dispatch::TestMode::enable();
    }
    // Zone and clock are set for the whole process. Without this reset, later tests would run in
    // the last case's zone and at its wall time.
    void TearDown() override {
        fnd::TimeZone::setCurrent(std::nullopt);
        dispatch::TestMode::disable();
        PlayerHelpersTest::TearDown();
    }
};

} // namespace

// The birth date is a server time in UTC; the whole years count on the
// device's calendar in the device's zone.
TEST_F(AgeTextTest, CountsWholeYearsInTheDevicesZone) {
    // An empty expected text means the birth date was refused: a date that cannot be read gives no
    // age, and not "0".
    struct Case {
        const char* name;
        const char* zone;
        const char* birth;
        double now; // seconds since 1970
        const char* expected;
    };
    constexpr double june10th2025 = 1749513600;          // 2025-06-10T00:00:00Z
    constexpr double june20th2025 = 1750377600;          // 2025-06-20T00:00:00Z
    constexpr double june14th2025At22 = 1749938400;      // 2025-06-14T22:00:00Z, midnight in Rome
    constexpr double october28th2025At2315 = 1761693300; // 2025-10-28T23:15:00Z, 00:15 of the 29th in Rome
    // Two results need working out. The leap day case is born at midnight of 29 February 2024 in
    // Rome and read at midnight of 1 March 2025, so one year is complete. The future case lies two
    // years and five days ahead, and the count is cut toward zero, so it gives "-2" and not "-3".
    // The refused dates show that the text must have exactly the form of date, T and time, with
    // each field in its range and no sign or zone.
    const Case cases[] = {
        {"before the birthday", "Europe/Rome", "2000-06-15T00:00:00", june10th2025, "24"},
        {"after the birthday", "Europe/Rome", "2000-06-15T00:00:00", june20th2025, "25"},
        {"a second before midnight of the birthday in Rome", "Europe/Rome", "2000-06-14T22:00:00", june14th2025At22 - 1, "24"},
        {"midnight of the birthday in Rome", "Europe/Rome", "2000-06-14T22:00:00", june14th2025At22, "25"},
        // Born at 00:30 summer time, now 00:15 winter time of the same day: the hour has not come yet in Rome.
        {"the birthday's hour in Rome, summer time then", "Europe/Rome", "2000-10-28T22:30:00", october28th2025At2315, "24"},
        {"the same instants in UTC", "UTC", "2000-10-28T22:30:00", october28th2025At2315, "25"},
        {"a leap day, the next year", "Europe/Rome", "2024-02-28T23:00:00", 1740783600 /* 2025-03-01 in Rome */, "1"},
        {"less than a year", "Europe/Rome", "2025-01-01T00:00:00", june10th2025, "0"},
        {"in the future", "Europe/Rome", "2027-06-15T00:00:00", june10th2025, "-2"},
        {"impossible day", "Europe/Rome", "2000-02-31T00:00:00", june10th2025, ""},
        {"no 29th in a common year", "Europe/Rome", "2001-02-29T00:00:00", june10th2025, ""},
        {"month 13", "Europe/Rome", "2000-13-01T00:00:00", june10th2025, ""},
        {"hour 24", "Europe/Rome", "2000-06-15T24:00:00", june10th2025, ""},
        {"negative day", "Europe/Rome", "2000-06--1T00:00:00", june10th2025, ""},
        {"negative minute", "Europe/Rome", "2000-06-15T00:-1:00", june10th2025, ""},
        {"negative year", "Europe/Rome", "-2000-06-15T00:00:00", june10th2025, ""},
        {"no time", "Europe/Rome", "2000-06-15", june10th2025, ""},
        {"a zone after the time", "Europe/Rome", "2000-06-15T00:00:00Z", june10th2025, ""},
        {"empty", "Europe/Rome", "", june10th2025, ""},
    };
    // One player serves all cases with only d_n changing, so the age has to be worked out from the
    // current field, zone and clock at each call.
    auto p = player(1, "P", "D", "Dc", 0, 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto zone = fnd::TimeZone::named(c.zone);
        // An unknown zone name ends the test here, before the empty result would be dereferenced.
        ASSERT_TRUE(zone);
        fnd::TimeZone::setCurrent(*zone);
        dispatch::TestMode::setWallClock(c.now);
        p->d_n = c.birth;
        EXPECT_EQ(p->ageText(), c.expected) << c.birth;
    }
}

// Descending r_f puts the classic letters in the order P, D, C, A, from keeper to attacker. Among
// the defenders Velandra sorts by ca_ma: 4 with 30, then 6 and 5 with 25 each, where n puts Alfa
// before Bravo, then 3 with 20. Classic sorts the same four by ca_f: 30, 20, 11 and 10, so 3, 4,
// 6, 5.
TEST_F(PlayerHelpersTest, ListedPlayersInTheVelandraModeAreGroupedByTheClassicRole) {
    // Classic and Velandra quotations in opposite orders, Velandra roles that
    // would group the players differently.
    RealmManager::shared().saveObject(player(1, "Attacker", "A", "Pc", 1, 5));
    RealmManager::shared().saveObject(player(2, "Keeper", "P", "Por", 10, 10));
    RealmManager::shared().saveObject(player(3, "Defender low", "D", "Dc", 30, 20));
    RealmManager::shared().saveObject(player(4, "Defender high", "D", "B", 20, 30));
    RealmManager::shared().saveObject(player(5, "Bravo", "D", "Ds", 10, 25));
    RealmManager::shared().saveObject(player(6, "Alfa", "D", "Dd", 11, 25));
    // With quotations of 99 this player would lead the defenders in both modes, so its absence can
    // only come from the withdrawn mark.
    RealmManager::shared().saveObject(player(7, "Withdrawn", "D", "Dc", 99, 99, 1));
    RealmManager::shared().saveObject(player(8, "Midfielder", "C", "M", 5, 1));

    EXPECT_EQ(ids(RLM_Calciatori::activePlayers(true)), (std::vector<std::int64_t>{2, 4, 6, 5, 3, 8, 1}))
        << "r_f descending, then ca_ma descending, then n";
    EXPECT_EQ(ids(RLM_Calciatori::activePlayers(false)), (std::vector<std::int64_t>{2, 3, 4, 6, 5, 8, 1}))
        << "r_f descending, then ca_f descending, then n";
    // The first one alone is the head of the same order, in either mode.
    for (bool velandra : {true, false}) {
        auto first = RLM_Calciatori::firstActivePlayer(velandra);
        ASSERT_TRUE(first);
        EXPECT_EQ(first->id(), RLM_Calciatori::activePlayers(velandra).front()->id());
    }
    EXPECT_TRUE(RLM_Calciatori::hasActivePlayers());
}

// Goes from an empty database to one with withdrawn players only, and then to one listed player.
// hasActivePlayers and firstActivePlayer have to agree at each stage.
TEST_F(PlayerHelpersTest, NoListedPlayerHasNoFirst) {
    EXPECT_FALSE(RLM_Calciatori::hasActivePlayers());
    EXPECT_FALSE(RLM_Calciatori::firstActivePlayer(false));
    // Only withdrawn players: none listed either.
    RealmManager::shared().saveObject(player(7, "Withdrawn", "D", "Dc", 99, 99, 1));
    RealmManager::shared().saveObject(player(9, "Gone too", "A", "Pc", 5, 5, 1));
    EXPECT_FALSE(RLM_Calciatori::hasActivePlayers());
    EXPECT_FALSE(RLM_Calciatori::firstActivePlayer(true));
    RealmManager::shared().saveObject(player(8, "Midfielder", "C", "M", 5, 1));
    EXPECT_TRUE(RLM_Calciatori::hasActivePlayers());
    ASSERT_TRUE(RLM_Calciatori::firstActivePlayer(true));
    EXPECT_EQ(RLM_Calciatori::firstActivePlayer(true)->id(), 8);
}

// The result is the union of the players of the teams that count. Only teams in the own team's
// division come into question, and where leagues allow the same player twice only the own team
// counts, unless all teams are asked for. For team 7 that is 1 and 2 alone, or 1 to 4 together
// with team 8. Player 2 is in both teams and appears once.
TEST_F(PlayerHelpersTest, PlayersHeldByTheTeamsThatCountForTheUser) {
    // League 12: the own team 7 and team 8 in division A, team 9 in B; another league's team in A.
    storeTeam(7, playersLeague, "Own", "A", "1;2");
    storeTeam(8, playersLeague, "Rival", "A", "3;4;2");
    storeTeam(9, playersLeague, "Far", "B", "5");
    storeTeam(10, playersLeague + 1, "Elsewhere", "A", "6");

    struct Case {
        const char* name;
        // The division is taken from this team's stored record. No team 99 is stored, so there is
        // no division to compare and the result is empty, even with all teams asked for.
        std::int64_t ownTeam;
        bool samePlayers;
        bool allTeams;
        std::set<std::int64_t> expected;
    };
    const Case cases[] = {
        {"shared players, own team only", 7, true, false, {1, 2}},
        {"shared players, all teams", 7, true, true, {1, 2, 3, 4}},
        {"exclusive players", 7, false, false, {1, 2, 3, 4}},
        {"exclusive players, all teams", 7, false, true, {1, 2, 3, 4}},
        {"the own division is B", 9, false, false, {5}},
        {"no own team, shared players", 99, true, false, {}},
        {"no own team", 99, false, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Changes the own team for this case; the options are then stored anew, because
        // samePlayers differs between cases as well.
        login(playersLeague, c.ownTeam);
        RealmManager::shared().deleteAll<RLM_DrovoOpzioni>();
        storeOptions(playersLeague, budget(1000, c.samePlayers));
        EXPECT_EQ(RLM_Calciatori::notAvailablePlayerIds(c.allTeams), c.expected);
    }

    // Options without roster options: every team of the division.
    RealmManager::shared().deleteAll<RLM_DrovoOpzioni>();
    login(playersLeague, 7);
    // Without a roster part the players count as exclusive, so the rival's players are held too
    // even though allTeams is false.
    storeOptions(playersLeague, calculation());
    EXPECT_EQ(RLM_Calciatori::notAvailablePlayerIds(false), (std::set<std::int64_t>{1, 2, 3, 4}));
    // No options for the league, or no login: nothing.
    RealmManager::shared().deleteAll<RLM_DrovoOpzioni>();
    EXPECT_TRUE(RLM_Calciatori::notAvailablePlayerIds(true).empty());
    // Now the options exist but the login does not, the reverse of the step before. Either one
    // missing is enough for an empty result.
    RealmManager::shared().deleteAll<RLM_Login>();
    storeOptions(playersLeague, budget(1000, false));
    EXPECT_TRUE(RLM_Calciatori::notAvailablePlayerIds(true).empty());
}
