#pragma once
// Entering a private league with an invitation code ("v3_lega/UnisciLegaCodice",
// POST, {"codice": code}). The answer's user is stored; the entry is a change
// on the server, so no stored reply is sent or kept.
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "Core/Network/DrovoService.hpp"
#include "Core/Network/ResponseWrapper.hpp"
#include "Core/Network/Services/League/EnterLeagueResponse.hpp"
#include "CoreExport.hpp"

namespace drovo {

struct EnterLeagueInviteRequest {
    std::string code;
    static constexpr auto fields() { return std::tuple{fnd::json::required("codice", &EnterLeagueInviteRequest::code)}; }
};

class CORE_EXPORT EnterLeagueCodeService : public DrovoService<EnterLeagueCodeService, ResponseWrapper<EnterLeagueResponse>> {
public:
    static constexpr const char* joinEndpoint = "v3_lega/UnisciLegaCodice";

    EnterLeagueCodeService() = default;
    explicit EnterLeagueCodeService(std::string code) : requestBody(EnterLeagueInviteRequest{std::move(code)}) {}

    std::string path() const { return endpoint; }
    http::HTTPMethod method() const { return httpMethod; }
    std::optional<EnterLeagueInviteRequest> request() const { return requestBody; }
    using DrovoService::request;
    bool usesStoredReplies() const { return false; }
    std::shared_ptr<odb::Object> realmObject(const ResponseModel& response) const {
        return response.data ? response.data->user : nullptr;
    }

    std::optional<EnterLeagueInviteRequest> requestBody;
    std::string endpoint = joinEndpoint;
    http::HTTPMethod httpMethod = http::HTTPMethod::post;
};

} // namespace drovo
