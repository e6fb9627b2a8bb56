// The inbox's market messages as a person taps them: a closed smart auction
// opens its detail over the inbox, a hidden-releases market opens the
// market's module on the inbox's stack; a failed request toasts and opens
// nothing; the overlay never stays up.
#include <gtest/gtest.h>

#include "AnnouncementsTestSupport.hpp"
#include "CommunicationsTestSupport.hpp"
#include "Core/Scenes/Communications/Announcements/AnnouncementsCenterController.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Movements/MarketsPlaySmartAuctionAuctionDetail.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Movements/MarketsPlaySmartAuctionMovementsAuctionDetailController.hpp"
#include "Core/Scenes/Markets/Play/TabBar/MarketsPlayTabBarController.hpp"
#include "Core/Scenes/Shared/Communications/AnnouncementRecords.hpp"
#include "Core/View/Components/Feedback/ToastView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo::test {
namespace {

// The server reads the paths decoded; the market "M 1" travels as "M%201".
const std::string kAuctionPath = "/ms/market/v1/smartauction/action/closed/detail/A/M 1/A1";
// Type 9 messages ask for this path, which ends at the market; the path for type 10 goes on to the
// auction "A1".
const std::string kHiddenReleasesPath = "/ms/market/v1/hiddenrelease/action/A/M 1";

// Each test shows an inbox with a single message of a market kind and taps it. What follows is
// judged by where the result appears: a detail is presented and leaves the stack alone, while a
// market is pushed and changes top().
class AnnouncementsMarketOpenersTest : public CommunicationsTest {
protected:
    void SetUp() override {
        CommunicationsTest::SetUp();
        server.route("/v1_messaggi/Leggi", Route(200, {}, communicationsFlagJson(true), "application/json"));
    }
    void TearDown() override {
        // A test may end with the auction detail still presented over the stack, so it is
        // dismissed before the inbox is released.
        if (navigation && navigation->presentedViewController()) navigation->dismiss(false);
        screen.reset();
        CommunicationsTest::TearDown();
    }
    // An inbox of one read message of that kind, shown and loaded.
    void showMessageOfType(int type) {
        AnnouncementWire wire;
        wire.type = type;
        // The message is already read, so a tap sends no mark and the market request is the one to
        // follow.
        wire.read = 1;
        server.route("/v1_messaggi/lista", Route(200, {}, announcementsListJson({announcementJson(wire)}), "application/json"));
        screen = AnnouncementsCenterController::make();
        navigation->pushViewController(screen, false);
        settle();
        // Waiting for the overlay to go as well means that an overlay seen after the tap belongs
        // to the market request and not to the list's load.
        ASSERT_TRUE(pumpUntil([&] { return screen->announcements().size() == 1 && overlayCount() == 0; }));
        settle();
    }
    // Gives false when the table is not found, so the caller's ASSERT reports it instead of a null
    // pointer being used.
    bool tapMessage() const {
        auto table = driver().find<ui::TableView>("AnnouncementsCenter.table");
        return table && table->tapRow({0, 0});
    }

    std::shared_ptr<AnnouncementsCenterController> screen;
};

TEST_F(AnnouncementsMarketOpenersTest, AClosedSmartAuctionOpensItsDetailOverTheInbox) {
    storeAnnouncementPlayer(12, "Barella");
    server.route(kAuctionPath,
                 Route(200, {}, R"({"auct":{"id":"A1","pid":12,"tid":120,"cost":30},"bids":[{"tid":120,"cost":30}]})",
                       "application/json"));
    showMessageOfType(10);

    ASSERT_TRUE(tapMessage());
    // Checked before the loop runs again, while the reply cannot yet have been handled.
    EXPECT_EQ(overlayCount(), 1) << "the overlay while the auction loads";
    ASSERT_TRUE(pumpUntil([&] { return navigation->presentedViewController() != nullptr; }));
    settle();
    EXPECT_EQ(overlayCount(), 0);
    auto detail =
        std::dynamic_pointer_cast<MarketsPlaySmartAuctionMovementsAuctionDetailController>(navigation->presentedViewController());
    ASSERT_TRUE(detail) << "presented, not pushed";
    // Presenting leaves the navigation stack as it was, so the inbox is still its top controller.
    EXPECT_EQ(top(), screen);
    EXPECT_EQ(detail->modalPresentationStyle, ui::ModalPresentationStyle::overFullScreen);
    // The reply carries only the player's id, 12; the name comes from the player stored at the
    // start of the test.
    EXPECT_EQ(detail->tableHeaderView->playerNameLabel->text(), "Barella");
    const auto sent = requestsTo(kAuctionPath);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "GET");
}

TEST_F(AnnouncementsMarketOpenersTest, AHiddenReleasesMarketOpensTheMarketOnTheInboxsStack) {
    server.route(kHiddenReleasesPath,
                 Route(200, {},
                       R"({"mkt":{"id":"M 1","divis":"A","meDat":"209912312359","mLabl":{"title":"Svincoli segreti"}},)"
                       R"("budg":50,"rmops":2})",
                       "application/json"));
    showMessageOfType(9);

    ASSERT_TRUE(tapMessage());
    EXPECT_EQ(overlayCount(), 1);
    // The module is pushed, so a change of top() is the sign that the reply was handled.
    ASSERT_TRUE(pumpUntil([&] { return top() != screen; }));
    settle();
    auto tabs = std::dynamic_pointer_cast<MarketsPlayTabBarController>(top());
    ASSERT_TRUE(tabs) << "the market's tab bar, pushed over the inbox";
    ASSERT_EQ(tabs->viewControllers().size(), 3u);
    EXPECT_EQ(tabs->viewControllers()[0]->tabBarItem().title, "Hub");
    EXPECT_EQ(navigation->viewControllers().size(), 3u) << "home, inbox, market";
    EXPECT_EQ(requestsTo(kHiddenReleasesPath).at(0).method, "GET");
    pumpUntil([&] { return overlayCount() == 0; });
    // Nothing is presented here, unlike the auction's detail.
    EXPECT_EQ(navigation->presentedViewController(), nullptr);
}

TEST_F(AnnouncementsMarketOpenersTest, AFailedMarketRequestToastsAndKeepsTheInbox) {
    // Both kinds run in one test, one after the other on the same navigation stack; the trace
    // names the type that failed.
    for (int type : {9, 10}) {
        SCOPED_TRACE(type);
        server.route(type == 9 ? kHiddenReleasesPath : kAuctionPath, Route(404, {}, R"({"code":"MK9"})", "application/json"));
        showMessageOfType(type);
        // The toast of the first round may still be up in the second. Remembering it makes the
        // wait below hold out for a new toast instead of accepting the old one.
        const auto before = ToastView::currentToast();
        ASSERT_TRUE(tapMessage());
        ASSERT_TRUE(pumpUntil([&] { return ToastView::currentToast() && ToastView::currentToast() != before; }));
        settle();
        EXPECT_EQ(top(), screen);
        EXPECT_EQ(navigation->presentedViewController(), nullptr);
        EXPECT_EQ(overlayCount(), 0);
        // Takes this round's inbox off the stack, so the next one is pushed over home again.
        navigation->popViewController(false);
        settle();
    }
}

} // namespace
} // namespace drovo::test
