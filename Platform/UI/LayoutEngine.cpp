#include "Platform/UI/LayoutEngine.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <string>
#include <unordered_map>
#include <vector>

#include "Platform/Foundation/LogSink.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutSolver.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/View.hpp"

namespace ui {

namespace {
std::atomic<bool> engineOn{true};
// Moved by switching the engine on or off: every tree rebuilds then.
std::atomic<std::uint64_t> engineEpoch{1};
std::atomic<std::uint64_t> rebuilds{0};

View* topOf(View& v) {
    View* top = &v;
    while (View* up = top->superview().get()) top = up;
    return top;
}

using Solver = LayoutSolver;
using Expr = LayoutSolver::Expression;
using Rel = LayoutSolver::Relation;

Rel toSolver(LayoutRelation r) {
    switch (r) {
    case LayoutRelation::lessThanOrEqual: return Rel::lessThanOrEqual;
    case LayoutRelation::greaterThanOrEqual: return Rel::greaterThanOrEqual;
    default: return Rel::equal;
    }
}

const char* attributeName(LayoutAttribute a) {
    switch (a) {
    case LayoutAttribute::left: return "left";
    case LayoutAttribute::right: return "right";
    case LayoutAttribute::top: return "top";
    case LayoutAttribute::bottom: return "bottom";
    case LayoutAttribute::leading: return "leading";
    case LayoutAttribute::trailing: return "trailing";
    case LayoutAttribute::width: return "width";
    case LayoutAttribute::height: return "height";
    case LayoutAttribute::centerX: return "centerX";
    case LayoutAttribute::centerY: return "centerY";
    case LayoutAttribute::firstBaseline: return "firstBaseline";
    case LayoutAttribute::lastBaseline: return "lastBaseline";
    default: return "none";
    }
}

std::string describe(const View* v) {
    if (!v) return "nil";
    return v->accessibilityIdentifier.empty() ? v->className() : std::string(v->accessibilityIdentifier);
}

std::string number(double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", v);
    return buffer;
}

// The constraint's identifier first, when the code gave it one (what to look
// for in the code), then its equation.
std::string describe(const LayoutConstraint& c) {
    auto first = c.firstItem();
    auto second = c.secondItem();
    std::string text = (c.identifier.empty() ? "" : c.identifier + ": ") + describe(first.get()) + "." + attributeName(c.firstAttribute());
    text += c.relation() == LayoutRelation::equal ? " == " : c.relation() == LayoutRelation::lessThanOrEqual ? " <= " : " >= ";
    if (second) {
        text += describe(second.get()) + "." + attributeName(c.secondAttribute());
        if (c.multiplier() != 1) text += " * " + number(c.multiplier());
        if (c.constant() != 0) text += (c.constant() < 0 ? " - " : " + ") + number(std::fabs(c.constant()));
    } else {
        text += number(c.constant());
    }
    return text;
}

// Solved values carry rounding noise; whole numbers come back whole.
double snap(double v) {
    double r = std::round(v);
    return std::fabs(v - r) < 1e-6 ? r + 0.0 : v;
}

struct TextMetrics {
    bool has = false;
    double pointSize = 0;
    double lineHeight = 0;
};

TextMetrics textMetrics(const View* v) {
    if (auto* label = dynamic_cast<const Label*>(v)) {
        Font f = label->font;
        if (label->attributedText() && !label->attributedText()->runs.empty() && label->attributedText()->runs.front().attributes.font)
            f = *label->attributedText()->runs.front().attributes.font;
        return {true, f.pointSize(), f.pointSize() * 1.2};
    }
    if (auto* field = dynamic_cast<const TextField*>(v)) {
        double ps = field->font ? field->font->pointSize() : 17;
        return {true, ps, ps * 1.2};
    }
    if (auto* button = dynamic_cast<const Button*>(const_cast<View*>(v))) {
        auto& label = const_cast<Button*>(button)->titleLabel();
        double ps = label ? label->font.pointSize() : 15;
        return {true, ps, ps * 1.2};
    }
    return {};
}

} // namespace

namespace layout_engine {
bool enabled() { return engineOn.load(); }
void setEnabled(bool on) {
    engineOn = on;
    ++engineEpoch;
}
} // namespace layout_engine

// The solve of one view tree. Every view taking part (an item of a constraint,
// a stack or its arranged view, the superview of a constrained one) has four
// variables: left, top, width and height in the tree's coordinates (frames
// added up from the topmost view, scroll offsets left out, so a scroll view's
// content is placed in content coordinates).
struct LayoutEngineState {
    struct Node {
        View* view = nullptr;
        std::weak_ptr<View> weak;
        Solver::Variable l = 0, t = 0, w = 0, h = 0;
        bool constrained = false;
        int parent = -1;       // a constrained node's superview
        int anchorNode = -1;   // a fixed node's nearest ancestor taking part
        Point offset;          // a fixed node's origin from that ancestor (or the tree's origin)
        Size size;             // a fixed node's size
        Solver::ConstraintId fixedIds[4]{};
        bool fixedAdded[4]{};
        // Intrinsic size in the solve and its rows (hug, resist per axis).
        Size intrinsic{-1, -1};
        float hug[2]{}, resist[2]{};
        std::vector<Solver::ConstraintId> intrinsicIds;
        double wrapWidth = -1; // a wrapping label's width its height was measured at
        bool usedInBaseline = false; // rows depend on its natural size: a new one rebuilds
        unsigned mentioned = 0;      // which anchors rows use (mention* bits)
        // A scroll view's content size, when constraints of its content use it.
        bool hasContent = false;
        Solver::Variable cw = 0, ch = 0;
    };
    struct Entry {
        std::weak_ptr<LayoutConstraint> constraint;
        Expr expression; // without the constant
        Rel relation = Rel::equal;
        double constant = 0;
        float priority = 0;
        bool added = false;
        Solver::ConstraintId id = 0;
    };
    struct GuideUse {
        int node;
        LayoutGuideKind kind;
        EdgeInsets insets;
    };
    struct StackUse {
        std::weak_ptr<View> stack;
        std::string signature;
    };

