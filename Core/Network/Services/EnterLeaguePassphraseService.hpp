#pragma once
// A main-API request whose path and method are data: joining a league by its
// passphrase ("v3_lega/UnisciLegaParolaOrdine", POST). A path that forms no
// address fails with "URL not valid: " (404) before anything is sent.
#include <optional>
#include <string>
#include <tuple>

#include "Core/Network/DrovoService.hpp"
#include "Core/Network/ResponseWrapper.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/JsonFields.hpp"
#include "Platform/Foundation/Value.hpp"

namespace drovo {

struct EnterLeaguePassphraseRequest {
    std::string passphrase;
    std::string leagueName;
    static auto fields() {
        using namespace fnd::json;
        return std::tuple{required("passphrase", &EnterLeaguePassphraseRequest::passphrase),
                          required("leagueName", &EnterLeaguePassphraseRequest::leagueName)};
    }
};

class CORE_EXPORT EnterLeaguePassphraseService
    : public DrovoService<EnterLeaguePassphraseService, ResponseWrapper<fnd::Value>> {
public:
    static constexpr const char* joinEndpoint = "v3_lega/UnisciLegaParolaOrdine";

    EnterLeaguePassphraseService() = default;
    EnterLeaguePassphraseService(std::string path, http::HTTPMethod verb, std::optional<EnterLeaguePassphraseRequest> body)
        : endpoint(std::move(path)), httpMethod(verb), requestBody(std::move(body)) {}

    std::string path() const { return endpoint; }
    http::HTTPMethod method() const { return httpMethod; }
    std::optional<EnterLeaguePassphraseRequest> request() const { return requestBody; }
    using DrovoService::request;

    std::string endpoint;
    http::HTTPMethod httpMethod = http::HTTPMethod::post;
    std::optional<EnterLeaguePassphraseRequest> requestBody;
};

} // namespace drovo
