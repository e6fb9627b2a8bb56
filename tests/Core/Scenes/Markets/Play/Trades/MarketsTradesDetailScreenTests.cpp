// An existing proposal's detail as a person uses it, opened by the market's
// route over a loopback server: what each team sees by status, the sender's
// delete asked first (cancel sends nothing, a refusal toasts and stays), an
// accept that toasts, reloads the teams and closes after the toast by device;
// a received one's answers in sight as it opens on a phone.
#include <gtest/gtest.h>

#include "Core/Scenes/Markets/List/MarketsErrorMessage.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsTradesDetailScreenSupport.hpp"
#include "Core/Scenes/Markets/Play/Trades/Proposal/MarketsPlayTradesProposalDetailController.hpp"
#include "Core/View/Components/Feedback/ToastView.hpp"
#include "Core/View/Components/Labels/LabelLarge.hpp"
#include "Core/View/Components/Labels/TitleMedium.hpp"
#include "Core/View/Components/Popups/GenericStyleablePopupController.hpp"
#include "Platform/UI/CollectionView.hpp"

namespace drovo::test {
namespace {

// Opens proposal p7 through the market's route, acts on the screen by identifier and checks the
// views, the requests and the toasts that result. The show helper builds the proposal and leaves
// its controller in detail, which the other helpers read, so it has to run before them. Answers
// and deletes go to this one path, whose last part must match the id set in proposal(); the tests
// tell them apart by HTTP method. Where a toast is expected, the current one is noted before the
// tap so that a new one can be recognised.
constexpr const char* actionPath = "v1/trades/action/proposal/A/m1/p7";
using S = MarketsPlayTradesProposalStatus;

class MarketsTradesDetailScreen : public MarketsTradesDetailScreenTest {
protected:
    // Teams and players are read back from the stored league, so their ids must have been stored
    // by SetUp. Requested players and offered credits keep their defaults, which leaves the
    // receiving side with 3 credits and no players.
    MarketsPlayTradesProposal proposal(std::int64_t sender, std::int64_t receiver, S status) const {
        MarketsPlayTradesProposal p;
        p.id = "p7";
        p.senderTeam = team(sender);
        p.receiverTeam = team(receiver);
        p.playersOffered = {player(10), player(12)};
        p.creditsRequested = 3;
        p.status = status;
        return p;
    }
    // The assertion returns from this helper, not from the calling test; it keeps the layout from
    // running on a null controller.
    void show(std::int64_t sender, std::int64_t receiver, S status) {
        open(MarketsPlayTradesRoute::proposalDetail(proposal(sender, receiver, status)));
        ASSERT_TRUE(detail);
        detail->view()->layoutIfNeeded();
    }
    std::shared_ptr<ui::Button> rejectButton() const { return detail->rejectProposalButton.lock(); }
    // Follows the chain of presented controllers to the topmost one, so it works whether the
    // detail was pushed or presented. The result is null when that controller is not the popup,
    // which is how a dismissed confirmation is detected.
    std::shared_ptr<GenericStyleablePopupController> confirmation() const {
        auto top = std::static_pointer_cast<ui::ViewController>(navigation);
        while (top->presentedViewController()) top = top->presentedViewController();
        return std::dynamic_pointer_cast<GenericStyleablePopupController>(top);
    }
    // Adds one for each request whose method matches, over everything recorded on the path so far,
    // so counts accumulate within a test.
    std::size_t sent(const std::string& method) const {
        std::size_t count = 0;
        for (const auto& r : requestsTo(actionPath)) count += r.method == method;
        return count;
    }
    // Compares with the toast noted before the action, because an earlier one may still be
    // current. Holding that pointer also keeps its address from being reused by a new toast.
    bool waitForNewToast(const std::shared_ptr<ui::View>& before) {
        // The confirmation's action runs once the popup has gone.
        return pumpUntil([&] {
            settle(0.2);
            return ToastView::currentToast() && ToastView::currentToast() != before;
        });
    }
};

TEST_F(MarketsTradesDetailScreen, WhoLooksAndTheStatusDecideTheBannerAndTheButtons) {
    struct Case {
        const char* name;
        std::int64_t sender, receiver;
        S status;
        std::string banner; // empty: hidden
        bool accept, reject;
        std::string rejectTitle;
    };
    // Team 7 is the user's: as receiver it may accept or reject, as sender it may only delete, and
    // in a proposal between 40 and 50 it just sees the waiting banner. Once rejected, even its own
    // received proposal offers no buttons.
    const Case cases[] = {
        {"the receiver of an open one", 40, 7, S::open, "", true, true, "Rifiuta"},
        {"the sender of an open one", 7, 40, S::open, "In attesa di risposta", false, true, "Elimina proposta"},
        {"a third team", 40, 50, S::open, "In attesa di risposta", false, false, ""},
        {"a rejected one", 40, 7, S::rejected, "Proposta rifiutata", false, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        show(c.sender, c.receiver, c.status);
        EXPECT_EQ(detail->screenName(), "mkt_tra_trade_detail");
        EXPECT_EQ(isShown(detail->stateViewContainer.lock()), !c.banner.empty());
        if (!c.banner.empty()) {
            EXPECT_EQ(*detail->stateLabel.lock()->text(), c.banner);
        }
        EXPECT_EQ(isShown(detail->acceptProposalButton.lock()), c.accept);
        EXPECT_EQ(isShown(rejectButton()), c.reject);
        if (c.reject) {
            EXPECT_EQ(rejectButton()->currentTitle().value_or(""), c.rejectTitle);
        }
        if (c.accept) {
            // SetUp registers "Accetta proposta" for this button, yet the title shown is the
            // shorter one.
            EXPECT_EQ(detail->acceptProposalButton.lock()->currentTitle().value_or(""), "Accetta") << "whatever it was given";
        }
        EXPECT_FALSE(isShown(detail->sendProposalButtonContainer.lock()));
        // Both sides read-only: the players without an add cell, the stored credits.
        auto players = side(true)->playersView.lock()->collectionView.lock();
        ASSERT_EQ(players->numberOfSections(), 1);
        // Players 10 and 12 make two items; an add cell would make three.
        EXPECT_EQ(players->numberOfItems(0), 2);
        EXPECT_FALSE(isShown(side(false)->playersViewContainer.lock()));
        EXPECT_EQ(*credits(false)->creditsLabel.lock()->text(), "3");
        // The stack is created once and reused, so each case must return to the root and drop its
        // controller before the next one opens.
        navigation->popToRootViewController(false);
        detail.reset();
        settle();
    }
}

// Players and credits on both sides, at a phone's size: the answers stand
// on the screen as it opens, under both sides, no gap left where the parts
// a stored proposal hides (the banner, "Seleziona") would be.
TEST_F(MarketsTradesDetailScreen, AReceivedProposalShowsItsAnswersAsItOpensOnAPhone) {
    // Fills the two fields that proposal() leaves alone, so both sides carry players and credits
    // and push the buttons as low as possible for this data.
    auto received = proposal(40, 7, S::open);
    received.playersRequested = {player(11)};
    received.creditsOffered = 5;
    open(MarketsPlayTradesRoute::proposalDetail(received));
    ASSERT_TRUE(detail);
    // Lays out from the window down, since the positions compared below depend on every ancestor's
    // frame.
    window->layoutIfNeeded();
    auto scroll = detail->scrollView.lock();
    ASSERT_TRUE(scroll);
    // Puts views with different parents into one coordinate space, so their edges can be compared
    // directly.
    const auto inWindow = [](const ui::View& v) { return ui::Rect{v.convertToWindow({0, 0}), v.bounds().size}; };
    const auto visible = inWindow(*scroll);
    EXPECT_EQ(scroll->contentOffset().y, 0);
    // Both buttons are cast to the base view because a braced list needs a single element type.
    for (const auto& button : {std::static_pointer_cast<ui::View>(detail->acceptProposalButton.lock()),
                               std::static_pointer_cast<ui::View>(rejectButton())}) {
        ASSERT_TRUE(isShown(button));
        const auto box = inWindow(*button);
        // One point of slack absorbs rounding: with the side ending at 600, a button starting at
        // 599.5 passes and one at 598 fails.
        EXPECT_GE(box.minY(), inWindow(*side(false)).maxY() - 1) << "under the receiving side";
        EXPECT_LE(box.maxY(), visible.maxY()) << "seen without scrolling";
    }
    for (bool sender : {true, false}) {
        SCOPED_TRACE(sender ? "sender" : "receiver");
        const auto caption = side(sender)->playersViewDescriptionLabel.lock();
        const auto players = side(sender)->playersView.lock()->collectionViewContainer.lock();
        ASSERT_TRUE(isShown(players));
        EXPECT_LE(inWindow(*players).minY() - inWindow(*caption).maxY(), 8) << "the players right under their caption";
    }
    EXPECT_LE(inWindow(*side(true)).minY() - visible.minY(), 8) << "no band for the hidden banner";
}

TEST_F(MarketsTradesDetailScreen, TheSendersDeleteAsksFirstAndARefusalToastsAndStays) {
    // The refusal is in the body: the status is 200, but "false" must still lead to the generic
    // error toast.
    answer(actionPath, 200, "false");
    show(7, 40, S::open);
    // The reject button doubles as the sender's delete, so this identifier serves both roles.
    ASSERT_TRUE(screen().tap("MarketsPlayTradesProposalDetailController.rejectProposalButton"));
    settle();
    auto popup = confirmation();
    ASSERT_TRUE(popup) << "the delete asks first";
    EXPECT_TRUE(UIDriver(popup).findByText("Sei sicuro di voler eliminare questo scambio?"));
    EXPECT_TRUE(UIDriver(popup).findByText("Attenzione"));
    ASSERT_TRUE(UIDriver(popup).tap("Annulla"));
    settle();
    EXPECT_FALSE(confirmation());
    EXPECT_EQ(sent("DELETE"), 0u) << "cancelling sends nothing";
    EXPECT_EQ(sent("PUT"), 0u) << "never a reject";

    ASSERT_TRUE(screen().tap("MarketsPlayTradesProposalDetailController.rejectProposalButton"));
    settle();
    ASSERT_TRUE(confirmation());
    const auto before = ToastView::currentToast();
    ASSERT_TRUE(UIDriver(confirmation()).tap("Elimina"));
    ASSERT_TRUE(waitForNewToast(before));
    EXPECT_EQ(sent("DELETE"), 1u);
    EXPECT_EQ(toastText(), marketsErrorMessage(fnd::Error("Errore Generico", 1001)));
    // An accepted proposal closes its screen after the toast, so this wait leaves time for such a
    // close before checking that none happened.
    settle(10);
    EXPECT_EQ(shownDetail(), detail) << "a refusal keeps the screen";
    EXPECT_TRUE(rejectButton()->isEnabled());
}

TEST_F(MarketsTradesDetailScreen, AnAcceptToastsReloadsTheTeamsAndClosesAfterTheToastByDevice) {
    answer(actionPath, 200, R"({"id":"p7","status":4})");
    for (bool tablet : {false, true}) {
        SCOPED_TRACE(tablet ? "tablet" : "phone");
        if (tablet) useTablet();
        show(40, 7, S::open);
        // The first round pushes onto the stack; the second, after useTablet, presents a separate
        // navigation controller over the same stack.
        EXPECT_EQ(tablet, navigation->presentedViewController() != nullptr) << "pushed on a phone, its own stack elsewhere";
        // Used as an index into the recorded requests: with 12 recorded so far, the scan below
        // starts at element 12 and skips the traffic of opening the screen and of the previous
        // round.
        const auto teamsBefore = server.requestCount();
        const auto before = ToastView::currentToast();
        ASSERT_TRUE(screen().tap("MarketsPlayTradesProposalDetailController.acceptProposalButton"));
        // Checked before any settle, while the answer has yet to be handled.
        EXPECT_FALSE(detail->acceptProposalButton.lock()->isEnabled()) << "disabled while it runs";
        ASSERT_TRUE(waitForNewToast(before));
        EXPECT_EQ(toastText(), "Fatto");
        EXPECT_EQ(shownDetail(), detail) << "the screen waits for the toast";
        std::weak_ptr<MarketsPlayTradesProposalDetailController> shown = detail;
        // The fixture's own strong reference has to go first; otherwise the weak pointer could not
        // expire and the wait below would never succeed.
        detail.reset();
        ASSERT_TRUE(pumpUntil([&] {
            settle(1);
            return shown.expired();
        })) << "closed once the toast has gone";
        // Both ways of closing must end on the first screen with nothing presented, which is also
        // the state the tablet round starts from.
        EXPECT_EQ(navigation->topViewController(), below);
        EXPECT_EQ(navigation->presentedViewController(), nullptr);
        bool reloaded = false;
        const auto requests = server.requests();
        for (std::size_t i = teamsBefore; i < requests.size(); ++i)
            reloaded = reloaded || requests[i].path.ends_with("v1_lega/squadre");
        EXPECT_TRUE(reloaded) << "the league's teams reload after the exchange";
    }
}

} // namespace
} // namespace drovo::test
