// The announcements centre as a person uses it: the rows with their unread
// marker, a tap that marks the message read on the server and opens the
// sealed-bid purchase it names, the pull, the menu (settings, mark all) and
// the overlay that never stays up.
#include <gtest/gtest.h>

#include "AnnouncementsTestSupport.hpp"
#include "CommunicationsTestSupport.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Communications/Announcements/AnnouncementsCenterCell.hpp"
#include "Core/Scenes/Communications/Announcements/AnnouncementsCenterController.hpp"
#include "Core/Scenes/Communications/Announcements/AnnouncementsCenterSettingsController.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/Movements/MarketsPlaySealedBidMovementDetailController.hpp"
#include "Core/Scenes/Shared/Communications/AnnouncementRecords.hpp"
#include "Core/View/Components/Feedback/ToastView.hpp"
#include "Core/ViewControllers/BottomMenu/LegacyBottomMenuController.hpp"
#include "Platform/Foundation/TimeZone.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/NavigationItem.hpp"
#include "Platform/UI/RefreshControl.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo::test {
namespace {

// The server reads the path decoded; the market "M 1" travels as "M%201".
const std::string kDetailPath = "/ms/market/v1/sealedbid/purchases/detail/A/M 1/12/20240301120000";
// A purchase of player 12 by team 120 for 30, with a losing bid of 20 from team 121. The screen is
// expected to show 30 as the winning bid.
const std::string kDetailJson =
    R"({"sealedBidEnvelope":{"rndid":"R1","id":"E1","pid":12,"tid":120,"cost":30,"eDate":"20240301120000","status":1},)"
    R"("sealedBids":[{"tid":120,"cost":30},{"tid":121,"cost":20}]})";

// Each test routes a list, shows the inbox through show() and then taps rows or the menu. Results
// are read from three places: the cells on the screen, the requests the server recorded, and the
// controller on top of the navigation stack. The screen is held here as a shared pointer, so a
// test that needs the inbox to go away must reset it as well as pop it.
class AnnouncementsCenterTest : public CommunicationsTest {
protected:
    static constexpr const char* listPath = "/v1_messaggi/lista";
    static constexpr const char* readPath = "/v1_messaggi/Leggi";

    void SetUp() override {
        CommunicationsTest::SetUp();
        // The rows print a time of day, so the zone is fixed to keep the expected text the same on
        // every machine.
        fnd::TimeZone::setCurrent(fnd::TimeZone::utc());
        // One route answers both the POST for a single message and the PUT for all of them, since
        // they share this path.
        server.route(readPath, Route(200, {}, communicationsFlagJson(true), "application/json"));
    }
    void TearDown() override {
        // Drops the pinned zone so that later tests in the process do not inherit it.
        fnd::TimeZone::setCurrent(std::nullopt);
        // The inbox is released before the base class takes down what it was running on.
        screen.reset();
        CommunicationsTest::TearDown();
    }
    // Replaces the list reply as a whole, so calling it again before a pull changes what the
    // reload brings.
    void routeList(const std::vector<AnnouncementWire>& wires) {
        std::vector<std::string> items;
        for (const auto& wire : wires) items.push_back(announcementJson(wire));
        server.route(listPath, Route(200, {}, announcementsListJson(items), "application/json"));
    }
    // Pushes a new inbox and waits until it has the expected rows and the overlay has gone. With 0
    // rows the count already matches before the reply, so the wait then rests on the overlay
    // alone. A failed ASSERT leaves this helper but not the test that called it.
    void show(std::size_t rows) {
        screen = AnnouncementsCenterController::make();
        navigation->pushViewController(screen, false);
        settle();
        ASSERT_TRUE(pumpUntil([&] { return screen->announcements().size() == rows && overlayCount() == 0; }))
            << screen->announcements().size();
        settle();
    }
    std::shared_ptr<ui::TableView> table() const { return driver().find<ui::TableView>("AnnouncementsCenter.table"); }
    std::shared_ptr<AnnouncementsCenterCell> cellAt(int row) const {
        return std::dynamic_pointer_cast<AnnouncementsCenterCell>(table()->cellForRow({0, row}));
    }
    // Despite its name, isReadView is the marker of an unread message: visible when unread, hidden
    // when read. Marker and background must agree, so a cell with only one of them updated counts
    // as neither unread nor read.
    static bool looksUnread(const AnnouncementsCenterCell& cell) {
        return !cell.isReadView.lock()->isHidden() &&
               cell.contentView()->backgroundColor() == ui::Color(242 / 255.0, 248 / 255.0, 1.0);
    }
    static bool looksRead(const AnnouncementsCenterCell& cell) {
        return cell.isReadView.lock()->isHidden() && cell.contentView()->backgroundColor() == ui::Color::white();
    }
    std::vector<RecordedRequest> readRequests() const { return requestsTo(readPath); }
    // Lists what the server received, one request to a line, as the message for a wait that ran
    // out.
    std::string sentPaths() const {
        std::string out;
        for (const auto& request : server.requests()) out += request.method + " " + request.path + "?" + request.query + "\n";
        return out;
    }
    // Taps the single bar button and returns the identifiers of the menu's items in row order. The
    // menu is left open so that the caller can tap a row in it. If something else or nothing was
    // presented, the list is empty and the caller's comparison fails.
    std::vector<std::string> openMenu() {
        EXPECT_EQ(screen->navigationItem().rightBarButtonItems.size(), 1u);
        EXPECT_TRUE(screen->navigationItem().rightBarButtonItems.at(0)->tap());
        settle(0.5);
        auto menu = std::dynamic_pointer_cast<LegacyBottomMenuController>(navigation->presentedViewController());
        std::vector<std::string> identifiers;
        if (menu)
            for (const auto& item : menu->dataModel) identifiers.push_back(item->bottomMenuItemIdentifier());
        return identifiers;
    }
    // Takes the first label found inside the current toast. No toast, no label and a label without
    // text all give an empty string.
    static std::string newToastText() {
        auto box = ToastView::currentToast();
        if (!box) return {};
        auto labels = UIDriver(box).findAll([](const ui::View& v) { return dynamic_cast<const ui::Label*>(&v) != nullptr; });
        return labels.empty() ? std::string() : std::dynamic_pointer_cast<ui::Label>(labels.front())->text().value_or("");
    }
    // An unread message of type 11, the kind that opens a purchase. The "+12" is read as player
    // 12: it fills the placeholder in the text and becomes the "12" in the detail path.
    static AnnouncementWire sealedBid(const std::string& key) {
        AnnouncementWire wire;
        wire.type = 11;
        wire.read = 0;
        wire.key = key;
        wire.playersId = "+12";
        wire.message = "Busta per {IdCalciatori}";
        return wire;
    }

