#pragma once
// The reminder's view model: the settings button opens the application's
// page in the system settings and then closes the reminder; the close
// button closes it.
#include "CoreExport.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Observer.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

class CORE_EXPORT TrackingReminderViewModel : public std::enable_shared_from_this<TrackingReminderViewModel> {
public:
    TrackingReminderViewModel();
    ~TrackingReminderViewModel();

    // Call once owned by a shared_ptr.
    void bind();

    rx::PublishRelay<rx::Void> settingsButtonTapped;
    rx::PublishRelay<rx::Void> closeTapped;
    rx::DisposeBag disposeBag;
};

} // namespace drovo
