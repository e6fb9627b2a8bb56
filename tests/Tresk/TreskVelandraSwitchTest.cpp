// Velandra listing and build: table cases from the rules, and a differential
// check against the brute-force references over seeded random line-ups.
#include <gtest/gtest.h>

#include <random>

#include "Tresk/Log.hpp"
#include "Tresk/Switch.hpp"
#include "Tresk/TacticVelandra.hpp"
#include "Tresk/TreskSwitch.hpp"
#include "VelandraReference.hpp"

using namespace tresk;
using Bench = SwitchBenchwarmersOutput::AvailableBenchwarmer;
using Players = std::vector<SoccerPlayerTresk>;

namespace {

// Role identifiers as the players carry them. Numbers outside this list are written plainly in the
// tests: the classic 3 has the code C, so it shares the text of C = 12 but not its identifier.
enum Id : std::int32_t { POR = 6, DC = 9, B = 19, DS = 8, DD = 7, C = 12, M = 11, E = 10, A = 15, PC = 16, W = 14, T = 13 };

// Collects the library's log lines written on this thread while alive.
class LogLines {
public:
    // The receiver captures this object's address, so the object has to stay where it was built
    // until its destructor clears the receiver. Without that clearing, a later log line on this
    // thread would write into a destroyed vector.
    LogLines() {
        setThreadLogReceiver([this](const std::string& line) { lines.push_back(line); });
    }
    ~LogLines() { setThreadLogReceiver({}); }
    // Counts the lines that begin with the prefix: rfind from position 0 can match only at the
    // front, so a long line can be checked by its opening part alone.
    std::size_t count(std::string_view prefix) const {
        return static_cast<std::size_t>(
            std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
    }
    std::vector<std::string> lines;
};

// A 442 line-up: position 4 (E) goes out.
Players lineup442() {
    // Identifiers equal index plus one. Index 0 is the goalkeeper and the starter at index i plays
    // outfield position i - 1, so identifier 6 at index 5 stands in position 4 and identifier 9 at
    // index 8 in position 7.
    return {{1, {POR}}, {2, {DS}},   {3, {DC}},   {4, {DC}},     {5, {DD}},    {6, {E}},
            {7, {C}},   {8, {M, C}}, {9, {E, W}}, {10, {A, PC}}, {11, {A, PC}}};
}

// Gives an empty list both for an answer with an error and for a player who is not offered, so
// data() has to be asserted first where emptiness is expected.
std::vector<std::string> tacticsOf(const SwitchBenchwarmersOutput& out, std::int32_t id) {
    if (!out.data()) return {};
    for (const auto& b : *out.data())
        if (b.id() == id) return b.tactics().values();
    return {};
}

} // namespace

TEST(TreskVelandraListing, ErrorsInCheckingOrder) {
    const TreskSwitch engine;
    const Players eleven = lineup442();
    const Players ten(eleven.begin(), eleven.end() - 1);
    const Players bench{{50, {E}}};
    struct Case {
        const char* why;
        std::int32_t from;
        std::string tactic;
        Players starters, bench;
        bool change;
        const char* expected;
    };
    // The first three cases break two rules each, so the expected code shows which check runs
    // first: an empty bench wins over formation 9-9, and an unknown outgoing player wins over a
    // line-up of ten.
    const Case cases[] = {
        {"bench before formation", 6, "9-9", eleven, {}, true, "empty_benchwarmer_soccer_players"},
        {"formation before outgoing", 99, "4-4-2", eleven, bench, true, "invalid_tactic"},
        {"outgoing not found before count", 99, "442", ten, bench, true, "switch_from_not_found"},
        {"ten starters with change", 6, "442", ten, bench, true, "invalid_starting_soccer_players"},
        {"outfield starter in the goalkeeper's place",
         1,
         "442",
         {{1, {DC}}, {2, {DS}}, {3, {DC}}, {4, {DC}}, {5, {DD}}, {6, {E}}, {7, {C}}, {8, {M}}, {9, {E}}, {10, {A}}, {11, {A}}},
         bench,
         true,
         "invalid_starting_soccer_players"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const auto out = engine.getAvailableSoccerPlayersInVelandraMode(c.from, c.tactic, c.starters, c.bench, c.change, false);
        EXPECT_FALSE(out.data());
        EXPECT_EQ(out.errorCode(), std::string(c.expected));
    }
}

TEST(TreskVelandraListing, WithoutFormationChange) {
    const TreskSwitch engine;
    // Player 55 lists W before E, so he is offered for position 4 only if roles past the first are
    // read too.
    const Players bench{{50, {E}}, {51, {W}}, {52, {POR}}, {53, {}}, {54, {3}}, {55, {W, E}}};
    // Position 4 of 442 allows E only; compared by identifier.
    auto out = engine.getAvailableSoccerPlayersInVelandraMode(6, "442", lineup442(), bench, false, false);
    ASSERT_TRUE(out.data());
    EXPECT_EQ(*out.data(), (std::vector<Bench>{Bench(50, {"442"}), Bench(55, {"442"})}));
    // Goalkeeper place: only identifier 6, the count of starters is not looked at.
    const Players short3{{1, {DC}}, {2, {DS}}, {3, {DC}}};
    // Three starters are enough because, without a formation change, the answer depends only on
    // the outgoing player's index and the current formation.
    out = engine.getAvailableSoccerPlayersInVelandraMode(1, "442", short3, bench, false, false);
    EXPECT_EQ(*out.data(), (std::vector<Bench>{Bench(52, {"442"})}));
    // Position 7 of 442 allows E and W.
    out = engine.getAvailableSoccerPlayersInVelandraMode(9, "442", lineup442(), bench, false, false);
    EXPECT_EQ(*out.data(), (std::vector<Bench>{Bench(50, {"442"}), Bench(51, {"442"}), Bench(55, {"442"})}));
    // A starter beyond the formation's last place.
    Players twelve = lineup442();
    // The twelfth starter is at index 11, while the ten outfield positions reach only index 10, so
    // there is no position to read his allowed roles from.
    twelve.push_back({12, {A}});
    out = engine.getAvailableSoccerPlayersInVelandraMode(12, "442", twelve, bench, false, false);
    EXPECT_EQ(out.errorCode(), "invalid_starting_soccer_players");
}

TEST(TreskVelandraListing, WithFormationChange) {
    const TreskSwitch engine;
    // Player 54 holds only the classic 3. One formation that takes him is 433: starter 7 as C, 8
    // as M, 9 as W, 10 as A and 11 as Pc fill everything but its second midfield choice, M or C.
    const Players bench{{50, {E}}, {51, {W}}, {52, {POR}}, {53, {DS}}, {54, {3}}};
    const auto out = engine.getAvailableSoccerPlayersInVelandraMode(6, "442", lineup442(), bench, true, false);
    ASSERT_TRUE(out.data());
    EXPECT_FALSE(out.errorCode());
    // E takes the freed place, so 442 comes first; 4411 also fits (positions 4 and 7 allow E and W).
    const auto e = tacticsOf(out, 50);
    ASSERT_FALSE(e.empty());
    EXPECT_EQ(e.front(), "442");
    EXPECT_NE(std::find(e.begin(), e.end(), "4411"), e.end());
    // W fits 442 although position 4 takes only E: starter 9 can be counted as E there, which
    // leaves W as the missing role of position 7.
    const auto w = tacticsOf(out, 51);
    EXPECT_NE(std::find(w.begin(), w.end(), "442"), w.end());
    EXPECT_NE(std::find(w.begin(), w.end(), "4411"), w.end());
    // A goalkeeper or a second left back completes no formation.
    EXPECT_TRUE(tacticsOf(out, 52).empty());
    EXPECT_TRUE(tacticsOf(out, 53).empty());
    // Classic 3 counts as the code C.
    EXPECT_FALSE(tacticsOf(out, 54).empty());
    // Players without a formation are left out of the listing altogether, so a listed set may not
    // be empty.
    for (const auto& b : *out.data()) {
        EXPECT_FALSE(b.tactics().empty());
        for (const auto& code : b.tactics()) {
            EXPECT_TRUE(TacticVelandra::from(code)) << code;
        }
    }
    // Agrees with the reference, order of every set included.
    EXPECT_EQ(out, treskref::listing(6, "442", lineup442(), bench, true).output);
}

TEST(TreskVelandraListing, GoalkeeperAndDegenerateStarters) {
    const TreskSwitch engine;
    const Players bench{{50, {E}}, {52, {POR, DC}}, {53, {POR}}};
    // When the outgoing starter holds role 6, allowing a formation change makes no difference:
    // bench goalkeepers are offered with the current formation alone, in bench order. Player 52
    // qualifies although he also holds DC.
    auto out = engine.getAvailableSoccerPlayersInVelandraMode(1, "442", lineup442(), bench, true, false);
    EXPECT_EQ(*out.data(), (std::vector<Bench>{Bench(52, {"442"}), Bench(53, {"442"})}));

    Players unknownRoles = lineup442();
    // Identifiers 101 and 102 have no role code, so this starter contributes an empty list. One
    // empty list leaves no starting combination at all, and the listing succeeds with nobody in
    // it.
    unknownRoles[3] = {4, {101, 102}};
    out = engine.getAvailableSoccerPlayersInVelandraMode(6, "442", unknownRoles, bench, true, false);
    ASSERT_TRUE(out.data());
    EXPECT_TRUE(out.data()->empty());
    EXPECT_FALSE(out.errorCode());

    // No goalkeeper: ten others, every fitting pair is logged and nothing is offered.
    Players noKeeper = lineup442();
    // Starter 1 as E takes position 4 of 442, so ten starters fill ten positions. That leaves no
    // missing role where exactly one is needed, which is what makes the pair a failure.
    noKeeper[0] = {1, {E}};
    const LogLines log;
    out = engine.getAvailableSoccerPlayersInVelandraMode(6, "442", noKeeper, bench, true, false);
    ASSERT_TRUE(out.data());
    EXPECT_TRUE(out.data()->empty());
    const auto expected = treskref::listing(6, "442", noKeeper, bench, true);
    // Without this minimum, the two comparisons below would also pass with zero failures on both
    // sides.
    EXPECT_GT(expected.missingRoleFailures, 0u);
    EXPECT_EQ(log.count("Switch - InvalidCombinationFailure: getMissingRole input string: ["), expected.missingRoleFailures);
    // The total equals the prefix count, so no other line was written while the receiver was
    // active.
    EXPECT_EQ(log.lines.size(), expected.missingRoleFailures);
}

TEST(TreskVelandraListing, CombinationsKeepOrder) {
    using L = std::vector<std::vector<std::string>>;
    // Later lists vary fastest, so the results are grouped by the first list. The order of the
    // offered formations depends on this.
    EXPECT_EQ(Switch::getCombinations({{"Dc", "B"}, {"E"}}), (L{{"Dc", "E"}, {"B", "E"}}));
    // No lists give one empty combination, while a single empty list, as in the next check,
    // removes every combination. The second case means that no line-up can match.
    EXPECT_EQ(Switch::getCombinations({}), (L{{}}));
    EXPECT_EQ(Switch::getCombinations({{"Dc"}, {}}), L{});
    EXPECT_EQ(Switch::getCombinations({{"a", "b"}, {"c", "d"}}), (L{{"a", "c"}, {"a", "d"}, {"b", "c"}, {"b", "d"}}));
}

TEST(TreskVelandraListing, TraceModeWritesItsLinesAndAgrees) {
    const Players bench{{50, {E}}, {51, {W}}};
    const LogLines log;
    const auto traced = TreskSwitch().getAvailableSoccerPlayersInVelandraMode(6, "442", lineup442(), bench, true, true);
    // The goalkeeper and the outgoing starter 6 are left out. Nine starters remain, each with his
    // codes in the order he holds them.
    EXPECT_EQ(log.count("Switch - list of roles: [[Ds], [Dc], [Dc], [Dd], [C], [M, C], [E, W], [A, Pc], [A, Pc]]"), 1u);
    // Five of the nine starters have one role and four have two, which gives 2 x 2 x 2 x 2 = 16
    // combinations.
    EXPECT_EQ(log.count("Switch - size: 16, starting combinations: [[Ds, Dc, Dc, Dd, C, M, E, A, A], "), 1u);
    // In 343, five positions allow two roles (Dc or B, M or C, W or A, A or Pc, W or A), hence 32
    // combinations. The first is built from each position's first role.
    EXPECT_EQ(log.count("Switch - tactic: 343, size: 32, combinations: [[Dc, Dc, Dc, E, C, M, E, W, A, W], "), 1u);
    EXPECT_GT(log.count("Switch - tactic: 442, role: "), 0u);
    // The first grouped line belongs to the current formation.
    const auto firstGroup = std::find_if(log.lines.begin(), log.lines.end(),
                                         [](const std::string& l) { return l.find(", role: ") != std::string::npos; });
    ASSERT_NE(firstGroup, log.lines.end());
    // Position 4 of 442 takes only E, so the E group of the current formation leads, although 442
    // is the eighth row of the formation table.
    EXPECT_EQ(firstGroup->rfind("Switch - tactic: 442, role: E", 0), 0u);
    // Tracing may add lines but must not change the answer.
    EXPECT_EQ(traced, TreskSwitch().getAvailableSoccerPlayersInVelandraMode(6, "442", lineup442(), bench, true, false));
}

TEST(TreskVelandraBuild, Table) {
    const TreskSwitch engine;
    const Players eleven = lineup442();
    const std::vector<std::int32_t> inOrder{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    // Expected identifiers after a plain swap: with(5, 50) gives 1 to 5, then 50, then 7 to 11.
    auto with = [&](std::size_t place, std::int32_t id) {
        auto ids = inOrder;
        ids[place] = id;
        return ids;
    };
    struct Case {
        const char* why;
        std::int32_t from;
        SoccerPlayerTresk to;
        Players starters;
        std::string in, out;
        bool change;
        // Every case sets exactly one of data and error. Both are compared, so an answer that
        // carried both would fail.
        std::optional<std::vector<std::int32_t>> data;
        std::optional<std::string> error;
    };
    // The build counts the starters before it looks for the outgoing player, the reverse of the
    // listing. In the rebuilt case, 9 is the only candidate for E, and once he is taken 50 is the
    // only one left for E or W. The classic 3 fails here, although the listing can offer such a
    // player when the formation may change, because the build compares role entries and not codes.
    const Case cases[] = {
        {"ten starters before the outgoing check",
         99,
         {50, {E}},
         Players(eleven.begin(), eleven.end() - 1),
         "442",
         "442",
         true,
         std::nullopt,
         "invalid_starting_soccer_players"},
        {"outgoing not found", 99, {50, {E}}, eleven, "442", "442", true, std::nullopt, "switch_from_not_found"},
        {"no change ignores formations", 6, {50, {POR}}, eleven, "x", "y", false, with(5, 50), std::nullopt},
        {"bad input formation", 6, {50, {E}}, eleven, "4-4-2", "442", true, std::nullopt, "invalid_tactic"},
        {"bad output formation", 6, {50, {E}}, eleven, "442", "4-4-2", true, std::nullopt, "invalid_tactic"},
        {"goalkeeper out, roles of the incoming player unread",
         1,
         {50, {DC}},
         eleven,
         "442",
         "433",
         true,
         with(0, 50),
         std::nullopt},
        {"same formation, freed place allowed", 6, {50, {W, E}}, eleven, "442", "442", true, with(5, 50), std::nullopt},
        // W cannot play position 4 but the E/W starter moves there.
        {"same formation, rebuilt",
         6,
         {50, {W}},
         eleven,
         "442",
         "442",
         true,
         std::vector<std::int32_t>{1, 2, 3, 4, 5, 9, 7, 8, 50, 10, 11},
         std::nullopt},
        {"classic roles fill nothing", 6, {50, {3}}, eleven, "442", "442", true, std::nullopt, "unable_to_build"},
        {"no complete assignment", 6, {50, {DS}}, eleven, "442", "442", true, std::nullopt, "unable_to_build"},
        {"outfield starter in the goalkeeper's place",
         1,
         {50, {DC}},
         {{1, {DC}},
          {2, {DS}},
          {3, {DC}},
          {4, {DC}},
          {5, {DD}},
          {6, {E}},
          {7, {C}},
          {8, {M, C}},
          {9, {E, W}},
          {10, {A, PC}},
          {11, {A, PC}}},
         "442",
         "442",
         true,
         std::nullopt,
         "invalid_starting_soccer_players"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const auto out = engine.buildLineupInVelandraMode(c.from, c.to, c.starters, c.in, c.out, c.change, false);
        EXPECT_EQ(out.data(), c.data);
        EXPECT_EQ(out.errorCode(), c.error);
    }
}

TEST(TreskVelandraBuild, ForcedPassAndLowerIdentifierFirst) {
    const TreskSwitch engine;
    // 433 wants Ds Dc Dc Dd C M (M,C) (W,A) (A,Pc) (W,A). Players 30 and 20 both hold M and C:
    // the forced pass fills the single-candidate places, the search puts 20 (lower) in the first open one.
    const Players lonelyM{{1, {POR}}, {2, {DS}}, {3, {DC}}, {4, {DC}},  {5, {DD}}, {30, {C}},
                          {20, {C}},  {8, {M}},  {9, {W}},  {10, {PC}}, {11, {A}}};
    // The message about a place without candidates goes to standard output and not to the log
    // receiver, so the capture has to start before the call.
    testing::internal::CaptureStdout();
    const auto out = engine.buildLineupInVelandraMode(8, {40, {E}}, lonelyM, "442", "433", true, false);
    // With 8 replaced by a player who holds only E, place 6 (M) has no candidate. By then places
    // 0, 1 and 4 are fixed, while both Dc places and the C place had two candidates each and still
    // show 0. The free players are printed in identifier order, which puts the C players 20 and 30
    // after 11.
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "non riesco a trovare nessun calciatore che copra [VELANDRA_M] tra [[VELANDRA_DC], [VELANDRA_DC], "
              "[VELANDRA_W], [VELANDRA_PC], [VELANDRA_A], [VELANDRA_C], [VELANDRA_C], [VELANDRA_E]]\n"
              "output corrente [1, 2, 0, 0, 5, 0, 0, 0, 0, 0, 0]\n");
    EXPECT_EQ(out.errorCode(), "unable_to_build");

    // Player 30 stands before 20 in this line-up, so a search that followed the input order would
    // put 30 in place 5 and fail the comparison below.
    const Players starters{{1, {POR}},   {2, {DS}}, {3, {DC}}, {4, {DC}},  {5, {DD}}, {30, {C, M}},
                           {20, {M, C}}, {8, {M}},  {9, {W}},  {10, {PC}}, {11, {A}}};
    const auto built = engine.buildLineupInVelandraMode(8, {40, {M}}, starters, "442", "433", true, false);
    ASSERT_TRUE(built.data());
    // Place 5 (C): 20 and 30 both fit, 20 wins; place 6 (M): then 30 or 40 — 30 is lower.
    EXPECT_EQ(*built.data(), (std::vector<std::int32_t>{1, 2, 3, 4, 5, 20, 30, 40, 9, 10, 11}));
}

TEST(TreskVelandraBuild, TraceLines) {
    const LogLines log;
    const TreskSwitch engine;
    // The first three calls take the three paths in turn: goalkeeper out, freed place allowed,
    // rebuild. The last repeats the rebuild without tracing and must add nothing, so four calls
    // give three lines.
    engine.buildLineupInVelandraMode(1, {50, {POR}}, lineup442(), "442", "433", true, true);
    engine.buildLineupInVelandraMode(6, {50, {E}}, lineup442(), "442", "442", true, true);
    engine.buildLineupInVelandraMode(6, {50, {W}}, lineup442(), "442", "442", true, true);
    engine.buildLineupInVelandraMode(6, {50, {W}}, lineup442(), "442", "442", true, false);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Switch - sostituisco portiere x portiere",
                                                   "Switch - sostituisco titolare x panchinaro nella stessa posizione",
                                                   "Switch - calcolo una formazione valida"}));
}

