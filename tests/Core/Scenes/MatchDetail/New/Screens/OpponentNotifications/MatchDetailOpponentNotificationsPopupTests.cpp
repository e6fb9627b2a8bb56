// The opponent-notifications popup as a person meets it: opening it marks it
// seen, its done button tells the view model once per tap.
#include <gtest/gtest.h>

#include <memory>

#include "Core/Scenes/MatchDetail/New/MatchDetailSceneTestSupport.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/OpponentNotifications/MatchDetailOpponentNotificationsPopupController.hpp"
#include "Platform/Foundation/UserDefaults.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Observable.hpp"
#include "support/ui/UIDriver.hpp"

namespace drovo::test {
namespace {

using Popup = MatchDetailOpponentNotificationsPopupController;

// The seen flag lives in the process-wide defaults. It is removed before the test so the popup
// starts unseen, and afterwards so that other tests do not find it set.
class OpponentPopupTest : public MatchDetailSceneTest {
protected:
    void SetUp() override {
        MatchDetailSceneTest::SetUp();
        fnd::UserDefaults::standard().removeObject(Popup::seenKey);
    }
    void TearDown() override {
        fnd::UserDefaults::standard().removeObject(Popup::seenKey);
        MatchDetailSceneTest::TearDown();
    }
};

TEST_F(OpponentPopupTest, OpeningMarksItSeenAndDoneTellsTheViewModel) {
    auto viewModel = std::make_shared<MatchDetailOpponentNotificationsPopupViewModel>();
    int done = 0;
    rx::DisposeBag bag;
    bag.insert(viewModel->doneRelay.asObservable().subscribe([&](const rx::Void&) { ++done; }));
    auto popup = std::make_shared<Popup>(viewModel);
    // Checked once the popup object exists: constructing it must not mark it seen. A missing key
    // reads as false through value_or.
    EXPECT_FALSE(fnd::UserDefaults::standard().boolValue(Popup::seenKey).value_or(false));

    UIDriver driver(popup);
    settle();
    EXPECT_EQ(fnd::UserDefaults::standard().boolValue(Popup::seenKey), true);
    // Marking as seen is separate from done, which must stay silent until a tap.
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(driver.tap(std::string(Popup::typeName) + ".done"));
    // The second tap has to count as well, taking done from 1 to 2, so the button must stay active
    // after its first use.
    EXPECT_TRUE(driver.tap(std::string(Popup::typeName) + ".done"));
    EXPECT_EQ(done, 2);
}

} // namespace
} // namespace drovo::test
