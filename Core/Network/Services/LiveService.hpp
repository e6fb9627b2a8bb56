#pragma once
// The live file of one matchday: GET on the configured live host followed by
// "<season>/live_<day>.json", no authentication headers, inside the
// envelope. Nothing is stored beyond the raw body, and no failure of the
// feed is ever reported: it is polled every few seconds and its failures are
// expected (a failed write of the raw body included).
#include <cstdint>
#include <string>
#include <tuple>

#include "Core/Network/JsonObjectRecord.hpp"
#include "Core/Network/NetworkService.hpp"
#include "Core/Network/ResponseWrapper.hpp"
#include "Core/Network/Services/ConfiguredAddress.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

using LiveSerieAPlayer = JsonObjectRecord<struct LiveSerieAPlayerTag>;
using LiveSerieAModel = JsonObjectRecord<struct LiveSerieAModelTag>;

struct LiveResponse {
    std::vector<LiveSerieAPlayer> players;
    std::vector<LiveSerieAModel> serieAMatches;

    static auto fields() {
        using namespace fnd::json;
        return std::tuple{required("pl", &LiveResponse::players), required("inc", &LiveResponse::serieAMatches)};
    }
};

class CORE_EXPORT LiveService : public NetworkService<LiveService, ResponseWrapper<LiveResponse>> {
public:
    std::string baseURL() const { return ConfiguredAddress::value(ConfigurationKey::hostLive); }
    std::string path() const { return std::to_string(season) + "/live_" + std::to_string(day) + ".json"; }
    http::HTTPMethod method() const { return http::HTTPMethod::get; }
    http::CachePolicy cachePolicy() const { return policy; }
    double timeoutInterval() const { return timeout; }
    bool shouldRecordError(const fnd::Error&) const { return false; }

    std::int64_t day = 0;
    std::int64_t season = 0;
    http::CachePolicy policy = http::CachePolicy::useProtocolCachePolicy;
    double timeout = 60;
};

} // namespace drovo
