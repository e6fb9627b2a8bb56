/*
 * Keeps the view tree and the work that runs over it: frames, coordinates, touches, focus, margins
 * and layout. A parent owns its subviews, which point back through a raw superview_ that
 * insertion, removal and the destructor keep in step. Changes mark needsLayout_ and tell
 * layout_engine; layoutIfNeeded then walks down the tree, and at each view reports the safe area,
 * applies solved frames, runs hooks if layout is due, draws, and goes on to the subviews. Hooks
 * and observers may change the tree, so the loops that call them run over copies.
 */
#include "Platform/UI/View.hpp"

#include <cxxabi.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>

#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/LayoutDirection.hpp"
#include "Platform/UI/LayoutEngine.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/ViewController.hpp"
#include "Platform/UI/Window.hpp"

namespace ui {

// The demangled text comes from malloc, so it is copied into the string and then released with
// free, which accepts null. If demangling fails, the raw type name is used.
std::string shortTypeName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    auto template_ = name.find('<');
    // The search for the last "::" starts at the template bracket, so qualifiers inside the
    // arguments are left alone: "a::Box<b::Item>" gives "Box<b::Item>".
    auto colon = name.rfind("::", template_ == std::string::npos ? std::string::npos : template_);
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

// Made when the first observer is added, so a view without observers carries only a null pointer.
// Both lists draw tokens from one counter, which lets removeObserver look in both without knowing
// the kind.
struct View::Observers {
    std::vector<std::pair<std::size_t, BoundsObserver>> bounds;
    std::vector<std::pair<std::size_t, InsetsObserver>> insets;
    EdgeInsets lastInsets;
    std::size_t next = 1;
};

namespace {
// One slot for the whole process, so at most one view has the focus. Being weak, it empties by
// itself when that view is freed.
std::weak_ptr<View>& firstResponderSlot() {
    static std::weak_ptr<View> slot;
    return slot;
}
} // namespace

namespace {
// Safe areas are kept only inside a layout pass, and only while the pass's
// own work runs: a view's safe area reads fields code may write without
// telling (additional insets, a container's bars), so outside a pass, and
// while a hook or any other outside code runs in one, nothing is kept. The
// era moves with every frame, superview or set insets and after every hook.
thread_local std::uint64_t safeAreaEra __attribute__((tls_model("initial-exec"))) = 1;
thread_local bool keepingSafeAreas __attribute__((tls_model("initial-exec"))) = false;

// Outside code runs in a pass for its life: safe areas are not kept
// meanwhile, and what was kept before is stale after.
class OutsideCode {
public:
    // Remembers the earlier state, so these scopes nest: one opened while keeping is already off
    // leaves it off when it ends.
    OutsideCode() : outer_(keepingSafeAreas) { keepingSafeAreas = false; }
    ~OutsideCode() {
        keepingSafeAreas = outer_;
        ++safeAreaEra;
    }
    OutsideCode(const OutsideCode&) = delete;
    OutsideCode& operator=(const OutsideCode&) = delete;

private:
    bool outer_;
};
} // namespace

// The era is per thread, so this makes stale only what the calling thread has kept.
void View::safeAreaInputsChanged() { ++safeAreaEra; }

View::View() : layer_(std::make_unique<Layer>()) { layer_->owner_ = this; }
View::View(Rect frame) : View() {
    frame_ = frame;
    layer_->frame = frame;
}
View::View(FromNib, Rect frame) : View(frame) { fromNib_ = true; }
View::~View() {
    // Constraints can outlive the view, so those still alive are told to let go of it.
    for (auto& weak : unownedConstraints_)
        if (auto c = weak.lock()) c->forgetView(this);
    // A subview may have other owners and live on; its raw pointer back here must not.
    for (auto& sub : subviews_) sub->superview_ = nullptr;
}

// Null also when the parent has no shared owner yet, as during its own construction.
std::shared_ptr<View> View::superview() const { return superview_ ? superview_->weak_from_this().lock() : nullptr; }

std::string View::className() const { return shortTypeName(typeid(*this)); }

void View::setFrame(Rect frame) {
    // The same frame again animates nothing (and leaves the view touchable
    // while an animation block runs).
    if (frame != frame_) {
        noteAnimatableChange();
        layout_engine::frameChanged(*this);
    }
    Rect before = bounds();
    Size previousSize = frame_.size;
    // Only a new size asks for layout here. A move leaves the subviews where they are within the
    // view, but it can change how much of the parent's unsafe band the view covers, so the era
    // moves for any change.
    if (frame.size != frame_.size) needsLayout_ = true;
    if (frame != frame_) ++safeAreaEra;
    frame_ = frame;
    layer_->frame = frame;
    // Runs after frame_ is stored, because resizeSubviews reads the new size from it and gets only
    // the old one as an argument.
    if (frame.size != previousSize) resizeSubviews(previousSize);
    // Observers come last, when the new frame and the resized subviews are already in place.
    if (observers_ && bounds() != before) boundsDidChange(before);
}

// Resizes about the center: a frame of 0, 0, 100, 100 given bounds of size 50 by 50 becomes 25,
// 25, 50, 50. A new bounds origin alone scrolls the content and leaves the frame where it was.
void View::setBounds(Rect bounds) {
    if (bounds != this->bounds()) {
        noteAnimatableChange();
        layout_engine::frameChanged(*this);
    }
    Rect before = this->bounds();
    if (bounds != before) ++safeAreaEra;
    boundsOrigin_ = bounds.origin;
    // Read before frame_ is replaced below, since the center has to stay put.
    Point c = center();
    Size previousSize = frame_.size;
    if (bounds.size != frame_.size) needsLayout_ = true;
    frame_ = {c.x - bounds.size.width / 2, c.y - bounds.size.height / 2, bounds.size.width, bounds.size.height};
    layer_->frame = frame_;
    if (bounds.size != previousSize) resizeSubviews(previousSize);
    if (observers_ && this->bounds() != before) boundsDidChange(before);
}

namespace {
// One axis: the flexible parts among (leading margin, length, trailing margin)
// take the change in proportion to their lengths, equally when all are zero.
void resizeAxis(double& origin, double& length, double before, double after, bool flexLead, bool flexLength, bool flexTrail) {
    // With everything flexible, an origin of 20, a length of 60 and a parent going from 100 to
    // 200, the parts are 20, 60 and 20 of 100, so the origin becomes 40 and the length 120. With
    // only the length flexible it takes the whole 100 and becomes 160.
    double delta = after - before;
    if (delta == 0 || !(flexLead || flexLength || flexTrail)) return;
    // The trailing margin is worked out only to weigh the shares; it is not returned, being
    // whatever the new origin and length leave over.
    double lead = origin, trail = before - origin - length;
    double parts[3] = {flexLead ? std::max(lead, 0.0) : 0, flexLength ? std::max(length, 0.0) : 0,
                       flexTrail ? std::max(trail, 0.0) : 0};
    double total = parts[0] + parts[1] + parts[2];
    int count = int(flexLead) + int(flexLength) + int(flexTrail);
    // The equal split avoids dividing by zero: a zero-length view with flexible length, in a
    // parent growing from 0 to 100, takes all 100.
    auto share = [&](int i, bool flex) { return !flex ? 0.0 : total > 0 ? delta * parts[i] / total : delta / count; };
    origin += share(0, flexLead);
    length = std::max(0.0, length + share(1, flexLength));
}
} // namespace

void View::resizeSubviews(Size previous) {
    if (!autoresizesSubviews) return;
    for (auto& sub : subviews_) {
        unsigned m = sub->autoresizingMask;
        // Only views that still live by their mask are stretched; the others keep their frame
        // here.
        if (m == autoresizingNone || !sub->translatesAutoresizingMaskIntoConstraints) continue;
        Rect f = sub->frame();
        if (sub->transform_ != AffineTransform{}) continue; // a transformed frame is not a box to stretch
        resizeAxis(f.origin.x, f.size.width, previous.width, frame_.size.width, m & flexibleLeftMargin, m & flexibleWidth,
                   m & flexibleRightMargin);
        resizeAxis(f.origin.y, f.size.height, previous.height, frame_.size.height, m & flexibleTopMargin, m & flexibleHeight,
                   m & flexibleBottomMargin);
        // Going through setFrame carries the change down, as the subview then resizes its own
        // subviews.
        sub->setFrame(f);
    }
}

std::size_t View::observeBounds(BoundsObserver observer) {
    if (!observers_) observers_ = std::make_unique<Observers>();
    std::size_t token = observers_->next++;
    observers_->bounds.emplace_back(token, std::move(observer));
    return token;
}

std::size_t View::observeSafeAreaInsets(InsetsObserver observer) {
    if (!observers_) observers_ = std::make_unique<Observers>();
    // The baseline is taken when the list goes from empty to one, because changes are not recorded
    // while nobody listens. The new observer hears later changes, not the present value.
    if (observers_->insets.empty()) observers_->lastInsets = safeAreaInsets();
    std::size_t token = observers_->next++;
    observers_->insets.emplace_back(token, std::move(observer));
    return token;
}

void View::removeObserver(std::size_t token) {
    if (!observers_) return;
    std::erase_if(observers_->bounds, [token](const auto& e) { return e.first == token; });
    std::erase_if(observers_->insets, [token](const auto& e) { return e.first == token; });
}

void View::boundsDidChange(Rect) {
    auto self = weak_from_this().lock(); // an observer may release the last owner
    OutsideCode outside;
    Rect now = bounds();
    // Runs over a copy, so an observer may add or remove observers. One removed during the round
    // still gets this call; one added waits for the next change.
    for (auto& [token, observer] : std::vector(observers_->bounds)) observer(now);
}

// Two baselines are kept: lastLaidOutSafeArea_ decides about layout and the view's own hook,
// lastInsets about the observers. layoutRecursively calls this before it tests needsLayout_, so a
// changed safe area is laid out in the same pass.
void View::reportSafeAreaInsets() {
    EdgeInsets now = safeAreaInsets();
    if (now != lastLaidOutSafeArea_) {
        // Stored before the hook runs, so a hook that leads back here finds no change and does not
        // call itself again.
        lastLaidOutSafeArea_ = now;
        layout_engine::inputsChanged(*this);
        needsLayout_ = true;                 // what is placed by the safe area moves
        auto self = weak_from_this().lock(); // the hook may release the last owner
        OutsideCode outside;
        safeAreaInsetsDidChange();
    }
    if (!observers_ || observers_->insets.empty()) return;
    if (now == observers_->lastInsets) return;
    observers_->lastInsets = now;
    auto self = weak_from_this().lock();
    OutsideCode outside;
    for (auto& [token, observer] : std::vector(observers_->insets)) observer(now);
}

// Moves without resizing, so neither layout nor autoresizing of the subviews is needed.
void View::setCenter(Point c) {
    if (c != center()) {
        noteAnimatableChange();
        layout_engine::frameChanged(*this);
    }
    ++safeAreaEra;
    frame_.origin = {c.x - frame_.size.width / 2, c.y - frame_.size.height / 2};
    layer_->frame = frame_;
}

void View::setTransform(AffineTransform t) {
    if (t != transform_) noteAnimatableChange();
    transform_ = t;
}

// Takes a point measured from the view's top-left corner, without its own bounds origin. Each step
// adds the frame's origin and subtracts the parent's scroll offset: the corner of a view at (10,
// 20) in a parent with bounds origin (0, 50) comes out at (10, -30). The root's own frame is not
// added.
Point View::convertToWindow(Point p) const {
    const View* v = this;
    while (v) {
        const View* parent = v->superview_;
        if (!parent) break;
        p = {p.x + v->frame_.origin.x - parent->boundsOrigin_.x, p.y + v->frame_.origin.y - parent->boundsOrigin_.y};
        v = parent;
    }
    return p;
}

// Finds where the top-left corner lands in the window, then adds the bounds origin, so the result
// is in the coordinates the subviews' frames use.
Point View::convertFromWindow(Point p) const {
    Point origin = convertToWindow({0, 0});
    return {p.x - origin.x + boundsOrigin_.x, p.y - origin.y + boundsOrigin_.y};
}

// The point comes in carrying this view's bounds origin, which convertToWindow does not expect, so
// it is taken off first. A null target means window coordinates.
Point View::convert(Point p, const View* to) const {
    Point w = convertToWindow({p.x - boundsOrigin_.x, p.y - boundsOrigin_.y});
    return to ? to->convertFromWindow(w) : w;
}

void View::setAlpha(double a) {
    if (a != alpha_) noteAnimatableChange();
    alpha_ = std::clamp(a, 0.0, 1.0);
}

void View::setHidden(bool hidden) {
    if (hidden == hidden_) return;
    noteAnimatableChange();
    hidden_ = hidden;
    // A stack collapses its hidden views out of its arrangement.
    if (auto* stack = dynamic_cast<StackView*>(superview_)) {
        const auto& arranged = stack->arrangedSubviews();
        // A stack can hold plain subviews too; only those it arranges affect the arrangement.
        if (std::any_of(arranged.begin(), arranged.end(), [this](const ViewPtr& v) { return v.get() == this; }))
            layout_engine::arrangementChanged(*stack);
    }
}

void View::setBackgroundColor(std::optional<Color> c) {
    noteAnimatableChange();
    backgroundColor_ = std::move(c);
}

Color View::tintColor() const {
    for (const View* v = this; v; v = v->superview_)
        if (v->tintColor_) return *v->tintColor_;
    return Color::systemBlue();
}

void View::setTintColor(std::optional<Color> c) { tintColor_ = std::move(c); }

// Uses the same alpha limit as hitTest, and one hidden ancestor is enough to hide the view. Being
// in a window is not asked for.
bool View::isEffectivelyVisible() const {
    for (const View* v = this; v; v = v->superview_)
        if (v->hidden_ || v->alpha_ < 0.01) return false;
    return true;
}

bool View::pointInside(Point p) const { return bounds().contains(p); }

// A view that fails these tests takes its whole subtree with it, so a subview reaching outside its
// parent's bounds is not hit there. When no subview takes the point, the view itself does.
std::shared_ptr<View> View::hitTest(Point p) {
    if (hidden_ || !userInteractionEnabled_ || alpha_ < 0.01 || isAnimatingWithoutInteraction()) return nullptr;
    if (!pointInside(p)) return nullptr;
    // With p at (30, 140) and a subview at (20, 120) that is not scrolled, the subview is asked
    // about (10, 20).
    const auto hitIn = [&](const std::shared_ptr<View>& sub) {
        // p is in this view's bounds, whose origin (a scroll offset) it already
        // carries: frames are placed in those same coordinates.
        Point local{p.x - sub->frame_.origin.x + sub->boundsOrigin_.x, p.y - sub->frame_.origin.y + sub->boundsOrigin_.y};
        return sub->hitTest(local);
    };
    // What is drawn on top takes the touch: siblings stack by their layers' z
    // position, then in order, as the renderer draws them.
    const bool layered = std::any_of(subviews_.begin(), subviews_.end(), [](const auto& s) { return s->layer().zPosition != 0; });
    // When no sibling sets a z position, subview order is drawing order, and the list can be
    // walked backwards without a copy or a sort.
    if (!layered) {
        for (auto it = subviews_.rbegin(); it != subviews_.rend(); ++it)
            if (auto hit = hitIn(*it)) return hit;
        return shared_from_this();
    }
    std::vector<std::shared_ptr<View>> stacked = subviews_;
    // The sort must be stable: siblings of equal z keep their order, so the later one still wins
    // in the backward walk.
    std::stable_sort(stacked.begin(), stacked.end(),
                     [](const auto& l, const auto& r) { return l->layer().zPosition < r->layer().zPosition; });
    for (auto it = stacked.rbegin(); it != stacked.rend(); ++it)
        if (auto hit = hitIn(*it)) return hit;
    return shared_from_this();
}

void View::addGestureRecognizer(std::shared_ptr<GestureRecognizer> g) {
    if (!g) return;
    // A recognizer belongs to one view at a time, so it leaves the old one before it is added
    // here. Adding it again to the same view changes nothing.
    if (auto old = g->view(); old && old.get() != this) old->removeGestureRecognizer(g);
    if (std::find(gestures_.begin(), gestures_.end(), g) != gestures_.end()) return;
    g->view_ = weak_from_this();
    gestures_.push_back(std::move(g));
}

void View::removeGestureRecognizer(const std::shared_ptr<GestureRecognizer>& g) {
    auto it = std::find(gestures_.begin(), gestures_.end(), g);
    if (it == gestures_.end()) return;
    (*it)->view_.reset();
    gestures_.erase(it);
}

bool View::becomeFirstResponder() {
    if (!canBecomeFirstResponder()) return false;
    if (isFirstResponder()) return true;
    // The present holder has to give way first; if it refuses, the focus stays where it is.
    if (auto current = currentFirstResponder(); current && !current->resignFirstResponder()) return false;
    firstResponderSlot() = weak_from_this();
    return true;
}

bool View::resignFirstResponder() {
    if (isFirstResponder()) firstResponderSlot().reset();
    return true;
}

bool View::isFirstResponder() const {
    auto current = firstResponderSlot().lock();
    return current && current.get() == this;
}

std::shared_ptr<View> View::currentFirstResponder() { return firstResponderSlot().lock(); }

// True also when there is nothing to end: no responder, or one outside this view. The view itself
// counts as inside.
bool View::endEditing(bool force) {
    auto current = currentFirstResponder();
    if (!current || !current->isDescendant(this)) return true;
    bool resigned = current->resignFirstResponder();
    // Forcing empties the slot even though the responder refused.
    if (!resigned && force) {
        firstResponderSlot().reset();
        return true;
    }
    return resigned;
}

void View::addSubview(std::shared_ptr<View> view) { insertSubview(std::move(view), subviews_.size()); }

// Inserts or moves a view. Coming from elsewhere, the "will" hooks run while the old tree still
// stands and the "did" hooks once the new links are set; a move within the same parent runs no
// hooks and only reorders.
void View::insertSubview(std::shared_ptr<View> view, std::size_t index) {
    if (!view || view.get() == this) return;
    if (view->superview_ == this) {
        auto it = std::find(subviews_.begin(), subviews_.end(), view);
        std::size_t at = static_cast<std::size_t>(it - subviews_.begin());
        subviews_.erase(it);
        // The index counts positions before the removal: moving A to 2 in A, B, C leaves B, C, and
        // the index drops to 1, giving B, A, C.
        if (index > at) --index;
        subviews_.insert(subviews_.begin() + static_cast<std::ptrdiff_t>(std::min(index, subviews_.size())), view);
        return;
    }
    auto keep = view;
    Window* oldWindow = view->window().get();
    Window* newWindow = window().get();
    // window() needs a shared owner, which a window adding subviews in its own constructor does
    // not have yet; the cast finds it regardless.
    if (auto w = dynamic_cast<Window*>(this)) newWindow = w;
    // Traits are looked up through the ancestors, so the old ones must be read before the
    // superview changes.
    TraitCollection traitsBefore = view->traitCollection();
    view->willMoveToSuperview(this);
    if (oldWindow != newWindow) view->notifyWindowChange(newWindow, false);
    if (View* old = view->superview_) {
        // Told while superview_ still leads to the old tree.
        layout_engine::leavingTree(*view);
        old->willRemoveSubview(view.get());
        auto& list = old->subviews_;
        list.erase(std::find(list.begin(), list.end(), view));
    }
    view->superview_ = this;
    ++safeAreaEra;
    // An index past the end is brought down to the end, so the view lands on top.
    subviews_.insert(subviews_.begin() + static_cast<std::ptrdiff_t>(std::min(index, subviews_.size())), view);
    view->didMoveToSuperview();
    if (oldWindow != newWindow) view->notifyWindowChange(newWindow, true);
    // Entering a window whose traits differ from the ones it had.
    if (oldWindow != newWindow && newWindow && !(view->traitCollection() == traitsBefore))
        view->traitsDidChangeRecursively(traitsBefore);
    didAddSubview(view.get());
    needsLayout_ = true;
    // No longer a top: the tree it joined solves it.
    view->layoutState_.reset();
    layout_engine::joinedTree(*view);
}

// An unknown sibling puts the view on top of all. The index is taken from the list as it is now,
// and insertSubview corrects it when the view is already in that list.
void View::insertSubviewAbove(std::shared_ptr<View> view, const std::shared_ptr<View>& sibling) {
    auto it = std::find(subviews_.begin(), subviews_.end(), sibling);
    insertSubview(std::move(view),
                  it == subviews_.end() ? subviews_.size() : static_cast<std::size_t>(it - subviews_.begin()) + 1);
}

// An unknown sibling puts the view at the very back.
void View::insertSubviewBelow(std::shared_ptr<View> view, const std::shared_ptr<View>& sibling) {
    auto it = std::find(subviews_.begin(), subviews_.end(), sibling);
    insertSubview(std::move(view), it == subviews_.end() ? 0 : static_cast<std::size_t>(it - subviews_.begin()));
}

void View::bringSubviewToFront(const std::shared_ptr<View>& view) {
    if (view && view->superview_ == this) insertSubview(view, subviews_.size());
}

void View::sendSubviewToBack(const std::shared_ptr<View>& view) {
    if (view && view->superview_ == this) insertSubview(view, 0);
}

void View::removeFromSuperview() {
    View* parent = superview_;
    if (!parent) return;
    auto self = shared_from_this(); // the parent's reference goes away below
    Window* oldWindow = window().get();
    willMoveToSuperview(nullptr);
    if (oldWindow) notifyWindowChange(nullptr, false);
    // Focus inside the leaving subtree is given up now, while superview_ still links it; the
    // refusal of a responder does not stop the removal.
    if (auto current = currentFirstResponder(); current && current->isDescendant(this)) current->resignFirstResponder();
    layout_engine::leavingTree(*this);
    parent->willRemoveSubview(this);
    auto& list = parent->subviews_;
    list.erase(std::find(list.begin(), list.end(), self));
    superview_ = nullptr;
    ++safeAreaEra;
    didMoveToSuperview();
    if (oldWindow) notifyWindowChange(nullptr, true);
    // The parent lays out again, since its other subviews may be placed by the one that left.
    parent->needsLayout_ = true;
}

// One walk for both halves of the change, parents before their subviews. The list is copied at
// each level because a hook may add or remove views.
void View::notifyWindowChange(Window* newWindow, bool did) {
    if (did) didMoveToWindow();
    else willMoveToWindow(newWindow);
    for (auto& sub : std::vector<ViewPtr>(subviews_)) sub->notifyWindowChange(newWindow, did);
}

// A view counts as its own descendant, which endEditing and removeFromSuperview rely on when the
// responder is the view itself.
bool View::isDescendant(const View* of) const {
    for (const View* v = this; v; v = v->superview_)
        if (v == of) return true;
    return false;
}

// Searches depth first, starting with the view itself, so among equal tags the first in subview
// order wins.
std::shared_ptr<View> View::viewWithTag(int t) {
    if (tag == t) return shared_from_this();
    for (auto& sub : subviews_)
        if (auto found = sub->viewWithTag(t)) return found;
    return nullptr;
}

std::shared_ptr<Window> View::window() const {
    // Raw walk: also callable from a constructor, before any owner exists.
    const View* root = this;
    while (root->superview_) root = root->superview_;
    if (!dynamic_cast<const Window*>(root)) return nullptr;
    return std::static_pointer_cast<Window>(std::const_pointer_cast<View>(root->weak_from_this().lock()));
}

void View::layoutIfNeeded() {
    auto self = weak_from_this().lock();
    // What was kept before this pass may be stale: code ran since.
    ++safeAreaEra;
    const bool outer = keepingSafeAreas;
    keepingSafeAreas = true;
    // Restores the flag on every way out, exceptions included. A pass started inside a hook turns
    // keeping on for itself and hands back the hook's "off" at its end.
    struct Restore {
        bool outer;
        ~Restore() {
            keepingSafeAreas = outer;
            ++safeAreaEra;
        }
    } restore{outer};
    layout_engine::willLayout(*this);
    layoutRecursively();
}

void View::displayIfNeeded() {
    if (!needsDisplay_) return;
    // Cleared before drawing, so a request made while drawing stands for the next time.
    needsDisplay_ = false;
    OutsideCode outside;
    draw(bounds());
}

namespace view_layout {
// Controllers whose layout hooks are running: a hook that lays out its own
// view again (layoutIfNeeded inside viewDidLayoutSubviews) gets no second call.
thread_local std::vector<const ViewController*> hooksRunning;

struct HookScope {
    explicit HookScope(const ViewController* c) { hooksRunning.push_back(c); }
    // Scopes end in reverse order, so the last entry is the one this scope added.
    ~HookScope() { hooksRunning.pop_back(); }
    HookScope(const HookScope&) = delete;
    HookScope& operator=(const HookScope&) = delete;
};
} // namespace view_layout

namespace {
// Counts views whose layout ran, not those merely visited. It is a plain tally that orders nothing
// between threads, so relaxed access is enough.
std::atomic<std::uint64_t> viewsLaidOut{0};
} // namespace

std::uint64_t View::layoutsRun() { return viewsLaidOut.load(std::memory_order_relaxed); }

void View::layoutRecursively() {
    willVisitInLayoutPass();
    // Has to come before the test below, because it may set needsLayout_.
    reportSafeAreaInsets();
    if (needsLayout_) {
        // Cleared before the layout code runs, so a request made in layoutSubviews is kept for a
        // later pass.
        needsLayout_ = false;
        viewsLaidOut.fetch_add(1, std::memory_order_relaxed);
        auto self = weak_from_this().lock(); // a hook may release the last owner
        auto controller = owningController_.lock();
        // When this controller's hooks are already running further up the stack, the view is laid
        // out as if it had none.
        if (controller && std::find(view_layout::hooksRunning.begin(), view_layout::hooksRunning.end(), controller.get()) !=
                              view_layout::hooksRunning.end())
            controller.reset();
        if (controller) {
            // The controller's hooks frame this view's own layout, as the
            // platform's do: subviews lay out after viewDidLayoutSubviews, so
            // the frames it sets take effect in this same pass.
            view_layout::HookScope scope(controller.get());
            {
                OutsideCode outside;
                controller->viewWillLayoutSubviews();
            }
            needsLayout_ = false; // what the hook changed is laid out now
            // Code that ran may have changed what the solve reads.
            layout_engine::inputsChanged(*this);
            layout_engine::applyToSubviews(*this, true);
            // Lasts to the end of the block and so covers both calls below, while the solver's
            // work above still runs with safe areas kept.
            OutsideCode outside;
            layoutSubviews();
            controller->viewDidLayoutSubviews();
        } else {
            // Solved frames first, as the platform's base layoutSubviews
            // gives them before a subclass's own code runs.
            layout_engine::applyToSubviews(*this, true);
            OutsideCode outside;
            layoutSubviews();
        }
        // The layout code may have changed what the solver reads, so its inputs are marked again.
        layout_engine::inputsChanged(*this);
    } else {
        layout_engine::applyToSubviews(*this, false);
    }
    // Drawing follows layout, so draw gets the bounds this pass settled on.
    displayIfNeeded();
    if (subviews_.empty()) return;
    // Subviews are visited whether or not this view was laid out, so one that alone needs layout
    // is still reached. The copy keeps the walk valid when a hook changes the list.
    for (auto& sub : std::vector<ViewPtr>(subviews_)) sub->layoutRecursively();
}

// A negative intrinsic length means no size of its own on that axis, and the offered one is used:
// intrinsic (-1, 20) offered (100, 50) gives (100, 20).
Size View::sizeThatFits(Size size) const {
    Size intrinsic = intrinsicContentSize();
    return {intrinsic.width >= 0 ? intrinsic.width : size.width, intrinsic.height >= 0 ? intrinsic.height : size.height};
}

void View::invalidateIntrinsicContentSize() {
    layout_engine::intrinsicSizeChanged(*this);
    setNeedsLayout();
    // With the engine on, the superview's layout places this view by its intrinsic size, so it has
    // to run again as well.
    if (superview_ && layout_engine::enabled()) superview_->setNeedsLayout();
}

Size View::systemLayoutSizeFitting(Size target) const {
    return systemLayoutSizeFitting(target, LayoutPriority::fittingSizeLevel, LayoutPriority::fittingSizeLevel);
}

Size View::systemLayoutSizeFitting(Size target, float horizontalFittingPriority, float verticalFittingPriority) const {
    // The solver's answer wins when it has one. The fallback below works from intrinsic sizes and
    // current frames and does not use the priorities.
    if (auto solved = layout_engine::fittingSize(*this, target, horizontalFittingPriority, verticalFittingPriority))
        return *solved;
    Size intrinsic = intrinsicContentSize();
    Size fitted{intrinsic.width >= 0 ? intrinsic.width : 0, intrinsic.height >= 0 ? intrinsic.height : 0};
    if (intrinsic.width < 0 || intrinsic.height < 0) {
        // The content's extent, each subview fitted at its origin, plus the
        // padding the outermost subview leaves now to the trailing and bottom edges.
        Size extent;
        double right = 0, bottom = 0;
        bool any = false;
        // For one subview at x 10 that fits in 80 and now ends at 90, in a view 100 wide, the
        // extent is 90 and the padding 10, so the fitted width is 100. Hidden subviews take no
        // room.
        for (const auto& sub : subviews_) {
            if (sub->isHidden()) continue;
            Rect f = sub->frame();
            Size own = sub->systemLayoutSizeFitting(layoutFittingCompressedSize);
            extent.width = std::max(extent.width, f.minX() + own.width);
            extent.height = std::max(extent.height, f.minY() + own.height);
            // The first subview's edge is taken as it is, not compared with the starting 0, so
            // edges at negative coordinates count correctly.
            right = any ? std::max(right, f.maxX()) : f.maxX();
            bottom = any ? std::max(bottom, f.maxY()) : f.maxY();
            any = true;
        }
        if (any) {
            // A subview reaching past the edge would make the padding negative; it then counts as
            // none.
            extent.width += std::max(0.0, frame_.size.width - right);
            extent.height += std::max(0.0, frame_.size.height - bottom);
        }
        if (intrinsic.width < 0) fitted.width = extent.width;
        if (intrinsic.height < 0) fitted.height = extent.height;
    }
    // The target is a lower limit on this path: the result may be larger but not smaller.
    return {std::max(fitted.width, target.width), std::max(fitted.height, target.height)};
}

void View::sizeToFit() {
    Size fit = sizeThatFits(frame_.size);
    setFrame({frame_.origin, fit});
}

EdgeInsets View::safeAreaInsetsForSubview(const View&) const { return safeAreaInsets(); }

// Insets set on the view replace what it would get from its superview; the controller's and the
// view's own additional insets are added in either case. With no superview and nothing set, the
// base is zero.
EdgeInsets View::safeAreaInsets() const {
    if (keepingSafeAreas && keptSafeAreaEra_ == safeAreaEra) return keptSafeArea_;
    EdgeInsets result;
    if (safeAreaInsets_) result = *safeAreaInsets_;
    else if (const View* parent = superview_) {
        EdgeInsets p = parent->safeAreaInsetsForSubview(*this);
        Rect f = frame_;
        Rect pb = parent->bounds();
        // How much of the parent's unsafe band on each side (inside the
        // parent's bounds) the view covers: nothing where the parent has none.
        auto overlap = [](double from, double to, double bandFrom, double bandTo) {
            return std::max(0.0, std::min(to, bandTo) - std::max(from, bandFrom));
        };
        // Example for the top: the parent's band runs from 0 to 50 and the view from 20 to 300, so
        // the view gets 30. Its bottom at 300 does not reach a band starting at 766, so that inset
        // is 0.
        result = {overlap(f.minY(), f.maxY(), pb.minY(), pb.minY() + p.top),
                  overlap(f.minX(), f.maxX(), pb.minX(), pb.minX() + p.left),
                  overlap(f.minY(), f.maxY(), pb.maxY() - p.bottom, pb.maxY()),
                  overlap(f.minX(), f.maxX(), pb.maxX() - p.right, pb.maxX())};
    }
    auto add = [&result](const EdgeInsets& more) {
        result.top += more.top;
        result.left += more.left;
        result.bottom += more.bottom;
        result.right += more.right;
    };
    if (!owningController_.expired())
        if (auto controller = owningController_.lock()) add(controller->additionalSafeAreaInsets);
    if (additionalSafeAreaInsets) add(*additionalSafeAreaInsets);
    // Kept with the era it was worked out in; the next change of era makes it stale without any
    // clearing.
    if (keepingSafeAreas) {
        keptSafeArea_ = result;
        keptSafeAreaEra_ = safeAreaEra;
    }
    return result;
}

namespace {
// The layout margins a view is made with (its own default, never set).
constexpr EdgeInsets defaultLayoutMargins{8, 8, 8, 8};

// Insets wider than the rectangle leave a length of 0, not a negative one: 10 wide with 8 on both
// sides gives 0, starting 8 in.
Rect insetRect(Rect r, const EdgeInsets& i) {
    return {r.minX() + i.left, r.minY() + i.top, std::max(0.0, r.width() - i.left - i.right),
            std::max(0.0, r.height() - i.top - i.bottom)};
}
} // namespace

EdgeInsets View::effectiveLayoutMargins() const {
    auto controller = owningController_.lock();
    if (!controller || !controller->viewRespectsSystemMinimumLayoutMargins) return layoutMargins;
    // A controller's root view keeps at least the system's side margins
    // (wider where the width is regular) and none above and below the safe area.
    const DirectionalEdgeInsets minimum = controller->systemMinimumLayoutMargins();
    // Margins equal to the default count as not set, even if code assigned those same values. With
    // side minimums of 16, the default gives 0, 16, 0, 16, while 8, 20, 8, 8 gives 8, 20, 8, 16.
    EdgeInsets m = layoutMargins == defaultLayoutMargins ? EdgeInsets{0, 0, 0, 0} : layoutMargins;
    m.left = std::max(m.left, minimum.leading);
    m.right = std::max(m.right, minimum.trailing);
    return m;
}

// Leading is the right side in a right-to-left layout, so left and right trade places. The values
// are the effective margins, so under a controller they can be wider than those set.
DirectionalEdgeInsets View::directionalLayoutMargins() const {
    const EdgeInsets m = effectiveLayoutMargins();
    if (effectiveUserInterfaceLayoutDirection(*this) == UserInterfaceLayoutDirection::rightToLeft)
        return {m.top, m.right, m.bottom, m.left};
    return {m.top, m.left, m.bottom, m.right};
}

void View::setDirectionalLayoutMargins(DirectionalEdgeInsets margins) {
    if (effectiveUserInterfaceLayoutDirection(*this) == UserInterfaceLayoutDirection::rightToLeft)
        layoutMargins = {margins.top, margins.trailing, margins.bottom, margins.leading};
    else layoutMargins = {margins.top, margins.leading, margins.bottom, margins.trailing};
}

Rect View::safeAreaLayoutFrame() const { return insetRect(bounds(), safeAreaInsets()); }

Rect View::layoutMarginsLayoutFrame() const {
    // Margins come on top of the safe area: a top inset of 50 and a margin of 8 start the frame 58
    // down, or only 8 down when the view ignores the safe area for its margins.
    return insetRect(insetsLayoutMarginsFromSafeArea ? safeAreaLayoutFrame() : bounds(), effectiveLayoutMargins());
}

void View::setSafeAreaInsets(EdgeInsets insets) {
    safeAreaInsets_ = insets;
    ++safeAreaEra;
    layout_engine::inputsChanged(*this);
    // Content placed by the safe area has to move, even though the view's own size is unchanged.
    needsLayout_ = true;
}

void View::addConstraint(LayoutConstraintPtr c) {
    if (c && std::find(constraints_.begin(), constraints_.end(), c) == constraints_.end()) {
        // Installing a constraint on a view activates it, as it always has on
        // the platform; the items' masks stay as they are.
        c->active_ = true;
        constraints_.push_back(c);
        layout_engine::constraintAdded(*this, *c);
        if (layout_engine::enabled()) needsLayout_ = true;
    }
}

void View::removeConstraint(const LayoutConstraintPtr& c) {
    auto keep = c; // `c` may be one of the list's own
    auto at = std::remove(constraints_.begin(), constraints_.end(), keep);
    if (at == constraints_.end()) return;
    constraints_.erase(at, constraints_.end());
    layout_engine::constraintRemoved(*this, *keep);
    if (layout_engine::enabled()) needsLayout_ = true;
}

// Collects from this view and its whole subtree, because a constraint is stored on the view it was
// installed on, not on the views it names. It matches when the view and attribute stand together
// on either side; inactive ones are left out.
std::vector<LayoutConstraintPtr> View::constraintsAffecting(const View* view, LayoutAttribute attribute) const {
    std::vector<LayoutConstraintPtr> out;
    for (auto& c : constraints_) {
        if (!c->isActive()) continue;
        if ((c->firstItem().get() == view && c->firstAttribute() == attribute) ||
            (c->secondItem().get() == view && c->secondAttribute() == attribute))
            out.push_back(c);
    }
    for (auto& sub : subviews_) {
        auto more = sub->constraintsAffecting(view, attribute);
        out.insert(out.end(), more.begin(), more.end());
    }
    return out;
}

// Starts from the window's traits, or the defaults outside a window. Only the style can be
// overridden on the way up: the nearest override wins, and at one level the view's goes before its
// controller's.
TraitCollection View::traitCollection() const {
    TraitCollection traits;
    if (auto w = window()) traits = w->windowTraits();
    for (const View* v = this; v; v = v->superview_) {
        UserInterfaceStyle style = v->overrideUserInterfaceStyle;
        if (style == UserInterfaceStyle::unspecified)
            if (auto vc = v->owningController_.lock()) style = vc->overrideUserInterfaceStyle;
        if (style != UserInterfaceStyle::unspecified) {
            traits.userInterfaceStyle = style;
            break;
        }
    }
    return traits;
}

// Tells the view, then its controller, then the subviews, all with the same earlier traits.
void View::traitsDidChangeRecursively(const TraitCollection& previous) {
    traitCollectionDidChange(previous);
    if (auto vc = owningController_.lock()) vc->traitCollectionDidChange(previous);
    for (auto& sub : std::vector<ViewPtr>(subviews_)) sub->traitsDidChangeRecursively(previous);
}

// Resolved anew at each call, so a changed style shows without any update of the stored color.
std::optional<RGBA> View::resolvedBackgroundColor() const {
    if (!backgroundColor_) return std::nullopt;
    return backgroundColor_->resolved(traitCollection().userInterfaceStyle);
}

} // namespace ui
