/*
 * Requests a league day's line-ups and turns a failure into an ordinary answer.
 */
#include "Core/Scenes/MatchDetail/New/Repositories/MatchDetailFormationRepository.hpp"

#include <string>

#include "Core/Scenes/Shared/Live/FormationService.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo {

rx::Observable<ResponseWrapper<FormationResponse>> MatchDetailFormationNetworkRepository::getFormations(
    std::int64_t competitionId, std::int64_t leagueDay, bool isLive) const {
    const FormationService service(FormationRequest{std::to_string(competitionId), leagueDay}, isLive);
    // `catchAndReturn` emits the failure value and then completes, so subscribers handle both
    // outcomes in their next handler and must look at `success`.
    return service.requestObservable(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main())
        .catchAndReturn(failedAnswer());
}

// Builds a fresh value on each call; callers may change theirs freely.
ResponseWrapper<FormationResponse> MatchDetailFormationNetworkRepository::failedAnswer() {
    ResponseWrapper<FormationResponse> answer;
    answer.state = 0;
    answer.success = false;
    return answer;
}

} // namespace drovo
