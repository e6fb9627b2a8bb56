#include "Platform/UI/AnimationView.hpp"

#include <cmath>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Foundation/JsonParser.hpp"
#include "Platform/Foundation/LogSink.hpp"

namespace ui {

namespace {
struct Cache {
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<const VectorAnimation>> animations;
    std::string folder;
};
Cache& cache() {
    static Cache* c = new Cache;
    return *c;
}
fnd::Error animationError(long code, const std::string& message) {
    return fnd::Error(VectorAnimation::errorDomain, code, {{fnd::Error::localizedDescriptionKey, fnd::Value(message)}});
}
} // namespace

fnd::Result<VectorAnimation> VectorAnimation::fromJSON(const std::string& json, std::string name) {
    auto parsed = fnd::json::parse(json);
    if (parsed.isFailure()) return animationError(1, "animation JSON could not be read: " + parsed.error().localizedDescription());
    const fnd::Value& root = parsed.value();
    if (!root.isObject()) return animationError(1, "animation JSON is not an object");
    auto number = [&](const char* key) -> std::optional<double> {
        const fnd::Value* v = root.find(key);
        return v ? v->asDouble() : std::nullopt;
    };
    auto fr = number("fr"), ip = number("ip"), op = number("op");
    if (!fr || !ip || !op || *fr <= 0 || *op < *ip)
        return animationError(2, "animation JSON needs a positive frame rate and in/out frames");
    VectorAnimation a;
    a.name = std::move(name);
    if (const fnd::Value* nm = root.find("nm"); nm && nm->asString() && a.name.empty()) a.name = *nm->asString();
    a.frameRate = *fr;
    a.inFrame = *ip;
    a.outFrame = *op;
    a.size = {number("w").value_or(0), number("h").value_or(0)};
    return a;
}

void VectorAnimation::registerNamed(const std::string& name, const std::string& json) {
    auto a = fromJSON(json, name);
    if (a.isFailure()) {
        fnd::LogSink::write("UI", "animation \"" + name + "\" not registered: " + a.error().localizedDescription());
        return;
    }
    std::lock_guard lock(cache().mutex);
    cache().animations[name] = std::make_shared<const VectorAnimation>(std::move(a).value());
}

void VectorAnimation::setResourcesFolder(const std::string& folder) {
    std::lock_guard lock(cache().mutex);
    cache().folder = folder;
}

std::shared_ptr<const VectorAnimation> VectorAnimation::named(const std::string& name) {
    std::string folder;
    {
        std::lock_guard lock(cache().mutex);
        auto it = cache().animations.find(name);
        if (it != cache().animations.end()) return it->second;
        folder = cache().folder;
    }
    // Names are resource names, not paths.
    if (folder.empty() || name.empty() || name.find('/') != std::string::npos || name.find("..") != std::string::npos) return nullptr;
    std::ifstream in(folder + "/" + name + ".json");
    if (!in) return nullptr;
    std::stringstream text;
    text << in.rdbuf();
    registerNamed(name, text.str());
    std::lock_guard lock(cache().mutex);
    auto it = cache().animations.find(name);
    return it == cache().animations.end() ? nullptr : it->second;
}

void VectorAnimation::removeAllNamed() {
    std::lock_guard lock(cache().mutex);
    cache().animations.clear();
}

AnimationView::~AnimationView() = default;

void AnimationView::setAnimation(std::shared_ptr<const VectorAnimation> a) {
    if (playing_) stop();
    animation_ = std::move(a);
    pausedProgress_ = 0;
}

void AnimationView::setAnimationNamed(const std::string& name) {
    auto a = VectorAnimation::named(name);
    if (!a) fnd::LogSink::write("UI", "no animation named \"" + name + "\"");
    setAnimation(std::move(a));
}

double AnimationView::currentProgress() const {
    if (!playing_ || !animation_ || animation_->duration() <= 0) return pausedProgress_;
    double elapsed = (dispatch::Clock::uptime() - startUptime_) * std::abs(animationSpeed) / animation_->duration();
    double p = startProgress_ + elapsed;
    switch (loopMode) {
    case AnimationLoopMode::playOnce: return std::min(1.0, p);
    case AnimationLoopMode::loop: return std::fmod(p, 1.0);
    case AnimationLoopMode::autoReverse: {
        double cycle = std::fmod(p, 2.0);
        return cycle <= 1 ? cycle : 2 - cycle;
    }
    }
    return p;
}

void AnimationView::setCurrentProgress(double p) {
    pausedProgress_ = std::clamp(p, 0.0, 1.0);
    if (playing_) {
        startProgress_ = pausedProgress_;
        startUptime_ = dispatch::Clock::uptime();
    }
}

double AnimationView::currentFrame() const {
    if (!animation_) return 0;
    return animation_->inFrame + currentProgress() * (animation_->outFrame - animation_->inFrame);
}

void AnimationView::play(std::function<void(bool)> completion) {
    if (playing_) finish(false); // a new play cuts the running one short
    if (!animation_) {
        if (completion) dispatch::Queue::main()->async([completion] { completion(false); });
        return;
    }
    completion_ = std::move(completion);
    playing_ = true;
    startProgress_ = pausedProgress_ >= 1 ? 0 : pausedProgress_;
    startUptime_ = dispatch::Clock::uptime();
    ++*generation_;
    if (loopMode != AnimationLoopMode::playOnce) return;
    double speed = animationSpeed == 0 ? 1 : std::abs(animationSpeed);
    double remaining = (1 - startProgress_) * animation_->duration() / speed;
    std::weak_ptr<View> weak = weak_from_this();
    std::weak_ptr<int> generation = generation_;
    int mine = *generation_;
    dispatch::Queue::main()->asyncAfter(remaining, [weak, generation, mine] {
        auto g = generation.lock();
        auto self = std::static_pointer_cast<AnimationView>(weak.lock());
        if (!g || !self || *g != mine || !self->playing_) return;
        self->pausedProgress_ = 1;
        self->finish(true);
    });
}

void AnimationView::pause() {
    if (!playing_) return;
    pausedProgress_ = currentProgress();
    playing_ = false;
    ++*generation_;
}

void AnimationView::stop() {
    if (!playing_ && !completion_) {
        pausedProgress_ = 0;
        return;
    }
    finish(false);
    pausedProgress_ = 0;
}

void AnimationView::finish(bool finished) {
    if (!finished) pausedProgress_ = currentProgress();
    playing_ = false;
    ++*generation_;
    auto completion = std::move(completion_);
    completion_ = nullptr;
    if (completion) completion(finished);
}

std::vector<std::string> AnimationView::stateFlags() const {
    if (playing_) return {"playing"};
    return {};
}

} // namespace ui
