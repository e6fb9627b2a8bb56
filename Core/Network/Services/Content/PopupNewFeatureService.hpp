#pragma once
// The what's-new pages: GET on the configured address (read when the request
// is built) with the main back-end's headers, the pages object without
// envelope, decoded page by page, so one bad page fails the whole document.
// A document without pages is a failure.
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Core/Model/Media/PopupNewFeaturePage.hpp"
#include "Core/Network/DrovoService.hpp"
#include "Core/Network/Services/Startup/ConfiguredAddress.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

struct PopupNewFeatureResponse {
    static constexpr const char* noPagesDomain = "Nessuna Pagina Trovata";

    std::vector<PopupNewFeaturePage> pages;

    std::optional<fnd::Error> error() const {
        if (!pages.empty()) return std::nullopt;
        return fnd::Error(noPagesDomain, 0);
    }
    bool isUpdated() const { return true; }

    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple{required("pages", &PopupNewFeatureResponse::pages)};
    }
};

class CORE_EXPORT PopupNewFeatureService : public DrovoService<PopupNewFeatureService, PopupNewFeatureResponse> {
public:
    // The whole address is configured; the main host plays no part.
    std::string url() const { return ConfiguredAddress::value(ConfigurationKey::featurePopupURL); }
    std::string path() const { return {}; }
    http::HTTPMethod method() const { return http::HTTPMethod::get; }
    http::CachePolicy cachePolicy() const { return policy; }

    http::CachePolicy policy = http::CachePolicy::reloadIgnoringLocalAndRemoteCacheData;
};

} // namespace drovo
