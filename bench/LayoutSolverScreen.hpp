#pragma once
// Cost of the constraint solver on a screen's worth of constraints: solved
// from scratch, and re-solved after one constant moves in place.
// The solver's own benchmark registers these; the engine's registers them too,
// as the floors its own figures are read against in the same run.
#include <benchmark/benchmark.h>

#include <vector>

#include "Platform/UI/LayoutSolver.hpp"

namespace layout_solver_floor {

using Solver = ui::LayoutSolver;
using Relation = Solver::Relation;

constexpr int views = 60;
constexpr int columns = 5;

struct Constraint {
    Solver::Expression expression;
    Relation relation;
    double priority;
};

struct Screen {
    Solver::Variable containerWidth = 0;
    std::vector<Solver::Variable> left, right, top, bottom;
};

// 60 views in rows of five, five constraints each: a leading edge pinned to
// the container or the neighbour, tops aligned along the row (rows stacked),
// a fixed height, a hugging wish (250 or 251), and either a compression wish
// (750), a trailing edge pinned to the container or, every other row, the
// middle view centred (500). Intrinsic widths vary, so some rows stretch and
// some compress.
inline std::vector<Constraint> screenConstraints(const Screen& s) {
    std::vector<Constraint> out;
    auto add = [&](std::vector<Solver::Term> terms, double constant, Relation relation, double priority) {
        out.push_back(Constraint{Solver::Expression{std::move(terms), constant}, relation, priority});
    };
    constexpr double required = Solver::required;
    for (int i = 0; i < views; ++i) {
        int row = i / columns, column = i % columns;
        double intrinsic = 40 + (i * 13) % 50;
        auto l = s.left[i], r = s.right[i], t = s.top[i], b = s.bottom[i];
        if (column == 0) add({{l, 1}}, -16, Relation::equal, required);
        else add({{l, 1}, {s.right[i - 1], -1}}, -8, Relation::equal, required);
        if (column != 0) add({{t, 1}, {s.top[i - 1], -1}}, 0, Relation::equal, required);
        else if (row == 0) add({{t, 1}}, -100, Relation::equal, required);
        else add({{t, 1}, {s.bottom[i - columns], -1}}, -8, Relation::equal, required);
        add({{b, 1}, {t, -1}}, -44, Relation::equal, required);
        add({{r, 1}, {l, -1}}, -intrinsic, Relation::lessThanOrEqual, i % 2 ? 251 : 250);
        if (column == columns - 1) add({{r, 1}, {s.containerWidth, -1}}, 16, Relation::equal, required);
        else if (column == 2 && row % 2 == 0) add({{l, 0.5}, {r, 0.5}, {s.containerWidth, -0.5}}, 0, Relation::equal, 500);
        else add({{r, 1}, {l, -1}}, -intrinsic, Relation::greaterThanOrEqual, 750);
    }
    return out;
}

inline Screen addScreenVariables(Solver& solver) {
    Screen s;
    s.containerWidth = solver.addVariable("container.width");
    for (int i = 0; i < views; ++i) {
        s.left.push_back(solver.addVariable());
        s.right.push_back(solver.addVariable());
        s.top.push_back(solver.addVariable());
        s.bottom.push_back(solver.addVariable());
    }
    return s;
}

inline double readFrames(const Solver& solver, const Screen& s) {
    double sum = 0;
    for (int i = 0; i < views; ++i)
        sum += solver.value(s.left[i]) + solver.value(s.right[i]) + solver.value(s.top[i]) + solver.value(s.bottom[i]);
    return sum;
}

// The 300 constraints and the container's width (required) added to a new
// solver, and every frame read back.
inline void BM_SolveScreenFromScratch(benchmark::State& state) {
    Solver shape;
    Screen screen = addScreenVariables(shape);
    std::vector<Constraint> constraints = screenConstraints(screen);
    Constraint width{Solver::Expression{{{screen.containerWidth, 1}}, -390}, Relation::equal, Solver::required};
    for (auto _ : state) {
        Solver solver;
        addScreenVariables(solver);
        solver.addConstraint(width.expression, width.relation, width.priority);
        for (const Constraint& c : constraints)
            if (solver.addConstraint(c.expression, c.relation, c.priority) != Solver::AddResult::added)
                state.SkipWithError("refused");
        benchmark::DoNotOptimize(readFrames(solver, screen));
    }
    state.counters["constraints"] = static_cast<double>(constraints.size());
}

// The container's width, a required constraint whose constant moves in place
// between 390 and 414 (the screen turned or resized): each iteration re-solves
// and reads every frame.
inline void BM_ResolveAfterContainerWidthMoves(benchmark::State& state) {
    Solver solver;
    Screen screen = addScreenVariables(solver);
    Solver::ConstraintId width = 0;
    solver.addConstraint(Solver::Expression{{{screen.containerWidth, 1}}, -390}, Relation::equal, Solver::required, &width);
    for (const Constraint& c : screenConstraints(screen)) solver.addConstraint(c.expression, c.relation, c.priority);
    bool wide = false;
    for (auto _ : state) {
        wide = !wide;
        if (!solver.setConstant(width, wide ? -414 : -390)) state.SkipWithError("refused");
        benchmark::DoNotOptimize(readFrames(solver, screen));
    }
}

// The first row's top, its required constant moved a point at a time (a
// scroll or a drag): every view moves, no wish changes.
inline void BM_ResolveAfterTopMoves(benchmark::State& state) {
    Solver solver;
    Screen screen = addScreenVariables(solver);
    solver.addConstraint(Solver::Expression{{{screen.containerWidth, 1}}, -390}, Relation::equal, Solver::required);
    Solver::ConstraintId pin = 0;
    for (const Constraint& c : screenConstraints(screen)) {
        const bool firstTop = c.expression.terms.size() == 1 && c.expression.terms[0].variable == screen.top[0];
        solver.addConstraint(c.expression, c.relation, c.priority, firstTop ? &pin : nullptr);
    }
    double top = 100;
    for (auto _ : state) {
        top = top >= 140 ? 100 : top + 1;
        if (!solver.setConstant(pin, -top)) state.SkipWithError("refused");
        benchmark::DoNotOptimize(readFrames(solver, screen));
    }
}

} // namespace layout_solver_floor
