#pragma once
// The sponsors data set: GET on the address the server configuration gives, a JSON array of
// records without envelope, no authentication headers, reloaded from the
// network every time (the application's own cache sends "state").
#include <memory>
#include <string>
#include <vector>

#include "Core/Network/NetworkService.hpp"
#include "Core/Persistence/JsonRecordReader.hpp" // stored classes as payloads
#include "Core/Persistence/RLM_Sponsor.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT SponsorService : public NetworkService<SponsorService, std::vector<std::shared_ptr<RLM_Sponsor>>> {
public:
    // The configured address as it is; "" when the server sent none (the
    // build then fails as an unusable address).
    std::string url() const;
    std::string path() const { return {}; }
    http::HTTPMethod method() const { return http::HTTPMethod::get; }
    http::CachePolicy cachePolicy() const { return http::CachePolicy::reloadIgnoringLocalAndRemoteCacheData; }

    // A downloaded list (never empty: an empty one is a failure) replaces
    // every stored sponsor in one transaction.
    std::vector<std::shared_ptr<odb::Object>> realmObjects(const ResponseModel& list) const {
        return {list.begin(), list.end()};
    }
    void storeResponse(const ResponseModel& list) const { NetworkPipeline::replaceStoredObjects(realmObjects(list)); }
};

} // namespace drovo
