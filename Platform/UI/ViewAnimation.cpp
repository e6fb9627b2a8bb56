// View animations on the dispatcher clock: the animations block runs at once
// (final values apply), the completion is queued on the main queue after the
// delay and duration, and runs with finished = false instead when the
// animation is removed from a view it changed before then. What the block
// changed is also kept as a track the renderer reads (PresentedValues.hpp).
#include <algorithm>
#include <cmath>
#include <deque>
#include <iterator>
#include <map>
#include <optional>
#include <set>

#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/UI/AnimationRepeat.hpp"
#include "Platform/UI/LayerAnimation.hpp"
#include "Platform/UI/PresentedValues.hpp"
#include "Platform/UI/View.hpp"
#include "Platform/UI/ViewTransitions.hpp"

namespace ui {

namespace {

struct TransitionEntry {
    std::weak_ptr<const View> owner;
    std::deque<unsigned> options;
};

// Main thread only, as views are; entries of views that are gone are dropped
// at the next write.
std::map<const View*, TransitionEntry>& transitionTable() {
    static std::map<const View*, TransitionEntry> table;
    return table;
}

void recordTransition(const View& view, unsigned options) {
    auto& table = transitionTable();
    for (auto it = table.begin(); it != table.end();)
        it = it->second.owner.expired() && it->first != &view ? table.erase(it) : std::next(it);
    auto& entry = table[&view];
    // A view made again at the address of one that is gone starts a list of its own.
    if (entry.owner.expired()) entry = {view.weak_from_this(), {}};
    entry.options.push_back(options);
    if (entry.options.size() > 16) entry.options.pop_front();
}

PresentedValues modelValues(const View& view) {
    return {view.frame(), view.bounds().origin, view.alpha(), view.transform(), view.backgroundColor()};
}

// How far along its course (0 … 1, a spring past 1 and back) an animation is
// `t` (0 … 1) of the way through its duration.
struct Timing {
    unsigned curve = animationCurveEaseInOut;
    std::optional<double> springDamping;
    double at(double t) const {
        t = std::clamp(t, 0.0, 1.0);
        if (springDamping) {
            // A damped spring that settles (to a thousandth) at the end.
            const double zeta = std::clamp(*springDamping, 0.05, 1.0);
            const double omega = std::log(1000.0) / zeta;
            if (t >= 1) return 1;
            if (zeta >= 0.999) return 1 - std::exp(-omega * t) * (1 + omega * t);
            const double damped = omega * std::sqrt(1 - zeta * zeta);
            return 1 - std::exp(-zeta * omega * t) * (std::cos(damped * t) + zeta * omega / damped * std::sin(damped * t));
        }
        switch (curve & (3u << 16)) {
        case animationCurveEaseIn: return t * t;
        case animationCurveEaseOut: return 1 - (1 - t) * (1 - t);
        case animationCurveLinear: return t;
        default: return t * t * (3 - 2 * t);
        }
    }
};

// One view's change being drawn: the shown values are its own plus what is
// left of the difference, so a change made after the animation began moves
// the end, not the course (as the platform's additive animations do).
struct Track {
    std::weak_ptr<const View> view;
    double begin = 0, duration = 0;
    Timing timing;
    bool repeats = false, autoreverses = false;
    std::optional<double> cycles; // none: until removed
    PresentedValues delta;        // from minus to
    bool away = false;            // from the view's own values to its own plus delta
    double remaining(double now) const {
        const double k = course(now);
        return away ? (over(now) ? 0 : 1 - k) : k;
    }
    double course(double now) const {
        if (duration <= 0) return 0;
        double t = (now - begin) / duration;
        if (t <= 0) return 1;
        if (repeats) {
            if (cycles && t >= *cycles) return 0;
            const double cycle = std::floor(t);
            t -= cycle;
            if (autoreverses && static_cast<long long>(cycle) % 2 == 1) t = 1 - t;
        } else if (t >= 1) {
            return 0;
        }
        return 1 - timing.at(t);
    }
    bool over(double now) const {
        if (view.expired()) return true;
        if (repeats) return cycles && (now - begin) / duration >= *cycles;
        return now >= begin + duration;
    }
};

// Main thread only, as views are.
std::vector<Track>& tracks() {
    static std::vector<Track> list;
    return list;
}

RGBA minus(RGBA a, RGBA b) { return {a.red - b.red, a.green - b.green, a.blue - b.blue, a.alpha - b.alpha}; }
RGBA plus(RGBA a, RGBA d, double k) {
    return {a.red + d.red * k, a.green + d.green * k, a.blue + d.blue * k, a.alpha + d.alpha * k};
}
RGBA clamped(RGBA c) {
    auto one = [](double v) { return std::clamp(v, 0.0, 1.0); };
    return {one(c.red), one(c.green), one(c.blue), one(c.alpha)};
}
const UserInterfaceStyle lightStyle = UserInterfaceStyle::light, darkStyle = UserInterfaceStyle::dark;

PresentedValues difference(const PresentedValues& from, const PresentedValues& to) {
    PresentedValues d;
    d.frame = {from.frame.minX() - to.frame.minX(), from.frame.minY() - to.frame.minY(), from.frame.width() - to.frame.width(),
               from.frame.height() - to.frame.height()};
    d.boundsOrigin = {from.boundsOrigin.x - to.boundsOrigin.x, from.boundsOrigin.y - to.boundsOrigin.y};
    d.alpha = from.alpha - to.alpha;
    d.transform = {from.transform.a - to.transform.a, from.transform.b - to.transform.b,   from.transform.c - to.transform.c,
                   from.transform.d - to.transform.d, from.transform.tx - to.transform.tx, from.transform.ty - to.transform.ty};
    // A colour appearing or going is faded from or to the clear version of the other.
    if (from.background || to.background) {
        const Color a = from.background ? *from.background : to.background->withAlpha(0);
        const Color b = to.background ? *to.background : from.background->withAlpha(0);
        d.background =
            Color(minus(a.resolved(lightStyle), b.resolved(lightStyle)), minus(a.resolved(darkStyle), b.resolved(darkStyle)));
    }
    return d;
}

void addTrack(const View& view, const PresentedValues& from, double begin, double duration, Timing timing, bool repeats,
              bool autoreverses, std::optional<double> cycles, bool away = false) {
    const PresentedValues own = modelValues(view);
    if (from == own || duration <= 0) return;
    auto& list = tracks();
    const double now = dispatch::Clock::uptime();
    list.erase(std::remove_if(list.begin(), list.end(), [now](const Track& t) { return t.over(now); }), list.end());
    list.push_back({view.weak_from_this(), begin, duration, timing, repeats, autoreverses, cycles, difference(from, own), away});
}

} // namespace

PresentedValues presentedValues(const View& view) {
    PresentedValues shown = modelValues(view);
    auto& list = tracks();
    if (list.empty()) return shown;
    const double now = dispatch::Clock::uptime();
    for (const auto& track : list) {
        if (track.view.lock().get() != &view) continue;
        const double k = track.remaining(now);
        if (k == 0) continue;
        const auto& d = track.delta;
        shown.frame = {shown.frame.minX() + d.frame.minX() * k, shown.frame.minY() + d.frame.minY() * k,
                       std::max(0.0, shown.frame.width() + d.frame.width() * k),
                       std::max(0.0, shown.frame.height() + d.frame.height() * k)};
        shown.boundsOrigin = {shown.boundsOrigin.x + d.boundsOrigin.x * k, shown.boundsOrigin.y + d.boundsOrigin.y * k};
        shown.alpha = std::clamp(shown.alpha + d.alpha * k, 0.0, 1.0);
        const auto& t = d.transform;
        shown.transform = {shown.transform.a + t.a * k, shown.transform.b + t.b * k,   shown.transform.c + t.c * k,
                           shown.transform.d + t.d * k, shown.transform.tx + t.tx * k, shown.transform.ty + t.ty * k};
        if (d.background) {
            const Color base = shown.background.value_or(Color::clear());
            shown.background = Color(clamped(plus(base.resolved(lightStyle), d.background->resolved(lightStyle), k)),
                                     clamped(plus(base.resolved(darkStyle), d.background->resolved(darkStyle), k)));
        }
    }
    return shown;
}

bool presentationsMoving() {
    const double now = dispatch::Clock::uptime();
    auto& list = tracks();
    list.erase(std::remove_if(list.begin(), list.end(), [now](const Track& t) { return t.over(now); }), list.end());
    return !list.empty();
}

void animatePresentation(View& view, const PresentedValues& from, double duration, unsigned options) {
    if (!View::areAnimationsEnabled()) return;
    addTrack(view, from, dispatch::Clock::uptime(), duration, Timing{options, std::nullopt}, false, false, std::nullopt);
}

void animatePresentationAway(View& view, const PresentedValues& to, double duration, unsigned options) {
    if (!View::areAnimationsEnabled()) return;
    addTrack(view, to, dispatch::Clock::uptime(), duration, Timing{options, std::nullopt}, false, false, std::nullopt, true);
}

PresentedValues presentedValuesMoved(const View& view, double dx, double dy) {
    PresentedValues shown = presentedValues(view);
    shown.frame.origin.x += dx;
    shown.frame.origin.y += dy;
    return shown;
}

std::vector<unsigned> transitionsRun(const View& view) {
    const auto& table = transitionTable();
    auto it = table.find(&view);
    if (it == table.end() || (it->second.owner.expired() && !view.weak_from_this().expired())) return {};
    return {it->second.options.begin(), it->second.options.end()};
}

struct AnimationRegistry {
    struct Running {
        View::Completion completion;
        std::vector<std::weak_ptr<View>> views;
        std::set<const View*> touched;
        bool done = false;
        bool interactive = false;
        // Set inside the block (AnimationRepeat.hpp); none repeats endlessly.
        std::optional<double> repeatCount;
        bool autoreverses = false;
        // What each view it changed showed when the block began changing it.
        std::map<const View*, PresentedValues> shownBefore;
    };
    static std::vector<std::shared_ptr<Running>>& running() {
        static std::vector<std::shared_ptr<Running>> list;
        return list;
    }
    static std::shared_ptr<Running>& current() {
        static std::shared_ptr<Running> c;
        return c;
    }
    static bool& enabled() {
        static bool e = true;
        return e;
    }

