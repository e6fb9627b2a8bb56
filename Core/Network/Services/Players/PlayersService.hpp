#pragma once
// The Serie A players: the main back-end's list of every player in the stored
// players' own form, inside the envelope. An updated answer with players
// replaces every stored player; an answer without players changes nothing.
#include <memory>
#include <string>
#include <vector>

#include "Core/Network/DrovoService.hpp"
#include "Core/Network/ResponseWrapper.hpp"
#include "Core/Persistence/JsonRecordReader.hpp" // stored classes as payloads
#include "Core/Persistence/Schemas/Players/RLM_Calciatori.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT PlayersService
    : public DrovoService<PlayersService, ResponseWrapper<std::vector<std::shared_ptr<RLM_Calciatori>>>> {
public:
    std::string path() const { return "v1_calciatori/lista"; }
    http::HTTPMethod method() const { return http::HTTPMethod::get; }

    std::vector<std::shared_ptr<odb::Object>> realmObjects(const ResponseModel& response) const {
        if (!response.data) return {};
        return {response.data->begin(), response.data->end()};
    }
    static constexpr bool replacesStoredObjects = true;
};

} // namespace drovo
