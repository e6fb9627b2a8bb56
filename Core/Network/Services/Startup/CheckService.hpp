#pragma once
// The start-up check: GET on the address under "CHECK_URL" in the
// application's configuration file, no authentication headers, reloaded from
// the network every time (the application's own cache sends "state"). The
// body is the check itself, without envelope; the start-up synchronisation
// stores it once the data sets it names are settled.
#include <memory>
#include <string>

#include "Core/Network/NetworkService.hpp"
#include "Core/Persistence/JsonRecordReader.hpp" // stored classes as payloads
#include "Core/Persistence/Schemas/App/RLM_Check.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT CheckService : public NetworkService<CheckService, std::shared_ptr<RLM_Check>> {
public:
    // The configured text as it is; "" when the key is missing or not a text
    // (the build then fails as an unusable address).
    std::string url() const;
    std::string path() const { return {}; }
    http::HTTPMethod method() const { return http::HTTPMethod::get; }
    http::CachePolicy cachePolicy() const { return http::CachePolicy::reloadIgnoringLocalAndRemoteCacheData; }
};

} // namespace drovo
