// The probable line-ups screen as a person uses it: opened on a stack, the
// feed from the loopback server, the strip, the sections, the bench rows of
// the layout, the search, and the taps that open a player, the news or
// nothing.
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Scenes/Calculation/CalculationCoordinator.hpp"
#include "Core/Scenes/CreateLeague/Showcase/LeaguesShowcaseCoordinator.hpp"
#include "Core/Scenes/Players/List/PlayersListCoordinator.hpp"
#include "Core/Scenes/Players/List/PlayersListDIContainer.hpp"
#include "Core/Scenes/Players/PlayerDetailController.hpp"
#include "Core/Scenes/ProbableLineups/Medical/MedicalCoordinator.hpp"
#include "Core/Scenes/ProbableLineups/News/ProbableLineupsNewsController.hpp"
#include "Core/Scenes/ProbableLineups/ProbableLineupsCells.hpp"
#include "Core/Scenes/ProbableLineups/ProbableLineupsController.hpp"
#include "Core/Scenes/ProbableLineups/ProbableLineupsCoordinator.hpp"
#include "Core/Scenes/ProbableLineups/ProbableLineupsTestSupport.hpp"
#include "Core/Scenes/ProbableLineups/ProbableLineupsViewModel.hpp"
#include "Core/Scenes/ProbableLineups/Search/ProbableLineupsSearchController.hpp"
#include "Core/Scenes/ProbableLineups/Search/ProbableLineupsSearchViewModel.hpp"
#include "Core/View/Components/Feedback/NoDataView.hpp"
#include "Core/View/Components/Feedback/SearchPlaceholderView.hpp"
#include "Core/View/Components/Game/SingleRoleView.hpp"
#include "Core/ViewControllers/MainSearchController.hpp"
#include "Core/ViewControllers/Tracking/TrackingCoordinator.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/GraphicsContext.hpp"
#include "Platform/UI/ProgressView.hpp"
#include "Platform/UI/SearchBar.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/ViewRenderer.hpp"

