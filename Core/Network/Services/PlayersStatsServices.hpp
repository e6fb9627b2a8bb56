#pragma once
// The per-matchday player statistics of the two game modes: GET on the
// configured address of each file, no authentication headers, a JSON array
// of records without envelope. A downloaded list (never empty: an empty one
// is a failure) replaces every stored record of its mode.
#include <memory>
#include <string>
#include <vector>

#include "Core/Network/NetworkService.hpp"
#include "Core/Network/Services/ConfiguredAddress.hpp"
#include "Core/Persistence/JsonRecordReader.hpp" // stored classes as payloads
#include "Core/Persistence/RLM_CalciatoriStatisticheClassic.hpp"
#include "Core/Persistence/RLM_CalciatoriStatisticheVelandra.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT PlayersStatsClassicService
    : public NetworkService<PlayersStatsClassicService, std::vector<std::shared_ptr<RLM_CalciatoriStatisticheClassic>>> {
public:
    std::string url() const { return ConfiguredAddress::value(ConfigurationKey::classicStatsURL); }
    std::string path() const { return {}; }
    http::HTTPMethod method() const { return http::HTTPMethod::get; }
    http::CachePolicy cachePolicy() const { return policy; }

    std::vector<std::shared_ptr<odb::Object>> realmObjects(const ResponseModel& list) const {
        return {list.begin(), list.end()};
    }
    void storeResponse(const ResponseModel& list) const { NetworkPipeline::replaceStoredObjects(realmObjects(list)); }

    http::CachePolicy policy = http::CachePolicy::useProtocolCachePolicy;
};

class CORE_EXPORT PlayersStatsVelandraService
    : public NetworkService<PlayersStatsVelandraService, std::vector<std::shared_ptr<RLM_CalciatoriStatisticheVelandra>>> {
public:
    std::string url() const { return ConfiguredAddress::value(ConfigurationKey::velandraStatsURL); }
    std::string path() const { return {}; }
    http::HTTPMethod method() const { return http::HTTPMethod::get; }
    http::CachePolicy cachePolicy() const { return policy; }

    std::vector<std::shared_ptr<odb::Object>> realmObjects(const ResponseModel& list) const {
        return {list.begin(), list.end()};
    }
    void storeResponse(const ResponseModel& list) const { NetworkPipeline::replaceStoredObjects(realmObjects(list)); }

    http::CachePolicy policy = http::CachePolicy::useProtocolCachePolicy;
};

} // namespace drovo
