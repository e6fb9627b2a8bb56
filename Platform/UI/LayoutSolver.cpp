#include "Platform/UI/LayoutSolver.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <unordered_map>
#include <utility>

// The tableau: every basic symbol has a row `basic = constant + sum(c * s)`
// over parametric symbols, which stand at 0. Externals are the caller's
// variables (unrestricted); slacks, errors and dummies are the solver's own and
// never negative (a dummy is always 0). Required constraints hold through the
// rows; non-required ones through error symbols whose weighted sum is the
// objective the primal simplex minimises. A required equality that repeats
// others gets a row of dummies only (its marker in terms of theirs), which
// records the dependency; no other symbol ever enters such a row, or the
// dummy could leave 0. The primal loop takes the steepest cost and falls back
// on Bland's rule (the smallest symbol) after a run of pivots that leave the
// objective where it was, which cannot cycle; the dual loop takes the lowest
// infeasible row and the smallest ratio, ties to the smallest symbol. Both
// stop at a pivot limit, counted in troubles(), since rounding alone could
// keep either going. Ties always break the same way, so the same calls give
// the same tableau.
//
// Two rows never share storage: a row is a small vector of cells sorted by
// symbol, with a 64-bit summary of the symbols it holds so that scanning every
// row for one symbol (the hot path of a pivot) mostly skips the search.

namespace ui {

// Named, so that the unity batch this file is compiled in sees no clash with
// another file's helpers.
namespace simplex {
namespace {

using Symbol = std::uint32_t;
constexpr Symbol noSymbol = std::numeric_limits<Symbol>::max();

enum class Kind : std::uint8_t { external, slack, error, dummy };

// Coefficients and constants below this are zero. Layout values are points
// (up to a few thousand) with multipliers near 1.
constexpr double epsilon = 1e-8;
// A reduced cost must be below -costEpsilon to enter the basis: objective
// coefficients are sums of weights up to 1e9, whose rounding is about 1e-7,
// while the smallest difference between two priorities' weights is 0.021.
constexpr double costEpsilon = 1e-6;

bool nearZero(double v) { return std::fabs(v) < epsilon; }

struct Cell {
    Symbol symbol;
    double coefficient;
};

struct Row {
    std::vector<Cell> cells; // sorted by symbol, no zero coefficients
    double constant = 0;
    std::uint64_t summary = 0; // bit (symbol % 64) set for each symbol held
    Symbol basic = noSymbol;   // the symbol this row defines, in the tableau

    static std::uint64_t bit(Symbol s) { return std::uint64_t{1} << (s & 63u); }

