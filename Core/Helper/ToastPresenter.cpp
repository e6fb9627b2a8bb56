/*
 * Keeps one process-wide toast presenter and one hold-back rule, each in a function-local static.
 * showErrorToast turns an error into its text and hands it to the shared presenter, which writes
 * to the log until setShared installs another. The logging presenter does not ask the hold-back
 * rule; a presenter that draws has to call holdsBack itself.
 */
#include "Core/Helper/ToastPresenter.hpp"

#include "Core/Helper/Text/ErrorDescription.hpp"
#include "Core/Manager/Logger.hpp"
#include "Platform/Foundation/SharedInstance.hpp"

namespace drovo {

namespace {

const char* toastStyleName(ToastStyle style) {
    switch (style) {
    case ToastStyle::error: return "Error toast";
    case ToastStyle::legacyError: return "Legacy error toast";
    case ToastStyle::success: return "Success toast";
    case ToastStyle::legacySuccess: return "Legacy success toast";
    case ToastStyle::neutral: return "Neutral toast";
    case ToastStyle::marketsSuccess: return "Markets success toast";
    case ToastStyle::marketsError: return "Markets error toast";
    }
    // Reached by a value outside the enumerators; with no default case, a compiler can warn when a
    // new style is left out.
    return "Toast";
}

class LoggingToastPresenter final : public ToastPresenter {
public:
    void show(const std::string& text, ToastStyle style) override {
        Logger::log(std::string(toastStyleName(style)) + " (no presenter): " + text);
    }
};

fnd::SharedInstance<ToastPresenter>& toastPresenterInstance() {
    static fnd::SharedInstance<ToastPresenter> slot(
        [] { return std::shared_ptr<ToastPresenter>(std::make_shared<LoggingToastPresenter>()); });
    return slot;
}

std::function<bool(const std::string&)>& toastHoldBackRule() {
    static std::function<bool(const std::string&)> rule;
    return rule;
}

} // namespace

void ToastPresenter::setHoldBack(std::function<bool(const std::string& text)> rule) { toastHoldBackRule() = std::move(rule); }

bool ToastPresenter::holdsBack(const std::string& text) {
    const auto& rule = toastHoldBackRule();
    // The rule is tested first, as calling an empty std::function throws; with none set, nothing
    // is held back.
    return rule && rule(text);
}

void ToastPresenter::showOn(const std::string& text, ToastStyle style, const std::shared_ptr<ui::View>&,
                            std::function<void()> completion) {
    show(text, style);
    // The completion is an empty function unless given, so it is tested too.
    if (completion) completion();
}

std::shared_ptr<ToastPresenter> ToastPresenter::shared() { return toastPresenterInstance().get(); }

void ToastPresenter::setShared(std::shared_ptr<ToastPresenter> presenter) { toastPresenterInstance().set(std::move(presenter)); }

void showErrorToast(const fnd::Error& error, ToastStyle style) { ToastPresenter::shared()->show(errorToastText(error), style); }

} // namespace drovo
