// The sealed-bid movements tab as a person uses it, inside the market the
// coordinator opened on a loopback host: the closed envelopes grouped by
// round, the search of teams and players opening their movements, a tapped
// envelope opening its detail, and the released-players page beside them.
#include <gtest/gtest.h>

#include "Core/Helper/Text/Formatting.hpp"
#include "Platform/Foundation/LocalizationTable.hpp"
#include "Platform/Foundation/TimeZone.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayPurchaseCells.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementCells.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementsListController.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterRepository.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidDIContainer.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidRepositories.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsSealedBidTestSupport.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/Movements/MarketsPlaySealedBidMovementDetailController.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/Movements/MarketsPlaySealedBidMovementsList.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/Movements/MarketsPlaySealedBidMovementsListController.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/Network/MarketsPlaySealedBidServices.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/View/Components/Feedback/ActivityIndicatorView.hpp"
#include "Core/View/Components/Labels/LabelLarge.hpp"
#include "Core/View/Components/Labels/LabelMedium.hpp"
#include "Core/View/Components/Labels/LabelSmall.hpp"
#include "Core/View/Components/Labels/TitleMedium.hpp"
#include "Platform/UI/ActivityIndicatorView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/SearchBar.hpp"
#include "Platform/UI/TabSwipeController.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo::test {
namespace {

// Runs the movements tab against canned server answers and reads back what the table, the search
// results and the pushed detail screens show. Each test registers its answers first, because
// openMovements() opens the market, taps the tab and waits until the closed envelopes have loaded.
// From there closedTexts() flattens the table into strings, search() types a query and pushed()
// waits for the screen a tapped row opens. These helpers share the controllers that
// openMovements() stores in the fixture, so it has to run before them.
constexpr const char* closedPath = "v1/sealedbid/purchases/closed/A/m1?lastId=";
// Round r1 (1-2 March) holds Rossi won by the user's team; round r2 (5-6 March) Bianchi, unassigned.
constexpr const char* closedBody =
    R"({"auct":[{"id":"b1","rndid":"r1","pid":101,"tid":1,"cost":30,"status":1,"eDate":"20240302120000"},)"
    R"({"id":"b2","rndid":"r2","pid":102,"status":2,"eDate":"20240306120000"}]})";

// 2024-03-<day> 12:00 UTC.
fnd::Date march(int day) { return fnd::Date::fromTimeIntervalSince1970(1709294400.0 + (day - 1) * 86'400.0); }

class MarketsSealedBidMovementsScreen : public MarketsSealedBidTest {
protected:
    void SetUp() override {
        MarketsSealedBidTest::SetUp();
        // A fixed zone keeps the dates shown on screen independent of the machine running the
        // tests. It is a process-wide setting, so TearDown puts it back.
        fnd::TimeZone::setCurrent(*fnd::TimeZone::named("Europe/Rome"));
        enterLeague(std::nullopt, {"A", "A"}); // the user's team 1, team 2 beside it
        storePlayer(101, "Rossi", "D", 40);
        storePlayer(102, "Bianchi", "A", 30);
        // Verdi appears in no closed envelope. He is stored so that the detail test can turn the
        // released player's id 55 into a name.
        storePlayer(55, "Verdi", "C", 10);
        // Other tabs load as they appear; their answers do not matter here.
        answerMarket("v1/sealedbid/action/roster/A/m1", R"({"budg":90})");
        // The server's clock stands after both rounds, the later of which ends on 6 March, so
        // their headers speak of rounds already started and finished.
        setServerNow(march(10));
    }
    void TearDown() override {
        // A test may stop early with a detail or a modal still open, so presented controllers are
        // dismissed one by one before the stack is popped to its root.
        if (navigation) {
            while (navigation->presentedViewController()) {
                navigation->dismiss(false);
                settle();
            }
            navigation->popToRootViewController(false);
            settle();
        }
        // The coordinator is let go after its screens have left the stack and before the base
        // fixture is torn down.
        coordinator.reset();
        fnd::TimeZone::setCurrent(std::nullopt);
        MarketsSealedBidTest::TearDown();
    }

    MarketsPlaySealedBidItem market() const {
        // Two rounds that do not overlap, with identifiers matching the rndid values in the canned
        // envelopes, which is how an envelope finds its section.
        auto value = sealedMarket({{"r1", march(1), march(2), {}}, {"r2", march(5), march(6), {}}});
        // The market opens one hour before round r1, at 11:00 UTC on 1 March, so both rounds fall
        // inside it.
        value.startDate = march(1).addingTimeInterval(-3600);
        return value;
    }
    // The market on the stack, its movements tab chosen with a tap on the tab bar.
    void openMovements() {
        // The body uses fatal assertions, which GoogleTest allows only in functions returning
        // void, so the controllers are handed over through the fixture's fields.
        openStack();
        const auto value = market();
        auto container = std::make_shared<MarketsPlaySealedBidDIContainer>(
            std::make_shared<DefaultMarketsLeagueRepository>(), std::make_shared<DefaultMarketsUserRepository>(),
            std::make_shared<NetworkMarketsPlaySealedBidRepository>(), std::make_shared<RealmMarketsPlayRepository>(),
            std::make_shared<MarketsPlayRosterRepository>(
                std::make_shared<const MarketsPlaySealedBidRosterService>(value.division, value.id)),
            sponsor, value);
        // The coordinator is kept in the fixture because the screens are used long after this
        // method returns.
        coordinator = std::make_shared<MarketsPlaySealedBidCoordinator>(navigation, container);
        coordinator->trigger(MarketsPlaySealedBidRoute::main());
        settle();
        auto tabs = tabBar();
        ASSERT_TRUE(tabs);
        // The tab is chosen by its visible title, and the index check that follows ties that title
        // to position 4, from which the container is then read.
        ASSERT_TRUE(driver().tap("Movimenti"));
        settle();
        ASSERT_EQ(tabs->selectedIndex(), 4u);
        movements = std::dynamic_pointer_cast<MarketsPlayMovementsContainerController>(tabs->viewControllers()[4]);
        ASSERT_TRUE(movements);
        closed = std::dynamic_pointer_cast<MarketsPlaySealedBidMovementsListController>(movements->controllers[0]);
        ASSERT_TRUE(closed);
        // Loaded once the footer's spinner stops.
        ASSERT_TRUE(pumpUntil([&] {
            settle(0.1);
            return requestCount(closedPath) > 0 && !closed->activityIndicator->isAnimating();
        }));
    }
    // The closed list's rows: "# title" per section, then each row's first texts.
    std::vector<std::string> closedTexts() const {
        std::vector<std::string> out;
        // The controller refers to its table weakly, so the pointer is locked here, and the layout
        // is brought up to date before sections and rows are read.
        auto& table = *closed->tableView.lock();
        table.layoutIfNeeded();
        for (int s = 0; s < table.numberOfSections(); ++s) {
            // The header's type tells which content is on screen: round headers belong to the
            // envelopes, generic ones to the search results. A header of neither type adds no
            // line, so a missing title shows up in the comparison.
            auto view = closed->viewForHeader(table, s);
            if (auto round = std::dynamic_pointer_cast<MarketsPlaySealedBidMovementsListSectionHeader>(view))
                out.push_back("# " + round->roundLabel->text().value_or(""));
            else if (auto generic = std::dynamic_pointer_cast<MarketsPlayGenericTableViewHeader>(view))
                out.push_back("# " + generic->label->text().value_or(""));
            for (int i = 0; i < table.numberOfRows(s); ++i) {
                // The cell type decides which texts are read. A movement gives player and winner,
                // as in "Rossi Team 1", while a found team or player gives just its name.
                auto cell = table.cellForRow({s, i});
                if (auto row = std::dynamic_pointer_cast<MarketsPlayMovementCell>(cell))
                    out.push_back(row->playerNameLabel->text().value_or("") + " " +
                                  row->winningTeamNameLabel->text().value_or(""));
                else if (auto team = std::dynamic_pointer_cast<MarketsPlayTeamsSearchCell>(cell))
                    out.push_back(team->teamNameLabel->text().value_or(""));
                else if (auto player = std::dynamic_pointer_cast<MarketsPlayPlayersSearchCell>(cell))
                    out.push_back(player->nameLabel->text().value_or(""));
            }
        }
        return out;
    }
    // Types into the closed list's search bar and lets the pause pass.
    void search(const std::string& text) {
        // The bar is emptied first because one test searches several times with the same bar, and
        // each query must stand alone.
        ASSERT_TRUE(closed->searchBar.lock()->clear());
        ASSERT_TRUE(closed->searchBar.lock()->type(text));
        settle();
    }
    // Waits until the top controller is of the requested type and returns it. If that never
    // happens within the wait, the last cast leaves a null pointer, so callers assert the result
    // before using it.
    template <class Screen>
    std::shared_ptr<Screen> pushed() {
        std::shared_ptr<Screen> screen;
        pumpUntil([&] {
            settle(0.1);
            screen = std::dynamic_pointer_cast<Screen>(navigation->topViewController());
            return screen != nullptr;
        });
        return screen;
    }

    // Owned by the fixture for the length of the test and released in TearDown once the stack is
    // unwound.
    std::shared_ptr<MarketsPlaySealedBidCoordinator> coordinator;
    std::shared_ptr<MarketsPlayMovementsContainerController> movements;
    // The first page of the movements container, set by openMovements(). The other helpers
    // dereference it without a check.
    std::shared_ptr<MarketsPlaySealedBidMovementsListController> closed;
};

TEST_F(MarketsSealedBidMovementsScreen, TheClosedEnvelopesShowByRoundLatestFirstWithWhoWon) {
    answerMarket(closedPath, closedBody);
    openMovements();
    // The answer lists Rossi's envelope of round r1 first, yet r2 must lead, so the order comes
    // from the rounds and not from the server's list. Bianchi's envelope carries no team id and
    // status 2, and reads "Non assegnata"; Rossi's has team 1.
    EXPECT_EQ(closedTexts(), (std::vector<std::string>{"# Tornata 02", "Bianchi Non assegnata", "# Tornata 01", "Rossi Team 1"}));
    auto header = std::dynamic_pointer_cast<MarketsPlaySealedBidMovementsListSectionHeader>(
        closed->viewForHeader(*closed->tableView.lock(), 0));
    ASSERT_TRUE(header);
    EXPECT_EQ(header->startRoundDescriptionLabel->text(), std::optional<std::string>("Iniziata"));
    EXPECT_EQ(header->endRoundDescriptionLabel->text(), std::optional<std::string>("Finita"));
    // Section 1 is the older round r1, so its first row is Rossi's envelope, won by the user's
    // team 1.
    auto own = std::dynamic_pointer_cast<MarketsPlayMovementCell>(closed->tableView.lock()->cellForRow({1, 0}));
    ASSERT_TRUE(own);
    EXPECT_EQ(own->winningBidContainer->backgroundColor(), assetColor("D")) << "the user's own win";
    EXPECT_TRUE(own->deleteButton->isHidden()) << "a member cannot cancel";
    // Each round's header as high as its title and dates, each row as high as its texts: nothing overlaps.
    auto& table = *closed->tableView.lock();
    table.layoutIfNeeded();
    for (int section = 0; section < 2; ++section) {
        SCOPED_TRACE(section);
        // The geometry is read from the header the table itself holds, since its frame has to be
        // compared with the table's rows.
        auto shown = std::dynamic_pointer_cast<MarketsPlaySealedBidMovementsListSectionHeader>(table.headerView(section));
        ASSERT_TRUE(shown);
        shown->layoutIfNeeded();
        // The bottom edge of the end date is converted into the header's own coordinates, because
        // the label may sit inside other views. The half point in the next checks absorbs
        // rounding.
        const auto dates =
            shown->endRoundDateLabel->convert(ui::Point{0, shown->endRoundDateLabel->bounds().height()}, shown.get());
        EXPECT_LE(dates.y, shown->bounds().height() + 0.5) << "the dates within their header, above the round's rows";
        // Both edges are in the table's coordinates: the header has to end where the first row of
        // its section starts, or above it.
        EXPECT_LE(shown->frame().maxY(), table.rectForRow({section, 0}).minY() + 0.5);
        auto row = std::dynamic_pointer_cast<MarketsPlayMovementCell>(table.cellForRow({section, 0}));
        ASSERT_TRUE(row);
        row->layoutIfNeeded();
        EXPECT_GT(row->playerNameLabel->bounds().height(), 10) << "the name is not squeezed";
    }
}

TEST_F(MarketsSealedBidMovementsScreen, SearchingListsTeamsAndPlayersAndTheirRowsOpenTheirMovements) {
    answerMarket(closedPath, closedBody);
    openMovements();
    // Two characters are one short of the minimum of three, so the hint appears and no search
    // replaces the list.
    search("Te");
    EXPECT_FALSE(closed->emptyView.lock()->isHidden());
    EXPECT_EQ(closed->emptyView.lock()->label->text(),
              std::optional<std::string>(
                  "Cerca un calciatore o una squadra digitando almeno 3 caratteri per visualizzare i movimenti"));
    EXPECT_EQ(closedTexts().front(), "# Tornata 02") << "too short: the envelopes stay";

    // The query is in lower case and the teams are named "Team 1" and "Team 2", so the match
    // ignores case. No player's name contains it, and no section for players appears.
    search("team");
    EXPECT_EQ(closedTexts(), (std::vector<std::string>{"# Squadre", "Team 1", "Team 2"}));
    // Registered before the tap, because opening the screen sends the request. The path ends in 2,
    // the id of the team in the second row.
    answerMarket("v1/sealedbid/purchases/closed/team/A/m1/2?lastId=",
                 R"({"auct":[{"id":"b7","rndid":"r1","pid":102,"tid":2,"cost":12,"eDate":"20240302120000"}]})");
    ASSERT_TRUE(closed->tableView.lock()->tapRow({0, 1}));
    auto team = pushed<MarketsPlaySealedBidMovementDetailsController>();
    ASSERT_TRUE(team) << "the team's movements";
    EXPECT_EQ(team->tableViewHeader->headerLabel->text(), std::optional<std::string>("Team 2"));
    // The section count is tested first, since asking for the rows of section 0 makes sense only
    // once there is one.
    ASSERT_TRUE(pumpUntil([&] {
        settle(0.1);
        team->tableView->layoutIfNeeded();
        return team->tableView->numberOfSections() > 0 && team->tableView->numberOfRows(0) == 1;
    }));
    auto row = std::dynamic_pointer_cast<MarketsPlayMovementDetailPlayerCell>(team->tableView->cellForRow({0, 0}));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->playerNameLabel->text(), std::optional<std::string>("Bianchi"));
    // Back to the list, so that the next search and the next pushed screen start from the same
    // controller.
    navigation->popViewController(false);
    settle();

    // "ross" finds a player and no team, so the section for teams is left out in turn.
    search("ross");
    EXPECT_EQ(closedTexts(), (std::vector<std::string>{"# Calciatori", "Rossi"}));
    auto found = std::dynamic_pointer_cast<MarketsPlayPlayersSearchCell>(closed->tableView.lock()->cellForRow({0, 0}));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->teamAbbreviationLabel->text(), std::optional<std::string>("CLB")) << "the club's abbreviation";
    EXPECT_TRUE(found->underView->isHidden()) << "no age limit in this league";
    // An empty list is enough here: the screen still opens and takes its title from the tapped
    // player, not from the movements.
    answerMarket("v1/sealedbid/purchases/closed/player/A/m1/101?lastId=", R"({"auct":[]})");
    ASSERT_TRUE(closed->tableView.lock()->tapRow({0, 0}));
    auto player = pushed<MarketsPlaySealedBidMovementDetailsController>();
    ASSERT_TRUE(player) << "the player's movements";
    EXPECT_EQ(player->tableViewHeader->headerLabel->text(), std::optional<std::string>("Rossi"));
    // The count shows that the request carried the player's id 101 and was sent once.
    EXPECT_EQ(requestCount("v1/sealedbid/purchases/closed/player/A/m1/101?lastId="), 1u);
}

TEST_F(MarketsSealedBidMovementsScreen, TappingAnEnvelopeOpensItsDetailWithEveryOffer) {
    // Supplies the abbreviation that the detail's role badge is expected to show for Rossi, stored
    // with role D.
    fnd::LocalizationTable::main().addTexts({{"markets.defenders_role_abbreviation", "D"}});
    answerMarket(closedPath, closedBody);
    // The path is made of the envelope's player id and end date, 101 and 20240302120000. The cost
    // here is 50 while the closed list says 30, so a 50 on screen can only come from this answer.
    answerMarket(
        "v1/sealedbid/purchases/detail/A/m1/101/20240302120000",
        R"({"sealedBidEnvelope":{"id":"b1","rndid":"r1","pid":101,"tid":1,"cost":50,"status":1},)"
        R"("sealedBids":[{"tid":2,"cost":30},{"tid":1,"cost":50,"pidf":55,"cpidf":12,"eDate":"20240301093015"},{"tid":2,"cost":40}]})");
    openMovements();
    ASSERT_TRUE(closed->tableView.lock()->tapRow({1, 0})); // Rossi, round 1
    auto detail = pushed<MarketsPlaySealedBidMovementDetailController>();
    ASSERT_TRUE(detail);
    EXPECT_EQ(driver().text("MarketsPlaySealedBidMovementDetail.player"), "Rossi");
    EXPECT_EQ(driver().text("MarketsPlaySealedBidMovementDetail.winningBidTitle"), "Miglior offerta");
    EXPECT_EQ(driver().text("MarketsPlaySealedBidMovementDetail.winningBid"), "50");
    EXPECT_EQ(driver().text("MarketsPlaySealedBidMovementDetail.summary"), "Riepilogo offerte");
    // The offer names released player 55 with a value of 12, which joins Verdi's stored name and
    // the number into "Verdi + 12".
    EXPECT_EQ(driver().text("MarketsPlaySealedBidMovementDetail.releasedPlayer"), "Verdi + 12");
    // The offers arrive as 30, 50 and 40 but are shown from the highest down: 50 is row 0, which
    // leaves 40 for row 1 and 30 for row 2.
    EXPECT_EQ(driver().text("MarketsPlaySealedBidMovementDetail.bid.0"), "Team 1 50");
    EXPECT_EQ(driver().text("MarketsPlaySealedBidMovementDetail.bid.2"), "Team 2 30");
    // The player's photo and roles over his name, each offer's moment under it.
    EXPECT_TRUE(driver().find("MarketsPlaySealedBidMovementDetail.playerImageView"));
    EXPECT_EQ(driver().text("MarketsPlaySealedBidMovementDetail.role.0"), "D");
    // The expected text is built from the offer's own eDate in the current zone, so it follows the
    // zone chosen in SetUp instead of repeating a converted hour.
    EXPECT_EQ(driver().text("MarketsPlaySealedBidMovementDetail.bidDate.0"),
              dateString(*toDate("20240301093015", "yyyyMMddHHmmss"), "dd/MM/yyyy - HH:mm:ss", fnd::TimeZone::current()));
    EXPECT_FALSE(navigation->isNavigationBarHidden());

    navigation->popViewController(false);
    settle();
    // Section 0 is the later round r2. No answer is registered for the detail of player 102, which
    // is what makes this request fail.
    ASSERT_TRUE(closed->tableView.lock()->tapRow({0, 0})); // Bianchi: the detail fails
    // The wait covers the request and the end of the shared activity indicator. Without it, the
    // check below would pass simply because the response had not been handled yet.
    ASSERT_TRUE(pumpUntil([&] {
        settle(0.1);
        return requestCount("v1/sealedbid/purchases/detail/A/m1/102/20240306120000") == 1 &&
               ActivityIndicatorView::shared()->counter() == 0;
    }));
    EXPECT_FALSE(std::dynamic_pointer_cast<MarketsPlaySealedBidMovementDetailController>(navigation->topViewController()))
        << "no answer, no detail";
}

TEST_F(MarketsSealedBidMovementsScreen, TheReleasedPlayersPageListsTheReleasesAndOpensATeamsOnes) {
    // The closed list may be empty, but it still needs an answer, because openMovements() waits
    // for its request and for its spinner to stop.
    answerMarket(closedPath, R"({"auct":[]})");
    answerMarket("v1/sealedbid/purchases/freeagency/A/m1?lastId=",
                 R"({"auct":[{"id":"x1","pid":102,"tid":2,"cost":8,"eDate":"20240303100000"}]})");
    openMovements();
    ASSERT_TRUE(movements->tabSwipeItem);
    // Switches the container to its second page, the same position from which the controller is
    // read in controllers[1].
    ASSERT_TRUE(movements->tabSwipeItem->selectTab(1));
    settle();
    auto releases = std::dynamic_pointer_cast<MarketsPlayMovementsListController>(movements->controllers[1]);
    ASSERT_TRUE(releases);
    auto table = releases->tableView.lock();
    ASSERT_TRUE(table);
    // The releases load separately from the closed envelopes, so this page needs its own wait for
    // its single row.
    ASSERT_TRUE(pumpUntil([&] {
        settle(0.1);
        table->layoutIfNeeded();
        return table->numberOfSections() == 1 && table->numberOfRows(0) == 1;
    }));
    auto row = std::dynamic_pointer_cast<MarketsPlayMovementCell>(table->cellForRow({0, 0}));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->playerNameLabel->text(), std::optional<std::string>("Bianchi"));
    EXPECT_EQ(row->winningTeamNameLabel->text(), std::optional<std::string>("Team 2"));
    EXPECT_TRUE(row->deleteButton->isHidden()) << "releases are never cancelled";

