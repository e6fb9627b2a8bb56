// The create-bid screen in its bid flow, on a loopback markets host: what it
// shows, the opening it sends, the round renewed once on "AB033", taps
// ignored while a request runs, and closing the flow.
#include <gtest/gtest.h>

#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayTestSupport.hpp"
#include "Core/Scenes/Markets/Play/Release/MarketsPlayReleasePromise.hpp"
#include "Core/Scenes/Markets/Play/Release/MarketsPlayReleasePromiseListController.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterRepository.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Bid/MarketsPlayBidView.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Bid/MarketsPlayCreateBidController.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Bid/MarketsPlayCreateBidViewModel.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionModule.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionItem.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionServices.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/View/Components/Buttons/CheckBoxButton.hpp"
#include "Core/View/Components/Buttons/PrimaryLargeWithShadowButton.hpp"
#include "Core/View/Components/Feedback/ActivityIndicatorView.hpp"
#include "Core/View/Components/Labels/LabelLarge.hpp"
#include "Core/View/Components/Labels/LabelMedium.hpp"
#include "Core/View/Components/Labels/TitleLarge.hpp"
#include "Core/View/Components/Labels/TitleMedium.hpp"
#include "Core/View/Components/Navigation/ModalNavigationController.hpp"
#include "Platform/Foundation/TimeZone.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/TableView.hpp"

using namespace drovo;
using namespace drovo::test;

namespace {

constexpr const char* createBidOpenPath = "/ms/market/v1/smartauction/action/open/A/m1/";
// The closing 2 is the raw value of Difensore, the only role agent() has. A player with another
// first role would ask a different path, and this route would not answer.
constexpr const char* createBidRoundPath = "/ms/market/v1/smartauction/action/round/A/m1/2/";

// Presents the bid flow over a bare root controller in the test window, with the server's routes
// standing for the market. What the flow reports to its opener arrives on the results relay and is
// gathered in received, which tests wait on to know that a request has run its course.
class MarketsSmartAuctionCreateBid : public MarketsPlayScreenTest {
protected:
    void SetUp() override {
        MarketsPlayScreenTest::SetUp();
        // The labels print local time, so the zone is fixed; without this the expected "09:05"
        // would hold only on a machine set to UTC.
        fnd::TimeZone::setCurrent(fnd::TimeZone::utc());
        enterLeague(std::nullopt);
        // The role label takes its text from the localization table; this entry is the "D" the
        // first test expects.
        fnd::LocalizationTable::main().addTexts({{"markets.defenders_role_abbreviation", "D"}});
        root = std::make_shared<ui::ViewController>();
        window->setRootViewController(root);
        settle();
        // Subscribed before any flow opens, so no result is missed. received keeps growing over a
        // whole test, and a test that opens the flow more than once has to clear it between
        // rounds.
        results.asObservable()
            .subscribe([this](const fnd::Result<MarketsPlaySmartAuctionCreated>& result) { received.push_back(result); })
            .disposed(bag);
    }
    void TearDown() override {
        // The flow is dismissed and left to settle while its coordinator is still alive; only then
        // is the coordinator dropped.
        if (root && root->presentedViewController()) root->dismiss(false);
        settle();
        flow.reset();
        // The time zone is shared by the whole process, so it is given back here for the tests
        // that follow.
        fnd::TimeZone::setCurrent(std::nullopt);
        MarketsPlayScreenTest::TearDown();
    }

    // By default both automatic bids and promises are on, and `plus` makes a promised player's
    // release value count as credits. Tests pass other arguments to switch these parts off.
    static MarketsPlaySmartAuctionItem market(bool allowsAutoBid = true,
                                              MarketsPromiseFreeAgency promise = MarketsPromiseFreeAgency::plus) {
        auto value = item<MarketsPlaySmartAuctionItem>("m1", "A", MarketsType::smartAuction);
        value.allowsAutoBid = allowsAutoBid;
        value.releasePromiseType = promise;
        value.remainingCredits = 100;
        // The opening price is a share of the player's quotation: 10 % of the 150 in agent() gives
        // the 15 that the tests expect as the first entry and as the minimum.
        value.startingBidType = {MarketsStartingBid::Kind::quotationPercentage, 10};
        value.startingBid = value.startingBidType;
        return value;
    }
    // A free agent with a single role, so the second role's box stays hidden. The two quotations
    // differ, which shows that the minimum bid comes from currentQuotation and the 40 goes only to
    // its own label.
    static MarketsPlayGenericFreeAgent agent() {
        MarketsPlayGenericFreeAgent player;
        player.id = 101;
        player.playerName = "Rossi";
        player.teamName = "Roma";
        player.classicRoles = {MarketsPlayerRole::Difensore};
        player.currentQuotation = 150;
        player.xevQuotation = 40;
        player.playedGames = 12;
        player.averageFantasyMark = 6.5;
        player.age = 22;
        return player;
    }
    static fnd::Date roundEnd() { return fnd::Date::fromTimeIntervalSince1970(1709629500); } // 2024-03-05 09:05 UTC

