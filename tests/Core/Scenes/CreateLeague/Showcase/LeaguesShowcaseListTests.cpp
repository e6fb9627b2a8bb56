// The public-league list as a person uses it: it opens on page 1 of the
// default filter, pages at the bottom until the last page, restarts on a
// pull or a settled search, keeps its rows through a failed page, opens a
// league's detail and the filter form, and shows the tutorial once.
#include <gtest/gtest.h>

#include "Core/Scenes/CreateLeague/Showcase/LeagueShowcaseTutorialController.hpp"
#include "Core/Scenes/CreateLeague/Showcase/LeaguesShowcaseDetailController.hpp"
#include "Core/Scenes/CreateLeague/Showcase/LeaguesShowcaseFilterController.hpp"
#include "Core/Scenes/CreateLeague/Showcase/LeaguesShowcaseListCell.hpp"
#include "Core/Scenes/CreateLeague/Showcase/LeaguesShowcaseListService.hpp"
#include "Core/Scenes/CreateLeague/Showcase/LeaguesShowcaseListViewModel.hpp"
#include "Core/Scenes/CreateLeague/Showcase/ShowcaseTestSupport.hpp"
#include "Core/View/Components/Navigation/ModalNavigationController.hpp"
#include "Core/ViewControllers/MainSearchController.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Disposable.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationItem.hpp"
#include "Platform/UI/ReachedBottom.hpp"
#include "Platform/UI/RefreshControl.hpp"
#include "Platform/UI/SearchBar.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/TouchInput.hpp"
#include "Platform/UI/ViewDump.hpp"

