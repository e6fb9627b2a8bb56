// An existing proposal's detail headless over a loopback server: who may
// answer, the banner by status, the delete confirmation, an answer running
// alone, a success's toast, teams refresh and closing, a refused delete.
#include <gtest/gtest.h>

#include "Core/Scenes/Markets/List/MarketsErrorMessage.hpp"
#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesRepositories.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsTradesTestSupport.hpp"
#include "Core/Scenes/Markets/Play/Trades/Proposal/MarketsPlayTradesProposalDetail.hpp"
#include "Core/Scenes/Markets/Play/Trades/Proposal/MarketsPlayTradesProposalDetailViewModel.hpp"
#include "Core/View/Components/Popups/PopupViewModel.hpp"

using namespace drovo;
using namespace drovo::test;

namespace {

// Drives the view model of one existing trade proposal against canned server replies and checks
// what it publishes and which requests leave. The fixture builds the model with a counting teams
// refresh, collects its toasts, and reads navigation back from the recorded routes. A test stores
// the league first, sets the replies next, builds the detail, then sends taps and pumps until a
// toast arrives. Toasts, requests and refresh counts add up over a whole test, so a test that
// loops must clear them or compare with earlier values.
class TradesCountingRefresh : public MarketsPlayRefreshFantaTeamsUseCase {
public:
    rx::Observable<rx::Void> execute() const override {
        ++*calls;
        return rx::Observable<rx::Void>::just(rx::Void{});
    }
    // Held by pointer because execute() is const: the count behind the pointer can still change,
    // and the test reads it through the same object.
    std::shared_ptr<int> calls = std::make_shared<int>(0);
};

class MarketsTradesDetail : public MarketsTradesTest {
protected:
    // The base set-up runs first, then the texts these tests compare are added to the shared
    // table. The two offer titles differ, so the reject button's caption tells which side the user
    // is on.
    void SetUp() override {
        MarketsTradesTest::SetUp();
        fnd::LocalizationTable::main().addTexts({
            {"markets_play.trades.delete_offer.button_title", "Elimina"},
            {"markets_play.trades.reject_offer.button_title", "Rifiuta"},
            {"markets.toast_success_message", "Fatto"},
            {"popup.button_delete", "Elimina"},
            {"popup.button_cancel", "Annulla"},
        });
    }
    // Needs storeLeague() to have run: both teams are looked up in the league and dereferenced at
    // once, so an id the league lacks has nothing to read.
    std::shared_ptr<MarketsPlayTradesProposalDetailViewModel> makeDetail(std::int64_t sender, std::int64_t receiver,
                                                                         MarketsPlayTradesProposalStatus status) {
        auto league = std::make_shared<DefaultMarketsLeagueRepository>();
        MarketsPlayTradesProposal proposal;
        // This id ends the action path that actions() counts and the tests answer, so the three
        // must change together.
        proposal.id = "p7";
        proposal.senderTeam = *league->team(sender);
        proposal.receiverTeam = *league->team(receiver);
        proposal.status = status;
        auto model = std::make_shared<MarketsPlayTradesProposalDetailViewModel>(
            proposal,
            std::make_shared<MarketsPlayTradesProposalDetailUseCases>(
                std::make_shared<DefaultMarketsPlayTradesProposalDetailRepository>(), league,
                std::make_shared<RealmMarketsPlayRepository>()),
            refresh, rx::Observable<MarketsPlayTradesItem>::just(runningItem()), router());
        // The toast stream carries an optional, and empty values are skipped, so a non-empty list
        // means a real toast. Each detail built in a test appends to the same list.
        subscriptions.insert(model->toastMessage().subscribe([this](const MarketsPlayTradesProposalDetailViewModel::Toast& t) {
            if (t) toasts.push_back(*t);
        }));
        return model;
    }
    // Tells the answers apart by HTTP method, as they share one path: POST accepts, PUT rejects,
    // DELETE deletes. Each comparison adds 0 or 1, and the total covers the test so far.
    std::size_t actions(const std::string& method) const {
        std::size_t count = 0;
        for (const auto& r : requestsTo("v1/trades/action/proposal/A/m1/p7")) count += r.method == method;
        return count;
    }

    std::shared_ptr<TradesCountingRefresh> refresh = std::make_shared<TradesCountingRefresh>();
    std::vector<std::pair<ToastView::ToastType, std::string>> toasts;
    rx::DisposeBag subscriptions;
};

using S = MarketsPlayTradesProposalStatus;

} // namespace

