#pragma once
// The live line-ups of match detail ("v2_legaFormazioni/formazioniLive", GET,
// "id_comp" and "giornata" in the query): the teams of a competition's
// matchday with their players. The not-live variant ignores every cache.
// Only what is read so far is decoded: each team's "id" and its players'
// "id" under "pl".
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Core/Network/DrovoService.hpp"
#include "Core/Network/ResponseWrapper.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

struct FormationRequest {
    std::string competitionId;
    std::optional<std::int64_t> day;

    static auto fields() {
        using namespace fnd::json;
        using R = FormationRequest;
        return std::tuple{required("id_comp", &R::competitionId), optional("giornata", &R::day)};
    }
    bool operator==(const FormationRequest&) const = default;
};

struct FormationResponsePlayer {
    std::int64_t id = 0;
    static auto fields() { return std::tuple{fnd::json::required("id", &FormationResponsePlayer::id)}; }
    bool operator==(const FormationResponsePlayer&) const = default;
};

struct FormationResponse {
    std::int64_t id = 0;
    std::vector<FormationResponsePlayer> players;
    static auto fields() {
        using namespace fnd::json;
        return std::tuple{required("id", &FormationResponse::id), defaulted("pl", &FormationResponse::players)};
    }
    bool operator==(const FormationResponse&) const = default;
};

class CORE_EXPORT FormationService
    : public DrovoService<FormationService, ResponseWrapper<std::vector<FormationResponse>>> {
public:
    FormationService() = default;
    FormationService(FormationRequest query, bool isLive) : query(std::move(query)), isLive(isLive) {}

    std::string path() const { return "v2_legaFormazioni/formazioniLive"; }
    http::HTTPMethod method() const { return http::HTTPMethod::get; }
    std::optional<FormationRequest> queryRequest() const { return query; }
    http::CachePolicy cachePolicy() const {
        return isLive ? http::CachePolicy::useProtocolCachePolicy
                      : http::CachePolicy::reloadIgnoringLocalAndRemoteCacheData;
    }

    // What stands in for a failed answer where it is not read.
    static ResponseModel emptyFormations() { return ResponseModel{}; }

    FormationRequest query;
    bool isLive = false;
};

} // namespace drovo