    void resummarise() {
        summary = 0;
        for (const Cell& c : cells) summary |= bit(c.symbol);
    }
    std::vector<Cell>::iterator find(Symbol s) {
        return std::lower_bound(cells.begin(), cells.end(), s, [](const Cell& c, Symbol v) { return c.symbol < v; });
    }
    std::vector<Cell>::const_iterator find(Symbol s) const {
        return std::lower_bound(cells.begin(), cells.end(), s, [](const Cell& c, Symbol v) { return c.symbol < v; });
    }
    double coefficientFor(Symbol s) const {
        if (!(summary & bit(s))) return 0;
        auto it = find(s);
        return it != cells.end() && it->symbol == s ? it->coefficient : 0;
    }
    // Adds `coefficient` to the symbol's coefficient.
    void insert(Symbol s, double coefficient) {
        auto it = find(s);
        if (it != cells.end() && it->symbol == s) {
            it->coefficient += coefficient;
            if (nearZero(it->coefficient)) {
                cells.erase(it);
                resummarise();
            }
        } else if (!nearZero(coefficient)) {
            cells.insert(it, Cell{s, coefficient});
            summary |= bit(s);
        }
    }
    void erase(Symbol s) {
        if (!(summary & bit(s))) return;
        auto it = find(s);
        if (it == cells.end() || it->symbol != s) return;
        cells.erase(it);
        resummarise();
    }
    // this += factor * other, leaving `skip` out (the symbol being replaced).
    void add(const Row& other, double factor, std::vector<Cell>& scratch, Symbol skip = noSymbol) {
        constant += factor * other.constant;
        scratch.clear();
        scratch.reserve(cells.size() + other.cells.size());
        summary = 0;
        auto push = [&](Symbol s, double c) {
            if (s == skip || nearZero(c)) return;
            scratch.push_back(Cell{s, c});
            summary |= bit(s);
        };
        auto a = cells.begin();
        auto b = other.cells.begin();
        while (a != cells.end() && b != other.cells.end()) {
            if (a->symbol < b->symbol) {
                push(a->symbol, a->coefficient);
                ++a;
            } else if (b->symbol < a->symbol) {
                push(b->symbol, factor * b->coefficient);
                ++b;
            } else {
                push(a->symbol, a->coefficient + factor * b->coefficient);
                ++a;
                ++b;
            }
        }
        for (; a != cells.end(); ++a) push(a->symbol, a->coefficient);
        for (; b != other.cells.end(); ++b) push(b->symbol, factor * b->coefficient);
        cells.swap(scratch);
    }
    void scale(double factor) {
        constant *= factor;
        for (Cell& c : cells) c.coefficient *= factor;
    }
    // `0 = this` becomes `s = ...`; s must be held.
    void solveFor(Symbol s) {
        auto it = find(s);
        double k = -1.0 / it->coefficient;
        cells.erase(it);
        resummarise();
        scale(k);
    }
    // `lhs = this` becomes `rhs = ...`; rhs must be held.
    void solveFor(Symbol lhs, Symbol rhs) {
        insert(lhs, -1.0);
        solveFor(rhs);
    }
    // Replaces s (if held) by `row`. True when it was held.
    bool substitute(Symbol s, const Row& row, std::vector<Cell>& scratch) {
        double c = coefficientFor(s);
        if (c == 0) return false;
        add(row, c, scratch, s);
        return true;
    }
};

struct Tag {
    Symbol marker = noSymbol;
    Symbol other = noSymbol;
    double weight = 0;      // 0 for required; the marker's (an equality's error above)
    double otherWeight = 0; // the other error's (an equality's below)
    double constant = 0;    // the expression's constant, as last given
    double markerSign = 0;  // the marker's coefficient in the constraint's own row
};

// Priority 1 weighs 1, 999 weighs 1e9, each step about 2.1% more than the one
// below: a higher priority wins over a lower one when their violations are
// comparable (251 over 250), and dominates it by orders of magnitude when far
// apart (750 weighs about 31,600 times 250).
double weightFor(double priority) {
    double p = std::clamp(priority, 1.0, 999.0);
    return std::pow(10.0, 9.0 * (p - 1.0) / 998.0);
}

} // namespace
} // namespace simplex

using namespace simplex;

struct LayoutSolver::Impl {
    std::vector<std::string> names;
    std::vector<Symbol> variableSymbol; // per variable
    std::vector<Kind> kinds;            // per symbol
    std::vector<std::int32_t> rowIndex; // per symbol: its row in `rows`, or -1
    // Per symbol: whether any row added so far held it. A subject no row held
    // needs no pass over the rows to be replaced (only the objective may hold
    // it), which keeps adding a screen's rows from costing rows squared.
    std::vector<std::uint8_t> inTableau;
    std::vector<Row> rows;
    Row objective;
    Row artificial;
    bool artificialActive = false;
    std::vector<Symbol> infeasible;
    std::unordered_map<ConstraintId, Tag> constraints;
    // Entries of constraints removed or dropped by a restart, for new ones.
    std::vector<std::unordered_map<ConstraintId, Tag>::node_type> spareEntries;
    void keep(ConstraintId id, const Tag& tag) {
        if (spareEntries.empty()) {
            constraints.emplace(id, tag);
            return;
        }
        auto entry = std::move(spareEntries.back());
        spareEntries.pop_back();
        entry.key() = id;
        entry.mapped() = tag;
        constraints.insert(std::move(entry));
    }
    ConstraintId nextId = 0;
    std::vector<Cell> scratch;
    std::vector<std::vector<Cell>> spare;                  // storage of rows dropped by a restart, for new rows
    std::vector<std::pair<std::uint32_t, double>> holding; // rows holding a symbol, with its coefficient
    // Moved by every change to the rows other than their constants: `holding`
    // stays the rows holding `holdingSymbol` while it has not moved (a
    // constant moved again and again, as a drag or an animation does, finds
    // them without a pass over every row).
    std::uint64_t shape = 1, holdingShape = 0;
    Symbol holdingSymbol = noSymbol;
    std::size_t pivots = 0; // primal pivots made, for the tests' bounds
    LayoutSolver::Troubles troubles;
    std::size_t pivotLimit = 0; // 0: proportional to the tableau

    std::size_t limitOfPivots() const { return pivotLimit ? pivotLimit : 64 * (rows.size() + kinds.size()) + 1024; }
    bool batching = false;

    // While a required constraint is tried through an artificial variable the
    // tableau keeps what it changes, so a refusal puts it back exactly.
    struct Saved {
        Symbol symbol;
        bool wasBasic;
        Row row;
    };
    bool journaling = false;
    std::vector<Saved> saved;
    std::vector<std::uint32_t> savedStamp; // per symbol
    std::uint32_t stamp = 0;
    Row savedObjective;
    std::size_t savedInfeasible = 0;