TEST_F(MarketsTradesDetail, OnlyTheReceiverAcceptsOrRejectsOnlyTheSenderDeletes) {
    storeLeague();
    // The user's team is 7 here, so 40 to 7 is an incoming proposal and 7 to 40 below an outgoing
    // one.
    auto received = makeDetail(40, 7, S::open);
    EXPECT_FALSE(received->isAcceptButtonHidden);
    EXPECT_TRUE(received->isDeleteButtonHidden);
    EXPECT_FALSE(received->isButtonsContainerHidden);
    EXPECT_TRUE(received->isStateViewHidden);
    EXPECT_EQ(received->rejectButtonTitle, "Rifiuta");

    auto sent = makeDetail(7, 40, S::open);
    EXPECT_TRUE(sent->isAcceptButtonHidden);
    EXPECT_FALSE(sent->isDeleteButtonHidden);
    EXPECT_FALSE(sent->isStateViewHidden);
    EXPECT_EQ(sent->stateViewText, "In attesa di risposta");
    EXPECT_EQ(sent->rejectButtonTitle, "Elimina");

    // Neither 40 nor 50 is the user's team, so the whole button container goes, while the banner
    // still shows.
    auto other = makeDetail(40, 50, S::open);
    EXPECT_TRUE(other->isButtonsContainerHidden) << "a third team only reads it";
    EXPECT_TRUE(other->isAcceptButtonHidden);
    EXPECT_TRUE(other->isDeleteButtonHidden);
    EXPECT_FALSE(other->isStateViewHidden);
}

TEST_F(MarketsTradesDetail, AClosedProposalShowsItsBannerAndNoButtons) {
    storeLeague();
    const std::pair<S, const char*> cases[] = {
        {S::rejected, "Proposta rifiutata"}, {S::canceled, "Annullato dall'utente"}, {S::accepted, "Proposta accettata"}};
    // The user is the receiver in all three cases, the side that could answer an open proposal, so
    // it is the status that hides the buttons here.
    for (const auto& [status, text] : cases) {
        auto detail = makeDetail(40, 7, status);
        EXPECT_EQ(detail->stateViewText, text);
        EXPECT_TRUE(detail->isButtonsContainerHidden) << text;
        EXPECT_FALSE(detail->isStateViewHidden) << text;
    }
    EXPECT_EQ(makeDetail(40, 7, S::accepted)->arrowUpImageName, "markets_play_trades_proposal_accepted_up_arrows");
}

TEST_F(MarketsTradesDetail, AnAcceptRunsOnceToastsRefreshesTheTeamsAndClosesAfterTheToast) {
    storeLeague();
    answer("v1/trades/action/proposal/A/m1/p7", 200, R"({"id":"p7","status":4})");
    auto detail = makeDetail(40, 7, S::open);
    std::vector<bool> answering;
    // Subscribed before the first tap so that the idle value is recorded too; the expected run is
    // false, true, false.
    subscriptions.insert(detail->isAnswering().subscribe([&](bool value) { answering.push_back(value); }));
    // The three taps go in before anything is pumped, so the second and third land while the first
    // answer is still running. One POST and no PUT must result.
    detail->acceptProposalTapped.accept(rx::Void{});
    detail->acceptProposalTapped.accept(rx::Void{});
    detail->rejectProposalTapped.accept(rx::Void{});
    pumpUntil([&] { return !toasts.empty(); });
    // Pumping stops at the first toast; settling gives a late second request or toast time to
    // appear before the counts are read.
    settle();
    EXPECT_EQ(actions("POST"), 1u);
    EXPECT_EQ(actions("PUT"), 0u) << "taps during the answer are ignored";
    EXPECT_EQ(answering, (std::vector<bool>{false, true, false}));
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].first, ToastView::ToastType::marketsSuccess);
    EXPECT_EQ(*refresh->calls, 1);
    EXPECT_TRUE(recorder->routes.empty()) << "the screen closes when the toast has gone";
    // Called by hand in place of the toast's end. Until then no route may exist; the call must add
    // exactly one.
    detail->closeProposal();
    ASSERT_EQ(recorder->routes.size(), 1u);
    EXPECT_EQ(recorder->routes[0].kind, MarketsPlayTradesRoute::Kind::closeProposal);
}