    static void finish(const std::shared_ptr<Running>& r, bool finished) {
        if (r->done) return;
        r->done = true;
        auto& list = running();
        list.erase(std::remove(list.begin(), list.end(), r), list.end());
        if (r->completion) {
            auto completion = std::move(r->completion);
            completion(finished);
        }
    }

    static void run(double duration, double delay, unsigned options, const std::function<void()>& animations,
                    View::Completion completion, std::optional<double> springDamping = std::nullopt) {
        auto r = std::make_shared<Running>();
        r->completion = std::move(completion);
        r->interactive = (options & animationAllowUserInteraction) != 0;
        r->autoreverses = (options & animationAutoreverse) != 0;
        bool animated = enabled() && (duration > 0 || delay > 0);
        auto previous = current();
        current() = animated ? r : nullptr;
        if (animations) animations();
        current() = previous;
        if (animated) running().push_back(r);
        if (animated && duration > 0) {
            const bool repeats = (options & animationRepeat) != 0;
            std::optional<double> cycles;
            if (repeats && r->repeatCount) cycles = std::max(0.0, *r->repeatCount) * (r->autoreverses ? 2 : 1);
            const double begin = dispatch::Clock::uptime() + delay;
            for (const auto& weak : r->views)
                if (auto view = weak.lock())
                    if (auto before = r->shownBefore.find(view.get()); before != r->shownBefore.end())
                        addTrack(*view, before->second, begin, duration, Timing{options, springDamping}, repeats, r->autoreverses,
                                 cycles);
            r->shownBefore.clear();
        }
        double cycles = 1;
        if (animated && (options & animationRepeat)) {
            // Repeating animations run until removed, unless the block counted them.
            if (!r->repeatCount) return;
            cycles = std::max(0.0, *r->repeatCount) * (r->autoreverses ? 2 : 1);
        }
        dispatch::Queue::main()->asyncAfter(animated ? delay + duration * cycles : 0, [r] { finish(r, true); });
    }

