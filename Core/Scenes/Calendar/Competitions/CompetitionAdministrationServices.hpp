#pragma once
// The four endpoints that administer a league's competitions: restore an
// archived one (PUT "v1_legaCompetizioni/abilita"), archive one (DELETE
// "v1_legaCompetizioni/elimina"), cancel every calculation of one (DELETE
// "v1_legaCalcolo/resetta") and save the user's order of them (POST
// "v1_legaCompetizioni/ordina"). Parameters travel only in the query, with
// no body. They change data on the server: no stored "state" is sent and
// the replies are neither stored nor answered from a stored body. The first
// three answer the league record, which is stored.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Core/Network/DrovoService.hpp"
#include "Core/Network/ResponseWrapper.hpp"
#include "Core/Persistence/JsonRecordReader.hpp" // stored classes as payloads
#include "Core/Persistence/Schemas/App/RLM_Utenti.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Drovo.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Lega.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

struct CompetitionDeleteRequest {
    std::int64_t competitionId = 0;
    static constexpr auto fields() { return std::tuple{fnd::json::required("id", &CompetitionDeleteRequest::competitionId)}; }
    bool operator==(const CompetitionDeleteRequest&) const = default;
};

struct CompetitionResetRequest {
    std::int64_t competitionId = 0;
    static constexpr auto fields() {
        return std::tuple{fnd::json::required("id_competizione", &CompetitionResetRequest::competitionId)};
    }
    bool operator==(const CompetitionResetRequest&) const = default;
};

struct CompetitionSortRequest {
    // Identifiers joined by ";".
    std::string order;
    static constexpr auto fields() { return std::tuple{fnd::json::required("ordine", &CompetitionSortRequest::order)}; }
    bool operator==(const CompetitionSortRequest&) const = default;
};

struct CompetitionDeleteResponse {
    std::shared_ptr<RLM_Lega> league;
    static constexpr auto fields() { return std::tuple{fnd::json::required("lega", &CompetitionDeleteResponse::league)}; }
};

struct CompetitionSortResponse {
    std::shared_ptr<RLM_Utenti> user;
    std::vector<std::shared_ptr<RLM_Drovo>> leagues;
    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple{required("utente", &CompetitionSortResponse::user),
                          required("drovo", &CompetitionSortResponse::leagues)};
    }
};

// What the three league-answering services share.
template <class Self, class Request>
class CompetitionLeagueService : public DrovoService<Self, ResponseWrapper<CompetitionDeleteResponse>> {
public:
    using Model = ResponseWrapper<CompetitionDeleteResponse>;
    CompetitionLeagueService() = default;
    explicit CompetitionLeagueService(Request request) : query(std::move(request)) {}

    std::optional<Request> queryRequest() const { return query; }
    bool usesStoredReplies() const { return false; }
    std::shared_ptr<odb::Object> realmObject(const Model& response) const {
        return response.data ? response.data->league : nullptr;
    }

    std::optional<Request> query;
};

class CORE_EXPORT CompetitionEnableService : public CompetitionLeagueService<CompetitionEnableService, CompetitionDeleteRequest> {
public:
    using CompetitionLeagueService::CompetitionLeagueService;
    std::string path() const { return "v1_legaCompetizioni/abilita"; }
    http::HTTPMethod method() const { return http::HTTPMethod::put; }
};

class CORE_EXPORT CompetitionDeleteService : public CompetitionLeagueService<CompetitionDeleteService, CompetitionDeleteRequest> {
public:
    using CompetitionLeagueService::CompetitionLeagueService;
    std::string path() const { return "v1_legaCompetizioni/elimina"; }
    http::HTTPMethod method() const { return http::HTTPMethod::delete_; }
};

class CORE_EXPORT CompetitionResetService : public CompetitionLeagueService<CompetitionResetService, CompetitionResetRequest> {
public:
    using CompetitionLeagueService::CompetitionLeagueService;
    std::string path() const { return "v1_legaCalcolo/resetta"; }
    http::HTTPMethod method() const { return http::HTTPMethod::delete_; }
};

class CORE_EXPORT CompetitionSortService : public DrovoService<CompetitionSortService, ResponseWrapper<CompetitionSortResponse>> {
public:
    CompetitionSortService() = default;
    explicit CompetitionSortService(CompetitionSortRequest request) : query(std::move(request)) {}

    std::string path() const { return "v1_legaCompetizioni/ordina"; }
    http::HTTPMethod method() const { return http::HTTPMethod::post; }
    std::optional<CompetitionSortRequest> queryRequest() const { return query; }
    bool usesStoredReplies() const { return false; }

    std::optional<CompetitionSortRequest> query;
};

} // namespace drovo
