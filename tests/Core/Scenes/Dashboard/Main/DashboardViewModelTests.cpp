// The dashboard's refresh pipeline on virtual time with a real database file:
// when the first list comes, what a pull and the reload notification do, how
// often a live start or a competition switch rebuilds, and a failing news
// feed.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "../../Calendar/CalendarTestSupport.hpp"
#include "Core/Manager/Session/UserSessionManager.hpp"
#include "Core/Persistence/Schemas/App/RLM_Timer.hpp"
#include "Core/Scenes/Dashboard/Main/DashboardSections.hpp"
#include "Core/Scenes/Dashboard/Main/DashboardViewModel.hpp"
#include "Core/Scenes/Shared/Views/DashboardNewsCellViewModel.hpp"
#include "Core/Shell/LoadingScreen/LoadingScreenController.hpp"
#include "Core/ViewControllers/UIKitResources.hpp"
#include "Platform/Foundation/NotificationCenter.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo::test {
namespace {

// Runs a DashboardViewModel against stored records and counts the section lists it emits. SetUp
// stores a team and two competitions and loads the league; startClock supplies the countdown's
// timer and server time; make builds the view model on stub dependencies and subscribes to its two
// drivers. The stubs and subscriptions write into the fixture's fields, so a test acts, advances
// virtual time and compares those fields with a count taken earlier. Whether startClock runs
// before or after make matters: without a clock no list is expected.
class DashboardViewModelTest : public CalendarTest {
protected:
    void SetUp() override {
        CalendarTest::SetUp();
        registerUIKitResources();
        UserSessionManager::shared().restoreSession();
        storeTeam(5, "Mine");
        // Both competitions pair team 5 with 6 and differ in their identifier and match key, so a
        // switch from 7 to 8 still finds a match of the login's team.
        storeCompetition(7, CompetitionType::calendar, 1, {StoredDay(1, 10, false, {StoredMatch("m1", 5, 6)})});
        storeCompetition(8, CompetitionType::calendar, 1, {StoredDay(1, 10, false, {StoredMatch("m2", 5, 6)})});
        makeCurrent(7, CompetitionType::calendar);
        auto realm = RealmManager::shared().realm();
        // The login has to point at the stored team and at competition 7 before LeagueInfo loads
        // below.
        RealmManager::updateFields(*realm, [&] {
            auto login = RLM_Login::current(realm);
            login->id_squadra = 5;
            login->id_competizione = 7;
        });
        LeagueInfo::shared().load();
        dispatch::TestMode::runUntilIdle();
        // League 12 is not set in this class but comes with the inherited fixture; the competition
        // switch test gives its summary the same number. A fatal failure here keeps the test body
        // from running on a half-loaded league.
        ASSERT_EQ(LeagueInfo::shared().leagueIdentifier(), 12);
    }
    void TearDown() override {
        // Subscriptions end before the view model goes, because their closures write into this
        // fixture. The server time is cleared as well: TimerManager is shared, and a clock left
        // behind would give the next test a countdown before it asked for one.
        bag = rx::DisposeBag();
        viewModel.reset();
        TimerManager::shared().setServerDate(std::nullopt);
        TimerManager::shared().setServerDateRelativeUptime(std::nullopt);
        CalendarTest::TearDown();
    }

    // A stored timer and the server's now; the line-up deadline `deadline` seconds away.
    static void startClock(double deadline) {
        auto timer = std::make_shared<RLM_Timer>();
        timer->id_stagione = 1;
        timer->giornata = 10;
        // The stored deadline is in thousandths of a second: 2.5 seconds becomes 2500, 3600
        // becomes 3600000.
        timer->termine_inserimento = deadline * 1000;
        RealmManager::shared().saveObject(timer);
        // The current day is the timer's own giornata, 10, so the two agree.
        TimerManager::shared().setCurrentDay(10);
        // A fixed date keeps the result independent of the day the test runs; the uptime stored
        // next to it marks the moment at which that date held.
        TimerManager::shared().setServerDate(fnd::Date::fromTimeIntervalSinceReferenceDate(700'000'000));
        TimerManager::shared().setServerDateRelativeUptime(deviceUptime());
    }

    // Flags such as newsFails are read at each request, not at construction, but a test sets them
    // before calling this so that the very first request sees them. The drivers are subscribed
    // straight after construction to catch the first list.
    void make() {
        DashboardViewModel::Dependencies dependencies;
        // The completion is kept instead of called, so a refresh stays pending until the test runs
        // it, in whatever order it likes.
        dependencies.refreshLeague = [this](std::function<void()> done) { refreshes.push_back(std::move(done)); };
        dependencies.requestNews = [this](bool) {
            ++newsRequests;
            // Silence is tested first and wins over failure if both flags are set. The stream
            // neither emits nor ends, unlike the error below.
            if (newsSilent) return rx::Observable<std::vector<DashboardNewsCellViewModel>>::never();
            if (newsFails) return rx::Observable<std::vector<DashboardNewsCellViewModel>>::error(fnd::Error("news", 1));
            std::vector<DashboardNewsCellViewModel> news(2);
            news[0].id = 1;
            news[1].id = 2;
            return rx::Observable<std::vector<DashboardNewsCellViewModel>>::just(news);
        };
        dependencies.idiom = ui::UserInterfaceIdiom::phone;
        viewModel = std::make_shared<DashboardViewModel>(dependencies);
        bag.insert(
            viewModel->dataSource().drive([this](const std::vector<DashboardSection>& sections) { lists.push_back(sections); }));
        bag.insert(viewModel->isRefreshing().drive([this](const bool& refreshing) { refreshingValues.push_back(refreshing); }));
    }