    Solver solver;
    // The tree's stamps and the engine's epoch as of the last rebuild.
    std::uint64_t structure = 0, intrinsicSeen = 0, epoch = 0;
    std::vector<Node> nodes;
    std::unordered_map<const View*, int> index;
    std::vector<Entry> entries;
    std::vector<GuideUse> guides;
    std::vector<StackUse> stacks;
    // Guide insets as read for the rows that use them, by node and kind.
    std::unordered_map<long long, EdgeInsets> guideInsets;
    static constexpr unsigned mentionLeft = 1, mentionRight = 2, mentionCenterX = 4, mentionWidth = 8, mentionTop = 16,
                              mentionBottom = 32, mentionCenterY = 64, mentionHeight = 128;
    View* root = nullptr;
    // A fitting solve: the root's size is free, drawn to a target; whether a
    // constraint or a stack reaches it.
    bool fitting = false;
    bool rootReached = false;

    // -- Building --
    static bool takesPartAsConstrained(const View* v, const View* root) {
        return v != root && !v->translatesAutoresizingMaskIntoConstraints && v->superview_;
    }

    int nodeFor(View* v) {
        if (auto it = index.find(v); it != index.end()) return it->second;
        Node n;
        n.view = v;
        n.weak = v->weak_from_this();
        // Unnamed: a name per variable costs more than the rest of a node,
        // and what the engine logs names the views themselves.
        n.l = solver.addVariable();
        n.t = solver.addVariable();
        n.w = solver.addVariable();
        n.h = solver.addVariable();
        n.constrained = takesPartAsConstrained(v, root) || (fitting && v == root);
        int i = static_cast<int>(nodes.size());
        nodes.push_back(n);
        index.emplace(v, i);
        if (nodes[static_cast<std::size_t>(i)].constrained && v != root) {
            int p = nodeFor(v->superview_);
            nodes[static_cast<std::size_t>(i)].parent = p;
        }
        return i;
    }

    Node& node(int i) { return nodes[static_cast<std::size_t>(i)]; }

    static Expr var(Solver::Variable v, double k = 1, double c = 0) { return {{{v, k}}, c}; }
    static void addTo(Expr& e, const Expr& other, double k = 1) {
        for (auto& t : other.terms) e.terms.push_back({t.variable, t.coefficient * k});
        e.constant += other.constant * k;
    }
    static Expr minus(const Expr& a, const Expr& b) {
        Expr e = a;
        addTo(e, b, -1);
        return e;
    }

    bool add(const Expr& e, Rel r, double priority, Solver::ConstraintId* id = nullptr) {
        return solver.addConstraint(e, r, std::clamp(priority, 1.0, 1000.0), id) == Solver::AddResult::added;
    }
    Solver::AddResult addRow(const Expr& e, Rel r, double priority, Solver::ConstraintId* id) {
        return solver.addConstraint(e, r, std::isnan(priority) ? priority : std::clamp(priority, 1.0, 1000.0), id);
    }

    EdgeInsets guideInsetsOf(int i, LayoutGuideKind kind) {
        long long key = static_cast<long long>(i) * 4 + static_cast<int>(kind);
        if (auto it = guideInsets.find(key); it != guideInsets.end()) return it->second;
        View* v = node(i).view;
        EdgeInsets insets = kind == LayoutGuideKind::safeArea ? v->safeAreaInsets() : v->layoutMargins;
        guideInsets.emplace(key, insets);
        guides.push_back({i, kind, insets});
        return insets;
    }

