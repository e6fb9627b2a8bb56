// Classic listing and build, through the exported entry.
#include <gtest/gtest.h>

#include "Tresk/TreskSwitch.hpp"

using namespace tresk;
using Bench = SwitchBenchwarmersOutput::AvailableBenchwarmer;

namespace {

using Listing = std::vector<std::pair<std::int32_t, std::string>>;

// One pair per bench entry: classic entries always carry exactly one code.
Listing pairs(const SwitchBenchwarmersOutput& out) {
    // Pairs stay in the order of the answer, so comparing two listings checks the order of the
    // bench entries as well as their content.
    Listing result;
    EXPECT_FALSE(out.errorCode().has_value());
    // An answer without a list comes back as an empty listing, and the dereference below is never
    // reached. The expectation above has by then marked the test failed if an error code came
    // instead.
    if (!out.data()) return result;
    for (const Bench& b : *out.data()) {
        EXPECT_EQ(b.tactics().size(), 1u);
        result.emplace_back(b.id(), *b.tactics().begin());
    }
    return result;
}

// Bench: 10 goalkeeper, 20 defender, 30 midfielder, 40 striker, 50 defender+midfielder, 60 no roles.
const std::vector<SoccerPlayerTresk> kBench{{10, {1}}, {20, {2}}, {30, {3}}, {40, {4}}, {50, {2, 3}}, {60, {}}};

} // namespace

