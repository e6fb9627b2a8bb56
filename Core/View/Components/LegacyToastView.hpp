#pragma once
// The older toast: a full-width banner that slides down from the top of its
// parent's safe area with a message and an icon, green for success and red
// for an error, stays 3 s and slides back up. A tap hides it early; a swipe
// sideways throws it out (at 60 points per second or more; −60 is not fast
// enough to the left). One at a time: showing a new one removes the one on
// screen at once, without its completion. Its content is the layout file
// "LegacyToastView". Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "CoreExport.hpp"
#include "Platform/Foundation/Value.hpp"
#include "Platform/UI/View.hpp"

namespace dispatch {
class Timer;
}
namespace ui {
class ImageView;
class Label;
class PanGestureRecognizer;
} // namespace ui

namespace drovo {

class CORE_EXPORT LegacyToastView : public ui::View {
public:
    static constexpr double slideDuration = 0.5;
    static constexpr double displayDuration = 3;
    static constexpr double throwDuration = 0.4;
    static constexpr double throwVelocity = 60;

    // Loads the layout and styles it for an error or a success.
    LegacyToastView(bool isError, std::function<void()> completion);
    // Made by a layout builder: an error toast without completion.
    explicit LegacyToastView(ui::FromNib nib, ui::Rect frame = {});
    ~LegacyToastView() override;

    std::weak_ptr<ui::Label> descriptionLabel;
    std::weak_ptr<ui::View> containerView;
    std::weak_ptr<ui::ImageView> imageView;
    bool isError = true;
    // Runs once, when the toast is hidden (before it leaves its parent).
    std::function<void()> completion;

    // Without a parent: the view of the key window's root controller; none:
    // nothing shows. The slide takes 0.5 s when animated, none otherwise; the
    // 3-second hide timer starts when the slide-in ends.
    static void show(const std::string& text, bool animated = true, bool isError = true,
                     const std::shared_ptr<ui::View>& parent = nullptr, std::function<void()> completion = {});
    // Invalidates the timer and slides the current toast up (0.5 s or at once).
    static void hide(bool animated);
    // The hide timer's action: its user information is the animated flag
    // (true when absent or not a flag).
    static void hideWithSender(const std::optional<fnd::Value>& userInfo);

    void handleTapGesture();
    void handlePanGesture(ui::PanGestureRecognizer& pan);

    // The class-wide state (each a weak reference).
    static std::shared_ptr<LegacyToastView> currentToast();
    static std::shared_ptr<ui::View> currentParentView();
    static ui::LayoutConstraintPtr topConstraint();
    static ui::LayoutConstraintPtr centerXConstraint();
    static std::shared_ptr<dispatch::Timer> hideTimer();

    void layoutSubviews() override;

    // Its layout file, under "LegacyToastView".
    static void registerLayout();

private:
    void applyLook();
    // The run that ends a toast: its completion, then it leaves its parent and the state is cleared.
    static void finish(const std::shared_ptr<LegacyToastView>& toast);
};

} // namespace drovo
