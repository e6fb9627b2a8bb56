#include "Core/View/Components/Feedback/ToastView.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Core/Helper/AssetColor.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Components/Labels/TitleMedium.hpp"
#include "Core/View/Components/Style/ImageTinting.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Core/View/Components/Style/ReadableInk.hpp"
#include "Core/View/Components/Style/ShadowStyle.hpp"
#include "Core/View/Components/Style/StyleApplication.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/ViewController.hpp"
#include "Platform/UI/Window.hpp"

namespace drovo {

namespace {

using ToastType = ToastView::ToastType;

// A toast's box whose host leaves the window (a sheet dismissed right after
// it told its outcome) moves onto what lies on top then, so the toast is
// still read.
class ToastBox : public ui::View {
public:
    void didMoveToWindow() override;
    // Named as the plain view it stands for in a dump.
    std::string className() const override { return "View"; }
};

struct ToastState {
    std::shared_ptr<ui::View> box;
    std::shared_ptr<ui::StackView> stack;
    std::shared_ptr<TitleMedium> label;
    std::shared_ptr<ui::ImageView> icon;
    std::shared_ptr<ui::TapGestureRecognizer> tap;
    std::weak_ptr<ui::View> host;
    std::function<void()> completion;
    std::vector<ui::LayoutConstraintPtr> constraints;
    ui::LayoutConstraintPtr restingConstraint;
    // The showing on screen; older ones' pending steps compare and stop.
    std::uint64_t generation = 0;
    bool tapped = false;
    bool showing = false; // from show until the box goes away
};

// Made on first use and kept for the process, as the platform's class-level views.
ToastState& toastState() {
    static auto* state = new ToastState();
    return *state;
}

ui::Color toastRGB(int r, int g, int b) { return {r / 255.0, g / 255.0, b / 255.0}; }

bool isMarketsToast(ToastType type) { return type == ToastType::marketsSuccess || type == ToastType::marketsError; }

ui::Color toastBackground(ToastType type) {
    switch (type) {
    // The success blue darkened just enough for its white text to read.
    case ToastType::success: return readableShade(toastRGB(0, 170, 229));
    case ToastType::marketsSuccess:
    case ToastType::marketsError: return assetColor("onBackground");
    case ToastType::error:
    case ToastType::neutral: break;
    }
    return toastRGB(250, 233, 225);
}

ui::Color toastTextColor(ToastType type) {
    switch (type) {
    case ToastType::success: return ui::Color::white();
    case ToastType::marketsSuccess:
    case ToastType::marketsError: return assetColor("onPrimary");
    case ToastType::error:
    case ToastType::neutral: break;
    }
    return toastRGB(245, 83, 83);
}

const char* toastIconName(ToastType type) {
    return type == ToastType::marketsSuccess ? "markets_toast_success_icon" : "markets_toast_error_icon";
}

void makeToastViews(ToastState& st) {
    if (st.box) return;
    st.box = std::make_shared<ToastBox>();
    st.box->accessibilityIdentifier = "ToastView";
    st.box->accessibilityTraits |= ui::accessibilityTraitNotice;
    st.stack = layout::row(16, {}, layout::Align::center);
    st.label = std::make_shared<TitleMedium>();
    st.icon = std::make_shared<ui::ImageView>();
    st.tap = std::make_shared<ui::TapGestureRecognizer>([](ui::GestureRecognizer&) { ToastView::handleTapGesture(); });
}

// The host when none is given: the view of what lies on top (the side menu,
// a sheet, a popup over them), so that the toast is read above whatever is
// presented; a popover's small frame is skipped for what presents it, and a
// screen on its way out (a picker handing back its pick) with all above it.
bool onScreen(const ui::ViewController& controller) {
    auto view = controller.viewIfLoaded();
    return view && view->window();
}

std::shared_ptr<ui::View> defaultToastHost() {
    auto window = ui::Application::shared().keyWindow();
    auto top = window ? window->rootViewController() : nullptr;
    if (!top) return nullptr;
    for (auto next = top->presentedViewController(); next && !next->isBeingDismissed() && onScreen(*next);
         next = next->presentedViewController())
        if (next->modalPresentationStyle != ui::ModalPresentationStyle::popover) top = next;
    return top->view();
}

// The frames the constraints describe (no solver): 16 from each side up to
// 500 wide and centred, the bottom 60 below the host (start) or 10 above its
// safe area (resting), the height that of the wrapped text or the icon plus 16
// above and below.
void placeToast(ToastState& st, ui::View& host, bool resting) {
    ui::Rect bounds = host.bounds();
    double width = std::max(0.0, std::min(bounds.width() - 32, 500.0));
    bool hasIcon = st.icon->superview() == st.stack && st.icon->image;
    double iconSide = hasIcon ? st.icon->image->size().width : 0;
    double textWidth = std::max(1.0, width - 32 - (hasIcon ? iconSide + st.stack->spacing : 0));
    // The text wrapped word by word at the label's width: all its lines.
    const double textHeight = std::max(st.label->textSizeFitting(textWidth).height, st.label->intrinsicContentSize().height);
    double contentHeight = std::max(textHeight, iconSide);
    double height = contentHeight + 32;
    double bottom = resting ? bounds.maxY() - host.safeAreaInsets().bottom - 10 : bounds.maxY() + 60;
    st.box->setFrame({bounds.minX() + (bounds.width() - width) / 2, bottom - height, width, height});
    st.stack->setFrame({16, 16, width - 32, contentHeight});
    if (hasIcon) st.icon->setFrame({0, (contentHeight - iconSide) / 2, iconSide, iconSide});
    st.label->setFrame({hasIcon ? iconSide + st.stack->spacing : 0, 0, textWidth, contentHeight});
}

// A scrolling host (a list screen's table) would tie the box to its content,
// not to what shows of it: the box goes on the view around it.
std::shared_ptr<ui::View> aroundScrolling(std::shared_ptr<ui::View> host) {
    while (host && std::dynamic_pointer_cast<ui::ScrollView>(host) && host->superview()) host = host->superview();
    return host;
}

void ToastBox::didMoveToWindow() {
    if (window() || !superview()) return;
    dispatch::Queue::main()->async([generation = toastState().generation] {
        auto& st = toastState();
        if (generation != st.generation || !st.showing || st.box->window()) return;
        auto host = aroundScrolling(defaultToastHost());
        if (!host || !host->window()) return;
        host->addSubview(st.box);
        st.host = host;
        placeToast(st, *host, true);
    });
}

void toastGoesAway(std::uint64_t generation) {
    auto& st = toastState();
    if (generation != st.generation || !st.box->superview()) return;
    if (auto completion = std::move(st.completion)) {
        st.completion = nullptr;
        completion();
        if (generation != st.generation) return; // the completion showed another toast
    }
    st.label->removeFromSuperview();
    st.icon->removeFromSuperview();
    st.stack->removeFromSuperview();
    st.showing = false;
    st.box->removeFromSuperview();
    ui::LayoutConstraint::deactivate(st.constraints);
    st.constraints.clear();
    st.completion = nullptr;
}

void scheduleToastDismissal(std::uint64_t generation) {
    dispatch::Queue::main()->asyncAfter(ToastView::displayDuration, [generation] {
        auto& st = toastState();
        if (generation != st.generation || st.tapped || !st.box->superview()) return;
        ui::View::animate(
            ToastView::fadeDuration, 0, ui::animationCurveEaseOut | ui::animationAllowUserInteraction,
            [&st] { st.box->setAlpha(0.05); },
            [generation](bool finished) {
                if (finished) toastGoesAway(generation);
            });
    });
}

} // namespace

void ToastView::show(const std::string& message, ToastType type, const std::shared_ptr<ui::View>& givenHost,
                     std::function<void()> completion) {
    auto host = aroundScrolling(givenHost ? givenHost : defaultToastHost());
    if (!host) return;
    auto& st = toastState();
    makeToastViews(st);
    const std::uint64_t generation = ++st.generation;
    st.tapped = false;
    st.showing = true;
    st.host = host;
    st.completion = std::move(completion);

    auto& box = *st.box;
    box.setUserInteractionEnabled(true);
    box.setAlpha(0);
    box.setBackgroundColor(toastBackground(type));
    box.layer().cornerRadius = 10;
    applyShadowStyle(box, isMarketsToast(type) ? ShadowStyle::elevated() : ShadowStyle::none());

    st.stack->setClipsToBounds(true);

    st.label->setUserInteractionEnabled(false);
    st.label->textColor = toastTextColor(type);
    st.label->textAlignment = ui::TextAlignment::center;
    st.label->setText(message);
    st.label->setClipsToBounds(true);
    st.label->numberOfLines = 0;
    st.icon->contentMode = ui::ContentMode::scaleAspectFill;

    ui::LayoutConstraint::deactivate(st.constraints);
    st.constraints.clear();
    for (auto& arranged : std::vector(st.stack->arrangedSubviews())) {
        st.stack->removeArrangedSubview(arranged);
        arranged->removeFromSuperview();
    }
    host->addSubview(st.box); // a box already there comes to the front
    if (st.stack->superview() != st.box) st.box->addSubview(st.stack);

    if (isMarketsToast(type)) {
        st.icon->image = ui::Image::named(toastIconName(type));
        if (st.icon->image) {
            st.constraints.push_back(layout::scaled(st.icon->heightAnchor(), st.icon->widthAnchor(), 1));
            st.stack->addArrangedSubview(st.icon);
        }
    } else {
        st.icon->image = nullptr;
    }
    st.stack->addArrangedSubview(st.label);

    auto at = [](layout::Constraints made, float priority) {
        for (const auto& c : made) c->priority = priority;
        return made;
    };
    const auto placed = layout::join({
        at(layout::edgesTo(box, *host, {0, 16, 0, 16}, layout::edges::sides), 999),
        layout::atMost(box.widthAnchor(), 500),
        layout::edgesTo(box, *host, {}, layout::edges::centerX),
        at(layout::edgesTo(box, *host, {0, 0, -60, 0}, layout::edges::bottom), 750),
        layout::edgesTo(*st.stack, box, {16, 16, 16, 16}),
    });
    st.constraints.insert(st.constraints.end(), placed.begin(), placed.end());
    layout::activate({st.constraints});
    st.restingConstraint = layout::equal(box.bottomAnchor(), host->safeAreaBottomAnchor(), -10);
    st.constraints.push_back(st.restingConstraint);

    box.addGestureRecognizer(st.tap);
    placeToast(st, *host, false);
    host->layoutIfNeeded();

    std::weak_ptr<ui::View> weakHost = host;
    ui::View::animate(
        appearanceDuration, 0, ui::animationCurveEaseIn,
        [&st, weakHost] {
            layout::activate({st.restingConstraint});
            st.box->setAlpha(1);
            if (auto h = weakHost.lock()) {
                placeToast(st, *h, true);
                h->layoutIfNeeded();
            }
        },
        [generation](bool finished) {
            if (finished && generation == toastState().generation) scheduleToastDismissal(generation);
        });
}

ToastStyle ToastView::styleOf(ToastType type) {
    switch (type) {
    case ToastType::error: return ToastStyle::error;
    case ToastType::success: return ToastStyle::success;
    case ToastType::neutral: return ToastStyle::neutral;
    case ToastType::marketsSuccess: return ToastStyle::marketsSuccess;
    case ToastType::marketsError: return ToastStyle::marketsError;
    }
    return ToastStyle::error;
}

void ToastView::handleTapGesture() {
    auto& st = toastState();
    if (!st.box || !st.box->superview()) return;
    st.tapped = true;
    const std::uint64_t generation = st.generation;
    ui::View::animate(
        fadeDuration, 0, ui::animationCurveEaseOut, [&st] { st.box->setAlpha(0); },
        [generation](bool) { toastGoesAway(generation); });
}

std::shared_ptr<ui::View> ToastView::currentToast() {
    auto& st = toastState();
    return st.box && st.box->superview() ? st.box : nullptr;
}

std::shared_ptr<ui::View> ToastView::hostView() { return toastState().host.lock(); }

// The banner.

namespace {

struct BannerToastState {
    std::weak_ptr<ui::View> currentParentView;
    std::weak_ptr<ToastView::Banner> currentToast;
    std::weak_ptr<ui::LayoutConstraint> topConstraint;
    std::weak_ptr<ui::LayoutConstraint> centerXConstraint;
    std::weak_ptr<ui::LayoutConstraint> widthConstraint;
    std::weak_ptr<dispatch::Timer> hideTimer;
};

BannerToastState& bannerToastState() {
    static BannerToastState state;
    return state;
}

constexpr double bannerToastHeight = 80;
// The layout file's width; the toast takes its parent's when shown.
constexpr double bannerToastLayoutWidth = 320;

ui::Color bannerToastRGB(int r, int g, int b) { return {r / 255.0, g / 255.0, b / 255.0}; }

void invalidateBannerHideTimer() {
    if (auto timer = bannerToastState().hideTimer.lock()) timer->invalidate();
    bannerToastState().hideTimer.reset();
}

// The frame the constraints describe (no solver): the parent's width, the
// top at the safe area's top plus the top constant, the centre on the safe
// area's centre plus the centring constant.
void placeBannerToast(ToastView::Banner& toast, ui::View& parent) {
    auto& st = bannerToastState();
    auto top = st.topConstraint.lock();
    auto centerX = st.centerXConstraint.lock();
    ui::Rect bounds = parent.bounds();
    ui::EdgeInsets safe = parent.safeAreaInsets();
    double width = bounds.width();
    double safeCenter = bounds.minX() + safe.left + (bounds.width() - safe.left - safe.right) / 2;
    double x = safeCenter + (centerX ? centerX->constant() : 0) - width / 2;
    double y = bounds.minY() + safe.top + (top ? top->constant() : 0);
    // A long message grows the band: its text is never cut (the label keeps 88 points
    // of the width and 32 of the height for the icon and the margins).
    double height = bannerToastHeight;
    if (auto label = toast.descriptionLabel.lock(); label && width > 88) {
        const double needed = label->textSizeFitting(width - 88).height;
        height = std::max(height, std::ceil(needed) + 32);
    }
    toast.setFrame({x, y, width, height});
}

// Animates the parent's layout to the current constants.
// A toast on its way out fades as it slides: gone from sight at once, as a person
// sees it, though it stays in the tree until the slide ends.
void animateBannerToastLayout(const std::shared_ptr<ToastView::Banner>& toast, double duration,
                              std::function<void(bool)> completion, double alpha = 1) {
    auto parent = bannerToastState().currentParentView.lock();
    ui::View::animate(
        duration,
        [toast, parent, alpha] {
            toast->setAlpha(alpha);
            if (!parent) return;
            placeBannerToast(*toast, *parent);
            parent->layoutIfNeeded();
        },
        std::move(completion));
}

} // namespace

ToastView::Banner::Banner(bool error, std::function<void()> done)
    : ui::View(ui::Rect{0, 0, bannerToastLayoutWidth, bannerToastHeight}), isError(error), completion(std::move(done)) {
    loadXIBContent(*this, "ToastView.Banner");
    if (!containerView.lock() || !imageView.lock() || !descriptionLabel.lock()) {
        std::fputs("ToastView.Banner: the layout lacks its outlets\n", stderr);
        std::abort();
    }
    accessibilityTraits |= ui::accessibilityTraitNotice;
    applyLook();
}

ToastView::Banner::Banner(ui::FromNib nib, ui::Rect frame) : ui::View(nib, frame) {}

ToastView::Banner::~Banner() = default;

void ToastView::Banner::applyLook() {
    auto container = containerView.lock();
    applyShadow(*container, ui::Color::black(), 4, 0.5, {0, 0});
    container->setBackgroundColor(isError ? bannerToastRGB(225, 88, 77) : bannerToastRGB(61, 179, 158));
    container->layer().borderWidth = 1;
    container->layer().borderColor = isError ? bannerToastRGB(188, 78, 77) : bannerToastRGB(57, 161, 143);
    // White where it reads on the band's colour, else near-black (the success green is too light for white).
    const ui::Color ink = readableInk(isError ? bannerToastRGB(225, 88, 77) : bannerToastRGB(61, 179, 158));
    descriptionLabel.lock()->textColor = ink;
    auto icon = ui::Image::named(isError ? "Info" : "Ok");
    imageView.lock()->image = icon ? tinted(*icon, ink) : nullptr;
}

void ToastView::Banner::layoutSubviews() {
    ui::View::layoutSubviews();
    // The layout's content fills the toast.
    for (auto& sub : subviews())
        if (sub->accessibilityIdentifier == "XIBView") sub->setFrame(bounds());
}

namespace {

// The banner at the top of its host's safe area, as wide as the host, its top
// `top` points from the safe area's.
void attachBanner(const std::shared_ptr<ToastView::Banner>& toast, const std::shared_ptr<ui::View>& host, double top) {
    auto& st = bannerToastState();
    host->addSubview(toast);
    auto width = layout::scaled(toast->widthAnchor(), host->widthAnchor(), 1, 0);
    auto topConstraint = layout::equal(toast->topAnchor(), host->safeAreaTopAnchor(), top);
    auto centerX = layout::equal(toast->centerXAnchor(), host->safeAreaCenterXAnchor());
    layout::activate({width, topConstraint, centerX});
    st.currentParentView = host;
    st.topConstraint = topConstraint;
    st.centerXConstraint = centerX;
    st.widthConstraint = width;
    placeBannerToast(*toast, *host);
    host->layoutIfNeeded();
}

} // namespace

// A banner whose host leaves the window (a sheet dismissed right after it
// told its outcome) moves onto what lies on top then, so it is still read.
void ToastView::Banner::didMoveToWindow() {
    if (window() || !superview()) return;
    // Held here: the host that left may be let go of with the banner in it.
    dispatch::Queue::main()->async([toast = std::static_pointer_cast<Banner>(shared_from_this())] {
        auto& st = bannerToastState();
        if (st.currentToast.lock() != toast || toast->window()) return;
        auto host = defaultToastHost();
        if (!host || !host->window()) return;
        const auto top = st.topConstraint.lock();
        const double resting = top ? top->constant() : 0;
        std::vector<ui::LayoutConstraintPtr> old;
        for (const auto& c : {st.topConstraint.lock(), st.centerXConstraint.lock(), st.widthConstraint.lock()})
            if (c) old.push_back(c);
        ui::LayoutConstraint::deactivate(old);
        toast->removeFromSuperview();
        attachBanner(toast, host, resting);
    });
}

void ToastView::showBanner(const std::string& text, bool animated, bool error, const std::shared_ptr<ui::View>& parent,
                           std::function<void()> done) {
    auto host = parent ? parent : defaultToastHost();
    if (!host) return;
    auto& st = bannerToastState();
    invalidateBannerHideTimer();
    if (auto shown = st.currentToast.lock()) shown->removeFromSuperview();

    auto toast = std::make_shared<Banner>(error, std::move(done));
    st.currentToast = toast;
    std::weak_ptr<ToastView::Banner> weakToast = toast;
    toast->addGestureRecognizer(std::make_shared<ui::PanGestureRecognizer>([weakToast](ui::GestureRecognizer& g) {
        if (auto t = weakToast.lock()) t->handlePanGesture(static_cast<ui::PanGestureRecognizer&>(g));
    }));
    toast->addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>([weakToast](ui::GestureRecognizer&) {
        if (auto t = weakToast.lock()) t->handleTapGesture();
    }));
    toast->descriptionLabel.lock()->setText(text);