    // The expression of an anchor. `contentSide`: the other item lies inside
    // this one, so a scroll view's edges are those of its content.
    Expr anchor(int i, LayoutAttribute a, LayoutGuideKind guide, bool contentSide) {
        Node& n0 = node(i);
        // The content guide is the content's rectangle on every anchor, sizes
        // too; the frame guide is the scroll view's own, even from inside.
        const bool contentGuide = guide == LayoutGuideKind::scrollContent && dynamic_cast<ScrollView*>(n0.view);
        bool content = contentGuide || (contentSide && guide == LayoutGuideKind::none && dynamic_cast<ScrollView*>(n0.view) &&
                                         a != LayoutAttribute::width && a != LayoutAttribute::height);
        if (guide == LayoutGuideKind::scrollContent || guide == LayoutGuideKind::scrollFrame) guide = LayoutGuideKind::none;
        if (content && !n0.hasContent) {
            auto* scroll = static_cast<ScrollView*>(n0.view);
            Solver::Variable cw = solver.addVariable();
            Solver::Variable ch = solver.addVariable();
            Node& n1 = node(i);
            n1.hasContent = true;
            n1.cw = cw;
            n1.ch = ch;
            add(var(cw, 1, -scroll->contentSize().width), Rel::equal, 1);
            add(var(ch, 1, -scroll->contentSize().height), Rel::equal, 1);
        }
        Node& n = node(i);
        EdgeInsets in = guide == LayoutGuideKind::none ? EdgeInsets{} : guideInsetsOf(i, guide);
        Solver::Variable wv = content ? n.cw : n.w, hv = content ? n.ch : n.h;
        Expr e;
        // A row with a view inside this one places that view, not this one:
        // only rows with views outside it count as placing it.
        if (!contentSide) switch (a) {
        case LayoutAttribute::left:
        case LayoutAttribute::leading: n.mentioned |= mentionLeft; break;
        case LayoutAttribute::right:
        case LayoutAttribute::trailing: n.mentioned |= mentionRight; break;
        case LayoutAttribute::centerX: n.mentioned |= mentionCenterX; break;
        case LayoutAttribute::width: n.mentioned |= mentionWidth; break;
        case LayoutAttribute::top: n.mentioned |= mentionTop; break;
        case LayoutAttribute::bottom:
        case LayoutAttribute::lastBaseline: n.mentioned |= mentionBottom; break;
        case LayoutAttribute::firstBaseline:
        case LayoutAttribute::centerY: n.mentioned |= mentionCenterY; break;
        case LayoutAttribute::height: n.mentioned |= mentionHeight; break;
        default: break;
        }
        switch (a) {
        case LayoutAttribute::left:
        case LayoutAttribute::leading: e = var(n.l, 1, in.left); break;
        case LayoutAttribute::right:
        case LayoutAttribute::trailing: e = {{{n.l, 1}, {wv, 1}}, -in.right}; break;
        case LayoutAttribute::top: e = var(n.t, 1, in.top); break;
        case LayoutAttribute::bottom: e = {{{n.t, 1}, {hv, 1}}, -in.bottom}; break;
        case LayoutAttribute::width: e = var(contentGuide ? wv : n.w, 1, -(in.left + in.right)); break;
        case LayoutAttribute::height: e = var(contentGuide ? hv : n.h, 1, -(in.top + in.bottom)); break;
        case LayoutAttribute::centerX: e = {{{n.l, 1}, {wv, 0.5}}, (in.left - in.right) / 2}; break;
        case LayoutAttribute::centerY: e = {{{n.t, 1}, {hv, 0.5}}, (in.top - in.bottom) / 2}; break;
        case LayoutAttribute::firstBaseline:
        case LayoutAttribute::lastBaseline: e = baseline(i, a == LayoutAttribute::firstBaseline); break;
        default: break;
        }
        return e;
    }

    // A text view's baseline; a stack's is its first (last) visible arranged
    // view's; other views' is their bottom, as on the platform. A label's
    // lines are centred in it, each with its baseline at 0.8 of the line's
    // height; buttons and fields centre one line.
    Expr baseline(int i, bool first) {
        View* v = node(i).view;
        if (auto* stack = dynamic_cast<StackView*>(v)) {
            std::vector<View*> shown;
            for (auto& a : stack->arrangedSubviews())
                if (!a->isHidden()) shown.push_back(a.get());
            if (!shown.empty() && index.count(first ? shown.front() : shown.back()))
                return baseline(index.at(first ? shown.front() : shown.back()), first);
        }
        TextMetrics m = textMetrics(v);
        Node& n = node(i);
        n.usedInBaseline = true;
        if (!m.has) return {{{n.t, 1}, {n.h, 1}}, 0};
        if (dynamic_cast<Label*>(v)) {
            const double block = n.intrinsic.height >= 0 ? n.intrinsic.height : m.lineHeight;
            if (first) return {{{n.t, 1}, {n.h, 0.5}}, -block / 2 + 0.8 * m.lineHeight};
            return {{{n.t, 1}, {n.h, 0.5}}, block / 2 - 0.2 * m.lineHeight};
        }
        return {{{n.t, 1}, {n.h, 0.5}}, 0.3 * m.lineHeight};
    }

    // The size a wrapping label's text takes at `width`.
    static bool wraps(const View* v) {
        auto* label = dynamic_cast<const Label*>(v);
        return label && label->numberOfLines != 1 && label->preferredMaxLayoutWidth <= 0;
    }

    Size measuredIntrinsic(Node& n) {
        if (wraps(n.view) && n.wrapWidth >= 0) return static_cast<Label*>(n.view)->textSizeFitting(n.wrapWidth);
        return n.view->intrinsicContentSize();
    }

