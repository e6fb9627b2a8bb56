/*
 * Picks the shop request's path from the action and builds the trophies address from the
 * configured host.
 */
#include "Core/Scenes/Shared/Shop/ShopService.hpp"

#include "Core/Helper/InfoPlist.hpp"
#include "Platform/Foundation/URLComponents.hpp"

namespace drovo {

std::string ShopService::path() const {
    return type == DashboardShirtAction::buy ? "v4_LegaSquadra/Carrello" : "v4_LegaSquadra/Shop";
}

std::optional<fnd::URL> ShopService::trophyStoreURL() {
    auto host = infoPlistString(storeHostKey);
    if (!host || host->empty()) return std::nullopt;
    fnd::URLComponents components;
    components.setScheme("https");
    components.setHost(*host);
    // A host the components did not take reads back as none, and no address is built.
    if (!components.host()) return std::nullopt;
    // `trophyStorePath` has no leading slash, which a path after a host needs.
    components.setPath(std::string("/") + trophyStorePath);
    return components.url();
}

} // namespace drovo
