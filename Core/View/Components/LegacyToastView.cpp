/*
 * Shows one message band at a time, sliding down from above its parent, and takes it away after a
 * delay, a tap or a sideways throw. The toast, its parent, two constraints and the hide timer sit
 * in one shared state that show, hide and the pan handler work on. They change a constraint's
 * constant, then placeLegacyToast computes the frame from it inside an animation. Hiding and
 * throwing both end in finish, which runs the completion and clears the state. The layout must be
 * registered before the first toast is made.
 */
#include "Core/View/Components/LegacyToastView.hpp"

#include <algorithm>
#include <cmath>
#include "Core/View/Components/ReadableInk.hpp"

#include <cstdlib>
#include <cstdio>

#include "Core/View/Components/ImageTinting.hpp"
#include "Core/View/Components/LatoFont.hpp"
#include "Core/View/Components/ViewHelpers.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/ViewController.hpp"
#include "Platform/UI/Window.hpp"

namespace drovo {

namespace {

// What belongs to the toast on screen. The references are weak, so this state keeps nothing alive,
// and each use has to lock and check for null.
struct LegacyToastState {
    std::weak_ptr<ui::View> currentParentView;
    std::weak_ptr<LegacyToastView> currentToast;
    std::weak_ptr<ui::LayoutConstraint> topConstraint;
    std::weak_ptr<ui::LayoutConstraint> centerXConstraint;
    std::weak_ptr<dispatch::Timer> hideTimer;
};

LegacyToastState& legacyToastState() {
    static LegacyToastState state;
    return state;
}

// The least height; placeLegacyToast makes the band taller for long text.
constexpr double legacyToastHeight = 80;
// The layout file's width; the toast takes its parent's when shown.
constexpr double legacyToastLayoutWidth = 320;

// Components run from 0 to 255 and are scaled to 0 to 1, so 51 gives 0.2.
ui::Color legacyToastRGB(int r, int g, int b) { return {r / 255.0, g / 255.0, b / 255.0}; }

// Does nothing harmful without a timer, so callers need not check first.
void invalidateLegacyHideTimer() {
    if (auto timer = legacyToastState().hideTimer.lock()) timer->invalidate();
    legacyToastState().hideTimer.reset();
}

// The frame the constraints describe (no solver): the parent's width, the
// top at the safe area's top plus the top constant, the centre on the safe
// area's centre plus the centring constant.
void placeLegacyToast(LegacyToastView& toast, ui::View& parent) {
    auto& st = legacyToastState();
    auto top = st.topConstraint.lock();
    auto centerX = st.centerXConstraint.lock();
    ui::Rect bounds = parent.bounds();
    ui::EdgeInsets safe = parent.safeAreaInsets();
    double width = bounds.width();
    // Centred between the side insets, while the width stays the parent's full one: 800 wide with
    // a left inset of 44 gives a centre of 44 + 378 = 422 and an x of 22.
    double safeCenter = bounds.minX() + safe.left + (bounds.width() - safe.left - safe.right) / 2;
    double x = safeCenter + (centerX ? centerX->constant() : 0) - width / 2;
    double y = bounds.minY() + safe.top + (top ? top->constant() : 0);
    // A long message grows the band: its text is never cut (the label keeps 88 points
    // of the width and 32 of the height for the icon and the margins).
    double height = legacyToastHeight;
    // Without more than 88 points of width there is no room for text to measure, and the least
    // height stays.
    if (auto label = toast.descriptionLabel.lock(); label && width > 88) {
        const double needed = label->textSizeFitting(width - 88).height;
        // A text 60.2 high needs 61 + 32 = 93, so the band grows; one 40 high needs 72 and stays
        // at 80.
        height = std::max(height, std::ceil(needed) + 32);
    }
    toast.setFrame({x, y, width, height});
}

// Animates the parent's layout to the current constants.
// A toast on its way out fades as it slides: gone from sight at once, as a person
// sees it, though it stays in the tree until the slide ends.
void animateLegacyToastLayout(const std::shared_ptr<LegacyToastView>& toast, double duration,
                              std::function<void(bool)> completion, double alpha = 1) {
    // Locked now and held by the animation block along with the toast, so neither can go away
    // before the block has run.
    auto parent = legacyToastState().currentParentView.lock();
    ui::View::animate(duration, [toast, parent, alpha] {
        toast->setAlpha(alpha);
        if (!parent) return;
        placeLegacyToast(*toast, *parent);
        parent->layoutIfNeeded();
    }, std::move(completion));
}

} // namespace

// loadXIBContent connects the three outlets through the registered layout. Without them the
// process stops here, since the code after this uses them unchecked.
LegacyToastView::LegacyToastView(bool error, std::function<void()> done)
    : ui::View(ui::Rect{0, 0, legacyToastLayoutWidth, legacyToastHeight}), isError(error), completion(std::move(done)) {
    loadXIBContent(*this);
    if (!containerView.lock() || !imageView.lock() || !descriptionLabel.lock()) {
        std::fputs("LegacyToastView: the layout lacks its outlets\n", stderr);
        std::abort();
    }
    applyLook();
}

// Decoding only: this path neither loads the band's content nor applies its colours.
LegacyToastView::LegacyToastView(ui::FromNib nib, ui::Rect frame) : ui::View(nib, frame) {}

LegacyToastView::~LegacyToastView() = default;

// Needs all three outlets connected; the constructor checks them just before calling this.
void LegacyToastView::applyLook() {
    auto container = containerView.lock();
    applyShadow(*container, ui::Color::black(), 4, 0.5, {0, 0});
    container->setBackgroundColor(isError ? legacyToastRGB(225, 88, 77) : legacyToastRGB(61, 179, 158));
    container->layer().borderWidth = 1;
    container->layer().borderColor = isError ? legacyToastRGB(188, 78, 77) : legacyToastRGB(57, 161, 143);
    // White where it reads on the band's colour, else near-black (the success green is too light for white).
    const ui::Color ink = readableInk(isError ? legacyToastRGB(225, 88, 77) : legacyToastRGB(61, 179, 158));
    descriptionLabel.lock()->textColor = ink;
    auto icon = ui::Image::named(isError ? "Info" : "Ok");
    // Without an image of that name the band shows no icon and the text keeps its place.
    imageView.lock()->image = icon ? tinted(*icon, ink) : nullptr;
}

void LegacyToastView::layoutSubviews() {
    // Content is found by the identifier that loadXIBContent gives it, and resized here because
    // placeLegacyToast sets only the toast's own frame.
    ui::View::layoutSubviews();
    // The layout's content fills the toast.
    for (auto& sub : subviews())
        if (sub->accessibilityIdentifier == "XIBView") sub->setFrame(bounds());
}

// Replaces the toast on screen, if there is one, without running its completion, then places the
// new one above the parent and slides it in. The hide timer starts only once the slide has ended.
void LegacyToastView::show(const std::string& text, bool animated, bool error, const std::shared_ptr<ui::View>& parent,
                           std::function<void()> done) {
    auto host = parent;
    // Falls back to the view of the key window's root controller. With no such view nothing is
    // shown and the completion is not called.
    if (!host) {
        auto window = ui::Application::shared().keyWindow();
        auto root = window ? window->rootViewController() : nullptr;
        if (root) host = root->view();
    }
    if (!host) return;
    auto& st = legacyToastState();
    // Has to go before the new toast takes over the state, or the old timer would hide the new
    // toast early.
    invalidateLegacyHideTimer();
    if (auto shown = st.currentToast.lock()) shown->removeFromSuperview();

    auto toast = std::make_shared<LegacyToastView>(error, std::move(done));
    st.currentToast = toast;
    st.currentParentView = host;
    // The toast owns its recognizers, so a strong reference in their handlers would form a cycle
    // and keep it alive.
    std::weak_ptr<LegacyToastView> weakToast = toast;
    toast->addGestureRecognizer(std::make_shared<ui::PanGestureRecognizer>([weakToast](ui::GestureRecognizer& g) {
        if (auto t = weakToast.lock()) t->handlePanGesture(static_cast<ui::PanGestureRecognizer&>(g));
    }));
    toast->addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>([weakToast](ui::GestureRecognizer&) {
        if (auto t = weakToast.lock()) t->handleTapGesture();
    }));
    // Set before the first placement, because the band's height is measured from the text.
    toast->descriptionLabel.lock()->setText(text);

