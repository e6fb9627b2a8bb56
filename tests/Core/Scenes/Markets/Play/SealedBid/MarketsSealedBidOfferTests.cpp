// The offer screen: its minimum and credits, what it shows for a new and a
// changed envelope, the offer it posts (one per request running), the new
// envelope reported to the opener, the change toasted then closed, a `false`
// answer toasted as an error with the screen left open, and the deletion
// asked first and sent once.
#include <gtest/gtest.h>

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/Release/MarketsPlayReleasePromise.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterRepository.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidRepositories.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsSealedBidTestSupport.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/Network/MarketsPlaySealedBidServices.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/Offer/MarketsPlaySealedBidOffer.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/Offer/MarketsPlaySealedBidOfferController.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Bid/MarketsPlayBidView.hpp"
#include "Core/View/Components/Buttons/PrimaryLargeWithShadowButton.hpp"
#include "Core/View/Components/Feedback/ActivityIndicatorView.hpp"
#include "Core/View/Components/Feedback/ToastView.hpp"
#include "Core/View/Components/Labels/LabelMedium.hpp"
#include "Core/View/Components/Labels/TitleMedium.hpp"
#include "Core/View/Components/Popups/PopupViewModel.hpp"
#include "Platform/Foundation/TimeZone.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/NavigationItem.hpp"

