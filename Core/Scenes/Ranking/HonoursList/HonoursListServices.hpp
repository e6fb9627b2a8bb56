#pragma once
// The three endpoints of the hall of fame, all GET on the main back-end: the
// league's seasons ("v1_legaAlbo/Stagioni"), one competition's record in a
// season ("v1_legaAlbo/competizione", query "id_a_s" and "id_a_c"; a
// "CALB01" failure is an expected answer and is not recorded) and the
// palmares ("v1_LegaAlbo/Palmares", capital L, with the caller's cache
// policy and storing). The league is the "lega_token" header's. Included
// only by .cpp files.
#include <optional>
#include <string>
#include <vector>

#include "Core/Network/DrovoService.hpp"
#include "Core/Network/NetworkError.hpp"
#include "Core/Network/ResponseWrapper.hpp"
#include "Core/Scenes/Ranking/HonoursList/HonoursListRecordsCoding.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT HonoursListSeasonsService
    : public DrovoService<HonoursListSeasonsService, ResponseWrapper<std::vector<HonoursListSeason>>> {
public:
    std::string path() const { return "v1_legaAlbo/Stagioni"; }
    http::HTTPMethod method() const { return http::HTTPMethod::get; }
};

class CORE_EXPORT HonoursListCompetitionService
    : public DrovoService<HonoursListCompetitionService, ResponseWrapper<HonoursListCompetition>> {
public:
    static constexpr const char* notAvailableIdentifier = "CALB01";

    std::string path() const { return "v1_legaAlbo/competizione"; }
    http::HTTPMethod method() const { return http::HTTPMethod::get; }
    std::optional<HonoursListCompetitionRequest> queryRequest() const { return query; }
    bool shouldRecordError(const fnd::Error& error) const {
        return NetworkError::responseWrapperErrorIdentifier(error) != notAvailableIdentifier;
    }

    std::optional<HonoursListCompetitionRequest> query;
};

class CORE_EXPORT HonoursListPalmaresService
    : public DrovoService<HonoursListPalmaresService, ResponseWrapper<std::vector<HonoursListPalmares>>> {
public:
    std::string path() const { return "v1_LegaAlbo/Palmares"; }
    http::HTTPMethod method() const { return http::HTTPMethod::get; }
    http::CachePolicy cachePolicy() const { return policy; }
    bool shouldCacheDataResponse() const { return caches; }

    http::CachePolicy policy = http::CachePolicy::reloadIgnoringLocalAndRemoteCacheData;
    bool caches = false;
};

} // namespace drovo
