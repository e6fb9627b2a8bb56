#pragma once
// The live file of one matchday: GET on the configured live host followed by
// "<season>/live_<day>.json", no authentication headers, inside the
// envelope. Nothing is stored beyond the raw body, and no failure of the
// feed is ever reported here: it is polled every few seconds and its
// failures are expected (a failed write of the raw body included); the
// poller reports them itself. Included by .cpp files only.
#include <cstdint>
#include <string>
#include <string_view>

#include "Core/Network/NetworkService.hpp"
#include "Core/Network/ResponseWrapper.hpp"
#include "Core/Network/Services/Startup/ConfiguredAddress.hpp"
#include "Core/Scenes/Shared/Live/LiveSerieACoding.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT LiveService : public NetworkService<LiveService, ResponseWrapper<LiveResponse>> {
public:
    std::string baseURL() const { return ConfiguredAddress::value(ConfigurationKey::hostLive); }
    std::string path() const { return std::to_string(season) + "/live_" + std::to_string(day) + ".json"; }
    http::HTTPMethod method() const { return http::HTTPMethod::get; }
    http::CachePolicy cachePolicy() const { return policy; }
    double timeoutInterval() const { return timeout; }
    bool shouldRecordError(const fnd::Error&) const { return false; }
    // The envelope, players without "r" taking their stored role through one
    // database handle for the whole file.
    fnd::Result<ResponseModel> decodeResponse(std::string_view text) const;

    std::int64_t day = 0;
    std::int64_t season = 0;
    http::CachePolicy policy = http::CachePolicy::useProtocolCachePolicy;
    double timeout = 60;
};

} // namespace drovo
