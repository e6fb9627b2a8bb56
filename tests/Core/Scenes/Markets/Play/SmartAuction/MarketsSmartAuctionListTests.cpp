// The running auctions ("In corso"): the rows and their sections over a real
// database file (followed first, search folding case and accents, order by
// end, players not stored left out), the clock text, the released-player row,
// and the list's view model driven headlessly on a loopback markets host.
#include <gtest/gtest.h>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Manager/Timer/TimerManager.hpp"
#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayPurchaseCells.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayTestSupport.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterRepository.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/List/MarketsPlaySmartAuctionList.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/List/MarketsPlaySmartAuctionListCell.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/List/MarketsPlaySmartAuctionListController.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/List/MarketsPlaySmartAuctionListRefresher.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/List/MarketsPlaySmartAuctionListViewModel.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Movements/MarketsPlaySmartAuctionAuctionDetail.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionItem.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionServices.hpp"
#include "Core/View/Components/Labels/LabelMedium.hpp"
#include "Platform/Foundation/TimeZone.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/RefreshControl.hpp"
#include "Platform/UI/SearchBar.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TableViewSwipeActions.hpp"

using namespace drovo;
using namespace drovo::test;

namespace {

// 2024-03-01 09:05 UTC.
const fnd::Date listMarch1 = fnd::Date::fromTimeIntervalSince1970(1709283900);

// Stands in for the navigation: it keeps the routes the view model triggers, so a test can look at
// them without any screen being opened.
class SmartAuctionListRouter : public ui::Router<MarketsPlaySmartAuctionRoute> {
public:
    void trigger(MarketsPlaySmartAuctionRoute route, std::function<void()> completion = {}) override {
        // The route is recorded before the completion runs, so code called from the completion
        // already finds it in the list.
        routes.push_back(std::move(route));
        if (completion) completion();
    }
    std::shared_ptr<ui::ViewController> viewController() const override { return nullptr; }
    std::vector<MarketsPlaySmartAuctionRoute> routes;
};

// Fixture for the rows and sections alone. Players and league are stored in the database by SetUp,
// and the section builder reads them through the real repositories, with no view model or request
// involved.
class MarketsSmartAuctionList : public MarketsPlayScreenTest {
protected:
    void SetUp() override {
        MarketsPlayScreenTest::SetUp();
        enterLeague(std::nullopt, {"A", "A"}); // the user's team 1, team 2 beside it
        storePlayer(1, "José Álvarez", "A", 20);
        storePlayer(2, "Rossi", "D", 10);
        // The last argument, 20, is Bianchi's age, on which the checks of the under-age badge
        // rest. The other two players keep the default age, which lies above the limits used.
        storePlayer(3, "Bianchi", "C", 10, "", 0, 20);
        // Rome is one hour ahead of UTC on 1 March, so the expected clock texts are the same on
        // every machine whatever its own zone.
        fnd::TimeZone::setCurrent(fnd::TimeZone::named("Europe/Rome"));
    }
    void TearDown() override {
        // The time zone and the server clock are shared by the whole process. They are cleared
        // here so that the next test does not start with this one's time.
        fnd::TimeZone::setCurrent(std::nullopt);
        TimerManager::shared().setServerDate(std::nullopt);
        TimerManager::shared().setServerDateRelativeUptime(std::nullopt);
        MarketsPlayScreenTest::TearDown();
    }

    // Derives the bid from the player's id, so each row has a price that can be recognised: player
    // 1 gives 11, player 3 gives 13. The end is given in seconds after 09:05 UTC.
    static MarketsPlaySmartAuction auction(const std::string& id, std::int64_t player, std::int64_t team, double endsAfter) {
        MarketsPlaySmartAuction value;
        value.id = id;
        value.playerId = player;
        value.teamId = team;
        value.winningBid = 10 + player;
        value.endingDate = listMarch1 + endsAfter;
        return value;
    }
    // Reduces a section to its row identities, an auction's id or "EmptyCell" for the placeholder,
    // so that order and content can be compared in one step.
    static std::vector<std::string> ids(const MarketsPlaySmartAuctionListSection& section) {
        std::vector<std::string> out;
        for (const auto& row : section.items) out.push_back(row.identity());
        return out;
    }
    std::vector<MarketsPlaySmartAuctionListSection> sections(const std::vector<MarketsPlaySmartAuction>& list,
                                                             const std::vector<std::string>& followed,
                                                             const std::string& search = "") const {
        return marketsPlaySmartAuctionListSections(list, followed, search, players, league);
    }

