#pragma once
// The creation of a league with the creator's team: PUT "v3_lega/crea" with
// "accepted_privacy" in the query and the form as JSON body. The answer holds
// the creator's profile ("utente"), the user's leagues ("drovo", kept in the
// profile, which the pipeline stores) and the new league's identifier.
// A change on the server: never answered from a stored reply.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Core/Network/DrovoService.hpp"
#include "Core/Network/ResponseWrapper.hpp"
#include "Core/Persistence/Schemas/App/RLM_Utenti.hpp"
#include "Core/Scenes/CreateLeague/CreateLeagueValues.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/JsonCoder.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

struct CreateLeagueFormModel {
    std::string leagueName;
    // The game type's raw value: 1 classic, 2 Velandra.
    std::int64_t gameType = 1;
    std::int64_t credits = 0;
    std::vector<std::int64_t> rolesOptions;
    std::string teamName;
    std::string name;
    std::string surname;
    std::string president;
    bool playerAvailability = false;
    bool unlimitedPlayers = false;
    // Left out of the body for a private league.
    std::optional<OpenLeagueAttributes> openLeague;
    bool operator==(const CreateLeagueFormModel&) const = default;

    static constexpr auto fields() {
        using namespace fnd::json;
        using M = CreateLeagueFormModel;
        return std::tuple{required("nome_lega", &M::leagueName),
                          required("tipo_gioco", &M::gameType),
                          required("crediti", &M::credits),
                          required("opzioni_rose_ruoli", &M::rolesOptions),
                          required("nome_squadra", &M::teamName),
                          required("nome", &M::name),
                          required("cognome", &M::surname),
                          required("presidente_squadra", &M::president),
                          required("disponibilita_calciatori", &M::playerAvailability),
                          required("giocatori_rosa", &M::unlimitedPlayers),
                          optional("lega_open", &M::openLeague)};
    }
};

struct CreateLeagueQueryRequest {
    bool acceptedPrivacy = true;
    static constexpr auto fields() {
        return std::tuple{fnd::json::required("accepted_privacy", &CreateLeagueQueryRequest::acceptedPrivacy)};
    }
};

struct CreateLeagueResponse {
    struct Meta {
        std::int64_t leagueId = 0;
        static constexpr auto fields() { return std::tuple{fnd::json::required("id_lega", &Meta::leagueId)}; }
    };
    Meta meta;
    // The creator's profile, the returned leagues appended to its list.
    std::shared_ptr<RLM_Utenti> user;
};

} // namespace drovo

namespace fnd::json {

// "utente", "meta" and "drovo" are all required; the leagues go into the user.
template <>
struct CORE_EXPORT Coder<drovo::CreateLeagueResponse> {
    static bool decode(Node v, drovo::CreateLeagueResponse& out, Decoder& d);
};

} // namespace fnd::json

namespace drovo {

class CORE_EXPORT CreateLeagueService : public DrovoService<CreateLeagueService, ResponseWrapper<CreateLeagueResponse>> {
public:
    std::string path() const { return "v3_lega/crea"; }
    http::HTTPMethod method() const { return http::HTTPMethod::put; }
    std::optional<CreateLeagueFormModel> request() const { return body; }
    using DrovoService::request;
    std::optional<CreateLeagueQueryRequest> queryRequest() const { return query; }
    bool usesStoredReplies() const { return false; }
    std::shared_ptr<odb::Object> realmObject(const ResponseModel& response) const {
        return response.data ? response.data->user : nullptr;
    }

    std::optional<CreateLeagueFormModel> body;
    std::optional<CreateLeagueQueryRequest> query;
};

} // namespace drovo