    void addIntrinsicRows(int i) {
        Node& n = node(i);
        for (auto id : n.intrinsicIds) solver.removeConstraint(id);
        n.intrinsicIds.clear();
        n.intrinsic = measuredIntrinsic(n);
        for (int axis = 0; axis < 2; ++axis) {
            n.hug[axis] = n.view->contentHuggingPriority[axis];
            n.resist[axis] = n.view->compressionResistancePriority[axis];
        }
        const double sizes[2] = {n.intrinsic.width, n.intrinsic.height};
        const Solver::Variable vars[2] = {n.w, n.h};
        for (int axis = 0; axis < 2; ++axis) {
            if (sizes[axis] < 0) continue;
            Solver::ConstraintId id;
            if (add(var(vars[axis], 1, -sizes[axis]), Rel::lessThanOrEqual, n.hug[axis], &id)) n.intrinsicIds.push_back(id);
            if (add(var(vars[axis], 1, -sizes[axis]), Rel::greaterThanOrEqual, n.resist[axis], &id)) n.intrinsicIds.push_back(id);
        }
    }

    Point fixedOffset(const Node& n, int anchorNode) const {
        // Frames added up from the view to the ancestor taking part.
        const View* stop = anchorNode >= 0 ? nodes[static_cast<std::size_t>(anchorNode)].view : root;
        Point p;
        for (const View* v = n.view; v && v != stop; v = v->superview_) {
            if (v == root) break;
            p.x += v->frame().minX();
            p.y += v->frame().minY();
        }
        return p;
    }

    void setFixedRows(int i) {
        Node& n = node(i);
        for (int k = 0; k < 4; ++k)
            if (n.fixedAdded[k]) solver.removeConstraint(n.fixedIds[k]);
        n.offset = fixedOffset(n, n.anchorNode);
        n.size = n.view == root ? n.view->bounds().size : n.view->frame().size;
        Expr exprs[4];
        if (n.anchorNode >= 0) {
            const Node& a = node(n.anchorNode);
            exprs[0] = {{{n.l, 1}, {a.l, -1}}, -n.offset.x};
            exprs[1] = {{{n.t, 1}, {a.t, -1}}, -n.offset.y};
        } else {
            exprs[0] = var(n.l, 1, -n.offset.x);
            exprs[1] = var(n.t, 1, -n.offset.y);
        }
        exprs[2] = var(n.w, 1, -n.size.width);
        exprs[3] = var(n.h, 1, -n.size.height);
        Node& m = node(i);
        for (int k = 0; k < 4; ++k) m.fixedAdded[k] = add(exprs[k], Rel::equal, Solver::required, &m.fixedIds[k]);
    }

    enum class Refusal { outsideTree, unsatisfiable, invalid };
    void logOnce(LayoutConstraint& c, Refusal why) {
        bool& flag = why == Refusal::outsideTree ? c.loggedOutsideTree_ : c.loggedBroken_;
        if (flag) return;
        flag = true;
        const char* text = why == Refusal::outsideTree     ? "Ignoring a constraint between views of different trees: "
                           : why == Refusal::invalid       ? "Ignoring a constraint whose constant, multiplier or priority is not a number: "
                                                           : "Unable to satisfy a required constraint; breaking it: ";
        fnd::LogSink::write("UI", text + describe(c));
    }

    // Adds the constraint's row; a refusal is logged once: always for input
    // that is no number, for a contradiction only when it was required.
    Solver::AddResult tryEntry(Entry& e) {
        auto result = addRow(Expr{e.expression.terms, e.expression.constant - e.constant}, e.relation, e.priority, &e.id);
        e.added = result == Solver::AddResult::added;
        return result;
    }
    void addEntry(Entry& e, LayoutConstraint& c) {
        auto result = tryEntry(e);
        if (result == Solver::AddResult::invalid) logOnce(c, Refusal::invalid);
        else if (result == Solver::AddResult::unsatisfiable && e.priority >= Solver::required) logOnce(c, Refusal::unsatisfiable);
    }

    // A solve that ended short is told once per tree, with the views it
    // places, so that the screen can be found.
    bool troubleLogged = false;
    void reportTroubles() {
        auto now = solver.troubles();
        if (troubleLogged || !now.any()) return;
        troubleLogged = true;
        std::string names;
        int listed = 0;
        for (auto& n : nodes) {
            if (!n.constrained || listed == 6) continue;
            names += (listed++ ? ", " : "") + describe(n.view);
        }
        const char* what = now.pivotLimits        ? "The layout solve stopped at its pivot limit"
                           : now.dualPivotLimits  ? "The layout re-solve stopped at its pivot limit"
                           : now.unboundedColumns ? "The layout solve dropped a cost that no constraint limits (rounding)"
                                                  : "The layout re-solve could not satisfy every required constraint";
        fnd::LogSink::write("UI", std::string(what) +
                                      " in the tree of " + describe(root) + " (" + std::to_string(nodes.size()) + " views: " + names +
                                      (nodes.size() > 6 ? ", ..." : "") + ")");
    }