    host->addSubview(toast);
    auto width = toast->widthAnchor().constraint(host->widthAnchor(), 0, ui::LayoutRelation::equal, 1);
    // Starts 300 points above the safe area's top, so a band of ordinary height is out of sight.
    auto top = toast->topAnchor().constraintEqualTo(host->safeAreaTopAnchor(), -300);
    auto centerX = toast->centerXAnchor().constraintEqualTo(host->safeAreaCenterXAnchor());
    ui::LayoutConstraint::activate({width, top, centerX});
    st.topConstraint = top;
    st.centerXConstraint = centerX;
    // Gives the starting frame outside the animation; the slide then runs from there to the
    // constant of 0 set next.
    placeLegacyToast(*toast, *host);
    host->layoutIfNeeded();

    top->setConstant(0);
    animateLegacyToastLayout(toast, animated ? slideDuration : 0, [weakToast, animated](bool) {
        auto t = weakToast.lock();
        // A toast already hidden or replaced gets no timer: it would hide the next one.
        if (!t || legacyToastState().currentToast.lock() != t) return;
        legacyToastState().hideTimer = dispatch::Timer::scheduled(
            dispatch::Queue::main(), displayDuration, false,
            [animated](dispatch::Timer&) { LegacyToastView::hideWithSender(fnd::Value(animated)); });
    });
}