    // Presents the flow over the root, as the market's coordinator does.
    std::shared_ptr<MarketsPlayCreateBidController> open(const MarketsPlaySmartAuctionItem& item = market(),
                                                         MarketsPlayGenericFreeAgent player = agent(),
                                                         std::shared_ptr<MarketsUserRepository> user = nullptr) {
        auto container = std::make_shared<MarketsPlaySmartAuctionBidDIContainer>(
            std::make_shared<NetworkMarketsPlaySmartAuctionRepository>(), std::make_shared<DefaultMarketsLeagueRepository>(),
            std::make_shared<RealmMarketsPlayRepository>(),
            std::make_shared<MarketsPlayRosterRepository>(
                std::make_shared<const MarketsPlaySmartAuctionRosterService>("A", "m1")),
            item, std::move(user));
        // The flow starts from the player, a model built on the market's remaining credits, round
        // "r3" and the relay for its result. "r3" is therefore the round in the first opening of
        // each test, until a renewal replaces it.
        flow = MarketsPlaySmartAuctionBidCoordinator::create(
            {std::move(player), MarketsPlayCreateBidModel::opening(item.remainingCredits), {"r3", roundEnd()}, results},
            container);
        // Presented without animation and then settled, so the screen is ready to be read as soon
        // as this returns.
        root->present(flow->rootViewController(), false);
        settle();
        auto navigation = std::dynamic_pointer_cast<ui::NavigationController>(flow->rootViewController());
        // A null return means that the flow did not start with exactly one screen in a navigation
        // stack, so tests assert on the result before using it.
        if (!navigation || navigation->viewControllers().size() != 1) return nullptr;
        return std::dynamic_pointer_cast<MarketsPlayCreateBidController>(navigation->viewControllers().front());
    }

    // Clears the field one character at a time, types the text and gives up the focus, then
    // settles so that the button's state matches the new entry when the test reads it.
    static void retype(ui::TextField& field, const std::string& text) {
        while (!field.text().empty()) field.deleteBackward();
        field.type(text);
        field.resignFirstResponder();
        settle();
    }
    // Returns without waiting for the server's reply; tests wait on received or on the request
    // count after it.
    void tapConfirm() const {
        UIDriver(window).tap("MarketsPlayCreateBidController.button");
        settle();
    }