// ---- Differential check over seeded random line-ups -------------------------------------------

namespace {

// extraRole() draws from this table with pick(11), so a change in its length needs the same change
// there.
const std::int32_t kOutfield[] = {DC, B, DS, DD, C, M, E, A, PC, W, T};

// All draws come from one engine, so a seed fixes the whole sequence for a given standard library.
// Adding, removing or reordering a draw changes the line-ups that follow, and with them the totals
// checked after the loops.
struct Generator {
    std::mt19937 rng;
    explicit Generator(unsigned seed) : rng(seed) {}

    // Uniform over 0 to n - 1, both ends included. n must be at least 1, or the range would be
    // reversed.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
    bool chance(double p) { return std::bernoulli_distribution(p)(rng); }

    // About 4% of the draws give the classic 3 or the codeless 101 in equal shares, and 3% of the
    // rest give 4, so identifiers outside the Velandra outfield roles are mixed in.
    std::int32_t extraRole() {
        if (chance(0.04)) return chance(0.5) ? 3 : 101;
        if (chance(0.03)) return 4;
        return kOutfield[pick(11)];
    }
    std::vector<std::int32_t> roles(std::vector<std::int32_t> start) {
        // No extra role in 60% of the calls, one in 32% and two in 8%. An extra may repeat a role
        // the player already has, so duplicates occur as well.
        const int extra = chance(0.6) ? 0 : (chance(0.8) ? 1 : 2);
        for (int k = 0; k < extra; ++k) start.push_back(extraRole());
        return start;
    }
    // Starters that fit a formation (each with one role of his position), plus noise.
    Players starters(TacticVelandra tactic, std::vector<std::int32_t>& ids) {
        Players out;
        // The goalkeeper takes ids[0] and the others ids[1] to ids[10]. In 3% of the line-ups DC
        // replaces POR, which leaves the first place without role 6.
        out.push_back({ids[0], chance(0.97) ? roles({POR}) : roles({DC})});
        for (int k = 0; k < 10; ++k) {
            const auto& pos = tactic.slots()[static_cast<std::size_t>(k)];
            std::vector<std::int32_t> start{pos[static_cast<std::size_t>(pick(static_cast<int>(pos.size())))].id()};
            // Replaces the fitting role in about one starter out of seven, so line-ups that
            // complete no formation can occur.
            if (chance(0.15)) start = {extraRole()};
            out.push_back({ids[static_cast<std::size_t>(k + 1)], roles(start)});
        }
        return out;
    }
    Players bench(std::vector<std::int32_t>& ids, std::size_t from) {
        Players out;
        // One to six players and never none, so the empty-bench error is left to the table test.
        // With from = 20 the highest index used is 25, clear of the starters' 0 to 10.
        const int n = 1 + pick(6);
        for (int k = 0; k < n; ++k) {
            // About one player in twenty starts with no role, though roles() may still add some to
            // him.
            std::vector<std::int32_t> r;
            if (chance(0.1)) r = {POR};
            else if (!chance(0.05)) r = {extraRole()};
            out.push_back({ids[from + static_cast<std::size_t>(k)], roles(r)});
        }
        return out;
    }
    std::vector<std::int32_t> uniqueIds() {
        // The values 1 to 400 in random order give distinct identifiers unrelated to the places.
        // None is 0, which marks an open place in the build, or 999, which the tests use for an
        // outgoing player nobody has.
        std::vector<std::int32_t> ids(400);
        for (std::size_t k = 0; k < ids.size(); ++k) ids[k] = static_cast<std::int32_t>(k + 1);
        std::shuffle(ids.begin(), ids.end(), rng);
        return ids;
    }
    // Gives the malformed code in 3% of the calls. The rest split evenly between the fallback and
    // a random table row, which can be the fallback again.
    std::string tacticCode(TacticVelandra fallback) {
        if (chance(0.03)) return "4-4-2";
        if (chance(0.5)) return std::string(fallback.code());
        return std::string(TacticVelandra::entries()[static_cast<std::size_t>(pick(11))].code());
    }
};

// Compares role entries as the build does, so a classic role does not pass for the Velandra role
// with the same code. Identifiers that from() does not know are skipped.
bool holdsEntry(const SoccerPlayerTresk& p, const TacticVelandra::Position& allowed) {
    for (auto id : p.roles())
        if (auto r = RoleTresk::from(id))
            if (std::find(allowed.begin(), allowed.end(), *r) != allowed.end()) return true;
    return false;
}

} // namespace

