// The shirt editor's shop link opens on the main queue, only for a URL.
#include <gtest/gtest.h>

#include "Core/Scenes/Teams/ShirtShopLink.hpp"
#include "Platform/UI/Application.hpp"
#include "support/DispatchTestMode.hpp"

namespace drovo::test {
namespace {

// The application is shared by the whole process, so its record of opened addresses is reset
// before the base class takes the dispatch test mode down. The test counts on starting from an
// empty record.
class ShirtShopLinkTest : public DispatchTestMode {
protected:
    void TearDown() override {
        ui::Application::shared().reset();
        DispatchTestMode::TearDown();
    }
};

TEST_F(ShirtShopLinkTest, AValidAddressOpensOnTheMainQueue) {
    auto& application = ui::Application::shared();
    EXPECT_TRUE(openShirtShopLink("https://shop.example/maglia?id=3"));
    EXPECT_TRUE(application.openedURLs().empty()) << "not within the call";
    dispatch::TestMode::runUntilIdle();
    ASSERT_EQ(application.openedURLs().size(), 1u);
    EXPECT_EQ(application.openedURLs()[0].absoluteString(), "https://shop.example/maglia?id=3");

    // A missing address and one with a blank in its host both return false. Draining the queue
    // afterwards shows that neither queued an opening: the count stays at 1.
    EXPECT_FALSE(openShirtShopLink(std::nullopt));
    EXPECT_FALSE(openShirtShopLink("http://exa mple.com"));
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(application.openedURLs().size(), 1u);
}

} // namespace
} // namespace drovo::test
