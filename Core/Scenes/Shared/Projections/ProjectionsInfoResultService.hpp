#pragma once
// The projection of one fantasy match ("v2_legaFormazioni/Proiezione", the
// competition and matchday in the path, the match as JSON body). One object
// per owning repository, reused for every run: the caller writes competition,
// matchday and body with `update` just before each request, which is built
// at once on the calling thread. A simulation is computed afresh every time:
// no stored "state" is sent and no reply is kept, so a simulation with other
// votes is never answered with an older body. For .cpp files only.
#include <cstdint>
#include <optional>
#include <string>

#include "Core/Network/DrovoService.hpp"
#include "Core/Network/ResponseWrapper.hpp"
#include "Core/Scenes/Shared/Projections/ProjectionsInfoResultCoding.hpp"

namespace drovo {

class ProjectionsInfoResultService : public DrovoService<ProjectionsInfoResultService, ResponseWrapper<ProjectionsInfoResult>> {
public:
    explicit ProjectionsInfoResultService(http::HTTPMethod method = http::HTTPMethod::post,
                                          std::optional<ProjectionsInfoResult> request = std::nullopt,
                                          std::int64_t competitionId = 0, std::int64_t day = 0)
        : method_(method), request_(std::move(request)), competitionId_(competitionId), day_(day) {}

    void update(std::int64_t competitionId, std::int64_t day, ProjectionsInfoResult request) {
        competitionId_ = competitionId;
        day_ = day;
        request_ = std::move(request);
    }

    std::string path() const {
        return "v2_legaFormazioni/Proiezione?id_comp=" + std::to_string(competitionId_) + "&giornata=" + std::to_string(day_);
    }
    http::HTTPMethod method() const { return method_; }
    std::optional<ProjectionsInfoResult> request() const { return request_; }
    using DrovoService::request;
    bool usesStoredReplies() const { return false; }
    bool shouldCacheDataResponse() const { return false; }

    std::int64_t competitionId() const { return competitionId_; }
    std::int64_t day() const { return day_; }

private:
    http::HTTPMethod method_;
    std::optional<ProjectionsInfoResult> request_;
    std::int64_t competitionId_;
    std::int64_t day_;
};

} // namespace drovo
