/*
 * Answers whether the administrator's roster market could start now by reusing the start-date
 * validation of market creation. A call to checkOpenState sets the shared service to a start
 * shortly ahead and to the given division. The request itself goes out when the returned
 * observable is subscribed, and its result reaches the main queue as one value and a completion,
 * or as an error.
 */
#include "Core/Scenes/Markets/Create/Services/MarketsPlayRosterOpenStateNetworkRepository.hpp"

#include "Core/Scenes/Markets/Create/Services/MarketsCreateServices.hpp"
#include "Platform/Rx/Rx.hpp"

namespace drovo {

MarketsPlayRosterOpenStateNetworkRepository::MarketsPlayRosterOpenStateNetworkRepository()
    : service(std::make_shared<MarketsCreateStartDateValidationService>("", MarketsType::admin)) {}

MarketsPlayRosterOpenStateNetworkRepository::~MarketsPlayRosterOpenStateNetworkRepository() = default;

rx::Observable<bool> MarketsPlayRosterOpenStateNetworkRepository::checkOpenState(const std::string& division) {
    // The 60 seconds count from this call, not from the later subscription.
    service->update(marketsCreateDateText(fnd::Date::now() + 60), division);
    // The closure holds the service itself, so the observable does not depend on the repository
    // staying alive.
    auto check = service;
    return rx::Observable<bool>::create([check](const rx::Observer<bool>& observer) {
        check->request(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main(),
                       [observer](fnd::Result<bool> result) {
                           // A failure is no answer about overlaps: the caller says it could not check.
                           if (result.isFailure()) return observer.onError(result.error());
                           observer.onNext(result.value());
                           observer.onCompleted();
                       });
        return rx::Disposable::empty();
    });
}

} // namespace drovo