    static void note(View* view) {
        auto& r = current();
        if (!r || r->touched.count(view)) return;
        r->touched.insert(view);
        r->views.push_back(view->weak_from_this());
        r->shownBefore.emplace(view, presentedValues(*view));
    }

    static void removeAll(const View* view) {
        auto& shown = tracks();
        shown.erase(std::remove_if(shown.begin(), shown.end(), [view](const Track& t) { return t.view.lock().get() == view; }),
                    shown.end());
        std::vector<std::shared_ptr<Running>> hit;
        for (auto& r : running())
            if (r->touched.count(view)) hit.push_back(r);
        for (auto& r : hit) {
            auto& list = running();
            list.erase(std::remove(list.begin(), list.end(), r), list.end());
            dispatch::Queue::main()->async([r] { finish(r, false); });
        }
    }

    static bool blocksTouches(const View* view) {
        for (auto& r : running())
            if (!r->interactive && r->touched.count(view)) return true;
        return false;
    }

    static std::size_t count(const View* view) {
        return static_cast<std::size_t>(
            std::count_if(running().begin(), running().end(), [view](const auto& r) { return r->touched.count(view) > 0; }));
    }
};

namespace detail {
// A view of the tree is still on its way to what it shows at rest (a slide,
// a fade, a screen's push; a spinner's endless turn never comes to rest).
bool settlingWithin(const View& root) {
    const double now = dispatch::Clock::uptime();
    for (const auto& track : tracks()) {
        if (track.repeats && !track.cycles) continue;
        if (track.over(now)) continue;
        if (auto v = track.view.lock(); v && v->isDescendant(&root)) return true;
    }
    return false;
}
} // namespace detail

void setAnimationRepeatCount(double count) {
    if (auto& r = AnimationRegistry::current()) r->repeatCount = count;
}

void setAnimationRepeatAutoreverses(bool autoreverses) {
    if (auto& r = AnimationRegistry::current()) r->autoreverses = autoreverses;
}

void View::noteAnimatableChange() { AnimationRegistry::note(this); }

void View::animate(double duration, double delay, unsigned options, const std::function<void()>& animations,
                   Completion completion) {
    AnimationRegistry::run(duration, delay, options, animations, std::move(completion));
}

void View::animateWithSpring(double duration, double delay, double damping, double velocity, unsigned options,
                             const std::function<void()>& animations, Completion completion) {
    (void)velocity;
    AnimationRegistry::run(duration, delay, options, animations, std::move(completion), damping);
}

void View::transition(const std::shared_ptr<View>& view, double duration, unsigned options,
                      const std::function<void()>& animations, Completion completion) {
    if (view) recordTransition(*view, options);
    // A flip from the left or the right turns the view's picture edge-on by
    // half-way (drawn narrowed to a sliver about its middle) and back round,
    // showing what the change made of it.
    const unsigned kind = options & (7u << 20);
    if (view && duration > 0 && (kind == (1u << 20) || kind == (2u << 20)) && areAnimationsEnabled()) {
        PresentedValues edgeOn = presentedValues(*view);
        edgeOn.transform = edgeOn.transform.concatenating(AffineTransform::scale(0.02, 1));
        animatePresentationAway(*view, edgeOn, duration / 2, animationCurveEaseIn);
        std::weak_ptr<View> weak = view;
        dispatch::Queue::main()->asyncAfter(duration / 2, [weak, edgeOn, duration] {
            if (auto v = weak.lock()) animatePresentation(*v, edgeOn, duration / 2, animationCurveEaseOut);
        });
    }
    AnimationRegistry::run(
        duration, 0, options,
        [&] {
            if (view) view->noteAnimatableChange();
            if (animations) animations();
        },
        std::move(completion));
}

void View::performWithoutAnimation(const std::function<void()>& actions) {
    auto previous = AnimationRegistry::current();
    AnimationRegistry::current() = nullptr;
    if (actions) actions();
    AnimationRegistry::current() = previous;
}

bool View::areAnimationsEnabled() { return AnimationRegistry::enabled(); }
void View::setAnimationsEnabled(bool enabled) { AnimationRegistry::enabled() = enabled; }
bool View::isInsideAnimation() { return AnimationRegistry::current() != nullptr; }
std::size_t View::runningAnimationCount() const { return AnimationRegistry::count(this); }

bool View::isAnimatingWithoutInteraction() const {
    // A screen sliding away (a pop's old screen, a dismissed one) takes no
    // touches while it goes, though its own values already stand still.
    const double now = dispatch::Clock::uptime();
    const bool leaving = std::any_of(tracks().begin(), tracks().end(), [now](const Track& t) { return t.away && !t.over(now); });
    if (AnimationRegistry::running().empty() && !leaving) return false;
    for (const View* v = this; v; v = v->superview_) {
        if (AnimationRegistry::blocksTouches(v)) return true;
        if (leaving && std::any_of(tracks().begin(), tracks().end(),
                                   [v, now](const Track& t) { return t.away && !t.over(now) && t.view.lock().get() == v; }))
            return true;
    }
    return false;
}

void Layer::removeAllAnimations() {
    transitions_.clear();
    detail::dropPropertyAnimations(this);
    if (owner_) AnimationRegistry::removeAll(owner_);
}

} // namespace ui