    std::shared_ptr<DashboardViewModel> viewModel;
    rx::DisposeBag bag;
    std::vector<std::vector<DashboardSection>> lists;
    std::vector<bool> refreshingValues;
    // Completions in the order of the pulls: index 0 belongs to the first.
    std::vector<std::function<void()>> refreshes;
    int newsRequests = 0;
    bool newsFails = false;
    // Requests that never answer: the rebuilds a new news list makes stay out.
    bool newsSilent = false;
};

TEST_F(DashboardViewModelTest, TheFirstListComesWithinASecondOfTheClockBeingReady) {
    make();
    // Three virtual seconds are well past the one second allowed once the clock is there, so an
    // empty result shows that the list waits for the clock and is not merely late.
    dispatch::TestMode::advance(3);
    EXPECT_TRUE(lists.empty()) << "no countdown yet: no list";
    startClock(3600);
    dispatch::TestMode::advance(1);
    ASSERT_FALSE(lists.empty());
    EXPECT_EQ(lists.back().front().model.kind, DashboardSectionModel::Kind::userInfo);
    // Comparing whole vectors checks the count and the values at once: after two lists the record
    // must be exactly false, false.
    EXPECT_EQ(refreshingValues, std::vector<bool>(lists.size(), false)) << "false after every list";
}

TEST_F(DashboardViewModelTest, TwoPullsGiveOneRefreshAndTheNotificationIsAPull) {
    startClock(3600);
    make();
    dispatch::TestMode::advance(1);
    // The start may give more than one list, so later checks are relative to this count.
    const auto before = lists.size();
    viewModel->refreshData().accept(rx::Void{});
    viewModel->refreshData().accept(rx::Void{});
    ASSERT_EQ(refreshes.size(), 2u);
    // The older refresh finishes after a newer pull has replaced it, so its completion must not
    // produce a list.
    refreshes[0]();
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(lists.size(), before) << "the first pull was superseded";
    // Read after the stale completion, so the one extra request below can only come from the
    // second refresh.
    const auto requests = newsRequests;
    refreshes[1]();
    dispatch::TestMode::runUntilIdle();
    EXPECT_GT(lists.size(), before);
    EXPECT_EQ(newsRequests, requests + 1) << "each tick asks for news again";

    // Posting the notification must call refreshLeague a third time. Its completion is never run,
    // so only the request is checked.
    fnd::NotificationCenter::defaultCenter().post(fnd::Notification{LoadingScreenController::reloadServiceNotification, {}});
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(refreshes.size(), 3u);
}

TEST_F(DashboardViewModelTest, ALiveStartRebuildsOnceAndTheCountdownDoesNot) {
    // With 2.5 seconds to go, the first advance leaves 1.5, the second passes the deadline at 3
    // seconds in all, and the last runs on to 8 seconds, where further countdown ticks must add
    // nothing.
    startClock(2.5);
    make();
    dispatch::TestMode::advance(1);
    const auto before = lists.size();
    dispatch::TestMode::advance(2);
    EXPECT_EQ(lists.size(), before + 1) << "the deadline passed";
    dispatch::TestMode::advance(5);
    EXPECT_EQ(lists.size(), before + 1);
}

TEST_F(DashboardViewModelTest, ACompetitionSwitchRebuildsTwice) {
    auto realm = RealmManager::shared().realm();
    // The summary is saved first because the switch below reads it back from the database by its
    // identifier, 8, and dereferences the result.
    auto summary = std::make_shared<RLM_Competizioni>();
    summary->id = 8;
    summary->id_lega = 12;
    summary->tipo = toRaw(CompetitionType::calendar);
    RealmManager::shared().saveObject(summary);
    newsSilent = true;
    startClock(3600);
    make();
    dispatch::TestMode::advance(1);
    const auto before = lists.size();
    LeagueInfo::shared().switchCompetition(*realm->object<RLM_Competizioni>(odb::PropertyValue(std::int64_t{8})));
    dispatch::TestMode::advance(0.5);
    EXPECT_EQ(lists.size(), before + 2) << "the context, then the new competition's stored records";
}

TEST_F(DashboardViewModelTest, AFailingNewsFeedKeepsTheUserSection) {
    newsFails = true;
    startClock(3600);
    make();
    dispatch::TestMode::advance(1);
    ASSERT_FALSE(lists.empty());
    // The news section drops out and the other two stay. The size check is fatal because the lines
    // below index both entries.
    ASSERT_EQ(lists.back().size(), 2u);
    EXPECT_EQ(lists.back()[0].model.kind, DashboardSectionModel::Kind::userInfo);
    EXPECT_EQ(lists.back()[1].model.kind, DashboardSectionModel::Kind::apps);
}

} // namespace
} // namespace drovo::test
