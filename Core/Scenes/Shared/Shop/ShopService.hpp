#pragma once
// The personal link to the merchandise shop: the cart for `buy`
// ("v4_LegaSquadra/Carrello"), the shop for the others ("v4_LegaSquadra/Shop");
// GET with the main back-end's headers and the caller's cache policy.
#include <optional>
#include <string>

#include "Core/Network/DrovoService.hpp"
#include "Core/Network/ResponseWrapper.hpp"
#include "Core/Scenes/Shared/Shop/ShopServiceResponse.hpp"
#include "Core/Scenes/Shared/Views/DashboardShirtAction.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/URL.hpp"

namespace drovo {

class CORE_EXPORT ShopService : public DrovoService<ShopService, ResponseWrapper<ShopServiceResponse>> {
public:
    // The configuration file's host of the merchandise store.
    static constexpr const char* storeHostKey = "MERCHANDISE_STORE_HOST";
    static constexpr const char* trophyStorePath = "prodotti/coppa";

    ShopService() = default;
    ShopService(DashboardShirtAction type, http::CachePolicy cachePolicy) : type(type), policy(cachePolicy) {}

    std::string path() const;
    http::HTTPMethod method() const { return http::HTTPMethod::get; }
    http::CachePolicy cachePolicy() const { return policy; }

    // The store's trophies page, which the dashboard opens without asking the
    // back-end: "https://" + the store host + "/prodotti/coppa"; none without a
    // usable host.
    static std::optional<fnd::URL> trophyStoreURL();

    DashboardShirtAction type = DashboardShirtAction::buy;
    http::CachePolicy policy = http::CachePolicy::reloadIgnoringLocalAndRemoteCacheData;
};

} // namespace drovo
