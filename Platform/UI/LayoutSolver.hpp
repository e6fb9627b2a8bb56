#pragma once
// An incremental simplex solver for linear equalities and inequalities with
// priorities (Cassowary-style): the layout pass turns constraints, intrinsic
// sizes, hugging and compression resistance into rows here and reads the
// solved frames back. Required constraints (priority 1000) hold exactly; the
// others are satisfied as far as possible, a higher priority before a lower.
// A constant that changes often (an animation, a drag) moves in place
// (setConstant) and re-solves from the current solution.
//
// No exceptions: a required constraint that contradicts those already added
// is refused (AddResult::unsatisfiable) and leaves the system as it was, so the
// caller can log it and go on without it. A term of an unknown variable or a
// coefficient, constant or priority that is not a number is refused as
// AddResult::invalid, before anything is touched. The solver itself logs
// nothing: what went wrong in a solve is counted (troubles()) for the caller.
//
// Priorities below 1000 become weights 10^(9 (p - 1) / 998): 1 at priority 1,
// 1e9 at 999, each step about 2.1% above the one below. Required constraints
// hold exactly, whatever the number of optional ones against them. Among
// optional ones, violations add up weighted: 251 wins over one 250 violated by
// a comparable amount, but two 250s together outweigh one 251; one 750
// outweighs about 32,000 comparable violations at 250, one 999 about 176 at
// 750, one 250 about 63 at 50. So priorities meant to beat a few others must be
// apart (the toolkit's own levels are 1000, 999, 750, 250, 50).
// Priorities under 1 count as 1.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "UIExport.hpp"

namespace ui {

class UI_EXPORT LayoutSolver {
public:
    // Handles stay valid for the solver's life; they are small integers.
    using Variable = std::size_t;
    using ConstraintId = std::size_t;

    struct Term {
        Variable variable;
        double coefficient = 1;
    };
    // sum(terms) + constant
    struct Expression {
        std::vector<Term> terms;
        double constant = 0;
    };
    enum class Relation { lessThanOrEqual, equal, greaterThanOrEqual };
    enum class AddResult { added, unsatisfiable, invalid };
    // Solves that ended short, counted over the solver's life: a primal
    // optimisation stopped by its pivot limit (the solution is feasible, not
    // the best); a column of the objective that no row limits, dropped as
    // rounding (the objective, a sum of weighted errors, cannot fall without
    // bound, so its cost was only rounding: the solution may then be a little
    // off the best); and a dual re-solve stopped by its pivot limit (the
    // change is refused and the tableau put back as it was).
    struct Troubles {
        std::size_t pivotLimits = 0;
        std::size_t unboundedColumns = 0;
        std::size_t dualPivotLimits = 0;
        bool any() const { return pivotLimits || unboundedColumns || dualPivotLimits; }
    };

    static constexpr double required = 1000;

    LayoutSolver();
    ~LayoutSolver();
    LayoutSolver(LayoutSolver&&) noexcept;
    LayoutSolver& operator=(LayoutSolver&&) noexcept;

    // `name` is for diagnostics only.
    Variable addVariable(std::string name = {});
    const std::string& name(Variable v) const;

    // expression `relation` 0, at a priority from 1 to 1000 (1000 = required).
    // On `added`, `id` names the constraint for removal.
    AddResult addConstraint(const Expression& expression, Relation relation, double priority, ConstraintId* id = nullptr);
    // expression == 0 wished at two priorities below 1000: one weighing the
    // expression's excess above 0, one its shortfall below (a natural size's
    // hugging and compression resistance). The same solutions as the two
    // inequalities `<= 0` and `>= 0` at those priorities, in one row of two
    // errors instead of two rows of a slack and an error each. Invalid for a
    // required priority.
    AddResult addTwoSidedWish(const Expression& expression, double priorityAbove, double priorityBelow,
                              ConstraintId* id = nullptr);
    // Between these, constraints are added (or removed) without optimising
    // after each one (the rows stay feasible, and a contradiction is still
    // refused as it is added); the end optimises once. Much cheaper for many
    // constraints at once.
    void beginBatch();
    void endBatch();
    // False for an unknown id.
    bool removeConstraint(ConstraintId id);
    bool hasConstraint(ConstraintId id) const;
    // Gives the constraint's expression a new constant and re-solves from the
    // current solution (much cheaper than removing and adding it again).
    // False for an unknown id or a value that is not a number, and when a
    // required constraint would then contradict the others: the constraint
    // then stays as it was.
    bool setConstant(ConstraintId id, double constant);

    // The solved value (0 for a variable no constraint mentions).
    double value(Variable v) const;
    // The values of `count` variables at once (a frame's four).
    void values(const Variable* variables, std::size_t count, double* out) const;
    // For each expression (the variables' weighted sum), whether the solution
    // could move it with every required constraint still holding and the
    // others costing what they cost now: its value is then the solve's pick,
    // not the constraints'. A move that only the tableau's degeneracy blocks
    // (a bound met exactly) is taken as none. One that trades one wish for
    // another of the same weight (two sizes squeezed alike) is free: which
    // gives way is the solve's pick, and any new wish may turn it. False for
    // an expression of an unknown variable.
    std::vector<bool> canMoveFreely(const std::vector<Expression>& expressions) const;
    std::size_t variableCount() const;
    std::size_t constraintCount() const;
    // Primal simplex pivots made so far (the work a solve took).
    std::size_t pivotCount() const;
    Troubles troubles() const;
    // The most pivots one optimisation (primal or dual) may take; 0, the
    // default, is a limit proportional to the tableau (64 pivots a row and
    // symbol, and 1,024 more), far above what a layout needs.
    void setPivotLimit(std::size_t limit);
    // Drops every constraint, keeping the variables.
    void reset();
    // Drops everything, variables too, as a new solver would have it, but
    // keeps the memory it had for the next solve (a layout made again).
    void restart();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace ui