namespace drovo::test {
namespace {

// 20:45, 15:00 and 15:00 on 14 November 2023 in Rome.
constexpr std::int64_t evening = 1699991100000, afternoon = 1699970400000;

// Opens the screen through its route, against the feed answered by the test's own server, and
// builds the teams for that feed. Players and clubs that a test wants to see by name have to be
// stored as well, since the rows take names from the store.
class ProbableLineupsScreenTest : public ProbableLineupsTest {
protected:
    // Pushes the screen and waits until it shows starter rows or the no-data view, so a test must
    // set the feed's answer before calling it. It gives null when the top of the stack is another
    // controller, which is why the callers assert the result first.
    std::shared_ptr<ProbableLineupsController> open() {
        // Waiting for more requests than before, and not for a first one, lets a test open the
        // screen several times: the second opening waits for the second request.
        const auto before = server.requestCount();
        openProbableLineups(navigation);
        pumpUntil([&] { return server.requestCount() > before; });
        settle();
        auto screen = std::dynamic_pointer_cast<ProbableLineupsController>(top());
        // The reply reaches the screen after the request: on a busy machine, later than one settle.
        if (screen) pumpUntil([&] { return screen->numberOfStarterRows() > 0 || !screen->noDataView->isHidden(); }, 5);
        if (screen) {
            // The outer view goes first because it gives the list its frame; only then can the
            // list create the cells and the headers that the tests ask for.
            screen->view()->layoutIfNeeded();
            screen->collectionView->layoutIfNeeded();
        }
        return screen;
    }
    // Starters take the ids from firstPlayer on at 70 %, the bench those from firstPlayer + 50 on
    // at 20 %. With team(5, 100, 11, 7) the starters are 100 to 110 and the bench 150 to 156. The
    // two ranges stay apart up to 50 starters, and callers space their teams by 100 so that no id
    // appears twice.
    static TeamJson team(std::int64_t id, std::int64_t firstPlayer, std::size_t starters, std::size_t bench) {
        TeamJson t;
        t.id = id;
        std::vector<std::pair<std::int64_t, std::int64_t>> s, b;
        for (std::size_t i = 0; i < starters; ++i) s.push_back({firstPlayer + static_cast<std::int64_t>(i), 70});
        for (std::size_t i = 0; i < bench; ++i) b.push_back({firstPlayer + 50 + static_cast<std::int64_t>(i), 20});
        t.starters = players(s);
        t.bench = players(b);
        return t;
    }
    static std::vector<std::int64_t> stripOrder(ProbableLineupsController& screen) {
        std::vector<std::int64_t> out;
        auto& strip = *screen.matchesCollectionView;
        for (int i = 0; i < strip.numberOfItems(0); ++i) {
            auto cell = std::dynamic_pointer_cast<ProbableLineupsMatchCell>(strip.cellForItem({0, i}));
            out.push_back(cell ? static_cast<std::int64_t>(i) : -1);
        }
        return out;
    }
};

// Walks through one visit: the first selection, the strip, the size of the sections, the header
// and footer, the news, then a change of match. The steps build on one another, as the later ones
// need the news closed and the list scrolled back to its top.
TEST_F(ProbableLineupsScreenTest, TheEarliestMatchIsSelectedAndTheStripFollowsKickOff) {
    // The header's "Roma" further down comes from this stored club.
    storeClub(5, "Roma");
    storeClub(6, "Lazio");
    // The evening match stands first in the feed but last by kick-off, so the strip's order 2, 3,
    // 1 cannot be mistaken for the feed's. Matches 2 and 3 start together and keep the feed's
    // order. Of the three only match 2 is given news here.
    answerFeed("[" + match(1, evening, team(5, 100, 11, 7), team(6, 200, 11, 3)) + "," +
               match(2, afternoon, team(5, 300, 11, 1), team(6, 400, 10, 0), R"({"d":0,"t":"<p>ultima</p>"})") + "," +
               match(3, afternoon, team(5, 500, 11, 0), team(6, 600, 11, 0)) + "]");
    auto screen = open();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->screenName(), std::optional<std::string>("probable_starters"));
    EXPECT_EQ(screen->viewModel->selectedMatchId.value(), 2) << "the first of the two at 15:00";
    EXPECT_TRUE(screen->noDataView->isHidden());
    auto& strip = *screen->matchesCollectionView;
    ASSERT_EQ(strip.numberOfItems(0), 3);
    auto first = std::dynamic_pointer_cast<ProbableLineupsMatchCell>(strip.cellForItem({0, 0}));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->containerView->layer().borderColor, ui::Color(207 / 255.0, 216 / 255.0, 230 / 255.0, 1));
    auto bar = strip.supplementaryView("SelectorReusableView", {0, 0});
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->backgroundColor(), assetColor("azul")) << "the bar shows under the selected match";
    auto other = strip.supplementaryView("SelectorReusableView", {0, 1});
    ASSERT_TRUE(other);
    EXPECT_EQ(other->backgroundColor(), ui::Color::clear()) << "and under no other";

    // Ten away starters against eleven: every starter shows, the short side empty.
    auto& list = *screen->collectionView;
    // Section 0 holds the players, 1 the clubs' comments, 2 and 3 the doubts of the home and the
    // away side, and the status lists begin at 4.
    ASSERT_EQ(list.numberOfSections(), 8);
    // The longer side decides each part: 11 rows for 11 and 10 starters, then 1 row for benches of
    // 1 and 0.
    ASSERT_EQ(list.numberOfItems(0), 12);
    EXPECT_EQ(screen->numberOfStarterRows(), 11);
    EXPECT_EQ(screen->numberOfBenchRows(), 1) << "12 rows: one bench row";
    // A club's one-line comment and a club without duels take only the room of
    // their texts (not the 150 and 200 points first estimated for them), once
    // scrolled into view and measured.
    for (const auto& [path, tallest] :
         {std::pair{ui::IndexPath::forItem(0, 1), 70.0}, std::pair{ui::IndexPath::forItem(0, 2), 50.0},
          std::pair{ui::IndexPath::forItem(0, 3), 50.0}}) {
        // Before the scroll this frame may still carry the estimated height. It serves to find
        // where the section begins.
        auto placed = list.layoutAttributesForItem(path);
        ASSERT_TRUE(placed);
        // Brings the section's first cell on screen, since a cell gets its real height only once
        // it is laid out.
        list.setContentOffset({0, placed->frame.minY()}, false);
        list.layoutIfNeeded();
        // The attributes are asked for again because the ones read before the layout do not tell
        // the measured height.
        placed = list.layoutAttributesForItem(path);
        ASSERT_TRUE(placed);
        EXPECT_LT(placed->frame.height(), tallest) << "section " << path.section;
    }
    // Back to the top, so that the header and footer of the players' section are laid out again
    // for the checks below.
    list.setContentOffset({0, 0}, false);
    list.layoutIfNeeded();
    auto footer =
        std::dynamic_pointer_cast<ProbableLineupsPlayersFooter>(list.supplementaryView("ProbableLineupsPlayersFooter", {0, 0}));
    ASSERT_TRUE(footer);
    EXPECT_EQ(footer->label->text(), std::optional<std::string>("Ultimo aggiornamento: 14 Nov 2023 - 23:13"));
    // Match 2 came with news, so its button can be tapped.
    EXPECT_TRUE(footer->button->isEnabled());
    auto header =
        std::dynamic_pointer_cast<ProbableLineupsPlayersHeader>(list.supplementaryView("ProbableLineupsPlayersHeader", {0, 0}));
    ASSERT_TRUE(header);
    // The afternoon kick-off is 14:00 UTC, shown an hour ahead as 15:00.
    EXPECT_EQ(header->dateLabel->text(), std::optional<std::string>("14/11 - 15:00"));
    // The kick-off shows whole between the teams, on two lines if it must, at
    // a phone's width and at a tablet's.
    for (double width : {390.0, 820.0}) {
        // Only the header is resized and laid out, not the list around it, which would place it at
        // its own width again.
        header->setFrame({0, 0, width, 60});
        header->layoutIfNeeded();
        const auto date = header->dateLabel->frame();
        // Measures the text as wrapped at the width the label really got, so a second line counts
        // as height. Both the width and the height needed must fit the frame, with half a point
        // left for rounding.
        const auto needs = header->dateLabel->textSizeFitting(date.width());
        EXPECT_LE(needs.width, date.width() + 0.5) << width;
        EXPECT_LE(needs.height, date.height() + 0.5) << width;
        // With the date between the two buttons and touching neither, a long club name cannot run
        // over it.
        EXPECT_LE(header->homeTeamButton->frame().maxX(), date.minX()) << width;
        EXPECT_LE(date.maxX(), header->awayTeamButton->frame().minX()) << width;
    }
    EXPECT_EQ(header->homeTeamLabel->text(), std::optional<std::string>("Roma"));

    // The news button presents the match's news.
    ASSERT_TRUE(UIDriver(footer).tap("ProbableLineupsPlayersFooter.button"));
    settle();
    auto news = std::dynamic_pointer_cast<ProbableLineupsNewsController>(navigation->presentedViewController());
    ASSERT_TRUE(news);
    // Asking for the view makes the controller load it; the labels are read right after.
    news->view();
    EXPECT_EQ(news->contentLabel->attributedText()->string, "ultima");
    // The news was dated 0, so it shows the first hour of 1970 and not the day of the match.
    EXPECT_EQ(news->dateLabel->text(), std::optional<std::string>("01 Jan 1970 - 01:00"));
    // It names itself and closes by its own button.
    UIDriver newsScreen(news->view());
    EXPECT_EQ(newsScreen.text("ProbableLineupsNews.titleLabel"), "Ultime notizie");
    // The news has to be gone before the strip is used again, and the screen below stays as it
    // was.
    ASSERT_TRUE(newsScreen.tap("ProbableLineupsNews.close"));
    settle();
    EXPECT_FALSE(navigation->presentedViewController());

    // Picking the first match of the feed moves the selection and the list.
    ASSERT_TRUE(strip.tapItem({0, 2}));
    settle();
    EXPECT_EQ(screen->viewModel->selectedMatchId.value(), 1);
    screen->collectionView->layoutIfNeeded();
    // The list now shows match 1: 11 starter rows and 7 bench rows, since the longer bench, 7
    // against 3, sets the number.
    EXPECT_EQ(list.numberOfItems(0), 18);
    EXPECT_EQ(screen->numberOfBenchRows(), 7);
    auto selected = std::dynamic_pointer_cast<ProbableLineupsMatchCell>(strip.cellForItem({0, 2}));
    ASSERT_TRUE(selected);
    EXPECT_EQ(selected->containerView->layer().borderColor, ui::Color(207 / 255.0, 216 / 255.0, 230 / 255.0, 1));
    // Eighteen rows push the footer below the screen: a taller list lays it out.
    list.setFrame({0, 0, 390, 3000});
    list.layoutIfNeeded();
    auto noNews =
        std::dynamic_pointer_cast<ProbableLineupsPlayersFooter>(list.supplementaryView("ProbableLineupsPlayersFooter", {0, 0}));
    ASSERT_TRUE(noNews);
    EXPECT_FALSE(noNews->button->isEnabled()) << "a match without news";
    // Changing the match and opening the news both worked from the feed already loaded.
    EXPECT_EQ(server.requestCount(), 1u) << "one request per screen";
}

