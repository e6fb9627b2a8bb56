#pragma once
// The championships data set: GET on the address the server configuration gives, a JSON array of
// records without envelope, no authentication headers, reloaded from the
// network every time (the application's own cache sends "state").
#include <memory>
#include <string>
#include <vector>

#include "Core/Network/StoredListService.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Campionati.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT ChampionshipsService : public StoredListService<ChampionshipsService, RLM_Campionati> {
public:
    // The configured address as it is; "" when the server sent none (the
    // build then fails as an unusable address).
    std::string url() const;
    http::CachePolicy cachePolicy() const { return http::CachePolicy::reloadIgnoringLocalAndRemoteCacheData; }
};

} // namespace drovo
