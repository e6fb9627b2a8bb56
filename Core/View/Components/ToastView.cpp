/*
 * Shows a message box that slides up over a host view, waits and fades, using one set of views and
 * one state record. show() picks the host, raises the generation, restyles the views and starts
 * the slide; the end of the slide schedules the dismissal, whose fade ends in toastGoesAway(). A
 * tap takes a shorter path to that same last step. Callbacks carry the generation they were made
 * for, because the shared views may belong to a newer toast by the time they run.
 */
#include "Core/View/Components/ToastView.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "Core/Helper/AssetColor.hpp"
#include "Core/View/Components/PartialScreenSheet.hpp"
#include "Core/View/Components/ReadableInk.hpp"
#include "Core/View/Components/ShadowStyle.hpp"
#include "Core/View/Components/StyleApplication.hpp"
#include "Core/View/Components/TitleMedium.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/ViewController.hpp"
#include "Platform/UI/Window.hpp"

namespace drovo {

namespace {

using ToastType = ToastView::ToastType;

// What the showings share. The views are made once and reused, while the host, completion,
// constraints and tapped flag are replaced by each show().
struct ToastState {
    std::shared_ptr<ui::View> box;
    std::shared_ptr<ui::StackView> stack;
    std::shared_ptr<TitleMedium> label;
    std::shared_ptr<ui::ImageView> icon;
    std::shared_ptr<ui::TapGestureRecognizer> tap;
    // Weak, so the toast does not keep a closed screen's view alive.
    std::weak_ptr<ui::View> host;
    std::function<void()> completion;
    // Everything to switch off before the box moves to another host, the resting constraint
    // included.
    std::vector<ui::LayoutConstraintPtr> constraints;
    // Left inactive until the slide, then pulls the box up to its final place.
    ui::LayoutConstraintPtr restingConstraint;
    // The showing on screen; older ones' pending steps compare and stop.
    std::uint64_t generation = 0;
    // Set by a tap, so the timed dismissal leaves the fading to the tap's own animation.
    bool tapped = false;
};

// Made on first use and kept for the process, as the platform's class-level views.
ToastState& toastState() {
    // Never deleted, so the references that animation blocks capture stay valid however late they
    // run.
    static auto* state = new ToastState();
    return *state;
}

// Turns 0 to 255 components into 0 to 1: 250, 233, 225 becomes about 0.98, 0.91, 0.88.
ui::Color toastRGB(int r, int g, int b) { return {r / 255.0, g / 255.0, b / 255.0}; }

bool isMarketsToast(ToastType type) { return type == ToastType::marketsSuccess || type == ToastType::marketsError; }

// Must be paired with toastTextColor(), which makes the same split of types. Error and neutral
// leave the switch and share the colour at the end.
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

// Meant for the two market types only: anything but marketsSuccess gets the error icon, so show()
// checks the type first.
const char* toastIconName(ToastType type) {
    return type == ToastType::marketsSuccess ? "markets_toast_success_icon" : "markets_toast_error_icon";
}

void makeToastViews(ToastState& st) {
    // The box is made first and stands for the whole set: if it exists, so do the others.
    if (st.box) return;
    st.box = std::make_shared<ui::View>();
    st.box->accessibilityIdentifier = "ToastView";
    st.stack = std::make_shared<ui::StackView>();
    st.label = std::make_shared<TitleMedium>();
    st.icon = std::make_shared<ui::ImageView>();
    st.tap = std::make_shared<ui::TapGestureRecognizer>([](ui::GestureRecognizer&) { ToastView::handleTapGesture(); });
}

// The host when none is given.
std::shared_ptr<ui::View> defaultToastHost() {
    auto window = ui::Application::shared().keyWindow();
    auto root = window ? window->rootViewController() : nullptr;
    if (!root) return nullptr;
    // A sheet only covers part of the screen: the toast goes behind it, on the root.
    auto presented = root->presentedViewController();
    // Something presented in full covers the root's view, so the toast must go on that instead to
    // be seen.
    if (presented && !std::dynamic_pointer_cast<PartialScreenSheet>(presented)) return presented->view();
    return root->view();
}

// The frames the constraints describe (no solver): 16 from each side up to
// 500 wide and centred, the bottom 60 below the host (start) or 10 above its
// safe area (resting), the height that of the wrapped text or the icon plus 16
// above and below.
void placeToast(ToastState& st, ui::View& host, bool resting) {
    ui::Rect bounds = host.bounds();
    // A host 375 wide gives 343, one 600 wide gives 500 with 50 left on each side, and one under
    // 32 gives 0 instead of a negative width.
    double width = std::max(0.0, std::min(bounds.width() - 32, 500.0));
    // The icon counts only when it is in the stack and has an image, so the stack must be filled
    // before this runs.
    bool hasIcon = st.icon->superview() == st.stack && st.icon->image;
    double iconSide = hasIcon ? st.icon->image->size().width : 0;
    // With a box of 343, an icon of 24 and spacing of 16, the text gets 343 - 32 - 40 = 271. The
    // minimum of 1 keeps the measuring width positive.
    double textWidth = std::max(1.0, width - 32 - (hasIcon ? iconSide + st.stack->spacing : 0));
    // The text wrapped word by word at the label's width: all its lines.
    const double textHeight = std::max(st.label->textSizeFitting(textWidth).height, st.label->intrinsicContentSize().height);
    double contentHeight = std::max(textHeight, iconSide);
    double height = contentHeight + 32;
    // For a host 800 high with a bottom inset of 34, the box's bottom edge starts at 860 and comes
    // to rest at 756.
    double bottom = resting ? bounds.maxY() - host.safeAreaInsets().bottom - 10 : bounds.maxY() + 60;
    st.box->setFrame({bounds.minX() + (bounds.width() - width) / 2, bottom - height, width, height});
    st.stack->setFrame({16, 16, width - 32, contentHeight});
    if (hasIcon) st.icon->setFrame({0, (contentHeight - iconSide) / 2, iconSide, iconSide});
    st.label->setFrame({hasIcon ? iconSide + st.stack->spacing : 0, 0, textWidth, contentHeight});
}

// Last step of both the timed and the tapped ending. It does nothing for an older showing or a box
// already removed, so being reached twice for one toast is harmless.
void toastGoesAway(std::uint64_t generation) {
    auto& st = toastState();
    if (generation != st.generation || !st.box->superview()) return;
    // Moved out before the call, and cleared because a moved-from function may still hold
    // something. The completion runs while the box is still in its host, so currentToast() still
    // returns it there.
    if (auto completion = std::move(st.completion)) {
        st.completion = nullptr;
        completion();
        if (generation != st.generation) return; // the completion showed another toast
    }
    st.label->removeFromSuperview();
    st.icon->removeFromSuperview();
    st.stack->removeFromSuperview();
    st.box->removeFromSuperview();
    // Released here so that no constraint still ties the box to the old host.
    ui::LayoutConstraint::deactivate(st.constraints);
    st.constraints.clear();
    st.completion = nullptr;
}

// Called when the slide has ended, so the display time does not include it. The state is checked
// again after the wait, since a tap or a new toast may have come meanwhile.
void scheduleToastDismissal(std::uint64_t generation) {
    dispatch::Queue::main()->asyncAfter(ToastView::displayDuration, [generation] {
        auto& st = toastState();
        if (generation != st.generation || st.tapped || !st.box->superview()) return;
        // Touches stay allowed during this fade, so a tap can still take over.
        ui::View::animate(
            ToastView::fadeDuration, 0, ui::animationCurveEaseOut | ui::animationAllowUserInteraction,
            [&st] { st.box->setAlpha(0.05); },
            [generation](bool finished) {
                // A fade that was interrupted leaves the removal to whatever interrupted it.
                if (finished) toastGoesAway(generation);
            });
    });
}

} // namespace

void ToastView::show(const std::string& message, ToastType type, const std::shared_ptr<ui::View>& givenHost,
                     std::function<void()> completion) {
    auto host = givenHost ? givenHost : defaultToastHost();
    // A scrolling host (a list screen's table) would tie the box to its
    // content, not to what shows of it: the box goes on the view around it.
    while (host && std::dynamic_pointer_cast<ui::ScrollView>(host) && host->superview()) host = host->superview();
    // Returns before any state is touched, so a toast already on screen carries on with its own
    // completion and timer.
    if (!host) return;
    auto& st = toastState();
    makeToastViews(st);
    // Raised before anything else changes, so callbacks of the previous showing no longer match.
    const std::uint64_t generation = ++st.generation;
    st.tapped = false;
    st.host = host;
    // Overwrites the completion of a toast still on screen, which is why that one never runs.
    st.completion = std::move(completion);

    auto& box = *st.box;
    box.setUserInteractionEnabled(true);
    // Starts invisible, also when the box was already showing; the slide brings it back to 1.
    box.setAlpha(0);
    box.setBackgroundColor(toastBackground(type));
    box.layer().cornerRadius = 10;
    applyShadowStyle(box, isMarketsToast(type) ? ShadowStyle::elevated() : ShadowStyle::none());

    st.stack->axis = ui::StackView::Axis::horizontal;
    st.stack->alignment = ui::StackView::Alignment::center;
    st.stack->spacing = 16;
    st.stack->setClipsToBounds(true);

    st.label->setUserInteractionEnabled(false);
    st.label->textColor = toastTextColor(type);
    st.label->textAlignment = ui::TextAlignment::center;
    st.label->setText(message);
    st.label->setClipsToBounds(true);
    st.label->numberOfLines = 0;
    st.icon->contentMode = ui::ContentMode::scaleAspectFill;

    // The old constraints may refer to another host, so they go before the box is moved.
    ui::LayoutConstraint::deactivate(st.constraints);
    st.constraints.clear();
    // Loops over a copy, because removing a view changes the stack's own list.
    for (auto& arranged : std::vector(st.stack->arrangedSubviews())) {
        st.stack->removeArrangedSubview(arranged);
        arranged->removeFromSuperview();
    }
    host->addSubview(st.box); // a box already there comes to the front
    if (st.stack->superview() != st.box) st.box->addSubview(st.stack);

    if (isMarketsToast(type)) {
        st.icon->image = ui::Image::named(toastIconName(type));
        // If the image can't be found, the toast shows text alone and the label takes the full
        // width, matching the test in placeToast().
        if (st.icon->image) {
            st.constraints.push_back(st.icon->heightAnchor().constraintEqualTo(st.icon->widthAnchor()));
            st.stack->addArrangedSubview(st.icon);
        }
    } else {
        st.icon->image = nullptr;
    }
    st.stack->addArrangedSubview(st.label);

    auto required = [](ui::LayoutConstraintPtr c, float priority = ui::LayoutPriority::required) {
        c->priority = priority;
        return c;
    };
    // Just below required, so that on a wide host the 500 limit and the centring win. At 600 wide
    // these two would ask for 568, and they give way.
    st.constraints.push_back(required(box.leadingAnchor().constraintEqualTo(host->leadingAnchor(), 16), 999));
    st.constraints.push_back(required(box.trailingAnchor().constraintEqualTo(host->trailingAnchor(), -16), 999));
    st.constraints.push_back(box.widthAnchor().constraintLessThanOrEqualToConstant(500));
    st.constraints.push_back(box.centerXAnchor().constraintEqualTo(host->centerXAnchor()));
    // The starting place below the host. Its priority of 750 lets the required resting constraint
    // override it later without switching it off.
    st.constraints.push_back(required(box.bottomAnchor().constraintEqualTo(host->bottomAnchor(), 60), 750));
    st.constraints.push_back(st.stack->leadingAnchor().constraintEqualTo(box.leadingAnchor(), 16));
    st.constraints.push_back(st.stack->trailingAnchor().constraintEqualTo(box.trailingAnchor(), -16));
    st.constraints.push_back(st.stack->topAnchor().constraintEqualTo(box.topAnchor(), 16));
    st.constraints.push_back(st.stack->bottomAnchor().constraintEqualTo(box.bottomAnchor(), -16));
    ui::LayoutConstraint::activate(st.constraints);
    // Created after the activation above, so it stays inactive for now, but is kept in the list so
    // that it is switched off with the rest.
    st.restingConstraint = box.bottomAnchor().constraintEqualTo(host->safeAreaBottomAnchor(), -10);
    st.constraints.push_back(st.restingConstraint);

    box.addGestureRecognizer(st.tap);
    placeToast(st, *host, false);
    // Settles the starting place before the animation, otherwise the slide could begin from
    // wherever the box was last.
    host->layoutIfNeeded();

    // Held weakly, so that the animation does not keep the host alive.
    std::weak_ptr<ui::View> weakHost = host;
    ui::View::animate(
        appearanceDuration, 0, ui::animationCurveEaseIn,
        [&st, weakHost] {
            // Constraint and frame change together, so that both describe the same resting place.
            st.restingConstraint->setActive(true);
            st.box->setAlpha(1);
            if (auto h = weakHost.lock()) {
                placeToast(st, *h, true);
                h->layoutIfNeeded();
            }
        },
        [generation](bool finished) {
            // The display time starts only after a finished slide that still belongs to the
            // current toast.
            if (finished && generation == toastState().generation) scheduleToastDismissal(generation);
        });
}

void ToastView::handleTapGesture() {
    auto& st = toastState();
    // The box is null until the first toast, so a call before then does nothing.
    if (!st.box || !st.box->superview()) return;
    st.tapped = true;
    const std::uint64_t generation = st.generation;
    // Unlike the timed fade, this one removes the toast even if it is interrupted. The generation
    // is taken before the fade, so a toast shown meanwhile is left alone.
    ui::View::animate(
        fadeDuration, 0, ui::animationCurveEaseOut, [&st] { st.box->setAlpha(0); },
        [generation](bool) { toastGoesAway(generation); });
}

// Follows the box's place in the view tree, so a toast that is still fading counts as on screen.
std::shared_ptr<ui::View> ToastView::currentToast() {
    auto& st = toastState();
    return st.box && st.box->superview() ? st.box : nullptr;
}

// Not cleared when the toast goes away; it becomes null once the host itself is destroyed.
std::shared_ptr<ui::View> ToastView::hostView() { return toastState().host.lock(); }

} // namespace drovo
