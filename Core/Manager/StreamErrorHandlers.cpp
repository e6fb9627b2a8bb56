/*
 * Builds small error handlers as lambdas that a chain can keep and call later. The toast ones
 * differ only in the style they pass on.
 */
#include "Core/Manager/StreamErrorHandlers.hpp"

#include "Core/Helper/Text/ErrorDescription.hpp"
#include "Core/Helper/ToastPresenter.hpp"
#include "Core/Manager/Logger.hpp"

namespace drovo {

StreamErrorHandler StreamErrorHandlers::ignoreError() {
    return [](const fnd::Error&) {};
}

StreamErrorHandler StreamErrorHandlers::logError(std::string tag) {
    // The handler owns its tag by move, so it can outlive the caller's string.
    return [tag = std::move(tag)](const fnd::Error& error) { Logger::log(errorDescription(error), tag, tag); };
}

StreamErrorHandler StreamErrorHandlers::showError() {
    return [](const fnd::Error& error) { showErrorToast(error, ToastStyle::error); };
}

StreamErrorHandler StreamErrorHandlers::showLegacyError() {
    return [](const fnd::Error& error) { showErrorToast(error, ToastStyle::legacyError); };
}

} // namespace drovo