    attachBanner(toast, host, -300);
    auto top = st.topConstraint.lock();
    top->setConstant(0);
    animateBannerToastLayout(toast, animated ? Banner::slideDuration : 0, [weakToast, animated](bool) {
        auto t = weakToast.lock();
        // A toast already hidden or replaced gets no timer: it would hide the next one.
        if (!t || bannerToastState().currentToast.lock() != t) return;
        bannerToastState().hideTimer =
            dispatch::Timer::scheduled(dispatch::Queue::main(), Banner::displayDuration, false,
                                       [animated](dispatch::Timer&) { ToastView::hideBannerWithSender(fnd::Value(animated)); });
    });
}

void ToastView::hideBanner(bool animated) {
    invalidateBannerHideTimer();
    auto toast = bannerToastState().currentToast.lock();
    if (!toast) return;
    if (auto top = bannerToastState().topConstraint.lock()) top->setConstant(-200);
    std::weak_ptr<ToastView::Banner> weakToast = toast;
    animateBannerToastLayout(
        toast, animated ? Banner::slideDuration : 0,
        [weakToast](bool) {
            if (auto t = weakToast.lock()) finishBanner(t);
        },
        0);
}

void ToastView::hideBannerWithSender(const std::optional<fnd::Value>& userInfo) {
    bool animated = true;
    if (userInfo)
        if (auto flag = userInfo->asBool()) animated = *flag;
    hideBanner(animated);
}

