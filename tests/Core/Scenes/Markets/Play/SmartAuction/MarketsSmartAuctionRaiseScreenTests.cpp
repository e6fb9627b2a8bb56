// The raise screen in its bid flow, on a loopback markets host and the
// virtual clock: the best offer and the countdown, the credits of a raise on
// the user's own bid, the answers (outbid: toast and reload; on top: `done`),
// the end of the auction and the reloads on the refresh ticks.
#include <gtest/gtest.h>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Manager/Timer/TimerManager.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayTestSupport.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterRepository.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Bid/MarketsPlayBidView.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Bid/MarketsPlaySmartAuctionRaiseController.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionModule.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionItem.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionServices.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/View/Components/Buttons/CheckBoxButton.hpp"
#include "Core/View/Components/Buttons/PrimaryLargeWithShadowButton.hpp"
#include "Core/View/Components/Feedback/ActivityIndicatorView.hpp"
#include "Core/View/Components/Labels/LabelLarge.hpp"
#include "Core/View/Components/Labels/LabelMedium.hpp"
#include "Core/View/Components/Labels/TitleMedium.hpp"
#include "Core/View/Components/Style/ReadableInk.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/LookCheck.hpp"

using namespace drovo;
using namespace drovo::test;

namespace {

// The detail path ends in a7, the id that auction() and detailJson() give. Changing the id in one
// place only would leave the reloads without their route.
constexpr const char* raisePath = "/ms/market/v1/smartauction/action/raise-bid/A/m1/";
constexpr const char* raiseDetailPath = "/ms/market/v1/smartauction/action/open/detail/A/m1/a7";

// Drives the real flow: open() presents it on root, the tests read and tap the views through the
// window, and the completion reasons it reports collect in received. The server holds the requests
// sent, which the tests compare by path and body.
class MarketsSmartAuctionRaise : public MarketsPlayScreenTest {
protected:
    void SetUp() override {
        MarketsPlayScreenTest::SetUp();
        enterLeague(std::nullopt, {"A", "A"}); // the user's team 1, team 2 beside it
        storePlayer(101, "Rossi", "D", 20);
        storePlayer(55, "Bianchi", "C", 8);
        fnd::LocalizationTable::main().addTexts({{"markets.defenders_role_abbreviation", "D"}});
        root = std::make_shared<ui::ViewController>();
        window->setRootViewController(root);
        settle();
        // The server's clock is set an hour ahead of the device's, and end dates are counted from
        // it. An auction ending in 61 s would show 3661 s if the countdown used the device's date.
        now = fnd::Date::now() + 3600;
        TimerManager::shared().setServerDate(now);
        // Set right after the date, so that both values describe the same moment.
        TimerManager::shared().setServerDateRelativeUptime(deviceUptime());
        reasons.asObservable()
            .subscribe([this](MarketsPlaySmartAuctionRaiseCompleteReason reason) { received.push_back(reason); })
            .disposed(bag);
    }
    void TearDown() override {
        // A test may end with the flow still on screen. It is dismissed and settled while its
        // coordinator is still held, and the coordinator is released afterwards.
        if (root && root->presentedViewController()) root->dismiss(false);
        settle();
        flow.reset();
        // The timer manager is shared by the whole process, so a date left here would shift the
        // countdowns of later tests.
        TimerManager::shared().setServerDate(std::nullopt);
        TimerManager::shared().setServerDateRelativeUptime(std::nullopt);
        MarketsPlayScreenTest::TearDown();
    }

