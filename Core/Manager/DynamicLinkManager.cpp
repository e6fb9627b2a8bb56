/*
 * Asks the dynamic-links service whether it owns an address, and make() builds a handler only if
 * so. Without a service instance accepts() is false, so make() returns null.
 */
#include "Core/Manager/DynamicLinkManager.hpp"

#include "Platform/Services/DynamicLinks.hpp"

namespace drovo {

bool DynamicLinkManager::accepts(const fnd::URL& url) {
    auto service = services::DynamicLinks::shared();
    if (!service) return false;
    if (service->dynamicLinkFromUniversalLink(url)) return true;
    if (service->matchesShortLinkFormat(url)) return true;
    return service->shouldHandleCustomSchemeLink(url);
}

std::shared_ptr<DynamicLinkManager> DynamicLinkManager::make(const fnd::URL& url) {
    if (!accepts(url)) return nullptr;
    return std::make_shared<DynamicLinkManager>(url);
}

} // namespace drovo
