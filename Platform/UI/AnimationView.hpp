#pragma once
// The vector-animation player: an animation is read from its JSON (frame
// rate "fr", in and out frames "ip"/"op", size "w"/"h", its layers); the view
// plays it on the dispatcher clock with a loop mode and speed, reports its
// progress and calls the completion when a play ends (true) or is stopped
// (false). The renderer draws the frame of the moment, placed by the view's
// content mode (rlottie underneath, kept out of this header).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Foundation/Result.hpp"
#include "Platform/UI/Bitmap.hpp"
#include "Platform/UI/View.hpp"

namespace ui {

struct PremultipliedFrame {
    int width = 0, height = 0;
    std::vector<std::uint32_t> argb;
};

struct UI_EXPORT VectorAnimation {
    std::string name;
    double frameRate = 30, inFrame = 0, outFrame = 0;
    Size size;
    double duration() const { return frameRate > 0 ? (outFrame - inFrame) / frameRate : 0; }

    // What draws its frames: none for an animation whose layers cannot be
    // drawn (it still plays, and shows nothing).
    struct Frames;
    std::shared_ptr<Frames> frames;
    bool drawable() const { return frames != nullptr; }
    // The frame (inFrame … outFrame) in width × height pixels, straight RGBA;
    // empty when it is not drawable or the size is not positive.
    Bitmap render(double frame, int width, int height) const;
    // The whole frame render() draws for a frame of the moment.
    long long frameIndex(double frame) const;
    // A frame as premultiplied ARGB words, rows without gaps, as the
    // renderer draws it; the last one is kept, so the same frame at the same
    // size again (a shot, the look check, a window's next picture) is not
    // drawn again.
    using Premultiplied = PremultipliedFrame;
    std::shared_ptr<const Premultiplied> renderPremultiplied(double frame, int width, int height) const;

    // Bounds on what is read: a larger or longer animation is refused.
    static constexpr std::size_t maximumBytes = 8 << 20;
    static constexpr double maximumSide = 4096;
    static constexpr double maximumFrames = 36000; // twenty minutes at 30 fps
    static constexpr std::size_t maximumLayers = 2000;
    // The largest side, in pixels, a frame is drawn at.
    static constexpr int maximumPixels = 2048;

    static constexpr const char* errorDomain = "UI.Animation";
    static fnd::Result<VectorAnimation> fromJSON(const std::string& json, std::string name = {});
    // The shared animation cache: animations registered by name (the
    // application's bundled files are registered at start-up or read from
    // the resources folder given to setResourcesFolder).
    static void registerNamed(const std::string& name, const std::string& json);
    static void setResourcesFolder(const std::string& folder);
    static std::shared_ptr<const VectorAnimation> named(const std::string& name);
    static void removeAllNamed();
};

enum class AnimationLoopMode { playOnce, loop, autoReverse };

class UI_EXPORT AnimationView : public View {
public:
    using View::View;
    AnimationView() = default;
    explicit AnimationView(const std::string& animationName) { setAnimationNamed(animationName); }
    ~AnimationView() override;

    std::shared_ptr<const VectorAnimation> animation() const { return animation_; }
    void setAnimation(std::shared_ptr<const VectorAnimation> a);
    // Logs and shows nothing when no animation of that name exists.
    void setAnimationNamed(const std::string& name);

    AnimationLoopMode loopMode = AnimationLoopMode::playOnce;
    double animationSpeed = 1;
    // Also what a pause on going to the background keeps.
    bool backgroundBehaviorPauseAndRestore = true;

    void play(std::function<void(bool finished)> completion = {});
    void pause();
    void stop();
    bool isAnimationPlaying() const { return playing_; }
    // 0 … 1 of the current cycle, read from the clock.
    double currentProgress() const;
    void setCurrentProgress(double p);
    double currentFrame() const;

    Size intrinsicContentSize() const override { return animation_ ? animation_->size : Size{-1, -1}; }
    std::vector<std::string> stateFlags() const override;

private:
    void finish(bool finished);
    std::shared_ptr<const VectorAnimation> animation_;
    bool playing_ = false;
    double startUptime_ = 0, startProgress_ = 0, pausedProgress_ = 0;
    std::function<void(bool)> completion_;
    std::shared_ptr<int> generation_ = std::make_shared<int>(0);
};

} // namespace ui