    // The 100 remaining credits are the base of the totals checked below, before a committed
    // ceiling or a released player is counted.
    static MarketsPlaySmartAuctionItem market(MarketsPromiseFreeAgency promise = MarketsPromiseFreeAgency::basic) {
        auto value = item<MarketsPlaySmartAuctionItem>("m1", "A", MarketsType::smartAuction);
        value.allowsAutoBid = true;
        value.releasePromiseType = promise;
        value.remainingCredits = 100;
        return value;
    }
    // endsIn is in seconds from the fixture's now. Team 1 is the user's own, so a teamId of 1
    // makes the user the leader and 2 makes it somebody else.
    MarketsPlaySmartAuctionDetail auction(std::int64_t teamId, std::int64_t bid, double endsIn) const {
        MarketsPlaySmartAuctionDetail detail;
        detail.id = "a7";
        detail.playerId = 101;
        detail.teamId = teamId;
        detail.winningBid = bid;
        detail.endDate = now + endsIn;
        return detail;
    }
    // The server's form of the same auction: tid is the leading team and cost its bid. The far end
    // date keeps a reloaded auction running however far a test moves the clock.
    static std::string detailJson(std::int64_t teamId, std::int64_t bid) {
        return R"({"id":"a7","pid":101,"tid":)" + std::to_string(teamId) + R"(,"cost":)" + std::to_string(bid) +
               R"(,"eDate":"20991231235900"})";
    }

    // Presents the flow without animation and drains the main queue, so the screen is ready when
    // this returns. The result is null unless the flow's root is a navigation controller holding
    // exactly one screen, the raise screen; callers assert it before going on.
    std::shared_ptr<MarketsPlaySmartAuctionRaiseController> open(const MarketsPlaySmartAuctionDetail& detail,
                                                                 const MarketsPlaySmartAuctionItem& item = market()) {
        auto container = std::make_shared<MarketsPlaySmartAuctionBidDIContainer>(
            std::make_shared<NetworkMarketsPlaySmartAuctionRepository>(), std::make_shared<DefaultMarketsLeagueRepository>(),
            std::make_shared<RealmMarketsPlayRepository>(),
            std::make_shared<MarketsPlayRosterRepository>(
                std::make_shared<const MarketsPlaySmartAuctionRosterService>("A", "m1")),
            item);
        // The relay goes in with the auction, and the subscription made in SetUp hears what the
        // flow reports. The coordinator is kept in the fixture so that it lives as long as the
        // screen.
        flow = MarketsPlaySmartAuctionBidCoordinator::raise({detail, std::nullopt, reasons}, container);
        root->present(flow->rootViewController(), false);
        dispatch::TestMode::runUntilIdle();
        auto navigation = std::dynamic_pointer_cast<ui::NavigationController>(flow->rootViewController());
        if (!navigation || navigation->viewControllers().size() != 1) return nullptr;
        return std::dynamic_pointer_cast<MarketsPlaySmartAuctionRaiseController>(navigation->viewControllers().front());
    }
    std::string text(const std::string& outlet) const {
        return UIDriver(window).text(std::string("MarketsPlaySmartAuctionRaiseController.") + outlet);
    }

    fnd::Date now;
    std::shared_ptr<ui::ViewController> root;
    std::shared_ptr<MarketsPlaySmartAuctionBidCoordinator> flow;
    MarketsPlaySmartAuctionRaiseCompletionRelay reasons;
    std::vector<MarketsPlaySmartAuctionRaiseCompleteReason> received;
    // Declared last, so destroyed first: the subscription, whose closure writes to received
    // through this, ends before the vector and the relay go.
    rx::DisposeBag bag;
};

// Checks the colour rule on the view model first, then on the live screen as it crosses from 61 to
// 60 seconds, and then lets the auction run out.
TEST_F(MarketsSmartAuctionRaise, TheCountdownBoxTurnsToErrorColoursAtSixtySeconds) {
    using Timer = MarketsPlaySmartAuctionRaiseTimerViewModel;
    EXPECT_EQ(Timer::make(61).containerColor, assetColor("secondaryContainer"));
    EXPECT_EQ(Timer::make(61).contentColor, assetColor("secondary"));
    EXPECT_EQ(Timer::make(60).containerColor, assetColor("errorContainer"));
    EXPECT_EQ(Timer::make(60).contentColor, assetColor("error"));
    EXPECT_EQ(Timer::make(0).contentColor, assetColor("error"));
    // A negative time is not an ended auction: it shows a dash in the normal colours, while 0 is
    // still in the error colours.
    EXPECT_EQ(Timer::make(-1), (Timer{"-", assetColor("secondaryContainer"), assetColor("secondary")}));

    auto screen = open(auction(2, 20, 61));
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->screenName(), "mkt_auc_raise");
    EXPECT_EQ(text("timerTitleLabel"), "Scadenza asta");
    EXPECT_EQ(screen->timerContainer.lock()->backgroundColor(), assetColor("secondaryContainer")) << "61 s left";
    // The box's yellow text darkened in its hue until it reads on the box.
    const auto ink = screen->timerLabel.lock()->textColor.light(), box = assetColor("secondaryContainer").light();
    const auto yellow = assetColor("secondary").light();
    EXPECT_GE(ui::contrastRatio(ink.red, ink.green, ink.blue, box.red, box.green, box.blue), ui::minimumTextContrast);
    // Scaling red and green by one factor leaves their ratio unchanged, so an equal ratio together
    // with a lower green means darker, not another colour.
    EXPECT_NEAR(ink.red / ink.green, yellow.red / yellow.green, 1e-9) << "the same hue";
    EXPECT_LT(ink.green, yellow.green);
    EXPECT_EQ(screen->timerTitleLabel.lock()->textColor, screen->timerLabel.lock()->textColor);
    dispatch::TestMode::advance(1);
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(screen->timerContainer.lock()->backgroundColor(), assetColor("errorContainer")) << "60 s left";
    EXPECT_EQ(screen->timerLabel.lock()->textColor, assetColor("error"));
    EXPECT_TRUE(received.empty());

