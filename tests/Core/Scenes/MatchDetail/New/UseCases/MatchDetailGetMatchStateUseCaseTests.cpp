// The phase of a scene's match on the server clock.
#include <gtest/gtest.h>

#include "Core/Manager/Timer/TimerDefaultRepository.hpp"
#include "Core/Scenes/MatchDetail/MatchDetailTestSupport.hpp"
#include "Core/Scenes/MatchDetail/New/UseCases/MatchDetailGetMatchStateUseCase.hpp"
#include "Core/Scenes/Shared/Live/MatchDetailStaticModel.hpp"

namespace drovo::test {
namespace {

using S = MatchDetailMatchState;

// Each case passes a small model straight to the use case, with no scene opened. The clock, the
// stored timer and the current matchday are shared state, so the order of the steps within a test
// matters.
class MatchDetailMatchStateTest : public MatchDetailTest {
protected:
    // Sets the three inputs the cases vary; the rest stays at its defaults.
    static MatchDetailStaticModel model(bool live, bool calculated, std::int64_t day) {
        MatchDetailStaticModel m{{1, 2}};
        m.isLive = live;
        m.match.isCalculated = calculated;
        m.match.championshipDay = day;
        return m;
    }
    const MatchDetailGetMatchStateUseCase useCase{std::make_shared<TimerDefaultRepository>()};
};

TEST_F(MatchDetailMatchStateTest, LiveScenesWaitForTheDeadlineWithClosing) {
    EXPECT_EQ(useCase.execute(model(true, true, 5)), S::waitingForLive) << "no server dates";
    storeTimer(5, 19);
    auto realm = RealmManager::shared().realm();
    // The stored deadline field is changed through updateFields on the latest timer, the one
    // storeTimer has just put there.
    RealmManager::updateFields(*realm, [&] { RLM_Timer::latest(realm)->termine_inserimento = 60 * 1000; });
    setServerNow("2024-03-09T12:00:00");
    EXPECT_EQ(useCase.execute(model(true, true, 5)), S::waitingForLive) << "even when calculated";
    // Moving the virtual clock on by 60 seconds, the 60 * 1000 milliseconds stored above, turns
    // waiting into live.
    dispatch::TestMode::advance(60);
    EXPECT_EQ(useCase.execute(model(true, false, 5)), S::live);
}

TEST_F(MatchDetailMatchStateTest, OtherScenesByCalculationAndMatchday) {
    TimerManager::shared().setCurrentDay(10);
    // Calculation wins over the calendar: day 12 is ahead of the current day 10, yet the result is
    // final. Uncalculated, day 9 is past and awaits calculation, while day 10 itself still counts
    // as future.
    EXPECT_EQ(useCase.execute(model(false, true, 12)), S::finalResult);
    EXPECT_EQ(useCase.execute(model(false, false, 9)), S::toBeCalculated);
    EXPECT_EQ(useCase.execute(model(false, false, 10)), S::futureMatch);
    EXPECT_EQ(useCase.execute(model(false, false, 11)), S::futureMatch);
}

} // namespace
} // namespace drovo::test
