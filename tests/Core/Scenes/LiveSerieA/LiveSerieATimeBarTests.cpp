// The time bar of a live match row, the live indicator's model and the
// matchday's live state it is made from.
#include <gtest/gtest.h>

#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/App/RLM_Timer.hpp"
#include "Core/Scenes/LiveSerieA/LiveSerieATimeBar.hpp"
#include "Core/Scenes/Shared/Live/LiveIndicatorView.hpp"
#include "Core/Scenes/Shared/Live/LiveIndicatorViewModel.hpp"
#include "Core/Scenes/Shared/Live/LiveSerieAModel.hpp"
#include "Core/View/Components/Shapes/RoundedView.hpp"
#include "LiveSerieATestSupport.hpp"
#include "Platform/UI/GraphicsContext.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/Screen.hpp"
#include "Platform/UI/ViewRenderer.hpp"

namespace drovo::test {
namespace {

// Drives one time bar through minutes and match states, then checks the live indicator and the
// live state behind it. The fill's trailing constraint is measured from the middle of the bar:
// minus half the width is an empty bar, 0 is half-time and plus half the width is full time. The
// bar tests call update and compare the label, constraint, visibility and colours it leaves. The
// last test stores a timer, sets the server clock and moves virtual time forward to take the
// matchday from before its deadline to its end.
class LiveTimeBar : public LiveSerieATest {
protected:
    struct Shown {
        std::string label;
        double constant;
        bool filledHidden;
        bool boxHidden;
        std::optional<ui::Color> boxColour;
    };
    // Applies the state to the shared bar and copies out what it shows, so a result stays valid
    // after a later update. The bar's parts are weak references that are locked without a check,
    // so they must be alive here.
    Shown update(std::int64_t minute, LiveSerieAStatus status) {
        bar->update(minute, status);
        return {labelText(bar->label), bar->barTrailingConstraint.lock()->constant(), bar->filledView.lock()->isHidden(),
                bar->labelContainer.lock()->isHidden(), bar->labelContainer.lock()->backgroundColor()};
    }
    void SetUp() override {
        LiveSerieATest::SetUp();
        bar = std::make_shared<LiveSerieATimeBar>(ui::Rect{0, 0, 370, 24});
    }
    std::shared_ptr<LiveSerieATimeBar> bar;
    // Half the bar's width as the table below expects it. It is worked out from the screen while
    // the bar is a fixed 370 wide, so the two agree at a screen width of 390: (390 - 20) / 2 =
    // 185.
    const double h = (ui::Screen::main().bounds().size.width - 20) / 2;
    const ui::Color green{76 / 255.0, 237 / 255.0, 104 / 255.0};
    const ui::Color orange{248 / 255.0, 171 / 255.0, 17 / 255.0};
};

// A tablet's list is narrower or wider than the screen: the fill follows the
// row's own width, also when the row is resized after it was filled.
TEST_F(LiveTimeBar, FillsByTheRowsOwnWidth) {
    // Filled at the old width first, then resized, so a constant computed only in update would be
    // stale. At 600 wide the half is 300: minute 30 gives 30 / 45 * 300 = 200 of fill, a constant
    // of 200 - 300 = -100.
    bar->update(30, LiveSerieAStatus::firstTime);
    bar->setFrame({0, 0, 600, 24});
    bar->layoutIfNeeded();
    EXPECT_NEAR(bar->barView.lock()->bounds().width(), 600, 1e-9);
    EXPECT_NEAR(bar->barTrailingConstraint.lock()->constant(), -100, 1e-9);
    EXPECT_NEAR(bar->filledView.lock()->frame().width(), 200, 1e-6);
    const auto box = bar->labelContainer.lock()->frame();
    EXPECT_NEAR(box.midX(), 300, 1e-6) << "the minute stays in the middle";
}

TEST_F(LiveTimeBar, FillsWithTheMinuteAndShowsItsOwnMinuteText) {
    using S = LiveSerieAStatus;
    ASSERT_TRUE(bar->barTrailingConstraint.lock());
    struct Case {
        std::int64_t minute;
        S status;
        const char* label;
        double constant;
    };
    // In the first half the constant is minute / 45 * h - h, in the second (minute - 45) / 45 * h.
    // Added time stops the fill at the end of its half while the label counts on: 47 stays at 0
    // and 93 at h. One bar runs through the rows, and the minute drops back from 47 to 0, so an
    // update must set the constant afresh rather than add to it.
    const Case cases[] = {
        {30, S::firstTime, "30'", -h / 3},
        {45, S::firstTime, "45'", 0},
        {47, S::firstTime, "45 + 2'", 0},
        {0, S::firstTime, "0'", -h},
        {46, S::secondTime, "46'", h / 45},
        {93, S::secondTime, "90 + 3'", h},
        {90, S::secondTime, "90'", h},
        {3, S::firstTime, "3'", 3.0 / 45 * h - h},
        {18, S::firstTime, "18'", 18.0 / 45 * h - h},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto shown = update(c.minute, c.status);
        EXPECT_EQ(shown.label, c.label);
        EXPECT_NEAR(shown.constant, c.constant, 1e-9);
        // What shows: the fill reaches from the bar's start to its trailing edge.
        const auto filled = bar->filledView.lock()->frame();
        EXPECT_NEAR(filled.minX(), 0, 1e-6);
        // The width is h plus the constant: with h = 185, minute 30 gives 185 - 61.67 = 123.33. No
        // layout is requested between the update and this read.
        EXPECT_NEAR(filled.width(), h + c.constant, 1e-6);
        EXPECT_FALSE(shown.filledHidden);
        EXPECT_FALSE(shown.boxHidden);
        EXPECT_EQ(shown.boxColour, green);
        // The minute stands whole in the box's middle, "90 + 3'" too.
        auto label = bar->label.lock();
        EXPECT_EQ(label->textAlignment, ui::TextAlignment::center);
        // The text is measured in the font it is drawn with: if the label may shrink its text, the
        // shrunken size counts, down to the minimum scale factor.
        const ui::Font drawn = label->adjustsFontSizeToFitWidth
                                   ? ui::fontShrunkToFit(c.label, label->font, label->bounds().width(), label->minimumScaleFactor)
                                   : label->font;
        EXPECT_LE(ui::GraphicsContext::measureText(c.label, drawn).width, label->bounds().width());
    }
}

TEST_F(LiveTimeBar, StatesOutOfPlay) {
    using S = LiveSerieAStatus;
    // Half-time keeps the fill at exactly the middle but turns both fill and box orange, and a
    // word replaces the minute.
    auto half = update(45, S::halfTime);
    EXPECT_EQ(half.label, "HT");
    EXPECT_EQ(half.constant, 0);
    EXPECT_FALSE(half.filledHidden);
    EXPECT_EQ(half.boxColour, orange);
    EXPECT_EQ(bar->filledView.lock()->backgroundColor(), orange);

    // With play stopped the fill goes while the box stays, since it carries the word for the
    // state.
    auto suspended = update(0, S::suspended);
    EXPECT_TRUE(suspended.filledHidden);
    EXPECT_FALSE(suspended.boxHidden);
    EXPECT_EQ(suspended.label, "Sospesa");
    EXPECT_EQ(suspended.boxColour, orange);
    EXPECT_EQ(update(0, S::postponed).label, "Rinviata");

    for (auto status : {S::notStarted, S::endedGame}) {
        // Minute 90 would fill the bar in the second half. Here the constant must come back to 0
        // and the label empty, so the status outweighs the minute.
        auto shown = update(90, status);
        EXPECT_TRUE(shown.filledHidden);
        EXPECT_TRUE(shown.boxHidden);
        EXPECT_EQ(shown.label, "");
        EXPECT_EQ(shown.constant, 0);
    }
    // A bar reused for a match in play shows its fill and box again.
    auto again = update(10, S::firstTime);
    EXPECT_FALSE(again.filledHidden);
    EXPECT_FALSE(again.boxHidden);
}

TEST(LiveIndicator, ShownOnlyWhenEnabledAndLive) {
    struct Case {
        LiveInfo info;
        bool enabled;
        bool hidesWhenEnded;
        bool hidden;
        ui::Color inner;
    };
    const ui::Color lighter(76 / 255.0, 229 / 255.0, 131 / 255.0);
    const ui::Color darker(82 / 255.0, 178 / 255.0, 119 / 255.0);
    // The indicator hides when it is not enabled, when the first flag is false, or when the third
    // flag is set together with hidesWhenEnded. The colour does not depend on being enabled: the
    // first row is hidden yet lighter. Rows two and four differ only in the third flag, which
    // alone turns the colour darker.
    const Case cases[] = {
        {{true, true, false}, false, false, true, lighter}, {{true, true, false}, true, false, false, lighter},
        {{true, false, true}, true, true, true, darker},    {{true, false, true}, true, false, false, darker},
        {{true, true, true}, true, false, false, darker},   {{false, true, false}, true, false, true, darker},
    };
    for (const auto& c : cases) {
        LiveIndicatorViewModel model(c.info, c.enabled, c.hidesWhenEnded);
        EXPECT_EQ(model.isHidden, c.hidden);
        EXPECT_EQ(model.innerColor, c.inner);
        EXPECT_EQ(model.outerColor, c.inner.withAlpha(0.5));
    }
}

TEST_F(LiveTimeBar, TheIndicatorViewShowsItsModel) {
    auto view = std::make_shared<LiveIndicatorView>();
    view->show(LiveIndicatorViewModel({true, true, false}, true, false));
    EXPECT_FALSE(view->isHidden());
    EXPECT_EQ(view->internalCircle.lock()->backgroundColor(), ui::Color(76 / 255.0, 229 / 255.0, 131 / 255.0));
    EXPECT_EQ(view->externalCircle.lock()->backgroundColor(), ui::Color(76 / 255.0, 229 / 255.0, 131 / 255.0).withAlpha(0.5));
    // The same view is given a second model, so showing a model must also hide a view that was
    // visible.
    view->show(LiveIndicatorViewModel({true, true, false}, false, false));
    EXPECT_TRUE(view->isHidden());
}

TEST_F(LiveTimeBar, TheLiveStateIsTheServerClocksFlagsWithTheDeadlineCountdown) {
    EXPECT_FALSE(LiveInfo::current()) << "no server time, no stored timer";
    // The deadline 90 minutes after the server's now, the matchday ending the next day.
    auto timer = std::make_shared<RLM_Timer>();
    timer->id_stagione = 19;
    timer->giornata = 5;
    // The countdown is in milliseconds: 90 * 60,000 = 5,400,000, read below as "1h 30m".
    timer->termine_inserimento = 90 * 60'000.0;
    timer->data_fine_turno = "2024-03-10T12:00:00";
    RealmManager::shared().saveObject(timer);
    // The date is stored together with the current uptime, so the server's time moves on with the
    // virtual clock advanced below.
    setServerNow("2024-03-09T12:00:00");
    auto before = LiveInfo::current();
    ASSERT_TRUE(before);
    EXPECT_FALSE(before->isLive);
    EXPECT_FALSE(before->isWaitingForLive);
    EXPECT_FALSE(before->liveEnded);
    EXPECT_EQ(before->timerInfo.description, "1h 30m");
    EXPECT_EQ(before->timerInfo, *TimerManager::shared().deadlineTimer());

    // Two hours on, the clock reads 14:00 and the countdown 90 - 120 = -30 minutes. The matchday
    // ends at 12:00 the next day, so it is live and not ended. The waiting flag is set alongside
    // the live one; the two do not exclude each other.
    dispatch::TestMode::advance(2 * 3'600);
    auto during = LiveInfo::current();
    ASSERT_TRUE(during);
    EXPECT_TRUE(during->isLive);
    EXPECT_TRUE(during->isWaitingForLive);
    EXPECT_FALSE(during->liveEnded);
    EXPECT_EQ(during->timerInfo.minute, -30) << "the countdown runs on past the deadline";

    // Two more days lead to 11 March, 14:00, past the end of the matchday on 10 March at 12:00.
    dispatch::TestMode::advance(2 * 86'400);
    EXPECT_TRUE(LiveInfo::current()->liveEnded);
    EXPECT_NE(*LiveInfo::current(), *during);
}

} // namespace
} // namespace drovo::test