// Checks the numbers the layout is built from, then the frames that come out of it, then what a
// row shows for a stored player, for one not stored and for a long name, and last what the taps
// open.
TEST_F(ProbableLineupsScreenTest, TheLayoutGivesTheBenchItsRowsUnderTheLabel) {
    // Benches of 3 and 2 give three bench rows.
    answerFeed("[" + match(1, evening, team(5, 100, 11, 3), team(6, 200, 11, 2)) + "]");
    // Only home players are stored. The away side is in the feed all the same, but its places stay
    // empty, so every row has a filled half and an empty one. The second starter gets a long name
    // for the width check further down.
    for (int i = 0; i < 11; ++i) storePlayer(100 + i, i == 1 ? "Santoro Federico" : "Home" + std::to_string(i));
    for (int i = 0; i < 3; ++i) storePlayer(150 + i, "Bench" + std::to_string(i));
    auto screen = open();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->numberOfBenchRows(), 3);
    const auto section = screen->layoutProvider->layoutSection(0);
    // The estimate covers 14 rows of 48 points: 11 × 48 = 528 for the starters and 3 × 48 = 144
    // for the bench make 672. The space for the bench label is not counted in it.
    EXPECT_EQ(section.group.size.height, ui::LayoutDimension::estimated(672));
    // Subgroup 1 is the bench. Its height is absolute, three rows of 48 points, while the group
    // around it is only estimated.
    EXPECT_EQ(section.group.subgroups.at(1).size.height, ui::LayoutDimension::absolute(144));
    auto& list = *screen->collectionView;
    // Items are numbered straight through both parts of the section: with 11 starter rows, 10 is
    // the last of them and 11 the first of the bench.
    auto firstBench = list.layoutAttributesForItem({0, 11});
    auto lastStarter = list.layoutAttributesForItem({0, 10});
    ASSERT_TRUE(firstBench && lastStarter);
    EXPECT_EQ(firstBench->frame.minY() - lastStarter->frame.maxY(), 32) << "the bench label's space";
    auto label = list.supplementaryView("ProbableLineupsPlayersBenchView", {0, 11});
    ASSERT_TRUE(label);
    EXPECT_EQ(label->frame().maxY(), firstBench->frame.minY()) << "just above the first bench row";
    auto bench = std::dynamic_pointer_cast<ProbableLineupsPlayersCell>(list.cellForItem({0, 11}));
    ASSERT_TRUE(bench);
    EXPECT_FALSE(bench->home.benchIndicator->isHidden());
    EXPECT_TRUE(bench->away.benchIndicator->isHidden()) << "no stored player on that side";
    EXPECT_TRUE(bench->away.roleView->isHidden());
    auto starter = std::dynamic_pointer_cast<ProbableLineupsPlayersCell>(list.cellForItem({0, 0}));
    ASSERT_TRUE(starter);
    EXPECT_TRUE(starter->home.benchIndicator->isHidden()) << "a starters row never shows the bench mark";
    // The bench mark stands beside its bar, a starter's bar runs the side's width.
    EXPECT_LE(bench->home.progressBar->frame().maxX(), bench->home.benchIndicator->frame().minX());
    // The right edge of the percentage is the common limit: in a bench row the mark ends there and
    // the bar stops before the mark, in a starter row the bar itself reaches it. The tiny
    // tolerance only absorbs floating-point error.
    EXPECT_NEAR(bench->home.benchIndicator->frame().maxX(), bench->home.percentageLabel->frame().maxX(), 1e-6);
    EXPECT_NEAR(starter->home.progressBar->frame().maxX(), starter->home.percentageLabel->frame().maxX(), 1e-6);
    EXPECT_EQ(starter->home.nameLabel->text(), std::optional<std::string>("Home0"));
    // A long name shows whole beside its percentage in half a phone's row.
    auto second = std::dynamic_pointer_cast<ProbableLineupsPlayersCell>(list.cellForItem({0, 1}));
    ASSERT_TRUE(second);
    // The fit below means something only at a phone's width, so a change of the test window stops
    // the test here.
    ASSERT_EQ(list.frame().width(), 390);
    const auto& name = *second->home.nameLabel;
    EXPECT_EQ(name.text(), std::optional<std::string>("Santoro Federico"));
    // When the label may shrink its text, the width has to be measured with the font it ends up
    // drawing. The nominal font would report a name as cut that in fact fits.
    const ui::Font drawn = name.adjustsFontSizeToFitWidth ? ui::fontShrunkToFit("Santoro Federico", name.font,
                                                                                name.bounds().width(), name.minimumScaleFactor)
                                                          : static_cast<const ui::Font&>(name.font);
    EXPECT_LE(ui::GraphicsContext::measureText("Santoro Federico", drawn).width, name.bounds().width()) << "the name is cut";
    // Fitting its own frame is not enough: the name must also end before the percentage begins.
    EXPECT_LE(name.frame().maxX(), second->home.percentageLabel->frame().minX());

    // A stored player's tap pushes his card; an empty side and a team push nothing.
    ASSERT_TRUE(UIDriver(starter).tap("ProbableLineupsPlayersCell.homePlayerButton"));
    settle();
    EXPECT_TRUE(std::dynamic_pointer_cast<PlayerDetailController>(top()));
    // Popped without animation, so the line-ups are on top again for the checks that follow.
    navigation->popViewController(false);
    settle();
    // An empty side shows nothing to tap.
    EXPECT_TRUE(starter->away.button->isHidden());
    EXPECT_EQ(top(), screen);
    auto header =
        std::dynamic_pointer_cast<ProbableLineupsPlayersHeader>(list.supplementaryView("ProbableLineupsPlayersHeader", {0, 0}));
    ASSERT_TRUE(header);
    // The button does take the tap, so the two checks after it, nothing pushed and nothing
    // presented, tell that a team leads nowhere.
    ASSERT_TRUE(UIDriver(header).tap("ProbableLineupsPlayersHeader.homeTeamButton"));
    settle();
    EXPECT_EQ(top(), screen);
    EXPECT_FALSE(navigation->presentedViewController());
}

