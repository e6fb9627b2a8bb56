/*
 * Runs a simulation by storing the match on one shared service, starting the request and unpacking
 * the reply. The handler turns each reply into either an error or the bare projection before
 * passing it on.
 */
#include "Core/Scenes/Shared/Projections/MatchDetailSimulatorRepository.hpp"

#include "Core/Scenes/Shared/Projections/ProjectionsInfoResultService.hpp"
#include "Platform/Dispatch/Dispatch.hpp"

namespace drovo {

MatchDetailSimulatorNetworkRepository::MatchDetailSimulatorNetworkRepository()
    : MatchDetailSimulatorNetworkRepository(std::make_shared<ProjectionsInfoResultService>()) {}

// A null service is replaced by a new one, so simulate() can use the member without a check.
MatchDetailSimulatorNetworkRepository::MatchDetailSimulatorNetworkRepository(
    std::shared_ptr<ProjectionsInfoResultService> service)
    : service(service ? std::move(service) : std::make_shared<ProjectionsInfoResultService>()) {}

MatchDetailSimulatorNetworkRepository::~MatchDetailSimulatorNetworkRepository() = default;

void MatchDetailSimulatorNetworkRepository::simulate(std::int64_t competitionId, std::int64_t day,
                                                     const ProjectionsInfoResult& request, Completion completion) {
    // This must come before request(), which is given only queues and a handler, not the match.
    service->update(competitionId, day, request);
    service->request(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main(),
                     [completion = std::move(completion)](fnd::Result<ResponseWrapper<ProjectionsInfoResult>> result) {
                         // Calling an empty std::function would throw.
                         if (!completion) return;
                         if (result.isFailure()) return completion(result.error());
                         auto& data = result.value().data;
                         if (!data) return completion(fnd::Error("Errore Generico", 1001));
                         completion(std::move(*data));
                     });
}

} // namespace drovo
