#include "Core/Helper/ToastPresenter.hpp"

#include "Core/Helper/ErrorDescription.hpp"
#include "Core/Manager/Logger.hpp"
#include "Platform/Foundation/SharedInstance.hpp"

namespace drovo {

namespace {

class LoggingToastPresenter final : public ToastPresenter {
public:
    void show(const std::string& text, ToastStyle style) override {
        Logger::log(std::string(style == ToastStyle::error ? "Error toast" : "Legacy error toast") +
                    " (no presenter): " + text);
    }
};

fnd::SharedInstance<ToastPresenter>& toastPresenterInstance() {
    static fnd::SharedInstance<ToastPresenter> slot(
        [] { return std::shared_ptr<ToastPresenter>(std::make_shared<LoggingToastPresenter>()); });
    return slot;
}

} // namespace

std::shared_ptr<ToastPresenter> ToastPresenter::shared() { return toastPresenterInstance().get(); }

void ToastPresenter::setShared(std::shared_ptr<ToastPresenter> presenter) {
    toastPresenterInstance().set(std::move(presenter));
}

void showErrorToast(const fnd::Error& error, ToastStyle style) {
    ToastPresenter::shared()->show(errorToastText(error), style);
}

} // namespace drovo
