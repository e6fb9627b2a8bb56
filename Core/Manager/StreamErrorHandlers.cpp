#include "Core/Manager/StreamErrorHandlers.hpp"

#include <mutex>

#include "Core/Helper/ErrorDescription.hpp"
#include "Core/Manager/Logger.hpp"
#include "Core/Network/NetworkError.hpp"

namespace drovo {

namespace {

struct StreamErrorPresenters {
    std::mutex mutex;
    ErrorToastPresenter toast;
    ErrorToastPresenter legacyToast;
};

StreamErrorPresenters& streamErrorPresenters() {
    static auto* presenters = new StreamErrorPresenters();
    return *presenters;
}

void presentStreamError(ErrorToastPresenter StreamErrorPresenters::*which, const char* kind, const std::string& text) {
    ErrorToastPresenter presenter;
    {
        auto& presenters = streamErrorPresenters();
        std::lock_guard lock(presenters.mutex);
        presenter = presenters.*which;
    }
    if (presenter) presenter(text);
    else Logger::log(std::string(kind) + " (no presenter): " + text);
}

} // namespace

std::string StreamErrorHandlers::errorText(const fnd::Error& error) {
    return NetworkError::isURLError(error) ? error.localizedDescription() : error.domain();
}

StreamErrorHandler StreamErrorHandlers::ignoreError() {
    return [](const fnd::Error&) {};
}

StreamErrorHandler StreamErrorHandlers::logError(std::string tag) {
    return [tag = std::move(tag)](const fnd::Error& error) { Logger::log(errorDescription(error), tag, tag); };
}

StreamErrorHandler StreamErrorHandlers::showError() {
    return [](const fnd::Error& error) {
        presentStreamError(&StreamErrorPresenters::toast, "Error toast", errorText(error));
    };
}

StreamErrorHandler StreamErrorHandlers::showLegacyError() {
    return [](const fnd::Error& error) {
        presentStreamError(&StreamErrorPresenters::legacyToast, "Legacy error toast", errorText(error));
    };
}

void StreamErrorHandlers::setErrorToastPresenter(ErrorToastPresenter presenter) {
    auto& presenters = streamErrorPresenters();
    std::lock_guard lock(presenters.mutex);
    presenters.toast = std::move(presenter);
}

void StreamErrorHandlers::setLegacyErrorToastPresenter(ErrorToastPresenter presenter) {
    auto& presenters = streamErrorPresenters();
    std::lock_guard lock(presenters.mutex);
    presenters.legacyToast = std::move(presenter);
}

} // namespace drovo