    RealmMarketsPlayRepository players;
    DefaultMarketsLeagueRepository league;
};

TEST_F(MarketsSmartAuctionList, FollowedAuctionsComeFirstEachGroupOrderedByEndAndSearchedByName) {
    // Auction a4 ends first but belongs to player 99, who is not stored, so it would lead the list
    // if it were not dropped. Auctions a1 and a3 both end after 300 seconds, which shows how a tie
    // is settled.
    const std::vector<MarketsPlaySmartAuction> list{auction("a1", 1, 1, 300), auction("a2", 2, 2, 60), auction("a3", 3, 0, 300),
                                                    auction("a4", 99, 2, 10)};
    EXPECT_TRUE(sections({}, {"a1"}).empty()) << "no auctions, no sections";

    // The followed id matches no auction in the list. The followed section still appears, with a
    // placeholder row, while the second one holds everything that can be shown.
    auto none = sections(list, {"zz"});
    ASSERT_EQ(none.size(), 2u);
    EXPECT_EQ(none[0].model, MarketsPlaySmartAuctionListSectionType::favourites);
    EXPECT_EQ(title(none[0].model), "Aste seguite");
    EXPECT_EQ(ids(none[0]), (std::vector<std::string>{"EmptyCell"})) << "the placeholder row";
    EXPECT_EQ(title(none[1].model), "Tutte le aste");
    EXPECT_EQ(ids(none[1]), (std::vector<std::string>{"a2", "a1", "a3"}))
        << "by end, equal ends in the server's order, a player not stored left out";

    // One followed auction has a stored player and one does not. Only a3 moves up, and it must
    // leave the second section, so no auction is listed twice.
    auto followed = sections(list, {"a3", "a4"});
    EXPECT_EQ(ids(followed[0]), (std::vector<std::string>{"a3"})) << "followed but not stored: in neither";
    EXPECT_TRUE(followed[0].items[0].model->isFavourite);
    EXPECT_FALSE(followed[1].items[0].model->isFavourite);
    EXPECT_EQ(ids(followed[1]), (std::vector<std::string>{"a2", "a1"}));

    // Auction a4 is not followed here, but its player is missing, so nothing is left for the
    // second section and it is omitted instead of getting a placeholder.
    auto all = sections(list, {"a1", "a2", "a3"});
    ASSERT_EQ(all.size(), 1u) << "every auction followed: no second section";

    auto jose = sections(list, {}, "jose");
    ASSERT_EQ(jose.size(), 2u);
    EXPECT_EQ(ids(jose[1]), (std::vector<std::string>{"a1"})) << "\"jose\" finds \"José\"";
    // Upper case and accent are folded on the typed text too, and the match may start inside the
    // full name: "ÁLV" is found in "José Álvarez".
    EXPECT_EQ(sections(list, {}, "ÁLV")[1].items.size(), 1u);
    // The search also applies to followed auctions: a2 is followed but is Rossi's, so the first
    // section falls back to its placeholder and the second disappears.
    auto nothing = sections(list, {"a2"}, "xyz");
    ASSERT_EQ(nothing.size(), 1u);
    EXPECT_EQ(ids(nothing[0]), (std::vector<std::string>{"EmptyCell"}));

    // Rows compare by their auction only; the placeholder is never equal.
    EXPECT_FALSE(MarketsPlaySmartAuctionListCellType::empty() == MarketsPlaySmartAuctionListCellType::empty());
    // Built by a separate call, so this row is a different object for the same auction and must
    // still compare equal.
    auto again = sections(list, {"zz"});
    EXPECT_TRUE(again[1].items[0] == none[1].items[0]);
    auto raised = list;
    // Index 1 of the input is a2, which ends first and so is row 0 of the section. Its bid goes
    // from 12 to 99, and that alone must make the row unequal, or a table updated by comparison
    // would keep the old price.
    raised[1].winningBid = 99;
    EXPECT_FALSE(sections(raised, {"zz"})[1].items[0] == none[1].items[0]);
    EXPECT_TRUE(followed[1].items[0] == none[1].items[0]) << "the followed flag takes no part";
}

TEST_F(MarketsSmartAuctionList, ARowShowsTheEndInTheDevicesZoneAndTheBestBidInTheLeadersColours) {
    // The 20 is the age limit for the badge checked further down.
    storeOptions(20, false);
    // The three ends, 0, 60 and 120 seconds, keep the rows in input order. The leaders cover the
    // three cases: the user's team 1, another team, and team 0 for no leader. The items are copied
    // out, as the sections themselves are temporary.
    const auto rows = sections({auction("a1", 1, 1, 0), auction("a2", 2, 2, 60), auction("a3", 3, 0, 120)}, {})[1].items;
    ASSERT_EQ(rows.size(), 3u);
    const auto& mine = *rows[0].model;
    EXPECT_EQ(mine.endingTimeText, "01/03 - 10:05") << "09:05 UTC at UTC+1";
    EXPECT_EQ(mine.playerName, "José Álvarez");
    EXPECT_EQ(mine.teamAbbreviation, "Club");
    EXPECT_EQ(mine.winningBidValue, "11");
    EXPECT_EQ(mine.winningTeamName, "Team 1");
    EXPECT_EQ(mine.winningBidContainerColor, assetColor("D"));
    EXPECT_EQ(mine.winningBidContentColor, assetColor("onPrimary"));
    EXPECT_EQ(mine.playerViewModel.playerImageContainerColor, assetColor("surface2"));
    const auto& theirs = *rows[1].model;
    EXPECT_EQ(theirs.winningTeamName, "Team 2");
    EXPECT_FALSE(theirs.isWinningTeamNameHidden);
    EXPECT_EQ(theirs.winningBidContainerColor, assetColor("primaryContainer"));
    EXPECT_EQ(theirs.winningBidContentColor, assetColor("primary"));
    // Without a leader the team name is both empty and hidden, but the value is still shown, in
    // the same container colour as another team's bid.
    const auto& noBid = *rows[2].model;
    EXPECT_TRUE(noBid.isWinningTeamNameHidden);
    EXPECT_EQ(noBid.winningTeamName, "");
    EXPECT_EQ(noBid.winningBidValue, "13");
    EXPECT_EQ(noBid.winningBidContainerColor, assetColor("primaryContainer"));
    EXPECT_FALSE(mine.underViewModel) << "25 is over the limit of 20";
    // The limit is inclusive: an age of 20 still gets the badge, and its text is made from the
    // limit.
    ASSERT_TRUE(noBid.underViewModel) << "20 is at the limit";
    EXPECT_EQ(noBid.underViewModel->text, "U20");

    // The clock line has its own format, with year and seconds, unlike the short day and minute of
    // a row: 09:05 UTC plus 30 seconds reads 10:05:30 in Rome.
    EXPECT_EQ(marketsPlaySmartAuctionClockText(listMarch1 + 30), "01/03/2024 - 10:05:30");

    MarketsPlayReleasablePlayer released;
    released.playerModel = *players.player(3);
    // Release value and cost are set to different numbers, so "+ 12" proves that the row shows the
    // release value and not the 40 paid.
    released.releaseValue = 12;
    released.cost = 40;
    const MarketsPlaySmartAuctionMovementsAuctionDetailReleasedPlayerCellViewModel row(released, 20, false);
    EXPECT_EQ(row.releaseValue, "+ 12");
    EXPECT_EQ(row.playerName, "Bianchi");
    EXPECT_EQ(row.teamAbbreviation, "Club");
    EXPECT_EQ(row.playerViewModel.playerImageContainerColor, assetColor("onSurface").withAlpha(0.05));
    EXPECT_TRUE(row.underViewModel);
    // The same player of 20 with a limit one lower: now he is over it and the badge must go.
    EXPECT_FALSE(MarketsPlaySmartAuctionMovementsAuctionDetailReleasedPlayerCellViewModel(released, 19, false).underViewModel);
}

// Drives the list's view model without a screen, or hands it to one. It runs on real repositories
// against the loopback host, and every output is copied into a member, so tests send an input,
// pump, and read the members.
class MarketsSmartAuctionListModel : public MarketsSmartAuctionList {
protected:
    void SetUp() override {
        MarketsSmartAuctionList::SetUp();
        // The toast for an ended auction is looked up in the main localization table, so its text
        // must be there before a test asks for it.
        fnd::LocalizationTable::main().addTexts({{"markets.smart_auction.auction_ended", "Asta terminata"}});
        // Date and uptime are set as a pair, so the server's time has a fixed point on the
        // device's own clock. The first clock text expected later, 10:05:30, is this date in Rome.
        TimerManager::shared().setServerDate(listMarch1 + 30);
        TimerManager::shared().setServerDateRelativeUptime(deviceUptime());
        // The server lists a1 first although it ends at 09:30 and a2 at 09:10, so a list that kept
        // the server's order would fail. Both ends lie after the clock's 09:05:30.
        answerList(R"([{"id":"a1","pid":1,"tid":1,"cost":30,"eDate":"20240301093000"},)"
                   R"({"id":"a2","pid":2,"tid":2,"cost":12,"eDate":"20240301091000"}])");
        auto leagueRepository = std::make_shared<DefaultMarketsLeagueRepository>();
        auto users = std::make_shared<DefaultMarketsUserRepository>();
        // Joins the network list, the stored followed ids, the league, the user, the stored
        // players and the roster request; the view model is given no other access to data.
        useCases = std::make_shared<MarketsPlaySmartAuctionListUseCases>(
            std::make_shared<DefaultMarketsPlaySmartAuctionListNetworkRepository>(),
            std::make_shared<RealmMarketsPlaySmartAuctionListPersistanceRepository>(), leagueRepository, users,
            std::make_shared<RealmMarketsPlayRepository>(),
            std::make_shared<MarketsPlayRosterRepository>(
                std::make_shared<const MarketsPlaySmartAuctionRosterService>("A", "m1")));
        market = item<MarketsPlaySmartAuctionItem>("m1", "A", MarketsType::smartAuction);
        // Start and end are placed a day before and a week after the clock, so the market is
        // running unless a test pauses it.
        market.endDate = listMarch1 + 86400 * 7;
        market.startDate = listMarch1 - 86400;
        // The tests keep this relay and push a changed market through it, which is how a pause
        // reaches a view model that is already running.
        itemRelay = std::make_shared<rx::BehaviorRelay<MarketsPlaySmartAuctionItem>>(market);
        model = std::make_shared<MarketsPlaySmartAuctionListViewModel>(
            *itemRelay, std::make_shared<MarketsPlaySmartAuctionListRefresher>(),
            ui::StrongRouter<MarketsPlaySmartAuctionRoute>(router), useCases);
        // These subscriptions capture the fixture itself, so they must end before it does;
        // TearDown empties the bag for that.
        model->dataSource.drive([this](const auto& s) { shown = s; }).disposed(bag);
        model->clock.drive([this](const std::string& text) { clocks.push_back(text); }).disposed(bag);
        model->toastMessage
            .drive([this](const auto& toast) {
                // The output can also carry no toast. Skipping that keeps the list to real
                // messages, so its size can be compared exactly.
                if (toast) toasts.push_back(*toast);
            })
            .disposed(bag);
        model->isClockHidden.drive([this](bool hidden) { clockHidden = hidden; }).disposed(bag);
        // Each load's answer ends its refresh: counted, so a reload can wait for its answer.
        model->isRefreshing.drive([this](bool refreshing) { answers += refreshing ? 0 : 1; }).disposed(bag);
        model->emptyViewModel.drive([this](const MarketsPlayEmptyViewModel& e) { empty = e; }).disposed(bag);
    }
    void TearDown() override {
        // Order matters: the subscriptions go first, then the model, and only then does the base
        // reset the clock, the zone and the host that the model works with.
        bag = rx::DisposeBag();
        model.reset();
        MarketsSmartAuctionList::TearDown();
    }
    // Calling it again with another body replaces the answer for the next load.
    void answerList(const std::string& body) {
        server.route("/ms/market/v1/smartauction/action/open/A/m1", Route(200, {}, body, "application/json"));
    }
    std::size_t listRequests() const {
        std::size_t count = 0;
        // Counts by exact path, so requests for a detail or the roster are not taken for a load of
        // the list.
        for (const auto& r : server.requests()) count += r.path == "/ms/market/v1/smartauction/action/open/A/m1";
        return count;
    }
    // A reload, answered: a refresh asked while a load runs is dropped.
    void reload() {
        // Both counters are read before the refresh is triggered, or a quick answer could be
        // missed. The wait is then in two steps, request sent and refresh ended. A failed ASSERT
        // here leaves only this helper; the calling test goes on.
        const auto before = listRequests();
        const auto answered = answers;
        model->refreshData.accept({});
        ASSERT_TRUE(pumpUntil([&] { return listRequests() > before; }));
        ASSERT_TRUE(pumpUntil([&] { return answers > answered; }));
        settle();
    }