// Three answers that must end alike: an empty list, text that is not JSON, and well-formed JSON
// whose one match has news with a date and no text. The third shows that a match in the feed does
// not by itself fill the screen.
TEST_F(ProbableLineupsScreenTest, AnEmptyOrFailedFeedShowsTheNoDataView) {
    for (const std::string& body :
         std::vector<std::string>{"[]", "{not json", "[" + match(1, 0, TeamJson{}, TeamJson{}, R"({"d":0})") + "]"}) {
        // Names the answer in a failure, as the three share the same checks.
        SCOPED_TRACE(body);
        answerFeed(body);
        auto screen = open();
        ASSERT_TRUE(screen);
        EXPECT_FALSE(screen->noDataView->isHidden());
        // 0 is the value for no match selected.
        EXPECT_EQ(screen->viewModel->selectedMatchId.value(), 0);
        // The two lists are empty in different ways: the main one has no sections at all, the
        // strip keeps its single section with no items in it. Asking the main list for the items
        // of section 0 would be out of range here.
        EXPECT_EQ(screen->collectionView->numberOfSections(), 0);
        EXPECT_EQ(screen->matchesCollectionView->numberOfSections(), 1);
        EXPECT_EQ(screen->matchesCollectionView->numberOfItems(0), 0);
        // Closing the search and asking for the news are both sent by hand while no match is
        // selected; neither may crash or present anything.
        screen->didDismissSearchController(*screen->searchController);
        screen->viewModel->showLastNews.accept(rx::Void{});
        settle();
        EXPECT_FALSE(navigation->presentedViewController()) << "no match, no news";
        // Leaves the stack at its root, so the next answer is checked on a newly opened screen.
        navigation->popToRootViewController(false);
        settle();
    }
}

