#pragma once
// The per-matchday player statistics of the two game modes: GET on the
// configured address of each file, no authentication headers, a JSON array
// of records without envelope. A downloaded list (never empty: an empty one
// is a failure) replaces every stored record of its mode.
#include <memory>
#include <string>
#include <vector>

#include "Core/Network/Services/Startup/ConfiguredAddress.hpp"
#include "Core/Network/StoredListService.hpp"
#include "Core/Persistence/Schemas/Players/RLM_CalciatoriStatisticheClassic.hpp"
#include "Core/Persistence/Schemas/Players/RLM_CalciatoriStatisticheVelandra.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT PlayersStatsClassicService
    : public StoredListService<PlayersStatsClassicService, RLM_CalciatoriStatisticheClassic> {
public:
    std::string url() const { return ConfiguredAddress::value(ConfigurationKey::classicStatsURL); }
    http::CachePolicy cachePolicy() const { return policy; }

    http::CachePolicy policy = http::CachePolicy::useProtocolCachePolicy;
};

class CORE_EXPORT PlayersStatsVelandraService
    : public StoredListService<PlayersStatsVelandraService, RLM_CalciatoriStatisticheVelandra> {
public:
    std::string url() const { return ConfiguredAddress::value(ConfigurationKey::velandraStatsURL); }
    http::CachePolicy cachePolicy() const { return policy; }

    http::CachePolicy policy = http::CachePolicy::useProtocolCachePolicy;
};

} // namespace drovo
