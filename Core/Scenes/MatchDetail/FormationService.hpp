#pragma once
// The live line-ups of match detail ("v2_legaFormazioni/formazioniLive", GET,
// "id_comp" and "giornata" in the query): the teams of a competition's
// matchday with their players. The not-live variant ignores every cache.
// Only what is read so far is decoded: the matches under "formazioni", each
// with its "id" and teams ("sq"), each team's "id" and its players ("pl":
// "id" and club "id_s").
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Core/Network/DrovoService.hpp"
#include "Core/Network/ResponseWrapper.hpp"
#include "Core/Scenes/MatchDetail/MatchDetailRecords.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

struct FormationRequest {
    std::string competitionIdentifier;
    std::optional<std::int64_t> leagueDay;

    static auto fields() {
        using namespace fnd::json;
        using R = FormationRequest;
        return std::tuple{required("id_comp", &R::competitionIdentifier), optional("giornata", &R::leagueDay)};
    }
    bool operator==(const FormationRequest&) const = default;
};

class CORE_EXPORT FormationService
    : public DrovoService<FormationService, ResponseWrapper<FormationResponse>> {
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
