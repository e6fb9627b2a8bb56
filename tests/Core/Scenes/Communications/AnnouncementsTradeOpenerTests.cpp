// The inbox's trade messages as a person taps them: the market and the
// proposal are asked together, the proposal's detail is pushed on the inbox's
// stack without the market's tabs and closes back to the inbox; a failed
// request toasts one message and opens nothing.
#include <gtest/gtest.h>

#include "AnnouncementsTestSupport.hpp"
#include "CommunicationsTestSupport.hpp"
#include "Core/Scenes/Communications/Announcements/AnnouncementsCenterController.hpp"
#include "Core/Scenes/Markets/List/MarketsErrorMessage.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesItem.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesRoute.hpp"
#include "Core/Scenes/Markets/Play/Trades/Proposal/MarketsPlayTradesProposalDetail.hpp"
#include "Core/Scenes/Markets/Play/Trades/Proposal/MarketsPlayTradesProposalDetailController.hpp"
#include "Core/Scenes/Shared/Communications/AnnouncementRecords.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"
#include "Core/View/Components/Feedback/ToastView.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Coordinator.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo::test {
namespace {

// The server reads the paths decoded; the market "M 1" travels as "M%201".
const std::string kItemPath = "/ms/market/v1/trades/action/A/M 1";
// Both paths repeat what announcementJson writes into "Meta": Division "A", IdMercato "M 1" and,
// here, IdScambio "T1". Changing one of those values there leaves these routes unmatched.
const std::string kProposalPath = "/ms/market/v1/trades/proposal/A/M 1/T1";

class AnnouncementsTradeOpenerTest : public CommunicationsTest {
protected:
    void SetUp() override {
        CommunicationsTest::SetUp();
        server.route("/v1_messaggi/Leggi", Route(200, {}, communicationsFlagJson(true), "application/json"));
        server.route(kItemPath,
                     Route(200, {}, R"({"mkt":{"id":"M 1","divis":"A","meDat":"209912312359","mLabl":{"title":"Scambi"}}})",
                           "application/json"));
        // The ids tie in with the proposal served below: 120 is its senId, 130 its recId and 12
        // the entry of its pofed. The replies carry no names, so these records are where they come
        // from.
        storeAnnouncementTeam(120, "Rossoneri", 3, "Mario");
        storeAnnouncementTeam(130, "I Rossi", 4, "Luigi");
        storeAnnouncementPlayer(12, "Barella");
    }
    void TearDown() override {
        screen.reset();
        CommunicationsTest::TearDown();
    }
    // Serves a single message, already marked read, and opens a new inbox on it. It returns with
    // no overlay left, so an overlay counted after a tap belongs to that tap. A failed ASSERT here
    // leaves only this helper, not the test that called it.
    void showMessageOfType(int type) {
        AnnouncementWire wire;
        wire.type = type;
        wire.read = 1;
        server.route("/v1_messaggi/lista", Route(200, {}, announcementsListJson({announcementJson(wire)}), "application/json"));
        screen = AnnouncementsCenterController::make();
        navigation->pushViewController(screen, false);
        settle();
        ASSERT_TRUE(pumpUntil([&] { return screen->announcements().size() == 1 && overlayCount() == 0; }));
        settle();
    }
    // False when the table is not found or the row does not take the tap, so callers assert the
    // result before waiting for anything.
    bool tapMessage() const {
        auto table = driver().find<ui::TableView>("AnnouncementsCenter.table");
        return table && table->tapRow({0, 0});
    }

    std::shared_ptr<AnnouncementsCenterController> screen;
};

TEST_F(AnnouncementsTradeOpenerTest, ATradeMessageShowsTheProposalAloneOnTheInboxsStack) {
    server.route(kProposalPath,
                 Route(200, {}, R"({"id":"T1","senId":120,"recId":130,"pofed":[12],"status":1})", "application/json"));
    // Both message types have to end at the same screen. The server's request log keeps growing
    // over the two passes, which is why each pass compares with the counts it took at its start.
    for (int type : {4, 7}) {
        SCOPED_TRACE(type);
        const auto itemsBefore = requestsTo(kItemPath).size();
        const auto proposalsBefore = requestsTo(kProposalPath).size();
        showMessageOfType(type);
        ASSERT_TRUE(tapMessage());
        // Read before the run loop is pumped again: the overlay must already be up when the tap
        // returns.
        EXPECT_EQ(overlayCount(), 1);
        ASSERT_TRUE(pumpUntil([&] {
            settle(0.2);
            return top() != screen;
        }));
        settle();
        auto detail = std::dynamic_pointer_cast<MarketsPlayTradesProposalDetailController>(top());
        ASSERT_TRUE(detail) << "the detail itself, no tab bar";
        EXPECT_EQ(navigation->viewControllers().size(), 3u) << "home, inbox, proposal";
        EXPECT_EQ(detail->viewModel->proposal.id, "T1");
        // The reply holds only recId 130; the name proves that the stored team was looked up.
        EXPECT_EQ(detail->viewModel->proposal.receiverTeam.name, "I Rossi");
        EXPECT_EQ(requestsTo(kItemPath).size(), itemsBefore + 1);
        EXPECT_EQ(requestsTo(kProposalPath).size(), proposalsBefore + 1);
        EXPECT_EQ(requestsTo(kProposalPath).back().method, "GET");
        EXPECT_EQ(overlayCount(), 0);

        // Closing, as after an answer, goes back to the inbox and ends the module.
        std::weak_ptr<MarketsPlayTradesProposalDetailController> shown = detail;
        // The model is held on its own so that closeProposal can be called after the test has let
        // go of the controller. With detail and model both reset, the weak pointer expires only if
        // neither the stack nor the opener still keeps the screen alive.
        auto model = detail->viewModel;
        detail.reset();
        model->closeProposal();
        model.reset();
        settle();
        EXPECT_EQ(top(), screen);
        EXPECT_TRUE(shown.expired());
        // Takes this pass's inbox off the stack; otherwise the next pass would count four
        // controllers instead of three.
        navigation->popViewController(false);
        settle();
    }
}

TEST_F(AnnouncementsTradeOpenerTest, AFailedRequestToastsOneMessageAndKeepsTheInbox) {
    // Only the proposal fails; the market's route from SetUp still answers 200, so one good reply
    // of the two must not be enough to open the detail.
    server.route(kProposalPath, Route(404, {}, R"({"code":"MK9"})", "application/json"));
    showMessageOfType(4);
    // A toast may already exist, so the wait below is for a different object, not merely for a
    // toast to be there.
    const auto before = ToastView::currentToast();
    ASSERT_TRUE(tapMessage());
    ASSERT_TRUE(pumpUntil([&] { return ToastView::currentToast() && ToastView::currentToast() != before; }));
    settle();
    // The expected text comes from marketsErrorMessage itself, given the opener's own error with
    // code 0. The reply's "MK9" plays no part in building it.
    EXPECT_TRUE(UIDriver(ToastView::currentToast())
                    .findByText(marketsErrorMessage(fnd::Error("Impossbile mostrare proposta di scambio", 0))));
    EXPECT_EQ(top(), screen);
    EXPECT_EQ(navigation->presentedViewController(), nullptr);
    EXPECT_EQ(overlayCount(), 0);
}

} // namespace
} // namespace drovo::test
