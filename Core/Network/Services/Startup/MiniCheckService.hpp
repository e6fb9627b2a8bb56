#pragma once
// The update stamps: as the start-up check, at the address under
// "MINI_CHECK_URL"; the body is a JSON array of texts without envelope.
#include <memory>
#include <string>

#include "Core/Network/NetworkService.hpp"
#include "Core/Persistence/JsonRecordReader.hpp" // stored classes as payloads
#include "Core/Persistence/Schemas/App/RLM_Update.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT MiniCheckService : public NetworkService<MiniCheckService, std::shared_ptr<RLM_Update>> {
public:
    std::string url() const;
    std::string path() const { return {}; }
    http::HTTPMethod method() const { return http::HTTPMethod::get; }
    http::CachePolicy cachePolicy() const { return http::CachePolicy::reloadIgnoringLocalAndRemoteCacheData; }
};

} // namespace drovo