    server.route(raiseDetailPath, Route(500, {}, "", "application/json")); // reloads fail: the end stays
    // 60 seconds are left, so 62 steps give two to spare, and the loop stops as soon as the flow
    // has closed. Reloads fall due on the way; a successful one would bring the far end date of
    // detailJson() and the countdown would not reach zero.
    for (int i = 0; i < 62 && root->presentedViewController(); ++i) {
        dispatch::TestMode::advance(1);
        dispatch::TestMode::runUntilIdle();
    }
    EXPECT_FALSE(root->presentedViewController()) << "the flow closes at zero";
    EXPECT_EQ(received, (std::vector{MarketsPlaySmartAuctionRaiseCompleteReason::auctionEnded})) << "once";
}

TEST_F(MarketsSmartAuctionRaise, AnotherTeamsBestOfferIsRaisedByOneAndAnOutbidAnswerToastsAndReloads) {
    // With 3000 seconds left the auction cannot end during the test, and the clock stays far from
    // the error colours.
    auto screen = open(auction(2, 20, 3000));
    ASSERT_TRUE(screen);
    EXPECT_EQ(text("winningBidTitleLabel"), "Miglior offerta");
    EXPECT_EQ(text("winningBidTeamNameLabel"), "Team 2");
    EXPECT_EQ(text("winningBidCreditsLabel"), "20");
    EXPECT_EQ(screen->winningBidContainer.lock()->backgroundColor(), assetColor("primaryContainer"));
    EXPECT_EQ(screen->winningBidCreditsLabel.lock()->textColor, assetColor("onPrimaryContainer"));
    EXPECT_EQ(text("playerNameLabel"), "Rossi");
    EXPECT_EQ(text("firstRoleLabel"), "D");
    auto bid = screen->bidView.lock();
    EXPECT_EQ(bid->bidTitleLabel->text(), "Rilancio");
    EXPECT_EQ(bid->bidDescriptionLabel->text(), "Inserisci il valore del tuo rilancio");
    // The entry starts at the lowest raise allowed over another team's offer: 20 + 1 = 21.
    EXPECT_EQ(bid->bidTextField->text(), "21");
    EXPECT_EQ(bid->availableCreditsLabel->text(), "Crediti totali: 100");
    EXPECT_FALSE(screen->autoBidView.lock()->checkBox->isChecked()) << "no recorded ceiling";
    // The range covers the two digits shown, so the whole entry is replaced. Leaving the field
    // ends the edit, and the button is judged after that.
    bid->bidTextField->replace({0, 2}, "20");
    bid->bidTextField->resignFirstResponder();
    dispatch::TestMode::runUntilIdle();
    EXPECT_FALSE(screen->button.lock()->isEnabled()) << "20 is under the minimum of 21";
    bid->bidTextField->replace({0, 2}, "24");
    bid->bidTextField->resignFirstResponder();
    dispatch::TestMode::runUntilIdle();
    EXPECT_TRUE(screen->button.lock()->isEnabled());

    // The request succeeds, yet the raise has lost: the returned auction has team 2 leading at 30,
    // above the 24 sent. The outcome is read from the leader in the answer, not from the status.
    server.route(raisePath, Route(200, {}, detailJson(2, 30), "application/json"));
    server.route(raiseDetailPath, Route(200, {}, detailJson(2, 30), "application/json"));
    UIDriver(window).tap("MarketsPlaySmartAuctionRaiseController.button");
    // Two requests are awaited, the raise and the reload that follows it, because the order of
    // both is checked next.
    ASSERT_TRUE(pumpUntil([&] { return server.requestCount() >= 2; }));
    dispatch::TestMode::runUntilIdle();
    const auto sent = server.requests();
    EXPECT_EQ(sent[0].path, raisePath);
    // With the automatic bid unchecked abid is 0, and without a player to release the plyrf key is
    // left out.
    EXPECT_EQ(sent[0].body, R"({"abid":0,"plyr":{"id":101,"cost":24},"auid":"a7"})");
    EXPECT_EQ(sent[1].path, raiseDetailPath) << "outbid: the auction is loaded again";
    auto toast = ToastView::currentToast();
    ASSERT_TRUE(toast);
    EXPECT_TRUE(UIDriver(toast).findByText("La tua offerta è stata superata"));
    ASSERT_TRUE(pumpUntil([&] { return text("winningBidCreditsLabel") == "30"; }));
    // The typed 24 is dropped, since it is now below the minimum of 30 + 1.
    EXPECT_EQ(screen->bidView.lock()->bidTextField->text(), "31") << "the entry restarts at the new minimum";
    EXPECT_TRUE(root->presentedViewController()) << "the screen stays open";
    EXPECT_TRUE(received.empty());

    // A failure toasts the markets error and keeps the screen.
    server.route(raisePath, Route(500, {}, "", "application/json"));
    // The entry still holds 31, a valid raise, so the tap does send a request and the failure
    // comes from the server.
    UIDriver(window).tap("MarketsPlaySmartAuctionRaiseController.button");
    ASSERT_TRUE(pumpUntil([&] { return server.requestCount() >= 3; }));
    EXPECT_EQ(server.requests()[2].path, raisePath);
    dispatch::TestMode::runUntilIdle();
    EXPECT_TRUE(root->presentedViewController());
    EXPECT_TRUE(received.empty());
}