    std::shared_ptr<AnnouncementsCenterController> screen;
};

TEST_F(AnnouncementsCenterTest, RowsShowTheTextTheTimeAndWhetherTheyWereRead) {
    storeAnnouncementPlayer(12, "Barella");
    AnnouncementWire read;
    read.read = 1;
    read.message = "Benvenuto in {IdLega}";
    // Registered before the rows are built, so that the cell finds an image under the name it asks
    // for.
    ui::Image::registerNamed("icon_envelope_market", {40, 40});
    routeList({sealedBid("k"), read});
    show(2);
    EXPECT_EQ(table()->alpha(), 1);
    EXPECT_EQ(driver().find("AnnouncementsCenter.noData")->alpha(), 0);
    auto first = cellAt(0);
    EXPECT_EQ(first->announcementLabel.lock()->text(), "Busta per Barella");
    EXPECT_EQ(first->dateLabel.lock()->text(), "01/03/2024 23:30:00");
    EXPECT_TRUE(looksUnread(*first));
    ASSERT_TRUE(first->announcementImage.lock()->image);
    EXPECT_EQ(first->announcementImage.lock()->image->name(), "icon_envelope_market");
    auto second = cellAt(1);
    EXPECT_EQ(second->announcementLabel.lock()->text(), "Benvenuto in Lega 12");
    EXPECT_TRUE(looksRead(*second));
    EXPECT_EQ(screen->navigationItem().rightBarButtonItems.size(), 1u);
}

TEST_F(AnnouncementsCenterTest, TappingAnUnreadSealedBidMarksItReadAndOpensThePurchase) {
    storeAnnouncementPlayer(12, "Barella");
    // The key holds a space and an ampersand on purpose: it must travel as "a%20b%26c", since a
    // bare ampersand would end the value after "a b".
    routeList({sealedBid("a b&c")});
    server.route(kDetailPath, Route(200, {}, kDetailJson, "application/json"));
    show(1);

    ASSERT_TRUE(table()->tapRow({0, 0}));
    // Looked at straight after the tap, with no waiting in between, so the row cannot be relying
    // on the server's answer.
    EXPECT_TRUE(looksRead(*cellAt(0))) << "read at once on the screen";
    EXPECT_EQ(overlayCount(), 1) << "the overlay while the purchase loads";
    ASSERT_TRUE(pumpUntil([&] {
        return std::dynamic_pointer_cast<MarketsPlaySealedBidMovementDetailController>(top()) != nullptr;
    })) << sentPaths();
    settle();
    EXPECT_EQ(overlayCount(), 0);

    auto reads = readRequests();
    ASSERT_EQ(reads.size(), 1u);
    EXPECT_EQ(reads[0].method, "POST");
    EXPECT_EQ(reads[0].query, "key=a%20b%26c");
    // The key travels in the query alone; the body stays empty.
    EXPECT_EQ(reads[0].body, "");
    auto detail = requestsTo(kDetailPath);
    ASSERT_EQ(detail.size(), 1u);
    EXPECT_EQ(detail[0].method, "GET");
    EXPECT_EQ(driver().text("MarketsPlaySealedBidMovementDetail.player"), "Barella");
    EXPECT_EQ(driver().text("MarketsPlaySealedBidMovementDetail.winningBid"), "30");
    EXPECT_EQ(driver().text("MarketsPlaySealedBidMovementDetail.summary"), "Riepilogo offerte");

    // Back in the inbox the row stays read; a second tap sends no mark.
    navigation->popViewController(false);
    settle();
    ASSERT_EQ(top(), screen);
    ASSERT_TRUE(table()->tapRow({0, 0}));
    // Waiting for the second purchase request proves that the tap was handled, so the count of
    // marks below is not simply taken too early.
    ASSERT_TRUE(pumpUntil([&] { return requestsTo(kDetailPath).size() == 2; }));
    settle();
    EXPECT_EQ(readRequests().size(), 1u);
}

TEST_F(AnnouncementsCenterTest, LeavingWhileThePurchaseLoadsTakesTheOverlayDown) {
    storeAnnouncementPlayer(12, "Barella");
    routeList({sealedBid("k")});
    Route slow(200, {}, kDetailJson, "application/json");
    // The delay leaves time to leave the inbox while the purchase is still on its way.
    slow.delaySeconds = 0.3;
    server.route(kDetailPath, slow);
    show(1);
    ASSERT_TRUE(table()->tapRow({0, 0}));
    EXPECT_EQ(overlayCount(), 1);
    navigation->popViewController(false);
    // The pop drops the stack's hold on the inbox and this drops the test's own, so the fixture
    // does not keep it alive when the reply comes.
    screen.reset();
    settle();
    EXPECT_EQ(overlayCount(), 0) << "the overlay left with the inbox";
    ASSERT_TRUE(pumpUntil([&] { return requestsTo(kDetailPath).size() == 1; })) << sentPaths();
    // The condition is never true, so this simply runs the loop for 0.6 seconds, twice the reply's
    // delay, to give the late purchase every chance to open something.
    pumpUntil([] { return false; }, 0.6);
    settle();
    EXPECT_EQ(top(), home) << "a late purchase opens nothing";
    EXPECT_EQ(overlayCount(), 0);
}

TEST_F(AnnouncementsCenterTest, APlayerThatIsNoNumberAsksForPlayerZeroAndAMissingPurchaseToasts) {
    AnnouncementWire wire = sealedBid("k");
    // "abc" cannot be read as a number, and the request goes out with 0 in the player's place
    // instead of being dropped.
    wire.playersId = "abc";
    routeList({wire});
    const std::string path = "/ms/market/v1/sealedbid/purchases/detail/A/M 1/0/20240301120000";
    // The request itself succeeds with 200; the toast comes from the missing sealedBidEnvelope.
    server.route(path, Route(200, {}, R"({"sealedBids":[]})", "application/json"));
    show(1);
    ASSERT_TRUE(table()->tapRow({0, 0}));
    ASSERT_TRUE(pumpUntil([&] { return ToastView::currentToast() != nullptr; })) << sentPaths();
    EXPECT_EQ(requestsTo(path).size(), 1u);
    EXPECT_EQ(top(), screen) << "a record without its envelope opens nothing";
    settle();
    EXPECT_EQ(overlayCount(), 0);
}

TEST_F(AnnouncementsCenterTest, AFailedPurchaseToastsAndKeepsTheInbox) {
    storeAnnouncementPlayer(12, "Barella");
    routeList({sealedBid("k")});
    server.route(kDetailPath, Route(404, {}, R"({"code":"MK9"})", "application/json"));
    show(1);
    ASSERT_TRUE(table()->tapRow({0, 0}));
    // The 404 ends in a toast that has text, and the overlay that the tap put up comes down again.
    ASSERT_TRUE(pumpUntil([&] { return ToastView::currentToast() != nullptr; }));
    EXPECT_FALSE(newToastText().empty());
    EXPECT_EQ(top(), screen);
    settle();
    EXPECT_EQ(overlayCount(), 0);
}

TEST_F(AnnouncementsCenterTest, KindsThatOpenNothingOnlyMarkTheMessageRead) {
    AnnouncementWire read;
    read.read = 1;
    read.key = "r";
    AnnouncementWire unread;
    // Type 8 opens no screen, so its tap shows no overlay and leaves the inbox on top; the mark is
    // the only request it causes.
    unread.type = 8;
    unread.key = "u";
    routeList({read, unread});
    show(2);
    ASSERT_TRUE(table()->tapRow({0, 0}));
    // Gives a mark time to reach the server before its absence is checked.
    settle();
    EXPECT_TRUE(readRequests().empty()) << "a read message is not marked again";
    ASSERT_TRUE(table()->tapRow({0, 1}));
    EXPECT_EQ(overlayCount(), 0);
    ASSERT_TRUE(pumpUntil([&] { return readRequests().size() == 1; }));
    settle();
    EXPECT_EQ(readRequests()[0].query, "key=u");
    EXPECT_TRUE(looksRead(*cellAt(1)));
    EXPECT_EQ(top(), screen);
    EXPECT_EQ(ToastView::currentToast(), nullptr);
}

TEST_F(AnnouncementsCenterTest, AnEmptyInboxShowsItsViewAndTheMenuOnlyOffersTheSettings) {
    // The reply succeeds but has no data at all, which counts as an empty inbox and not as an
    // error.
    server.route(listPath, Route(200, {}, R"({"success":true,"update":true})", "application/json"));
    show(0);
    // show(0) can return before the empty view has appeared, so its alpha is waited for
    // separately.
    ASSERT_TRUE(pumpUntil([&] { return driver().find("AnnouncementsCenter.noData")->alpha() == 1; }));
    EXPECT_EQ(table()->alpha(), 0);
    // With no messages there is nothing to mark, so "markAsRead" is left out.
    EXPECT_EQ(openMenu(), (std::vector<std::string>{"settings"}));
    // The settings' own load fails here, and the screen must still open.
    server.route("/v1_messaggi/config", Route(500, {}, "", "application/json"));
    ASSERT_TRUE(driver().find<ui::TableView>("BottomMenu.table")->tapRow({0, 0}));
    settle();
    EXPECT_TRUE(std::dynamic_pointer_cast<AnnouncementsCenterSettingsController>(top()));
}

TEST_F(AnnouncementsCenterTest, APullReloadsWithoutTheOverlayAndAFailureKeepsTheRows) {
    AnnouncementWire one;
    one.message = "Uno";
    routeList({one});
    show(1);
    // The route is changed only after the first load, so the failure falls on the pull.
    server.route(listPath, Route(500, {}, R"({"success":false})", "application/json"));
    ASSERT_TRUE(screen->refreshControl->pull());
    EXPECT_EQ(overlayCount(), 0);
    ASSERT_TRUE(pumpUntil([&] { return !screen->refreshControl->isRefreshing(); }));
    settle(0.2);
    // This error appears in the older toast, which toastText() reads; newToastText() looks at
    // ToastView.
    EXPECT_FALSE(toastText().empty()) << "the older error toast";
    EXPECT_EQ(screen->announcements().size(), 1u);
    EXPECT_EQ(cellAt(0)->announcementLabel.lock()->text(), "Uno");

    AnnouncementWire two;
    two.message = "Due";
    routeList({one, two});
    ASSERT_TRUE(screen->refreshControl->pull());
    ASSERT_TRUE(pumpUntil([&] { return screen->announcements().size() == 2; }));
    EXPECT_FALSE(screen->refreshControl->isRefreshing());
    // The first load, the failed pull and the good pull make three.
    EXPECT_EQ(requestsTo(listPath).size(), 3u);
}

TEST_F(AnnouncementsCenterTest, MarkingAllTurnsEveryRowReadAndSaysSo) {
    AnnouncementWire a, b, c;
    a.key = "1";
    b.key = "2";
    c.key = "3";
    routeList({a, b, c});
    show(3);
    EXPECT_EQ(openMenu(), (std::vector<std::string>{"settings", "markAsRead"}));
    // Row 1 is "markAsRead", the second identifier checked above.
    ASSERT_TRUE(driver().find<ui::TableView>("BottomMenu.table")->tapRow({0, 1}));
    settle(0.5);
    ASSERT_TRUE(pumpUntil([&] { return ToastView::currentToast() != nullptr; }));
    EXPECT_EQ(newToastText(), localizedString("marked_all_as_read"));
    for (int row = 0; row < 3; ++row) EXPECT_TRUE(looksRead(*cellAt(row))) << row;
    auto reads = readRequests();
    // One PUT without a key covers all three messages; no request is sent per row.
    ASSERT_EQ(reads.size(), 1u);
    EXPECT_EQ(reads[0].method, "PUT");
    EXPECT_EQ(reads[0].query, "");
    settle();
    EXPECT_EQ(overlayCount(), 0);
}

} // namespace
} // namespace drovo::test
