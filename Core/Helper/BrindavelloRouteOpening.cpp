/*
 * Builds a route's address from the configured scheme and opens it, or falls back to the caller's
 * store opener. The system is asked about the bare root, while the full address is what gets
 * opened; both come from the same setting.
 */
#include "Core/Helper/BrindavelloRouteOpening.hpp"

#include "Core/Helper/InfoPlist.hpp"
#include "Platform/Foundation/URL.hpp"
#include "Platform/UI/Application.hpp"

namespace drovo {

namespace {

std::optional<std::string> brindavelloRoot() {
    auto scheme = infoPlistString(brindavelloSchemeKey);
    // An empty scheme counts as missing, since it would otherwise give the root "://".
    if (!scheme || scheme->empty()) return std::nullopt;
    return *scheme + "://";
}

} // namespace

std::optional<std::string> brindavelloRouteAddress(BrindavelloRoute route) {
    auto root = brindavelloRoot();
    if (!root) return std::nullopt;
    auto address = *root + std::to_string(toRaw(route));
    if (!fnd::URL::fromString(address)) return std::nullopt;
    return address;
}

bool openBrindavelloRoute(BrindavelloRoute route, const std::function<void()>& openStorePage) {
    auto root = brindavelloRoot();
    auto rootURL = root ? fnd::URL::fromString(*root) : std::nullopt;
    auto address = brindavelloRouteAddress(route);
    auto& application = ui::Application::shared();
    if (rootURL && address && application.canOpenURL(*rootURL)) {
        // The dereference relies on brindavelloRouteAddress, which answers only addresses that
        // already parsed as a URL.
        application.open(*fnd::URL::fromString(*address));
        return true;
    }
    if (openStorePage) openStorePage();
    return false;
}

} // namespace drovo