// A raise whose reply was cut off after it left: the auction read again says
// whether the server holds it (the team leading at the amount sent or more).
// Not so: the markets error and the screen stays; so: done, as a success is.
// One raise sent per tap.
TEST_F(MarketsSmartAuctionRaise, ARaiseWhoseReplyNeverCameFollowsTheAuctionTheServerHolds) {
    // The amount sent is the prefilled 21. The rows vary the leader and the bid separately: the
    // user's team at 20 is not enough, since that is below the 21 sent.
    const struct {
        const char* name;
        std::int64_t team, bid;
        bool done;
    } cases[] = {
        {"another team still leads", 2, 20, false},
        {"the team leads below the amount", 1, 20, false},
        {"the team leads at the amount", 1, 21, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The vector is shared by the rows, so a reason left from an earlier one would end the
        // wait below at once.
        received.clear();
        auto screen = open(auction(2, 20, 3000));
        ASSERT_TRUE(screen);
        Route cut(200, {}, detailJson(1, 21), "application/json");
        // The full answer would name the user's team at 21, a success, but the connection closes
        // after three bytes. The app cannot learn the outcome from this reply, only from reading
        // the auction again.
        cut.closeAfterBytes = 3;
        server.route(raisePath, cut);
        server.route(raiseDetailPath, Route(200, {}, detailJson(c.team, c.bid), "application/json"));
        // The server's record of requests runs on across the rows, so counts are taken before the
        // tap and compared with those after it.
        auto count = [&](const char* path) {
            std::size_t n = 0;
            for (const auto& r : server.requests()) n += r.path == path;
            return n;
        };
        const auto raises = count(raisePath), reads = count(raiseDetailPath);
        UIDriver(window).tap("MarketsPlaySmartAuctionRaiseController.button");
        // Waits for either outcome, a reason or a toast, so that a wrong one fails in the checks
        // below instead of running out the wait.
        ASSERT_TRUE(pumpUntil([&] {
            dispatch::TestMode::runUntilIdle();
            return !received.empty() || ToastView::currentToast();
        }));
        EXPECT_EQ(count(raisePath), raises + 1) << "one raise per tap";
        // More than before, not exactly one more: the number of reads is left open, while the
        // raise itself must go out once.
        EXPECT_GT(count(raiseDetailPath), reads) << "the auction read again";
        EXPECT_EQ(received == std::vector{MarketsPlaySmartAuctionRaiseCompleteReason::done}, c.done);
        EXPECT_EQ(ToastView::currentToast() != nullptr, !c.done) << "the failure is told";
        // The indicator is shared and counted; a counter back at zero means no request of this row
        // still holds it.
        EXPECT_TRUE(pumpUntil([&] {
            dispatch::TestMode::runUntilIdle();
            return ActivityIndicatorView::shared()->counter() == 0;
        }));
        // Lets the toast appear, stay and fade, with a second to spare. One still on screen would
        // be taken for the next row's failure.
        settle(ToastView::appearanceDuration + ToastView::displayDuration + ToastView::fadeDuration + 1);
        // After a failure the screen is still open, so it is closed here before the next row
        // presents its own.
        if (root->presentedViewController()) root->dismiss(false);
        dispatch::TestMode::runUntilIdle();
        flow.reset();
    }
}

TEST_F(MarketsSmartAuctionRaise, TheRaiseStillBeingTypedIsTheOneSent) {
    auto screen = open(auction(2, 20, 3000));
    ASSERT_TRUE(screen);
    auto field = screen->bidView.lock()->bidTextField;
    // Committing 32 first gives the screen an older value it could send by mistake. The 35 typed
    // afterwards is not committed before the tap, so a cost of 35 in the request proves that the
    // tap took the field's current text.
    field->replace({0, 2}, "32");
    field->resignFirstResponder();
    dispatch::TestMode::runUntilIdle();
    // Typed over, and the button tapped while the field is still being edited.
    ASSERT_TRUE(field->becomeFirstResponder());
    field->replace({0, 2}, "35");
    ASSERT_EQ(field->text(), "35");
    server.route(raisePath, Route(200, {}, detailJson(1, 35), "application/json"));
    server.route(raiseDetailPath, Route(200, {}, detailJson(1, 35), "application/json"));
    UIDriver(window).tap("MarketsPlaySmartAuctionRaiseController.button");
    ASSERT_TRUE(pumpUntil([&] { return server.requestCount() >= 1; }));
    EXPECT_EQ(server.requests()[0].body, R"({"abid":0,"plyr":{"id":101,"cost":35},"auid":"a7"})");
    // The tap itself ended the editing; the test does not resign the field after typing 35.
    EXPECT_FALSE(field->isEditing());
}

TEST_F(MarketsSmartAuctionRaise, ARaiseOnTheUsersOwnBidCountsItsCommittedCreditsAndDoneClosesTheFlow) {
    // The user's team leads at 30 with a ceiling of 45 and has promised to release player 55 for
    // 10. These amounts are already committed, so the screen has to count them back into what can
    // be spent.
    auto detail = auction(1, 30, 3000);
    detail.autoBidValue = 45;
    detail.promiseReleasePlayerId = 55;
    detail.promiseReleaseValue = 10;
    auto screen = open(detail, market(MarketsPromiseFreeAgency::plus));
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->winningBidContainer.lock()->backgroundColor(), assetColor("D"));
    // White cannot be read on the leader's green: the box's texts take dark letters.
    EXPECT_EQ(screen->winningBidCreditsLabel.lock()->textColor, readableInk(assetColor("D"), assetColor("onPrimary")));
    EXPECT_NE(screen->winningBidCreditsLabel.lock()->textColor, assetColor("onPrimary"));
    EXPECT_EQ(screen->winningBidTitleLabel.lock()->textColor, screen->winningBidCreditsLabel.lock()->textColor);
    auto bid = screen->bidView.lock();
    // No step of one is added here, unlike over another team's 20, where the entry starts at 21.
    EXPECT_EQ(bid->bidTextField->text(), "30") << "the user's own bid is the minimum";
    EXPECT_EQ(bid->availableCreditsLabel->text(), "Crediti totali: 145") << "100 + (45 - 10) + the recorded promise's 10";
    auto autoBid = screen->autoBidView.lock();
    EXPECT_TRUE(autoBid->checkBox->isChecked()) << "the recorded ceiling starts it on";
    EXPECT_EQ(autoBid->textField->text(), "45");
    auto selected = screen->viewModel->selectedPlayerToRelease();
    ASSERT_TRUE(selected.value());
    EXPECT_EQ(selected.value()->playerModel.id, 55);
    // Dropping the promised player takes away just his 10: 100 + 35 = 135. The 35 still comes from
    // the recorded promise, 45 - 10, and does not change with the selection.
    selected.accept(std::nullopt);
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(bid->availableCreditsLabel->text(), "Crediti totali: 135");
    // A different player replaces the recorded one, worth 8: 100 + 35 + 8 = 143. He is handed
    // straight to the selection, so he need not be stored like player 55.
    MarketsPlayReleasablePlayer other;
    other.playerModel.id = 77;
    other.releaseValue = 8;
    selected.accept(other);
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(bid->availableCreditsLabel->text(), "Crediti totali: 143");

    server.route(raisePath, Route(200, {}, detailJson(1, 31), "application/json"));
    bid->bidTextField->replace({0, 2}, "31");
    bid->bidTextField->resignFirstResponder();
    dispatch::TestMode::runUntilIdle();
    UIDriver(window).tap("MarketsPlaySmartAuctionRaiseController.button");
    ASSERT_TRUE(pumpUntil([&] { return !received.empty(); }));
    // The ceiling of 45 goes along untouched, since the box was left checked, and plyrf names the
    // newly selected player instead of the recorded 55.
    EXPECT_EQ(server.requests()[0].body, R"({"abid":45,"plyr":{"id":101,"cost":31},"auid":"a7","plyrf":{"id":77,"cost":8}})");
    EXPECT_EQ(received, (std::vector{MarketsPlaySmartAuctionRaiseCompleteReason::done}));
    // The reason is reported before the screen is dismissed, so a listener hears it while the flow
    // is still presented.
    EXPECT_TRUE(root->presentedViewController()) << "closed on the next main-queue turn, not at once";
    settle();
    EXPECT_FALSE(root->presentedViewController());
}

