/*
 * Plays a list of images by assigning each in turn to the inherited image, with a parallel list of
 * delays. Playback is a chain of one-shot callbacks on the main queue, each showing one frame and
 * scheduling the next. Loading new frames stops that chain and rewinds, so playing needs a new
 * start.
 */
#include "Platform/UI/AnimatedImageView.hpp"

#include "Platform/Dispatch/Dispatch.hpp"

namespace ui {

AnimatedImageView::~AnimatedImageView() = default;

void AnimatedImageView::setAnimatedFrames(const AnimatedFrames& frames, double scale) {
    stopAnimating();
    frames_.clear();
    delays_.clear();
    for (std::size_t i = 0; i < frames.frames.size(); ++i) {
        frames_.push_back(Image::withBitmap(std::make_shared<const Bitmap>(frames.frames[i]), scale));
        // A missing or non-positive delay becomes 0.1: three frames with delays 0.05 and 0 get
        // 0.05, 0.1 and 0.1.
        delays_.push_back(i < frames.delays.size() && frames.delays[i] > 0 ? frames.delays[i] : 0.1);
    }
    current_ = 0;
    loops_ = 0;
    finished_ = false;
    image = frames_.empty() ? nullptr : frames_.front();
}

fnd::Result<bool> AnimatedImageView::setImageData(const fnd::Data& bytes, double scale) {
    auto format = ImageCodec::sniff(bytes);
    if (format == ImageFormat::gif) {
        auto frames = ImageCodec::decodeFrames(bytes);
        if (frames.isFailure()) return frames.error();
        setAnimatedFrames(frames.value(), scale);
        return true;
    }
    auto decoded = ImageCodec::decode(bytes);
    if (decoded.isFailure()) return decoded.error();
    AnimatedFrames single;
    single.frames.push_back(std::move(decoded).value());
    single.delays.push_back(0);
    setAnimatedFrames(single, scale);
    return true;
}

void AnimatedImageView::startAnimating() {
    if (animating_ || frames_.size() < 2) return;
    if (finished_) {
        // A finished animation plays again from the start.
        finished_ = false;
        loops_ = 0;
        current_ = 0;
        image = frames_.front();
    }
    animating_ = true;
    // Outdates a callback still waiting from before a quick stop and start; otherwise two chains
    // would advance the frames together.
    ++*generation_;
    scheduleNext();
}

void AnimatedImageView::stopAnimating() {
    animating_ = false;
    ++*generation_;
}

void AnimatedImageView::scheduleNext() {
    std::weak_ptr<View> weak = weak_from_this();
    std::weak_ptr<int> generation = generation_;
    int mine = *generation_;
    // Weak captures let the view be destroyed while a callback waits.
    dispatch::Queue::main()->asyncAfter(delays_[current_], [weak, generation, mine] {
        auto g = generation.lock();
        auto self = std::static_pointer_cast<AnimatedImageView>(weak.lock());
        if (!g || !self || *g != mine || !self->animating_) return;
        std::size_t next = self->current_ + 1;
        if (next == self->frames_.size()) {
            ++self->loops_;
            // With three frames and a loopCount of 2, the second pass ends with loops_ at 2 and
            // index 2 still showing.
            if (self->loopCount > 0 && self->loops_ >= self->loopCount) {
                self->animating_ = false;
                self->finished_ = true;
                return; // stays on the last frame
            }
            next = 0;
        }
        self->current_ = next;
        self->image = self->frames_[next];
        // Runs after current_ moves, so the wait is the new frame's own delay.
        self->scheduleNext();
    });
}

std::vector<std::string> AnimatedImageView::stateFlags() const {
    if (animating_) return {"animating"};
    return {};
}

} // namespace ui
