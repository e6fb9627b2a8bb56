#pragma once
// The register's endpoints on the main API: the entries of a competition
// (GET "v1_legaCompetizioni/listaPenalizzazioni") and the addition of one
// (POST "v1_legaCompetizioni/Penalizzazione", JSON body, answering the entry
// created). The addition changes data on the server, so its reply is never
// kept or answered from a stored body. Included by .cpp files only.
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Core/Network/DrovoService.hpp"
#include "Core/Network/ResponseWrapper.hpp"
#include "Core/Scenes/Shared/Penalties/PenaltiesListModel.hpp"
#include "Core/Scenes/Shared/Penalties/PenaltiesModels.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"

namespace drovo {

struct PenaltiesListRequest {
    std::int64_t competitionId = 0;
    static constexpr auto fields() {
        return std::tuple{fnd::json::required("id_competizione", &PenaltiesListRequest::competitionId)};
    }
};

// A penalty travels as the negative value itself in "malus", extra points in "bonus".
struct PenaltiesAddRequest {
    std::int64_t teamId = 0;
    std::int64_t competitionId = 0;
    std::int64_t malus = 0;
    std::int64_t bonus = 0;
    std::string reason;
    static constexpr auto fields() {
        using namespace fnd::json;
        using M = PenaltiesAddRequest;
        return std::tuple{required("id_squadra", &M::teamId), required("id_competizione", &M::competitionId),
                          required("malus", &M::malus), required("bonus", &M::bonus), required("motivo", &M::reason)};
    }
    static PenaltiesAddRequest make(std::int64_t teamId, std::int64_t competitionId, std::int64_t value, std::string reason) {
        return {teamId, competitionId, value < 0 ? value : 0, value > 0 ? value : 0, std::move(reason)};
    }
};

class CORE_EXPORT PenaltiesListService
    : public DrovoService<PenaltiesListService, ResponseWrapper<std::vector<PenaltiesListModel>>> {
public:
    explicit PenaltiesListService(PenaltiesListRequest request = {}) : queryRequestValue(request) {}
    std::string path() const { return "v1_legaCompetizioni/listaPenalizzazioni"; }
    http::HTTPMethod method() const { return http::HTTPMethod::get; }
    std::optional<PenaltiesListRequest> queryRequest() const { return queryRequestValue; }
    PenaltiesListRequest queryRequestValue;
};

class CORE_EXPORT PenaltiesAddService : public DrovoService<PenaltiesAddService, ResponseWrapper<PenaltiesListModel>> {
public:
    explicit PenaltiesAddService(PenaltiesAddRequest request = {}) : body(std::move(request)) {}
    std::string path() const { return "v1_legaCompetizioni/Penalizzazione"; }
    http::HTTPMethod method() const { return http::HTTPMethod::post; }
    std::optional<PenaltiesAddRequest> request() const { return body; }
    using DrovoService::request;
    bool usesStoredReplies() const { return false; }
    bool shouldCacheDataResponse() const { return false; }
    PenaltiesAddRequest body;
};

} // namespace drovo