    std::shared_ptr<ui::ViewController> root;
    // Holds the coordinator while its screens are up. open() overwrites it, so a test that opens
    // again dismisses the old flow and resets this first.
    std::shared_ptr<MarketsPlaySmartAuctionBidCoordinator> flow;
    MarketsPlaySmartAuctionCreateResultRelay results;
    // The results in order of arrival, successes and failures alike.
    std::vector<fnd::Result<MarketsPlaySmartAuctionCreated>> received;
    rx::DisposeBag bag;
};

TEST_F(MarketsSmartAuctionCreateBid, TheScreenShowsThePlayerTheRoundAndTheEntriesAndSendsTheOpening) {
    auto screen = open();
    ASSERT_TRUE(screen);
    EXPECT_EQ(flow->rootViewController()->modalPresentationStyle, ui::ModalPresentationStyle::overFullScreen);
    EXPECT_EQ(screen->screenName(), "mkt_auc_open");
    EXPECT_TRUE(screen->navigationController()->isNavigationBarHidden());
    UIDriver driver(window);
    EXPECT_EQ(driver.text("MarketsPlayCreateBidController.playerNameLabel"), "Rossi");
    EXPECT_EQ(driver.text("MarketsPlayCreateBidController.teamNameLabel"), "Roma");
    EXPECT_EQ(driver.text("MarketsPlayCreateBidController.firstRoleLabel"), "D");
    // The screen hands out its views as weak pointers, hence the lock() calls throughout these
    // tests.
    EXPECT_TRUE(screen->secondRoleContainer.lock()->isHidden());
    EXPECT_EQ(driver.text("MarketsPlayCreateBidController.gamesPlayedLabel"), "12");
    EXPECT_EQ(driver.text("MarketsPlayCreateBidController.averageFantasyGradeLabel"), "6.5");
    EXPECT_EQ(driver.text("MarketsPlayCreateBidController.xevpLabel"), "40");
    EXPECT_EQ(driver.text("MarketsPlayCreateBidController.endDateDescriptionLabel"), "Scadenza asta");
    EXPECT_EQ(driver.text("MarketsPlayCreateBidController.endDateLabel"), "05/03/2024 - 09:05");
    EXPECT_TRUE(screen->underView.lock()->isHidden()) << "no under rule in this league";
    auto bid = screen->bidView.lock();
    EXPECT_EQ(bid->bidTitleLabel->text(), "Base d'asta");
    EXPECT_EQ(bid->bidTextField->text(), "15") << "10 % of 150";
    EXPECT_EQ(bid->bidDescriptionLabel->text(), "Valore minimo 15 crediti\r(10% Quotazione iniziale)");
    EXPECT_EQ(bid->availableCreditsLabel->text(), "Crediti totali: 100");
    EXPECT_FALSE(screen->autoBidView.lock()->isHidden());
    EXPECT_TRUE(screen->button.lock()->isEnabled());

    // The picker's choice raises the credits under `plus`.
    MarketsPlayReleasablePlayer promise;
    // Release value and cost differ so that the new total tells them apart: 100 + 12 gives 112,
    // and the cost of 40 plays no part.
    promise.playerModel.id = 55;
    promise.releaseValue = 12;
    promise.cost = 40;
    screen->viewModel->selectedPlayerToRelease().accept(promise);
    settle();
    EXPECT_EQ(bid->availableCreditsLabel->text(), "Crediti totali: 112");

    // The next three entries sit right at the limits: 113 is one over the 112 credits, 14 is one
    // under the minimum, and 15 is the minimum itself, which is allowed.
    retype(*bid->bidTextField, "113");
    EXPECT_FALSE(screen->button.lock()->isEnabled()) << "over the credits";
    retype(*bid->bidTextField, "14");
    EXPECT_FALSE(screen->button.lock()->isEnabled()) << "under the minimum";
    retype(*bid->bidTextField, "15");
    EXPECT_TRUE(screen->button.lock()->isEnabled());
    // The automatic bid starts switched off; ticking the box opens its entry, and the 20 typed
    // there is sent as abid.
    driver.tap("MarketsPlayAutoBidView.checkBox");
    settle();
    retype(*screen->autoBidView.lock()->textField, "20");

    auto opened = Route(200, {}, R"({"id":"a9","tid":1,"pid":101,"cost":15})", "application/json");
    // The delay leaves time to look at the screen and try a second tap while the request is still
    // running.
    opened.delaySeconds = 0.3;
    server.route(createBidOpenPath, opened);
    tapConfirm();
    EXPECT_FALSE(screen->button.lock()->isEnabled()) << "off while the request runs";
    EXPECT_GT(ActivityIndicatorView::shared()->counter(), 0);
    // The new bid and the tap go straight to the view model, past the disabled button. So it is
    // the view model that must ignore the tap, and the 90 must reach neither the request nor the
    // reported result.
    screen->viewModel->bidViewModel()->bid.accept(90);
    screen->viewModel->buttonTapped().accept({});
    ASSERT_TRUE(pumpUntil([&] { return !received.empty(); }));
    settle();
    // Both the request count and the body are checked, since a second opening with 90 could
    // otherwise hide behind the first.
    ASSERT_EQ(server.requestCount(), 1u) << "a tap while the request runs sends nothing";
    const auto sent = server.requests().front();
    EXPECT_EQ(sent.path, createBidOpenPath);
    EXPECT_EQ(sent.body, R"({"abid":20,"plyr":{"id":101,"cost":15},"rndid":"r3","plyrf":{"id":55,"cost":12}})");
    ASSERT_EQ(received.size(), 1u);
    ASSERT_TRUE(received[0].isSuccess());
    EXPECT_EQ(received[0].value().freeAgent.id, 101);
    EXPECT_EQ(received[0].value().bid, 15) << "the amount sent, not the entry's value at the answer";
    // The indicator counts its starts and stops; anything but zero here would leave it turning
    // over the next screen.
    EXPECT_EQ(ActivityIndicatorView::shared()->counter(), 0);
    EXPECT_TRUE(root->presentedViewController()) << "the opener closes the flow after the result";
}

TEST_F(MarketsSmartAuctionCreateBid, ARoundChangeRenewsTheRoundAndResendsOnceThenReportsTheFailure) {
    auto screen = open();
    ASSERT_TRUE(screen);
    // This route stays in place, so the opening sent again with the new round is refused as well.
    server.route(createBidOpenPath, Route(400, {}, R"({"code":"AB033","message":"round"})", "application/json"));
    server.route(createBidRoundPath, Route(200, {}, R"({"id":"r4","eDate":"202403101200"})", "application/json"));
    tapConfirm();
    ASSERT_TRUE(pumpUntil([&] { return !received.empty(); }));
    settle();
    const auto sent = server.requests();
    // One tap makes three requests: the opening with "r3", the question for the current round, and
    // the opening with "r4".
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].body, R"({"abid":0,"plyr":{"id":101,"cost":15},"rndid":"r3"})");
    EXPECT_EQ(sent[1].path, createBidRoundPath);
    EXPECT_EQ(sent[2].body, R"({"abid":0,"plyr":{"id":101,"cost":15},"rndid":"r4"})") << "re-sent with the new round";
    // The label follows the renewed round: eDate 202403101200 holds year, month, day, hour and
    // minute, shown as 10/03/2024 - 12:00.
    EXPECT_EQ(UIDriver(window).text("MarketsPlayCreateBidController.endDateLabel"), "10/03/2024 - 12:00");
    // The first refusal stays inside the flow; only the final outcome is reported.
    ASSERT_EQ(received.size(), 1u) << "a second refusal is not re-sent";
    ASSERT_FALSE(received[0].isSuccess());
    EXPECT_EQ(MarketsPlayCreateBidRules::errorCodeText(received[0].error()), "AB033");
    EXPECT_TRUE(screen->button.lock()->isEnabled()) << "the screen stays for another try";
    EXPECT_EQ(ActivityIndicatorView::shared()->counter(), 0);

    // Renewed and accepted: the next tap succeeds after one renewal.
    auto round = Route(200, {}, R"({"id":"r5","eDate":"202403111200"})", "application/json");
    // The round's reply is held back so that the opening's route can be changed after the first
    // refusal and before the opening is sent again.
    round.delaySeconds = 0.3;
    server.route(createBidRoundPath, round);
    tapConfirm();
    // Three requests came from the first tap. The fourth is this tap's opening, refused by the old
    // route, and the fifth is the round's request. From there on the opening can be accepted.
    ASSERT_TRUE(pumpUntil([&] { return server.requestCount() >= 5; }));
    server.route(createBidOpenPath, Route(200, {}, R"({"id":"a9","tid":1,"pid":101,"cost":15})", "application/json"));
    ASSERT_TRUE(pumpUntil([&] { return received.size() == 2; }));
    EXPECT_TRUE(received[1].isSuccess());
    // The last request carries "r5", the round just fetched, and not the "r4" of the tap before.
    EXPECT_EQ(server.requests().back().body, R"({"abid":0,"plyr":{"id":101,"cost":15},"rndid":"r5"})");
}

