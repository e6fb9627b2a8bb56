// View animations on the dispatcher clock: the animations block runs at once
// (final values apply), the completion is queued on the main queue after the
// delay and duration, and runs with finished = false instead when the
// animation is removed from a view it changed before then.
#include <algorithm>
#include <deque>
#include <iterator>
#include <map>
#include <optional>
#include <set>

#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/UI/AnimationRepeat.hpp"
#include "Platform/UI/LayerAnimation.hpp"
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

} // namespace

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
                    View::Completion completion) {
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
    }

    static void removeAll(const View* view) {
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
    (void)damping;
    (void)velocity;
    AnimationRegistry::run(duration, delay, options, animations, std::move(completion));
}

void View::transition(const std::shared_ptr<View>& view, double duration, unsigned options,
                      const std::function<void()>& animations, Completion completion) {
    if (view) recordTransition(*view, options);
    AnimationRegistry::run(duration, 0, options, [&] {
        if (view) view->noteAnimatableChange();
        if (animations) animations();
    }, std::move(completion));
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
    if (AnimationRegistry::running().empty()) return false;
    for (const View* v = this; v; v = v->superview_)
        if (AnimationRegistry::blocksTouches(v)) return true;
    return false;
}

void Layer::removeAllAnimations() {
    transitions_.clear();
    detail::dropPropertyAnimations(this);
    if (owner_) AnimationRegistry::removeAll(owner_);
}

} // namespace ui