void ToastView::Banner::handleTapGesture() { hideBanner(true); }

void ToastView::Banner::handlePanGesture(ui::PanGestureRecognizer& pan) {
    auto& st = bannerToastState();
    auto centerX = st.centerXConstraint.lock();
    auto parent = st.currentParentView.lock();
    auto self = std::static_pointer_cast<Banner>(shared_from_this());
    if (!centerX || !parent || st.currentToast.lock() != self) return;
    switch (pan.state()) {
    case ui::GestureRecognizer::State::possible:
    case ui::GestureRecognizer::State::began:
    case ui::GestureRecognizer::State::changed:
        centerX->setConstant(pan.translation().x);
        placeBannerToast(*this, *parent);
        parent->layoutIfNeeded();
        return;
    case ui::GestureRecognizer::State::ended:
    case ui::GestureRecognizer::State::cancelled:
    case ui::GestureRecognizer::State::failed: break;
    }
    const double velocity = pan.velocity().x;
    // Twice the width it is shown over: out of sight at either side.
    const double screenWidth = parent->bounds().width();
    bool thrown = true;
    if (velocity >= throwVelocity) {
        invalidateBannerHideTimer();
        centerX->setConstant(2 * screenWidth);
    } else if (velocity < -throwVelocity) {
        invalidateBannerHideTimer();
        centerX->setConstant(-2 * screenWidth);
    } else {
        centerX->setConstant(0);
        thrown = false;
    }
    std::weak_ptr<ToastView::Banner> weakToast = self;
    animateBannerToastLayout(self, throwDuration, [weakToast, thrown](bool) {
        if (!thrown) return;
        if (auto t = weakToast.lock()) finishBanner(t);
    });
}

