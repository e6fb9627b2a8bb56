// Writes on the markets and the calculation whose reply never came: the
// back-end holds the write's request past the program's 60-s time-out (on the
// real clock, so each case takes a minute or more) until the tour lets it go,
// then answers what came in order and carries the write out. The program reads what the server holds
// before it tells an outcome or sends the write again: the server holds the
// write once, and the screens say what it holds without a relaunch. Each step
// waits a second at most for replies, so the screen is read while the server
// is still silent.
#include <algorithm>
#include <string>
#include <vector>

#include "MarketsTourSupport.hpp"
#include "Platform/Foundation/DateFormatter.hpp"
#include "SampleBackend/Replies.hpp"

namespace drovo::tour {
namespace write_outcomes_markets_tour {

constexpr const char* proposalWrite = "ms/market/v1/trades/action/proposal";

class WriteOutcomesMarketsTour : public MarketsTourTest {
protected:
    void logIn() {
        start({"--reply-wait", "1"});
        login();
        stepUntilAnswered();
    }
    std::size_t requestsOf(const std::string& method, const std::string& prefix) {
        std::size_t count = 0;
        for (const auto& request : backend().server().requests())
            if (request.method == method && request.path.rfind("/" + prefix, 0) == 0) ++count;
        return count;
    }

    // The user's proposals to the rival with exactly these players.
    std::size_t proposalsLike(int offered, int asked) {
        std::size_t count = 0;
        // A copy: the ledger read is a temporary.
        const nlohmann::json proposals = book().data("m-103").value("proposals", nlohmann::json::array());
        for (const auto& p : proposals)
            if (p["senId"] == userTeam() && p["recId"] == rivalTeam().id && p["pofed"] == nlohmann::json::array({offered}) &&
                p["preqe"] == nlohmann::json::array({asked}))
                ++count;
        return count;
    }
    // The compose screen to the rival with the user's first player offered
    // for the rival's first; answers the two players.
    std::pair<int, int> composeToTheRival() {
        // The other team takes its time: the proposal waits for its answer.
        changeMarkets([](sample::MarketBook& ledger) { ledger.data("m-103")["answerSeconds"] = 100000; });
        openMarket("Scambi d'autunno");
        stepUntilAnswered();
        openTab("Scambia");
        run("tap " + rivalTeam().name);
        stepUntilAnswered();
        auto pick = [&](const std::string& side, int team) {
            run("tap MarketsPlayTradesProposalDetailController." + side + ".playersView.selectButton");
            auto list = stepUntilAnswered();
            const int player = firstShown(list, book().roster(team));
            EXPECT_NE(player, 0) << list.text;
            if (!player) return 0;
            run("tap " + nameOf(player));
            run("tap MarketsPlayTradesPlayersSelectionController.selectButton");
            stepUntilAnswered();
            return player;
        };
        const int offered = pick("senderView", userTeam());
        const int asked = pick("receiverView", rivalTeam().id);
        return {offered, asked};
    }
};

} // namespace write_outcomes_markets_tour

using write_outcomes_markets_tour::WriteOutcomesMarketsTour;

// The whole back-end stalls from the proposal on: the time-out passes, and
// once it answers the program finds the proposal it sent: the sent popup, one
// proposal, listed once among the sent ones.
TEST_F(WriteOutcomesMarketsTour, AProposalWhoseReplyNeverCameIsSentOnceAndShownAsSent) {
    using namespace write_outcomes_markets_tour;
    logIn();
    const auto [offered, asked] = composeToTheRival();
    ASSERT_TRUE(offered && asked);
    ASSERT_EQ(proposalsLike(offered, asked), 0u);
    stallUntilReleased("POST", proposalWrite);
    run("tap Proponi");
    EXPECT_FALSE(backend().stallArmed()) << "the proposal reached the server";
    stepUntilTimedOut();
    backend().releaseReplies();
    // The time-out passes with nothing told; once the server answers, the
    // program finds the proposal it sent, before the person could send it again.
    Screen screen = stepUntilShown("Proposta di scambio inviata!");
    EXPECT_FALSE(screen.shows("La richiesta è scaduta.")) << screen.text;
    stepUntilAnswered();
    EXPECT_EQ(requestsOf("POST", proposalWrite), 1u) << "the proposal was sent once";
    EXPECT_EQ(proposalsLike(offered, asked), 1u) << "the server holds one";
    run("tap Chiudi");
    stepUntilAnswered();
    // The sent proposals list it once.
    auto sent = openTab("Proposte");
    sent = stepUntilAnswered();
    EXPECT_TRUE(sent.shows(rivalTeam().name)) << sent.text;
    EXPECT_EQ(proposalsLike(offered, asked), 1u);
}

// Only the proposal's route is held, longer than the person's retry: the
// program reads the sent proposals at once, the server does not list the
// held one yet, so the time-out is told and the retry goes; once released
// the server carries out both. The limit of any read before a resend.
TEST_F(WriteOutcomesMarketsTour, AProposalHeldLongerThanTheRetryIsToldTimedOutAndTheRetryGoesToo) {
    using namespace write_outcomes_markets_tour;
    logIn();
    const auto [offered, asked] = composeToTheRival();
    ASSERT_TRUE(offered && asked);
    stallUntilReleased("POST", proposalWrite, true);
    run("tap Proponi");
    Screen screen = stepUntilShown("La richiesta è scaduta.");
    EXPECT_EQ(screen.name(), "MarketsPlayTradesProposalDetailController") << "the input stays\n" << screen.text;
    EXPECT_EQ(proposalsLike(offered, asked), 0u) << "the server does not hold it yet";
    run("tap Proponi");
    stepUntilHeld(2);
    backend().releaseReplies();
    stepUntilShown("Proposta di scambio inviata!");
    stepUntilAnswered();
    EXPECT_EQ(requestsOf("POST", proposalWrite), 2u);
    EXPECT_EQ(proposalsLike(offered, asked), 2u) << "both held requests were carried out";
}

// The cancellation of the previous matchday, the whole back-end stalled past
// the time-out: once it answers, the detail follows the day the server holds
// (the wait, then "Calcola") and the days list shows it to calculate, one
// cancellation sent.
TEST_F(WriteOutcomesMarketsTour, ACancellationWhoseReplyNeverCameIsFollowedByTheDetailAndTheList) {
    using namespace write_outcomes_markets_tour;
    logIn();
    openFromSideMenu("Calcolo giornate");
    const int previous = sample::Season::currentDay - 1;
    const std::string label = std::to_string(previous) + "ª giornata";
    auto days = stepUntilAnswered();
    for (int i = 0; i < 12 && !days.shows(label); ++i) days = run("scroll CalculationController.tableView 250");
    run("tap " + label);
    auto day = stepUntilAnswered();
    ASSERT_TRUE(day.shows("Annulla calcolo")) << day.text;
    stallUntilReleased("POST", "v1_legaCalcolo/annulla");
    run("tap CalculationDetailController.calculateButton");
    run("wait 1");
    run("tap ConfirmPopup.accept");
    stepUntilTimedOut();
    backend().releaseReplies();
    day = stepUntilShown("Calcola");
    EXPECT_FALSE(day.shows("La richiesta è scaduta.")) << day.text;
    EXPECT_EQ(requestsOf("POST", "v1_legaCalcolo/annulla"), 1u);
    EXPECT_FALSE(day.shows("Giornata calcolata")) << day.text;
    run("back");
    days = stepUntilAnswered();
    // The list behind follows without a relaunch: the day is among those to calculate.
    EXPECT_TRUE(days.shows(label)) << days.text;
}

// A market paused from the list's menu, the whole back-end stalled past the
// time-out: once it answers the list reloads and the row says it is paused.
TEST_F(WriteOutcomesMarketsTour, APauseWhoseReplyNeverCameReloadsTheListWithTheMarketPaused) {
    using namespace write_outcomes_markets_tour;
    logIn();
    openFromSideMenu("Mercati");
    Screen list = stepUntilAnswered();
    ASSERT_TRUE(list.shows("Mercato di settembre")) << list.text;
    stallUntilReleased("PUT", "ms/market/v1/standard/pause");
    run("tap MarketsListCell.moreButton@Mercato di settembre");
    run("wait 1");
    run("tap Pausa");
    stepUntilTimedOut();
    backend().releaseReplies();
    list = stepUntilShown("In pausa dall'amministratore");
    stepUntilAnswered();
    EXPECT_EQ(requestsOf("PUT", "ms/market/v1/standard/pause"), 1u);
    EXPECT_FALSE(list.shows("La richiesta è scaduta.")) << list.text;
}

// A purchase in the standard cart, the whole back-end stalled past the
// time-out: once it answers the program finds the player in the roster, so
// the cart takes its success path (the roster refreshed, the cart emptied)
// and the roster screen lists him, bought once.
TEST_F(WriteOutcomesMarketsTour, APurchaseWhoseReplyNeverCameIsBoughtOnceAndTheRosterShowsIt) {
    using namespace write_outcomes_markets_tour;
    logIn();
    openMarket("Mercato di settembre");
    stepUntilAnswered();
    run("tap Acquista");
    stepUntilAnswered();
    run("tap Gallo Andrea");
    run("tap MarketsPlayStandardPurchaseController.cartButton");
    stepUntilAnswered();
    run("type MarketsPlayStandardPurchaseCartCell.playerValueTextField 12");
    run("tap Fatto");
    run("wait 1");
    stallUntilReleased("POST", "ms/market/v1/standard/action/purchase");
    run("tap MarketsPlayStandardPurchaseCartController.purchaseButton");
    stepUntilTimedOut();
    backend().releaseReplies();
    stepUntilShown("Operazione completata");
    stepUntilAnswered();
    EXPECT_EQ(requestsOf("POST", "ms/market/v1/standard/action/purchase"), 1u) << "bought once";
    const int gallo = [&] {
        for (const auto& p : backend().season().players())
            if (p.name == "Gallo Andrea") return p.id;
        return 0;
    }();
    EXPECT_TRUE(inRoster(userTeam(), gallo));
}

// A new standard market saved while the whole back-end stalls longer than
// the time-out: the time-out passes with nothing told, Salva tapped again
// waits (nothing sent, no start date checked), and once the back-end answers
// the program finds the market among the scheduled ones: the wizard's success,
// one market on the server, listed once, never refused for overlapping itself.
TEST_F(WriteOutcomesMarketsTour, ANewMarketWhoseReplyNeverCameIsMadeOnceAndListedOnce) {
    using namespace write_outcomes_markets_tour;
    constexpr std::int64_t day = 24 * 3600 * 1000;
    constexpr const char* create = "ms/market/v1/standard/create";
    const auto written = [](std::int64_t epochMilliseconds, const char* pattern) {
        return fnd::DateFormatter(pattern, fnd::TimeZone::current(), fnd::Locale::posix())
            .string(fnd::Date::fromTimeIntervalSince1970(static_cast<double>(epochMilliseconds / 1000)));
    };
    const auto namedApril = [&] {
        std::size_t count = 0;
        for (const auto& m : book().markets())
            if (m["mLabl"].value("title", std::string()) == "Mercato di aprile") ++count;
        return count;
    };
    logIn();
    const auto runningEnd = sample::marketDateValue(book().market("m-101")["meDat"].get<std::string>());
    ASSERT_TRUE(runningEnd);
    const auto start = *runningEnd + day, end = start + 7 * day;
    openFromSideMenu("Mercati");
    waitFor("Mercato di settembre", 10);
    run("tap MarketsListCreateButton.button");
    run("tap Standard");
    auto wizard = stepUntilAnswered();
    ASSERT_EQ(wizard.name(), "MarketsCreateWizardController") << wizard.text;
    run("type MarketsCreateWizardTextCell.textField Mercato di aprile");
    run("tap MarketsCreateWizardColorSelectorCell");
    run("type MarketsCreateWizardDateView.startDatePicker " + written(start, "yyyy-MM-dd HH:mm"));
    run("type MarketsCreateWizardDateView.endDatePicker " + written(end, "yyyy-MM-dd HH:mm"));
    // Held past the time-out and the person's second tap.
    stallUntilReleased("POST", create);
    run("tap Salva");
    EXPECT_FALSE(backend().stallArmed()) << "the market reached the server";
    // The save's overlay goes when the time-out passes; nothing is told.
    Screen screen = run("wait 1");
    for (int i = 0; i < 90 && screen.hasView("ActivityIndicatorView"); ++i) screen = run("wait 1");
    ASSERT_FALSE(screen.hasView("ActivityIndicatorView")) << screen.text;
    EXPECT_FALSE(screen.shows("La richiesta è scaduta.")) << screen.text;
    ASSERT_GT(backend().server().requestsInFlight(), 0) << "the back-end still stands still";
    const auto checks = requestsOf("GET", "ms/market/v1/overlaps");
    run("tap Salva");
    screen = run("dump");
    EXPECT_TRUE(screen.hasView("ActivityIndicatorView")) << "the tap waits for what the server holds\n" << screen.text;
    backend().releaseReplies();
    screen = stepUntilShown("Mercato creato");
    EXPECT_FALSE(screen.shows("La richiesta è scaduta.")) << screen.text;
    EXPECT_FALSE(screen.shows("La data d'inizio cade in un altro mercato")) << screen.text;
    stepUntilAnswered();
    EXPECT_EQ(requestsOf("POST", create), 1u) << "the market was sent once";
    EXPECT_EQ(requestsOf("GET", "ms/market/v1/overlaps"), checks) << "the waiting tap checked nothing";
    EXPECT_EQ(namedApril(), 1u) << "the server holds one";

    // The wizard leaves after its toast; the scheduled markets list it once.
    auto list = run("wait 4");
    ASSERT_EQ(list.name(), "MarketsListContainerController") << list.text;
    run("tap MarketsListToolbar.scheduledItem");
    list = waitFor("Mercato di aprile", 10);
    EXPECT_EQ(list.linesWith("Mercato di aprile").size(), 1u) << list.text;
    EXPECT_EQ(namedApril(), 1u);
}

} // namespace drovo::tour