namespace drovo::test {
namespace {

// Drives the list through its coordinator, controller, table and loopback server, and in the
// second fixture the view model without a screen. A typical step routes a reply, makes a gesture
// or signals the model, waits, and then compares the rows with the recorded requests. The reply
// must be routed before the gesture, because the server answers with whatever is registered when
// the request arrives. waitForPages takes the total of requests since the test began, not the
// number of new ones, so its argument grows as a test goes on.
class ShowcaseListTest : public ShowcaseScreenTest {
protected:
    // The titles of the rows: what the table's cells show for the visible
    // ones, the rows' models beyond them.
    std::vector<std::string> rowTitles() const {
        std::vector<std::string> out;
        // Relies on the driver handing over its current sections during the subscription itself,
        // since the subscription is dropped right after. Clearing first keeps the last emission
        // alone, should several come.
        auto sub = list()->viewModel->data().drive([&out](const std::vector<LeaguesShowcaseListSection>& sections) {
            out.clear();
            if (!sections.empty())
                for (const auto& row : sections.front().items) out.push_back(row.titleText);
        });
        sub.dispose();
        auto table = list()->tableView;
        // Bounded by the table and the model alike, so a difference in their row counts never
        // indexes past the titles.
        for (int row = 0; row < table->numberOfRows(0) && row < static_cast<int>(out.size()); ++row) {
            // A row without a cell gives null here and is skipped; its title is then taken from
            // the model unchecked.
            auto cell = std::dynamic_pointer_cast<LeaguesShowcaseListCell>(table->cellForRow({0, row}));
            auto label = cell ? cell->outlets.titleLabel.lock() : nullptr;
            if (label) {
                EXPECT_EQ(label->text().value_or(""), out[static_cast<std::size_t>(row)]) << "row " << row;
            }
        }
        return out;
    }
    // Needs the list on the navigation stack: list() returns null otherwise, and it is
    // dereferenced unchecked.
    int rows() const { return list()->tableView->numberOfRows(0); }
    // Scrolls the table to its bottom as a person would.
    void scrollToBottom() {
        auto table = list()->tableView;
        // Going back to the top first makes a second call travel to the bottom again, even if the
        // table already rested there.
        table->setContentOffset({0, 0});
        // The full content height is more than the distance to the bottom, so the check below
        // confirms where the table came to rest. A failed ASSERT leaves just this helper; the
        // calling test goes on.
        ASSERT_TRUE(driver().scroll("LeaguesShowcaseList.table", table->contentSize().height));
        settle(0.1);
        // An empty table has no height to scroll, so its position is not checked.
        if (table->contentSize().height > 0) {
            ASSERT_TRUE(ui::isAtBottom(*table, LeaguesShowcaseListController::reachedBottomOffset));
        }
    }
    // Counts from 0 in the order the server recorded the requests, so pageOf(1) is the second one.
    // It throws when that request never came, and gives an empty text when the query has no page.
    std::string pageOf(std::size_t index) const { return queryOf(pages().at(index))["page"]; }
};

// With a total of 0, page 1 is already the last, so no later signal may ask for page 2.
TEST_F(ShowcaseListTest, OpeningAsksPageOneOfTheDefaultFilterAndAnEmptyAnswerStopsPaging) {
    answerPages(showcasePage(0, 1, {}));
    auto screen = openList();
    ASSERT_TRUE(screen);
    EXPECT_EQ(top(), screen);
    EXPECT_EQ(screen->screenName(), "joinleague_open");
    auto sentPages = pages();
    ASSERT_EQ(sentPages.size(), 1u);
    EXPECT_EQ(sentPages[0].method, "POST");
    EXPECT_EQ(queryOf(sentPages[0]), (std::map<std::string, std::string>{{"page", "1"}, {"limit", "10"}}));
    EXPECT_EQ(sentPages[0].body, R"({"eta":[16,99]})");
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(screen->navigationItem().searchController, screen->searchController);
    EXPECT_FALSE(screen->navigationItem().hidesSearchBarWhenScrolling);
    EXPECT_EQ(screen->searchController->searchBar()->placeholder(), "leagues_showcase.search");
    EXPECT_FALSE(screen->searchController->obscuresBackgroundDuringPresentation);
    EXPECT_FALSE(screen->searchController->hidesNavigationBarDuringPresentation);

    // The model is signalled directly and then through the table, so the stop is tested even if an
    // empty table reports no bottom.
    screen->viewModel->requestNextPage().accept(rx::Void{});
    scrollToBottom();
    idle();
    EXPECT_EQ(pages().size(), 1u) << "the last page has come";
}

TEST_F(ShowcaseListTest, PagesFollowTheBottomUntilTheLastAndAPullStartsAgain) {
    answerPages(showcasePage(2, 1, showcaseLeagues(1, 10)));
    auto screen = openList();
    ASSERT_EQ(rows(), 10);
    answerPages(showcasePage(2, 2, showcaseLeagues(2, 10)));
    scrollToBottom();
    waitForPages(2);
    EXPECT_EQ(pageOf(1), "2");
    ASSERT_EQ(rows(), 20);
    // Row 10 is the first after the ten rows of page 1, so it must be the first league of page 2.
    EXPECT_EQ(rowTitles()[10], "Lega p2-0") << "later pages are added below";

    scrollToBottom();
    idle();
    EXPECT_EQ(pages().size(), 2u) << "the third bottom reach sends nothing";

    // The 3 only names the leagues; the envelope still says page 1 of 2. Titles beginning "Lega
    // p3" can therefore be told from the first load's "Lega p1" rows.
    answerPages(showcasePage(2, 1, showcaseLeagues(3, 10)));
    ASSERT_TRUE(screen->refreshControl->pull());
    // Read before anything is pumped, so the answer cannot have ended the refresh yet.
    EXPECT_TRUE(screen->refreshControl->isRefreshing());
    waitForPages(3);
    EXPECT_EQ(pageOf(2), "1");
    EXPECT_EQ(pages()[2].body, R"({"eta":[16,99]})");
    ASSERT_EQ(rows(), 10);
    EXPECT_EQ(rowTitles()[0], "Lega p3-0") << "page 1 replaces the rows";
    EXPECT_FALSE(screen->refreshControl->isRefreshing());

    // A row opens its league's detail.
    ASSERT_TRUE(screen->tableView->tapRow({0, 3}));
    settle();
    // The detail is presented over the stack rather than pushed onto it, hence the look at the
    // presented controller.
    auto detail = std::dynamic_pointer_cast<LeaguesShowcaseDetailController>(navigation->presentedViewController());
    ASSERT_TRUE(detail);
    EXPECT_EQ(driver().text("LeaguesShowcaseDetailHeaderView.title"), "Lega p3-3");
}

TEST_F(ShowcaseListTest, ABottomReachWhileAPageLoadsSendsNothing) {
    answerPages(showcasePage(3, 1, showcaseLeagues(1, 10)));
    // openList is not used because it waits for the first page, and this test needs the moment
    // before that answer.
    showcase = std::make_shared<LeaguesShowcaseCoordinator>(navigation);
    showcase->trigger(LeaguesShowcaseRoute::list());
    auto model = list()->viewModel;
    ASSERT_TRUE(model->isLoading());
    // Dropped, not queued: once page 1 has arrived, the count below must still be 1.
    model->requestNextPage().accept(rx::Void{});
    waitForPages(1);
    idle();
    EXPECT_EQ(pages().size(), 1u);
    // The same signal works once loading is over. Page 1 of 3 has come, so page 2 is asked for.
    model->requestNextPage().accept(rx::Void{});
    waitForPages(2);
    EXPECT_EQ(pageOf(1), "2");
}

// The keys fall at 0, 0.15 and 0.30 seconds. Each gap is shorter than 0.2, so the wait starts over
// and neither "a" nor "ab" is sent. At 0.49 the quiet has lasted 0.19 and nothing may go out; at
// 0.51 it has lasted 0.21 and "abc" is sent.
TEST_F(ShowcaseListTest, TheSearchSettlesAfterTwoHundredMillisecondsOfQuiet) {
    answerPages(showcasePage(1, 1, showcaseLeagues(1, 2)));
    auto screen = openList();
    auto bar = screen->searchController->searchBar();
    ASSERT_TRUE(bar->type("a"));
    dispatch::TestMode::advance(0.15);
    ASSERT_TRUE(bar->type("b"));
    dispatch::TestMode::advance(0.15);
    ASSERT_TRUE(bar->type("c"));
    dispatch::TestMode::advance(0.19);
    // The condition is never true, so this pumps for its full time and a request sent too early
    // could reach the server. idle() would not do here: it lets enough time pass to settle the
    // search.
    pumpUntil([] { return false; }, 0.2);
    EXPECT_EQ(pages().size(), 1u) << "still typing";
    dispatch::TestMode::advance(0.02);
    waitForPages(2);
    ASSERT_EQ(pages().size(), 2u);
    EXPECT_EQ(pages()[1].body, R"({"nome":"abc","descrizione":"abc","eta":[16,99]})");
    // A new text starts again at page 1.
    EXPECT_EQ(pageOf(1), "1");

    // Emptying the bar lifts the text filter.
    bar->clear();
    // Clearing waits for the quiet time like typing does; 0.25 is past the 0.2 limit. Both text
    // keys then leave the body instead of being sent empty.
    dispatch::TestMode::advance(0.25);
    waitForPages(3);
    ASSERT_EQ(pages().size(), 3u);
    EXPECT_EQ(pages()[2].body, R"({"eta":[16,99]})");
}

TEST_F(ShowcaseListTest, TheSearchBarStandsUnderTheTitleAndAFingerAndTheKeysSearch) {
    answerPages(showcasePage(1, 1, showcaseLeagues(1, 2)));
    auto screen = openList();
    settle(0.1);
    auto bar = screen->searchController->searchBar();
    // A bar has a window only while it is in the view tree, and the positions below are
    // meaningless without one.
    ASSERT_TRUE(bar->window()) << "shown: " << ui::dumpViewTree(*window);
    auto navigationBar = screen->navigationController()->navigationBar();
    const auto barTop = bar->convertToWindow({0, 0});
    // Both edges are converted to window coordinates, since the two bars have different parents;
    // the search bar's top must meet the navigation bar's bottom exactly.
    EXPECT_DOUBLE_EQ(barTop.y, navigationBar->convertToWindow({0, navigationBar->bounds().height()}).y);
    EXPECT_EQ(bar->accessibilityIdentifier, "LeaguesShowcaseListController.searchBar");
    // The table may itself reach under the bar. What counts is its top plus the safe area inset,
    // where the rows begin.
    EXPECT_GE(screen->tableView->convertToWindow({0, screen->tableView->safeAreaInsets().top}).y,
              barTop.y + bar->bounds().height())
        << "the rows start under the bar";

    // A tap on the field, then the keys: the search settles and asks for it.
    auto field = bar->searchTextField();
    ui::TouchInput finger(window);
    // The finger works in window coordinates, so the field's centre is converted first.
    const auto onField = field->convertToWindow({field->bounds().midX(), field->bounds().midY()});
    finger.press(onField);
    finger.lift(onField);
    // The keys go to the focused field, so the tap must have given it focus before anything is
    // typed.
    EXPECT_TRUE(field->isFirstResponder());
    EXPECT_TRUE(screen->searchController->isActive());
    ASSERT_TRUE(finger.typeText("abc"));
    dispatch::TestMode::advance(0.25);
    waitForPages(2);
    ASSERT_EQ(pages().size(), 2u);
    EXPECT_EQ(pages()[1].body, R"({"nome":"abc","descrizione":"abc","eta":[16,99]})");

    // The console's way in: by the bar's identifier.
    ASSERT_TRUE(driver().type("LeaguesShowcaseListController.searchBar", "d"));
    // Typing by identifier adds to the text already there: "abc" and "d" make "abcd".
    EXPECT_EQ(bar->text(), "abcd");
}

// Two kinds of failure are tried in turn: a page that arrives but cannot be decoded, then a 503
// with an empty body. Neither may touch the ten rows.
TEST_F(ShowcaseListTest, AFailedPageKeepsTheRowsShowsTheToastAndTheNextPullWorks) {
    answerPages(showcasePage(2, 1, showcaseLeagues(1, 10)));
    auto screen = openList();
    ASSERT_EQ(rows(), 10);
    ShowcaseLeagueJson bad;
    // Kind 5 is not a known market type, so this single league fails the decoding of page 2.
    bad.marketType = 5;
    answerPages(showcasePage(2, 2, {bad.text()}));
    scrollToBottom();
    waitForPages(2);
    EXPECT_EQ(rows(), 10) << "nothing added";
    EXPECT_FALSE(toastText().empty());
    // Takes the toast down so that it does not linger into the next step.
    ToastView::hideBanner(false);

    answerPages("", 503);
    ASSERT_TRUE(screen->refreshControl->pull());
    waitForPages(3);
    EXPECT_EQ(rows(), 10);
    // A failed pull must end the refresh too, or the control would keep spinning.
    EXPECT_FALSE(screen->refreshControl->isRefreshing());
    ToastView::hideBanner(false);

    answerPages(showcasePage(1, 1, showcaseLeagues(4, 3)));
    ASSERT_TRUE(screen->refreshControl->pull());
    waitForPages(4);
    // Three rows in place of ten show that the pull replaced the list after two failures instead
    // of adding to it.
    ASSERT_EQ(rows(), 3);
    EXPECT_EQ(rowTitles()[2], "Lega p4-2");
    ASSERT_TRUE(screen->tableView->tapRow({0, 1}));
    settle();
    EXPECT_TRUE(std::dynamic_pointer_cast<LeaguesShowcaseDetailController>(navigation->presentedViewController()));
}

TEST_F(ShowcaseListTest, TheFilterButtonOpensTheFormFullScreenOnTheAppliedFilter) {
    answerPages(showcasePage(1, 1, {}));
    auto screen = openList();
    // This is a copy, so changing it does nothing until the whole filter is accepted back into the
    // relay.
    auto filter = screen->viewModel->filterRelay().value();
    filter.selectedGameType = LeagueType::velandra;
    screen->viewModel->filterRelay().accept(filter);
    waitForPages(2);
    EXPECT_EQ(pages()[1].body, R"({"eta":[16,99],"tipoGioco":2})");
    ASSERT_TRUE(driver().tap("LeaguesShowcaseList.filter"));
    settle();
    // The form sits inside a modal navigation controller, so the container is checked first and
    // the form as its top screen.
    auto modal = std::dynamic_pointer_cast<ModalNavigationController>(navigation->presentedViewController());
    ASSERT_TRUE(modal);
    EXPECT_EQ(modal->modalPresentationStyle, ui::ModalPresentationStyle::fullScreen);
    EXPECT_TRUE(std::dynamic_pointer_cast<LeaguesShowcaseFilterController>(modal->topViewController()));
}

TEST_F(ShowcaseListTest, TheTutorialShowsOverTheFirstListOnly) {
    // The fixture's setup marks the tutorial as seen; removing the mark makes this a first
    // opening.
    fnd::UserDefaults::standard().removeObject(LeaguesShowcaseCoordinator::tutorialShownKey);
    answerPages(showcasePage(1, 1, {}));
    openList();
    auto tutorial = std::dynamic_pointer_cast<LeagueShowcaseTutorialController>(navigation->presentedViewController());
    ASSERT_TRUE(tutorial);
    EXPECT_TRUE(list());
    // Read before the confirm button is tapped: the mark is set by showing the tutorial, not by
    // confirming it.
    EXPECT_EQ(fnd::UserDefaults::standard().boolValue(LeaguesShowcaseCoordinator::tutorialShownKey), true);
    ASSERT_TRUE(driver().tap("LeagueShowcaseTutorial.confirm"));
    settle();
    EXPECT_FALSE(navigation->presentedViewController());

    navigation->popToRootViewController(false);
    settle();
    // The first opening's request is still on record, so the wait for one page is already met; the
    // settling around it gives a second tutorial time to appear.
    openList();
    EXPECT_TRUE(list());
    EXPECT_FALSE(navigation->presentedViewController()) << "the second opening pushes the list only";
}

TEST_F(ShowcaseListTest, TheKeyboardLiftsTheLastRowsAndTheInsetsComeBack) {
    answerPages(showcasePage(1, 1, {}));
    auto screen = openList();
    screen->keyboardWillShow({0, 500, 390, 344}, 0.25);
    // Slightly longer than the 0.25 animation, so the insets are read at their final values.
    settle(0.3);
    // The inset equals the keyboard's height of 344, and the scroll indicator gets the same so
    // that it ends above the keyboard.
    EXPECT_EQ(screen->tableView->contentInset.bottom, 344);
    EXPECT_EQ(screen->tableView->verticalScrollIndicatorInsets.bottom, 344);
    screen->keyboardWillHide(0.25);
    settle(0.3);
    EXPECT_EQ(screen->tableView->contentInset.bottom, 0);
}

// Runs the view model with a real service and no list screen, so loading and shown pages can be
// observed without table or scroll events.
class ShowcaseListModelTest : public ShowcaseScreenTest {
protected:
    // The reply must be routed before this call, because building the model already starts loading
    // page 1.
    void make() {
        auto service =
            std::make_shared<LeaguesShowcaseListService>(LeaguesShowcaseListService::listEndpoint, http::HTTPMethod::post);
        model = std::make_shared<LeaguesShowcaseListViewModel>(std::nullopt, service);
        ends = model->endRefreshing().drive([this](const rx::Void&) { ++pagesShown; });
    }
    void TearDown() override {
        // The subscription captures this fixture, so it ends first; the model follows, before the
        // base class takes down what its requests use.
        ends.dispose();
        model.reset();
        ShowcaseScreenTest::TearDown();
    }
    std::shared_ptr<LeaguesShowcaseListViewModel> model;
    rx::Disposable ends;
    // Rises with each endRefreshing signal, so ignored answers and answers without data leave it
    // unchanged.
    int pagesShown = 0;
};

TEST_F(ShowcaseListModelTest, ANewFilterWhileAPageLoadsAsksPageOneAtOnceAndTheOldAnswerIsIgnored) {
    answerPages(showcasePage(3, 1, showcaseLeagues(1, 10)));
    make();
    // Makes sure that page 1 is still in flight; otherwise the filter change below would not
    // overlap anything.
    ASSERT_TRUE(model->isLoading());
    auto filter = model->filterRelay().value();
    filter.selectedGameType = LeagueType::classic;
    model->filterRelay().accept(filter);
    waitForPages(2);
    // Leaves time for the outdated answer to arrive too, so that ignoring it is really tested.
    idle();
    const auto sentPages = pages();
    ASSERT_EQ(sentPages.size(), 2u);
    // Two requests in flight may reach the server in either order.
    const auto& filtered = sentPages[0].body.find("tipoGioco") != std::string::npos ? sentPages[0] : sentPages[1];
    EXPECT_EQ(queryOf(filtered)["page"], "1");
    EXPECT_EQ(filtered.body, R"({"eta":[16,99],"tipoGioco":1})");
    // Both requests get the same body from the server, so the rows could not reveal which answer
    // was used. The count can: it would be 2 if the old answer had been shown.
    EXPECT_EQ(pagesShown, 1) << "only the newest request's page shows";
    EXPECT_FALSE(model->isLoading());
}

// The next page is the last one received plus one. After page 0 that is 0 + 1 = 1, and an answer
// without data leaves it there, so the third request asks for page 1 again.
TEST_F(ShowcaseListModelTest, PageZeroReplacesAndAnAnswerWithoutDataChangesNothing) {
    answerPages(showcasePage(2, 0, showcaseLeagues(1, 4)));
    make();
    waitForPages(1);
    EXPECT_EQ(pagesShown, 1);
    // A successful envelope with no data member, which is neither a failure nor an empty page.
    answerPages(R"({"success":true,"update":true})");
    model->requestNextPage().accept(rx::Void{});
    waitForPages(2);
    EXPECT_EQ(queryOf(pages()[1])["page"], "1") << "page 0 counts as none received";
    EXPECT_EQ(pagesShown, 1) << "no data: nothing shown, the refresh control left alone";
    // Loading has to end even though nothing was shown, since a next-page signal is ignored while
    // it lasts and the request below would never leave.
    EXPECT_FALSE(model->isLoading());
    answerPages(showcasePage(2, 1, showcaseLeagues(2, 4)));
    model->requestNextPage().accept(rx::Void{});
    waitForPages(3);
    EXPECT_EQ(queryOf(pages()[2])["page"], "1");
    // The first and third answers count; the one without data does not.
    EXPECT_EQ(pagesShown, 2);
}

} // namespace
} // namespace drovo::test
