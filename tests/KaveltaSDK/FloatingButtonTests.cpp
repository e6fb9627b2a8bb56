// The floating button as the host shows it: its look before and after a
// sponsored quiz, its title, its taps and its events.
#include <gmock/gmock.h>

#include "KaveltaSDK/FloatingButton.hpp"
#include "KaveltaTestSupport.hpp"

namespace kaveltatest {
namespace {

using kavelta::FloatingButton;
using kavelta::FloatingButtonEvent;
using kavelta::KaveltaSDK;

// Collects the button's events in order. The callback also expects a true flag each time, so the
// tests need to compare the events alone.
class FloatingEntry : public KaveltaTest {
protected:
    std::shared_ptr<FloatingButton> button() {
        return KaveltaSDK::shared()->getFloatingButton([this](bool flag, FloatingButtonEvent event) {
            EXPECT_TRUE(flag);
            events.push_back(event);
        });
    }
    void knowQuiz(const std::string& members) {
        kavelta::PollingManager::shared()->setLastQuizEntityReceived(quizEntity(quizStartingIn(30, 600, members)));
    }
    // Layout runs only when marked as needed, so it is marked first. The queue is then drained to
    // let work started by the layout finish before the look is checked.
    void relayout(const std::shared_ptr<FloatingButton>& b) {
        b->setNeedsLayout();
        b->layoutIfNeeded();
        dispatch::TestMode::runUntilIdle();
    }
    std::vector<FloatingButtonEvent> events;
};

TEST_F(FloatingEntry, BeforeAnyQuizItShowsTheDefaultLook) {
    auto b = button();
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(b->currentTitle(), "Partecipa");
    EXPECT_EQ(b->titleLabel()->font, ui::Font::system(14, ui::FontWeight::bold));
    EXPECT_EQ(b->backgroundColor(), ui::Color(200 / 255.0, 39 / 255.0, 242 / 255.0, 1));
    EXPECT_EQ(b->layer().cornerRadius, 8);
    EXPECT_EQ(b->contentEdgeInsets, (ui::EdgeInsets{5, 10, 5, 10}));
    EXPECT_FALSE(b->translatesAutoresizingMaskIntoConstraints);
    // The height comes from a single active constraint of 48 points, not from the frame, which
    // stays empty until the host places the button.
    auto heights = b->constraintsAffecting(b.get(), ui::LayoutAttribute::height);
    ASSERT_EQ(heights.size(), 1u);
    EXPECT_TRUE(heights[0]->isActive());
    EXPECT_EQ(heights[0]->constant(), 48);
    EXPECT_EQ(b->frame(), ui::Rect{});
    EXPECT_FALSE(b->titleColor(ui::controlStateNormal)) << "the platform's default title colour";
}

// Shows three quizzes to one button in turn. Styling changes only when both sponsor colours are
// present, and what one quiz sets remains until another replaces it.
TEST_F(FloatingEntry, ASponsoredQuizRestylesItAtTheNextLayoutAndItsLookStays) {
    auto b = button();
    knowQuiz(R"("sponsorship":{"primary_color":"#FFFFFF"})");
    relayout(b);
    EXPECT_EQ(b->backgroundColor(), ui::Color(200 / 255.0, 39 / 255.0, 242 / 255.0, 1)) << "one colour alone changes nothing";
    EXPECT_FALSE(b->titleColor(ui::controlStateNormal));

    // The primary colour goes to the title and the secondary to the background. Eight digits start
    // with alpha, so 80112233 is 0x11, 0x22, 0x33 at an opacity of 0x80 / 255.
    knowQuiz(
        R"("sponsorship":{"primary_color":"#FFFFFF","secondary_color":"80112233"},)"
        R"("custom_configs":[{"key":"floating_button_cta","value":"Gioca ora"},{"key":"floating_button_cta","value":"Secondo"}])");
    relayout(b);
    EXPECT_EQ(b->backgroundColor(), ui::Color(0x11 / 255.0, 0x22 / 255.0, 0x33 / 255.0, 0x80 / 255.0));
    EXPECT_EQ(b->titleColor(ui::controlStateNormal), ui::Color(1, 1, 1));
    EXPECT_EQ(b->currentTitle(), "Gioca ora") << "the first entry wins";

    knowQuiz("");
    relayout(b);
    EXPECT_EQ(b->currentTitle(), "Gioca ora") << "a quiz without them does not restore the defaults";
    EXPECT_EQ(b->titleColor(ui::controlStateNormal), ui::Color(1, 1, 1));
}

// The quiz offers a new title that has not been applied yet, so any layout caused by the tap would
// show up as "Entra".
TEST_F(FloatingEntry, ATapReportsAClickOnceWithoutRestyling) {
    auto b = button();
    dispatch::TestMode::runUntilIdle();
    knowQuiz(R"("custom_configs":[{"key":"floating_button_cta","value":"Entra"}])");
    EXPECT_TRUE(b->tap());
    dispatch::TestMode::runUntilIdle();
    EXPECT_THAT(events, testing::ElementsAre(FloatingButtonEvent::click));
    EXPECT_EQ(b->currentTitle(), "Partecipa") << "a tap lays nothing out";
}

// Reporting and restyling happen at different times: the host hears the event inside the call,
// while the new title waits in the dispatch queue. Callers must not expect the new look as soon as
// triggerCallback returns.
TEST_F(FloatingEntry, AnEventIsReportedAtOnceAndTheButtonRelaidOutLater) {
    auto b = button();
    dispatch::TestMode::runUntilIdle();
    knowQuiz(R"("custom_configs":[{"key":"floating_button_cta","value":"Entra"}])");
    b->triggerCallback(FloatingButtonEvent::hide);
    EXPECT_THAT(events, testing::ElementsAre(FloatingButtonEvent::hide)) << "before triggerCallback returns";
    EXPECT_EQ(b->currentTitle(), "Partecipa");
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(b->currentTitle(), "Entra");
    EXPECT_EQ(dispatch::TestMode::pendingCount(), 0u) << "an equal title starts no further pass";
}

} // namespace
} // namespace kaveltatest
