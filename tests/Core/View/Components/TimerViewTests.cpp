// The countdown view on the server clock: text, colour and ring as a person
// sees them, second by second on the virtual clock.
#include <gtest/gtest.h>

#include "Core/View/Components/Game/TimerView.hpp"
#include "Core/View/Components/Shapes/CircleRingView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Window.hpp"
#include "support/ShellTest.hpp"

namespace drovo::test {
namespace {

// A fixed instant for the server clock. The tests give their end dates as offsets from it, so the
// expected texts don't depend on the machine's clock.
const fnd::Date timerViewNow = fnd::Date::fromTimeIntervalSince1970(1727784000);

class TimerViewTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        window = std::make_shared<ui::Window>();
        window->makeKeyAndVisible();
        view = std::make_shared<TimerView>(ui::Rect{0, 0, 56, 56});
        window->addSubview(view);
    }
    void TearDown() override {
        view.reset();
        window.reset();
        ShellTest::TearDown();
    }
    // The outlets are weak pointers, so each read locks them afresh. A label without text reads as
    // an empty string.
    std::string text() const { return view->descriptionlabel.lock()->text().value_or(""); }
    std::shared_ptr<CircleRingView> ring() const { return view->circleView.lock(); }

    std::shared_ptr<ui::Window> window;
    std::shared_ptr<TimerView> view;
};

TEST_F(TimerViewTest, CountsDownEverySecondAndShowsTheTimeoutOnceTheDateHasPassed) {
    ASSERT_TRUE(view->circleView.lock() && view->descriptionlabel.lock()) << "outlets from the layout";
    setServerNow(timerViewNow);
    // The text is right as soon as start returns, "2s" for a date 2 seconds ahead, without waiting
    // for the first tick.
    view->start(timerViewNow + 2);
    EXPECT_FALSE(view->isHidden());
    EXPECT_EQ(text(), "2s");
    EXPECT_EQ(view->descriptionlabel.lock()->textColor, ui::Color(240 / 255.0, 71 / 255.0, 71 / 255.0));

    dispatch::TestMode::advance(1);
    EXPECT_EQ(text(), "1s");
    dispatch::TestMode::advance(1);
    EXPECT_EQ(text(), "Timer Scaduto");
    // The clock is now 7 seconds past the start and the date was at 2, so 5 seconds have gone by
    // since it passed.
    dispatch::TestMode::advance(5);
    EXPECT_EQ(text(), "Timer Scaduto") << "late: every component is negative";

    // A changed timeout text is picked up by the next tick, hence the one-second step before it is
    // read.
    view->timeoutDescription = "Chiuso";
    dispatch::TestMode::advance(1);
    EXPECT_EQ(text(), "Chiuso");
}

TEST_F(TimerViewTest, TheRingShowsTheShareOfThirtySixHours) {
    setServerNow(timerViewNow);
    // 18 of 36 hours is 50 percent. The layer takes the same share as a fraction, 0.5.
    view->start(timerViewNow + 18 * 3'600);
    EXPECT_EQ(text(), "18h 0m");
    EXPECT_DOUBLE_EQ(ring()->ringPercentual(), 50);
    EXPECT_DOUBLE_EQ(ring()->progressRingLayer()->strokeEnd, 0.5);
    const ui::Color calm(0 / 255.0, 170 / 255.0, 229 / 255.0);
    EXPECT_EQ(ring()->progressRingColor(), calm);
    EXPECT_EQ(ring()->progressRingLayer()->strokeColor, calm);

    // Starting again replaces the first date with no stop in between. 40 hours read as 1 day and
    // 16 hours, and since 40 / 36 is above one, the ring is held at 100 percent.
    view->start(timerViewNow + 40 * 3'600);
    EXPECT_EQ(text(), "1g 16h");
    EXPECT_DOUBLE_EQ(ring()->ringPercentual(), 100);
    EXPECT_DOUBLE_EQ(ring()->progressRingLayer()->strokeEnd, 1);
}

TEST_F(TimerViewTest, HidesItselfWithoutADateOrServerTime) {
    view->setTimer();
    EXPECT_TRUE(view->isHidden());
    view->start(timerViewNow + 60);
    EXPECT_TRUE(view->isHidden()) << "the server time is unknown";
    setServerNow(timerViewNow);
    // The timer goes on ticking while the view is hidden, so the first tick after the server time
    // is known brings the view back, with 60 - 1 = 59 seconds left.
    dispatch::TestMode::advance(1);
    EXPECT_FALSE(view->isHidden());
    EXPECT_EQ(text(), "59s");
}

TEST_F(TimerViewTest, TheTimerStopsWithTheView) {
    setServerNow(timerViewNow);
    view->start(timerViewNow + 60);
    // Weak pointers, so that the test itself keeps neither the timer nor the view alive.
    std::weak_ptr<dispatch::Timer> timer = view->timer;
    std::weak_ptr<TimerView> weakView = view;
    view->removeFromSuperview();
    // The window has let go of the view and this drops the fixture's hold. If the timer's callback
    // owned the view, it would not expire here.
    view.reset();
    EXPECT_TRUE(weakView.expired());
    dispatch::TestMode::advance(2);
    EXPECT_TRUE(timer.expired() || !timer.lock()->isValid());
}

} // namespace
} // namespace drovo::test
