#pragma once
// The in-application action of a sponsor placement or a dashboard sponsor
// card, from the server's text code. Codes match exactly (case included);
// any other text is no route. It is performed by the owner of the tapped element.
#include <optional>
#include <string>
#include <string_view>

#include "CoreExport.hpp"

namespace drovo {

enum class AppRoute {
    chat,      // "CHAT": the chat's channel list
    url,       // "OPEN_BROWSER": the link outside the application
    webView,   // "OPEN_WEBVIEW": the in-application web page of the link
    app,       // "OPEN_EXTERNAL_APP": the route data's "app_url", when it can be opened
    vostrelin, // "VOSTRELIN": the live quiz over the whole screen
};

CORE_EXPORT std::string toRaw(AppRoute route);
CORE_EXPORT std::optional<AppRoute> appRouteFromRaw(std::string_view raw);
inline bool fromRaw(const std::string& raw, AppRoute& out) {
    auto route = appRouteFromRaw(raw);
    if (route) out = *route;
    return route.has_value();
}

} // namespace drovo
