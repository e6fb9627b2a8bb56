/*
 * Turns the callback-style roster request into an observable that does nothing until it is
 * subscribed to. A successful reply is converted from its DTO into MarketsPlayRosterInfo before it
 * is passed on.
 */
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterRepository.hpp"

namespace drovo {

MarketsPlayRosterRepository::MarketsPlayRosterRepository(std::shared_ptr<const MarketsPlayRosterService> service)
    : service_(std::move(service)) {}

rx::Observable<fnd::Result<MarketsPlayRosterInfo>> MarketsPlayRosterRepository::getRosterInfo() const {
    using Element = fnd::Result<MarketsPlayRosterInfo>;
    // Captures the service pointer and not this, so the observable may outlive the repository that
    // made it.
    return rx::Observable<Element>::create([service = service_](const rx::Observer<Element>& observer) {
        service->requestRosterInfo(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main(),
                                   [observer](fnd::Result<MarketsPlayRosterInfoDTO> result) {
                                       // A failure also travels through onNext, so subscribers
                                       // must check the Result rather than wait for an error
                                       // event.
                                       if (result.isSuccess()) observer.onNext(Element(MarketsPlayRosterInfo(result.value())));
                                       else observer.onNext(Element(result.error()));
                                   });
        return rx::Disposable::empty();
    });
}

} // namespace drovo