    Symbol newSymbol(Kind kind) {
        auto s = static_cast<Symbol>(kinds.size());
        kinds.push_back(kind);
        rowIndex.push_back(-1);
        savedStamp.push_back(0);
        inTableau.push_back(0);
        return s;
    }
    void dropSymbolsFrom(std::size_t count) {
        kinds.resize(count);
        rowIndex.resize(count);
        savedStamp.resize(count);
        inTableau.resize(count);
    }
    bool isBasic(Symbol s) const { return rowIndex[s] >= 0; }
    Row& rowOf(Symbol s) { return rows[static_cast<std::size_t>(rowIndex[s])]; }
    bool restricted(Symbol s) const { return kinds[s] != Kind::external; }
    bool pivotable(Symbol s) const { return kinds[s] == Kind::slack || kinds[s] == Kind::error; }

    void remember(Symbol s) {
        if (!journaling || savedStamp[s] == stamp) return;
        savedStamp[s] = stamp;
        if (isBasic(s)) saved.push_back(Saved{s, true, rowOf(s)});
        else saved.push_back(Saved{s, false, {}});
    }
    void insertRow(Symbol s, Row&& row) {
        ++shape;
        remember(s);
        row.basic = s;
        rowIndex[s] = static_cast<std::int32_t>(rows.size());
        rows.push_back(std::move(row));
    }
    Row takeRow(Symbol s) {
        ++shape;
        remember(s);
        auto index = static_cast<std::size_t>(rowIndex[s]);
        Row out = std::move(rows[index]);
        if (index + 1 != rows.size()) {
            rows[index] = std::move(rows.back());
            rowIndex[rows[index].basic] = static_cast<std::int32_t>(index);
        }
        rows.pop_back();
        rowIndex[s] = -1;
        return out;
    }

    void beginJournal() {
        journaling = true;
        ++stamp;
        saved.clear();
        savedObjective = objective;
        savedInfeasible = infeasible.size();
    }
    void endJournal() {
        journaling = false;
        saved.clear();
    }
    void rollBack(std::size_t symbolCount) {
        ++shape;
        journaling = false;
        for (auto it = saved.rbegin(); it != saved.rend(); ++it) {
            if (it->wasBasic) {
                if (isBasic(it->symbol)) rowOf(it->symbol) = std::move(it->row);
                else insertRow(it->symbol, std::move(it->row));
            } else if (isBasic(it->symbol)) {
                takeRow(it->symbol);
            }
        }
        saved.clear();
        objective = std::move(savedObjective);
        infeasible.resize(std::min(infeasible.size(), savedInfeasible));
        dropSymbolsFrom(symbolCount);
    }

    // Replaces s by `row` everywhere, noting rows the change makes infeasible.
    void substitute(Symbol s, const Row& row) {
        ++shape;
        for (Row& r : rows) {
            double c = r.coefficientFor(s);
            if (c == 0) continue;
            remember(r.basic);
            r.add(row, c, scratch, s);
            if (restricted(r.basic) && r.constant < -epsilon) infeasible.push_back(r.basic);
        }
        objective.substitute(s, row, scratch);
        if (artificialActive) artificial.substitute(s, row, scratch);
    }
    void pivot(Symbol leaving, Symbol entering) {
        Row row = takeRow(leaving);
        row.solveFor(leaving, entering);
        substitute(entering, row);
        insertRow(entering, std::move(row));
    }

    // Primal simplex on `target` (the objective or the artificial one). The
    // entering symbol is the one of the steepest cost, so the heaviest
    // violations go first: taking the smallest symbol every time (Bland's
    // rule) is safe but walks through tens of thousands of pivots once
    // hundreds of weak rows sit beside heavy ones. Only a run of pivots that
    // leave the objective where it was can cycle, so such a run switches to
    // Bland's rule until the objective falls again: that cannot cycle, and
    // every basis it leaves behind has a higher objective than any after.
    // A hard limit proportional to the tableau stops a loop that rounding
    // alone could keep going; the solution is then feasible, if not the best.
    void optimise(Row& target) {
        const std::size_t limit = limitOfPivots();
        std::size_t degenerate = 0;
        const std::size_t patience = 16;
        for (std::size_t step = 0; step < limit; ++step) {
            const bool bland = degenerate >= patience;
            Symbol entering = noSymbol;
            double steepest = -costEpsilon;
            for (const Cell& c : target.cells) {
                if (!pivotable(c.symbol) || c.coefficient >= steepest) continue;
                entering = c.symbol;
                if (bland) break;
                steepest = c.coefficient;
            }
            if (entering == noSymbol) return;
            Symbol leaving = noSymbol;
            double best = std::numeric_limits<double>::infinity();
            for (const Row& r : rows) {
                if (!restricted(r.basic)) continue;
                double c = r.coefficientFor(entering);
                if (c >= -epsilon) continue;
                double ratio = -r.constant / c;
                if (ratio < best - epsilon || (ratio <= best + epsilon && r.basic < leaving)) {
                    best = std::min(best, ratio);
                    leaving = r.basic;
                }
            }
            if (leaving == noSymbol) {
                // A sum of errors cannot fall without bound: a column no row
                // limits has a cost that is only rounding. It is zero.
                target.erase(entering);
                ++troubles.unboundedColumns;
                continue;
            }
            const double before = target.constant;
            pivot(leaving, entering);
            ++pivots;
            if (target.constant < before - epsilon * (1 + std::fabs(before))) degenerate = 0;
            else ++degenerate;
        }
        ++troubles.pivotLimits;
    }

