#pragma once
// The toast near the bottom of the screen: a rounded box with the message
// (and an icon for the market kinds) that slides up in 0.8 s, stays 2 s,
// fades out in 0.5 s and goes away, or goes 0.5 s after a tap. There is one
// toast at a time, made of one set of views shared by the whole process; a new
// toast replaces the one on screen, whose completion then never runs, and gets
// its full time (each showing has a generation, and the dismissal scheduled
// for an older one does nothing). Main thread only.
#include <functional>
#include <memory>
#include <string>

#include "CoreExport.hpp"

namespace ui {
class View;
}

namespace drovo {

class CORE_EXPORT ToastView {
public:
    enum class ToastType { error, success, neutral, marketsSuccess, marketsError };

    static constexpr double appearanceDuration = 0.8;
    static constexpr double displayDuration = 2;
    static constexpr double fadeDuration = 0.5;

    ToastView() = delete;

    // Without a host: the view of what the key window's root controller
    // presents (unless that is a bottom sheet), else the root's view; without
    // a key window or root nothing shows and the completion is dropped. The
    // completion runs once, when the toast goes away.
    static void show(const std::string& message, ToastType type, const std::shared_ptr<ui::View>& host = nullptr,
                     std::function<void()> completion = {});
    // The box's tap: fades out in 0.5 s, then the toast goes away.
    static void handleTapGesture();

    // The box while a toast is on screen, else none (inspection).
    static std::shared_ptr<ui::View> currentToast();
    // The view the box was last added to.
    static std::shared_ptr<ui::View> hostView();
};

} // namespace drovo
