// The small scene use cases: the tab seen last and the promotion flag as the
// installation's preferences keep them, and when the go-live button shows.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "Core/Manager/Timer/TimerManager.hpp"
#include "Core/Manager/Timer/TimerRepository.hpp"
#include "Core/Persistence/Repositories/PreferencesDefaultRepoitory.hpp"
#include "Core/Scenes/MatchDetail/New/MatchDetailSceneTestSupport.hpp"
#include "Core/Scenes/MatchDetail/New/UseCases/MatchDetailSceneModelUseCases.hpp"
#include "Core/Scenes/Shared/Live/MatchDetailStaticModel.hpp"
#include "Platform/Foundation/UserDefaults.hpp"

namespace drovo::test {
namespace {

// Checks the preference-backed flags for the last tab and the promotion, and the rule that hides
// the go-live button. The fixture removes both keys before and after each test, so reads of a
// value never written start from nothing and no value leaks into another test. The button test
// keeps one use case and changes the public fields of the clock behind its shared pointer between
// calls, so each answer must come from the clock's current state.
class SceneClock : public TimerRepository {
public:
    MatchdayPhase matchdayPhase() const override { return {}; }
    std::optional<ServerDates> serverDates() const override { return dates; }
    std::int64_t currentDay() const override { return day; }

    std::optional<ServerDates> dates;
    std::int64_t day = 20;
};

// The scene fixture for its data folder, where the preferences file lives.
class SceneModelUseCasesTest : public MatchDetailSceneTest {
protected:
    void SetUp() override {
        MatchDetailSceneTest::SetUp();
        // Runs after the base set-up, which readies the data folder holding the preferences file;
        // the tear-down clears before the base one for the same reason.
        clear();
    }
    void TearDown() override {
        clear();
        MatchDetailSceneTest::TearDown();
    }
    static void clear() {
        fnd::UserDefaults::standard().removeObject(PreferencesDefaultRepoitory::matchFieldLastSeenKey);
        fnd::UserDefaults::standard().removeObject(PreferencesDefaultRepoitory::probablePromoPopupKey);
    }
};

TEST_F(SceneModelUseCasesTest, TheTabSeenLastAndThePromotionFlagLiveInThePreferences) {
    auto preferences = std::make_shared<PreferencesDefaultRepoitory>();
    EXPECT_TRUE(preferences->isMatchFieldLastSeen()) << "never written: the field";
    EXPECT_FALSE(preferences->isProbablePromoPopupShown());

    MatchDetailSetLastSeenUseCase lastSeen(preferences);
    lastSeen.execute(false);
    // A second repository reads the value back, so it must have reached the shared store and not
    // just a field of the first object.
    EXPECT_FALSE(PreferencesDefaultRepoitory().isMatchFieldLastSeen());
    EXPECT_EQ(fnd::UserDefaults::standard().boolValue(PreferencesDefaultRepoitory::matchFieldLastSeenKey), false);
    lastSeen.execute(true);
    EXPECT_TRUE(preferences->isMatchFieldLastSeen());

    fnd::UserDefaults::standard().set(PreferencesDefaultRepoitory::probablePromoPopupKey, fnd::Value(true));
    EXPECT_TRUE(preferences->isProbablePromoPopupShown());
}

TEST_F(SceneModelUseCasesTest, TheGoLiveButtonShowsOutsideLiveOnTheCurrentMatchdayPastItsDeadline) {
    auto clock = std::make_shared<SceneClock>();
    MatchDetailObserveLiveButtonHiddenUseCase useCase(clock);
    MatchDetailStaticModel model;
    model.match.championshipDay = 20;
    ServerDates past;
    past.deviceDate = fnd::Date::fromTimeIntervalSinceReferenceDate(1000);
    // Equal to the device date on purpose: the bound is inclusive, so 1000 against 1000 already
    // shows the button, while a deadline of 1001 still hides it.
    past.deployEndDate = fnd::Date::fromTimeIntervalSinceReferenceDate(1000);
    ServerDates ahead = past;
    ahead.deployEndDate = fnd::Date::fromTimeIntervalSinceReferenceDate(1001);

    clock->dates = past;
    EXPECT_FALSE(useCase.isHidden(model)) << "the deadline is now";
    // Starts as true, so the false expected below can come just from a value emitted during the
    // subscribe call.
    bool emitted = true;
    useCase.execute(model).subscribe([&](bool hidden) { emitted = hidden; });
    EXPECT_FALSE(emitted);

    clock->dates = ahead;
    EXPECT_TRUE(useCase.isHidden(model)) << "before the deadline";
    clock->dates.reset();
    EXPECT_TRUE(useCase.isHidden(model)) << "no server clock yet";
    clock->dates = past;
    clock->day = 21;
    EXPECT_TRUE(useCase.isHidden(model)) << "another matchday";
    clock->day = 20;
    model.isLive = true;
    EXPECT_TRUE(useCase.isHidden(model)) << "already live";
    // A missing timer repository is accepted and reads as hidden.
    EXPECT_TRUE(MatchDetailObserveLiveButtonHiddenUseCase(nullptr).isHidden(MatchDetailStaticModel{}));
}

} // namespace
} // namespace drovo::test