// Follows the search from the typed text to the selected match. Match 1 kicks off earlier and is
// selected at the start, so ending on match 3 can only come from the tapped result.
TEST_F(ProbableLineupsScreenTest, ASearchResultSelectsItsMatchAndClosesTheSearch) {
    // 101 is the second starter of match 1 and 601 the second of match 3. Starters 100 and 600 are
    // not stored and give no result.
    storePlayer(101, "Rossi");
    storePlayer(601, "Rossetti");
    answerFeed("[" + match(1, afternoon, team(5, 100, 2, 0), team(6, 200, 0, 0)) + "," +
               match(3, evening, team(5, 500, 0, 0), team(6, 600, 2, 0)) + "]");
    auto screen = open();
    ASSERT_TRUE(screen);
    const auto placeholder = screen->searchController->searchBar()->searchTextField()->attributedPlaceholder();
    ASSERT_TRUE(placeholder);
    EXPECT_EQ(placeholder->string, "Cerca un giocatore");
    EXPECT_EQ(placeholder->attributesAt(0)->foregroundColor, ui::Color::white());
    auto results = screen->resultsController;
    // The results screen is loaded first, so that its table and placeholder exist before any text
    // arrives.
    results->view();
    screen->searchController->setActive(true);
    settle();
    // Two characters are one short of a search: the text reaches the view model, but the
    // placeholder stays.
    ASSERT_TRUE(screen->searchController->searchBar()->type("ro"));
    settle();
    EXPECT_EQ(screen->viewModel->searchText.value(), std::optional<std::string>("ro"));
    EXPECT_FALSE(results->placeholderView->isHidden());
    // Typing adds to the text, which becomes "ros", the shortest one that searches.
    ASSERT_TRUE(screen->searchController->searchBar()->type("s"));
    settle();
    ASSERT_EQ(results->tableView->numberOfRows(0), 2);
    EXPECT_TRUE(results->placeholderView->isHidden());
    auto cell = std::dynamic_pointer_cast<ProbableLineupsSearchCell>(results->tableView->cellForRow({0, 0}));
    ASSERT_TRUE(cell);
    // Results go by name and not by the feed: "Rossetti" comes before "Rossi" because e precedes
    // i, although its match is the later one.
    EXPECT_EQ(cell->playerNameLabel->text(), std::optional<std::string>("Rossetti"));
    // The 70 that team() gives to starters.
    EXPECT_EQ(cell->percentageLabel->text(), std::optional<std::string>("70%"));
    ASSERT_TRUE(results->tableView->tapRow({0, 0}));
    settle();
    EXPECT_EQ(screen->viewModel->selectedMatchId.value(), 3);
    EXPECT_FALSE(screen->searchController->isActive()) << "choosing a result closes the search";
    // Called by hand in place of the keyboard's own notice: once it has gone, no room may be left
    // for it below the results.
    results->keyboardWillHide(0);
    EXPECT_EQ(results->tableView->contentInset.bottom, 0);
}

