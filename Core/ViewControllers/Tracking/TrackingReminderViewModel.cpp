/*
 * Turns a settings tap into a trip to the system settings followed by a close request on
 * closeTapped, which the screen observes to dismiss itself.
 */
#include "Core/ViewControllers/Tracking/TrackingReminderViewModel.hpp"

#include "Platform/Foundation/URL.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/Application.hpp"

namespace drovo {

TrackingReminderViewModel::TrackingReminderViewModel() = default;
TrackingReminderViewModel::~TrackingReminderViewModel() = default;

void TrackingReminderViewModel::bind() {
    std::weak_ptr<TrackingReminderViewModel> weak = weak_from_this();
    // A copy of the relay, so the close request can be sent without locking the view model.
    auto close = closeTapped;
    settingsButtonTapped.asObservable()
        .subscribe([weak, close](const rx::Void&) {
            auto& application = ui::Application::shared();
            auto url = fnd::URL::fromString(ui::Application::openSettingsURLString);
            // With no address that can be opened, the reminder closes at once instead of leaving a
            // button that does nothing.
            if (!url || !application.canOpenURL(*url)) {
                close.accept(rx::Void{});
                return;
            }
            // The result is ignored: the reminder closes whether or not the settings opened. The
            // weak pointer lets the view model go while the system is switching applications.
            application.open(*url, [weak](bool) {
                if (auto self = weak.lock()) self->closeTapped.accept(rx::Void{});
            });
        })
        .disposed(disposeBag);
}

} // namespace drovo
