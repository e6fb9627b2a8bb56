/*
 * Runs a loading overlay by counting. Calls to show and hide are passed to the main queue, and the
 * counter changes only in the two functions that run there, which is why it has no lock. The first
 * show attaches the view to the key window and fades it in, nested calls just count, and the last
 * hide fades it out. The box and the animation come from the registered layout through weak
 * outlets, locked before use.
 */
#include "Core/View/Components/Feedback/ActivityIndicatorView.hpp"
#include "Core/View/Layout.hpp"

#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Components/Popups/CentredBox.hpp"
#include "Core/View/Components/Shapes/RoundedView.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Foundation/NotificationCenter.hpp"
#include "Platform/UI/AnimationView.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/Screen.hpp"
#include "Platform/UI/Window.hpp"

namespace drovo {

namespace {
// Inline on the main queue, else queued there.
void onMainQueue(std::function<void()> work) {
    // Both tests are needed: the main thread can also be running a block of another queue, and
    // such a call is queued instead of run inline.
    if (dispatch::Queue::isMainThread() && dispatch::Queue::main()->isCurrent()) work();
    else dispatch::Queue::main()->async(std::move(work));
}
} // namespace

const std::shared_ptr<ActivityIndicatorView>& ActivityIndicatorView::shared() {
    // The pointer is allocated and never freed, so the overlay isn't destroyed among the other
    // statics at exit. Initialising a local static is also thread-safe, so first calls from two
    // threads make one overlay.
    static const auto* overlay =
        new std::shared_ptr<ActivityIndicatorView>(std::make_shared<ActivityIndicatorView>(ui::Screen::main().bounds()));
    return *overlay;
}

ActivityIndicatorView::ActivityIndicatorView(ui::Rect frame) : ui::View(frame) {
    loadXIBContent(*this);
    configureAnimation();
    if (auto box = containerView.lock()) applyShadow(*box, ui::Color::black(), 10, 0.2, {0, 0});
}

ActivityIndicatorView::ActivityIndicatorView(ui::FromNib nib, ui::Rect frame) : ui::View(nib, frame) {}

ActivityIndicatorView::~ActivityIndicatorView() = default;

void ActivityIndicatorView::configureAnimation() {
    auto animation = animationView.lock();
    if (!animation) return;
    animation->contentMode = ui::ContentMode::scaleAspectFill;
    animation->loopMode = ui::AnimationLoopMode::loop;
    animation->setBackgroundColor(ui::Color::clear());
}

void ActivityIndicatorView::awakeFromNib() {
    ui::View::awakeFromNib();
    configureAnimation();
    // Done at waking and not in the constructor, where weak_from_this would still be empty. The
    // view holds the observations, so a strong capture in them could keep it alive for good.
    std::weak_ptr<View> weak = weak_from_this();
    for (const char* name : {ui::Notifications::didBecomeActive, ui::Notifications::willEnterForeground})
        observations_.push_back(
            fnd::NotificationCenter::defaultCenter().addObserver(name, nullptr, [weak](const fnd::Notification& n) {
                if (auto self = std::static_pointer_cast<ActivityIndicatorView>(weak.lock()))
                    self->didReceiveNotification(n.name);
            }));
}

void ActivityIndicatorView::didReceiveNotification(const std::string& name) {
    auto animation = animationView.lock();
    if (!animation) return;
    // On a return to the application, entering the foreground comes first and stops the animation;
    // becoming active then starts it.
    if (name == ui::Notifications::didBecomeActive) animation->play();
    else animation->stop();
}

void ActivityIndicatorView::layoutSubviews() {
    ui::View::layoutSubviews();
    // Only the loaded content, known by its identifier, is stretched to the overlay; other
    // subviews keep their frames.
    for (auto& sub : subviews())
        if (sub->accessibilityIdentifier == "XIBView") sub->setFrame(bounds());
}

void ActivityIndicatorView::show(bool allowsInteraction) {
    std::weak_ptr<View> weak = weak_from_this();
    onMainQueue([weak, allowsInteraction] {
        if (auto self = std::static_pointer_cast<ActivityIndicatorView>(weak.lock())) self->showOnMain(allowsInteraction);
    });
}

void ActivityIndicatorView::hide(std::function<void()> completion) {
    std::weak_ptr<View> weak = weak_from_this();
    onMainQueue([weak, completion = std::move(completion)]() mutable {
        // If the overlay is gone by the time this runs, the completion is dropped with the rest of
        // the work.
        if (auto self = std::static_pointer_cast<ActivityIndicatorView>(weak.lock())) self->hideOnMain(std::move(completion));
    });
}

void ActivityIndicatorView::showOnMain(bool allowsInteraction) {
    // Zero or less means hidden or still fading out; both start over from a detached view,
    // attached to whichever window is key now.
    if (counter_ <= 0) {
        removeFromSuperview();
        if (auto animation = animationView.lock()) animation->play();
        setAlpha(0);
        setTransform(ui::AffineTransform::scale(0.8, 0.8));
        // Without a key window nothing is attached, but the show still counts, so its hide stays
        // paired.
        if (auto window = ui::Application::shared().keyWindow()) {
            layout::fill(shared_from_this(), *window);
            layoutIfNeeded();
        }
        ui::View::animate(fadeDuration, [this] {
            setAlpha(1);
            setTransform(ui::AffineTransform::identity());
        });
        counter_ = 0;
    }
    // Inverted because a view with interaction enabled catches the touches itself and keeps them
    // from what lies below. Set outside the branch, so nested shows change it too.
    setUserInteractionEnabled(!allowsInteraction);
    ++counter_;
}

void ActivityIndicatorView::hideOnMain(std::function<void()> completion) {
    // Two shows and two hides take the counter through 1, 2, 1, 0: the first hide returns early
    // below, the second one fades.
    --counter_;
    if (counter_ > 0) {
        if (completion) completion();
        return;
    }
    if (auto animation = animationView.lock()) animation->stop();
    std::weak_ptr<View> weak = weak_from_this();
    ui::View::animate(
        fadeDuration,
        [this] {
            setAlpha(0);
            setTransform(ui::AffineTransform::scale(0.8, 0.8));
        },
        [weak, completion = std::move(completion)](bool) {
            // A lost overlay skips only the removal; the completion still runs.
            auto self = std::static_pointer_cast<ActivityIndicatorView>(weak.lock());
            // A show during the fade keeps the overlay.
            if (self && self->counter_ <= 0) self->removeFromSuperview();
            if (completion) completion();
        });
    // A hide without a show takes the counter to -1; back at 0, the next show counts 1 and a
    // single hide ends it.
    counter_ = 0;
}

void ActivityIndicatorView::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNibFor<ActivityIndicatorView>(
        "ActivityIndicatorView", [](ActivityIndicatorView& owner) {
            auto root = std::make_shared<ui::View>(ui::fromNib);
            auto box = std::make_shared<RoundedView>(ui::fromNib, ui::Rect{145, 372, 100, 100});
            box->setBackgroundColor(ui::Color::white());
            // Leaves a 10-point margin on each side of the 100-point box.
            auto animation = std::make_shared<ui::AnimationView>(ui::Rect{10, 10, 80, 80});
            animation->setAnimationNamed(animationName);
            animation->accessibilityIdentifier = "ActivityIndicatorView.animation";
            box->addSubview(animation);
            // Also adds the box to the root, so there is no addSubview for it here.
            placeCentred(*root, box);
            owner.containerView = box;
            owner.animationView = animation;
            return root;
        });
}

} // namespace drovo
