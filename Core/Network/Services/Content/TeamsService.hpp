#pragma once
// The Serie A clubs of a season: GET on the configured address with
// "{seasonId}" filled in, no authentication headers, a JSON array of clubs
// without envelope. A downloaded list (never empty: an empty one is a
// failure) replaces every stored club, in the order received.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Core/Model/League/TeamDTO.hpp"
#include "Core/Network/NetworkService.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Squadre.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT TeamsService : public NetworkService<TeamsService, std::vector<TeamDTO>> {
public:
    std::string url() const;
    std::string path() const { return {}; }
    http::HTTPMethod method() const { return http::HTTPMethod::get; }

    std::vector<std::shared_ptr<odb::Object>> realmObjects(const ResponseModel& list) const;
    static constexpr bool replacesStoredObjects = true;

    std::int64_t seasonId = 0;
};

} // namespace drovo