    // False when a row cannot be made feasible (required constraints that
    // contradict each other); the rest is still pivoted. Also false when the
    // loop reaches its pivot limit, with the rows left infeasible dropped
    // from the list: the caller then puts the tableau back where it can.
    bool dualOptimise() {
        bool feasible = true;
        const std::size_t limit = limitOfPivots();
        std::size_t steps = 0;
        while (!infeasible.empty()) {
            if (steps == limit) {
                ++troubles.dualPivotLimits;
                infeasible.clear();
                return false;
            }
            auto lowest = std::min_element(infeasible.begin(), infeasible.end());
            Symbol leaving = *lowest;
            *lowest = infeasible.back();
            infeasible.pop_back();
            if (!isBasic(leaving) || !restricted(leaving)) continue;
            const Row& row = rowOf(leaving);
            if (row.constant >= -epsilon) continue;
            Symbol entering = noSymbol;
            double best = std::numeric_limits<double>::infinity();
            for (const Cell& c : row.cells) {
                if (c.coefficient <= epsilon || !pivotable(c.symbol)) continue;
                // Costs are never negative at an optimum; below zero is rounding.
                double ratio = std::max(0.0, objective.coefficientFor(c.symbol)) / c.coefficient;
                if (ratio < best - epsilon || (ratio <= best + epsilon && c.symbol < entering)) {
                    best = std::min(best, ratio);
                    entering = c.symbol;
                }
            }
            if (entering == noSymbol) {
                feasible = false; // no way to raise it: a required conflict
                continue;
            }
            pivot(leaving, entering);
            ++steps;
        }
        return feasible;
    }

    // The constraint's constant moves by delta: the same as its marker moving
    // by delta / markerSign, so every row holding the marker (or the marker's
    // own row) shifts its constant; the dual simplex then restores
    // feasibility from the current optimum. False, with the tableau as it
    // was, when required constraints would contradict each other.
    bool changeConstant(Tag& tag, double constant) {
        const double shift = (constant - tag.constant) / tag.markerSign;
        if (shift == 0) return true;
        // Most moves leave every restricted row feasible and every dummy row
        // at 0: only constants move, and nothing need be kept to put back
        // (copying the rows for that costs more than the move).
        bool plain = true;
        auto check = [&](const Row& row, double moved) {
            if (kinds[row.basic] == Kind::dummy) plain = plain && nearZero(moved);
            else if (restricted(row.basic) && moved < -epsilon) plain = false;
        };
        if (isBasic(tag.marker)) {
            Row& row = rowOf(tag.marker);
            check(row, row.constant - shift);
            if (plain) {
                row.constant -= shift;
                tag.constant = constant;
                return true;
            }
        } else {
            // One pass finds the rows holding the marker and checks them; the
            // move then touches only those.
            if (holdingSymbol == tag.marker && holdingShape == shape) {
                for (const auto& [i, c] : holding) check(rows[i], rows[i].constant + c * shift);
            } else {
                holding.clear();
                holdingSymbol = noSymbol;
                for (std::size_t i = 0; i < rows.size() && plain; ++i) {
                    const Row& row = rows[i];
                    double c = row.coefficientFor(tag.marker);
                    if (c == 0) continue;
                    check(row, row.constant + c * shift);
                    holding.push_back({static_cast<std::uint32_t>(i), c});
                }
                if (plain) {
                    holdingSymbol = tag.marker;
                    holdingShape = shape;
                }
            }
            if (plain) {
                for (const auto& [i, c] : holding) rows[i].constant += c * shift;
                objective.constant += objective.coefficientFor(tag.marker) * shift;
                tag.constant = constant;
                return true;
            }
        }
        beginJournal();
        bool contradiction = false;
        auto moved = [&](Row& row) {
            if (kinds[row.basic] == Kind::dummy) {
                if (!nearZero(row.constant)) contradiction = true;
            } else if (restricted(row.basic) && row.constant < -epsilon) {
                infeasible.push_back(row.basic);
            }
        };
        if (isBasic(tag.marker)) {
            Row& row = rowOf(tag.marker);
            remember(row.basic);
            row.constant -= shift;
            moved(row);
        } else {
            for (Row& row : rows) {
                double c = row.coefficientFor(tag.marker);
                if (c == 0) continue;
                remember(row.basic);
                row.constant += c * shift;
                moved(row);
            }
            objective.constant += objective.coefficientFor(tag.marker) * shift;
        }
        if (contradiction || !dualOptimise()) {
            infeasible.clear();
            rollBack(kinds.size());
            return false;
        }
        endJournal();
        tag.constant = constant;
        return true;
    }

