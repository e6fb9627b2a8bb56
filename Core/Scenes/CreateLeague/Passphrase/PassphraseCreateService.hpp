#pragma once
// The current league's passphrase on the server: POST "v1_lega/parola" with
// {"parola_ordine", "nome_lega", "abilita"}; the answer's "lega" is the league
// profile after the change, which the pipeline stores. A change of a secret:
// never answered from, nor kept in, the stored replies.
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "Core/Network/DrovoService.hpp"
#include "Core/Network/ResponseWrapper.hpp"
#include "Core/Persistence/JsonRecordReader.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Lega.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

struct PassphraseCreateRequest {
    std::string passphrase;
    std::string leagueName;
    bool enable = true;
    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple{required("parola_ordine", &PassphraseCreateRequest::passphrase),
                          required("nome_lega", &PassphraseCreateRequest::leagueName),
                          required("abilita", &PassphraseCreateRequest::enable)};
    }
};

struct PassphraseCreateResponse {
    std::shared_ptr<RLM_Lega> league;
    static constexpr auto fields() { return std::tuple{fnd::json::required("lega", &PassphraseCreateResponse::league)}; }
};

class CORE_EXPORT PassphraseCreateService
    : public DrovoService<PassphraseCreateService, ResponseWrapper<PassphraseCreateResponse>> {
public:
    std::string path() const { return "v1_lega/parola"; }
    http::HTTPMethod method() const { return http::HTTPMethod::post; }
    std::optional<PassphraseCreateRequest> request() const { return body; }
    using DrovoService::request;
    bool usesStoredReplies() const { return false; }
    bool shouldCacheDataResponse() const { return false; }
    std::shared_ptr<odb::Object> realmObject(const ResponseModel& response) const {
        return response.data ? response.data->league : nullptr;
    }

    std::optional<PassphraseCreateRequest> body;
};

} // namespace drovo