// Coordinators started on the opener's stack (the probable line-ups' and
// others): letting the stack go with a screen of theirs on it takes stack,
// screen and (once no one else holds it) the coordinator along; a route
// meanwhile does nothing and still completes.
TEST_F(ProbableLineupsTest, AStackLetGoWithACoordinatorsScreenOnItTakesScreenAndCoordinatorAlong) {
    // One way to start a coordinator. The first half of the pair holds it as a shared_ptr<void>,
    // which fits any type and still destroys it properly. The second half is a function that
    // captures it too, so the coordinator lives on in the function after the first pointer is
    // dropped.
    struct Case {
        const char* name;
        // Starts the coordinator on the stack; gives a route to trigger once the stack has gone.
        std::function<std::pair<std::shared_ptr<void>, std::function<void(std::function<void()>)>>(
            const std::shared_ptr<ui::NavigationController>&)>
            start;
    };
    // Each start shows its screen at once and hands back the same route, to be triggered a second
    // time with a completion. A new coordinator is covered by adding an entry here.
    const Case cases[] = {
        {"probable line-ups",
         [](const auto& stack) {
             // Captured by value in the function below: that copy is the one reference meant to
             // outlast the stack.
             auto c = std::make_shared<ProbableLineupsCoordinator>(stack);
             c->trigger(ProbableLineupsRoute::main());
             return std::pair{std::shared_ptr<void>(c), std::function<void(std::function<void()>)>(
                                                            [c](auto done) { c->trigger(ProbableLineupsRoute::main(), done); })};
         }},
        {"medical list",
         [](const auto& stack) {
             auto c = std::make_shared<MedicalCoordinator>(std::make_shared<MedicalDIContainer>(), stack);
             c->trigger(MedicalRoute::list);
             return std::pair{std::shared_ptr<void>(c), std::function<void(std::function<void()>)>(
                                                            [c](auto done) { c->trigger(MedicalRoute::list, done); })};
         }},
        {"players list",
         [](const auto& stack) {
             auto c = std::make_shared<PlayersListCoordinator>(stack, std::make_shared<PlayersListDIContainer>());
             c->trigger(PlayersListRoute::all());
             return std::pair{std::shared_ptr<void>(c), std::function<void(std::function<void()>)>(
                                                            [c](auto done) { c->trigger(PlayersListRoute::all(), done); })};
         }},
        {"calculation",
         [](const auto& stack) {
             auto c = std::make_shared<CalculationCoordinator>(stack);
             c->trigger(CalculationRoute::main);
             return std::pair{std::shared_ptr<void>(c), std::function<void(std::function<void()>)>(
                                                            [c](auto done) { c->trigger(CalculationRoute::main, done); })};
         }},
        {"leagues showcase",
         [](const auto& stack) {
             auto c = std::make_shared<LeaguesShowcaseCoordinator>(stack);
             c->trigger(LeaguesShowcaseRoute::list());
             return std::pair{std::shared_ptr<void>(c), std::function<void(std::function<void()>)>(
                                                            [c](auto done) { c->trigger(LeaguesShowcaseRoute::list(), done); })};
         }},
        {"tracking consent, presented",
         [](const auto& stack) {
             // The odd one out: its screen is presented over the stack and not pushed, so the loop
             // looks for a presented screen first.
             auto c = std::make_shared<TrackingCoordinator>(stack);
             c->trigger(TrackingRoute::main(TrackingOrigin::loading));
             return std::pair{std::shared_ptr<void>(c), std::function<void(std::function<void()>)>([c](auto done) {
                                  c->trigger(TrackingRoute::main(TrackingOrigin::loading), done);
                              })};
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case gets a stack of its own with a plain root, against which the coordinator's
        // screen is told apart.
        auto stack = std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
        // The stack stands in the window, so its screen is shown as it would be in use.
        window->setRootViewController(stack);
        auto [coordinator, route] = c.start(stack);
        settle();
        // Held weakly, because a strong pointer here would itself keep the screen alive and spoil
        // the check below. A presented screen counts before the top of the stack.
        std::weak_ptr<ui::ViewController> screen =
            stack->presentedViewController() ? stack->presentedViewController() : stack->topViewController();
        // Were the root still on top, the later checks would pass without any screen of the
        // coordinator having been involved.
        ASSERT_NE(screen.lock(), stack->viewControllers().front()) << "its screen is shown";
        std::weak_ptr<ui::NavigationController> weakStack = stack;
        std::weak_ptr<void> weakCoordinator = coordinator;
        // From here on the function in route is what keeps the coordinator.
        coordinator.reset();
        // The window holds its root, so it has to take another before the test's own pointer is
        // dropped; otherwise the stack would live on in the window.
        window->setRootViewController(navigation);
        stack.reset();
        // Gives work still pending from showing the screen the time to finish and release what it
        // holds.
        settle();
        // The coordinator is still alive at this point, so a strong pointer from it to the stack
        // would show here.
        EXPECT_TRUE(weakStack.expired()) << "the coordinator does not hold the stack";
        EXPECT_TRUE(screen.expired());
        ASSERT_FALSE(weakCoordinator.expired()) << "the route below still holds it";

        // The completion is checked straight after the call, without settling: it has to run
        // within the trigger even though there is no stack left to show anything on. A caller that
        // waits for it would otherwise wait forever.
        bool completed = false;
        route([&] { completed = true; });
        EXPECT_TRUE(completed);
        // Emptying the function destroys the captured pointer. If the coordinator is still alive
        // after this, something else holds it, such as its own screen or a closure of its own.
        route = nullptr;
        settle();
        EXPECT_TRUE(weakCoordinator.expired());
    }
}

} // namespace
} // namespace drovo::test