// An opening whose reply was cut off after it left: the market's running
// auctions read again say whether the server holds the team's auction on
// him. Not there (none, or another team's): the failure reaches the opener;
// there: the success does. One opening sent per tap.
TEST_F(MarketsSmartAuctionCreateBid, AnOpeningWhoseReplyNeverCameFollowsTheAuctionsTheServerHolds) {
    // This differs from the opening's path only by the missing slash at the end, so the counts
    // below compare whole paths.
    constexpr const char* runningPath = "/ms/market/v1/smartauction/action/open/A/m1";
    // Both the player and the team have to match. The first case has the team's id, 1, but another
    // player; the second has player 101 but team 5; only the third has both. The end dates in 2099
    // keep the auctions running whenever the test is run.
    const struct {
        const char* name;
        const char* running;
        bool done;
    } cases[] = {
        {"no auction on him", R"([{"id":"a1","pid":7,"tid":1,"cost":30,"eDate":"20990301093000"}])", false},
        {"another team's auction on him", R"([{"id":"a2","pid":101,"tid":5,"cost":30,"eDate":"20990301093000"}])", false},
        {"the team's auction on him", R"([{"id":"a3","pid":101,"tid":1,"cost":15,"eDate":"20990301093000"}])", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        received.clear();
        // This is the one test that gives the flow a user repository; the others leave it null.
        auto screen = open(market(), agent(), std::make_shared<DefaultMarketsUserRepository>());
        ASSERT_TRUE(screen);
        Route cut(200, {}, R"({"id":"a3","tid":1,"pid":101,"cost":15})", "application/json");
        // The connection closes after three bytes, so the app can't read whether the opening was
        // accepted, although the request did reach the server.
        cut.closeAfterBytes = 3;
        server.route(createBidOpenPath, cut);
        server.route(runningPath, Route(200, {}, c.running, "application/json"));
        // The server's log grows over all the cases, so each case counts only the requests made
        // from here on.
        const auto before = server.requests().size();
        tapConfirm();
        // Settling inside the condition keeps the app's own queued work moving while the wait goes
        // on.
        ASSERT_TRUE(pumpUntil([&] {
            settle(0.1);
            return !received.empty();
        }));
        std::size_t openings = 0, reads = 0;
        for (std::size_t i = before; i < server.requests().size(); ++i) {
            openings += server.requests()[i].path == createBidOpenPath;
            reads += server.requests()[i].path == runningPath;
        }
        // Sending the opening again would risk a second auction if the first one had been taken;
        // the flow reads the auctions instead.
        EXPECT_EQ(openings, 1u) << "one opening per tap";
        EXPECT_GE(reads, 1u) << "the running auctions read";
        ASSERT_EQ(received.size(), 1u);
        EXPECT_EQ(received[0].isSuccess(), c.done);
        if (c.done) {
            // The reply was lost, so the success has to be put together from what was asked for:
            // player 101 and a bid of 15.
            EXPECT_EQ(received[0].value().freeAgent.id, 101);
            EXPECT_EQ(received[0].value().bid, 15) << "the bid sent";
        }
        // The indicator may stop a little after the result arrives, so its return to zero is
        // waited for and not read at once.
        EXPECT_TRUE(pumpUntil([&] {
            settle(0.1);
            return ActivityIndicatorView::shared()->counter() == 0;
        }));
        root->dismiss(false);
        settle();
        flow.reset();
    }
}

TEST_F(MarketsSmartAuctionCreateBid, WithoutAutomaticBidsOrPromisesAndForAPlayerWithoutRoles) {
    auto player = agent();
    // A round is looked up by role, so a player without one can open an auction but can't have his
    // round renewed.
    player.classicRoles.clear();
    auto screen = open(market(false, MarketsPromiseFreeAgency::none), player);
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->autoBidView.lock()->isHidden());
    EXPECT_TRUE(screen->viewModel->isReleasePromiseViewHidden());
    EXPECT_TRUE(screen->releasePromiseView.lock()->isHidden());
    // The parts that are switched off have no view model at all, so code that uses these must
    // allow for null.
    EXPECT_FALSE(screen->viewModel->releasePromiseViewModel());
    EXPECT_FALSE(screen->viewModel->autoBidViewModel());
    // Without a role the label is blank and its box has a clear background, so nothing shows in
    // its place.
    EXPECT_EQ(screen->firstRoleLabel.lock()->text(), "");
    EXPECT_EQ(screen->firstRoleContainer.lock()->backgroundColor(), ui::Color::clear());
    // A choice is pushed in although the market takes no promises, to show that it changes neither
    // the credits nor the request.
    MarketsPlayReleasablePlayer stray;
    stray.playerModel.id = 55;
    stray.releaseValue = 12;
    screen->viewModel->selectedPlayerToRelease().accept(stray);
    settle();
    EXPECT_EQ(screen->bidView.lock()->availableCreditsLabel->text(), "Crediti totali: 100")
        << "a release adds nothing outside `plus`";

    // For a player with a role this code starts a renewal. Here the renewal fails before it asks
    // anything, and the first opening stays the only request.
    server.route(createBidOpenPath, Route(400, {}, R"({"code":"AB033","message":"round"})", "application/json"));
    tapConfirm();
    ASSERT_TRUE(pumpUntil([&] { return !received.empty(); }));
    EXPECT_EQ(server.requestCount(), 1u) << "no round is asked for a player without roles";
    EXPECT_EQ(server.requests()[0].body, R"({"abid":0,"plyr":{"id":101,"cost":15},"rndid":"r3"})")
        << "no ceiling without automatic bids, no promise in a market without promises";
    ASSERT_FALSE(received[0].isSuccess());
    // The opener gets the error about the missing role, which takes the place of the server's
    // "AB033".
    EXPECT_EQ(received[0].error().domain(), "Giocatore senza ruolo");

    UIDriver(window).tap("MarketsPlayCreateBidController.closeButton");
    settle();
    EXPECT_FALSE(root->presentedViewController()) << "the close button dismisses the flow";
    EXPECT_EQ(received.size(), 1u) << "closing reports nothing";
}

