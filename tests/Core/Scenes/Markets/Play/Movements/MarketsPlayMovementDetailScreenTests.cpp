// The movement detail screen pushed on a phone stack whose bar was hidden:
// the bar shows with an empty title, the header presents the subject, rows
// show their price badges, an empty detail keeps the header visible above
// the empty state, the bottom of a short table asks the next page once per
// half second, and a long second line makes the header taller.
#include <gtest/gtest.h>

#include <deque>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/MarketsKitResources.hpp"
#include "Core/Scenes/Markets/MarketsTestSupport.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementCells.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailController.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/Shell/ShellResources.hpp"
#include "Core/View/Components/Labels/LabelLarge.hpp"
#include "Core/View/Components/Labels/LabelMedium.hpp"
#include "Core/View/Components/Labels/TitleMedium.hpp"
#include "Core/ViewControllers/UIKitResources.hpp"
#include "Platform/UI/ActivityIndicatorView.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/LookCheck.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/Window.hpp"
#include "support/ui/UIDriver.hpp"

namespace drovo::test {
namespace {

using Movements = std::vector<MarketsPlayMovementDTO>;
using Page = fnd::Result<MarketsPlayMovementsResponse>;

// Pushes the movement detail controller onto a navigation stack in a key window and reads texts,
// colours and frames from its views. The fixture stores teams, players and options, opens a screen
// over a first page, and moves queues, virtual time and layout forward together. A drag at the
// table's bottom travels through the view model and the repository to a fake service, whose answer
// returns over two queues as new rows. Tests therefore queue the service's pages before dragging,
// and settle before they read the outcome.
MarketsPlayMovementDTO detailMovement(const std::string& id, std::int64_t playerId, std::int64_t teamId, std::int64_t cost,
                                      bool deleted = false) {
    // Both ids are written whichever subject a test opens. A true del makes the row show the
    // cancelled text in place of its cost.
    fnd::Value::Object object{{"id", fnd::Value(id)},
                              {"pid", fnd::Value(static_cast<long>(playerId))},
                              {"tid", fnd::Value(static_cast<long>(teamId))},
                              {"cost", fnd::Value(static_cast<long>(cost))},
                              {"date", fnd::Value("20240305210700")},
                              {"del", fnd::Value(deleted)}};
    return {fnd::Value(object)};
}

// Answers queued pages through the queues, remembering each request's cursor.
class DetailScreenService : public MarketsPlayMovementDetailService {
public:
    const std::optional<std::string>& lastId() const override { return cursor; }
    void setLastId(std::optional<std::string> value) override { cursor = std::move(value); }
    void requestPage(const dispatch::QueuePtr& queue, const dispatch::QueuePtr& completionQueue,
                     Completion completion) const override {
        asked.push_back(cursor.value_or("<none>"));
        // With nothing queued the answer is an error, so a request the test didn't plan still
        // completes and front() is never called on an empty deque.
        Page page = pages.empty() ? Page(fnd::Error("Test", 1)) : pages.front();
        if (!pages.empty()) pages.pop_front();
        // The page is captured by value because its queue entry is already gone. The completion
        // runs only once both queues have been drained, which leaves a span in which the request
        // is still loading.
        queue->async([completionQueue, completion, page] { completionQueue->async([completion, page] { completion(page); }); });
    }
    std::optional<std::string> cursor;
    // Mutable because requestPage is const, yet has to take a page off the queue and log the
    // request.
    mutable std::deque<Page> pages;
    mutable std::vector<std::string> asked;
};

class MarketsPlayMovementDetailScreen : public MarketsStoreTest {
protected:
    void SetUp() override {
        MarketsStoreTest::SetUp();
        registerUIKitResources();
        registerShellResources();
        registerMarketsKitResources();
        registerMarketsPlayResources();
        storeTeam(7, "Dinamo", "A", {"Mario"});
        storeTeam(8, "Astori", "A", {"Luca"});
        // The last argument is compared with the limit of 21 stored below: Rossi's 21 is at the
        // limit and earns the under badge, Verdi's 22 is one above and doesn't.
        storePlayer(1, "Rossi", "A", 20, "", 0, 21);
        storePlayer(2, "Verdi", "D", 10, "", 0, 22);
        storeOptions(21, false);
        // Makes Dinamo the user's own team, which decides the colour of the price badges.
        logIn(7);
        window = std::make_shared<ui::Window>();
        window->makeKeyAndVisible();
        navigation = std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
        navigation->setNavigationBarHidden(true, false); // as the movements tab leaves it
        window->setRootViewController(navigation);
        settle();
    }
    // The window lets go of the stack before the references are dropped, and the last settle runs
    // whatever is still queued before the base fixture is torn down.
    void TearDown() override {
        window->setRootViewController(nullptr);
        navigation.reset();
        screen.reset();
        window.reset();
        settle();
        MarketsStoreTest::TearDown();
    }
    // The default of 0.6 seconds is longer than the half second between page requests, so a drag
    // after a settle isn't held back by the one before it. The queues are drained again after the
    // advance to run work that the passing time released. The window list is copied, so a layout
    // pass that opens or closes a window can't upset the loop.
    static void settle(double seconds = 0.6) {
        dispatch::TestMode::runUntilIdle();
        dispatch::TestMode::advance(seconds);
        dispatch::TestMode::runUntilIdle();
        // Then the layout pass the display would run: tests read the frames it gives.
        for (const auto& shown : std::vector(ui::Application::shared().windows())) shown->layoutIfNeeded();
    }
    // Each call builds a new repository, view model and controller over the same service. The
    // screen member then points to the newest controller, so a test that shows two details must
    // save its measurements of the first before calling again.
    void show(const MarketsPlayMovementsResponse& first, MarketsPlayMovementDetailType type) {
        auto repository = std::make_shared<DefaultMarketsPlayMovementDetailNetworkRepository>(service);
        auto user = std::make_shared<DefaultMarketsUserRepository>();
        MarketsPlayMovementDetailUseCases useCases{std::make_shared<DefaultMarketsLeagueRepository>(), user,
                                                   std::make_shared<RealmMarketsPlayRepository>()};
        auto model = std::make_shared<MarketsPlayMovementDetailViewModel>(first, std::move(type), repository, useCases,
                                                                          MarketsType::standard);
        screen = std::make_shared<MarketsPlayMovementDetailController>(model);
        navigation->pushViewController(screen, false);
        settle();
        layout();
    }
    // The view is marked first so that a pass really runs, and the table follows because its own
    // layout depends on the frame the view gives it.
    void layout() {
        screen->view()->setNeedsLayout();
        screen->layoutViewIfNeeded();
        screen->tableView->layoutIfNeeded();
    }
    // Null both when the row has no cell and when its cell is of another type, which is why the
    // tests assert the result before using it.
    template <class Cell>
    std::shared_ptr<Cell> cell(int row) {
        layout();
        return std::dynamic_pointer_cast<Cell>(screen->tableView->cellForRow({0, row}));
    }
    // The id must already be stored, since the lookup's result is dereferenced without a check.
    static MarketsTeam team(std::int64_t id) { return *DefaultMarketsLeagueRepository().team(id); }
    static MarketsPlayer player(std::int64_t id) { return *RealmMarketsPlayRepository().player(id); }