    void collect(View* v, std::vector<LayoutConstraint*>& out, std::vector<StackView*>& stackViews) {
        for (auto& c : v->constraints_)
            if (c->isActive() && std::find(out.begin(), out.end(), c.get()) == out.end()) out.push_back(c.get());
        if (auto* stack = dynamic_cast<StackView*>(v)) stackViews.push_back(stack);
        for (auto& sub : v->subviews_) collect(sub.get(), out, stackViews);
    }

    void rebuild(View& top) {
        solver = Solver();
        nodes.clear();
        index.clear();
        entries.clear();
        guides.clear();
        guideInsets.clear();
        stacks.clear();
        root = &top;
        rootReached = false;
        structure = top.layoutStructureStamp_;
        intrinsicSeen = top.layoutIntrinsicStamp_;
        epoch = engineEpoch.load();
        if (!fitting) ++rebuilds;

        std::vector<LayoutConstraint*> found;
        std::vector<StackView*> stackViews;
        collect(&top, found, stackViews);
        // Every row at once, optimised once at the end.
        solver.beginBatch();
        if (fitting) nodeFor(&top);

        // Nodes first, so that fixed views find the ancestors taking part.
        std::vector<LayoutConstraint*> usable;
        for (auto* c : found) {
            auto first = c->firstItem();
            if (!first) continue; // its view is gone
            auto second = c->secondItem();
            if (!second && c->secondAttribute() != LayoutAttribute::none) continue; // so is the other's
            bool inTree = first->isDescendant(&top) && (!second || second->isDescendant(&top));
            if (!inTree) {
                if (!fitting) logOnce(*c, Refusal::outsideTree);
                continue;
            }
            nodeFor(first.get());
            if (second) nodeFor(second.get());
            if (first.get() == &top || second.get() == &top) rootReached = true;
            usable.push_back(c);
        }
        for (auto* stack : stackViews) {
            if (!stack->isDescendant(&top)) continue;
            bool any = false;
            for (auto& a : stack->arrangedSubviews())
                if (!a->isHidden() && a->superview_ == stack) any = true;
            StackUse use{stack->weak_from_this(), stack->layoutSignature()};
            stacks.push_back(use);
            if (!any) continue;
            if (stack == &top) rootReached = true;
            nodeFor(stack);
            for (auto& a : stack->arrangedSubviews())
                if (!a->isHidden() && a->superview_ == stack) nodeFor(a.get());
        }
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            Node& n = nodes[i];
            if (n.constrained) continue;
            n.anchorNode = -1;
            for (View* a = n.view == root ? nullptr : n.view->superview_; a && a != root->superview_; a = a->superview_)
                if (auto it = index.find(a); it != index.end()) {
                    n.anchorNode = it->second;
                    break;
                }
        }
        // Fixed frames, required; constrained views keep what they have
        // where nothing else decides (the weakest priority).
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            if (!nodes[i].constrained) {
                setFixedRows(static_cast<int>(i));
                continue;
            }
            Node& n = nodes[i];
            if (fitting && n.view == root) {
                add(var(n.l), Rel::equal, Solver::required);
                add(var(n.t), Rel::equal, Solver::required);
                continue;
            }
        }
        for (std::size_t i = 0; i < nodes.size(); ++i)
            if (nodes[i].constrained && !(fitting && nodes[i].view == root)) {
                if (wraps(nodes[i].view)) nodes[i].wrapWidth = nodes[i].view->frame().width() > 0 ? nodes[i].view->frame().width() : -1;
                addIntrinsicRows(static_cast<int>(i));
            }
        for (auto* stack : stackViews)
            if (index.count(stack)) addStackRows(*stack);
        for (auto* c : usable) {
            auto first = c->firstItem();
            auto second = c->secondItem();
            int fi = index.at(first.get());
            Entry e;
            e.constraint = c->weak_from_this();
            e.relation = toSolver(c->relation());
            e.constant = c->constant();
            e.priority = c->priority;
            bool firstInsideSecond = second && first->isDescendant(second.get()) && first != second;
            bool secondInsideFirst = second && second->isDescendant(first.get()) && first != second;
            Expr lhs = anchor(fi, c->firstAttribute(), c->firstGuide(), secondInsideFirst);
            if (second && c->secondAttribute() != LayoutAttribute::none) {
                Expr rhs = anchor(index.at(second.get()), c->secondAttribute(), c->secondGuide(), firstInsideSecond);
                addTo(lhs, rhs, -c->multiplier());
            }
            e.expression = lhs;
            addEntry(e, *c);
            entries.push_back(std::move(e));
        }
        addStays();
        solver.endBatch();
        rewrap();
    }

    // A constrained view keeps its current position or size on an axis no
    // row speaks of (the weakest priority). Only there: many rows of one
    // priority make the solve slow.
    void addStays() {
        for (auto& n : nodes) {
            if (!n.constrained || n.parent < 0) continue;
            const Node& p = nodes[static_cast<std::size_t>(n.parent)];
            const Rect f = n.view->frame();
            auto count = [&](unsigned bits) { return __builtin_popcount(n.mentioned & bits); };
            const bool xPlaced = count(mentionLeft | mentionRight | mentionCenterX) > 0;
            const bool yPlaced = count(mentionTop | mentionBottom | mentionCenterY) > 0;
            const bool wSized = (n.mentioned & mentionWidth) || n.intrinsic.width >= 0 ||
                                count(mentionLeft | mentionRight | mentionCenterX) > 1;
            const bool hSized = (n.mentioned & mentionHeight) || n.intrinsic.height >= 0 ||
                                count(mentionTop | mentionBottom | mentionCenterY) > 1;
            if (!xPlaced) add({{{n.l, 1}, {p.l, -1}}, -f.minX()}, Rel::equal, 1);
            if (!yPlaced) add({{{n.t, 1}, {p.t, -1}}, -f.minY()}, Rel::equal, 1);
            if (!wSized) add(var(n.w, 1, -f.width()), Rel::equal, 1);
            if (!hSized) add(var(n.h, 1, -f.height()), Rel::equal, 1);
        }
    }

    // -- Stacks --
    void addStackRows(StackView& stack);

    // -- Keeping up --
    // A wrapping label whose solved width differs from the one its height was
    // measured at is measured again (a few rounds at most).
    void rewrap() {
        for (int round = 0; round < 3; ++round) {
            bool changed = false;
            for (std::size_t i = 0; i < nodes.size(); ++i) {
                Node& n = nodes[i];
                if (!n.constrained || !wraps(n.view)) continue;
                double w = snap(solver.value(n.w));
                if (n.wrapWidth >= 0 && std::fabs(w - n.wrapWidth) < 0.5) continue;
                n.wrapWidth = w;
                Size before = n.intrinsic;
                addIntrinsicRows(static_cast<int>(i));
                if (nodes[i].intrinsic != before) changed = true;
            }
            if (!changed) break;
        }
    }

    // What changed since the last solve without a change of structure:
    // constants, priorities, fixed frames, guide insets, natural sizes.
    // False when the structure must be rebuilt.
    bool update(bool measure) {
        for (auto& s : stacks) {
            auto stack = s.stack.lock();
            if (!stack || static_cast<StackView*>(stack.get())->layoutSignature() != s.signature) return false;
        }
        for (auto& g : guides) {
            View* v = node(g.node).view;
            EdgeInsets now = g.kind == LayoutGuideKind::safeArea ? v->safeAreaInsets() : v->layoutMargins;
            if (now != g.insets) return false;
        }
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            Node& n = nodes[i];
            if (n.weak.expired() && n.view != root) return false;
            if (n.constrained) continue;
            Size size = n.view == root ? n.view->bounds().size : n.view->frame().size;
            if (size != n.size || fixedOffset(n, n.anchorNode) != n.offset) setFixedRows(static_cast<int>(i));
        }
        for (auto& e : entries) {
            auto c = e.constraint.lock();
            if (!c || !c->isActive()) return false;
            if (c->constant() == e.constant && c->priority == e.priority) continue;
            // A constant alone moves in place, from the current solution.
            if (e.added && c->priority == e.priority &&
                solver.setConstant(e.id, e.expression.constant - c->constant())) {
                e.constant = c->constant();
                continue;
            }
            if (e.added) solver.removeConstraint(e.id);
            e.constant = c->constant();
            e.priority = c->priority;
            // Constants changed together can contradict each other only on
            // the way (a floor raised above its ceiling before the ceiling
            // moves): a required row that does not go back in makes the
            // whole solve again, which adds every row at its new constant.
            const auto result = tryEntry(e);
            if (result == Solver::AddResult::invalid) logOnce(*c, Refusal::invalid);
            else if (result == Solver::AddResult::unsatisfiable && e.priority >= Solver::required) return false;
        }
        if (measure || intrinsicSeen != root->layoutIntrinsicStamp_) {
            intrinsicSeen = root->layoutIntrinsicStamp_;
            for (std::size_t i = 0; i < nodes.size(); ++i) {
                Node& n = nodes[i];
                if (!n.constrained || (fitting && n.view == root)) continue;
                bool priorities = n.hug[0] != n.view->contentHuggingPriority[0] || n.hug[1] != n.view->contentHuggingPriority[1] ||
                                  n.resist[0] != n.view->compressionResistancePriority[0] ||
                                  n.resist[1] != n.view->compressionResistancePriority[1];
                if (!priorities && measuredIntrinsic(n) == n.intrinsic) continue;
                if (n.usedInBaseline) return false;
                addIntrinsicRows(static_cast<int>(i));
            }
        }
        rewrap();
        return true;
    }

    bool stale(const View& top) const {
        return root != &top || structure != top.layoutStructureStamp_ || epoch != engineEpoch.load();
    }

    void refresh(View& top, bool measure) {
        if (stale(top) || !update(measure)) rebuild(top);
        reportTroubles();
    }

    // -- Reading --
    std::optional<Rect> solvedFrame(const View* v) const {
        auto it = index.find(v);
        if (it == index.end()) return std::nullopt;
        const Node& n = nodes[static_cast<std::size_t>(it->second)];
        if (!n.constrained || n.parent < 0) return std::nullopt;
        const Node& p = nodes[static_cast<std::size_t>(n.parent)];
        return Rect{snap(solver.value(n.l) - solver.value(p.l)), snap(solver.value(n.t) - solver.value(p.t)),
                    snap(solver.value(n.w)), snap(solver.value(n.h))};
    }

    static LayoutEngineState& of(View& top) {
        if (!top.layoutState_) top.layoutState_.reset(new LayoutEngineState);
        return *top.layoutState_;
    }
    static std::optional<Rect>& applied(View& v) { return v.appliedLayoutFrame_; }
    static std::uint64_t& structureStamp(View& v) { return v.layoutStructureStamp_; }
    static std::uint64_t& intrinsicStamp(View& v) { return v.layoutIntrinsicStamp_; }

    bool hasNodeAmong(const View& v) const {
        for (auto& sub : v.subviews_)
            if (index.count(sub.get())) return true;
        return false;
    }

    void applyContentSize(View& v) {
        auto it = index.find(&v);
        if (it == index.end()) return;
        const Node& n = nodes[static_cast<std::size_t>(it->second)];
        if (!n.hasContent) return;
        auto& scroll = static_cast<ScrollView&>(v);
        Size size{snap(solver.value(n.cw)), snap(solver.value(n.ch))};
        if (scroll.contentSize() != size) scroll.setContentSize(size);
    }
};