TEST_F(MarketsSmartAuctionCreateBid, ThePromiseBoxOpensThePickerPushedOnAPhoneAndInItsOwnStackOnATablet) {
    // The picker shows only roster players that are also stored, so both ids in the answer below
    // need an entry here.
    storePlayer(2, "Alfa", "D", 10);
    storePlayer(3, "Bruno", "P", 10);
    const std::string rosterPath = "/ms/market/v1/smartauction/action/roster/A/m1";
    answer(rosterPath, R"({"plyrs":[{"id":2,"cpidf":5,"cost":9},{"id":3,"cpidf":7,"cost":4}]})");
    // The phone comes first because useTablet() is not undone within the loop.
    for (const bool tablet : {false, true}) {
        SCOPED_TRACE(tablet ? "tablet" : "phone");
        if (tablet) useTablet();
        auto screen = open();
        ASSERT_TRUE(screen);
        auto box = screen->releasePromiseView.lock();
        ASSERT_TRUE(box);
        EXPECT_FALSE(box->isHidden());
        auto navigation = std::dynamic_pointer_cast<ui::NavigationController>(flow->rootViewController());
        // Finds the picker where each device shows it: on top of the flow's own stack on a phone,
        // or inside a modal stack presented over it on a tablet. It gives null until the picker is
        // there, so the wait below can poll it.
        auto picker = [&]() -> std::shared_ptr<MarketsPlayReleasePromiseListController> {
            if (!tablet)
                return std::dynamic_pointer_cast<MarketsPlayReleasePromiseListController>(navigation->topViewController());
            auto modal = std::dynamic_pointer_cast<ModalNavigationController>(navigation->presentedViewController());
            return modal ? std::dynamic_pointer_cast<MarketsPlayReleasePromiseListController>(modal->topViewController())
                         : nullptr;
        };
        ASSERT_TRUE(box->tapGestureRecognizer->tap());
        ASSERT_TRUE(pumpUntil([&] {
            settle(0.05);
            return picker() != nullptr;
        }));
        settle();
        auto list = picker();
        EXPECT_EQ(list->screenName(), "mkt_auc_free_promise");
        // Laid out before the rows are counted and tapped by name.
        list->tableView->layoutIfNeeded();
        ASSERT_EQ(list->tableView->numberOfRows(0), 2) << "the roster's stored players, " << requestsTo(rosterPath).size();
        EXPECT_EQ(navigation->viewControllers().size(), tablet ? 1u : 2u) << "pushed only on a phone";

        UIDriver driver(window);
        ASSERT_TRUE(driver.tap("Alfa"));
        // Tapping a row only marks the player; the picker's button is what hands the choice back
        // and closes it.
        settle(0.1);
        ASSERT_TRUE(driver.tap("MarketsPlayReleasePromiseListController.button"));
        settle();
        // On both devices the same bid screen is in front again, with nothing left over it, so its
        // entries are kept.
        EXPECT_EQ(navigation->topViewController(), screen);
        EXPECT_FALSE(navigation->presentedViewController());
        // The bid screen reads the choice: the box, the credits and the opening's promise.
        ASSERT_TRUE(screen->viewModel->selectedPlayerToRelease().value());
        EXPECT_EQ(screen->viewModel->selectedPlayerToRelease().value()->playerModel.id, 2);
        EXPECT_EQ(labelText(box->playerNameLabel), "Alfa");
        // 100 credits and Alfa's cpidf of 5 give 105; his cost of 9 is not used. The same 5 is
        // sent as the promise's cost.
        EXPECT_EQ(screen->bidView.lock()->availableCreditsLabel->text(), "Crediti totali: 105");
        server.route(createBidOpenPath, Route(200, {}, R"({"id":"a9","tid":1,"pid":101,"cost":15})", "application/json"));
        tapConfirm();
        ASSERT_TRUE(pumpUntil([&] { return !received.empty(); }));
        EXPECT_EQ(requestsTo(createBidOpenPath).back().body,
                  R"({"abid":0,"plyr":{"id":101,"cost":15},"rndid":"r3","plyrf":{"id":2,"cost":5}})");
        root->dismiss(false);
        settle();
        flow.reset();
        // With an old result left in here, the next round's wait would end before its own reply
        // had come.
        received.clear();
    }
}

