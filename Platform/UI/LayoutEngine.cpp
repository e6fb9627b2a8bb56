#include "Platform/UI/LayoutEngine.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unordered_map>
#include <vector>

#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Foundation/LogSink.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Identifier.hpp"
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
std::atomic<std::uint64_t> updates{0};
// The view whose solved frame is being given: that frame is no input.
// (Initial-exec: read by every frame set, and the library is never loaded late.)
thread_local const View* beingGiven __attribute__((tls_model("initial-exec"))) = nullptr;

View* topOf(View& v);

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
// for in the code), then its equation and where the code made it, unless the
// identifier says so already.
std::string describe(const LayoutConstraint& c) {
    auto first = c.firstItem();
    auto second = c.secondItem();
    std::string text =
        (c.identifier.empty() ? "" : c.identifier + ": ") + describe(first.get()) + "." + attributeName(c.firstAttribute());
    text += c.relation() == LayoutRelation::equal ? " == " : c.relation() == LayoutRelation::lessThanOrEqual ? " <= " : " >= ";
    if (second) {
        text += describe(second.get()) + "." + attributeName(c.secondAttribute());
        if (c.multiplier() != 1) text += " * " + number(c.multiplier());
        if (c.constant() != 0) text += (c.constant() < 0 ? " - " : " + ") + number(std::fabs(c.constant()));
    } else {
        text += number(c.constant());
    }
    if (const auto place = codePlace(c.place); !place.empty() && c.identifier.find(place) == std::string::npos)
        text += " (made at " + place + ")";
    return text;
}

// Solved values carry rounding noise; whole numbers come back whole.
double snap(double v) {
    // The nearest whole number by a cast (a library call otherwise, four a
    // frame): only values within 1e-6 of it take it, where every rounding
    // agrees. Values beyond the cast's range are no frame's.
    if (!(std::fabs(v) < 1e15)) return v;
    // Adding and taking away 1.5 * 2^52 rounds to the nearest whole number
    // (ties to even, which no value within 1e-6 of a whole number meets),
    // without the conversions to and from an integer.
    constexpr double shift = 6755399441055744.0;
    const double r = (v + shift) - shift;
    return std::fabs(v - r) < 1e-6 ? r + 0.0 : v;
}

struct TextMetrics {
    bool has = false;
    double pointSize = 0;
    double lineHeight = 0;
};

// In the font the text draws in (what its natural size is measured with too).
TextMetrics textMetrics(const View* v) {
    double ps = 0;
    if (auto* label = dynamic_cast<const Label*>(v)) ps = label->effectiveFont().pointSize();
    else if (auto* field = dynamic_cast<const TextField*>(v)) ps = field->effectiveFont().pointSize();
    else if (auto* button = dynamic_cast<const Button*>(v)) ps = button->titleFont().pointSize();
    else return {};
    return {true, ps, ps * 1.2};
}

} // namespace

namespace layout_engine {
bool enabled() { return engineOn.load(); }
void setEnabled(bool on) {
    engineOn = on;
    ++engineEpoch;
}
} // namespace layout_engine

namespace layout_kept {
// A map whose entries, once made, are kept for the next ones: a tree's solve
// is made again with as many entries as before, without allocating them.
template <class Map>
struct Recycled {
    Map map;
    std::vector<typename Map::node_type> spare;
    void clear() {
        while (!map.empty()) spare.push_back(map.extract(map.begin()));
    }
    void erase(typename Map::iterator it) { spare.push_back(map.extract(it)); }
    void put(const typename Map::key_type& key, const typename Map::mapped_type& value) {
        if (spare.empty()) {
            map.emplace(key, value);
            return;
        }
        auto entry = std::move(spare.back());
        spare.pop_back();
        entry.key() = key;
        entry.mapped() = value;
        map.insert(std::move(entry));
    }
};
} // namespace layout_kept

// Changes to the tree since the last solve, taken in place when they can be:
// subtrees that joined, views that left, constraints activated (with their
// holders) and deactivated.
struct LayoutSolvePending {
    std::vector<std::weak_ptr<View>> joined;
    bool someLeft = false;
    // Subtrees that left, with their shape and superview then: one that comes
    // back to the same superview in the same shape before the next pass (a
    // list's reused row) keeps its rows, measured again.
    struct Left {
        View* superview;
        std::uint64_t shape;
    };
    std::unordered_map<const View*, Left> leftShapes;
    bool measureAll = false;
    std::vector<std::pair<std::weak_ptr<LayoutConstraint>, std::weak_ptr<View>>> activated;
    bool someDeactivated = false;
    bool any() const { return someLeft || someDeactivated || !joined.empty() || !activated.empty(); }
};

// The solve of one view tree. Every view taking part (an item of a constraint,
// a stack or its arranged view, the superview of a constrained one) has four
// variables: left, top, width and height in the tree's coordinates (frames
// added up from the topmost view, scroll offsets left out, so a scroll view's
// content is placed in content coordinates).
// A tree's solve: what it holds and how rows are made (LayoutSolveRows), the changes told since its last
// update (LayoutSolvePending), and the phases working on them,
// each holding only what it uses: made from scratch (LayoutSolveBuild), changed in place as views and
// constraints come and go (LayoutSolveChanges), brought up to date at a pass (LayoutSolveUpkeep).
// LayoutEngineState, what views keep, owns them all and is read for frames.
struct LayoutSolveRows {
    LayoutSolveRows() = default;
    // Its maps are reached through references to its own members.
    LayoutSolveRows(const LayoutSolveRows&) = delete;
    LayoutSolveRows& operator=(const LayoutSolveRows&) = delete;
    struct Node {
        View* view = nullptr;
        std::weak_ptr<View> weak;
        Solver::Variable l = 0, t = 0, w = 0, h = 0;
        bool constrained = false;
        int parent = -1;     // a constrained node's superview
        int anchorNode = -1; // a fixed node's nearest ancestor taking part
        Point offset;        // a fixed node's origin from that ancestor (or the tree's origin)
        Size size;           // a fixed node's size
        Solver::ConstraintId fixedIds[4]{};
        bool fixedAdded[4]{};
        // Intrinsic size in the solve and its rows (hug, resist per axis).
        Size intrinsic{-1, -1};
        float hug[2]{}, resist[2]{};
        std::vector<Solver::ConstraintId> intrinsicIds;
        double wrapWidth = -1;       // a wrapping label's width its height was measured at
        bool usedInBaseline = false; // rows depend on its natural size: a new one rebuilds
        unsigned mentioned = 0;      // which anchors rows use (mention* bits)
        std::uint16_t mentions[8]{}; // how many rows use each of them
        // A scroll view's content size, when constraints of its content use it.
        bool hasContent = false;
        Solver::Variable cw = 0, ch = 0;
        std::vector<Solver::ConstraintId> contentIds;
        // The weakest rows keeping a position or size no other row speaks of
        // (bits: x, y, width, height).
        unsigned stays = 0;
        Solver::ConstraintId stayIds[4]{};
        Rect stayFrame;               // the frame the stays keep
        double frameWidthSeen = -1;   // a wrapping label's frame width, its first measure
        Size contentSeen;             // a scroll view's content size, as its rows took it
        const Label* label = nullptr; // the view as a label, found once
        ScrollView* scroll = nullptr; // and as a scroll view
        bool dead = false;            // left the tree: its rows are gone, its slot stays
    };
    struct Entry {
        std::weak_ptr<LayoutConstraint> constraint;
        LayoutConstraint* raw = nullptr; // read while `constraint` lives
        std::weak_ptr<View> holder;      // the view whose constraints hold it
        // Its items' nodes (second -1 for a constant), attributes and sides,
        // which give the anchors it uses.
        int node[2]{-1, -1};
        LayoutAttribute attribute[2]{};
        bool contentSide[2]{};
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
        // Its arrangement as the rows were made from it: its stamp (which its
        // settings and methods move, as every view's told values do) and its
        // margins (a plain field of every view, compared as the guides' are).
        std::uint64_t arrangement = 0;
        EdgeInsets margins;
        bool dropped = false;     // gone from the tree with no rows: erased below
        std::vector<int> members; // the stack's node and its arranged views'
        std::vector<Solver::ConstraintId> ids;
    };