// Slides the toast up while it fades; finish does the clearing at the end. Without a current toast
// only the timer is cancelled. A second call during the slide is harmless, as finish acts just
// once per toast.
void LegacyToastView::hide(bool animated) {
    invalidateLegacyHideTimer();
    auto toast = legacyToastState().currentToast.lock();
    if (!toast) return;
    if (auto top = legacyToastState().topConstraint.lock()) top->setConstant(-200);
    std::weak_ptr<LegacyToastView> weakToast = toast;
    animateLegacyToastLayout(
        toast, animated ? slideDuration : 0,
        [weakToast](bool) {
            if (auto t = weakToast.lock()) finish(t);
        },
        0);
}

// Entry point for the hide timer, which passes whether to animate. A missing or non-boolean value
// means animated.
void LegacyToastView::hideWithSender(const std::optional<fnd::Value>& userInfo) {
    bool animated = true;
    if (userInfo)
        if (auto flag = userInfo->asBool()) animated = *flag;
    hide(animated);
}

void LegacyToastView::handleTapGesture() { hide(true); }

void LegacyToastView::handlePanGesture(ui::PanGestureRecognizer& pan) {
    auto& st = legacyToastState();
    auto centerX = st.centerXConstraint.lock();
    auto parent = st.currentParentView.lock();
    auto self = std::static_pointer_cast<LegacyToastView>(shared_from_this());
    // A pan on a toast that has been replaced or finished is ignored, since the shared constraints
    // no longer belong to it.
    if (!centerX || !parent || st.currentToast.lock() != self) return;
    switch (pan.state()) {
    case ui::GestureRecognizer::State::possible:
    case ui::GestureRecognizer::State::began:
    case ui::GestureRecognizer::State::changed:
        // The translation replaces the constant instead of adding to it, so the band follows the
        // finger from its centred place.
        centerX->setConstant(pan.translation().x);
        placeLegacyToast(*this, *parent);
        parent->layoutIfNeeded();
        return;
    case ui::GestureRecognizer::State::ended:
    case ui::GestureRecognizer::State::cancelled:
    // A cancelled or failed pan is settled like an ended one, so the band is not left off centre.
    case ui::GestureRecognizer::State::failed: break;
    }
    const double velocity = pan.velocity().x;
    // Twice the width it is shown over: out of sight at either side.
    const double screenWidth = parent->bounds().width();
    bool thrown = true;
    // Fast enough to either side throws the toast out, and the timer is cancelled so that it
    // cannot start a hide meanwhile. Over a parent 390 wide the centre moves by 780 points. A
    // slower pan returns to the centre and leaves the timer running.
    if (velocity >= throwVelocity) {
        invalidateLegacyHideTimer();
        centerX->setConstant(2 * screenWidth);
    } else if (velocity < -throwVelocity) {
        invalidateLegacyHideTimer();
        centerX->setConstant(-2 * screenWidth);
    } else {
        centerX->setConstant(0);
        thrown = false;
    }
    std::weak_ptr<LegacyToastView> weakToast = self;
    animateLegacyToastLayout(self, throwDuration, [weakToast, thrown](bool) {
        if (!thrown) return;
        if (auto t = weakToast.lock()) finish(t);
    });
}

