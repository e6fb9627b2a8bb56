#pragma once
// The toast near the bottom of the screen: a rounded box with the message
// (and an icon for the market kinds) that slides up in 0.8 s, stays 2 s,
// fades out in 0.5 s and goes away, or goes 0.5 s after a tap. There is one
// toast at a time, made of one set of views shared by the whole process; a new
// toast replaces the one on screen, whose completion then never runs, and gets
// its full time (each showing has a generation, and the dismissal scheduled
// for an older one does nothing). Main thread only.
//
// It also shows the older top toast, its banner: a full-width band that
// slides down from the top of its parent's safe area with a message and an
// icon, green for success and red for an error, stays 3 s and slides back
// up. A tap hides it early; a swipe sideways throws it out (at 60 points per
// second or more; −60 is not fast enough to the left). One banner at a time:
// showing a new one removes the one on screen at once, without its
// completion. Its content is the layout file "ToastView.Banner". The box and
// the banner are independent.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Core/Helper/ToastPresenter.hpp"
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

class CORE_EXPORT ToastView {
public:
    enum class ToastType { error, success, neutral, marketsSuccess, marketsError };

    static constexpr double appearanceDuration = 0.8;
    static constexpr double displayDuration = 2;
    static constexpr double fadeDuration = 0.5;

    ToastView() = delete;

    // Without a host: the view of the last screen presented over the key
    // window's root (a popover passed over), else the root's view; without
    // a key window or root nothing shows and the completion is dropped. The
    // completion runs once, when the toast goes away.
    static void show(const std::string& message, ToastType type, const std::shared_ptr<ui::View>& host = nullptr,
                     std::function<void()> completion = {});
    // The presenter's style that draws the kind (screens publish kinds,
    // the presenter shows styles).
    static ToastStyle styleOf(ToastType type);
    // The box's tap: fades out in 0.5 s, then the toast goes away.
    static void handleTapGesture();

    // The box while a toast is on screen, else none (inspection).
    static std::shared_ptr<ui::View> currentToast();
    // The view the box was last added to.
    static std::shared_ptr<ui::View> hostView();

    class CORE_EXPORT Banner : public ui::View {
    public:
        static constexpr double slideDuration = 0.5;
        static constexpr double displayDuration = 3;
        static constexpr double throwDuration = 0.4;
        static constexpr double throwVelocity = 60;

        // Loads the layout and styles it for an error or a success.
        Banner(bool isError, std::function<void()> completion);
        // Made by a layout builder: an error banner without completion.
        explicit Banner(ui::FromNib nib, ui::Rect frame = {});
        ~Banner() override;

        std::weak_ptr<ui::Label> descriptionLabel;
        std::weak_ptr<ui::View> containerView;
        std::weak_ptr<ui::ImageView> imageView;
        bool isError = true;
        // Runs once, when the banner is hidden (before it leaves its parent).
        std::function<void()> completion;

        void handleTapGesture();
        void handlePanGesture(ui::PanGestureRecognizer& pan);
        void layoutSubviews() override;
        void didMoveToWindow() override;

    private:
        void applyLook();
    };

    // Without a parent: the host a box toast would take (above whatever is
    // presented); none: nothing shows. The slide takes 0.5 s when animated, none otherwise; the
    // 3-second hide timer starts when the slide-in ends.
    static void showBanner(const std::string& text, bool animated = true, bool isError = true,
                           const std::shared_ptr<ui::View>& parent = nullptr, std::function<void()> completion = {});
    // Invalidates the timer and slides the current banner up (0.5 s or at once).
    static void hideBanner(bool animated);
    // The hide timer's action: its user information is the animated flag
    // (true when absent or not a flag).
    static void hideBannerWithSender(const std::optional<fnd::Value>& userInfo);

    // The banner's class-wide state (each a weak reference).
    static std::shared_ptr<Banner> currentBanner();
    static std::shared_ptr<ui::View> bannerParentView();
    static ui::LayoutConstraintPtr bannerTopConstraint();
    static ui::LayoutConstraintPtr bannerCenterXConstraint();
    static std::shared_ptr<dispatch::Timer> bannerHideTimer();

    // The banner's layout file, under "ToastView.Banner".
    static void registerLayout();

private:
    // The run that ends a banner: its completion, then it leaves its parent and the state is cleared.
    static void finishBanner(const std::shared_ptr<Banner>& banner);
};

} // namespace drovo