    auto bar = releases->searchBar.lock();
    ASSERT_TRUE(bar);
    // The full name narrows the result to one team, so the row at position 0 is Team 2 and the
    // request for its releases ends in 2.
    ASSERT_TRUE(bar->type("team 2"));
    settle();
    answerMarket("v1/sealedbid/purchases/freeagency/team/A/m1/2?lastId=",
                 R"({"auct":[{"id":"x1","rndid":"r1","pid":102,"tid":2,"cost":8,"eDate":"20240303100000"}]})");
    // The type of the first cell is tested because the row count cannot tell the states apart: the
    // release shown before the search also occupied section 0, row 0.
    ASSERT_TRUE(pumpUntil([&] {
        settle(0.1);
        table->layoutIfNeeded();
        return std::dynamic_pointer_cast<MarketsPlayTeamsSearchCell>(table->cellForRow({0, 0})) != nullptr;
    }));
    ASSERT_TRUE(table->tapRow({0, 0}));
    auto team = pushed<MarketsPlaySealedBidMovementDetailsController>();
    ASSERT_TRUE(team) << "the team's releases, read as the sealed-bid page";
    EXPECT_EQ(requestCount("v1/sealedbid/purchases/freeagency/team/A/m1/2?lastId="), 1u);
    // The screen is on top before its rows arrive, so the test waits again until the team's one
    // release is listed.
    ASSERT_TRUE(pumpUntil([&] {
        settle(0.1);
        team->tableView->layoutIfNeeded();
        return team->tableView->numberOfSections() > 0 && team->tableView->numberOfRows(0) == 1;
    }));
}

} // namespace
} // namespace drovo::test