    // The row for `expression relation 0`, in terms of the parametric symbols,
    // with its marker (and error) symbols made and the errors in the objective.
    Row makeRow(const Expression& expression, Relation relation, double weight, double otherWeight, Tag& tag) {
        Row row;
        if (!spare.empty()) {
            row.cells = std::move(spare.back());
            spare.pop_back();
        }
        tag.constant = expression.constant;
        row.constant = expression.constant;
        for (const Term& t : expression.terms) {
            if (nearZero(t.coefficient)) continue;
            Symbol s = variableSymbol[t.variable];
            if (isBasic(s)) row.add(rowOf(s), t.coefficient, scratch);
            else row.insert(s, t.coefficient);
        }
        tag.weight = weight;
        tag.otherWeight = relation == Relation::equal ? otherWeight : weight;
        if (relation == Relation::equal) {
            if (weight > 0) {
                tag.marker = newSymbol(Kind::error);
                tag.other = newSymbol(Kind::error);
                tag.markerSign = -1.0;
                row.insert(tag.marker, -1.0);
                row.insert(tag.other, 1.0);
                objective.insert(tag.marker, weight);
                objective.insert(tag.other, otherWeight);
            } else {
                tag.marker = newSymbol(Kind::dummy);
                tag.markerSign = 1.0;
                row.insert(tag.marker, 1.0);
            }
        } else {
            // e <= 0 as e + slack = 0; e >= 0 as e - slack = 0.
            double sign = relation == Relation::lessThanOrEqual ? 1.0 : -1.0;
            tag.marker = newSymbol(Kind::slack);
            tag.markerSign = sign;
            row.insert(tag.marker, sign);
            if (weight > 0) {
                tag.other = newSymbol(Kind::error);
                row.insert(tag.other, -sign);
                objective.insert(tag.other, weight);
            }
        }
        if (row.constant < 0) row.scale(-1.0);
        return row;
    }

    Symbol chooseSubject(const Row& row, const Tag& tag) const {
        for (const Cell& c : row.cells)
            if (kinds[c.symbol] == Kind::external) return c.symbol;
        if (tag.marker != noSymbol && pivotable(tag.marker) && row.coefficientFor(tag.marker) < 0) return tag.marker;
        if (tag.other != noSymbol && pivotable(tag.other) && row.coefficientFor(tag.other) < 0) return tag.other;
        return noSymbol;
    }

    // Minimises an artificial variable standing for the row; the constraint
    // can hold only if it reaches 0. Refused: the tableau is put back.
    bool addWithArtificialVariable(Row&& row, std::size_t symbolCount) {
        beginJournal();
        Symbol art = newSymbol(Kind::slack);
        artificial = row;
        artificialActive = true;
        insertRow(art, std::move(row));
        optimise(artificial);
        artificialActive = false;
        if (!nearZero(artificial.constant)) {
            rollBack(symbolCount);
            return false;
        }
        endJournal();
        if (isBasic(art)) {
            Row r = takeRow(art);
            Symbol entering = noSymbol;
            for (const Cell& c : r.cells) {
                if (pivotable(c.symbol)) {
                    entering = c.symbol;
                    break;
                }
            }
            if (entering == noSymbol) {
                // Only dummies left: the constraint follows from required
                // equalities. The newest of them keeps the dependency as a row
                // of dummies, so that removing one of the others later lets
                // the rest take over.
                for (const Cell& c : r.cells) entering = c.symbol;
            }
            if (entering != noSymbol) {
                r.solveFor(art, entering);
                substitute(entering, r);
                insertRow(entering, std::move(r));
            }
        }
        ++shape;
        for (Row& r : rows) r.erase(art);
        objective.erase(art);
        artificial = Row{};
        return true;
    }

