#pragma once
// The what's-new pages: GET on the configured address with the main
// back-end's headers, the pages object without envelope. A document without
// pages is a failure.
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Core/Network/DrovoService.hpp"
#include "Core/Network/JsonObjectRecord.hpp"
#include "Core/Network/Services/ConfiguredAddress.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

// One page of the what's-new popup.
using PopupNewFeaturePage = JsonObjectRecord<struct PopupNewFeaturePageTag>;

struct PopupNewFeatureResponse {
    static constexpr const char* noPagesDomain = "Nessuna Pagina Trovata";

    std::vector<PopupNewFeaturePage> pages;

    std::optional<fnd::Error> error() const {
        if (!pages.empty()) return std::nullopt;
        return fnd::Error(noPagesDomain, 0);
    }
    bool isUpdated() const { return true; }

    static auto fields() {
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