// Each refused call must give the code of the first check that fails. The rows fix that order:
// outgoing role, then empty bench, then empty allowed list, then the current formation's code.
TEST(TreskClassicListing, ErrorsInCheckingOrder) {
    const TreskSwitch engine;
    struct Case {
        const char* why;
        std::int32_t role;
        std::string tactic;
        std::vector<std::string> allowed;
        std::vector<SoccerPlayerTresk> bench;
        bool change;
        std::string_view expected;
    };
    // Several rows are wrong in more than one way, and that is what proves the order. "bench
    // empty" also has no allowed formations and the bad code "xyz", yet the bench is reported. The
    // next row fills the bench only, and the allowed list is reported although "xyz" is still
    // there.
    const Case cases[] = {
        {"velandra role before empty bench", 6, "343", {"343"}, {}, true, "invalid_role"},
        {"unknown role", 5, "343", {"343"}, kBench, true, "invalid_role"},
        {"no role (0)", 0, "343", {"343"}, kBench, false, "invalid_role"},
        {"bench empty", 3, "xyz", {}, {}, true, "empty_benchwarmer_soccer_players"},
        {"no allowed formations", 3, "xyz", {}, kBench, true, "empty_available_tactics"},
        {"bad current formation", 3, "334x", {"343"}, kBench, true, "invalid_tactic"},
        {"goalkeeper still checks allowed list", 1, "343", {}, kBench, true, "empty_available_tactics"},
        {"goalkeeper still checks formation", 1, "3433", {"343"}, kBench, true, "invalid_tactic"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const auto out = engine.getAvailableSoccerPlayersInClassicMode(c.role, c.tactic, c.allowed, c.bench, c.change, false);
        // An error answer carries no list at all, which differs from the empty list of a search
        // that found nobody.
        EXPECT_FALSE(out.data().has_value());
        EXPECT_EQ(out.errorCode(), std::string(c.expected));
    }
}

// The outgoing role leaves a gap, and each incoming role that fills it gives a formation. A
// midfielder out of 343 leaves 3-3-3, so a defender makes 433 and a striker makes 334. Only 433 is
// both a real result and allowed in the first row, while 352 and 442 are allowed but cannot be
// reached by one switch.
TEST(TreskClassicListing, Lists) {
    const TreskSwitch engine;
    struct Case {
        const char* why;
        std::int32_t role;
        std::string tactic;
        std::vector<std::string> allowed;
        bool change;
        // The order matters: groups go from strikers through midfielders to defenders, whichever
        // role goes out. That is why the last row has 352 before the current 442. Player 50 has
        // two roles and so appears once in each group that fits, and a formation repeated in the
        // allowed list still gives one group.
        Listing expected;
    };
    const Case cases[] = {
        {"midfielder out, 343 with 352 433 442 allowed",
         3,
         "343",
         {"343", "352", "433", "442"},
         true,
         {{30, "343"}, {50, "343"}, {20, "433"}, {50, "433"}}},
        {"striker out: strikers, then midfielders, then defenders",
         4,
         "343",
         {"343", "352", "442"},
         true,
         {{40, "343"}, {30, "352"}, {50, "352"}, {20, "442"}, {50, "442"}}},
        {"no change ignores bad formation and empty allowed list", 2, "zz", {}, false, {{20, "zz"}, {50, "zz"}}},
        {"goalkeeper keeps the formation", 1, "343", {"343", "433"}, true, {{10, "343"}}},
        {"other formations not allowed: only same role", 2, "442", {"442"}, true, {{20, "442"}, {50, "442"}}},
        {"allowed list repeats the current formation",
         2,
         "442",
         {"442", "442", "352"},
         true,
         {{30, "352"}, {50, "352"}, {20, "442"}, {50, "442"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(pairs(engine.getAvailableSoccerPlayersInClassicMode(c.role, c.tactic, c.allowed, kBench, c.change, true)),
                  c.expected);
    }
}

// The bench has players, so this is no error. A striker leaves 343, the defender would make 442,
// which is not allowed, and the player without roles fits no place.
TEST(TreskClassicListing, NoMatchingBenchPlayerIsAnEmptyList) {
    const auto out = TreskSwitch().getAvailableSoccerPlayersInClassicMode(4, "343", {"343"}, {{1, {2}}, {2, {}}}, true, false);
    // This has to stop the test on failure, since the next line dereferences the list.
    ASSERT_TRUE(out.data().has_value());
    EXPECT_TRUE(out.data()->empty());
    EXPECT_FALSE(out.errorCode().has_value());
}

// With a real change of formation, the outgoing id is taken out and the new one goes in at the end
// of its line, counted in the output formation. For 343 to 433 with 6 out, four defenders follow
// the goalkeeper, so 99 lands at index 4. For 352 a midfielder lands at index 3 + 5 = 8.
TEST(TreskClassicBuild, Table) {
    const TreskSwitch engine;
    // 343: goalkeeper 1, defenders 2-4, midfielders 5-8, strikers 9-11.
    const std::vector<std::int32_t> lineup{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    struct Case {
        const char* why;
        std::int32_t from;
        // The incoming id 99 is in none of the starting lists, so its place in the result is easy
        // to tell. When a placement is computed the first role must be a known one: {101, 2} is
        // refused although 2 is a defender.
        SoccerPlayerTresk to;
        std::vector<std::int32_t> starters;
        // Equal codes mean a plain replacement at the same index, just as when no change is asked
        // for. Both codes are still checked for form, so "abc" as output fails even without a
        // change.
        std::string in, out;
        bool change;
        std::optional<std::vector<std::int32_t>> data;
        std::optional<std::string> error;
    };
    // Some rows hold two faults to fix the order of the checks: 77 is no starter and "34" is no
    // formation, and the formation is reported. In the short list, taking 3 out leaves two ids,
    // while a striker's place in 433 is index 4 + 3 + 3 = 10, so the answer is an error and not a
    // list with gaps.
    const Case cases[] = {
        {"343 to 433: defender closes the defence",
         6,
         {99, {2}},
         lineup,
         "343",
         "433",
         true,
         std::vector<std::int32_t>{1, 2, 3, 4, 99, 5, 7, 8, 9, 10, 11},
         std::nullopt},
        {"bad output formation comes first", 77, {99, {2}}, lineup, "343", "34", true, std::nullopt, "invalid_tactic"},
        {"bad output formation also without change", 6, {99, {2}}, lineup, "343", "abc", false, std::nullopt, "invalid_tactic"},
        {"outgoing player not a starter", 77, {99, {2}}, lineup, "343", "433", true, std::nullopt, "switch_from_not_found"},
        {"same codes replace in place, roles unread",
         6,
         {99, {999}},
         lineup,
         "343",
         "343",
         true,
         std::vector<std::int32_t>{1, 2, 3, 4, 5, 99, 7, 8, 9, 10, 11},
         std::nullopt},
        {"no change replaces in place",
         3,
         {99, {4}},
         lineup,
         "343",
         "433",
         false,
         std::vector<std::int32_t>{1, 2, 99, 4, 5, 6, 7, 8, 9, 10, 11},
         std::nullopt},
        {"unknown first role", 6, {99, {101, 2}}, lineup, "343", "433", true, std::nullopt, "invalid_role"},
        {"incoming player without roles", 6, {99, {}}, lineup, "343", "433", true, std::nullopt, "invalid_role"},
        {"goalkeeper goes to place 0",
         1,
         {99, {1}},
         lineup,
         "343",
         "352",
         true,
         std::vector<std::int32_t>{99, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
         std::nullopt},
        {"striker for defender: 343 to 244, striker appended",
         2,
         {99, {4}},
         lineup,
         "343",
         "244",
         true,
         std::vector<std::int32_t>{1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 99},
         std::nullopt},
        {"velandra C goes to the end of midfield",
         9,
         {99, {12}},
         lineup,
         "343",
         "352",
         true,
         std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 99, 10, 11},
         std::nullopt},
        {"velandra Dc is appended",
         5,
         {99, {9}},
         lineup,
         "343",
         "433",
         true,
         std::vector<std::int32_t>{1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 99},
         std::nullopt},
        {"first occurrence of the outgoing id",
         5,
         {99, {3}},
         {1, 5, 5},
         "343",
         "343",
         true,
         std::vector<std::int32_t>{1, 99, 5},
         std::nullopt},
        {"list too short for the insertion place",
         3,
         {99, {4}},
         {1, 2, 3},
         "343",
         "433",
         true,
         std::nullopt,
         "invalid_starting_soccer_players"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const auto out = engine.buildLineupInClassicMode(c.from, c.to, c.starters, c.in, c.out, c.change, false);
        // Both halves of the answer are compared as optionals, so a successful row also proves
        // that no error code is set, and a failed one that no list is.
        EXPECT_EQ(out.data(), c.data);
        EXPECT_EQ(out.errorCode(), c.error);
    }
}