    std::shared_ptr<DetailScreenService> service = std::make_shared<DetailScreenService>();
    std::shared_ptr<ui::Window> window;
    std::shared_ptr<ui::NavigationController> navigation;
    std::shared_ptr<MarketsPlayMovementDetailController> screen;
};

TEST_F(MarketsPlayMovementDetailScreen, ATeamDetailShowsItsHeaderAndPlayerRows) {
    // The second movement costs 3 but is deleted, so its badge has to show the cancelled text and
    // not the 3.
    show({Movements{detailMovement("a", 1, 7, 12), detailMovement("b", 2, 7, 3, true)}, std::nullopt}, team(7));
    // The fixture hid the bar, so only the pushed screen can have brought it back.
    EXPECT_FALSE(navigation->isNavigationBarHidden());
    EXPECT_EQ(screen->title(), std::optional<std::string>(""));
    EXPECT_EQ(screen->screenName(), std::optional<std::string>("mkt_sta_mov_closed_by_ft"));
    EXPECT_EQ(screen->view()->backgroundColor(), assetColor("surface2"));
    EXPECT_EQ(screen->tableViewHeader->headerLabel->text(), std::optional<std::string>("Dinamo"));
    EXPECT_EQ(screen->tableViewHeader->subHeaderLabel->text(), std::optional<std::string>("Mario"));
    EXPECT_TRUE(screen->tableViewHeader->underView->isHidden());
    EXPECT_TRUE(screen->emptyView->isHidden());
    ASSERT_EQ(screen->tableView->numberOfRows(0), 2);

    auto bought = cell<MarketsPlayMovementDetailPlayerCell>(0);
    ASSERT_TRUE(bought);
    EXPECT_EQ(bought->playerNameLabel->text(), std::optional<std::string>("Rossi"));
    EXPECT_EQ(bought->teamAbbreviationLabel->text(), std::optional<std::string>("Club"));
    EXPECT_EQ(bought->winningBidLabel->text(), std::optional<std::string>("12"));
    EXPECT_EQ(bought->winningBidContainer->backgroundColor(), assetColor("D")) << "the user's own team";
    EXPECT_FALSE(bought->creditsIcon->isHidden());
    // White reads poorly on the light green: price and icon take a dark ink that reads at the look check's contrast.
    const auto fill = assetColor("D").light();
    for (const ui::Color& ink : {bought->creditsIcon->tintColor(), bought->winningBidLabel->textColor}) {
        const auto i = ink.light();
        EXPECT_GE(ui::contrastRatio(i.red, i.green, i.blue, fill.red, fill.green, fill.blue), ui::minimumTextContrast);
    }
    EXPECT_EQ(bought->creditsIcon->tintColor(), bought->winningBidLabel->textColor);
    EXPECT_FALSE(bought->underView->isHidden()) << "21, at the league's limit";

    auto cancelled = cell<MarketsPlayMovementDetailPlayerCell>(1);
    ASSERT_TRUE(cancelled);
    EXPECT_EQ(cancelled->winningBidLabel->text(), std::optional<std::string>("Annullata dall'admin"));
    EXPECT_TRUE(cancelled->creditsIcon->isHidden());
    // Hidden because Verdi's 22 is over the limit of 21, not because the movement was cancelled.
    EXPECT_TRUE(cancelled->underView->isHidden());
}

TEST_F(MarketsPlayMovementDetailScreen, AnEmptyPlayerDetailKeepsTheHeaderAboveTheEmptyState) {
    show({Movements{}, std::nullopt}, player(1));
    EXPECT_EQ(screen->tableViewHeader->headerLabel->text(), std::optional<std::string>("Rossi"));
    EXPECT_FALSE(screen->tableViewHeader->underView->isHidden());
    // Without movements the table has no section at all, rather than one section with zero rows.
    EXPECT_EQ(screen->tableView->numberOfSections(), 0);
    ASSERT_FALSE(screen->emptyView->isHidden());
    EXPECT_EQ(screen->emptyView->label->text(),
              std::optional<std::string>(localizedString("markets_play.no_movements_available")));
    // The empty state starts 116 below the table's top, leaving the header uncovered, and reaches
    // down to the table's bottom edge.
    EXPECT_EQ(screen->emptyView->frame().minY(), screen->tableView->frame().minY() + 116);
    EXPECT_EQ(screen->emptyView->frame().maxY(), screen->tableView->frame().maxY());
}

TEST_F(MarketsPlayMovementDetailScreen, TheBottomAsksTheNextPageOncePerHalfSecond) {
    // The only queued page has no key, so it adds one row to the two already shown and ends the
    // paging.
    service->pages = {Page(MarketsPlayMovementsResponse{Movements{detailMovement("c", 2, 8, 4)}, std::nullopt})};
    show({Movements{detailMovement("a", 7, 7, 12), detailMovement("b", 1, 8, 5)}, "k1"}, player(1));
    ASSERT_EQ(screen->tableView->numberOfRows(0), 2) << "a player's rows are its teams, whoever the record names";
    auto teamRow = cell<MarketsPlayMovementDetailTeamCell>(1);
    ASSERT_TRUE(teamRow);
    EXPECT_EQ(teamRow->teamNameLabel->text(), std::optional<std::string>("Astori"));
    EXPECT_EQ(teamRow->winningBidContainer->backgroundColor(), assetColor("primaryContainer"));

    // No time passes between these two drags, so they fall within the same half second and a
    // single request with "k1" is expected.
    screen->tableView->drag({0, 1}); // a person's drag: the short content bounces
    screen->tableView->drag({0, 0});
    settle();
    EXPECT_EQ(service->asked, (std::vector<std::string>{"k1"}));
    EXPECT_EQ(screen->tableView->numberOfRows(0), 3);
    EXPECT_FALSE(screen->activityIndicator->isAnimating());
    // The settle above moved time past the half second, so nothing but the missing key can stop
    // this drag from asking.
    screen->tableView->drag({0, 1});
    settle();
    EXPECT_EQ(service->asked.size(), 1u) << "the last page carried no key";
}

TEST_F(MarketsPlayMovementDetailScreen, ALongSecondLineMakesTheHeaderTaller) {
    storeTeam(9, "Lunga", "A", {"Un allenatore dal nome davvero molto lungo, che va a capo"});
    show({Movements{}, std::nullopt}, team(7));
    // Kept as a number because the next show replaces the screen it was read from.
    const double oneLine = screen->tableView->tableHeaderView()->frame().height();
    // Takes the first detail off, so the second is pushed onto the same root screen and the two
    // heights are measured alike.
    navigation->popViewController(false);
    show({Movements{}, std::nullopt}, team(9));
    EXPECT_GT(screen->tableView->tableHeaderView()->frame().height(), oneLine);
}

} // namespace
} // namespace drovo::test