namespace drovo::test {
namespace {

// New and changed envelopes are both posted to this path; a deletion adds the envelope's
// identifier to it, as in "b9".
constexpr const char* offerPath = "v1/sealedbid/action/bid/A/m1/";

// Fills only the player's id and release value, the two fields in which the promises of the credit
// cases differ.
MarketsPlayReleasablePlayer sealedPromise(std::int64_t id, std::int64_t value) {
    MarketsPlayReleasablePlayer player;
    player.playerModel.id = id;
    player.releaseValue = value;
    return player;
}

using MarketsSealedBidOfferRules = MarketsSealedBidTest;

// Checks the minimum as a plain function of the market's rule and the player's two values, without
// a screen.
TEST_F(MarketsSealedBidOfferRules, TheMinimumIsThePercentageWithHalvesTowardZeroAndAtLeastOne) {
    struct Case {
        MarketsStartingBid rule;
        std::int64_t quotation, xev, minimum;
    };
    using K = MarketsStartingBid::Kind;
    // Half of 25 is 12.5 and gives 12; half of 27 is 13.5 and gives 13, where rounding to the even
    // number would give 14. Half of 26 is exactly 13. Half of 1 falls to 0 and is raised to 1. The
    // xev rule takes 10 percent of 9, not of the quotation 500, and ends at 1; a free start is 1
    // whatever the values.
    const Case cases[] = {{{K::quotationPercentage, 50}, 25, 0, 12}, {{K::quotationPercentage, 50}, 27, 0, 13},
                          {{K::quotationPercentage, 50}, 26, 0, 13}, {{K::quotationPercentage, 50}, 1, 0, 1},
                          {{K::xevPercentage, 10}, 500, 9, 1},       {{K::free, 0}, 500, 500, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.quotation) + " " + std::to_string(c.xev));
        MarketsPlaySealedBidItem item;
        item.startingBidType = c.rule;
        EXPECT_EQ(marketsPlaySealedBidMinimumOffer(item, agent(101, c.quotation, c.xev)), c.minimum);
    }
}

// The credits are the starting 100 plus the amount already in the envelope. Under plus, the value
// promised at opening is taken off and the value of the promise now chosen is added; under basic,
// promises change nothing.
TEST_F(MarketsSealedBidOfferRules, TheCreditsCountTheEnvelopesOldAmountAndUnderPlusTheChosenPromise) {
    struct Case {
        const char* name;
        MarketsPromiseFreeAgency kind;
        MarketsPlaySealedBidOfferStep step;
        std::optional<std::int64_t> promisedAtOpen;
        std::optional<std::int64_t> selectedNow;
        std::int64_t credits;
    };
    using P = MarketsPromiseFreeAgency;
    using Step = MarketsPlaySealedBidOfferStep;
    // With an old amount of 40 and a promise of 15 the plus cases are 100 + 40 - 15 + 15 = 140,
    // then 125 without a promise and 155 with one of 30. Basic stays at 140. A new envelope has no
    // old amount, so a promise of 20 gives 120.
    const Case cases[] = {
        {"plus, promise kept", P::plus, Step::user(40), 15, 15, 140},
        {"plus, promise dropped", P::plus, Step::user(40), 15, std::nullopt, 125},
        {"plus, a promise worth 30 instead", P::plus, Step::user(40), 15, 30, 155},
        {"basic, whatever the promise", P::basic, Step::user(40), 15, 30, 140},
        {"plus, a new envelope with a promise", P::plus, Step::initial(), std::nullopt, 20, 120},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto market = sealedMarket();
        market.releasePromiseType = c.kind;
        MarketsPlaySealedBidOffer offer;
        offer.player = agent();
        offer.round = market.rounds[0];
        offer.step = c.step;
        offer.startingCredits = 100;
        if (c.promisedAtOpen) offer.promisedRelease = sealedPromise(55, *c.promisedAtOpen);
        // Only the offer repository is given; the other use cases stay null because the credits
        // are worked out from the offer, the market and the selection.
        MarketsPlaySealedBidOfferViewModel model(
            offer, false, market, {std::make_shared<DefaultMarketsPlaySealedBidOfferRepository>(), nullptr, nullptr, nullptr}, {},
            {});
        // The selection is set in every case, also to empty, so it replaces whatever the model
        // took from the offer. The id is 56 and not 55 even where the promise is "kept", so only
        // the value can matter.
        model.selectedPlayerToRelease().accept(c.selectedNow ? std::optional(sealedPromise(56, *c.selectedNow)) : std::nullopt);
        EXPECT_EQ(firstValue(model.availableCredits()), c.credits);
    }
}

// Shows the real controller in the test window and watches its three ways out: the results relay
// for the opener, the router for navigation, and the toast. Tests call open first, because the
// helpers read the screen it creates.
class MarketsSealedBidOfferScreen : public MarketsSealedBidTest {
protected:
    void SetUp() override {
        MarketsSealedBidTest::SetUp();
        fnd::TimeZone::setCurrent(*fnd::TimeZone::named("Europe/Rome"));
        enterLeague(std::nullopt);
        fnd::LocalizationTable::main().addTexts({{"markets.toast_success_message", "Operazione riuscita"},
                                                 {"general.error", "Si è verificato un errore"},
                                                 {"popup.button_delete", "Elimina"}});
        // Subscribed before a screen exists, so no result sent by a test is missed.
        results.asObservable()
            .subscribe([this](const fnd::Result<MarketsPlaySealedBidOfferSent>& r) { received.push_back(r); })
            .disposed(bag);
    }
    void TearDown() override {
        // Replacing the bag ends the subscription that writes into this fixture; the screen is
        // released next, while the base fixture's window and server are still there.
        bag = rx::DisposeBag();
        screen.reset();
        fnd::TimeZone::setCurrent(std::nullopt);
        MarketsSealedBidTest::TearDown();
    }