void ToastView::finishBanner(const std::shared_ptr<Banner>& toast) {
    auto& st = bannerToastState();
    // A toast that was replaced meanwhile is already gone; the current one is not its to end.
    if (st.currentToast.lock() != toast) return;
    if (auto done = std::move(toast->completion)) {
        toast->completion = nullptr;
        done();
    }
    toast->removeFromSuperview();
    if (st.currentToast.lock() != toast) return; // the completion showed another one
    st.currentParentView.reset();
    st.centerXConstraint.reset();
    st.hideTimer.reset();
    st.topConstraint.reset();
    st.currentToast.reset();
}

std::shared_ptr<ToastView::Banner> ToastView::currentBanner() { return bannerToastState().currentToast.lock(); }
std::shared_ptr<ui::View> ToastView::bannerParentView() { return bannerToastState().currentParentView.lock(); }
ui::LayoutConstraintPtr ToastView::bannerTopConstraint() { return bannerToastState().topConstraint.lock(); }
ui::LayoutConstraintPtr ToastView::bannerCenterXConstraint() { return bannerToastState().centerXConstraint.lock(); }
std::shared_ptr<dispatch::Timer> ToastView::bannerHideTimer() { return bannerToastState().hideTimer.lock(); }

void ToastView::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNibFor<Banner>("ToastView.Banner", [](Banner& owner) {
        // The band and its text follow the width the toast is shown at (its parent's).
        auto root = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 0, bannerToastLayoutWidth, bannerToastHeight});
        auto container =
            std::make_shared<ui::View>(ui::fromNib, ui::Rect{8, 8, bannerToastLayoutWidth - 16, bannerToastHeight - 16});
        container->autoresizingMask = ui::flexibleSize;
        container->layer().cornerRadius = 8;
        auto icon = std::make_shared<ui::ImageView>(ui::fromNib, ui::Rect{16, 20, 24, 24});
        icon->contentMode = ui::ContentMode::scaleAspectFit;
        auto label =
            std::make_shared<ui::Label>(ui::fromNib, ui::Rect{56, 8, bannerToastLayoutWidth - 88, bannerToastHeight - 32});
        label->autoresizingMask = ui::flexibleSize;
        label->accessibilityIdentifier = "ToastView.Banner.description";
        label->font = latoFont(LatoFace::medium, 14);
        label->textColor = ui::Color::white();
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