    // A row with no subject of its own would go through an artificial
    // variable, whose first pivot enters the row's steepest pivotable symbol.
    // When no restricted row holds that symbol with a negative coefficient,
    // the artificial row is the only one the pivot can leave: the variable
    // then leaves at once and the row ends up solved for that symbol, every
    // other row and the objective substituted, as here without the journal,
    // the artificial row and the pass that drops the variable again. The
    // symbol, or none where the artificial variable has to be tried.
    Symbol enteringInPlaceOfArtificial(const Row& row) const {
        Symbol entering = noSymbol;
        double steepest = -costEpsilon;
        for (const Cell& c : row.cells) {
            if (!pivotable(c.symbol) || c.coefficient >= steepest) continue;
            entering = c.symbol;
            steepest = c.coefficient;
        }
        if (entering == noSymbol || !inTableau[entering]) return entering;
        for (const Row& r : rows)
            if (restricted(r.basic) && r.coefficientFor(entering) < -epsilon) return noSymbol;
        return entering;
    }

    AddResult add(const Expression& expression, Relation relation, double weight, Tag& tag, double otherWeight = -1) {
        ++shape;
        std::size_t symbolCount = kinds.size();
        Row row = makeRow(expression, relation, weight, otherWeight < 0 ? weight : otherWeight, tag);
        Symbol subject = chooseSubject(row, tag);
        if (subject == noSymbol &&
            std::all_of(row.cells.begin(), row.cells.end(), [&](const Cell& c) { return kinds[c.symbol] == Kind::dummy; })) {
            // Only required equalities left: it holds already or never.
            if (!nearZero(row.constant)) {
                dropSymbolsFrom(symbolCount);
                return AddResult::unsatisfiable;
            }
            subject = tag.marker;
        }
        if (subject == noSymbol) subject = enteringInPlaceOfArtificial(row);
        const bool held = subject != noSymbol && subject < symbolCount && inTableau[subject];
        for (const Cell& c : row.cells) inTableau[c.symbol] = 1;
        if (subject == noSymbol) {
            if (!addWithArtificialVariable(std::move(row), symbolCount)) return AddResult::unsatisfiable;
        } else {
            if (row.coefficientFor(subject) != 0) row.solveFor(subject);
            if (held) {
                substitute(subject, row);
            } else {
                objective.substitute(subject, row, scratch);
                if (artificialActive) artificial.substitute(subject, row, scratch);
            }
            insertRow(subject, std::move(row));
        }
        if (!batching) optimise(objective);
        // Primal pivots keep rows feasible; what they noted is rounding.
        infeasible.clear();
        return AddResult::added;
    }

    void removeErrorEffect(Symbol s, double weight) {
        if (s == noSymbol || kinds[s] != Kind::error) return;
        if (isBasic(s)) objective.add(rowOf(s), -weight, scratch);
        else objective.insert(s, -weight);
    }

    // The row to pivot the marker into before dropping it. A required
    // equality that only repeated this one (a dummy row holding its marker)
    // takes over first, so that it goes on holding; then the row that keeps
    // the other restricted rows feasible; an unrestricted one last.
    Symbol markerLeavingRow(Symbol marker) const {
        Symbol repeated = noSymbol, first = noSymbol, second = noSymbol, third = noSymbol;
        double r1 = std::numeric_limits<double>::infinity(), r2 = r1;
        for (const Row& r : rows) {
            double c = r.coefficientFor(marker);
            if (c == 0) continue;
            if (kinds[r.basic] == Kind::dummy) {
                if (repeated == noSymbol || r.basic < repeated) repeated = r.basic;
            } else if (!restricted(r.basic)) {
                if (third == noSymbol || r.basic < third) third = r.basic;
            } else if (c < 0) {
                double ratio = -r.constant / c;
                if (ratio < r1 - epsilon || (ratio <= r1 + epsilon && r.basic < first)) {
                    r1 = std::min(r1, ratio);
                    first = r.basic;
                }
            } else {
                double ratio = r.constant / c;
                if (ratio < r2 - epsilon || (ratio <= r2 + epsilon && r.basic < second)) {
                    r2 = std::min(r2, ratio);
                    second = r.basic;
                }
            }
        }
        if (repeated != noSymbol) return repeated;
        return first != noSymbol ? first : second != noSymbol ? second : third;
    }

    void remove(const Tag& tag) {
        ++shape;
        if (tag.weight > 0) {
            removeErrorEffect(tag.marker, tag.weight);
            removeErrorEffect(tag.other, tag.otherWeight);
        }
        if (isBasic(tag.marker)) {
            takeRow(tag.marker);
        } else {
            Symbol leaving = markerLeavingRow(tag.marker);
            // A marker no row holds leaves nothing behind to drop.
            if (leaving != noSymbol) {
                Row row = takeRow(leaving);
                row.solveFor(leaving, tag.marker);
                substitute(tag.marker, row);
            }
        }
        if (!batching) optimise(objective);
        infeasible.clear();
    }

