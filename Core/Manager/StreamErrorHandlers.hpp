#pragma once
// The error handlers request chains end with (see Core/Helper/Rx/ErrorRecovery.hpp):
// nothing, a log line, or a toast with the error's text. The toasts are shown
// by presenters that the UI kit installs at start-up; until one is installed
// the text is logged instead, so no failure goes unseen.
#include <functional>
#include <string>

#include "CoreExport.hpp"
#include "Platform/Foundation/Error.hpp"

namespace drovo {

using StreamErrorHandler = std::function<void(const fnd::Error&)>;
// Shows a text to the person: the toast kind is the presenter's.
using ErrorToastPresenter = std::function<void(const std::string& text)>;

class CORE_EXPORT StreamErrorHandlers {
public:
    StreamErrorHandlers() = delete;

    // The system's description for a transport error, else the domain (where
    // the server's own description travels).
    static std::string errorText(const fnd::Error& error);

    static StreamErrorHandler ignoreError();
    // One line with the error's description, tagged with the caller's source
    // path from the project root, without extension
    // ("Core/Scenes/Calendar/CalendarViewModel").
    static StreamErrorHandler logError(std::string tag);
    // The error toast, with errorText.
    static StreamErrorHandler showError();
    // The older toast in its error style, animated, with errorText.
    static StreamErrorHandler showLegacyError();

    // Null puts the logging fallback back.
    static void setErrorToastPresenter(ErrorToastPresenter presenter);
    static void setLegacyErrorToastPresenter(ErrorToastPresenter presenter);
};

} // namespace drovo