    Solver solver;
    Expr oneTerm; // a natural size's row, made in place
    // The tree's stamps and the engine's epoch as of the last rebuild.
    std::uint64_t structure = 0, intrinsicSeen = 0, epoch = 0;
    std::uint64_t inputsSeen = 0; // the tree's input stamp as of the last update
    std::vector<Node> nodes;
    layout_kept::Recycled<std::unordered_map<const View*, int>> indexKept;
    std::unordered_map<const View*, int>& index = indexKept.map;
    std::vector<Entry> entries;
    std::vector<GuideUse> guides;
    std::vector<StackUse> stacks;
    // Guide insets as read for the rows that use them, by node and kind.
    std::unordered_map<long long, EdgeInsets> guideInsets;
    static constexpr unsigned mentionLeft = 1, mentionRight = 2, mentionCenterX = 4, mentionWidth = 8, mentionTop = 16,
                              mentionBottom = 32, mentionCenterY = 64, mentionHeight = 128;
    View* root = nullptr;
    // Constraints of the tree left out at the last rebuild for reaching a view
    // outside it: a subtree joining may be such a view, so it rebuilds.
    std::size_t leftOut = 0;
    std::size_t deadNodes = 0;
    layout_kept::Recycled<std::unordered_map<const LayoutConstraint*, std::size_t>> enteredKept;
    std::unordered_map<const LayoutConstraint*, std::size_t>& entered = enteredKept.map; // constraint -> entries' count
    void enter(const LayoutConstraint* c) {
        if (auto it = entered.find(c); it != entered.end()) ++it->second;
        else enteredKept.put(c, 1);
    }
    // Where the ids of rows being added go (a stack's), when set.
    std::vector<Solver::ConstraintId>* collecting = nullptr;
    // A fitting solve: the root's size is free, drawn to a target; whether a
    // constraint or a stack reaches it.
    bool fitting = false;
    bool rootReached = false;

    // -- Building --
    static bool takesPartAsConstrained(const View* v, const View* root) {
        return v != root && !v->translatesAutoresizingMaskIntoConstraints && v->superview_;
    }

    // The node of `v`, or -1.
    int find(const View* v) const {
        const int hint = v->layoutNodeHint_;
        if (hint >= 0 && static_cast<std::size_t>(hint) < nodes.size() && nodes[static_cast<std::size_t>(hint)].view == v)
            return hint;
        auto it = index.find(v);
        return it == index.end() ? -1 : it->second;
    }

    int nodeFor(View* v) {
        if (const int found = find(v); found >= 0) return found;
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
        n.label = dynamic_cast<const Label*>(v);
        n.scroll = n.label ? nullptr : dynamic_cast<ScrollView*>(v);
        int i = static_cast<int>(nodes.size());
        nodes.push_back(std::move(n));
        indexKept.put(v, i);
        v->layoutNodeHint_ = i;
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
        Solver::ConstraintId own;
        if (!id && collecting) id = &own;
        const bool added = solver.addConstraint(e, r, std::clamp(priority, 1.0, 1000.0), id) == Solver::AddResult::added;
        if (added && collecting) collecting->push_back(*id);
        return added;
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
        Expr e;
        anchorInto(e, 1, true, i, a, guide, contentSide);
        return e;
    }
    // The anchor's expression times `k`, added to `out` (a constraint's row
    // made in place, without an expression of its own for each side); `first`:
    // `out` is empty and takes the constant as it is.
    void anchorInto(Expr& out, double k, bool first, int i, LayoutAttribute a, LayoutGuideKind guide, bool contentSide) {
        Node& n0 = node(i);
        // The content guide is the content's rectangle on every anchor, sizes
        // too; the frame guide is the scroll view's own, even from inside.
        const bool contentGuide = guide == LayoutGuideKind::scrollContent && n0.scroll;
        bool content = contentGuide || (contentSide && guide == LayoutGuideKind::none && n0.scroll &&
                                        a != LayoutAttribute::width && a != LayoutAttribute::height);
        if (guide == LayoutGuideKind::scrollContent || guide == LayoutGuideKind::scrollFrame) guide = LayoutGuideKind::none;
        if (content && !n0.hasContent) {
            auto* scroll = n0.scroll;
            Solver::Variable cw = solver.addVariable();
            Solver::Variable ch = solver.addVariable();
            Node& n1 = node(i);
            n1.hasContent = true;
            n1.cw = cw;
            n1.ch = ch;
            n1.contentSeen = scroll->contentSize();
            Solver::ConstraintId ids[2];
            auto* saved = collecting;
            collecting = nullptr;
            const bool w = add(var(cw, 1, -scroll->contentSize().width), Rel::equal, 1, &ids[0]);
            const bool h = add(var(ch, 1, -scroll->contentSize().height), Rel::equal, 1, &ids[1]);
            collecting = saved;
            if (w) node(i).contentIds.push_back(ids[0]);
            if (h) node(i).contentIds.push_back(ids[1]);
        }
        Node& n = node(i);
        EdgeInsets in = guide == LayoutGuideKind::none ? EdgeInsets{} : guideInsetsOf(i, guide);
        Solver::Variable wv = content ? n.cw : n.w, hv = content ? n.ch : n.h;
        // A row with a view inside this one places that view, not this one:
        // only rows with views outside it count as placing it.
        if (!contentSide) mention(n, a, 1);
        auto put = [&](std::initializer_list<Solver::Term> terms, double constant) {
            for (const auto& t : terms) out.terms.push_back({t.variable, t.coefficient * k});
            if (first) out.constant = constant;
            else out.constant += constant * k;
        };
        switch (a) {
        case LayoutAttribute::left:
        case LayoutAttribute::leading: put({{n.l, 1}}, in.left); break;
        case LayoutAttribute::right:
        case LayoutAttribute::trailing: put({{n.l, 1}, {wv, 1}}, -in.right); break;
        case LayoutAttribute::top: put({{n.t, 1}}, in.top); break;
        case LayoutAttribute::bottom: put({{n.t, 1}, {hv, 1}}, -in.bottom); break;
        case LayoutAttribute::width: put({{contentGuide ? wv : n.w, 1}}, -(in.left + in.right)); break;
        case LayoutAttribute::height: put({{contentGuide ? hv : n.h, 1}}, -(in.top + in.bottom)); break;
        case LayoutAttribute::centerX: put({{n.l, 1}, {wv, 0.5}}, (in.left - in.right) / 2); break;
        case LayoutAttribute::centerY: put({{n.t, 1}, {hv, 0.5}}, (in.top - in.bottom) / 2); break;
        case LayoutAttribute::firstBaseline:
        case LayoutAttribute::lastBaseline: {
            const Expr b = baseline(i, a == LayoutAttribute::firstBaseline);
            for (const auto& t : b.terms) out.terms.push_back({t.variable, t.coefficient * k});
            if (first) out.constant = b.constant;
            else out.constant += b.constant * k;
            break;
        }
        default: break;
        }
    }

