/*
 * Passes on the stored service's request as an observable of results, naming the work queue first
 * and the delivery queue second.
 */
#include "Core/Network/MedicalUnavailablePlayersNetworkRepository.hpp"

#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo {

rx::Observable<fnd::Result<std::vector<UnavailableLineups>>> MedicalUnavailablePlayersNetworkRepository::unavailableLineups()
    const {
    return service.requestResultObservable(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main());
}

} // namespace drovo
