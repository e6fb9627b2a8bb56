/*
 * Handles the prompt's button: each tap either ends the flow through the router or first asks the
 * platform for an answer and then ends it. The view model never touches the screen; it triggers
 * the dismiss route and leaves the rest to the coordinator behind the router.
 */
#include "Core/ViewControllers/Tracking/TrackingViewModel.hpp"

#include "Core/Manager/FirebaseAnalyticsManager.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Rx/MainScheduler.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Services/TrackingAuthorization.hpp"

namespace drovo {

TrackingViewModel::TrackingViewModel(ui::StrongRouter<TrackingRoute> router) : router_(std::move(router)) {}
TrackingViewModel::~TrackingViewModel() = default;

// The closures hold copies of the router, not this object, so an answer that arrives after the
// view model has gone still ends the flow.
void TrackingViewModel::bind() {
    auto router = router_;
    nextButtonTapped.asObservable()
        .observeOn(rx::MainScheduler::instance())
        .subscribe([router](const rx::Void&) {
            auto tracking = services::TrackingAuthorization::shared();
            // The status is read at tap time, since it may have been settled after the prompt
            // appeared.
            if (tracking->status() != services::TrackingAuthorizationStatus::notDetermined) {
                // Captures are const in a lambda that is not mutable, so the route is triggered on
                // a local copy.
                auto r = router;
                r.trigger(TrackingRoute::dismiss());
                return;
            }
            tracking->requestAuthorization([router](services::TrackingAuthorizationStatus answer) {
                // Other answers, such as restricted, are not logged but end the flow just the
                // same.
                if (answer == services::TrackingAuthorizationStatus::denied)
                    FirebaseAnalyticsManager::shared().logEvent(deniedEvent);
                else if (answer == services::TrackingAuthorizationStatus::authorized)
                    FirebaseAnalyticsManager::shared().logEvent(allowedEvent);
                // The answer comes on another queue; the flow ends on the main one.
                dispatch::Queue::main()->async([router] {
                    auto r = router;
                    r.trigger(TrackingRoute::dismiss());
                });
            });
        })
        .disposed(disposeBag);
}

} // namespace drovo
