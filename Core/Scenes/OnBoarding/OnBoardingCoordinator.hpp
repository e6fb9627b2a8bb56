#pragma once
// The onboarding flow on a navigation stack: `main` makes the choice screen
// the root of the stack (a loaded screen above it) and, when the stack is not
// on screen yet, the stack the key window's root (faded when asked); `login`
// and `registration` push their screens once tracking consent is settled
// (else the tracking prompt comes first and the screen follows its end);
// `recoverPassword` pushes, `confirmMail` presents the mail screen; the rest hand
// over to the join-league flow or the main tab bar.
#include <memory>
#include <optional>

#include "Core/Scenes/OnBoarding/OnBoardingRoute.hpp"
#include "Core/ViewControllers/Tracking/TrackingCoordinatorDelegate.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

class CORE_EXPORT OnBoardingCoordinator : public ui::Coordinator<OnBoardingRoute>, public TrackingCoordinatorDelegate {
public:
    explicit OnBoardingCoordinator(std::shared_ptr<ui::ViewController> root,
                                   std::optional<OnBoardingRoute> initialRoute = std::nullopt);
    ~OnBoardingCoordinator() override;
    ui::Transition prepareTransition(OnBoardingRoute route) override;
    void trackingCoordinatorDidFinish(std::optional<TrackingOrigin> origin) override;

    // On a Mac, or once the system's tracking status is known.
    static bool isTrackingConsentSettled();

private:
    ui::Transition askTrackingConsent(TrackingOrigin origin);
};

} // namespace drovo
