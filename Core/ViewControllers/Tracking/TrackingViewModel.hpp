#pragma once
// The prompt's view model: a tap on its button asks the platform for the
// tracking authorisation when the person has not decided yet (logging the
// answer) and ends the prompt; an answer already given ends it at once.
#include <memory>

#include "Core/ViewControllers/Tracking/TrackingRoute.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Observer.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

class CORE_EXPORT TrackingViewModel {
public:
    static constexpr const char* deniedEvent = "event_tracking_denied_tap";
    static constexpr const char* allowedEvent = "event_tracking_allowed_tap";

    explicit TrackingViewModel(ui::StrongRouter<TrackingRoute> router);
    ~TrackingViewModel();

    // Taps, observed on the main thread.
    void bind();

    rx::PublishRelay<rx::Void> nextButtonTapped;
    rx::DisposeBag disposeBag;

private:
    ui::StrongRouter<TrackingRoute> router_;
};

} // namespace drovo
