#pragma once
// The one way code below the screens shows a toast. The start-up hooks
// install the kit's presenter (KitToastPresenter), which draws it on the key
// window; until one is installed the text is logged, so no failure goes
// unseen. Tests install their own to read what would show.
#include <functional>
#include <memory>
#include <string>

#include "CoreExport.hpp"
#include "Platform/Foundation/Error.hpp"

namespace ui {
class View;
}

namespace drovo {

enum class ToastStyle {
    // The toast in its error style.
    error,
    // The older top toast in its error style, animated, replacing any toast on screen.
    legacyError,
    // The toast in its success style.
    success,
    // The older top toast in its confirmation style, animated.
    legacySuccess,
    // The toast in its neutral style (drawn as the error one).
    neutral,
    // The markets' toasts, with their icon and shadow.
    marketsSuccess,
    marketsError,
};

class CORE_EXPORT ToastPresenter {
public:
    virtual ~ToastPresenter() = default;
    virtual void show(const std::string& text, ToastStyle style) = 0;
    // On the given view; null puts it where show does. The completion runs
    // once, when the toast goes away. A presenter that places nothing shows
    // it as show does and runs the completion at once: nothing stays to wait for.
    virtual void showOn(const std::string& text, ToastStyle style, const std::shared_ptr<ui::View>& host,
                        std::function<void()> completion = {});

    static std::shared_ptr<ToastPresenter> shared();
    // Null puts back the presenter that logs the text.
    static void setShared(std::shared_ptr<ToastPresenter> presenter);

    // Toasts nobody should see now, whoever asks for them: the composition
    // installs the rule (the refusals of a session the server ended, over the
    // onboarding that followed), the presenter that draws asks it before each
    // toast and draws nothing when it holds one back. Main thread only; null: none.
    static void setHoldBack(std::function<bool(const std::string& text)> rule);
    static bool holdsBack(const std::string& text);
};

// The error's toast text (errorToastText) through the shared presenter.
CORE_EXPORT void showErrorToast(const fnd::Error& error, ToastStyle style);

} // namespace drovo
