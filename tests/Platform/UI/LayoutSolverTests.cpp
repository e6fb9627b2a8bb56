// The constraint solver: chains, priorities, multipliers, refusals that leave
// the system untouched, removal, constants moved in place against a fresh
// solve, what the rows leave open, and reset. Every expected value is worked out by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "Platform/Foundation/LogSink.hpp"
#include "Platform/UI/LayoutSolver.hpp"

namespace {

using Solver = ui::LayoutSolver;
using Relation = Solver::Relation;
using Result = Solver::AddResult;

constexpr double tolerance = 1e-6;

// One constraint over variables numbered in the order they were added:
// sum(terms) + constant `relation` 0.
struct Line {
    std::vector<Solver::Term> terms;
    double constant;
    Relation relation = Relation::equal;
    double priority = Solver::required;
};

Solver::Expression expressionOf(const Line& line) { return {line.terms, line.constant}; }

std::vector<Solver::Variable> addVariables(Solver& solver, std::size_t count) {
    std::vector<Solver::Variable> out;
    for (std::size_t i = 0; i < count; ++i) out.push_back(solver.addVariable("v" + std::to_string(i)));
    return out;
}

void addAll(Solver& solver, const std::vector<Line>& lines) {
    for (const Line& line : lines)
        ASSERT_EQ(solver.addConstraint(expressionOf(line), line.relation, line.priority), Result::added);
}

std::vector<double> valuesOf(const Solver& solver) {
    std::vector<double> out;
    for (Solver::Variable v = 0; v < solver.variableCount(); ++v) out.push_back(solver.value(v));
    return out;
}

void expectValues(const Solver& solver, const std::vector<double>& expected) {
    ASSERT_EQ(solver.variableCount(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(solver.value(i), expected[i], tolerance) << "variable " << i;
}

// a == b + constant, as a - b - constant = 0.
Line same(Solver::Variable a, Solver::Variable b, double constant = 0, double priority = Solver::required) {
    return {{{a, 1}, {b, -1}}, -constant, Relation::equal, priority};
}
Line fixed(Solver::Variable a, double value, double priority = Solver::required) {
    return {{{a, 1}}, -value, Relation::equal, priority};
}
Line atLeast(Solver::Variable a, double value, double priority = Solver::required) {
    return {{{a, 1}}, -value, Relation::greaterThanOrEqual, priority};
}
Line atMost(Solver::Variable a, double value, double priority = Solver::required) {
    return {{{a, 1}}, -value, Relation::lessThanOrEqual, priority};
}

// ---------------------------------------------------------------- chains

struct ChainCase {
    const char* name;
    int views;
    double gap;
    double firstWidth, widthStep; // view i is firstWidth + i * widthStep wide
    bool pinnedAtEnd;             // the last right edge at 1000 instead of the first left at 0
    bool reversed;                // constraints added last to first
};
void PrintTo(const ChainCase& c, std::ostream* os) { *os << c.name; }

class SolverChains : public ::testing::TestWithParam<ChainCase> {};

// Each view has a left edge and a width: left[i+1] = left[i] + width[i] + gap.
TEST_P(SolverChains, EveryEdgeFollowsItsNeighbour) {
    const ChainCase& c = GetParam();
    Solver solver;
    std::vector<Solver::Variable> left, width;
    for (int i = 0; i < c.views; ++i) {
        left.push_back(solver.addVariable("left" + std::to_string(i)));
        width.push_back(solver.addVariable("width" + std::to_string(i)));
    }
    std::vector<Line> lines;
    for (int i = 0; i < c.views; ++i) lines.push_back(fixed(width[i], c.firstWidth + i * c.widthStep));
    for (int i = 0; i + 1 < c.views; ++i) lines.push_back({{{left[i + 1], 1}, {left[i], -1}, {width[i], -1}}, -c.gap});
    int last = c.views - 1;
    if (c.pinnedAtEnd) lines.push_back({{{left[last], 1}, {width[last], 1}}, -1000});
    else lines.push_back(fixed(left[0], 0));
    if (c.reversed) std::reverse(lines.begin(), lines.end());
    addAll(solver, lines);

    double total = 0;
    for (int i = 0; i < c.views; ++i) total += c.firstWidth + i * c.widthStep + (i < last ? c.gap : 0);
    double x = c.pinnedAtEnd ? 1000 - total : 0;
    for (int i = 0; i < c.views; ++i) {
        EXPECT_NEAR(solver.value(left[i]), x, tolerance) << "view " << i;
        EXPECT_NEAR(solver.value(width[i]), c.firstWidth + i * c.widthStep, tolerance) << "view " << i;
        x += c.firstWidth + i * c.widthStep + c.gap;
    }
    EXPECT_EQ(solver.constraintCount(), lines.size());
}

INSTANTIATE_TEST_SUITE_P(LayoutSolver, SolverChains,
                         ::testing::Values(ChainCase{"three", 3, 10, 50, 0, false, false},
                                           ChainCase{"growing", 10, 10, 1, 1, false, false},
                                           ChainCase{"growingBackwards", 10, 10, 1, 1, false, true},
                                           ChainCase{"pinnedAtTheEnd", 5, 8, 100, -10, true, false},
                                           ChainCase{"longNoGaps", 60, 0, 12, 0, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LayoutSolver, AShortChainByHand) {
    // x1 = 0, x2 = x1 + 10, x3 = x2 + 10 + width 30, x4 = x3 + 10.
    Solver solver;
    auto v = addVariables(solver, 5);
    addAll(solver, {fixed(v[0], 0),
                    same(v[1], v[0], 10),
                    fixed(v[4], 30),
                    {{{v[2], 1}, {v[1], -1}, {v[4], -1}}, -10},
                    same(v[3], v[2], 10)});
    expectValues(solver, {0, 10, 50, 60, 30});
}

// ---------------------------------------------------------------- systems with unique solutions

struct SystemCase {
    const char* name;
    std::size_t variables;
    std::vector<Line> lines;
    std::vector<double> expected;
};
void PrintTo(const SystemCase& c, std::ostream* os) { *os << c.name; }

class SolverSystems : public ::testing::TestWithParam<SystemCase> {};

TEST_P(SolverSystems, SolveToTheValuesWorkedOutByHand) {
    const SystemCase& c = GetParam();
    Solver solver;
    addVariables(solver, c.variables);
    addAll(solver, c.lines);
    expectValues(solver, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Priorities, SolverSystems,
    ::testing::Values(
        SystemCase{"strongBeatsWeak", 1, {fixed(0, 30, 750), fixed(0, 60, 250)}, {30}},
        SystemCase{"strongBeatsWeakAddedFirst", 1, {fixed(0, 60, 250), fixed(0, 30, 750)}, {30}},
        SystemCase{"neighbours251Over250", 1, {fixed(0, 30, 250), fixed(0, 60, 251)}, {60}},
        SystemCase{"neighbours1And2", 1, {fixed(0, 30, 2), fixed(0, 60, 1)}, {30}},
        SystemCase{"extremes", 1, {fixed(0, 30, 1), fixed(0, 60, 999)}, {60}},
        SystemCase{"requiredLowerBoundHolds", 1, {atLeast(0, 10), fixed(0, 5, 999)}, {10}},
        SystemCase{"requiredUpperBoundHolds", 1, {atMost(0, 100), fixed(0, 150, 750), fixed(0, 20, 250)}, {100}},
        SystemCase{"requiredWindow", 1, {atLeast(0, 0), atMost(0, 50), fixed(0, 80, 1)}, {50}},
        // A required value reached through a wish's error, inside a required bound.
        SystemCase{"requiredValueInsideABoundOverAWish", 1, {fixed(0, 10, 250), atMost(0, 20), fixed(0, 15)}, {15}},
        SystemCase{"weakInequalityWins", 1, {atLeast(0, 40, 500), atMost(0, 20, 499)}, {40}},
        SystemCase{"weakInequalityLoses", 1, {atMost(0, 20, 500), atLeast(0, 40, 499)}, {20}},
        SystemCase{"satisfiedInequalityCostsNothing", 1, {atMost(0, 100, 750), fixed(0, 40, 1)}, {40}},
        // Two labels share 300 points; the one that hugs harder keeps its 100.
        SystemCase{"hugging251KeepsItsWidth",
                   2,
                   {{{{0, 1}, {1, 1}}, -300}, atLeast(0, 0), atLeast(1, 0), atMost(0, 100, 251), atMost(1, 100, 250)},
                   {100, 200}},
        SystemCase{"hugging251KeepsItsWidthSwapped",
                   2,
                   {{{{0, 1}, {1, 1}}, -300}, atLeast(0, 0), atLeast(1, 0), atMost(0, 100, 250), atMost(1, 100, 251)},
                   {200, 100}},
        // Both want 200 of the same 300: compression resistance 751 over 750.
        SystemCase{
            "compression751KeepsItsWidth", 2, {{{{0, 1}, {1, 1}}, -300}, atLeast(0, 200, 750), atLeast(1, 200, 751)}, {100, 200}},
        // Hugging (250) gives way to compression resistance (750).
        SystemCase{"compressionOverHugging", 1, {atMost(0, 60, 250), atLeast(0, 90, 750)}, {90}}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Multipliers, SolverSystems,
    ::testing::Values(
        // centre = (left + right) / 2
        SystemCase{"centreBetweenEdges", 3, {fixed(0, 10), fixed(1, 110), {{{2, 1}, {0, -0.5}, {1, -0.5}}, 0}}, {10, 110, 60}},
        // the edges from the centre and a width: centre 200, width 80
        SystemCase{"edgesFromCentre",
                   4,
                   {fixed(2, 200), fixed(3, 80), {{{2, 1}, {0, -0.5}, {1, -0.5}}, 0}, {{{1, 1}, {0, -1}, {3, -1}}, 0}},
                   {160, 240, 200, 80}},
        // width = 0.5 * other
        SystemCase{"halfTheOther", 2, {fixed(1, 300), {{{0, 1}, {1, -0.5}}, 0}}, {150, 300}},
        // height = 0.75 * width + 12, width 200
        SystemCase{"aspectWithConstant", 2, {{{{1, 1}, {0, -0.75}}, -12}, fixed(0, 200)}, {200, 162}},
        // the same variable twice: 2x - x = 7
        SystemCase{"repeatedTerms", 1, {{{{0, 2}, {0, -1}}, -7}}, {7}},
        // at least a third of 300, preferring 50
        SystemCase{"inequalityWithMultiplier",
                   2,
                   {fixed(1, 300), {{{0, 1}, {1, -1.0 / 3}}, 0, Relation::greaterThanOrEqual}, fixed(0, 50, 250)},
                   {100, 300}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- how priorities weigh

// One variable pulled to 0 by `lowCount` constraints at `low` and to 10 by
// `highCount` at `high`: which side wins. Required holds against any number
// of optional; optional violations add up by weight, so close priorities
// (250, 251) add up and distant ones (250, 750) do not.
struct WeighCase {
    const char* name;
    double high;
    int highCount;
    double low;
    int lowCount;
    double expected;
};
void PrintTo(const WeighCase& c, std::ostream* os) { *os << c.name; }

class SolverPriorities : public ::testing::TestWithParam<WeighCase> {};

TEST_P(SolverPriorities, WeighAsDocumented) {
    const WeighCase& c = GetParam();
    Solver solver;
    addVariables(solver, 1);
    for (int i = 0; i < c.lowCount; ++i) addAll(solver, {fixed(0, 0, c.low)});
    for (int i = 0; i < c.highCount; ++i) addAll(solver, {fixed(0, 10, c.high)});
    EXPECT_NEAR(solver.value(0), c.expected, tolerance);
    EXPECT_EQ(solver.troubles().pivotLimits, 0u);
}

INSTANTIATE_TEST_SUITE_P(LayoutSolver, SolverPriorities,
                         ::testing::Values(WeighCase{"requiredAgainstTwoHundredAt999", Solver::required, 1, 999, 200, 10},
                                           WeighCase{"oneStepAboveWins", 251, 1, 250, 1, 10},
                                           WeighCase{"twoAt250OutweighOneAt251", 251, 1, 250, 2, 0},
                                           WeighCase{"750AgainstTwoHundredAt250", 750, 1, 250, 200, 10},
                                           WeighCase{"999AgainstAHundredAt750", 999, 1, 750, 100, 10},
                                           WeighCase{"999AgainstTwoHundredAt750", 999, 1, 750, 200, 0},
                                           WeighCase{"250AgainstFiftyAt50", 250, 1, 50, 50, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- refusals

struct ConflictCase {
    const char* name;
    std::size_t variables;
    std::vector<Line> lines;
    Line conflict;
    std::vector<double> expected; // before and after the refusal
    Result result = Result::unsatisfiable;
};
void PrintTo(const ConflictCase& c, std::ostream* os) { *os << c.name; }

class SolverConflicts : public ::testing::TestWithParam<ConflictCase> {};

TEST_P(SolverConflicts, AreRefusedAndLeaveTheSystemAsItWas) {
    const ConflictCase& c = GetParam();
    std::vector<std::string> logged;
    fnd::LogSink::set([&](const std::string&, const std::string& line) { logged.push_back(line); });
    Solver solver, twin;
    addVariables(solver, c.variables);
    addVariables(twin, c.variables);
    addAll(solver, c.lines);
    addAll(twin, c.lines);
    expectValues(solver, c.expected);

    Solver::ConstraintId id = 12345;
    EXPECT_EQ(solver.addConstraint(expressionOf(c.conflict), c.conflict.relation, c.conflict.priority, &id), c.result);
    EXPECT_EQ(id, 12345u);
    EXPECT_EQ(solver.constraintCount(), c.lines.size());
    expectValues(solver, c.expected);
    fnd::LogSink::set({});
    EXPECT_TRUE(logged.empty()) << "the layout pass logs, not the solver";

    // The refused constraint left nothing behind: the same further changes
    // give the same values as in a solver that never saw it.
    std::vector<Line> more = {fixed(0, 40, 500), atMost(c.variables - 1, 25, 600)};
    Solver::ConstraintId first = 0, twinFirst = 0;
    ASSERT_EQ(solver.addConstraint(expressionOf(more[0]), more[0].relation, more[0].priority, &first), Result::added);
    ASSERT_EQ(twin.addConstraint(expressionOf(more[0]), more[0].relation, more[0].priority, &twinFirst), Result::added);
    addAll(solver, {more[1]});
    addAll(twin, {more[1]});
    EXPECT_EQ(valuesOf(solver), valuesOf(twin));
    EXPECT_TRUE(solver.removeConstraint(first));
    EXPECT_TRUE(twin.removeConstraint(twinFirst));
    EXPECT_EQ(valuesOf(solver), valuesOf(twin));
}

INSTANTIATE_TEST_SUITE_P(
    LayoutSolver, SolverConflicts,
    ::testing::Values(ConflictCase{"twoValues", 1, {fixed(0, 10)}, fixed(0, 20), {10}},
                      // y = x + 5 with x >= 10 leaves no room for y <= 12.
                      ConflictCase{
                          "boundThroughAChain", 2, {atLeast(0, 10), same(1, 0, 5), fixed(0, 10, 250)}, atMost(1, 12), {10, 15}},
                      // a = b, b = c, then a = c + 1.
                      ConflictCase{"cycleOfEqualities", 3, {fixed(0, 3), same(0, 1), same(1, 2)}, same(0, 2, 1), {3, 3, 3}},
                      // a window [0, 50] then a floor above it.
                      // Past a required bound, reached through a wish's error: the bound's
                      // row holds that error, so the value cannot simply take it over.
                      ConflictCase{"pastABoundThroughAWish", 1, {fixed(0, 10, 250), atMost(0, 20)}, fixed(0, 30), {10}},
                      ConflictCase{"emptyWindow", 1, {atLeast(0, 0), atMost(0, 50), fixed(0, 20, 250)}, atLeast(0, 60), {20}},
                      // widths summing past their container, all required
                      ConflictCase{"sumTooLarge",
                                   3,
                                   {fixed(0, 100), atLeast(1, 60), atLeast(2, 60), fixed(1, 70, 250)},
                                   {{{0, 1}, {1, -1}, {2, -1}}, 0},
                                   {100, 70, 60}},
                      // a number that is not one, and a term of no variable: input that is
                      // wrong in itself, told apart from a contradiction
                      ConflictCase{"notANumber", 1, {fixed(0, 10)}, {{{0, 1}}, std::nan("")}, {10}, Result::invalid},
                      ConflictCase{"unknownVariable", 1, {fixed(0, 10)}, {{{7, 1}}, -1}, {10}, Result::invalid}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LayoutSolver, ARedundantRequiredConstraintIsAdded) {
    // x = 10 twice, and x >= 5 implied by it: neither contradicts.
    Solver solver;
    auto v = addVariables(solver, 2);
    addAll(solver, {fixed(v[0], 10), same(v[1], v[0], 2), fixed(v[0], 10), {{{v[1], 1}, {v[0], -1}}, -2}, atLeast(v[1], 5)});
    expectValues(solver, {10, 12});
    EXPECT_EQ(solver.constraintCount(), 5u);
}

// ---------------------------------------------------------------- removal

struct RemovalCase {
    const char* name;
    std::size_t variables;
    std::vector<Line> lines;
    std::vector<double> before;
    Line extra;
    std::vector<double> with;
};
void PrintTo(const RemovalCase& c, std::ostream* os) { *os << c.name; }

class SolverRemovals : public ::testing::TestWithParam<RemovalCase> {};

TEST_P(SolverRemovals, RestoreThePreviousSolution) {
    const RemovalCase& c = GetParam();
    Solver solver;
    addVariables(solver, c.variables);
    addAll(solver, c.lines);
    expectValues(solver, c.before);
    Solver::ConstraintId id = 0;
    ASSERT_EQ(solver.addConstraint(expressionOf(c.extra), c.extra.relation, c.extra.priority, &id), Result::added);
    EXPECT_TRUE(solver.hasConstraint(id));
    expectValues(solver, c.with);
    EXPECT_TRUE(solver.removeConstraint(id));
    EXPECT_FALSE(solver.hasConstraint(id));
    expectValues(solver, c.before);
    EXPECT_FALSE(solver.removeConstraint(id));
    EXPECT_EQ(solver.constraintCount(), c.lines.size());
    // And once more, to see the markers left no trace.
    ASSERT_EQ(solver.addConstraint(expressionOf(c.extra), c.extra.relation, c.extra.priority, &id), Result::added);
    expectValues(solver, c.with);
}

INSTANTIATE_TEST_SUITE_P(
    LayoutSolver, SolverRemovals,
    ::testing::Values(RemovalCase{"strongPreference", 1, {fixed(0, 60, 250)}, {60}, fixed(0, 30, 750), {30}},
                      RemovalCase{"requiredValue", 2, {same(1, 0, 10), fixed(0, 5, 250)}, {5, 15}, fixed(1, 100), {90, 100}},
                      RemovalCase{"requiredFloor", 1, {fixed(0, 5, 250)}, {5}, atLeast(0, 40), {40}},
                      RemovalCase{"requiredCeilingThroughAChain",
                                  2,
                                  {same(1, 0, 10), fixed(0, 50, 250), fixed(1, 80, 500)},
                                  {70, 80},
                                  atMost(1, 30),
                                  {20, 30}},
                      RemovalCase{"weakInequality",
                                  2,
                                  {fixed(0, 100), {{{1, 1}, {0, -0.5}}, 0, Relation::equal, 250}},
                                  {100, 50},
                                  {{{1, 1}}, -20, Relation::lessThanOrEqual, 750},
                                  {100, 20}},
                      RemovalCase{"centring",
                                  3,
                                  {fixed(0, 0), fixed(1, 100), fixed(2, 10, 250)},
                                  {0, 100, 10},
                                  {{{2, 1}, {0, -0.5}, {1, -0.5}}, 0},
                                  {0, 100, 50}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LayoutSolver, RemovingAnEarlyConstraintKeepsTheLaterOnes) {
    Solver solver;
    auto v = addVariables(solver, 3);
    Solver::ConstraintId origin = 0, gap = 0;
    ASSERT_EQ(solver.addConstraint(expressionOf(fixed(v[0], 0)), Relation::equal, Solver::required, &origin), Result::added);
    ASSERT_EQ(solver.addConstraint(expressionOf(same(v[1], v[0], 20)), Relation::equal, Solver::required, &gap), Result::added);
    addAll(solver, {same(v[2], v[1], 30), fixed(v[2], 200, 250)});
    expectValues(solver, {0, 20, 50});
    // Without the origin the weak wish for v2 = 200 can be met.
    EXPECT_TRUE(solver.removeConstraint(origin));
    expectValues(solver, {150, 170, 200});
    EXPECT_TRUE(solver.removeConstraint(gap));
    EXPECT_NEAR(solver.value(v[2]), 200, tolerance);
    EXPECT_NEAR(solver.value(v[1]), 170, tolerance);
    EXPECT_EQ(solver.constraintCount(), 2u);
}

TEST(LayoutSolver, ARepeatedRequiredConstraintHoldsWhenTheFirstCopyGoes) {
    // x = 10 twice, x >= 0, and a weak wish for 3 that neither copy allows.
    Solver solver;
    auto x = solver.addVariable("x");
    Solver::ConstraintId first = 0, second = 0;
    ASSERT_EQ(solver.addConstraint(expressionOf(fixed(x, 10)), Relation::equal, Solver::required, &first), Result::added);
    ASSERT_EQ(solver.addConstraint(expressionOf(fixed(x, 10)), Relation::equal, Solver::required, &second), Result::added);
    addAll(solver, {atLeast(x, 0), fixed(x, 3, 250)});
    EXPECT_NEAR(solver.value(x), 10, tolerance);
    EXPECT_TRUE(solver.removeConstraint(first));
    EXPECT_NEAR(solver.value(x), 10, tolerance);
    EXPECT_TRUE(solver.removeConstraint(second));
    EXPECT_NEAR(solver.value(x), 3, tolerance);
}

// Constraints added and removed at random over eight variables, each pinned
// weakly so the solution is unique; after every step the solver must agree
// with a fresh one given the constraints still there, in the same order.
struct ChurnCase {
    std::uint32_t seed;
    int pool, steps;
};
void PrintTo(const ChurnCase& c, std::ostream* os) { *os << "seed " << c.seed << ", " << c.pool << " constraints"; }

class SolverChurn : public ::testing::TestWithParam<ChurnCase> {};

TEST_P(SolverChurn, AddingAndRemovingAgreesWithAFreshSolve) {
    std::uint32_t seed = GetParam().seed;
    auto next = [&](std::uint32_t range) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % range;
    };
    constexpr std::size_t count = 8;
    std::vector<Line> pins;
    for (std::size_t v = 0; v < count; ++v) pins.push_back(fixed(v, 10.0 * static_cast<double>(v), 1 + static_cast<double>(v)));
    std::vector<Line> pool;
    for (int i = 0; i < GetParam().pool; ++i) {
        Solver::Variable a = next(count), b = (a + 1 + next(count - 1)) % count;
        auto relation = static_cast<Relation>(next(3));
        double priority = i % 2 == 0 ? Solver::required : 100 + 29 * (i % 30);
        pool.push_back(
            {{{a, 1}, {b, -(1 + static_cast<double>(next(3))) / 2}}, static_cast<double>(next(200)) - 100, relation, priority});
    }
    Solver solver;
    addVariables(solver, count);
    addAll(solver, pins);
    std::vector<std::pair<std::size_t, Solver::ConstraintId>> live; // pool index, id
    int refused = 0, removed = 0;
    for (int step = 0; step < GetParam().steps; ++step) {
        SCOPED_TRACE(::testing::Message() << "step " << step);
        if (!live.empty() && next(3) == 0) {
            std::size_t at = next(static_cast<std::uint32_t>(live.size()));
            ASSERT_TRUE(solver.removeConstraint(live[at].second));
            live.erase(live.begin() + static_cast<std::ptrdiff_t>(at));
            ++removed;
        } else {
            std::size_t pick = next(static_cast<std::uint32_t>(pool.size()));
            const Line& line = pool[pick];
            Solver::ConstraintId id = 0;
            if (solver.addConstraint(expressionOf(line), line.relation, line.priority, &id) == Result::added)
                live.push_back({pick, id});
            else ++refused;
        }
        Solver fresh;
        addVariables(fresh, count);
        addAll(fresh, pins);
        for (auto [pick, id] : live) addAll(fresh, {pool[pick]});
        for (Solver::Variable v = 0; v < count; ++v) ASSERT_NEAR(solver.value(v), fresh.value(v), 1e-6) << "variable " << v;
        ASSERT_EQ(solver.constraintCount(), pins.size() + live.size());
    }
    // The walk went through refusals and removals, not only additions.
    EXPECT_GT(refused, 0);
    EXPECT_GT(removed, 10);
}

INSTANTIATE_TEST_SUITE_P(LayoutSolver, SolverChurn,
                         ::testing::Values(ChurnCase{5, 30, 120}, ChurnCase{7, 30, 120}, ChurnCase{2024, 30, 120},
                                           ChurnCase{31337, 30, 120}, ChurnCase{11, 60, 150}));

// ---------------------------------------------------------------- reset

TEST(LayoutSolver, ResetDropsConstraintsButKeepsTheVariables) {
    Solver solver;
    auto a = solver.addVariable("a");
    auto b = solver.addVariable("b");
    Solver::ConstraintId id = 0;
    ASSERT_EQ(solver.addConstraint(expressionOf(fixed(a, 10)), Relation::equal, Solver::required, &id), Result::added);
    addAll(solver, {same(b, a, 5)});
    solver.reset();
    EXPECT_EQ(solver.variableCount(), 2u);
    EXPECT_EQ(solver.name(b), "b");
    EXPECT_EQ(solver.constraintCount(), 0u);
    EXPECT_FALSE(solver.hasConstraint(id));
    expectValues(solver, {0, 0});
    // A fresh start: what used to conflict does not, and ids are not reused.
    Solver::ConstraintId next = 0;
    ASSERT_EQ(solver.addConstraint(expressionOf(fixed(a, 20)), Relation::equal, Solver::required, &next), Result::added);
    EXPECT_NE(next, id);
    addAll(solver, {same(b, a, -5)});
    expectValues(solver, {20, 15});
}

} // namespace

// ---------------------------------------------------------------- many weak rows

// A screen of 60 rows of a caption and a value (five required constraints a
// row, each row hung under the one before), every view keeping its current
// frame on all four sides at the weakest priority: the labels' hugging and
// compression first, then the container and the weak rows, the constraints
// last (the order that made the most pivots).
// The solve must end in a number of pivots of the order of the tableau and
// reach the optimum: hugging and compression beat the weak rows.
struct WeakScreen {
    struct Box {
        Solver::Variable l, t, w, h;
    };
    Solver solver;
    Box content{};
    std::vector<Box> labels;

    Box box() { return {solver.addVariable(), solver.addVariable(), solver.addVariable(), solver.addVariable()}; }

    explicit WeakScreen(bool batch = false) {
        if (batch) solver.beginBatch();
        content = box();
        for (int i = 0; i < 120; ++i) labels.push_back(box());
        for (std::size_t i = 0; i < labels.size(); ++i) {
            const Box& b = labels[i];
            // The caption hugs harder, so the value takes the room left.
            const double width = i % 2 ? 70 : 48;
            const double hug = i % 2 ? 250 : 251;
            addAll(solver, {atMost(b.w, width, hug), atLeast(b.w, width, 750), atMost(b.h, 20.5, 250), atLeast(b.h, 20.5, 750)});
        }
        addAll(solver, {fixed(content.l, 0), fixed(content.t, 0), fixed(content.w, 390), fixed(content.h, 844)});
        // Frames from an earlier pass, none of them what the rows give now.
        for (std::size_t i = 0; i < labels.size(); ++i) {
            const Box& b = labels[i];
            const auto k = static_cast<double>(i);
            addAll(solver, {same(b.l, content.l, std::fmod(k * 37, 300), 1), same(b.t, content.t, std::fmod(k * 53, 800), 1),
                            fixed(b.w, std::fmod(k * 71, 350), 1), fixed(b.h, std::fmod(k * 13, 40), 1)});
        }
        for (std::size_t r = 0; r < 60; ++r) {
            const Box& caption = labels[2 * r];
            const Box& value = labels[2 * r + 1];
            if (r == 0) addAll(solver, {same(caption.t, content.t, 8)});
            else addAll(solver, {{{{caption.t, 1}, {labels[2 * r - 2].t, -1}, {labels[2 * r - 2].h, -1}}, -8}});
            addAll(solver, {same(caption.l, content.l, 16),
                            {{{value.l, 1}, {caption.l, -1}, {caption.w, -1}}, -8},
                            {{{value.l, 1}, {value.w, 1}, {content.l, -1}, {content.w, -1}}, 16},
                            {{{value.t, 1}, {value.h, 0.5}, {caption.t, -1}, {caption.h, -0.5}}, 0}});
        }
        if (batch) solver.endBatch();
    }
};

TEST(LayoutSolver, WeakRowsOnEverySideEndInPivotsOfTheOrderOfTheTableau) {
    WeakScreen screen;
    // 1,264 constraints, under 3 pivots each; taking the smallest symbol at
    // every step made this over 25,000.
    EXPECT_LE(screen.solver.pivotCount(), 8 * screen.solver.constraintCount());
    for (std::size_t r = 0; r < 60; ++r) {
        const auto& caption = screen.labels[2 * r];
        const auto& value = screen.labels[2 * r + 1];
        SCOPED_TRACE("row " + std::to_string(r));
        EXPECT_NEAR(screen.solver.value(caption.t), 8 + 28.5 * static_cast<double>(r), tolerance);
        EXPECT_NEAR(screen.solver.value(caption.h), 20.5, tolerance);
        EXPECT_NEAR(screen.solver.value(caption.l), 16, tolerance);
        EXPECT_NEAR(screen.solver.value(caption.w), 48, tolerance);
        EXPECT_NEAR(screen.solver.value(value.l), 72, tolerance);
        EXPECT_NEAR(screen.solver.value(value.w), 302, tolerance);
        EXPECT_NEAR(screen.solver.value(value.t), screen.solver.value(caption.t), tolerance);
    }
}

// The same screen added in one batch reaches the same optimum in fewer
// pivots; a contradiction inside a batch is still refused as it comes, and the
// solve goes on from the batch (a constant moved in place).
TEST(LayoutSolver, ABatchReachesTheSameOptimumAndStillRefusesAContradiction) {
    WeakScreen one, batch(true);
    EXPECT_LT(batch.solver.pivotCount(), one.solver.pivotCount());
    for (std::size_t i = 0; i < one.labels.size(); ++i) {
        SCOPED_TRACE("label " + std::to_string(i));
        for (auto pick : {&WeakScreen::Box::l, &WeakScreen::Box::t, &WeakScreen::Box::w, &WeakScreen::Box::h})
            EXPECT_NEAR(batch.solver.value(batch.labels[i].*pick), one.solver.value(one.labels[i].*pick), tolerance);
    }

    Solver solver;
    addVariables(solver, 3);
    solver.beginBatch();
    addAll(solver, {fixed(0, 10, 750), same(1, 0, 5), atMost(1, 40), fixed(2, 50, 250)});
    EXPECT_EQ(solver.addConstraint(expressionOf(atLeast(1, 41)), Relation::greaterThanOrEqual, Solver::required),
              Result::unsatisfiable);
    Solver::ConstraintId gap = 0;
    ASSERT_EQ(solver.addConstraint({{{2, 1}, {1, -1}}, -20}, Relation::greaterThanOrEqual, Solver::required, &gap),
              Result::added);
    solver.endBatch();
    expectValues(solver, {10, 15, 50});
    ASSERT_TRUE(solver.setConstant(gap, -60));
    expectValues(solver, {10, 15, 75});
}

// A two-sided wish solves as its two inequalities at the same priorities do,
// pulled from either side at every strength; removed, it leaves nothing
// behind; a required or unnumbered side is refused.
TEST(LayoutSolver, ATwoSidedWishSolvesAsItsTwoInequalities) {
    struct Case {
        double above, below, pull, pullPriority, expected;
    };
    const Case cases[] = {{250, 750, 80, 500, 80}, {250, 750, 20, 500, 50}, {750, 250, 80, 500, 50}, {750, 250, 20, 500, 20},
                          {251, 250, 80, 250, 50}, {100, 900, 20, 999, 20}, {600, 600, 80, 300, 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE("above " + std::to_string(c.above) + " below " + std::to_string(c.below) + " pull " +
                     std::to_string(c.pull));
        // x0 wished at 50 and pulled elsewhere; x1 = x0 + 10 follows.
        Solver wish, pair;
        addVariables(wish, 2);
        addVariables(pair, 2);
        Solver::ConstraintId id = 0;
        ASSERT_EQ(wish.addTwoSidedWish({{{0, 1}}, -50}, c.above, c.below, &id), Result::added);
        addAll(pair, {atMost(0, 50, c.above), atLeast(0, 50, c.below)});
        for (Solver* s : {&wish, &pair}) addAll(*s, {fixed(0, c.pull, c.pullPriority), same(1, 0, 10)});
        expectValues(wish, {c.expected, c.expected + 10});
        expectValues(pair, {c.expected, c.expected + 10});
        ASSERT_TRUE(wish.removeConstraint(id));
        expectValues(wish, {c.pull, c.pull + 10});
    }
    Solver solver;
    addVariables(solver, 1);
    EXPECT_EQ(solver.addTwoSidedWish({{{0, 1}}, -50}, Solver::required, 250), Result::invalid);
    EXPECT_EQ(solver.addTwoSidedWish({{{0, 1}}, -50}, 250, std::nan("")), Result::invalid);
    EXPECT_EQ(solver.addTwoSidedWish({{{3, 1}}, -50}, 250, 750), Result::invalid);
}

// ---------------------------------------------------------------- constants in place

// A constant changed in place gives what a fresh solve with the new constant
// gives, for every kind of constraint and wherever its marker stands.
TEST(LayoutSolver, AConstantChangedInPlaceMatchesAFreshSolve) {
    // x0 pinned; x1 = x0 + gap; x2 >= x1 + 10 (required); x2 == 300 at 500;
    // x3 <= x2 - margin at 750, x3 == 400 at 250; x4 == x3 + 5 at 100.
    auto lines = [](double gap, double room, double margin, double pin) {
        return std::vector<Line>{fixed(0, pin),
                                 same(1, 0, gap),
                                 {{{2, 1}, {1, -1}}, -room, Relation::greaterThanOrEqual, Solver::required},
                                 fixed(2, 300, 500),
                                 {{{3, 1}, {2, -1}}, margin, Relation::lessThanOrEqual, 750},
                                 fixed(3, 400, 250),
                                 same(4, 3, 5, 100)};
    };
    Solver moved;
    addVariables(moved, 5);
    std::vector<Solver::ConstraintId> ids;
    for (const Line& line : lines(50, 10, 20, 0)) {
        Solver::ConstraintId id = 0;
        ASSERT_EQ(moved.addConstraint(expressionOf(line), line.relation, line.priority, &id), Result::added);
        ids.push_back(id);
    }
    // (gap, room, margin, pin) in turn, each step changing one or more.
    const std::vector<std::vector<double>> steps{{50, 10, 20, 0},   {400, 10, 20, 0}, {400, 40, 20, 0},  {400, 40, -150, 0},
                                                 {10, 40, -150, 0}, {10, 5, 30, 100}, {350, 5, 30, -20}, {50, 10, 20, 0}};
    for (const auto& step : steps) {
        const auto want = lines(step[0], step[1], step[2], step[3]);
        for (std::size_t i = 0; i < want.size(); ++i) ASSERT_TRUE(moved.setConstant(ids[i], want[i].constant));
        Solver fresh;
        addVariables(fresh, 5);
        addAll(fresh, want);
        SCOPED_TRACE("gap " + std::to_string(step[0]) + " room " + std::to_string(step[1]) + " margin " +
                     std::to_string(step[2]));
        expectValues(moved, valuesOf(fresh));
    }
    EXPECT_FALSE(moved.setConstant(999, 1));
    EXPECT_FALSE(moved.setConstant(ids[0], std::nan("")));
}

// A constant moved again after rows came and went moves every row that now
// holds it: one that joined since (through a substitution) and not one gone.
TEST(LayoutSolver, AConstantMovedAgainAfterRowsCameAndWentMovesTheRowsThatHoldItNow) {
    Solver solver;
    addVariables(solver, 4);
    addAll(solver, {fixed(0, 0)});
    Solver::ConstraintId gap = 0, follower = 0;
    const Line gapLine = same(1, 0, 50), followerLine = same(2, 1, 7);
    ASSERT_EQ(solver.addConstraint(expressionOf(gapLine), gapLine.relation, gapLine.priority, &gap), Result::added);
    struct Step {
        const char* what;
        std::function<void()> change;
        double gap;
        std::vector<double> expected;
    };
    const Step steps[] = {
        {"moved", [] {}, 60, {0, 60}},
        {"moved again", [] {}, 65, {0, 65}},
        {"after a row hanging on it joined",
         [&] {
             ASSERT_EQ(solver.addConstraint(expressionOf(followerLine), followerLine.relation, followerLine.priority, &follower),
                       Result::added);
         },
         80,
         {0, 80, 87}},
        {"after another joined", [&] { addAll(solver, {same(3, 2, 3)}); }, 90, {0, 90, 97, 100}},
        // x2 and x3 are free of x1 then: only the first two are known.
        {"after the first left", [&] { ASSERT_TRUE(solver.removeConstraint(follower)); }, 30, {0, 30}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        ASSERT_TRUE(solver.setConstant(gap, -step.gap));
        for (std::size_t i = 0; i < step.expected.size(); ++i)
            EXPECT_NEAR(solver.value(i), step.expected[i], tolerance) << "variable " << i;
    }
    EXPECT_NEAR(solver.value(3) - solver.value(2), 3, tolerance) << "the row left behind still holds";
}

// A required constant that would contradict the other required constraints
// is refused and changes nothing; the old constant keeps holding.
TEST(LayoutSolver, AConstantThatContradictsIsRefusedAndLeavesTheSolution) {
    Solver solver;
    addVariables(solver, 3);
    Solver::ConstraintId atMostId = 0, repeatId = 0;
    addAll(solver, {fixed(0, 10), atLeast(1, 0)});
    ASSERT_EQ(solver.addConstraint({{{1, 1}, {0, -1}}, 0}, Relation::lessThanOrEqual, Solver::required, &atMostId),
              Result::added);
    // A repeated equality: x2 = x0 twice.
    addAll(solver, {same(2, 0)});
    ASSERT_EQ(solver.addConstraint({{{2, 1}, {0, -1}}, 0}, Relation::equal, Solver::required, &repeatId), Result::added);
    addAll(solver, {fixed(1, 8, 1)});
    const auto before = valuesOf(solver);
    ASSERT_NEAR(before[1], 8, tolerance);

    EXPECT_FALSE(solver.setConstant(atMostId, 20)); // x1 <= x0 - 20 = -10 against x1 >= 0
    expectValues(solver, before);
    EXPECT_FALSE(solver.setConstant(repeatId, -3)); // x2 = x0 + 3 against x2 = x0
    expectValues(solver, before);
    // Still usable: a change that fits is taken.
    EXPECT_TRUE(solver.setConstant(atMostId, 5));
    EXPECT_NEAR(solver.value(1), 5, tolerance);
}

// ---------------------------------------------------------------- short solves

// A chain x0 pinned at `pin` (required), x[i+1] >= x[i] + 10 (required), each
// x[i] pulled to 0 at priority 1: moving the pin moves every link, one dual
// pivot each.
Solver::ConstraintId pinnedChain(Solver& solver, int links, double pin) {
    addVariables(solver, static_cast<std::size_t>(links));
    Solver::ConstraintId pinId = 0;
    EXPECT_EQ(solver.addConstraint(expressionOf(fixed(0, pin)), Relation::equal, Solver::required, &pinId), Result::added);
    for (int i = 0; i + 1 < links; ++i)
        addAll(solver, {{{{static_cast<Solver::Variable>(i + 1), 1}, {static_cast<Solver::Variable>(i), -1}},
                         -10,
                         Relation::greaterThanOrEqual}});
    for (int i = 0; i < links; ++i) addAll(solver, {fixed(static_cast<Solver::Variable>(i), 0, 1)});
    return pinId;
}

// Each way a solve can end short is counted, and what the solver then keeps
// still holds every required constraint.
TEST(LayoutSolver, EachShortSolveIsCounted) {
    {
        SCOPED_TRACE("the primal loop at its limit");
        Solver solver;
        solver.setPivotLimit(1);
        pinnedChain(solver, 6, 0);
        // Pulls the other way, stronger: each needs pivots of its own.
        for (Solver::Variable i = 0; i < 6; ++i) addAll(solver, {fixed(i, 500, 250)});
        EXPECT_GT(solver.troubles().pivotLimits, 0u);
        for (Solver::Variable i = 0; i + 1 < 6; ++i)
            EXPECT_GE(solver.value(i + 1), solver.value(i) + 10 - tolerance) << "link " << i;
    }
    {
        SCOPED_TRACE("the dual loop at its limit: the change is refused");
        Solver solver;
        auto pin = pinnedChain(solver, 6, 0);
        ASSERT_FALSE(solver.troubles().any());
        const auto before = valuesOf(solver);
        solver.setPivotLimit(1);
        // x0 + constant = 0: the pin down to -100, where the pulls to 0 move
        // the links one by one (to -100, -20, -10, 0, 10, 20).
        EXPECT_FALSE(solver.setConstant(pin, 100));
        EXPECT_EQ(solver.troubles().dualPivotLimits, 1u);
        expectValues(solver, before);
        solver.setPivotLimit(0);
        EXPECT_TRUE(solver.setConstant(pin, 100));
        expectValues(solver, {-100, -20, -10, 0, 10, 20});
    }
    {
        // Weights near 1e9 leave a cost of rounding on a column that no row
        // limits: it is dropped, and counted.
        SCOPED_TRACE("a column no row limits");
        Solver solver;
        addVariables(solver, 6);
        addAll(solver, {{{{0, -1.3530591775325977}, {3, 2.8284854563691075}, {4, -0.99398194583751254}},
                         465.65098370546252,
                         Relation::lessThanOrEqual,
                         999},
                        {{{3, -0.0070210631895687063}, {4, -1.5787362086258776}, {2, 0.80040120361083245}},
                         33.012352369730706,
                         Relation::greaterThanOrEqual},
                        {{{1, -2.0842527582748245}, {4, 1.3380140421263791}, {1, -1.5045135406218655}},
                         617.72884271888756,
                         Relation::equal,
                         999},
                        {{{4, -1.3029087261785357}}, 335.58318813384153, Relation::lessThanOrEqual, 750},
                        {{{1, -0.61785356068204611}}, 968.53655219586676, Relation::lessThanOrEqual, 998.9},
                        {{{5, -1.2938816449348045}, {1, -1.5336008024072216}, {2, 1.3640922768304915}},
                         268.86072553341955,
                         Relation::equal,
                         999},
                        {{{0, -0.94583751253761283}, {1, 1.8465396188565697}}, 358.73952392905039, Relation::lessThanOrEqual},
                        {{{5, -0.88064192577733202}}, 152.80431097185669, Relation::equal, 999}});
        EXPECT_GE(solver.troubles().unboundedColumns, 1u);
        const auto v = valuesOf(solver);
        EXPECT_GE(-0.0070210631895687063 * v[3] - 1.5787362086258776 * v[4] + 0.80040120361083245 * v[2] + 33.012352369730706,
                  -tolerance);
        EXPECT_LE(-0.94583751253761283 * v[0] + 1.8465396188565697 * v[1] + 358.73952392905039, tolerance);
    }
}

// ---------------------------------------------------------------- what the rows leave open

struct FreedomCase {
    const char* name;
    std::size_t variables;
    std::vector<Line> lines;
    std::vector<Solver::Term> asked; // the expression asked about
    bool free;
};
void PrintTo(const FreedomCase& c, std::ostream* os) { *os << c.name; }

class SolverFreedom : public ::testing::TestWithParam<FreedomCase> {};

// Whether the solution could move the expression at no cost, every required
// row still holding: worked out by hand for each system.
TEST_P(SolverFreedom, AnExpressionMovesFreelyOnlyWhereNoRowDecidesIt) {
    const FreedomCase& c = GetParam();
    Solver solver;
    addVariables(solver, c.variables);
    addAll(solver, c.lines);
    const std::vector<double> before = valuesOf(solver);
    EXPECT_EQ(solver.canMoveFreely({{c.asked, 0}}), std::vector<bool>{c.free});
    // Asked among others, the same answer.
    EXPECT_EQ(solver.canMoveFreely({{{{0, 1}}, 0}, {c.asked, 0}, {{{0, 1}}, 0}})[1], c.free);
    EXPECT_EQ(valuesOf(solver), before) << "asking moves nothing";
}

INSTANTIATE_TEST_SUITE_P(
    Systems, SolverFreedom,
    ::testing::Values(
        FreedomCase{"fixedExactly", 1, {fixed(0, 10)}, {{0, 1}}, false},
        FreedomCase{"mentionedByNoRow", 2, {fixed(0, 10)}, {{1, 1}}, true},
        FreedomCase{"onlyALowerBound", 1, {atLeast(0, 16)}, {{0, 1}}, true},
        FreedomCase{"betweenTwoBounds", 1, {atLeast(0, 0), atMost(0, 100)}, {{0, 1}}, true},
        FreedomCase{"boundsThatMeet", 1, {atLeast(0, 40), atMost(0, 40)}, {{0, 1}}, false},
        FreedomCase{"aWishDecidesIt", 1, {fixed(0, 5, 250)}, {{0, 1}}, false},
        FreedomCase{"theWeakestWishDecidesIt", 1, {fixed(0, 7, 1)}, {{0, 1}}, false},
        FreedomCase{"aWishWithinBounds", 1, {atLeast(0, 0), atMost(0, 100), fixed(0, 30, 50)}, {{0, 1}}, false},
        // Two wishes of one weight apart: anywhere between them costs the
        // same, so the value is the solve's pick; one a step stronger decides it.
        FreedomCase{"twoEqualWishesApart", 1, {fixed(0, 0, 250), fixed(0, 10, 250)}, {{0, 1}}, true},
        FreedomCase{"aStrongerWishWins", 1, {fixed(0, 0, 250), fixed(0, 10, 251)}, {{0, 1}}, false},
        // Two widths sharing 100 points, each wishing for 30 (the rest to
        // share) or for 70 (too little to share): at the same strength which
        // one gives way is open, one a step weaker gives way.
        FreedomCase{
            "twoEqualHugsShareTheRoom", 2, {{{{0, 1}, {1, 1}}, -100}, fixed(0, 30, 250), fixed(1, 30, 250)}, {{0, 1}}, true},
        FreedomCase{
            "aWeakerHugTakesTheRoom", 2, {{{{0, 1}, {1, 1}}, -100}, fixed(0, 30, 250), fixed(1, 30, 249)}, {{0, 1}}, false},
        FreedomCase{
            "twoEqualResistancesSqueezed", 2, {{{{0, 1}, {1, 1}}, -100}, fixed(0, 70, 750), fixed(1, 70, 750)}, {{1, 1}}, true},
        FreedomCase{
            "aWeakerResistanceGivesWay", 2, {{{{0, 1}, {1, 1}}, -100}, fixed(0, 70, 749), fixed(1, 70, 750)}, {{1, 1}}, false},
        FreedomCase{"aBoundBesideAWish", 2, {{{{0, 1}, {1, 1}}, -100}, atLeast(0, 30), fixed(1, 30, 250)}, {{0, 1}}, false},
        FreedomCase{"boundsOnlyShareTheRoom", 2, {{{{0, 1}, {1, 1}}, -100}, atLeast(0, 30), atLeast(1, 30)}, {{0, 1}}, true},
        FreedomCase{"aDifferenceTheRowsDecide", 2, {atLeast(0, 0), same(1, 0, 20)}, {{1, 1}, {0, -1}}, false},
        FreedomCase{"aSumTheRowsLeaveOpen", 2, {atLeast(0, 0), same(1, 0, 20)}, {{1, 1}, {0, 1}}, true}),
    [](const auto& info) { return std::string(info.param.name); });
