#pragma once
// The line-ups of a competition's league day ("v2_legaFormazioni/formazioniLive",
// GET, "id_comp" and "giornata" in the query): every match of that day with
// its teams' line-ups. The raw answer is kept by URL; a live scene may use the
// protocol's cache policy when the configuration's "cacheLive" is exactly
// "true", every other request reloads ignoring every cache. Included by .cpp
// files only.
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "Core/Manager/ConfigurationValues.hpp"
#include "Core/Network/DrovoService.hpp"
#include "Core/Network/ResponseWrapper.hpp"
#include "Core/Scenes/Shared/Live/MatchDetailRecordsCoding.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

struct FormationRequest {
    // The competition in decimal.
    std::string competitionIdentifier;
    // Left out of the query when none.
    std::optional<std::int64_t> leagueDay;

    static constexpr auto fields() {
        using namespace fnd::json;
        using R = FormationRequest;
        return std::tuple{required("id_comp", &R::competitionIdentifier), optional("giornata", &R::leagueDay)};
    }
    bool operator==(const FormationRequest&) const = default;
};

class CORE_EXPORT FormationService : public DrovoService<FormationService, ResponseWrapper<FormationResponse>> {
public:
    FormationService() = default;
    FormationService(FormationRequest query, bool isLive) : isLive(isLive), query(std::move(query)) {}

    std::string path() const { return "v2_legaFormazioni/formazioniLive"; }
    http::HTTPMethod method() const { return http::HTTPMethod::get; }
    std::optional<FormationRequest> queryRequest() const { return query; }
    http::CachePolicy cachePolicy() const {
        return isLive && ConfigurationValues::shared().value(ConfigurationKey::cacheLive) == std::string("true")
                   ? http::CachePolicy::useProtocolCachePolicy
                   : http::CachePolicy::reloadIgnoringLocalAndRemoteCacheData;
    }
    double state() const { return 0; }
    bool shouldCacheDataResponse() const { return true; }
    double timeoutInterval() const { return 60; }

    // The answer that stands in for a failed request, made once: data with
    // league day 0, competition 0, time stamp 0 and no matches; state 0,
    // success true, no token, not updated, no messages.
    static const ResponseModel& emptyFormations() {
        static const ResponseModel empty = [] {
            ResponseModel out;
            out.data = FormationResponse{};
            out.state = 0;
            out.success = true;
            out.update = false;
            return out;
        }();
        return empty;
    }

    bool isLive = false;
    FormationRequest query;
};

} // namespace drovo
