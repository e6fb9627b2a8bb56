#pragma once
// The feed of one video category: GET on the configured pattern ("video_sky")
// with every "{id}" replaced by the category, used whole; no headers of the
// application; the list of videos inside the envelope, dates in milliseconds.
// The reply is kept by address, so a category's last feed is there offline.
#include <cstdint>
#include <string>
#include <vector>

#include "Core/Network/NetworkService.hpp"
#include "Core/Network/ResponseWrapper.hpp"
#include "Core/Scenes/Sponsors/Videos/VideoPreview.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT VideoFeedService : public NetworkService<VideoFeedService, ResponseWrapper<std::vector<VideoPreview>>> {
public:
    std::string baseURL() const;
    std::string path() const { return {}; }
    http::HTTPMethod method() const { return http::HTTPMethod::get; }
    http::CachePolicy cachePolicy() const { return policy; }
    fnd::json::DateStrategy dateDecodingStrategy() const { return dateStrategy; }

    http::CachePolicy policy = http::CachePolicy::reloadRevalidatingCacheData;
    fnd::json::DateStrategy dateStrategy = fnd::json::DateStrategy::millisecondsSince1970;
    std::int64_t categoryId = 1;
};

} // namespace drovo