TEST_F(MarketsSmartAuctionRaise, TheRefreshTicksReloadTheAuctionAndTheCloseButtonReportsNothing) {
    // Routed before the screen opens, so a reload made on opening would be answered and counted;
    // the zero below shows that none is sent.
    server.route(raiseDetailPath, Route(200, {}, detailJson(2, 50), "application/json"));
    auto screen = open(auction(2, 20, 3000));
    ASSERT_TRUE(screen);
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(server.requestCount(), 0u) << "the first tick is the opening itself";
    // The clock is virtual, so these 30 seconds pass at once and bring the next tick. The reload
    // then goes over the real loopback socket, which is why its result has to be waited for.
    dispatch::TestMode::advance(30);
    ASSERT_TRUE(pumpUntil([&] { return text("winningBidCreditsLabel") == "50"; }));
    EXPECT_EQ(server.requests().back().path, raiseDetailPath);
    // The entry had not been edited, so it follows the reloaded offer: 50 + 1 = 51.
    EXPECT_EQ(screen->bidView.lock()->bidTextField->text(), "51");

    UIDriver(window).tap("MarketsPlaySmartAuctionRaiseController.closeButton");
    settle();
    EXPECT_FALSE(root->presentedViewController());
    // Closing by hand is not a completion: the flow goes away without sending a reason, unlike a
    // raise that is done or an auction that has ended.
    EXPECT_TRUE(received.empty());
}

} // namespace
