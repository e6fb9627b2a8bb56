#pragma once
// The User-Agent of the library's requests: the browser engine's own, kept
// in the user defaults between runs, with a built-in template until the
// engine has answered once. `load` runs when the facade is first made.
// Reads are safe from any thread.
#include <memory>
#include <string>

#include "SellovrinExport.hpp"

namespace ui {
class WebView;
}

namespace sellovrin {

class SELLOVRIN_EXPORT SellovrinUserAgentInfo {
public:
    static constexpr const char* cachedUserAgentKey = "sellovrin.cached.user.agent";

    static void load();
    static void obtainUserAgentFromWebView();
    static std::string userAgent();
    static std::string templateUserAgent();
    // The web view asked for the engine's user agent, while it has not answered.
    static std::shared_ptr<ui::WebView> pendingWebView();
};

} // namespace sellovrin