// The common end of hiding and throwing: runs the completion, removes the toast and clears the
// state.
void LegacyToastView::finish(const std::shared_ptr<LegacyToastView>& toast) {
    auto& st = legacyToastState();
    // A toast that was replaced meanwhile is already gone; the current one is not its to end.
    if (st.currentToast.lock() != toast) return;
    // Moved out and emptied before the call, so the completion runs once even if it leads back
    // here.
    if (auto done = std::move(toast->completion)) {
        toast->completion = nullptr;
        done();
    }
    toast->removeFromSuperview();
    // The state then describes the new toast, and clearing it would leave that one without a way
    // to be hidden.
    if (st.currentToast.lock() != toast) return; // the completion showed another one
    st.currentParentView.reset();
    st.centerXConstraint.reset();
    st.hideTimer.reset();
    st.topConstraint.reset();
    st.currentToast.reset();
}

// These read the shared state; each gives null when there is no such object any more.
std::shared_ptr<LegacyToastView> LegacyToastView::currentToast() { return legacyToastState().currentToast.lock(); }
std::shared_ptr<ui::View> LegacyToastView::currentParentView() { return legacyToastState().currentParentView.lock(); }
ui::LayoutConstraintPtr LegacyToastView::topConstraint() { return legacyToastState().topConstraint.lock(); }
ui::LayoutConstraintPtr LegacyToastView::centerXConstraint() { return legacyToastState().centerXConstraint.lock(); }
std::shared_ptr<dispatch::Timer> LegacyToastView::hideTimer() { return legacyToastState().hideTimer.lock(); }

// Registers the builder that makes the band's views and connects them to the owner. The returned
// root holds the container, which holds the icon and label.
void LegacyToastView::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNibFor<LegacyToastView>("LegacyToastView", [](LegacyToastView& owner) {
        // The band and its text follow the width the toast is shown at (its parent's).
        auto root = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 0, legacyToastLayoutWidth, legacyToastHeight});
        auto container = std::make_shared<ui::View>(ui::fromNib, ui::Rect{8, 8, legacyToastLayoutWidth - 16, legacyToastHeight - 16});
        container->autoresizingMask = ui::flexibleSize;
        container->layer().cornerRadius = 8;
        auto icon = std::make_shared<ui::ImageView>(ui::fromNib, ui::Rect{16, 20, 24, 24});
        icon->contentMode = ui::ContentMode::scaleAspectFit;
        // Margins add up to the 88 and 32 that placeLegacyToast allows for: 8 + 56 + 16 + 8
        // across, four times 8 down.
        auto label = std::make_shared<ui::Label>(ui::fromNib, ui::Rect{56, 8, legacyToastLayoutWidth - 88, legacyToastHeight - 32});
        label->autoresizingMask = ui::flexibleSize;
        label->accessibilityIdentifier = "LegacyToastView.description";
        label->font = latoFont(LatoFace::medium, 14);
        label->textColor = ui::Color::white();
        // Zero lifts the line limit, so long text wraps and the band can grow to fit it.
        label->numberOfLines = 0;
        container->addSubview(icon);
        container->addSubview(label);
        root->addSubview(container);
        owner.containerView = container;
        owner.imageView = icon;
        owner.descriptionLabel = label;
        return root;
    });
}

} // namespace drovo
