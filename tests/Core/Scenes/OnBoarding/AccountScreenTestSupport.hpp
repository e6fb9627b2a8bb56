#pragma once
// Fixture of the account screens' tests: the league screens' fixture (loopback
// server, real database file, key window over the application's stack) with
// nobody logged in, tracking consent settled, a main tab bar behind its scene,
// the Italian texts loaded, and the onboarding flow on the stack.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Resources/ImageCatalogue.hpp"
#include "Core/Scenes/League/LeagueScreenTestSupport.hpp"
#include "Core/Scenes/OnBoarding/OnBoardingCoordinator.hpp"
#include "Core/Shell/MainTabBarController.hpp"
#include "Platform/Services/RecordingTrackingAuthorization.hpp"
#include "Platform/UI/ImageAssets.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/LookCheck.hpp"
#include "Platform/UI/TextField.hpp"
#include "support/LocalizedTexts.hpp"

namespace drovo::test {

class AccountScreenTest : public LeagueScreenTest {
protected:
    void SetUp() override {
        LeagueScreenTest::SetUp();
        // The pictures the program draws, as at start-up (the look checks see them).
        installImageCatalogue();
        texts.emplace();
        ASSERT_TRUE(texts->loaded());
        RLM_Login::replace(0, "", "", "");
        UserSessionManager::shared().restoreSession();
        tracking = std::make_shared<services::RecordingTrackingAuthorization>();
        tracking->setStatus(services::TrackingAuthorizationStatus::authorized);
        services::TrackingAuthorization::setShared(tracking);
        ui::LayoutBuilderRegistry::shared().registerScene(MainTabBarController::storyboard, MainTabBarController::sceneIdentifier,
                                                          [] { return std::make_shared<MainTabBarController>(); });
        onboarding = std::make_shared<OnBoardingCoordinator>(navigation);
        onboarding->trigger(OnBoardingRoute::main(nullptr, false));
        settle();
    }
    void TearDown() override {
        onboarding.reset();
        services::TrackingAuthorization::setShared(nullptr);
        LeagueScreenTest::TearDown();
        ui::ImageAssets::setArtworkTable({});
        texts.reset();
    }

    // Replaces the field's text as a person would: clear, then type.
    void retype(const std::string& identifier, const std::string& text) {
        auto field = driver().find<ui::TextField>(identifier);
        ASSERT_TRUE(field) << identifier;
        field->clear();
        if (!text.empty()) {
            ASSERT_TRUE(driver().type(identifier, text));
        }
    }
    // Taps and waits for the attempt to end (the overlay gone).
    void tapAndWait(const std::string& identifier) {
        ASSERT_TRUE(driver().tap(identifier)) << identifier;
        pumpUntil([] { return overlayCount() == 0; });
        settle();
    }
    // The window at this size, laid out, and what a person would see wrong on
    // it (texts cut, overlapping or unreadable, blank buttons): "" when nothing.
    std::string faultsAt(ui::Size size) {
        window->setFrame({{0, 0}, size});
        window->layoutIfNeeded();
        return ui::formatLookFaults(ui::checkLooks(*window));
    }
    std::vector<RecordedRequest> sent(const std::string& path) const {
        std::vector<RecordedRequest> out;
        for (const auto& request : server.requests())
            if (request.path == path) out.push_back(request);
        return out;
    }

    std::shared_ptr<services::RecordingTrackingAuthorization> tracking;
    std::shared_ptr<OnBoardingCoordinator> onboarding;
    std::optional<ItalianTexts> texts;
};

} // namespace drovo::test
