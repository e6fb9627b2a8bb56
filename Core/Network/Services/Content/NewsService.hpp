#pragma once
// The news feed: GET on the configured address, no authentication headers,
// the feed object without envelope. A feed without articles is a failure.
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Core/Model/Media/NewsArticle.hpp"
#include "Core/Network/NetworkService.hpp"
#include "Core/Network/Services/Startup/ConfiguredAddress.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

struct NewsResponse {
    static constexpr const char* noArticlesDomain = "Nessun Articolo Trovato";

    std::vector<NewsArticle> news;

    std::optional<fnd::Error> error() const {
        if (!news.empty()) return std::nullopt;
        return fnd::Error(noArticlesDomain, 0);
    }
    bool isUpdated() const { return true; }

    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple{required("articoli", &NewsResponse::news)};
    }
};

class CORE_EXPORT NewsService : public NetworkService<NewsService, NewsResponse> {
public:
    std::string url() const { return ConfiguredAddress::value(ConfigurationKey::newsURL); }
    std::string path() const { return {}; }
    http::HTTPMethod method() const { return http::HTTPMethod::get; }
};

} // namespace drovo
