/*
 * Converts routes to and from the server's codes by scanning one shared table, so both directions
 * agree.
 */
#include "Core/Model/AppRoute.hpp"

#include <utility>

namespace drovo {

namespace {
constexpr std::pair<AppRoute, const char*> appRouteCodes[] = {
    {AppRoute::chat, "CHAT"},
    {AppRoute::url, "OPEN_BROWSER"},
    {AppRoute::webView, "OPEN_WEBVIEW"},
    {AppRoute::app, "OPEN_EXTERNAL_APP"},
    {AppRoute::vostrelin, "VOSTRELIN"},
};
} // namespace

std::string toRaw(AppRoute route) {
    for (const auto& [value, code] : appRouteCodes)
        if (value == route) return code;
    // Reached by a route without a row. A new enum case needs one, or it becomes empty text that
    // does not parse back.
    return "";
}

std::optional<AppRoute> appRouteFromRaw(std::string_view raw) {
    for (const auto& [value, code] : appRouteCodes)
        if (raw == code) return value;
    return std::nullopt;
}

} // namespace drovo
