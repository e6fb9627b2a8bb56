#pragma once
// Entering an open (public) league ("v3_lega/unisciLegaOpen", POST,
// {"id_lega", "nome_lega"}), and the check of a league name while a new league
// is named ("v1_lega/cerca", GET, "nome_lega" in the query; data true when a
// league of that name exists).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "Core/Network/DrovoService.hpp"
#include "Core/Network/ResponseWrapper.hpp"
#include "Core/Network/Services/League/EnterLeagueResponse.hpp"
#include "CoreExport.hpp"

namespace drovo {

struct EnterOpenLeagueRequest {
    std::int64_t id = 0;
    std::string name;
    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple{required("id_lega", &EnterOpenLeagueRequest::id), required("nome_lega", &EnterOpenLeagueRequest::name)};
    }
};

class CORE_EXPORT EnterOpenLeagueService : public DrovoService<EnterOpenLeagueService, ResponseWrapper<EnterLeagueResponse>> {
public:
    static constexpr const char* joinEndpoint = "v3_lega/unisciLegaOpen";

    EnterOpenLeagueService() = default;
    EnterOpenLeagueService(std::string path, http::HTTPMethod verb, std::optional<EnterOpenLeagueRequest> body)
        : endpoint(std::move(path)), httpMethod(verb), requestBody(std::move(body)) {}

    std::string path() const { return endpoint; }
    http::HTTPMethod method() const { return httpMethod; }
    std::optional<EnterOpenLeagueRequest> request() const { return requestBody; }
    using DrovoService::request;
    // A change on the server: never answered from a stored reply.
    bool usesStoredReplies() const { return false; }
    std::shared_ptr<odb::Object> realmObject(const ResponseModel& response) const {
        return response.data ? response.data->user : nullptr;
    }

    std::string endpoint = joinEndpoint;
    http::HTTPMethod httpMethod = http::HTTPMethod::post;
    std::optional<EnterOpenLeagueRequest> requestBody;
};

struct FindLeagueRequest {
    std::string leagueName;
    static constexpr auto fields() { return std::tuple{fnd::json::required("nome_lega", &FindLeagueRequest::leagueName)}; }
};

class CORE_EXPORT FindLeagueService : public DrovoService<FindLeagueService, ResponseWrapper<bool>> {
public:
    FindLeagueService() = default;
    explicit FindLeagueService(std::string name) : query(FindLeagueRequest{std::move(name)}) {}

    std::string path() const { return "v1_lega/cerca"; }
    http::HTTPMethod method() const { return http::HTTPMethod::get; }
    std::optional<FindLeagueRequest> queryRequest() const { return query; }

    std::optional<FindLeagueRequest> query;
};

} // namespace drovo