// Where a person sees a view: its frame in the window's coordinates.
ui::Rect createBidOnScreen(const ui::View& view) {
    // Only the origin is converted and the size is taken from the bounds, so this suits views that
    // are neither scaled nor rotated.
    const auto origin = view.convertToWindow({0, 0});
    return {origin.x, origin.y, view.bounds().width(), view.bounds().height()};
}

// Checks where the controls end up on a narrow and on a wide screen, first with the automatic bid
// off and then with it on.
TEST_F(MarketsSmartAuctionCreateBid, TheBidFieldTheAutomaticBidAndTheButtonLieWithinTheScreenAtBothSizes) {
    for (const ui::Size size : {ui::Size{390, 844}, ui::Size{820, 1180}}) {
        SCOPED_TRACE(size.width);
        // The window gets its size before the flow opens, so the screen is laid out for that size
        // from the start.
        window->setFrame({0, 0, size.width, size.height});
        auto screen = open();
        ASSERT_TRUE(screen);
        screen->view()->layoutIfNeeded();
        auto bid = screen->bidView.lock();
        auto autoBid = screen->autoBidView.lock();
        auto button = screen->button.lock();
        const auto field = createBidOnScreen(*bid->bidTextField);
        EXPECT_GE(field.height(), 30) << "a field a finger can reach";
        EXPECT_GE(field.minX(), 16);
        // A margin of 16 on each side leaves x from 16 to 374 on the 390 wide screen.
        EXPECT_LE(field.maxX(), size.width - 16);
        EXPECT_GT(field.width(), size.width / 2) << "the field spans the screen's width";
        const auto confirm = createBidOnScreen(*button);
        // The button fills the width between the same margins: 358 on the narrow screen and 788 on
        // the wide one.
        EXPECT_EQ(confirm.width(), size.width - 32);
        EXPECT_LE(confirm.maxY(), size.height);
        EXPECT_GT(confirm.height(), 40);
        const auto box = createBidOnScreen(*autoBid->checkBox);
        EXPECT_GT(box.width(), 0);
        EXPECT_GT(box.height(), 0);
        EXPECT_LE(box.maxX(), size.width);
        // Switched on, the automatic bid's field opens under its title at a size.
        UIDriver(window).tap("MarketsPlayAutoBidView.checkBox");
        settle();
        // Opening the ceiling's field moves things, so the layout is run again before that field
        // is measured.
        screen->view()->layoutIfNeeded();
        ASSERT_FALSE(autoBid->textFieldContainer->isHidden());
        const auto ceiling = createBidOnScreen(*autoBid->textField);
        EXPECT_GE(ceiling.height(), 30);
        EXPECT_GT(ceiling.minY(), box.maxY()) << "under the check box";
        EXPECT_LE(ceiling.maxX(), size.width - 16);
        // 20 lies between the minimum of 15 and the 100 credits, so the empty ceiling is the only
        // thing that keeps the button off.
        retype(*bid->bidTextField, "20");
        EXPECT_EQ(bid->bidTextField->text(), "20");
        EXPECT_FALSE(button->isEnabled()) << "an automatic bid switched on needs its ceiling";
        // A ceiling of 30, above the bid of 20 and within the credits, completes the entries.
        retype(*autoBid->textField, "30");
        EXPECT_TRUE(button->isEnabled());
        root->dismiss(false);
        settle();
        flow.reset();
    }
}

} // namespace
