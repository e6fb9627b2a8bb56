#pragma once
// The order and visibility of the user's leagues ("v1_lega/ordina", POST, a
// JSON array of {"id", "visibile"}), answered with the user's profile, which
// is stored; and the credits of one fantasy team ("v1_legaSquadra/squadra",
// GET, "id" in the query).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Core/Network/DrovoService.hpp"
#include "Core/Network/ResponseWrapper.hpp"
#include "Core/Network/Services/Account/UserProfileResponse.hpp"
#include "CoreExport.hpp"

namespace drovo {

struct LeagueOrderRequest {
    std::int64_t id = 0;
    bool visible = false;
    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple{required("id", &LeagueOrderRequest::id), required("visibile", &LeagueOrderRequest::visible)};
    }
    bool operator==(const LeagueOrderRequest&) const = default;
};

class CORE_EXPORT LeagueOrderService : public DrovoService<LeagueOrderService, ResponseWrapper<UserProfileResponse>> {
public:
    LeagueOrderService() = default;
    explicit LeagueOrderService(std::vector<LeagueOrderRequest> order) : body(std::move(order)) {}

    std::string path() const { return "v1_lega/ordina"; }
    http::HTTPMethod method() const { return http::HTTPMethod::post; }
    std::optional<std::vector<LeagueOrderRequest>> request() const { return body; }
    using DrovoService::request;
    // A change on the server: never answered from a stored reply.
    bool usesStoredReplies() const { return false; }
    std::shared_ptr<odb::Object> realmObject(const ResponseModel& response) const {
        return response.data ? response.data->user : nullptr;
    }

    std::optional<std::vector<LeagueOrderRequest>> body;
};

struct LeagueTeamRequest {
    std::int64_t id = 0;
    static constexpr auto fields() { return std::tuple{fnd::json::required("id", &LeagueTeamRequest::id)}; }
    bool operator==(const LeagueTeamRequest&) const = default;
};

class CORE_EXPORT LeagueTeamCreditsService : public DrovoService<LeagueTeamCreditsService, ResponseWrapper<std::int64_t>> {
public:
    LeagueTeamCreditsService() = default;
    explicit LeagueTeamCreditsService(std::int64_t teamId) : query(LeagueTeamRequest{teamId}) {}

    std::string path() const { return "v1_legaSquadra/squadra"; }
    http::HTTPMethod method() const { return http::HTTPMethod::get; }
    std::optional<LeagueTeamRequest> queryRequest() const { return query; }

    std::optional<LeagueTeamRequest> query;
};

} // namespace drovo
