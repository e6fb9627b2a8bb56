#pragma once
// Helpers of the library: the window the overlay binds to, the requests the
// library sends (its own session and cookie store), its error values, its
// diagnostic lines and running work on the main thread and waiting for it.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Platform/Foundation/Data.hpp"
#include "Platform/Foundation/Error.hpp"
#include "Platform/Http/HTTPURLResponse.hpp"
#include "Platform/Http/URLRequest.hpp"
#include "SellovrinExport.hpp"

namespace ui {
class Window;
}

namespace sellovrin {

namespace host {
class WindowScene;
class CookieStore;
} // namespace host

class SELLOVRIN_EXPORT SellovrinUtils {
public:
    static constexpr const char* errorDomain = "SellovrinErrorDomain";
    static constexpr const char* descriptionKey = "description";

    // The one foreground-active scene's first window at the normal level
    // (or, on a system without scenes, the application's key window, with
    // no scene). The outputs are written only on success.
    static bool getWindow(std::shared_ptr<ui::Window>& window, std::shared_ptr<host::WindowScene>& scene);

    using RequestCompletion = std::function<void(std::optional<fnd::Data> body, std::optional<http::HTTPURLResponse> response,
                                                 std::optional<fnd::Error> error)>;
    // Sends the request through the library's session; the completion runs
    // once, on a queue of the session. The body is given only without error.
    // With `handleCookies` the library's cookie store adds and keeps cookies.
    static void sendRequest(http::URLRequest request, RequestCompletion completion, bool handleCookies = false);
    static host::CookieStore& cookieStore();

    static fnd::Error error(long code, const std::string& description);
    static void log(const std::string& line);
    // Runs the work on the main thread and returns when it has run (at once
    // when already there).
    static void performOnMainAndWait(const std::function<void()>& work);
};

} // namespace sellovrin