void LayoutEngineStateDeleter::operator()(LayoutEngineState* state) const { delete state; }

// -- Stack views --

void LayoutEngineState::addStackRows(StackView& stack) {
    std::vector<int> views;
    for (auto& a : stack.arrangedSubviews())
        if (!a->isHidden() && a->superview_ == &stack) views.push_back(index.at(a.get()));
    if (views.empty()) return;
    const int s = index.at(&stack);
    const bool horizontal = stack.axis == StackView::Axis::horizontal;
    const LayoutGuideKind guide = stack.isLayoutMarginsRelativeArrangement ? LayoutGuideKind::layoutMargins : LayoutGuideKind::none;
    const LayoutAttribute start = horizontal ? LayoutAttribute::leading : LayoutAttribute::top;
    const LayoutAttribute end = horizontal ? LayoutAttribute::trailing : LayoutAttribute::bottom;
    const LayoutAttribute length = horizontal ? LayoutAttribute::width : LayoutAttribute::height;
    const LayoutAttribute centre = horizontal ? LayoutAttribute::centerX : LayoutAttribute::centerY;
    const LayoutAttribute crossStart = horizontal ? LayoutAttribute::top : LayoutAttribute::leading;
    const LayoutAttribute crossEnd = horizontal ? LayoutAttribute::bottom : LayoutAttribute::trailing;
    const LayoutAttribute crossLength = horizontal ? LayoutAttribute::height : LayoutAttribute::width;
    const LayoutAttribute crossCentre = horizontal ? LayoutAttribute::centerY : LayoutAttribute::centerX;
    constexpr double required = Solver::required;
    auto at = [&](int i, LayoutAttribute a) { return anchor(i, a, LayoutGuideKind::none, false); };
    auto edge = [&](LayoutAttribute a) { return anchor(s, a, guide, true); };
    auto gapAfter = [&](std::size_t k) {
        return stack.customSpacingAfter(*node(views[k]).view).value_or(stack.spacing);
    };

    // Along the axis: the ends at the stack's edges.
    add(minus(at(views.front(), start), edge(start)), Rel::equal, required);
    add(minus(at(views.back(), end), edge(end)), Rel::equal, required);
    using D = StackView::Distribution;
    double totalSpacing = 0;
    for (std::size_t k = 0; k + 1 < views.size(); ++k) totalSpacing += gapAfter(k);
    for (std::size_t k = 0; k + 1 < views.size(); ++k) {
        Expr gap = minus(at(views[k + 1], start), at(views[k], end));
        gap.constant -= gapAfter(k);
        if (stack.distribution == D::equalSpacing || stack.distribution == D::equalCentering) {
            add(gap, Rel::greaterThanOrEqual, required);
        } else {
            add(gap, Rel::equal, required);
        }
    }
    switch (stack.distribution) {
    case D::fillEqually:
        for (std::size_t k = 1; k < views.size(); ++k) add(minus(at(views[k], length), at(views[0], length)), Rel::equal, required);
        break;
    case D::fillProportionally: {
        // Shares of the length less the spacing by natural size along the axis.
        double total = 0;
        std::vector<double> natural;
        for (int v : views) {
            Size is = node(v).intrinsic;
            double n = horizontal ? is.width : is.height;
            if (n < 0) n = horizontal ? node(v).view->frame().width() : node(v).view->frame().height();
            natural.push_back(std::max(0.0, n));
            total += natural.back();
        }
        if (total <= 0) break;
        for (std::size_t k = 0; k < views.size(); ++k) {
            double share = natural[k] / total;
            Expr e = at(views[k], length);
            addTo(e, edge(length), -share);
            e.constant += share * totalSpacing;
            add(e, Rel::equal, 999);
        }
        break;
    }
    case D::equalSpacing:
        for (std::size_t k = 1; k + 1 < views.size(); ++k) {
            Expr e = minus(at(views[k + 1], start), at(views[k], end));
            addTo(e, minus(at(views[1], start), at(views[0], end)), -1);
            add(e, Rel::equal, required);
        }
        break;
    case D::equalCentering:
        for (std::size_t k = 1; k + 1 < views.size(); ++k) {
            Expr e = minus(at(views[k + 1], centre), at(views[k], centre));
            addTo(e, minus(at(views[1], centre), at(views[0], centre)), -1);
            add(e, Rel::equal, 999);
        }
        break;
    case D::fill: break;
    }

    // Across the axis.
    using A = StackView::Alignment;
    A align = stack.alignment;
    if (!horizontal && (align == A::firstBaseline || align == A::lastBaseline)) align = A::fill;
    for (int v : views) {
        Expr s0 = minus(at(v, crossStart), edge(crossStart));
        Expr e0 = minus(at(v, crossEnd), edge(crossEnd));
        switch (align) {
        case A::fill:
            add(s0, Rel::equal, required);
            add(e0, Rel::equal, required);
            continue;
        case A::leading:
        case A::top:
            add(s0, Rel::equal, required);
            add(e0, Rel::lessThanOrEqual, required);
            break;
        case A::trailing:
        case A::bottom:
            add(e0, Rel::equal, required);
            add(s0, Rel::greaterThanOrEqual, required);
            break;
        case A::center:
            add(minus(at(v, crossCentre), edge(crossCentre)), Rel::equal, required);
            add(s0, Rel::greaterThanOrEqual, required);
            break;
        case A::firstBaseline:
        case A::lastBaseline:
            add(s0, Rel::greaterThanOrEqual, required);
            add(e0, Rel::lessThanOrEqual, required);
            add(s0, Rel::equal, LayoutPriority::fittingSizeLevel - 1);
            break;
        }
        // The stack hugs its largest view across when nothing else sizes it.
        add(minus(edge(crossLength), at(v, crossLength)), Rel::equal, LayoutPriority::fittingSizeLevel - 1);
    }
    if (align == A::firstBaseline || align == A::lastBaseline) {
        bool first = align == A::firstBaseline;
        for (std::size_t k = 1; k < views.size(); ++k)
            add(minus(baseline(views[k], first), baseline(views[0], first)), Rel::equal, required);
    }
}