TEST(TreskVelandraDifferential, ListingMatchesBruteForce) {
    const TreskSwitch engine;
    Generator gen(20240601);
    const LogLines log; // keeps the missing-role lines of odd line-ups out of the system log
    std::size_t withData = 0;
    for (int round = 0; round < 2500; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        auto ids = gen.uniqueIds();
        const TacticVelandra tactic = TacticVelandra::entries()[static_cast<std::size_t>(gen.pick(11))];
        Players starters = gen.starters(tactic, ids);
        // Line-ups of ten reach the count check. The removal comes before from is chosen, so the
        // index range below follows the shorter list.
        if (gen.chance(0.03)) starters.pop_back();
        const Players bench = gen.bench(ids, 20);
        const std::int32_t from =
            gen.chance(0.03)
                ? 999
                : starters[static_cast<std::size_t>(gen.chance(0.1) ? 0 : 1 + gen.pick(static_cast<int>(starters.size()) - 1))]
                      .id();
        const std::string code = gen.tacticCode(tactic);
        const bool change = gen.chance(0.85);
        // The receiver keeps the lines of all rounds, so only the growth from here on belongs to
        // this one.
        const std::size_t before = log.lines.size();
        const auto out = engine.getAvailableSoccerPlayersInVelandraMode(from, code, starters, bench, change, false);
        const auto expected = treskref::listing(from, code, starters, bench, change);
        ASSERT_EQ(out, expected.output) << out.toString() << "\n" << expected.output.toString();
        // Same order inside every set, not only the same sets.
        if (out.data()) {
            for (std::size_t k = 0; k < out.data()->size(); ++k)
                ASSERT_EQ((*out.data())[k].tactics().values(), (*expected.output.data())[k].tactics().values());
            // Counts the rounds that offer at least one player. The minimum after the loop keeps
            // the test from passing on errors and empty listings alone.
            withData += out.data()->empty() ? 0 : 1;
        }
        ASSERT_EQ(log.lines.size() - before, expected.missingRoleFailures);
    }
    EXPECT_GT(withData, 700u);
}