    std::shared_ptr<SmartAuctionListRouter> router = std::make_shared<SmartAuctionListRouter>();
    std::shared_ptr<MarketsPlaySmartAuctionListUseCases> useCases;
    MarketsPlaySmartAuctionItem market;
    std::shared_ptr<rx::BehaviorRelay<MarketsPlaySmartAuctionItem>> itemRelay;
    std::shared_ptr<MarketsPlaySmartAuctionListViewModel> model;
    std::vector<MarketsPlaySmartAuctionListSection> shown;
    // Counts how often the view model reported that it is not refreshing. Tests compare it with an
    // earlier reading and not with a fixed number.
    std::size_t answers = 0;
    std::vector<std::string> clocks;
    std::vector<MarketsPlaySmartAuctionListToast> toasts;
    bool clockHidden = false;
    MarketsPlayEmptyViewModel empty;
    // Declared last and so destroyed first, before the members its subscriptions write to.
    rx::DisposeBag bag;
};

TEST_F(MarketsSmartAuctionListModel, LoadsFollowsAndShowsTheServerClockWhileRunning) {
    reload();
    // The answer reaches the list on the main queue: on a busy machine after the settle.
    ASSERT_TRUE(pumpUntil([&] { return shown.size() == 2u; }));
    EXPECT_EQ(ids(shown[0]), (std::vector<std::string>{"EmptyCell"}));
    EXPECT_EQ(ids(shown[1]), (std::vector<std::string>{"a2", "a1"}));
    EXPECT_FALSE(clockHidden);
    EXPECT_TRUE(empty.isHidden);
    ASSERT_FALSE(clocks.empty());
    EXPECT_EQ(clocks.front(), "01/03/2024 - 10:05:30");

    model->addAuctionToFavourites.accept("a1");
    settle();
    EXPECT_EQ(ids(shown[0]), (std::vector<std::string>{"a1"})) << "the store's change moves the row";
    EXPECT_EQ(ids(shown[1]), (std::vector<std::string>{"a2"}));
    // An id that is not in the list must not add a row. Once a1 is also unfollowed, the first
    // section is back to its placeholder although "gone" was followed in between.
    model->addAuctionToFavourites.accept("gone");
    model->removeAuctionFromFavourites.accept("a1");
    settle();
    EXPECT_EQ(ids(shown[0]), (std::vector<std::string>{"EmptyCell"}));
    // Only Rossi's a2 matches, so a1 leaves the second section while the placeholder section stays
    // above it.
    model->searchedText.accept("ROSS");
    settle();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(ids(shown[1]), (std::vector<std::string>{"a2"}));

    // Paused: the clock stops, the refresh control goes, the paused text shows.
    auto paused = market;
    paused.isPaused = true;
    itemRelay->accept(paused);
    settle();
    // Read after the settle, so a tick that was already on its way is counted. The longer settle
    // that follows would let a running clock, which shows seconds, tick again.
    const auto ticks = clocks.size();
    settle(3);
    EXPECT_EQ(clocks.size(), ticks) << "no clock while paused";
    EXPECT_TRUE(clockHidden);
    EXPECT_FALSE(empty.isHidden);
    // The market is still paused, so a refresh asked for by hand must be ignored before any
    // request is made.
    const auto requests = listRequests();
    model->refreshData.accept({});
    settle();
    EXPECT_EQ(listRequests(), requests) << "a paused market is not loaded";
}

TEST_F(MarketsSmartAuctionListModel, AFinishedRaiseToastsAndReloadsAndATapOpensTheRaiseWithTheRoster) {
    reload();
    fnd::LocalizationTable::main().addTexts({{"markets.toast_success_message", "Operazione riuscita"}});
    // The counters are read after the first reload, so the waits below can only be met by loads
    // that the two reasons cause.
    auto before = listRequests();
    const auto answered = answers;
    model->completeRelay.accept(MarketsPlaySmartAuctionRaiseCompleteReason::done);
    ASSERT_TRUE(pumpUntil([&] { return listRequests() > before; }));
    ASSERT_TRUE(pumpUntil([&] { return answers > answered; })) << "the next reason must not meet a running load";
    settle();
    model->completeRelay.accept(MarketsPlaySmartAuctionRaiseCompleteReason::auctionEnded);
    settle();
    // The first reason accounts for one request beyond the earlier count, so more than one extra
    // proves that the second reason loaded too.
    EXPECT_TRUE(pumpUntil([&] { return listRequests() > before + 1; })) << "each reason reloads";
    ASSERT_EQ(toasts.size(), 2u);
    EXPECT_EQ(toasts[0], (MarketsPlaySmartAuctionListToast{ToastView::ToastType::marketsSuccess, "Operazione riuscita"}));
    EXPECT_EQ(toasts[1], (MarketsPlaySmartAuctionListToast{ToastView::ToastType::marketsError, "Asta terminata"}));

    // A tap does not open the raise from the listed row: it asks the server for that auction
    // first. The answers must therefore be in place before the id is sent.
    server.route("/ms/market/v1/smartauction/action/open/detail/A/m1/a2",
                 Route(200, {}, R"({"id":"a2","pid":2,"tid":2,"cost":12,"eDate":"20240301091000"})", "application/json"));
    server.route("/ms/market/v1/smartauction/action/roster/A/m1",
                 Route(200, {}, R"({"plyrs":[],"budg":77})", "application/json"));
    model->selectedAuction.accept("a2");
    ASSERT_TRUE(pumpUntil([&] { return !router->routes.empty(); }));
    // This refers into the router's own list, where a further route could move the elements, so it
    // is read completely before the next tap.
    const auto& route = router->routes.back();
    ASSERT_EQ(route.kind, MarketsPlaySmartAuctionRoute::Kind::raise);
    // Checked with ASSERT because the next lines dereference it.
    ASSERT_TRUE(route.raising);
    EXPECT_EQ(route.raising->auction.id, "a2");
    EXPECT_EQ(route.raising->auction.winningBid, 12);

    server.route("/ms/market/v1/smartauction/action/open/detail/A/m1/zz", Route(500, {}, "", "application/json"));
    model->selectedAuction.accept("zz");
    // Waiting for the third toast shows that the failure has been handled; only then does an
    // unchanged number of routes mean anything.
    ASSERT_TRUE(pumpUntil([&] { return toasts.size() == 3; }));
    EXPECT_EQ(toasts[2].first, ToastView::ToastType::marketsError);
    EXPECT_EQ(router->routes.size(), 1u) << "no navigation after a failed detail";
}

TEST_F(MarketsSmartAuctionListModel, TheScreenListsSearchesSwipesToFollowAndPullsToReload) {
    fnd::LocalizationTable::main().addTexts({{"markets.smart_auction.list.no_favourities", "Nessuna asta seguita"}});
    // The sizes are chosen to test the fitting into a 30-point box: 60 by 40 is limited by its
    // width and becomes 30 by 20, while 20 by 40 is limited by its height and becomes 15 by 30.
    ui::Image::registerNamed("markets_play_smart_auction_favourite_add", {60, 40});
    ui::Image::registerNamed("markets_play_smart_auction_favourite_remove", {20, 40});
    openStack();
    auto screen = std::make_shared<MarketsPlaySmartAuctionListController>(model);
    navigation->pushViewController(screen, false);
    settle();
    EXPECT_EQ(screen->screenName(), "mkt_auc_running");
    auto table = screen->tableView;
    // Settles briefly before it reads, so that updates queued on the main queue can reach the
    // table while the outer wait polls.
    auto sectionsShown = [&] {
        settle(0.05);
        return table->numberOfSections();
    };
    ASSERT_TRUE(pumpUntil([&] { return sectionsShown() == 2; })) << "the appearance loads";
    // The test has asked for no refresh, so this one request comes from the screen appearing, and
    // it must not be sent twice.
    EXPECT_EQ(listRequests(), 1u);
    // A missing or different header gives "-", so the comparison fails with a readable text and no
    // null pointer is followed.
    auto headerText = [&](int section) {
        auto header =
            std::dynamic_pointer_cast<MarketsPlayGenericTableViewHeader>(table->delegate()->viewForHeader(*table, section));
        return header ? labelText(header->label) : std::string("-");
    };
    EXPECT_EQ(headerText(0), "Aste seguite");
    EXPECT_EQ(headerText(1), "Tutte le aste");
    auto info = std::dynamic_pointer_cast<MarketsPlayTableInfoCell>(table->cellForRow({0, 0}));
    ASSERT_TRUE(info) << "the placeholder row";
    EXPECT_EQ(labelText(info->label), "Nessuna asta seguita");
    EXPECT_FALSE(ui::swipeTrailing(*table, {0, 0})) << "the placeholder offers no action";
    auto row = std::dynamic_pointer_cast<MarketsPlaySmartAuctionListCell>(table->cellForRow({1, 0}));
    ASSERT_TRUE(row);
    EXPECT_EQ(labelText(row->playerNameLabel), "Rossi") << "ending first";
    EXPECT_TRUE(row->favouriteButton->isHidden());
    EXPECT_FALSE(screen->clockLabel->isHidden());
    // The row is as high as its photo and its lines, each line whole inside it, the best bid at the trailing edge.
    table->layoutIfNeeded();
    EXPECT_GE(table->rectForRow({1, 0}).height(), 64 + 24);
    if (table->numberOfRows(1) > 1) {
        EXPECT_LE(table->rectForRow({1, 0}).maxY(), table->rectForRow({1, 1}).minY()) << "rows do not overlap";
    }
    for (const auto& label : {row->playerNameLabel, row->teamAbbreviationLabel, row->endingTimeLabel}) {
        // The label's origin is converted to the row's coordinates, since a label may sit inside
        // another view. Adding its height then gives a bottom edge that can be compared with the
        // row's.
        const auto top = label->convert({0, 0}, row.get()).y;
        EXPECT_GT(label->bounds().height(), 0) << labelText(label);
        EXPECT_GE(top, 0) << labelText(label);
        EXPECT_LE(top + label->bounds().height(), row->bounds().height()) << labelText(label);
    }
    // Left edge plus width must land 16 points before the row's right edge; the tolerance of half
    // a point allows for rounding.
    const auto bidBox = row->winningBidContainer->convert({0, 0}, row.get());
    EXPECT_NEAR(bidBox.x + row->winningBidContainer->bounds().width(), row->bounds().width() - 16, 0.5);

    // Typing folds case and accents, after the bar settles.
    ASSERT_TRUE(screen->searchBar->type("jose"));
    // The number of sections was already two before typing, so the row count is what shows that
    // the filter has been applied.
    ASSERT_TRUE(pumpUntil([&] {
        settle(0.05);
        return table->numberOfSections() == 2 && table->numberOfRows(1) == 1;
    }));
    // The cell is fetched again, because the one held from before was obtained for Rossi's row.
    row = std::dynamic_pointer_cast<MarketsPlaySmartAuctionListCell>(table->cellForRow({1, 0}));
    ASSERT_TRUE(row);
    EXPECT_EQ(labelText(row->playerNameLabel), "José Álvarez");
    EXPECT_TRUE(screen->searchBar->showsCancelButton());

    // Following from the row's swipe moves it up; the followed row only offers to stop.
    auto follow = ui::swipeTrailing(*table, {1, 0});
    ASSERT_TRUE(follow);
    ASSERT_EQ(follow->actions.size(), 1u);
    ASSERT_TRUE(follow->actions[0]->image);
    EXPECT_EQ(follow->actions[0]->image->name(), "markets_play_smart_auction_favourite_add");
    EXPECT_EQ(follow->actions[0]->image->size(), (ui::Size{30, 20})) << "fitted to the 30-point box";
    EXPECT_EQ(follow->actions[0]->backgroundColor, assetColor("secondary"));
    EXPECT_TRUE(ui::tapSwipeAction(*table, {1, 0}, *follow->actions[0]));
    // The search for "jose" is still active and its only match is now followed, so the second
    // section vanishes. The cell's type is checked as well, since a lone placeholder would also
    // make one section.
    ASSERT_TRUE(pumpUntil([&] {
        settle(0.05);
        return table->numberOfSections() == 1 &&
               std::dynamic_pointer_cast<MarketsPlaySmartAuctionListCell>(table->cellForRow({0, 0}));
    }));
    // The auction now sits in section 0, so this is the same auction as before with the opposite
    // action, and with no second one beside it.
    auto unfollow = ui::swipeTrailing(*table, {0, 0});
    ASSERT_TRUE(unfollow);
    ASSERT_EQ(unfollow->actions.size(), 1u);
    EXPECT_EQ(unfollow->actions[0]->image->name(), "markets_play_smart_auction_favourite_remove");
    EXPECT_EQ(unfollow->actions[0]->image->size(), (ui::Size{15, 30}));

    // Cancelling the search shows every auction again.
    ASSERT_TRUE(screen->searchBar->tapCancelButton());
    // Without the filter a1 is in the followed section and a2 in the other, which makes two
    // sections again.
    ASSERT_TRUE(pumpUntil([&] { return sectionsShown() == 2; }));
    EXPECT_FALSE(screen->searchBar->showsCancelButton());
    EXPECT_EQ(screen->searchBar->text(), "");

    // A pull reloads while the market runs; a paused market takes the control away.
    ASSERT_EQ(static_cast<ui::ScrollView&>(*table).refreshControl(), screen->refreshControl);
    settle(0.6); // past the refresher's throttle
    // Counted after the pause, so an earlier request cannot be mistaken for the one the pull
    // causes.
    const auto before = listRequests();
    ASSERT_TRUE(screen->refreshControl->pull());
    ASSERT_TRUE(pumpUntil([&] { return listRequests() > before; }));
    ASSERT_TRUE(pumpUntil([&] {
        settle(0.05);
        return !screen->refreshControl->isRefreshing();
    })) << "the answer ends the spinner";
    auto paused = market;
    paused.isPaused = true;
    itemRelay->accept(paused);
    settle();
    EXPECT_EQ(static_cast<ui::ScrollView&>(*table).refreshControl(), nullptr);
    EXPECT_TRUE(screen->clockLabel->isHidden());
    // The screen leaves the stack and the queue is drained while the view model and the host still
    // exist; TearDown takes them away afterwards.
    navigation->popViewController(false);
    settle();
}

TEST_F(MarketsSmartAuctionListModel, CancellingTheSearchListsEveryAuctionAgainEvenAfterTheSearchKey) {
    openStack();
    auto screen = std::make_shared<MarketsPlaySmartAuctionListController>(model);
    navigation->pushViewController(screen, false);
    auto table = screen->tableView;
    auto bar = screen->searchBar;
    // Waits until the second section has the given number of rows: 2 means both auctions, 1 only
    // the one found. Nothing is followed in this test, so the first section keeps its placeholder
    // and the section count stays at two.
    auto rowsListed = [&](int rows) {
        return pumpUntil(
            [&] {
                settle(0.05);
                return table->numberOfSections() == 2 && table->numberOfRows(1) == rows;
            },
            5);
    };
    ASSERT_TRUE(rowsListed(2)) << "the appearance loads both auctions";

    // The search key ends the editing with the text kept, so Cancel is then the only thing that empties it.
    for (const bool searchKeyFirst : {false, true}) {
        SCOPED_TRACE(searchKeyFirst ? "after the search key" : "while typing");
        ASSERT_TRUE(bar->type("jose"));
        // The filter must have taken effect before Cancel is tapped. Otherwise the two rows
        // expected afterwards could simply be those from before the typing.
        ASSERT_TRUE(rowsListed(1));
        if (searchKeyFirst) {
            bar->tapSearchButton();
            settle();
            // From here the bar is no longer being edited but still holds "jose", and Cancel has
            // to work from that state too.
            EXPECT_FALSE(bar->isEditing());
            EXPECT_TRUE(rowsListed(1)) << "the search key keeps the found auction";
        }
        ASSERT_TRUE(bar->tapCancelButton());
        // The list and the bar are checked together: clearing the text without telling the view
        // model would leave one row under an empty bar.
        EXPECT_TRUE(rowsListed(2)) << "no auction is left filtered out under an empty bar";
        EXPECT_EQ(bar->text(), "");
        EXPECT_FALSE(bar->showsCancelButton());
    }
    navigation->popViewController(false);
    settle();
}

} // namespace
