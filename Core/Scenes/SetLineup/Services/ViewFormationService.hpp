#pragma once
// A team's roster and saved line-up for a competition and a league matchday
// ("v1_legaFormazioni/visualizza", GET, the query in the URL). The creator
// chooses the cache policy; the line-up editor reloads ignoring every cache.
#include <memory>
#include <optional>

#include "Core/Network/DrovoService.hpp"
#include "Core/Network/ResponseWrapper.hpp"
#include "Core/Persistence/JsonRecordReader.hpp" // shared-pointer payloads
#include "Core/Scenes/SetLineup/Services/CurrentFormation.hpp"
#include "Core/Scenes/SetLineup/Services/SetLineupGetRequest.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT ViewFormationService
    : public DrovoService<ViewFormationService, ResponseWrapper<std::shared_ptr<CurrentFormation>>> {
public:
    ViewFormationService() = default;
    ViewFormationService(SetLineupGetRequest query, http::CachePolicy policy) : query(std::move(query)), policy(policy) {}

    std::string path() const { return "v1_legaFormazioni/visualizza"; }
    http::HTTPMethod method() const { return http::HTTPMethod::get; }
    std::optional<SetLineupGetRequest> queryRequest() const { return query; }
    http::CachePolicy cachePolicy() const { return policy; }

    SetLineupGetRequest query;
    http::CachePolicy policy = http::CachePolicy::useProtocolCachePolicy;
};

} // namespace drovo
