#pragma once
// The line-ups of a competition's league day for match detail.
// `MatchDetailFormationNetworkRepository` asks the main API (processing on
// the utility queue, the answer on the main queue) and never fails: any
// failure answers `failedAnswer()` (no line-ups, no success), after the
// request layer has reported it, so the scene can tell a failure from a
// league day without line-ups.
#include <cstdint>

#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

template <class T>
struct ResponseWrapper;
struct FormationResponse;

class MatchDetailFormationRepository {
public:
    virtual ~MatchDetailFormationRepository() = default;
    // One answer per subscription; subscribing sends the request.
    virtual rx::Observable<ResponseWrapper<FormationResponse>> getFormations(std::int64_t competitionId, std::int64_t leagueDay,
                                                                             bool isLive) const = 0;
};

class CORE_EXPORT MatchDetailFormationNetworkRepository final : public MatchDetailFormationRepository {
public:
    rx::Observable<ResponseWrapper<FormationResponse>> getFormations(std::int64_t competitionId, std::int64_t leagueDay,
                                                                     bool isLive) const override;
    // What a failed request answers: no data, state 0, not a success.
    static ResponseWrapper<FormationResponse> failedAnswer();
};

} // namespace drovo