TEST_F(MarketsTradesDetail, TheDeleteAsksFirstAndARefusedOneToastsAndStays) {
    storeLeague();
    // The status is 200 but the body is false, and that counts as a refusal: the outcome hangs on
    // the body, not on the HTTP status alone.
    answer("v1/trades/action/proposal/A/m1/p7", 200, "false");
    auto detail = makeDetail(7, 40, S::open);
    detail->deleteProposalTapped.accept(rx::Void{});
    ASSERT_EQ(recorder->routes.size(), 1u);
    ASSERT_EQ(recorder->routes[0].kind, MarketsPlayTradesRoute::Kind::popup);
    // The popup is taken from its route so that the test can press its buttons by running their
    // blocks.
    auto popup = recorder->routes[0].popupModel;
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->description.string, "Sei sicuro di voler eliminare questo scambio?");
    EXPECT_EQ(popup->leftButtonTitle, "Annulla");
    // The left block may be unset, as cancelling needs no work; the right one is asserted below
    // because the delete depends on it.
    if (popup->leftCompletionBlock) popup->leftCompletionBlock();
    settle();
    EXPECT_EQ(actions("DELETE"), 0u) << "cancelling sends nothing";

    ASSERT_TRUE(popup->rightCompletionBlock);
    popup->rightCompletionBlock();
    pumpUntil([&] { return !toasts.empty(); });
    EXPECT_EQ(actions("DELETE"), 1u);
    EXPECT_EQ(toasts[0].first, ToastView::ToastType::marketsError);
    EXPECT_EQ(toasts[0].second, marketsErrorMessage(fnd::Error("Errore Generico", 1001)));
    // The one route is still the popup from the first tap; a close would have made it two.
    EXPECT_EQ(recorder->routes.size(), 1u) << "the screen stays";
    EXPECT_EQ(*refresh->calls, 0);
}

// An answer whose reply was cut off after it left: the proposal read again
// says whether the server holds it, the success path or the failure toast
// following; nothing is sent twice.
TEST_F(MarketsTradesDetail, AnAnswerWhoseReplyNeverCameFollowsTheProposalAsTheServerHoldsIt) {
    // Each row pairs the tapped answer with the status the server reports afterwards. It counts as
    // done when the status matches that answer: 4 after an accept or 2 after a reject, but not 4
    // after a reject.
    const struct {
        const char* name;
        bool accept;
        int statusOnServer;
        bool done;
    } cases[] = {
        {"an accept the server carried out", true, 4, true},
        {"an accept the server did not carry out", true, 1, false},
        {"a reject the server carried out", false, 2, true},
        {"a reject answered otherwise meanwhile", false, 4, false},
    };
    storeLeague();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the toast of the previous case would end the wait below at once, and the
        // size check would count it.
        toasts.clear();
        // Request counts run on across cases, so each case compares with its start: the second
        // accept begins at 1 and must end at 2.
        const auto before = actions(c.accept ? "POST" : "PUT");
        const auto refreshes = *refresh->calls;
        const auto reads = requestsTo("v1/trades/proposal/A/m1/p7").size();
        Route cut(200, {}, R"({"id":"p7","status":4})", "application/json");
        // The connection closes after 3 bytes, so the request has reached the server but its reply
        // can't be read whole. The status 4 in that body therefore decides nothing, even for a
        // reject.
        cut.closeAfterBytes = 3;
        server.route(marketPath("v1/trades/action/proposal/A/m1/p7"), cut);
        // This is the proposal's own path, without the action part, and it answers the second look
        // with the status of the case.
        answer("v1/trades/proposal/A/m1/p7", 200,
               R"({"id":"p7","senId":40,"recId":7,"status":)" + std::to_string(c.statusOnServer) + "}");
        auto detail = makeDetail(40, 7, S::open);
        (c.accept ? detail->acceptProposalTapped : detail->rejectProposalTapped).accept(rx::Void{});
        ASSERT_TRUE(pumpUntil([&] { return !toasts.empty(); }));
        settle();
        EXPECT_EQ(actions(c.accept ? "POST" : "PUT"), before + 1);
        // Asks for more reads than before rather than an exact number, while the answer itself
        // must have gone out exactly once.
        EXPECT_GT(requestsTo("v1/trades/proposal/A/m1/p7").size(), reads) << "the proposal read again";
        ASSERT_EQ(toasts.size(), 1u);
        EXPECT_EQ(toasts[0].first, c.done ? ToastView::ToastType::marketsSuccess : ToastView::ToastType::marketsError);
        // The counter is cumulative too: the first case moves it from 0 to 1, the others leave it
        // there and give 0. A reject found done shows the success toast but refreshes no teams.
        EXPECT_EQ(*refresh->calls - refreshes, c.done && c.accept ? 1 : 0) << "an accept found done refreshes the teams";
    }
}
