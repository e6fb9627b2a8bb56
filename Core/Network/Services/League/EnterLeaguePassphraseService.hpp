#pragma once
// A main-API request whose path and method are data: joining a league by its
// name and passphrase ("v3_lega/UnisciLegaParolaOrdine", POST, {"parola_ordine",
// "nome_lega"}). A path that forms no address fails with "URL not valid: "
// (404) before anything is sent. The answer's user is stored; the entry is a
// change on the server, so no stored reply is sent or kept.
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "Core/Network/DrovoService.hpp"
#include "Core/Network/ResponseWrapper.hpp"
#include "Core/Network/Services/League/EnterLeagueResponse.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

struct EnterLeaguePassphraseRequest {
    std::string passphrase;
    std::string leagueName;
    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple{required("parola_ordine", &EnterLeaguePassphraseRequest::passphrase),
                          required("nome_lega", &EnterLeaguePassphraseRequest::leagueName)};
    }
};

class CORE_EXPORT EnterLeaguePassphraseService
    : public DrovoService<EnterLeaguePassphraseService, ResponseWrapper<EnterLeagueResponse>> {
public:
    static constexpr const char* joinEndpoint = "v3_lega/UnisciLegaParolaOrdine";

    EnterLeaguePassphraseService() = default;
    EnterLeaguePassphraseService(std::string path, http::HTTPMethod verb, std::optional<EnterLeaguePassphraseRequest> body)
        : endpoint(std::move(path)), httpMethod(verb), requestBody(std::move(body)) {}

    std::string path() const { return endpoint; }
    http::HTTPMethod method() const { return httpMethod; }
    std::optional<EnterLeaguePassphraseRequest> request() const { return requestBody; }
    using DrovoService::request;
    bool usesStoredReplies() const { return false; }
    std::shared_ptr<odb::Object> realmObject(const ResponseModel& response) const {
        return response.data ? response.data->user : nullptr;
    }

    std::string endpoint;
    http::HTTPMethod httpMethod = http::HTTPMethod::post;
    std::optional<EnterLeaguePassphraseRequest> requestBody;
};

} // namespace drovo