    bool validTerms(const Expression& expression) const {
        if (!std::isfinite(expression.constant)) return false;
        for (const Term& t : expression.terms)
            if (t.variable >= variableSymbol.size() || !std::isfinite(t.coefficient)) return false;
        return true;
    }

    // Everything dropped, variables too, as in a new solver; the rows'
    // storage is kept for the rows of the next solve.
    void restart() {
        auto empty = [](auto& v) {
            auto out = std::move(v);
            out.clear();
            return out;
        };
        for (Row& r : rows)
            if (r.cells.capacity()) spare.push_back(empty(r.cells));
        auto keptSpare = std::move(spare);
        auto keptRows = empty(rows);
        auto keptObjective = empty(objective.cells);
        auto keptKinds = empty(kinds);
        auto keptRowIndex = empty(rowIndex);
        auto keptStamps = empty(savedStamp);
        auto keptInTableau = empty(inTableau);
        auto keptVariables = empty(variableSymbol);
        auto keptNames = empty(names);
        auto keptScratch = empty(scratch);
        auto keptEntries = std::move(spareEntries);
        while (!constraints.empty()) keptEntries.push_back(constraints.extract(constraints.begin()));
        auto keptConstraints = std::move(constraints); // its buckets
        *this = Impl{};
        constraints = std::move(keptConstraints);
        spareEntries = std::move(keptEntries);
        spare = std::move(keptSpare);
        rows = std::move(keptRows);
        objective.cells = std::move(keptObjective);
        kinds = std::move(keptKinds);
        rowIndex = std::move(keptRowIndex);
        savedStamp = std::move(keptStamps);
        inTableau = std::move(keptInTableau);
        variableSymbol = std::move(keptVariables);
        names = std::move(keptNames);
        scratch = std::move(keptScratch);
    }