TEST(TreskVelandraDifferential, BuildMatchesBruteForceAndIsValid) {
    const TreskSwitch engine;
    Generator gen(777);
    std::size_t rebuilt = 0;
    testing::internal::CaptureStdout(); // the rebuild's console lines
    for (int round = 0; round < 4000; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        auto ids = gen.uniqueIds();
        const TacticVelandra tactic = TacticVelandra::entries()[static_cast<std::size_t>(gen.pick(11))];
        Players starters = gen.starters(tactic, ids);
        if (gen.chance(0.02)) starters.pop_back();
        const Players bench = gen.bench(ids, 20);
        const SoccerPlayerTresk& to = bench[static_cast<std::size_t>(gen.pick(static_cast<int>(bench.size())))];
        // The index is kept besides the identifier because the checks below need to know which
        // place was freed. It is 0 in at least 8% of the rounds on average and otherwise runs from
        // 1 to the last index.
        const std::size_t j =
            gen.chance(0.08) ? 0 : static_cast<std::size_t>(1 + gen.pick(static_cast<int>(starters.size()) - 1));
        const std::int32_t from = gen.chance(0.02) ? 999 : starters[j].id();
        const std::string in(tactic.code());
        const std::string outCode = gen.chance(0.4) ? in : gen.tacticCode(tactic);
        const bool change = gen.chance(0.9);
        const auto out = engine.buildLineupInVelandraMode(from, to, starters, in, outCode, change, false);
        ASSERT_EQ(out, treskref::build(from, to, starters, in, outCode, change)) << out.toString();
        ASSERT_NE(out.data().has_value(), out.errorCode().has_value());
        if (!out.data()) continue;

        // Every answer is the replaced line-up's players, each once.
        std::vector<std::int32_t> replaced;
        for (const auto& p : starters) replaced.push_back(p.id());
        // A round with from = 999 ends in an error and has been skipped above, so j is the
        // outgoing player's index here.
        replaced[j] = to.id();
        auto sortedOut = *out.data();
        std::sort(sortedOut.begin(), sortedOut.end());
        std::sort(replaced.begin(), replaced.end());
        ASSERT_EQ(sortedOut, replaced);

        // A rebuilt line-up puts every player where his roles allow.
        const auto output = TacticVelandra::from(outCode);
        // Mirrors the answers given without a rebuild: no change, goalkeeper out, and same
        // formation with the freed place allowed. j - 1 cannot drop below 0, because j = 0 with
        // the same formation is either a goalkeeper, already excluded by the earlier test, or an
        // error that was skipped.
        const bool isRebuild =
            change && output && !treskref::holds(starters[j], 6) && !(outCode == in && holdsEntry(to, output->slots()[j - 1]));
        if (!isRebuild) continue;
        ++rebuilt;
        // Roles are looked up in the line-up after the swap, since the answer holds the incoming
        // player's identifier.
        std::vector<SoccerPlayerTresk> all = starters;
        all[j] = to;
        for (std::size_t place = 0; place < 11; ++place) {
            const auto id = (*out.data())[place];
            // The comparison of the sorted lists has already shown that id belongs to one of these
            // players, so the result can be dereferenced.
            const auto player = std::find_if(all.begin(), all.end(), [&](const auto& p) { return p.id() == id; });
            // Output place 0 is the goalkeeper, while the formation stores only the ten outfield
            // positions, hence the shift by one.
            const TacticVelandra::Position allowed =
                place == 0 ? TacticVelandra::Position{RoleTresk::VELANDRA_GOALKEEPER} : output->slots()[place - 1];
            ASSERT_TRUE(holdsEntry(*player, allowed)) << "place " << place << " " << out.toString();
        }
    }
    testing::internal::GetCapturedStdout();
    // Makes sure that enough rounds reached the role check above, which plain swaps skip.
    EXPECT_GT(rebuilt, 150u);
}
