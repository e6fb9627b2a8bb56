#pragma once
// The application-wide loading overlay: a full-window view with a looping
// animation in a rounded box. Shows and hides nest: a counter of shows not yet
// matched keeps it on screen until the last hide, which fades it out in
// 0.25 s. The fade's end removes the overlay only while no show came in the
// meantime (the counter still 0 or less); the hide's completion runs then in
// any case. Callable from any thread: the work is done on the main queue
// (inline when already there), referring to the overlay weakly.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CoreExport.hpp"
#include "Platform/UI/View.hpp"

namespace ui {
class AnimationView;
}

namespace drovo {

class RoundedView;

class CORE_EXPORT ActivityIndicatorView : public ui::View {
public:
    static constexpr double fadeDuration = 0.25;
    // The animation the layout plays.
    static constexpr const char* animationName = "activity_indicator";

    // Made on first use with the main screen's bounds, kept for the process.
    static const std::shared_ptr<ActivityIndicatorView>& shared();

    // Loads the layout, configures the animation and shadows the box.
    explicit ActivityIndicatorView(ui::Rect frame);
    // Made by a layout builder: configured when it wakes.
    explicit ActivityIndicatorView(ui::FromNib nib, ui::Rect frame = {});
    ~ActivityIndicatorView() override;

    std::weak_ptr<RoundedView> containerView;
    std::weak_ptr<ui::AnimationView> animationView;
    std::int64_t counter() const { return counter_; }

    // Attaches and fades in when nothing is shown, else nests once more.
    // false: the overlay takes every touch; true: touches pass through.
    // The last show decides.
    virtual void show(bool allowsInteraction = false);
    // One level less; at 0 or below the overlay fades out and leaves, and the
    // completion runs after that, else at once.
    virtual void hide(std::function<void()> completion = {});
    // Becoming active starts the animation, anything else stops it.
    virtual void didReceiveNotification(const std::string& name);

    // Also observes the application's becoming active and entering the foreground.
    void awakeFromNib() override;
    void layoutSubviews() override;

    // Its layout file, under "ActivityIndicatorView".
    static void registerLayout();

private:
    void configureAnimation();
    void showOnMain(bool allowsInteraction);
    void hideOnMain(std::function<void()> completion);

    std::int64_t counter_ = 0;
    std::vector<std::shared_ptr<void>> observations_;
};

} // namespace drovo