namespace layout_engine {

std::uint64_t rebuildCount() { return rebuilds.load(); }
void structureChanged(View& view) { ++LayoutEngineState::structureStamp(*topOf(view)); }
void intrinsicSizeChanged(View& view) { ++LayoutEngineState::intrinsicStamp(*topOf(view)); }
void leavingTree(View& view) {
    structureChanged(view);
    // Its stamp moves too, so a solve it kept from an earlier time as a top
    // cannot pass for current.
    ++LayoutEngineState::structureStamp(view);
}

namespace {
bool hasConstraintsOrStacks(View* v) {
    for (auto& c : v->constraints())
        if (c->isActive()) return true;
    if (dynamic_cast<StackView*>(v)) return true;
    for (auto& sub : v->subviews())
        if (hasConstraintsOrStacks(sub.get())) return true;
    return false;
}
} // namespace

} // namespace layout_engine

namespace layout_engine {

namespace {
void give(View& v, Rect frame) {
    auto& applied = LayoutEngineState::applied(v);
    if (applied && *applied == frame) return;
    applied = frame;
    if (v.frame() != frame) v.setFrame(frame);
}
} // namespace

void willLayout(View& view) {
    if (!enabled()) return;
    View* top = topOf(view);
    auto& state = LayoutEngineState::of(*top);
    state.refresh(*top, true);
    if (auto f = state.solvedFrame(&view)) give(view, *f);
}

void applyToSubviews(View& view, bool force) {
    if (!enabled()) return;
    View* top = topOf(view);
    auto& state = LayoutEngineState::of(*top);
    if (state.stale(*top)) state.rebuild(*top);
    if (!state.hasNodeAmong(view)) return;
    if (!state.update(false)) state.rebuild(*top);
    for (auto& sub : std::vector<ViewPtr>(view.subviews())) {
        auto f = state.solvedFrame(sub.get());
        if (!f) continue;
        if (force) LayoutEngineState::applied(*sub).reset();
        give(*sub, *f);
    }
    state.applyContentSize(view);
}

std::optional<Size> fittingSize(const View& view, Size target, float horizontalPriority, float verticalPriority) {
    if (!enabled()) return std::nullopt;
    auto& v = const_cast<View&>(view);
    if (!hasConstraintsOrStacks(&v)) return std::nullopt;
    LayoutEngineState state;
    state.fitting = true;
    state.rebuild(v);
    if (!state.rootReached) return std::nullopt;
    int i = state.index.at(&v);
    auto& n = state.nodes[static_cast<std::size_t>(i)];
    state.add(LayoutEngineState::var(n.w, 1, -target.width), Solver::Relation::equal, horizontalPriority);
    state.add(LayoutEngineState::var(n.h, 1, -target.height), Solver::Relation::equal, verticalPriority);
    state.rewrap();
    return Size{snap(state.solver.value(n.w)), snap(state.solver.value(n.h))};
}

} // namespace layout_engine

} // namespace ui