    // The offer screen as the root of the key window's navigation stack.
    void open(MarketsPlaySealedBidOfferStep step, std::optional<std::string> id = std::nullopt,
              MarketsPromiseFreeAgency promise = MarketsPromiseFreeAgency::none, bool settles = false) {
        auto market = sealedMarket();
        market.releasePromiseType = promise;
        // Half of the quotation 40 set below makes 20 the minimum, which is also the amount a new
        // envelope starts with.
        market.startingBidType = {MarketsStartingBid::Kind::quotationPercentage, 50};
        // The round ends on 9 March at 21:05 in Rome.
        market.rounds[0].endDate = fnd::Date::fromTimeIntervalSince1970(1710014700);
        MarketsPlaySealedBidOffer offer;
        offer.player = agent(101, 40);
        offer.round = market.rounds[0];
        offer.step = step;
        offer.startingCredits = 100;
        offer.id = std::move(id);
        MarketsPlaySealedBidOfferUseCases useCases(
            std::make_shared<DefaultMarketsPlaySealedBidOfferRepository>(),
            std::make_shared<MarketsPlayRosterRepository>(std::make_shared<const MarketsPlaySealedBidRosterService>("A", "m1")),
            std::make_shared<RealmMarketsPlayRepository>(), std::make_shared<DefaultMarketsLeagueRepository>());
        // Built from the final market and offer, so it has to follow the assignments above. It
        // stays null unless a test asks for it, and only the test with the cut-off reply does.
        auto held = settles ? MarketsPlaySealedBidOfferViewModel::serverHeld(market, offer) : nullptr;
        auto model = std::make_shared<MarketsPlaySealedBidOfferViewModel>(offer, false, market, std::move(useCases), results,
                                                                          MarketsPlaySealedBidRouter(router), std::move(held));
        screen = std::make_shared<MarketsPlaySealedBidOfferController>(model);
        window->setRootViewController(std::make_shared<ui::NavigationController>(screen));
        // Lets the screen load and its bindings run before a test reads labels or taps.
        settle();
    }
    // The controller holds the view weakly, so the result is null once the view is gone.
    std::shared_ptr<MarketsPlayBidView> bidView() const { return screen->bidView.lock(); }
    // Runs the work already queued but does not wait for the network, so a test can look at the
    // screen while its request is still running and must pump for the answer.
    void tapButton() {
        driver().tap("MarketsPlaySealedBidOfferController.button");
        dispatch::TestMode::runUntilIdle();
    }

