#pragma once
// The error handlers request chains end with (see Core/Helper/Rx/ErrorRecovery.hpp):
// nothing, a log line, or a toast with the error's toast text through the
// toast seam (Core/Helper/ToastPresenter.hpp).
#include <functional>
#include <string>

#include "CoreExport.hpp"
#include "Platform/Foundation/Error.hpp"

namespace drovo {

using StreamErrorHandler = std::function<void(const fnd::Error&)>;

class CORE_EXPORT StreamErrorHandlers {
public:
    StreamErrorHandlers() = delete;

    static StreamErrorHandler ignoreError();
    // One line with the error's description, tagged with the caller's source
    // path from the project root, without extension
    // ("Core/Scenes/Calendar/CalendarViewModel").
    static StreamErrorHandler logError(std::string tag);
    // The error toast.
    static StreamErrorHandler showError();
    // The older toast in its error style, animated.
    static StreamErrorHandler showLegacyError();
};

} // namespace drovo
