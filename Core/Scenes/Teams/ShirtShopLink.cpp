/*
 * Parses the address at once but only queues the opening, so true means that a URL was formed, not
 * that it has been opened yet.
 */
#include "Core/Scenes/Teams/ShirtShopLink.hpp"

#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Foundation/URL.hpp"
#include "Platform/UI/Application.hpp"

namespace drovo {

bool openShirtShopLink(const std::optional<std::string>& address) {
    if (!address) return false;
    auto url = fnd::URL::fromString(*address);
    if (!url) return false;
    dispatch::Queue::main()->async([url = *url] { ui::Application::shared().open(url); });
    return true;
}

} // namespace drovo
