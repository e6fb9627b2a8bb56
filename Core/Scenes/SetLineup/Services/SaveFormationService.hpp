#pragma once
// Saves a line-up: as the team's coach "v1_legaFormazioni/salva" with PUT, as
// an administrator "v1_legaFormazioni/salvaAdmin" with POST; the same JSON
// body either way. Only GET replies are kept by URL: a save sends no "state",
// stores no reply and is never answered from a stored one.
#include <optional>

#include "Core/Network/DrovoService.hpp"
#include "Core/Network/ResponseWrapper.hpp"
#include "Core/Scenes/SetLineup/Services/SaveFormationRequest.hpp"
#include "Core/Scenes/SetLineup/Services/SaveFormationResponse.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT SaveFormationService : public DrovoService<SaveFormationService, ResponseWrapper<SaveFormationResponse>> {
public:
    SaveFormationService() = default;
    SaveFormationService(SaveFormationRequest body, bool isAdmin) : body(std::move(body)), isAdmin(isAdmin) {}

    std::string path() const { return isAdmin ? "v1_legaFormazioni/salvaAdmin" : "v1_legaFormazioni/salva"; }
    http::HTTPMethod method() const { return isAdmin ? http::HTTPMethod::post : http::HTTPMethod::put; }
    std::optional<SaveFormationRequest> request() const { return body; }
    using DrovoService::request;
    bool shouldCacheDataResponse() const { return false; }
    bool usesStoredReplies() const { return false; }

    SaveFormationRequest body;
    bool isAdmin = false;
};

} // namespace drovo