    std::shared_ptr<MarketsSealedBidRouter> router = std::make_shared<MarketsSealedBidRouter>();
    std::shared_ptr<MarketsPlaySealedBidOfferController> screen;
    MarketsPlaySealedBidOfferResultRelay results;
    std::vector<fnd::Result<MarketsPlaySealedBidOfferSent>> received;
    // Declared last, so it is destroyed first and ends the subscription before the vector it
    // writes to goes away.
    rx::DisposeBag bag;
};

// Types an amount over the suggested one, then tries to change it and to send again while the
// request runs. The one request and the reported result must both keep the amount of the first
// tap.
TEST_F(MarketsSealedBidOfferScreen, ANewEnvelopeIsPostedOnceAndReportedWithTheAmountSent) {
    open(MarketsPlaySealedBidOfferStep::initial());
    EXPECT_EQ(screen->navigationItem().title, "Crea una nuova busta");
    EXPECT_EQ(screen->screenName(), "mkt_bid_open");
    EXPECT_FALSE(screen->navigationItem().rightBarButtonItem()) << "no delete for a new envelope";
    EXPECT_EQ(driver().text("MarketsPlaySealedBidOfferController.endDateDescriptionLabel"), "Scadenza tornata");
    EXPECT_EQ(driver().text("MarketsPlaySealedBidOfferController.endDateLabel"), "09/03 - 21:05");
    EXPECT_TRUE(screen->envelopeIndicatorContainer.lock()->isHidden());
    EXPECT_TRUE(screen->releasePromiseView.lock()->isHidden()) << "the market has no promises";
    auto bid = bidView();
    EXPECT_EQ(bid->bidTitleLabel->text(), "Offerta");
    EXPECT_EQ(bid->bidTextField->text(), "20") << "half of 40";
    EXPECT_FALSE(bid->canEnterZero);

    // The field already holds "20", so it is emptied first; otherwise the new digits would be
    // added to the old ones.
    bid->bidTextField->becomeFirstResponder();
    while (!bid->bidTextField->text().empty()) bid->bidTextField->deleteBackward();
    bid->bidTextField->type("30");
    bid->bidTextField->resignFirstResponder();
    settle();

    // The delay keeps the request open long enough for the checks and the second tap below.
    answerMarket(offerPath, "true", 200, 0.3);
    tapButton();
    EXPECT_FALSE(screen->button.lock()->isEnabled()) << "off while the request runs";
    EXPECT_GT(ActivityIndicatorView::shared()->counter(), 0);
    // The button is off by now, so the new amount and the second tap go straight to the model.
    // This checks the model's own guard and not just the disabled button.
    screen->viewModel->bidViewModel()->bid.accept(90);
    screen->viewModel->buttonTapped().accept({});
    ASSERT_TRUE(pumpUntil([&] { return !received.empty(); }));
    settle();
    ASSERT_EQ(requestCount(offerPath), 1u) << "a second tap during the send sends nothing";
    EXPECT_EQ(requestsTo(marketPath(offerPath)).front().body, R"({"plyr":{"id":101,"cost":30}})");
    ASSERT_TRUE(received[0].isSuccess());
    EXPECT_EQ(received[0].value().freeAgent.id, 101);
    // The result holds 30 and not the 90 set during the send, so the amount is fixed when the
    // request starts.
    EXPECT_EQ(received[0].value().bid, 30) << "the amount sent";
    EXPECT_TRUE(toastText().empty()) << "the opener shows the popup";
    EXPECT_TRUE(router->routes.empty()) << "nor does the screen close itself";
}

// The field first commits 30 and is then changed to 42 without being left. Had the send used the
// last committed amount, the request would carry 30.
TEST_F(MarketsSealedBidOfferScreen, TheOfferStillBeingTypedIsTheOneSent) {
    open(MarketsPlaySealedBidOfferStep::initial());
    auto field = bidView()->bidTextField;
    ASSERT_TRUE(field->becomeFirstResponder());
    while (!field->text().empty()) field->deleteBackward();
    field->type("30");
    // Leaving the field commits 30, which gives the test an older amount that could wrongly be
    // sent.
    field->resignFirstResponder();
    settle();
    // Typed over, and the button tapped while the field is still being edited.
    ASSERT_TRUE(field->becomeFirstResponder());
    while (!field->text().empty()) field->deleteBackward();
    field->type("42");
    ASSERT_EQ(field->text(), "42");
    answerMarket(offerPath, "true");
    tapButton();
    ASSERT_TRUE(pumpUntil([&] { return !received.empty(); }));
    EXPECT_EQ(requestsTo(marketPath(offerPath)).front().body, R"({"plyr":{"id":101,"cost":42}})");
    // The tap on the button also ends the editing, which is how the last digits reach the model
    // before the send.
    EXPECT_FALSE(field->isEditing());
}

// Opens an envelope that exists, with amount 30 and identifier b9. Unlike a new one, it ends on
// this screen with a toast and a pop, and the opener is told nothing.
TEST_F(MarketsSealedBidOfferScreen, AChangeShowsItsAmountThenToastsAndCloses) {
    open(MarketsPlaySealedBidOfferStep::user(30), "b9");
    EXPECT_EQ(screen->navigationItem().title, "Modifica busta");
    EXPECT_EQ(screen->screenName(), "mkt_bid_update_bid");
    EXPECT_EQ(screen->button.lock()->title(ui::controlStateNormal), "Modifica");
    EXPECT_TRUE(screen->navigationItem().rightBarButtonItem()) << "the delete button";
    EXPECT_EQ(bidView()->bidTextField->text(), "30");

    answerMarket(offerPath, "true");
    tapButton();
    ASSERT_TRUE(pumpUntil([&] { return toastText() == "Operazione riuscita"; }));
    EXPECT_TRUE(received.empty()) << "a change is not reported to the opener";
    EXPECT_TRUE(router->routes.empty()) << "closed only once the toast has gone";
    // Waits for the toast to appear, stay and fade, with a second to spare, because the pop
    // follows only then.
    settle(ToastView::appearanceDuration + ToastView::displayDuration + ToastView::fadeDuration + 1);
    EXPECT_EQ(router->kinds(), std::vector{MarketsPlaySealedBidRoute::Kind::pop});
}

TEST_F(MarketsSealedBidOfferScreen, AFalseAnswerToastsTheErrorAndTheScreenStays) {
    open(MarketsPlaySealedBidOfferStep::user(30), "b9");
    answerMarket(offerPath, "false");
    tapButton();
    ASSERT_TRUE(pumpUntil([&] { return toastText() == "Si è verificato un errore"; }));
    // The same wait as after a success: a pop that came with the end of the toast would be missed
    // by an earlier check.
    settle(ToastView::appearanceDuration + ToastView::displayDuration + ToastView::fadeDuration + 1);
    EXPECT_TRUE(router->routes.empty());
    EXPECT_TRUE(received.empty());
    EXPECT_TRUE(screen->button.lock()->isEnabled()) << "the user may try again";
}

// An envelope whose reply was cut off after it left: the team's envelope on
// the player, read again, says whether the server holds it at the amount
// sent. Not so: the error toast and the screen as it was; so: the outcome of
// a success (a new one reported to the opener, a change toasted). One
// envelope sent per tap.
TEST_F(MarketsSealedBidOfferScreen, AnEnvelopeWhoseReplyNeverCameFollowsTheEnvelopeTheServerHolds) {
    // The last part is the round's end in UTC, 9 March 20:05, while the screen shows the same
    // moment as 21:05 in Rome.
    constexpr const char* envelopePath = "v1/sealedbid/action/open/A/m1/101/202403092005";
    // A new envelope sends the suggested 20 and a change sends 35 over an old 30. An envelope read
    // back with 20 or 35 therefore means that the offer arrived; an empty answer or the old 30
    // means that it did not.
    const struct {
        const char* name;
        bool change;
        const char* envelope;
        bool done;
    } cases[] = {
        {"a new envelope, none held", false, "{}", false},
        {"a new envelope, held at the amount", false, R"({"bids":{"id":"b1","cost":20}})", true},
        {"a change, held at the old amount", true, R"({"bids":{"id":"b9","cost":30}})", false},
        {"a change, held at the new amount", true, R"({"bids":{"id":"b9","cost":35}})", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        received.clear();
        // The toast of the previous case must be gone before the next one starts, or its text
        // would be read as the new outcome. The routes are cleared after the wait because a toast
        // that ends may still add a pop.
        settle(ToastView::appearanceDuration + ToastView::displayDuration + ToastView::fadeDuration + 1);
        router->routes.clear();
        open(c.change ? MarketsPlaySealedBidOfferStep::user(30) : MarketsPlaySealedBidOfferStep::initial(),
             c.change ? std::optional<std::string>("b9") : std::nullopt, MarketsPromiseFreeAgency::none, true);
        if (c.change) screen->viewModel->bidViewModel()->bid.accept(35);
        // The server receives the whole request but closes the connection after one byte of the
        // reply, so the app cannot tell from it whether the offer was taken.
        auto cut = Route(200, {}, "true", "application/json");
        cut.closeAfterBytes = 1;
        server.route(marketPath(offerPath), cut);
        answerMarket(envelopePath, c.envelope);
        // The server keeps counting through all four cases, so each case compares with the numbers
        // from just before its own tap.
        const auto sent = requestCount(offerPath);
        const auto reads = requestCount(envelopePath);
        tapButton();
        ASSERT_TRUE(pumpUntil([&] {
            settle(0.1);
            return !received.empty() || !toastText().empty();
        }));
        EXPECT_EQ(requestCount(offerPath), sent + 1) << "one envelope per tap";
        EXPECT_GT(requestCount(envelopePath), reads) << "the envelope read again";
        // A successful change is told by the toast and a successful new envelope by the relay, so
        // the sign of success depends on the case.
        const bool toldDone = c.change ? toastText() == "Operazione riuscita" : !received.empty() && received[0].isSuccess();
        EXPECT_EQ(toldDone, c.done) << toastText();
        if (!c.done) {
            EXPECT_FALSE(toastText().empty()) << "the failure is told";
            EXPECT_TRUE(received.empty());
        }
        // The outcome can show before the indicator has gone; waiting for zero makes the button
        // check meaningful and leaves nothing running for the next case.
        EXPECT_TRUE(pumpUntil([&] {
            settle(0.1);
            return ActivityIndicatorView::shared()->counter() == 0;
        }));
        EXPECT_TRUE(screen->button.lock()->isEnabled());
    }
}

// The delete button alone sends nothing; it only routes a popup, and the request starts from the
// popup's left block.
TEST_F(MarketsSealedBidOfferScreen, TheDeletionIsAskedFirstAndSentOnceWhileItRuns) {
    open(MarketsPlaySealedBidOfferStep::user(30), "b9");
    screen->navigationItem().rightBarButtonItem()->tap();
    ASSERT_EQ(router->kinds(), std::vector{MarketsPlaySealedBidRoute::Kind::popup});
    const auto popup = router->routes[0].popupModel;
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->title.string, "Attenzione");
    EXPECT_EQ(popup->description.string, "Sei sicuro di voler eliminare questa busta?");
    EXPECT_EQ(popup->leftButtonTitle, "Elimina");
    EXPECT_FALSE(popup->rightCompletionBlock) << "cancelling does nothing";

    // The delay keeps the first deletion running while the block is called a second time.
    answerMarket("v1/sealedbid/action/bid/A/m1/b9", "true", 200, 0.3);
    popup->leftCompletionBlock();
    popup->leftCompletionBlock();
    ASSERT_TRUE(pumpUntil([&] { return toastText() == "Operazione riuscita"; }));
    EXPECT_EQ(requestCount("v1/sealedbid/action/bid/A/m1/b9"), 1u);
    // The path differs from that of an offer only by the identifier, so the method is checked as
    // well.
    EXPECT_EQ(requestsTo(marketPath("v1/sealedbid/action/bid/A/m1/b9")).front().method, "DELETE");
}

// The step says that an envelope exists but no identifier was given, so there is no path to
// delete. The user gets the error toast instead of a request.
TEST_F(MarketsSealedBidOfferScreen, AChangeWithoutEnvelopeIdentifierSendsNoDeletionAndToastsTheError) {
    open(MarketsPlaySealedBidOfferStep::user(30));
    // Confirms directly on the model and leaves out the popup, which the test above covers.
    screen->viewModel->deleteConfirmedRelay.accept({});
    ASSERT_TRUE(pumpUntil([&] { return toastText() == "Si è verificato un errore"; }));
    // Counts every request since the fixture started, so opening the screen in a market without
    // promises must not send one either.
    EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(MarketsSealedBidOfferScreen, APromiseMarketShowsTheBoxAndOpensThePickerWithTheRoster) {
    storePlayer(55, "Verdi", "C", 10);
    // The roster also lists 999, a player the store does not know; the picker must still open.
    answerMarket("v1/sealedbid/action/roster/A/m1",
                 R"({"budg":100,"plyrs":[{"id":55,"cost":20,"cpidf":12},{"id":999,"cost":1,"cpidf":1}]})");
    open(MarketsPlaySealedBidOfferStep::initial(), std::nullopt, MarketsPromiseFreeAgency::plus);
    EXPECT_FALSE(screen->releasePromiseView.lock()->isHidden());
    // Stands for a tap on the box's add button. The picker is routed once the roster has been
    // answered, hence the pumping below.
    screen->viewModel->releasePromiseViewModel()->addPlayerTapped().accept({});
    ASSERT_TRUE(pumpUntil([&] {
        settle(0.1);
        return !router->routes.empty();
    }));
    ASSERT_EQ(router->kinds(), std::vector{MarketsPlaySealedBidRoute::Kind::addReleasePlayer});
    EXPECT_TRUE(router->routes[0].selectedPlayerToRelease);
}

} // namespace
} // namespace drovo::test