    void clear() {
        ++shape;
        rows.clear();
        objective = Row{};
        artificial = Row{};
        infeasible.clear();
        constraints.clear();
        kinds.clear();
        rowIndex.clear();
        savedStamp.clear();
        inTableau.clear();
        for (Symbol& s : variableSymbol) s = newSymbol(Kind::external);
    }
};

std::vector<bool> LayoutSolver::canMoveFreely(const std::vector<Expression>& expressions) const {
    const Impl& s = *impl_;
    std::vector<bool> out(expressions.size(), false);
    std::vector<Cell> scratch;
    const auto rowOf = [&](Symbol sym) -> const Row& { return s.rows[static_cast<std::size_t>(s.rowIndex[sym])]; };
    // The objective's row gives the cost of moving each parametric symbol.
    const Row& cost = s.objective;
    // Whether the symbol can leave 0 in `direction` before a restricted row
    // would turn negative (never while a dummy row holds it: a dummy stays 0),
    // found once a symbol and direction.
    std::unordered_map<std::uint64_t, bool> roomKept;
    const auto hasRoom = [&](Symbol sym, double direction) {
        const std::uint64_t key = std::uint64_t{sym} * 2 + (direction > 0 ? 1 : 0);
        if (auto it = roomKept.find(key); it != roomKept.end()) return it->second;
        double most = std::numeric_limits<double>::infinity();
        for (const Row& r : s.rows) {
            const double k = r.coefficientFor(sym) * direction;
            if (k == 0) continue;
            if (s.kinds[r.basic] == Kind::dummy) {
                most = 0;
                break;
            }
            if (s.restricted(r.basic) && k < -epsilon) most = std::min(most, std::max(0.0, r.constant) / -k);
        }
        return roomKept[key] = most > epsilon;
    };
    // Rounding of the objective's sums of weights is about 1e-7; the smallest
    // real cost (one weight against another) is 0.02 or more.
    constexpr double noCost = 1e-4;
    for (std::size_t i = 0; i < expressions.size(); ++i) {
        if (!s.validTerms(expressions[i])) continue;
        // The expression over the parametric symbols, which stand at 0.
        Row moved;
        for (const Term& t : expressions[i].terms) {
            const Symbol sym = s.variableSymbol[t.variable];
            if (s.isBasic(sym)) moved.add(rowOf(sym), t.coefficient, scratch);
            else moved.insert(sym, t.coefficient);
        }
        for (const Cell& c : moved.cells) {
            const Kind kind = s.kinds[c.symbol];
            // A dummy stays 0.
            if (kind == Kind::dummy) continue;
            // A slack or an error only grows from 0, and only a move that
            // costs nothing is free. An error moving at no cost trades one
            // wish for another of the same weight (two texts squeezed alike
            // into too little room): which one gives way is the solve's pick
            // as much as an unbounded place is, and any new wish, however
            // weak, may turn it the other way.
            const bool free = kind == Kind::external ? hasRoom(c.symbol, 1) || hasRoom(c.symbol, -1)
                                                     : std::fabs(cost.coefficientFor(c.symbol)) < noCost && hasRoom(c.symbol, 1);
            if (free) {
                out[i] = true;
                break;
            }
        }
    }
    return out;
}

LayoutSolver::LayoutSolver() : impl_(std::make_unique<Impl>()) {}
LayoutSolver::~LayoutSolver() = default;
LayoutSolver::LayoutSolver(LayoutSolver&&) noexcept = default;
LayoutSolver& LayoutSolver::operator=(LayoutSolver&&) noexcept = default;

LayoutSolver::Variable LayoutSolver::addVariable(std::string name) {
    Variable v = impl_->variableSymbol.size();
    impl_->names.push_back(std::move(name));
    impl_->variableSymbol.push_back(impl_->newSymbol(Kind::external));
    return v;
}

const std::string& LayoutSolver::name(Variable v) const {
    static const std::string none;
    return v < impl_->names.size() ? impl_->names[v] : none;
}

LayoutSolver::AddResult LayoutSolver::addConstraint(const Expression& expression, Relation relation, double priority,
                                                    ConstraintId* id) {
    // A term of no variable or a value that is not a number would spoil
    // every row it reached.
    if (std::isnan(priority) || !impl_->validTerms(expression)) return AddResult::invalid;
    Tag tag;
    double weight = priority >= required ? 0 : weightFor(priority);
    AddResult result = impl_->add(expression, relation, weight, tag);
    if (result != AddResult::added) return result;
    ConstraintId newId = impl_->nextId++;
    impl_->keep(newId, tag);
    if (id) *id = newId;
    return result;
}

LayoutSolver::AddResult LayoutSolver::addTwoSidedWish(const Expression& expression, double priorityAbove, double priorityBelow,
                                                      ConstraintId* id) {
    if (!(priorityAbove < required && priorityBelow < required) || !impl_->validTerms(expression)) return AddResult::invalid;
    Tag tag;
    AddResult result = impl_->add(expression, Relation::equal, weightFor(priorityAbove), tag, weightFor(priorityBelow));
    if (result != AddResult::added) return result;
    ConstraintId newId = impl_->nextId++;
    impl_->keep(newId, tag);
    if (id) *id = newId;
    return result;
}

void LayoutSolver::beginBatch() { impl_->batching = true; }

void LayoutSolver::endBatch() {
    if (!impl_->batching) return;
    impl_->batching = false;
    impl_->optimise(impl_->objective);
    impl_->infeasible.clear();
}

bool LayoutSolver::removeConstraint(ConstraintId id) {
    auto it = impl_->constraints.find(id);
    if (it == impl_->constraints.end()) return false;
    Tag tag = it->second;
    impl_->spareEntries.push_back(impl_->constraints.extract(it));
    impl_->remove(tag);
    return true;
}

bool LayoutSolver::hasConstraint(ConstraintId id) const { return impl_->constraints.count(id) != 0; }

bool LayoutSolver::setConstant(ConstraintId id, double constant) {
    auto it = impl_->constraints.find(id);
    if (it == impl_->constraints.end() || !std::isfinite(constant)) return false;
    return impl_->changeConstant(it->second, constant);
}

double LayoutSolver::value(Variable v) const {
    if (v >= impl_->variableSymbol.size()) return 0;
    Symbol s = impl_->variableSymbol[v];
    return impl_->isBasic(s) ? impl_->rowOf(s).constant : 0;
}

void LayoutSolver::values(const Variable* variables, std::size_t count, double* out) const {
    const Impl& s = *impl_;
    for (std::size_t i = 0; i < count; ++i) {
        const Variable v = variables[i];
        if (v >= s.variableSymbol.size()) {
            out[i] = 0;
            continue;
        }
        const std::int32_t row = s.rowIndex[s.variableSymbol[v]];
        out[i] = row >= 0 ? s.rows[static_cast<std::size_t>(row)].constant : 0;
    }
}

std::size_t LayoutSolver::variableCount() const { return impl_->variableSymbol.size(); }
std::size_t LayoutSolver::constraintCount() const { return impl_->constraints.size(); }
std::size_t LayoutSolver::pivotCount() const { return impl_->pivots; }
LayoutSolver::Troubles LayoutSolver::troubles() const { return impl_->troubles; }
void LayoutSolver::setPivotLimit(std::size_t limit) { impl_->pivotLimit = limit; }

void LayoutSolver::reset() { impl_->clear(); }
void LayoutSolver::restart() { impl_->restart(); }

} // namespace ui
