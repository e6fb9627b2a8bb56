#pragma once
// The layout solver under a stream of changes, as a layout pass makes them:
// constraints added (required or not, two-sided wishes among them), removed
// and given new constants, over six variables each held weakly near a value of
// its own. After every step the solver must agree with a
// fresh one given what is still there: the same required constraints hold
// (or the same one is refused), and its solution costs no more than the
// fresh one's (the optimum may not be unique; its cost is).
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Platform/UI/LayoutSolver.hpp"
#include "fuzz/FuzzCheck.hpp"

namespace drovo::fuzz {

namespace layout_solver_fuzz {

using Solver = ui::LayoutSolver;
constexpr std::size_t variables = 6;

struct Line {
    Solver::Expression expression;
    Solver::Relation relation;
    double priority;
};

// The weight LayoutSolver.hpp documents for a priority below required.
inline double weight(double priority) {
    const double p = priority < 1 ? 1 : priority > 999 ? 999 : priority;
    return std::pow(10.0, 9.0 * (p - 1.0) / 998.0);
}

inline double valueOf(const Solver& s, const Solver::Expression& e) {
    double v = e.constant;
    for (const auto& t : e.terms) v += t.coefficient * s.value(t.variable);
    return v;
}

// How far the solution lies from the line, in the line's direction.
inline double violation(const Solver& s, const Line& line) {
    const double v = valueOf(s, line.expression);
    switch (line.relation) {
    case Solver::Relation::equal: return std::fabs(v);
    case Solver::Relation::lessThanOrEqual: return v > 0 ? v : 0;
    default: return v < 0 ? -v : 0;
    }
}

inline double cost(const Solver& s, const std::vector<Line>& lines) {
    double total = 0;
    for (const auto& line : lines)
        if (line.priority < Solver::required) total += weight(line.priority) * violation(s, line);
    return total;
}

class Reader {
public:
    Reader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool more() const { return at_ < size_; }
    unsigned byte() { return at_ < size_ ? data_[at_++] : 0; }

private:
    const std::uint8_t* data_;
    std::size_t size_, at_ = 0;
};

} // namespace layout_solver_fuzz

inline void fuzzLayoutSolver(const std::uint8_t* data, std::size_t size) {
    using namespace layout_solver_fuzz;
    Reader in(data, size);
    std::vector<Line> pins;
    for (std::size_t v = 0; v < variables; ++v)
        pins.push_back({{{{v, 1}}, -20.0 * static_cast<double>(v)}, Solver::Relation::equal, 1 + static_cast<double>(v)});
    Solver solver;
    for (std::size_t v = 0; v < variables; ++v) solver.addVariable();
    for (const auto& p : pins) solver.addConstraint(p.expression, p.relation, p.priority);

    struct Live {
        Line line;
        Solver::ConstraintId id;
    };
    std::vector<Live> live;
    // A two-sided wish as the two inequalities it stands for.
    struct Wish {
        Solver::Expression expression;
        double above, below;
        Solver::ConstraintId id;
    };
    std::vector<Wish> wishes;
    auto linesNow = [&] {
        std::vector<Line> lines = pins;
        for (const auto& l : live) lines.push_back(l.line);
        for (const auto& w : wishes) {
            lines.push_back({w.expression, Solver::Relation::lessThanOrEqual, w.above});
            lines.push_back({w.expression, Solver::Relation::greaterThanOrEqual, w.below});
        }
        return lines;
    };

    for (int step = 0; step < 64 && in.more(); ++step) {
        const unsigned op = in.byte() % 6;
        if (op <= 1) {
            Line line;
            const Solver::Variable a = in.byte() % variables, b = in.byte() % variables;
            line.expression.terms.push_back({a, 1});
            if (b != a) line.expression.terms.push_back({b, -0.5 * static_cast<double>(1 + in.byte() % 4)});
            line.expression.constant = static_cast<double>(static_cast<int>(in.byte()) - 128);
            line.relation = static_cast<Solver::Relation>(in.byte() % 3);
            const unsigned p = in.byte();
            line.priority = p < 96 ? Solver::required : 1 + static_cast<double>(p % 100) * 9.9;
            Solver::ConstraintId id = 0;
            const auto result = solver.addConstraint(line.expression, line.relation, line.priority, &id);
            if (result == Solver::AddResult::added) {
                live.push_back({line, id});
            } else {
                check(result == Solver::AddResult::unsatisfiable && line.priority >= Solver::required,
                      "only a required constraint is refused, and only as unsatisfiable");
                // A fresh solver refuses it too.
                Solver fresh;
                for (std::size_t v = 0; v < variables; ++v) fresh.addVariable();
                for (const auto& l : linesNow()) fresh.addConstraint(l.expression, l.relation, l.priority);
                check(fresh.addConstraint(line.expression, line.relation, line.priority) == Solver::AddResult::unsatisfiable,
                      "a fresh solver refuses what the solver refused");
            }
        } else if (op == 2 && !live.empty()) {
            const std::size_t at = in.byte() % live.size();
            check(solver.removeConstraint(live[at].id), "a live constraint can be removed");
            live.erase(live.begin() + static_cast<std::ptrdiff_t>(at));
        } else if (op == 3 && !live.empty()) {
            auto& l = live[in.byte() % live.size()];
            const double constant = static_cast<double>(static_cast<int>(in.byte()) - 128);
            if (solver.setConstant(l.id, constant)) l.line.expression.constant = constant;
        } else if (op == 4) {
            // A natural size's wish: the variable at a value, hugged and resisted.
            Wish wish;
            wish.expression = {{{in.byte() % variables, 1}}, static_cast<double>(static_cast<int>(in.byte()) - 128)};
            wish.above = 1 + static_cast<double>(in.byte() % 100) * 9.9;
            wish.below = 1 + static_cast<double>(in.byte() % 100) * 9.9;
            check(solver.addTwoSidedWish(wish.expression, wish.above, wish.below, &wish.id) == Solver::AddResult::added,
                  "a wish below required is always added");
            wishes.push_back(wish);
        } else if (op == 5 && !wishes.empty()) {
            const std::size_t at = in.byte() % wishes.size();
            check(solver.removeConstraint(wishes[at].id), "a wish can be removed");
            wishes.erase(wishes.begin() + static_cast<std::ptrdiff_t>(at));
        }

        const auto lines = linesNow();
        Solver fresh;
        for (std::size_t v = 0; v < variables; ++v) fresh.addVariable();
        for (const auto& l : lines) fresh.addConstraint(l.expression, l.relation, l.priority);
        for (const auto& l : lines)
            if (l.priority >= Solver::required) check(violation(solver, l) < 1e-6, "every required constraint holds");
        const double mine = cost(solver, lines), best = cost(fresh, lines);
        check(mine <= best + 1e-6 * (1 + best), "the solution costs no more than a fresh solve's");
        check(solver.constraintCount() == pins.size() + live.size() + wishes.size(), "the solver counts what is live");
    }
}

} // namespace drovo::fuzz
