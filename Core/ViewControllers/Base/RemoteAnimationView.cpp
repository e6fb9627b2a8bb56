/*
 * Downloads vector animations, keeps them in a process-wide map by address and plays the one that
 * suits the view's appearance. configure() stores a closure that picks the address from the traits
 * and runs it at once; traitCollectionDidChange() runs it again. Each run numbers its request in
 * load(), and the answer returns on the main queue, reaching show() only if its number is still
 * the newest. The map is shared between views and touched only under its mutex. A shared_ptr must
 * own the view before configure() is called.
 */
#include "Core/ViewControllers/Base/RemoteAnimationView.hpp"
#include "Core/View/Layout.hpp"

#include <map>
#include <mutex>

#include "Core/Manager/Logger.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Http/URLSession.hpp"
#include "Platform/UI/AnimationView.hpp"

namespace drovo {

namespace {
using AnimationLoaded = std::function<void(std::shared_ptr<const ui::VectorAnimation>)>;

// The process-wide session and animation cache of remote animations.
struct RemoteAnimationCache {
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<const ui::VectorAnimation>> animations;
    std::shared_ptr<http::URLSession> session = http::URLSession::make(http::URLSessionConfiguration::defaultConfiguration());
};

RemoteAnimationCache& remoteAnimationCache() {
    // Never deleted, so a download that ends while the process exits still finds the mutex and the
    // map.
    static auto* cache = new RemoteAnimationCache();
    return *cache;
}

// Delivers on the main queue: the cached animation, or the downloaded one (none on failure).
void loadRemoteAnimation(const fnd::URL& url, AnimationLoaded loaded) {
    auto& cache = remoteAnimationCache();
    const std::string key = url.absoluteString();
    {
        std::lock_guard lock(cache.mutex);
        if (auto found = cache.animations.find(key); found != cache.animations.end()) {
            // A hit is also delivered through the queue, so the callback runs later and outside
            // the lock, just as after a download.
            dispatch::Queue::main()->async([animation = found->second, loaded] { loaded(animation); });
            return;
        }
    }
    auto task = cache.session->dataTask(
        http::URLRequest(url), [key, loaded](std::optional<http::Bytes> body, std::optional<http::HTTPURLResponse> response,
                                             std::optional<fnd::Error> error) {
            std::shared_ptr<const ui::VectorAnimation> animation;
            // A reply without an error can still be a 404, so only statuses 200 to 299 go on to
            // the parser.
            const bool ok = !error && body && response && response->statusCode() >= 200 && response->statusCode() < 300;
            if (ok) {
                auto parsed = ui::VectorAnimation::fromJSON(http::toString(*body), key);
                if (parsed.isSuccess()) animation = std::make_shared<const ui::VectorAnimation>(parsed.value());
            }
            if (animation) {
                auto& shared = remoteAnimationCache();
                std::lock_guard lock(shared.mutex);
                // Only parsed animations are stored; after a failure the next load of the address
                // asks the network again.
                shared.animations[key] = animation;
            } else {
                Logger::log("Animation not loaded from " + key);
            }
            dispatch::Queue::main()->async([animation, loaded] { loaded(animation); });
        });
    task->resume();
}
} // namespace

RemoteAnimationView::RemoteAnimationView(ui::Rect frame) : ui::View(frame), animationView(std::make_shared<ui::AnimationView>()) {
    layout::fill(animationView, *this);
}

RemoteAnimationView::RemoteAnimationView(ui::FromNib nib, ui::Rect frame)
    : ui::View(nib, frame), animationView(std::make_shared<ui::AnimationView>()) {
    layout::fill(animationView, *this);
}

RemoteAnimationView::~RemoteAnimationView() = default;

void RemoteAnimationView::configure(const RemoteLottieViewModel& model) {
    // The view owns traitProvider, so a strong capture would keep the view alive through its own
    // member.
    std::weak_ptr<ui::View> weak = weak_from_this();
    traitProvider = [weak, model](const ui::TraitCollection& traits) {
        auto self = std::static_pointer_cast<RemoteAnimationView>(weak.lock());
        if (!self) return;
        self->load(traits.userInterfaceStyle == ui::UserInterfaceStyle::dark ? model.darkURL : model.lightURL);
    };
    // Without this first run nothing would load until the appearance changed.
    traitProvider(traitCollection());
}

void RemoteAnimationView::load(const fnd::URL& url) {
    // If configure() starts load 1 and a switch to dark starts load 2, the answer to 1 finds the
    // counter at 2 and is dropped, however late it comes.
    const auto generation = ++loadGeneration_;
    auto self = std::static_pointer_cast<RemoteAnimationView>(shared_from_this());
    // The load holds the view until it ends; a superseded one shows nothing.
    loadRemoteAnimation(url, [self, generation](std::shared_ptr<const ui::VectorAnimation> animation) {
        if (generation != self->loadGeneration_) return;
        self->show(std::move(animation));
    });
}

void RemoteAnimationView::show(std::shared_ptr<const ui::VectorAnimation> animation) {
    animationView->setAnimation(std::move(animation));
    // shouldLoop is read here, so a change made while an animation plays counts from the next one
    // shown.
    animationView->loopMode = shouldLoop ? ui::AnimationLoopMode::loop : ui::AnimationLoopMode::playOnce;
    animationView->play();
}

void RemoteAnimationView::traitCollectionDidChange(const ui::TraitCollection& previous) {
    ui::View::traitCollectionDidChange(previous);
    if (traitProvider) traitProvider(traitCollection());
}

void RemoteAnimationView::layoutSubviews() {
    ui::View::layoutSubviews();
    animationView->setFrame(bounds());
}

void RemoteAnimationView::removeAllCachedAnimations() {
    auto& cache = remoteAnimationCache();
    std::lock_guard lock(cache.mutex);
    // A download still running puts its animation back into the map when it ends.
    cache.animations.clear();
}

} // namespace drovo