    static unsigned mentionBit(LayoutAttribute a) {
        switch (a) {
        case LayoutAttribute::left:
        case LayoutAttribute::leading: return mentionLeft;
        case LayoutAttribute::right:
        case LayoutAttribute::trailing: return mentionRight;
        case LayoutAttribute::centerX: return mentionCenterX;
        case LayoutAttribute::width: return mentionWidth;
        case LayoutAttribute::top: return mentionTop;
        case LayoutAttribute::bottom:
        case LayoutAttribute::lastBaseline: return mentionBottom;
        case LayoutAttribute::firstBaseline:
        case LayoutAttribute::centerY: return mentionCenterY;
        case LayoutAttribute::height: return mentionHeight;
        default: return 0;
        }
    }
    static void mention(Node& n, LayoutAttribute a, int by) {
        const unsigned bit = mentionBit(a);
        if (!bit) return;
        auto& count = n.mentions[__builtin_ctz(bit)];
        count = static_cast<std::uint16_t>(count + by);
        if (count) n.mentioned |= bit;
        else n.mentioned &= ~bit;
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
    static bool wraps(const Node& n) { return n.label && n.label->numberOfLines != 1 && n.label->preferredMaxLayoutWidth <= 0; }

    Size measuredIntrinsic(Node& n) {
        if (wraps(n) && n.wrapWidth >= 0) return n.label->textSizeFitting(n.wrapWidth);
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
            // Hugging and resistance below required: one row of two errors.
            const double hug = std::clamp<double>(n.hug[axis], 1, Solver::required);
            const double resist = std::clamp<double>(n.resist[axis], 1, Solver::required);
            if (hug < Solver::required && resist < Solver::required) {
                oneTerm.terms.assign(1, {vars[axis], 1});
                oneTerm.constant = -sizes[axis];
                if (solver.addTwoSidedWish(oneTerm, hug, resist, &id) == Solver::AddResult::added) n.intrinsicIds.push_back(id);
                continue;
            }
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

    // A fixed view moved or resized: its rows' constants move in place where
    // they can (a list's row placed again), else the rows are made again.
    void moveFixedRows(int i) {
        Node& n = node(i);
        const Point offset = fixedOffset(n, n.anchorNode);
        const Size size = n.view == root ? n.view->bounds().size : n.view->frame().size;
        const double was[4] = {n.offset.x, n.offset.y, n.size.width, n.size.height};
        const double now[4] = {offset.x, offset.y, size.width, size.height};
        bool moved = true;
        for (int k = 0; k < 4 && moved; ++k)
            if (was[k] != now[k]) moved = n.fixedAdded[k] && solver.setConstant(n.fixedIds[k], -now[k]);
        if (!moved) return setFixedRows(i);
        n.offset = offset;
        n.size = size;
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
        const char* text = why == Refusal::outsideTree ? "Ignoring a constraint between views of different trees: "
                           : why == Refusal::invalid
                               ? "Ignoring a constraint whose constant, multiplier or priority is not a number: "
                               : "Unable to satisfy a required constraint; breaking it: ";
        fnd::LogSink::write("UI", text + describe(c));
    }

    // Adds the constraint's row; a refusal is logged once: always for input
    // that is no number, for a contradiction only when it was required.
    Solver::AddResult tryEntry(Entry& e) {
        // The row is the expression less the constant: moved in place for
        // the call rather than copied.
        const double base = e.expression.constant;
        e.expression.constant = base - e.constant;
        auto result = addRow(e.expression, e.relation, e.priority, &e.id);
        e.expression.constant = base;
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
            if (n.dead || !n.constrained || listed == 6) continue;
            names += (listed++ ? ", " : "") + describe(n.view);
        }
        const char* what = now.pivotLimits       ? "The layout solve stopped at its pivot limit"
                           : now.dualPivotLimits ? "The layout re-solve stopped at its pivot limit"
                                                 : "The layout solve dropped a cost that no constraint limits (rounding)";
        fnd::LogSink::write("UI", std::string(what) + " in the tree of " + describe(root) + " (" + std::to_string(nodes.size()) +
                                      " views: " + names + (nodes.size() > 6 ? ", ..." : "") + ")");
    }

    // The constraints (with the views holding them) and stacks of a subtree.
    // Constraints already collected: an open-addressed set of their
    // addresses (a tree's few hundred, each looked up once).
    void makeEntry(Entry& e, LayoutConstraint& c) {
        auto first = c.firstItem();
        auto second = c.secondItem();
        makeEntry(e, c, first.get(), second.get());
    }
    void makeEntry(Entry& e, LayoutConstraint& c, View* first, View* second) {
        int fi = index.at(first);
        e.constraint = c.weak_from_this();
        e.raw = &c;
        e.relation = toSolver(c.relation());
        e.constant = c.constant();
        e.priority = c.priority;
        bool firstInsideSecond = second && first->isDescendant(second) && first != second;
        bool secondInsideFirst = second && second->isDescendant(first) && first != second;
        e.node[0] = fi;
        e.attribute[0] = c.firstAttribute();
        e.contentSide[0] = secondInsideFirst;
        e.expression.terms.clear();
        e.expression.terms.reserve(4);
        e.expression.constant = 0;
        anchorInto(e.expression, 1, true, fi, c.firstAttribute(), c.firstGuide(), secondInsideFirst);
        if (second && c.secondAttribute() != LayoutAttribute::none) {
            const int si = index.at(second);
            e.node[1] = si;
            e.attribute[1] = c.secondAttribute();
            e.contentSide[1] = firstInsideSecond;
            anchorInto(e.expression, -c.multiplier(), false, si, c.secondAttribute(), c.secondGuide(), firstInsideSecond);
        }
    }

    // A constrained view keeps its current position or size on an axis no
    // row speaks of (the weakest priority). Only there: many rows of one
    // priority make the solve slow.
    unsigned staysWanted(const Node& n) const {
        if (n.dead || !n.constrained || n.parent < 0) return 0;
        auto count = [&](unsigned bits) { return __builtin_popcount(n.mentioned & bits); };
        const bool xPlaced = count(mentionLeft | mentionRight | mentionCenterX) > 0;
        const bool yPlaced = count(mentionTop | mentionBottom | mentionCenterY) > 0;
        const bool wSized =
            (n.mentioned & mentionWidth) || n.intrinsic.width >= 0 || count(mentionLeft | mentionRight | mentionCenterX) > 1;
        const bool hSized =
            (n.mentioned & mentionHeight) || n.intrinsic.height >= 0 || count(mentionTop | mentionBottom | mentionCenterY) > 1;
        return (xPlaced ? 0u : 1u) | (yPlaced ? 0u : 2u) | (wSized ? 0u : 4u) | (hSized ? 0u : 8u);
    }
    void addStays(std::size_t firstNode) {
        for (std::size_t i = firstNode; i < nodes.size(); ++i) {
            Node& n = nodes[i];
            const unsigned want = staysWanted(n);
            if (!want) continue;
            const Node& p = nodes[static_cast<std::size_t>(n.parent)];
            const Rect f = n.view->frame();
            n.stayFrame = f;
            const Expr rows[4] = {{{{n.l, 1}, {p.l, -1}}, -f.minX()},
                                  {{{n.t, 1}, {p.t, -1}}, -f.minY()},
                                  var(n.w, 1, -f.width()),
                                  var(n.h, 1, -f.height())};
            for (int k = 0; k < 4; ++k)
                if ((want & (1u << k)) && add(rows[k], Rel::equal, 1, &n.stayIds[k])) n.stays |= 1u << k;
        }
    }

    // -- Where a view stands --
    static View* topOfView(View* v) {
        while (v->superview_) v = v->superview_;
        return v;
    }
    bool inTree(const View* v) const {
        while (v->superview_) v = v->superview_;
        return v == root;
    }

    // -- Stacks --
    void addStackRows(StackView& stack);

    // -- Keeping up --
    // A wrapping label whose solved width differs from the one its height was
    // measured at is measured again (a few rounds at most).
    // Whether a node wraps changes only with a label's settings (which move
    // its tree's natural-size stamp) or the nodes: a tree without wrapping
    // labels skips the walk until one of them moves.
    bool anyWraps = true;
    std::uint64_t wrapsSeenAt = 0;
    std::size_t wrapsSeenNodes = 0;
    void rewrap() {
        const std::uint64_t now = root->layoutIntrinsicStamp_;
        if (!anyWraps && wrapsSeenAt == now && wrapsSeenNodes == nodes.size()) return;
        anyWraps = false;
        wrapsSeenAt = now;
        wrapsSeenNodes = nodes.size();
        for (int round = 0; round < 3; ++round) {
            bool changed = false;
            for (std::size_t i = 0; i < nodes.size(); ++i) {
                Node& n = nodes[i];
                if (n.dead || !n.constrained || !wraps(n)) continue;
                anyWraps = true;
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

    // Whether every stack's arrangement and every guide's insets are as the
    // rows were made from.

    static void shapeOf(const View& v, std::uint64_t& h) {
        auto mix = [&h](std::uint64_t x) { h = (h ^ x) * 0x100000001b3ull; };
        mix(reinterpret_cast<std::uintptr_t>(&v));
        mix(v.translatesAutoresizingMaskIntoConstraints ? 1 : 2);
        mix(v.constraints_.size());
        for (auto& c : v.constraints_) {
            mix(reinterpret_cast<std::uintptr_t>(c.get()) ^ (c->isActive() ? 1 : 0));
            mix(reinterpret_cast<std::uintptr_t>(c->firstItem().get()));
            mix(reinterpret_cast<std::uintptr_t>(c->secondItem().get()));
        }
        mix(v.subviews_.size());
        for (auto& sub : v.subviews_) shapeOf(*sub, h);
    }

    static std::uint64_t shapeHash(const View& v) {
        std::uint64_t h = 0xcbf29ce484222325ull;
        shapeOf(v, h);
        return h;
    }
};

struct LayoutSolveBuild {
    using Node = LayoutSolveRows::Node;
    using Entry = LayoutSolveRows::Entry;
    using StackUse = LayoutSolveRows::StackUse;
    using Refusal = LayoutSolveRows::Refusal;
    LayoutSolveRows& rows;
    LayoutSolvePending& pending;
    struct SeenSet {
        std::vector<const void*> slots;
        std::size_t count = 0;
        bool insert(const void* p) {
            if (2 * (count + 1) > slots.size()) grow();
            const std::size_t mask = slots.size() - 1;
            std::size_t i = (reinterpret_cast<std::uintptr_t>(p) >> 4) * 0x9e3779b97f4a7c15ull >> 20 & mask;
            for (; slots[i]; i = (i + 1) & mask)
                if (slots[i] == p) return false;
            slots[i] = p;
            ++count;
            return true;
        }
        void clear() {
            std::fill(slots.begin(), slots.end(), nullptr);
            count = 0;
        }
        void grow() {
            std::vector<const void*> old(std::max<std::size_t>(64, slots.size() * 2), nullptr);
            old.swap(slots);
            count = 0;
            for (const void* p : old)
                if (p) insert(p);
        }
    };
    SeenSet seen; // kept between builds for its room
    static void collect(View* v, std::vector<std::pair<LayoutConstraint*, View*>>& out, std::vector<StackView*>& stackViews,
                        SeenSet& seen) {
        for (auto& c : v->constraints_)
            if (c->isActive() && seen.insert(c.get())) out.push_back({c.get(), v});
        if (auto* stack = dynamic_cast<StackView*>(v)) stackViews.push_back(stack);
        for (auto& sub : v->subviews_) collect(sub.get(), out, stackViews, seen);
    }

    void rebuild(View& top) {
        rows.solver.restart();
        rows.nodes.clear();
        rows.indexKept.clear();
        rows.entries.clear();
        rows.enteredKept.clear();
        rows.guides.clear();
        rows.guideInsets.clear();
        rows.stacks.clear();
        pending.joined.clear();
        pending.activated.clear();
        pending.leftShapes.clear();
        pending.measureAll = false;
        pending.someLeft = pending.someDeactivated = false;
        rows.leftOut = 0;
        rows.deadNodes = 0;
        rows.root = &top;
        rows.rootReached = false;
        rows.structure = top.layoutStructureStamp_;
        rows.intrinsicSeen = top.layoutIntrinsicStamp_;
        rows.epoch = engineEpoch.load();
        rows.inputsSeen = top.layoutInputStamp_;
        rows.anyWraps = true;
        if (!rows.fitting) ++rebuilds;
        addSubtree(top, false);
    }

    // The rows of the subtree at `from`: the whole tree when rebuilding, or
    // one that joined the tree (`joining`). A joining subtree is taken in
    // place only when it is a solve apart: placed by its frame, its
    // constraints between its own views; false otherwise, with nothing added.
    bool addSubtree(View& from, bool joining) {
        std::vector<std::pair<LayoutConstraint*, View*>> found;
        std::vector<StackView*> stackViews;
        {
            seen.clear();
            collect(&from, found, stackViews, seen);
        }
        if (joining) {
            if (from.superview_ && rows.takesPartAsConstrained(&from, rows.root)) return false;
            for (auto& [c, holder] : found) {
                if (rows.entered.count(c)) return false;
                auto first = c->firstItem();
                if (!first) continue;
                auto second = c->secondItem();
                if (!second && c->secondAttribute() != LayoutAttribute::none) continue;
                if (!first->isDescendant(&from) || (second && !second->isDescendant(&from))) return false;
            }
        }
        const std::size_t firstNode = rows.nodes.size();
        // Every row at once, optimised once at the end.
        rows.solver.beginBatch();
        if (rows.fitting) rows.nodeFor(&from);

        // Nodes first, so that fixed views find the ancestors taking part.
        struct Usable {
            LayoutConstraint* constraint;
            View* holder;
            View* first; // its items, held by the tree meanwhile
            View* second;
        };
        std::vector<Usable> usable;
        usable.reserve(found.size());
        for (auto& [c, holder] : found) {
            auto first = c->firstItem();
            if (!first) continue; // its view is gone
            auto second = c->secondItem();
            if (!second && c->secondAttribute() != LayoutAttribute::none) continue; // so is the other's
            bool inTree = first->isDescendant(&from) && (!second || second->isDescendant(&from));
            if (!inTree) {
                ++rows.leftOut;
                if (!rows.fitting) rows.logOnce(*c, Refusal::outsideTree);
                continue;
            }
            rows.nodeFor(first.get());
            if (second) rows.nodeFor(second.get());
            if (first.get() == rows.root || second.get() == rows.root) rows.rootReached = true;
            usable.push_back({c, holder, first.get(), second.get()});
        }
        std::vector<StackUse*> newStacks;
        for (auto* stack : stackViews) {
            if (!stack->isDescendant(&from)) continue;
            bool any = false;
            for (auto& a : stack->arrangedSubviews())
                if (!a->isHidden() && a->superview_ == stack) any = true;
            rows.stacks.push_back(
                StackUse{stack->weak_from_this(), stack->arrangementStamp(), stack->layoutMargins, false, {}, {}});
            if (!any) continue;
            if (stack == rows.root) rows.rootReached = true;
            StackUse& use = rows.stacks.back();
            use.members.push_back(rows.nodeFor(stack));
            for (auto& a : stack->arrangedSubviews())
                if (!a->isHidden() && a->superview_ == stack) rows.stacks.back().members.push_back(rows.nodeFor(a.get()));
        }
        for (std::size_t i = firstNode; i < rows.nodes.size(); ++i) {
            Node& n = rows.nodes[i];
            if (n.constrained) continue;
            n.anchorNode = -1;
            for (View* a = n.view == rows.root ? nullptr : n.view->superview_; a && a != rows.root->superview_; a = a->superview_)
                if (auto it = rows.index.find(a); it != rows.index.end()) {
                    n.anchorNode = it->second;
                    break;
                }
        }
        // Fixed frames, required; constrained views keep what they have
        // where nothing else decides (the weakest priority).
        for (std::size_t i = firstNode; i < rows.nodes.size(); ++i) {
            if (!rows.nodes[i].constrained) {
                rows.setFixedRows(static_cast<int>(i));
                continue;
            }
            Node& n = rows.nodes[i];
            if (rows.fitting && n.view == rows.root) {
                rows.add(rows.var(n.l), Rel::equal, Solver::required);
                rows.add(rows.var(n.t), Rel::equal, Solver::required);
                continue;
            }
        }
        for (std::size_t i = firstNode; i < rows.nodes.size(); ++i)
            if (rows.nodes[i].constrained && !(rows.fitting && rows.nodes[i].view == rows.root)) {
                if (rows.wraps(rows.nodes[i])) {
                    rows.nodes[i].frameWidthSeen = rows.nodes[i].view->frame().width();
                    rows.nodes[i].wrapWidth = rows.nodes[i].frameWidthSeen > 0 ? rows.nodes[i].frameWidthSeen : -1;
                }
                rows.addIntrinsicRows(static_cast<int>(i));
            }
        for (auto& use : rows.stacks) {
            if (use.members.empty() || static_cast<std::size_t>(use.members.front()) < firstNode || !use.ids.empty()) continue;
            rows.collecting = &use.ids;
            rows.addStackRows(*static_cast<StackView*>(rows.node(use.members.front()).view));
            rows.collecting = nullptr;
        }
        rows.entries.reserve(rows.entries.size() + usable.size());
        for (const Usable& u : usable) {
            Entry e;
            e.holder = u.holder->weak_from_this();
            rows.makeEntry(e, *u.constraint, u.first, u.second);
            rows.addEntry(e, *u.constraint);
            rows.enter(u.constraint);
            rows.entries.push_back(std::move(e));
        }
        rows.addStays(firstNode);
        rows.solver.endBatch();
        rows.rewrap();
        return true;
    }

    // The entry of a constraint whose items have nodes: its expression, with
    // the anchors it uses counted.
};

struct LayoutSolveChanges {
    using Node = LayoutSolveRows::Node;
    using Entry = LayoutSolveRows::Entry;
    using GuideUse = LayoutSolveRows::GuideUse;
    using StackUse = LayoutSolveRows::StackUse;
    using Left = LayoutSolvePending::Left;
    LayoutSolveRows& rows;
    LayoutSolvePending& pending;
    LayoutSolveBuild& build;
    // -- Changes to the tree, in place --
    void removeNodeRows(Node& n) {
        for (int k = 0; k < 4; ++k) {
            if (n.fixedAdded[k]) rows.solver.removeConstraint(n.fixedIds[k]);
            if (n.stays & (1u << k)) rows.solver.removeConstraint(n.stayIds[k]);
            n.fixedAdded[k] = false;
        }
        n.stays = 0;
        for (auto id : n.intrinsicIds) rows.solver.removeConstraint(id);
        for (auto id : n.contentIds) rows.solver.removeConstraint(id);
        n.intrinsicIds.clear();
        n.contentIds.clear();
    }
    void removeEntryRow(Entry& e) {
        if (e.added) rows.solver.removeConstraint(e.id);
        e.added = false;
        if (auto it = rows.entered.find(e.raw); it != rows.entered.end() && --it->second == 0) rows.enteredKept.erase(it);
    }

    // Views that left the tree, and subtrees that joined it again before a
    // pass (their rows are made again): their nodes and rows go. False when a
    // row ties one of them to a view that stays (the tree then rebuilds).
    bool takeLeaves(const std::vector<View*>& rejoined) {
        std::vector<char> out(rows.nodes.size(), 0);
        bool any = false;
        auto leaving = [&](View* v) {
            if (!rows.inTree(v)) return true;
            for (View* r : rejoined)
                if (v->isDescendant(r)) return true;
            return false;
        };
        for (std::size_t i = 0; i < rows.nodes.size(); ++i) {
            Node& n = rows.nodes[i];
            if (n.dead || n.view == rows.root) continue;
            if (n.weak.expired() || leaving(n.view)) out[i] = any = true;
        }
        if (!any) return true;
        // Most of the tree gone: making the rest again costs less than
        // taking each row out.
        const auto leavingCount = static_cast<std::size_t>(std::count(out.begin(), out.end(), 1));
        if (2 * leavingCount > rows.nodes.size() - rows.deadNodes) return false;
        for (auto& e : rows.entries) {
            const bool a = out[static_cast<std::size_t>(e.node[0])];
            const bool b = e.node[1] < 0 ? a : out[static_cast<std::size_t>(e.node[1])];
            auto holder = e.holder.lock();
            const bool h = !holder || leaving(holder.get());
            if (a != b || a != h) return false;
        }
        for (auto& use : rows.stacks) {
            if (use.members.empty()) {
                auto stack = use.stack.lock();
                if (!stack || leaving(stack.get())) use.dropped = true;
                continue;
            }
            const bool a = out[static_cast<std::size_t>(use.members.front())];
            for (int m : use.members)
                if (out[static_cast<std::size_t>(m)] != a) return false;
        }
        for (std::size_t i = 0; i < rows.nodes.size(); ++i) {
            const Node& n = rows.nodes[i];
            if (n.dead || out[i]) continue;
            if (n.parent >= 0 && out[static_cast<std::size_t>(n.parent)]) return false;
            if (!n.constrained && n.anchorNode >= 0 && out[static_cast<std::size_t>(n.anchorNode)]) return false;
        }
        // The rows go together, optimised once after.
        rows.solver.beginBatch();
        for (auto& e : rows.entries)
            if (out[static_cast<std::size_t>(e.node[0])]) removeEntryRow(e);
        rows.entries.erase(std::remove_if(rows.entries.begin(), rows.entries.end(),
                                          [&](const Entry& e) { return out[static_cast<std::size_t>(e.node[0])]; }),
                           rows.entries.end());
        for (auto& use : rows.stacks)
            if (!use.members.empty() && out[static_cast<std::size_t>(use.members.front())])
                for (auto id : use.ids) rows.solver.removeConstraint(id);
        rows.stacks.erase(std::remove_if(rows.stacks.begin(), rows.stacks.end(),
                                         [&](const StackUse& use) {
                                             return use.members.empty() ? use.dropped
                                                                        : out[static_cast<std::size_t>(use.members.front())] != 0;
                                         }),
                          rows.stacks.end());
        rows.guides.erase(std::remove_if(rows.guides.begin(), rows.guides.end(),
                                         [&](const GuideUse& g) { return out[static_cast<std::size_t>(g.node)]; }),
                          rows.guides.end());
        for (std::size_t i = 0; i < rows.nodes.size(); ++i) {
            if (!out[i]) continue;
            Node& n = rows.nodes[i];
            removeNodeRows(n);
            for (int kind = 0; kind < 4; ++kind) rows.guideInsets.erase(static_cast<long long>(i) * 4 + kind);
            if (auto it = rows.index.find(n.view); it != rows.index.end()) rows.indexKept.erase(it);
            n.dead = true;
            n.view = nullptr;
            n.weak.reset();
            ++rows.deadNodes;
        }
        rows.solver.endBatch();
        return true;
    }

    // Whether every node is one a rebuild would make: an item of a
    // constraint or a stack, or the superview of such a constrained one.
    bool nodesAllUsed() const {
        std::vector<char> used(rows.nodes.size(), 0);
        for (auto& e : rows.entries)
            for (int k : e.node)
                if (k >= 0) used[static_cast<std::size_t>(k)] = 1;
        for (auto& use : rows.stacks)
            for (int m : use.members) used[static_cast<std::size_t>(m)] = 1;
        // And the superviews of those, up their chains.
        std::vector<char> kept = used;
        for (std::size_t i = 0; i < rows.nodes.size(); ++i)
            if (used[i])
                for (int k = rows.nodes[i].parent; k >= 0 && !kept[static_cast<std::size_t>(k)];
                     k = rows.nodes[static_cast<std::size_t>(k)].parent)
                    kept[static_cast<std::size_t>(k)] = 1;
        for (std::size_t i = 0; i < rows.nodes.size(); ++i)
            if (!rows.nodes[i].dead && !kept[i] && !(rows.fitting && rows.nodes[i].view == rows.root)) return false;
        return true;
    }

    // The tree's changes since the last solve, taken in place. False when the
    // kept solve cannot take them: the tree then rebuilds.
    bool takeTreeChanges() {
        if (!pending.any()) return true;
        // Slots of views gone pile up: a rebuild now and then packs them.
        if (rows.deadNodes > 64 && rows.deadNodes > rows.nodes.size() / 2) return false;
        std::vector<View*> roots;
        for (auto& w : pending.joined)
            if (auto v = w.lock(); v && rows.inTree(v.get()) && std::find(roots.begin(), roots.end(), v.get()) == roots.end())
                roots.push_back(v.get());
        // A subtree inside another that joined comes with it.
        std::vector<View*> outer;
        for (View* v : roots) {
            bool inside = false;
            for (View* o : roots)
                if (o != v && v->isDescendant(o)) inside = true;
            if (inside) continue;
            if (auto it = pending.leftShapes.find(v); it != pending.leftShapes.end() && it->second.superview == v->superview_ &&
                                                      it->second.shape == rows.shapeHash(*v)) {
                pending.measureAll = true; // its texts may have changed while it was out
                continue;
            }
            outer.push_back(v);
        }
        pending.leftShapes.clear();
        if (pending.someLeft || !outer.empty()) {
            if (!takeLeaves(outer)) return false;
        }
        if (!outer.empty() && rows.leftOut) return false;
        for (View* v : outer)
            if (!build.addSubtree(*v, true)) return false;
        std::vector<std::size_t> touched;
        if (pending.someDeactivated) {
            for (auto& e : rows.entries) {
                if (!e.constraint.expired() && e.raw->isActive()) continue;
                removeEntryRow(e);
                for (int k = 0; k < 2; ++k)
                    if (e.node[k] >= 0) {
                        if (!e.contentSide[k]) rows.mention(rows.node(e.node[k]), e.attribute[k], -1);
                        touched.push_back(static_cast<std::size_t>(e.node[k]));
                    }
                e.node[0] = -1;
            }
            rows.entries.erase(
                std::remove_if(rows.entries.begin(), rows.entries.end(), [](const Entry& e) { return e.node[0] < 0; }),
                rows.entries.end());
        }
        for (auto& [weak, holderWeak] : pending.activated) {
            auto c = weak.lock();
            auto holder = holderWeak.lock();
            if (!c || !holder || !c->isActive() || rows.entered.count(c.get()) || !rows.inTree(holder.get())) continue;
            if (std::find(holder->constraints_.begin(), holder->constraints_.end(), c) == holder->constraints_.end()) continue;
            auto first = c->firstItem();
            if (!first) continue;
            auto second = c->secondItem();
            if (!second && c->secondAttribute() != LayoutAttribute::none) continue;
            if (!rows.index.count(first.get()) || (second && !rows.index.count(second.get()))) return false;
            for (View* item : {first.get(), second.get()})
                if (item && item != rows.root &&
                    rows.node(rows.index.at(item)).constrained != rows.takesPartAsConstrained(item, rows.root))
                    return false;
            Entry e;
            e.holder = holder;
            rows.solver.beginBatch();
            rows.makeEntry(e, *c);
            rows.addEntry(e, *c);
            rows.solver.endBatch();
            rows.enter(c.get());
            for (int k : e.node)
                if (k >= 0) touched.push_back(static_cast<std::size_t>(k));
            rows.entries.push_back(std::move(e));
        }
        pending.joined.clear();
        pending.activated.clear();
        pending.someLeft = pending.someDeactivated = false;
        for (std::size_t i : touched)
            if (rows.staysWanted(rows.nodes[i]) != rows.nodes[i].stays) return false;
        if (!touched.empty() && !nodesAllUsed()) return false;
        if (!touched.empty()) rows.rewrap();
        return true;
    }

    void noteLeaving(const View& view) {
        pending.someLeft = true;
        const std::uint64_t shape = rows.shapeHash(view);
        // Only rows the solve holds can be kept. A view back from an earlier
        // leave holds the ones it left with, while it leaves from where and
        // as it was then; a subtree that joined since the last update (the
        // view, one around it or inside it) holds none yet.
        auto kept = pending.leftShapes.find(&view);
        bool holds =
            kept == pending.leftShapes.end() || (kept->second.superview == view.superview_ && kept->second.shape == shape);
        for (std::size_t i = 0; holds && i < pending.joined.size(); ++i) {
            auto other = pending.joined[i].lock();
            if (!other) continue;
            if (other.get() == &view) holds = kept != pending.leftShapes.end();
            else holds = !other->isDescendant(&view) && !view.isDescendant(other.get());
        }
        if (!holds) {
            if (kept != pending.leftShapes.end()) pending.leftShapes.erase(kept);
            return;
        }
        if (kept == pending.leftShapes.end() && pending.leftShapes.size() < 256)
            pending.leftShapes.emplace(&view, Left{view.superview_, shape});
    }
};

struct LayoutSolveUpkeep {
    using Node = LayoutSolveRows::Node;
    using Refusal = LayoutSolveRows::Refusal;
    LayoutSolveRows& rows;
    LayoutSolvePending& pending;
    LayoutSolveBuild& build;
    LayoutSolveChanges& changes;
    // -- Keeping up --
    // A stack tells its changes (its arrangement stamp moves, as told values
    // move the tree's stamps), so its stamp is all there is to compare; its
    // margins and the guides' insets are plain fields every view has (the
    // safe area's read through the bars), so they alone are compared by value
    // on every pass.
    bool stacksAndGuidesAsSeen() {
        for (auto& s : rows.stacks) {
            auto stack = s.stack.lock();
            if (!stack) return false;
            const auto& now = static_cast<const StackView&>(*stack);
            if (now.arrangementStamp() != s.arrangement || now.layoutMargins != s.margins) return false;
        }
        for (auto& g : rows.guides) {
            View* v = rows.node(g.node).view;
            EdgeInsets now = g.kind == LayoutGuideKind::safeArea ? v->safeAreaInsets() : v->layoutMargins;
            if (now != g.insets) return false;
        }
        return true;
    }

    // What changed since the last solve without a change of structure:
    // constants, priorities, fixed frames, guide insets, natural sizes.
    // False when the structure must be rebuilt.
    bool update() {
        rows.inputsSeen = rows.root->layoutInputStamp_;
        if (!rows.fitting) ++updates;
        if (!changes.takeTreeChanges()) return false;
        if (!stacksAndGuidesAsSeen()) return false;
        for (std::size_t i = 0; i < rows.nodes.size(); ++i) {
            Node& n = rows.nodes[i];
            if (n.dead) continue;
            if (n.weak.expired() && n.view != rows.root) return false;
            // A view's mask set by hand since the rows were made.
            if (n.view != rows.root && n.constrained != rows.takesPartAsConstrained(n.view, rows.root)) return false;
            if (n.constrained) continue;
            Size size = n.view == rows.root ? n.view->bounds().size : n.view->frame().size;
            if (size != n.size || rows.fixedOffset(n, n.anchorNode) != n.offset) rows.moveFixedRows(static_cast<int>(i));
        }
        for (auto& e : rows.entries) {
            if (e.constraint.expired()) return false;
            LayoutConstraint* c = e.raw;
            if (!c->isActive()) return false;
            if (c->constant() == e.constant && c->priority == e.priority) continue;
            // A constant alone moves in place, from the current solution.
            if (e.added && c->priority == e.priority && rows.solver.setConstant(e.id, e.expression.constant - c->constant())) {
                e.constant = c->constant();
                continue;
            }
            if (e.added) rows.solver.removeConstraint(e.id);
            e.constant = c->constant();
            e.priority = c->priority;
            // Constants changed together can contradict each other only on
            // the way (a floor raised above its ceiling before the ceiling
            // moves): a required row that does not go back in makes the
            // whole solve again, which adds every row at its new constant.
            const auto result = rows.tryEntry(e);
            if (result == Solver::AddResult::invalid) rows.logOnce(*c, Refusal::invalid);
            else if (result == Solver::AddResult::unsatisfiable && e.priority >= Solver::required) return false;
        }
        if (pending.measureAll || rows.intrinsicSeen != rows.root->layoutIntrinsicStamp_) {
            rows.intrinsicSeen = rows.root->layoutIntrinsicStamp_;
            pending.measureAll = false;
            for (std::size_t i = 0; i < rows.nodes.size(); ++i) {
                Node& n = rows.nodes[i];
                if (n.dead || !n.constrained || (rows.fitting && n.view == rows.root)) continue;
                bool priorities = n.hug[0] != n.view->contentHuggingPriority[0] ||
                                  n.hug[1] != n.view->contentHuggingPriority[1] ||
                                  n.resist[0] != n.view->compressionResistancePriority[0] ||
                                  n.resist[1] != n.view->compressionResistancePriority[1];
                if (!priorities && rows.measuredIntrinsic(n) == n.intrinsic) continue;
                if (n.usedInBaseline) return false;
                rows.addIntrinsicRows(static_cast<int>(i));
            }
        }
        rows.rewrap();
        return true;
    }

    // Whether everything the solve read is as it was (its tree's shape
    // aside): a kept fitting solve then gives the same answer.
    bool unchanged() {
        if (rows.epoch != engineEpoch.load()) return false;
        if (!stacksAndGuidesAsSeen()) return false;
        for (auto& n : rows.nodes) {
            if (n.dead) continue;
            if (n.weak.expired() && n.view != rows.root) return false;
            if (n.view != rows.root && n.constrained != rows.takesPartAsConstrained(n.view, rows.root)) return false;
            if (!n.constrained) {
                Size size = n.view == rows.root ? n.view->bounds().size : n.view->frame().size;
                if (size != n.size || rows.fixedOffset(n, n.anchorNode) != n.offset) return false;
                continue;
            }
            if (n.hasContent && static_cast<ScrollView*>(n.view)->contentSize() != n.contentSeen) return false;
            if (rows.fitting && n.view == rows.root) continue;
            if (n.stays && n.view->frame() != n.stayFrame) return false;
            if (rows.wraps(n) && n.view->frame().width() != n.frameWidthSeen) return false;
            for (int axis = 0; axis < 2; ++axis)
                if (n.hug[axis] != n.view->contentHuggingPriority[axis] ||
                    n.resist[axis] != n.view->compressionResistancePriority[axis])
                    return false;
            if (rows.measuredIntrinsic(n) != n.intrinsic) return false;
        }
        for (auto& e : rows.entries) {
            if (e.constraint.expired() || !e.raw->isActive()) return false;
            if (e.raw->constant() != e.constant || e.raw->priority != e.priority) return false;
        }
        return true;
    }

    // What a rebuild at `v` collects: its views, their masks, constraints
    // and the constraints' items. A different shape rebuilds.

    bool stale(const View& top) const {
        return rows.root != &top || rows.structure != top.layoutStructureStamp_ || rows.epoch != engineEpoch.load();
    }

    void refresh(View& top) {
        if (stale(top) || !update()) build.rebuild(top);
        rows.reportTroubles();
    }
};

struct LayoutEngineState {
    using Node = LayoutSolveRows::Node;
    using Entry = LayoutSolveRows::Entry;
    LayoutSolveRows rows;
    LayoutSolvePending pending;
    LayoutSolveBuild build{rows, pending, {}};
    LayoutSolveChanges changes{rows, pending, build};
    LayoutSolveUpkeep upkeep{rows, pending, build, changes};

    bool stale(const View& top) const { return upkeep.stale(top); }
    void rebuild(View& top) { build.rebuild(top); }
    bool takeTreeChanges() { return changes.takeTreeChanges(); }
    void noteLeaving(const View& view) { changes.noteLeaving(view); }
    bool update() { return upkeep.update(); }
    bool unchanged() { return upkeep.unchanged(); }
    void refresh(View& top) { upkeep.refresh(top); }

    // -- Reading --
    std::optional<Rect> solvedFrame(const View* v) const {
        const int i = rows.find(v);
        if (i < 0) return std::nullopt;
        const Node& n = rows.nodes[static_cast<std::size_t>(i)];
        if (!n.constrained || n.parent < 0) return std::nullopt;
        const Node& p = rows.nodes[static_cast<std::size_t>(n.parent)];
        return Rect{snap(rows.solver.value(n.l) - rows.solver.value(p.l)), snap(rows.solver.value(n.t) - rows.solver.value(p.t)),
                    snap(rows.solver.value(n.w)), snap(rows.solver.value(n.h))};
    }

    // The solved frame of each subview of `v` that the solve places, as
    // solvedFrame gives it: the parent's position read once for all.
    template <class F>
    void solvedFramesOfSubviews(const View& v, F&& each) const {
        const int own = rows.find(&v);
        double ownLeft = 0, ownTop = 0;
        if (own >= 0) {
            ownLeft = rows.solver.value(rows.nodes[static_cast<std::size_t>(own)].l);
            ownTop = rows.solver.value(rows.nodes[static_cast<std::size_t>(own)].t);
        }
        for (auto& sub : v.subviews_) {
            const int i = rows.find(sub.get());
            if (i < 0) continue;
            const Node& n = rows.nodes[static_cast<std::size_t>(i)];
            if (!n.constrained || n.parent < 0) continue;
            double pl = ownLeft, pt = ownTop;
            if (n.parent != own) {
                const Node& p = rows.nodes[static_cast<std::size_t>(n.parent)];
                pl = rows.solver.value(p.l);
                pt = rows.solver.value(p.t);
            }
            const Solver::Variable frame[4] = {n.l, n.t, n.w, n.h};
            double at[4];
            rows.solver.values(frame, 4, at);
            each(sub, Rect{snap(at[0] - pl), snap(at[1] - pt), snap(at[2]), snap(at[3])});
        }
    }

    // The kept solve of the tree holding `v`, when it has one and nothing
    // has already made it stale; null otherwise.
    static LayoutEngineState* keptFor(View& v) {
        View* top = LayoutSolveRows::topOfView(&v);
        LayoutEngineState* state = top->layoutState_.get();
        if (!state || state->stale(*top)) return nullptr;
        // Changes never laid out pile up: past a bound the tree rebuilds.
        if (state->pending.joined.size() + state->pending.activated.size() > 512) {
            ++top->layoutStructureStamp_;
            return nullptr;
        }
        return state;
    }

    static LayoutEngineState& of(View& top) {
        if (!top.layoutState_) top.layoutState_.reset(new LayoutEngineState);
        return *top.layoutState_;
    }
    static std::optional<Rect>& applied(View& v) { return v.appliedLayoutFrame_; }
    static void safeAreaInputsChanged() { View::safeAreaInputsChanged(); }
    static std::uint64_t& structureStamp(View& v) { return v.layoutStructureStamp_; }
    static std::uint64_t& intrinsicStamp(View& v) { return v.layoutIntrinsicStamp_; }
    static std::uint64_t& inputStamp(View& v) { return v.layoutInputStamp_; }

    bool hasNodeAmong(const View& v) const {
        for (auto& sub : v.subviews_)
            if (rows.find(sub.get()) >= 0) return true;
        return false;
    }

    // -- What the constraints leave open --
    static bool onVerticalAxis(LayoutAttribute a) {
        switch (a) {
        case LayoutAttribute::top:
        case LayoutAttribute::bottom:
        case LayoutAttribute::height:
        case LayoutAttribute::centerY:
        case LayoutAttribute::firstBaseline:
        case LayoutAttribute::lastBaseline: return true;
        default: return false;
        }
    }
    // The tree's constraints with a side on node `i` on one axis; those whose
    // side there names `edge` first.
    std::vector<std::string> constraintsOn(int i, bool vertical, LayoutAttribute edge = LayoutAttribute::none) const {
        std::vector<std::string> named, others;
        for (const Entry& e : rows.entries) {
            if (e.constraint.expired()) continue;
            bool touches = false, naming = false;
            for (int k = 0; k < 2; ++k) {
                if (e.node[k] != i || onVerticalAxis(e.attribute[k]) != vertical) continue;
                touches = true;
                naming = naming || sameEdge(e.attribute[k], edge);
            }
            if (touches) (naming ? named : others).push_back(describe(*e.raw));
        }
        named.insert(named.end(), others.begin(), others.end());
        return named;
    }
    static bool sameEdge(LayoutAttribute a, LayoutAttribute edge) {
        const auto side = [](LayoutAttribute x) {
            return x == LayoutAttribute::leading    ? LayoutAttribute::left
                   : x == LayoutAttribute::trailing ? LayoutAttribute::right
                                                    : x;
        };
        return edge != LayoutAttribute::none && side(a) == side(edge);
    }

    // The solve of the tree holding `v` as its last pass left it; null when
    // that tree has none or its views or constraints changed since.
    static const LayoutEngineState* currentFor(const View& v) {
        const View* top = &v;
        while (top->superview_) top = top->superview_;
        const LayoutEngineState* state = top->layoutState_.get();
        return state && !state->stale(*top) && !state->pending.any() ? state : nullptr;
    }

    std::vector<layout_engine::UndecidedPlace> undecided() const {
        // Each placed view's position within its superview and its size, on each axis.
        std::vector<std::size_t> asked;
        std::vector<Expr> quantities;
        for (std::size_t i = 0; i < rows.nodes.size(); ++i) {
            const Node& n = rows.nodes[i];
            if (n.dead || !n.constrained || n.parent < 0 || n.view == rows.root) continue;
            const Node& p = rows.nodes[static_cast<std::size_t>(n.parent)];
            asked.push_back(i);
            quantities.push_back({{{n.l, 1}, {p.l, -1}}, 0});
            quantities.push_back(rows.var(n.w));
            quantities.push_back({{{n.t, 1}, {p.t, -1}}, 0});
            quantities.push_back(rows.var(n.h));
        }
        // A side no row speaks of keeps the frame the code gave it (its stay):
        // that is the code's value, not the solve's pick.
        const std::vector<bool> open = rows.solver.canMoveFreely(quantities);
        std::vector<layout_engine::UndecidedPlace> out;
        for (std::size_t k = 0; k < asked.size(); ++k)
            for (const bool vertical : {false, true}) {
                const bool position = open[4 * k + (vertical ? 2 : 0)], size = open[4 * k + (vertical ? 3 : 1)];
                if (!position && !size) continue;
                const int i = static_cast<int>(asked[k]);
                out.push_back(
                    {rows.nodes[asked[k]].view->weak_from_this(), vertical, position, size, constraintsOn(i, vertical)});
            }
        return out;
    }

    void applyContentSize(View& v) {
        const int i = rows.find(&v);
        if (i < 0) return;
        const Node& n = rows.nodes[static_cast<std::size_t>(i)];
        if (!n.hasContent) return;
        auto& scroll = static_cast<ScrollView&>(v);
        Size size{snap(rows.solver.value(n.cw)), snap(rows.solver.value(n.ch))};
        if (scroll.contentSize() != size) scroll.setContentSize(size);
    }
};

void LayoutEngineStateDeleter::operator()(LayoutEngineState* state) const { delete state; }

namespace {
View* topOf(View& v) { return LayoutSolveRows::topOfView(&v); }
} // namespace

// -- Stack views --

void LayoutSolveRows::addStackRows(StackView& stack) {
    std::vector<int> views;
    for (auto& a : stack.arrangedSubviews())
        if (!a->isHidden() && a->superview_ == &stack) views.push_back(index.at(a.get()));
    if (views.empty()) return;
    const int s = index.at(&stack);
    const bool horizontal = stack.axis == StackView::Axis::horizontal;
    const LayoutGuideKind guide =
        stack.isLayoutMarginsRelativeArrangement ? LayoutGuideKind::layoutMargins : LayoutGuideKind::none;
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
    auto gapAfter = [&](std::size_t k) { return stack.customSpacingAfter(*node(views[k]).view).value_or(stack.spacing); };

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
        for (std::size_t k = 1; k < views.size(); ++k)
            add(minus(at(views[k], length), at(views[0], length)), Rel::equal, required);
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
std::uint64_t updateCount() { return updates.load(); }
void inputsChanged(View& view) { ++LayoutEngineState::inputStamp(*topOf(view)); }
void naturalSizeInputChanged(View& view) { intrinsicSizeChanged(view); }
void layoutMarginsChanged(View& view) {
    view.setNeedsLayout();
    inputsChanged(view);
}
void frameChanged(const View& view) {
    if (&view != beingGiven) inputsChanged(const_cast<View&>(view));
}
void structureChanged(View& view) {
    inputsChanged(view);
    ++LayoutEngineState::structureStamp(*topOf(view));
}
void intrinsicSizeChanged(View& view) {
    inputsChanged(view);
    ++LayoutEngineState::intrinsicStamp(*topOf(view));
}
void leavingTree(View& view) {
    intrinsicSizeChanged(view); // a natural size there may read its subviews
    if (auto* state = LayoutEngineState::keptFor(view)) state->noteLeaving(view);
    // Its stamp moves too, so a solve it kept from an earlier time as a top
    // cannot pass for current.
    ++LayoutEngineState::structureStamp(view);
}
void joinedTree(View& view) {
    intrinsicSizeChanged(view);
    auto* state = LayoutEngineState::keptFor(view);
    if (!state) return;
    auto weak = view.weak_from_this();
    // A view no shared owner holds cannot be followed: the tree rebuilds.
    if (weak.expired()) structureChanged(view);
    else state->pending.joined.push_back(std::move(weak));
}
void constraintAdded(View& holder, LayoutConstraint& constraint) {
    inputsChanged(holder);
    auto* state = LayoutEngineState::keptFor(holder);
    if (!state) return;
    auto weakHolder = holder.weak_from_this();
    auto weakConstraint = constraint.weak_from_this();
    if (weakHolder.expired() || weakConstraint.expired()) structureChanged(holder);
    else state->pending.activated.emplace_back(std::move(weakConstraint), std::move(weakHolder));
}
void constraintRemoved(View& holder, const LayoutConstraint& constraint) {
    // A constraint taken off its view while still active may be held by
    // another: the tree rebuilds to find out.
    if (constraint.isActive()) return structureChanged(holder);
    inputsChanged(holder);
    if (auto* state = LayoutEngineState::keptFor(holder)) state->pending.someDeactivated = true;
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
// A layout pass reads and sets views only the main thread may touch: in a debug
// build, a pass run elsewhere stops the program where it was started.
void checkMainThread([[maybe_unused]] const char* what) {
#ifndef NDEBUG
    if (dispatch::Queue::isMainThread()) return;
    std::fprintf(stderr, "ui::layout_engine: %s ran off the main thread\n", what);
    std::abort();
#endif
}

void give(View& v, Rect frame) {
    auto& applied = LayoutEngineState::applied(v);
    if (applied && *applied == frame) return;
    applied = frame;
    if (v.frame() == frame) return;
    const View* outer = beingGiven;
    beingGiven = &v;
    v.setFrame(frame);
    beingGiven = outer;
    // A frame's setter may run outside code.
    LayoutEngineState::safeAreaInputsChanged();
}
} // namespace

void willLayout(View& view) {
    if (!enabled()) return;
    checkMainThread("a layout pass");
    View* top = topOf(view);
    auto& state = LayoutEngineState::of(*top);
    // Natural sizes are measured again when something in this tree told
    // they may have changed since it last measured them (its stamp moved).
    state.refresh(*top);
    if (auto f = state.solvedFrame(&view)) give(view, *f);
}

void applyToSubviews(View& view, bool force) {
    if (!enabled() || view.subviews().empty()) return;
    checkMainThread("a layout pass");
    View* top = topOf(view);
    auto& state = LayoutEngineState::of(*top);
    if (state.stale(*top) || (state.pending.any() && !state.takeTreeChanges())) state.rebuild(*top);
    if (!state.hasNodeAmong(view)) return;
    if (state.rows.inputsSeen != LayoutEngineState::inputStamp(*top) && !state.update()) state.rebuild(*top);
    // First the solved frames, reading only the solve: subviews already at
    // theirs are settled here; only those whose frame moves are held (their
    // frame's setters run outside code) and given theirs after, in order.
    std::vector<std::pair<ViewPtr, Rect>> moving;
    state.solvedFramesOfSubviews(view, [&](const ViewPtr& sub, const Rect& f) {
        auto& applied = LayoutEngineState::applied(*sub);
        if (force) applied.reset();
        if (applied && *applied == f) return;
        if (sub->frame() == f) {
            applied = f;
            return;
        }
        moving.emplace_back(sub, f);
    });
    for (auto& [sub, f] : moving) give(*sub, f);
    state.applyContentSize(view);
}

namespace {
// A view's last fitting solve and its answer: asked again with the same
// target while nothing it read changed (a list measuring a row more than
// once in a pass), it answers without solving. A view tree made and measured
// on another thread (a row measured ahead of showing) keeps its own table
// there: each thread's table holds only the solves it made.
struct KeptFitting {
    std::weak_ptr<View> view;
    std::unique_ptr<LayoutEngineState> state;
    std::uint64_t shape = 0;
    Size target;
    float horizontal = 0, vertical = 0;
    std::optional<Size> answer;
};
thread_local std::unordered_map<const View*, KeptFitting> keptFittings;

std::uint64_t shapeOf(const View& v) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    LayoutSolveRows::shapeOf(v, h);
    return h;
}
} // namespace

std::optional<Size> fittingSize(const View& view, Size target, float horizontalPriority, float verticalPriority) {
    if (!enabled()) return std::nullopt;
    auto& v = const_cast<View&>(view);
    if (!hasConstraintsOrStacks(&v)) return std::nullopt;
    const std::uint64_t shape = shapeOf(v);
    if (auto it = keptFittings.find(&v); it != keptFittings.end()) {
        KeptFitting& kept = it->second;
        if (kept.view.lock().get() == &v && kept.shape == shape && kept.target == target &&
            kept.horizontal == horizontalPriority && kept.vertical == verticalPriority && kept.state->unchanged())
            return kept.answer;
    }
    auto state = std::make_unique<LayoutEngineState>();
    LayoutSolveRows& rows = state->rows;
    rows.fitting = true;
    state->rebuild(v);
    std::optional<Size> answer;
    if (rows.rootReached) {
        int i = rows.index.at(&v);
        auto& n = rows.nodes[static_cast<std::size_t>(i)];
        rows.add(LayoutSolveRows::var(n.w, 1, -target.width), Solver::Relation::equal, horizontalPriority);
        rows.add(LayoutSolveRows::var(n.h, 1, -target.height), Solver::Relation::equal, verticalPriority);
        rows.rewrap();
        answer = Size{snap(rows.solver.value(n.w)), snap(rows.solver.value(n.h))};
    }
    auto weak = v.weak_from_this();
    if (weak.expired()) return answer; // nothing to tell it is still the same view
    // Views gone leave their solves behind: swept when the table grows.
    if (keptFittings.size() >= 256 && !keptFittings.count(&v)) {
        std::erase_if(keptFittings, [](const auto& kept) { return kept.second.view.expired(); });
        if (keptFittings.size() >= 256) keptFittings.clear();
    }
    keptFittings[&v] =
        KeptFitting{std::move(weak), std::move(state), shape, target, horizontalPriority, verticalPriority, answer};
    return answer;
}

std::vector<UndecidedPlace> undecidedPlaces(View& top) {
    const LayoutEngineState* state = enabled() ? LayoutEngineState::currentFor(top) : nullptr;
    if (!state || state->rows.root != &top) return {};
    return state->undecided();
}

std::vector<std::string> constraintsPlacing(const View& view, LayoutAttribute edge) {
    const LayoutEngineState* state = enabled() ? LayoutEngineState::currentFor(view) : nullptr;
    if (!state) return {};
    const int i = state->rows.find(&view);
    if (i < 0 || !state->rows.nodes[static_cast<std::size_t>(i)].constrained) return {};
    return state->constraintsOn(i, LayoutEngineState::onVerticalAxis(edge), edge);
}

} // namespace layout_engine

} // namespace ui
