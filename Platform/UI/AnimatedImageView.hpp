#pragma once
// An image view that plays the frames of an animated image (a GIF) with
// each frame's delay on the dispatcher clock. A loop count of 0 repeats
// forever; otherwise playing stops on the last frame after that many loops.
#include <memory>

#include "Platform/Foundation/Data.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/UI/ImageCodec.hpp"
#include "Platform/UI/ImageView.hpp"

namespace ui {

class UI_EXPORT AnimatedImageView : public ImageView {
public:
    using ImageView::ImageView;
    ~AnimatedImageView() override;

    // Shows the first frame; an animated image starts playing when asked.
    void setAnimatedFrames(const AnimatedFrames& frames, double scale = 1);
    // Decodes GIF (or any image) bytes; on failure the view keeps what it showed.
    fnd::Result<bool> setImageData(const fnd::Data& bytes, double scale = 1);

    int loopCount = 0;
    std::size_t frameCount() const { return frames_.size(); }
    std::size_t currentFrameIndex() const { return current_; }
    // After the last loop it plays again from the first frame.
    void startAnimating();
    // Stays on the frame it shows.
    void stopAnimating();
    bool isAnimating() const { return animating_; }
    int completedLoops() const { return loops_; }

    std::vector<std::string> stateFlags() const override;

private:
    void scheduleNext();
    std::vector<ImagePtr> frames_;
    std::vector<double> delays_;
    std::size_t current_ = 0;
    int loops_ = 0;
    bool animating_ = false, finished_ = false;
    std::shared_ptr<int> generation_ = std::make_shared<int>(0);
};

} // namespace ui
