#pragma once
// Fixture that installs recording crash-reporting and analytics stand-ins for
// one test and clears the logging facade's muted tags around it. Toasts are
// drawn by the kit's presenter, as the application draws them.
#include <gtest/gtest.h>

#include <memory>

#include "Core/Helper/ToastPresenter.hpp"
#include "Core/Manager/Logger.hpp"
#include "Core/View/Components/Feedback/KitToastPresenter.hpp"
#include "Platform/Services/RecordingAnalytics.hpp"
#include "Platform/Services/RecordingCrashReporting.hpp"

namespace drovo::test {

class RecordingServices : public ::testing::Test {
protected:
    void SetUp() override {
        services::CrashReporting::setShared(crash);
        services::Analytics::setShared(analytics);
        Logger::setExcludedTags({});
        ToastPresenter::setShared(std::make_shared<KitToastPresenter>());
    }
    void TearDown() override {
        ToastPresenter::setShared(nullptr);
        Logger::setExcludedTags({});
        services::CrashReporting::setShared(nullptr);
        services::Analytics::setShared(nullptr);
    }

    std::shared_ptr<services::RecordingCrashReporting> crash = std::make_shared<services::RecordingCrashReporting>();
    std::shared_ptr<services::RecordingAnalytics> analytics = std::make_shared<services::RecordingAnalytics>();
};

} // namespace drovo::test
