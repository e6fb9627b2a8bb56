// The participants container and list, and the invitations tab, against the
// loopback server: pairing and order of the rows, the tabs only for the main
// administrator, sending, validating and sharing invitations.
#include <gtest/gtest.h>

#include "Core/ViewControllers/Popups/GenericConfirmPopupController.hpp"

#include "Core/Network/UnsettledWrite.hpp"
#include "Core/Scenes/League/Profile/InvitesController.hpp"
#include "Core/Scenes/League/Profile/Participant.hpp"
#include "Core/Scenes/League/Profile/ParticipantsController.hpp"
#include "Core/Scenes/League/Profile/ParticipantsListController.hpp"
#include "Core/ViewControllers/BottomMenu/BottomMenuCell.hpp"
#include "Core/ViewControllers/BottomMenu/BottomMenuController.hpp"
#include "Core/ViewControllers/WebView/WebViewController.hpp"
#include "Core/ViewControllers/WebView/WebViewViewModel.hpp"
#include "LeagueScreenTestSupport.hpp"
#include "Platform/Foundation/LocalizationTable.hpp"
#include "Platform/UI/ActivityViewController.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/GraphicsContext.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationItem.hpp"
#include "Platform/UI/TabSwipeController.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/Window.hpp"
#include "support/HeldRoute.hpp"

namespace drovo::test {
namespace {

// Checks how accepted invitations become rows of participants and how pending ones are sent,
// shared, resent and deleted. The pairing is tested on plain values built here, while the screens
// run against a loopback server whose routes a test sets before the action that needs them. What a
// screen did is read from the requests the server recorded, whose count grows through the whole
// test, and from the rows, the field and the toast. Waiting therefore comes in two parts: until
// the requests have arrived and the overlay is gone, then a settle so that animations end and
// frames are laid out.
AcceptedInvite acceptedInvite(std::int64_t user, std::int64_t team, const std::string& teamName, bool first,
                              bool superAdmin = false) {
    AcceptedInvite invite;
    invite.userId = user;
    invite.userName = "user" + std::to_string(user);
    invite.teamId = team;
    invite.teamName = teamName;
    invite.firstManager = first;
    invite.superAdmin = superAdmin;
    return invite;
}

// Flattens a row to the team's name, with "+" and the second manager's user name when there is
// one, as in "Zeta+user8". One comparison of lists then checks order, pairing and duplicates
// together, and a failure prints readably.
std::vector<std::string> participantRows(const std::vector<Participant>& rows) {
    std::vector<std::string> out;
    for (const auto& row : rows)
        out.push_back(row.firstParticipant.teamName +
                      (row.secondParticipant ? "+" + row.secondParticipant->userName : std::string()));
    return out;
}

// Names sort by character code, capitals before small letters, which gives Beta, Zeta, Zeta, alfa,
// zzz. Two of these are main administrators; Beta is the first of them and already leads, and zzz
// keeps its place at the end. User 3 joins alfa through team 10, and user 8 joins both Zeta rows
// through team 20. The input is in another order, so the result can't come from leaving it as it
// was.
TEST(ParticipantsPairing, FirstManagersWithTheirSecondInNameOrderTheMainAdministratorFirst) {
    const std::vector<AcceptedInvite> invites =
        {
            acceptedInvite(1, 10, "alfa", true),
            acceptedInvite(2, 20, "Zeta", true),
            acceptedInvite(3, 10, "alfa", false),
            acceptedInvite(4, 30, "orfano", false), // no first manager: no row
            acceptedInvite(5, 40, "zzz", true, true),
            acceptedInvite(6, 50, "Beta", true, true), // a second main administrator stays in place
            acceptedInvite(7, 20, "Zeta", true),       // same team twice: both rows, same second manager
            acceptedInvite(8, 20, "Zeta", false),
        };
    EXPECT_EQ(participantRows(buildParticipants(invites)),
              (std::vector<std::string>{"Beta", "Zeta+user8", "Zeta+user8", "alfa+user3", "zzz"}));
    EXPECT_TRUE(buildParticipants({}).empty());
}

// Three first managers with one administrator role each: anna is secondary, zeno has none and
// mario is the main one. They arrive as alfa, Zeta, Omega, the reverse of the order in which the
// list shows them.
const char* kParticipantsList = R"({"success":true,"update":true,"data":[
  {"id":1,"username":"anna","firstname":"A","lastname":"B","email":"a@x.it","id_squadra":10,"team":"alfa","shirt":"","crest":"a.png","admin":false,"adminSecondario":true,"main":true,"invite":1},
  {"id":2,"username":"zeno","firstname":"Z","lastname":"C","email":"z@x.it","id_squadra":20,"team":"Zeta","shirt":"","crest":"z.png","admin":false,"adminSecondario":false,"main":true,"invite":2},
  {"id":3,"username":"mario","firstname":"M","lastname":"R","email":"m@x.it","id_squadra":30,"team":"Omega","shirt":"","crest":"o.png","admin":true,"adminSecondario":false,"main":true,"invite":0}]})";

class ParticipantsScreenTest : public LeagueScreenTest {
protected:
    // Changes the stored login through the realm handle, not the screen. The test that needs the
    // role sets it before the screen is made, so the screen starts with it.
    void setSuperAdmin(bool value) {
        auto handle = realm();
        auto stored = RLM_Login::current(handle);
        RealmManager::updateFields(handle, [&] { stored->is_superadmin = value; });
    }
    // The routes must be in place before this call, since pushing the screen starts its requests.
    std::shared_ptr<ParticipantsController> showParticipants() {
        auto screen = std::make_shared<ParticipantsController>();
        navigation->pushViewController(screen, false);
        (void)pumpUntil([&] { return server.requestCount() > 0; });
        // The condition never holds, so this simply keeps pumping for the whole 0.3. The wait
        // before it ends as soon as a request has arrived, which is earlier than its reply being
        // handled.
        pumpUntil([] { return false; }, 0.3);
        settle();
        return screen;
    }
    // Reads the cells on screen from top to bottom and passes over those of another kind. Rows
    // scrolled out of view are not in the result, so it suits short lists.
    static std::vector<std::string> shownTeams(ui::TableView& table) {
        std::vector<std::string> names;
        for (const auto& cell : table.visibleCells()) {
            auto participants = std::dynamic_pointer_cast<ParticipantsCell>(cell);
            if (participants) names.push_back(participants->teamNameLabel.lock()->text().value_or(""));
        }
        return names;
    }
};

TEST_F(ParticipantsScreenTest, AMemberSeesTheListAloneInTheServersPairedOrder) {
    server.route("/v2_lega/invitiAccettati", Route(200, {}, kParticipantsList, "application/json"));
    auto screen = showParticipants();
    EXPECT_FALSE(screen->isSuperAdmin);
    EXPECT_FALSE(screen->tabs) << "no tabs for a member";
    auto table = driver().find<ui::TableView>("Participants.table");
    ASSERT_TRUE(table);
    EXPECT_EQ(shownTeams(*table), (std::vector<std::string>{"Omega", "Zeta", "alfa"}));
    auto first = std::dynamic_pointer_cast<ParticipantsCell>(table->visibleCells().front());
    EXPECT_EQ(first->adminImageView.lock()->image, ui::Image::named("super_admin.icon"));
    // Only the administrators show a badge; a plain member's row shows none.
    std::vector<bool> badges;
    // In row order: Omega's mario is the main administrator, Zeta's zeno has no role and alfa's
    // anna is secondary, which gives shown, hidden, shown.
    for (const auto& cell : table->visibleCells())
        if (auto row = std::dynamic_pointer_cast<ParticipantsCell>(cell))
            badges.push_back(!row->adminImageView.lock()->isHidden());
    EXPECT_EQ(badges, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(screen->navigationItem().rightBarButtonItems.size(), 1u) << "the gear item for everyone";
}

// A team's second manager reads as one: under the first manager's e-mail,
// after the caption that names him; a team without one shows neither.
TEST_F(ParticipantsScreenTest, ASecondManagerShowsUnderHisCaption) {
    // Three invitations for two teams: lia has "main" false and the same team id, 20, as zeno, so
    // she joins his row instead of getting her own.
    server.route("/v2_lega/invitiAccettati", Route(200, {}, R"({"success":true,"update":true,"data":[
  {"id":2,"username":"zeno","firstname":"Z","lastname":"C","email":"z@x.it","id_squadra":20,"team":"Zeta","shirt":"","crest":"z.png","admin":false,"adminSecondario":false,"main":true,"invite":2},
  {"id":4,"username":"lia","firstname":"L","lastname":"D","email":"l@x.it","id_squadra":20,"team":"Zeta","shirt":"","crest":"z.png","admin":false,"adminSecondario":false,"main":false,"invite":1},
  {"id":1,"username":"anna","firstname":"A","lastname":"B","email":"a@x.it","id_squadra":10,"team":"alfa","shirt":"","crest":"a.png","admin":false,"adminSecondario":false,"main":true,"invite":1}]})",
                                                   "application/json"));
    showParticipants();
    auto table = driver().find<ui::TableView>("Participants.table");
    ASSERT_TRUE(table);
    // Two rows from three invitations mean that the reply has been read and paired. The cells are
    // looked at only after that.
    ASSERT_TRUE(pumpUntil([&] { return table->numberOfRows(0) == 2; })) << table->numberOfRows(0);
    settle();
    struct Row {
        std::string team;
        bool withSecond;
    };
    for (const auto& expected : {Row{"Zeta", true}, Row{"alfa", false}}) {
        SCOPED_TRACE(expected.team);
        std::shared_ptr<ParticipantsCell> row;
        // The row is found by its team's name and not by its position, so this test does not
        // depend on the sorting.
        for (const auto& cell : table->visibleCells())
            if (auto p = std::dynamic_pointer_cast<ParticipantsCell>(cell);
                p && p->teamNameLabel.lock()->text().value_or("") == expected.team)
                row = p;
        ASSERT_TRUE(row) << testing::PrintToString(shownTeams(*table));
        UIDriver cell(row);
        auto caption = cell.find<ui::Label>("Participants.secondManagerCaption");
        auto name = cell.find<ui::Label>("Participants.secondManager");
        auto mail = cell.find<ui::Label>("Participants.mail");
        ASSERT_TRUE(caption && name && mail);
        // Walks up through the parents because a label inside a hidden container does not report
        // itself as hidden. The labels exist in both rows, so finding one says nothing about
        // whether a person sees it.
        const auto shown = [](const std::shared_ptr<ui::View>& v) {
            for (auto at = v; at; at = at->superview())
                if (at->isHidden()) return false;
            return true;
        };
        EXPECT_EQ(shown(caption), expected.withSecond);
        EXPECT_EQ(shown(name), expected.withSecond);
        // A team without a second manager has nothing more to check: the texts and positions below
        // belong to labels that do not show.
        if (!expected.withSecond) continue;
        EXPECT_EQ(caption->text().value_or(""), "Vice allenatore:");
        EXPECT_EQ(name->text().value_or(""), "lia");
        // Converted to the window, so the positions compare correctly whichever containers hold
        // the labels.
        const auto captionAt = caption->convertToWindow({0, 0}), nameAt = name->convertToWindow({0, 0});
        EXPECT_NEAR(captionAt.y, nameAt.y, 0.5) << "the caption on the name's line";
        EXPECT_LE(captionAt.x + caption->bounds().width(), nameAt.x) << "the caption before the name";
        EXPECT_GE(captionAt.y, mail->convertToWindow({0, mail->bounds().height()}).y) << "under the e-mail";
        // The label must be at least as wide as its text measured in its own font, with half a
        // point for rounding; a narrower one would cut the caption short.
        EXPECT_GE(caption->bounds().width(),
                  ui::GraphicsContext::measureText("Vice allenatore:", caption->font.get()).width - 0.5)
            << "the caption whole";
    }
}

TEST_F(ParticipantsScreenTest, TheGearPushesTheLeagueSitesParticipantsPage) {
    server.route("/v2_lega/invitiAccettati", Route(200, {}, kParticipantsList, "application/json"));
    auto screen = showParticipants();
    ASSERT_EQ(screen->navigationItem().rightBarButtonItems.size(), 1u);
    EXPECT_TRUE(screen->navigationItem().rightBarButtonItems[0]->tap());
    settle();
    auto page = std::dynamic_pointer_cast<WebViewController>(navigation->topViewController());
    ASSERT_TRUE(page) << "the web page is pushed over the participants";
    // The subtitle comes through as its key.
    EXPECT_EQ(page->viewModel()->subtitle, "participants_subtitle");
}

// The role is set before the screen is pushed, and the waiting list gets a route of its own with
// an empty but valid reply. The list of participants must be the tab in front at the start.
TEST_F(ParticipantsScreenTest, TheMainAdministratorGetsThreeTabs) {
    setSuperAdmin(true);
    server.route("/v2_lega/invitiAccettati", Route(200, {}, kParticipantsList, "application/json"));
    server.route("/v2_lega/invitiInAttesa", Route(200, {}, R"({"success":true,"update":true,"data":[]})", "application/json"));
    auto screen = showParticipants();
    ASSERT_TRUE(screen->tabs);
    EXPECT_EQ(screen->tabs->items().size(), 3u);
    EXPECT_TRUE(std::dynamic_pointer_cast<ParticipantsListController>(screen->tabs->currentViewController()));
}

class InvitesScreenTest : public LeagueScreenTest {
protected:
    // Takes the waiting list as the text of a JSON array and wraps it in the server's usual
    // envelope. Calling it again replaces both the route and the controller.
    void showInvites(const std::string& waitingList) {
        BottomMenuCell::registerLayout(); // the invitation's menu is the kit's bottom menu
        server.route(
            "/v2_lega/invitiInAttesa",
            Route(200, {}, std::string(R"({"success":true,"update":true,"data":)") + waitingList + "}", "application/json"));
        invites = std::make_shared<InvitesController>();
        navigation->pushViewController(invites, false);
        waitForRequests(1);
    }
    // The count is a total since the server started, so after the first load a send is awaited as
    // 2 and not as 1. A zero overlay count means that the reply has been dealt with too. Nothing
    // fails here when time runs out; the checks that follow find it.
    void waitForRequests(std::size_t count) {
        pumpUntil([&] { return server.requestCount() >= count && overlayCount() == 0; });
        settle();
    }
    std::shared_ptr<InvitesController> invites;
};

// The label and the table swap places: with no rows the table itself is hidden, so exactly one of
// the two shows.
TEST_F(InvitesScreenTest, AnEmptyListShowsTheNoDataLabel) {
    showInvites("[]");
    EXPECT_FALSE(driver().find("Invites.noData")->isHidden());
    EXPECT_TRUE(driver().find("Invites.table")->isHidden());
}

TEST_F(InvitesScreenTest, SendingAnAddressEmptiesTheFieldAndReloadsTheList) {
    showInvites(R"([{"id":9,"id_user":0,"id_lega":12,"email":"old@x.it","accettato":false,"codice":"K1"}])");
    EXPECT_TRUE(driver().find("Invites.noData")->isHidden());
    // The button's title keeps clear of its rounded edges.
    {
        auto send = driver().find<ui::Button>("Invites.send");
        ASSERT_TRUE(send);
        // Laid out from the window when the button is in one, because its own frame depends on the
        // views above it; the title's frame is read right after.
        send->window() ? send->window()->layoutIfNeeded() : send->layoutIfNeeded();
        const auto title = send->titleLabel();
        EXPECT_GE(title->frame().minX(), 12);
        EXPECT_LE(title->frame().maxX(), send->bounds().width() - 12);
    }
    server.route(
        "/v2_lega/invita",
        Route(200, {}, R"({"success":true,"update":true,"data":{"id":5,"codice":"C0DE","email":"a@b.it"}})", "application/json"));
    // One address is wrong by a leading space alone. The other is shaped like an address but has
    // 1,048,576 letters before the @, so the check must turn down a huge text and come back
    // normally.
    for (const std::string& bad : {std::string(" a@ex.it"), std::string(1 << 20, 'a') + "@ex.it"}) {
        // Each address is typed into an empty field, so nothing of the previous one joins it.
        driver().find<ui::TextField>("Invites.email")->clear();
        ASSERT_TRUE(driver().type("Invites.email", bad));
        ASSERT_TRUE(driver().tap("Invites.send"));
        settle();
        EXPECT_EQ(toastText(), "invalid_email");
        // The one request is the list loaded when the screen opened.
        EXPECT_EQ(server.requestCount(), 1u) << "an invalid address is never sent";
    }

    driver().find<ui::TextField>("Invites.email")->clear();
    ASSERT_TRUE(driver().type("Invites.email", "a.b+c@ex.it"));
    ASSERT_TRUE(driver().tap("Invites.send"));
    // Three in total: the first load, the invitation and the reload that follows it.
    waitForRequests(3);
    auto sent = server.requests();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[1].path, "/v2_lega/invita");
    EXPECT_EQ(sent[1].method, "POST");
    // The whole invitation travels in the query, with an empty body. A new one has id 0 and resend
    // false, where a resend carries the id of the existing invitation.
    EXPECT_EQ(sent[1].body, "");
    EXPECT_NE(sent[1].query.find("resend=false"), std::string::npos);
    EXPECT_NE(sent[1].query.find("id=0"), std::string::npos);
    EXPECT_EQ(sent[2].path, "/v2_lega/invitiInAttesa") << "the list is reloaded";
    EXPECT_EQ(toastText(), "invite_sent");
    EXPECT_EQ(driver().text("Invites.email"), "");
}

// A send whose reply never came (the connection dropped once the server had
// it): the waiting list, read at once, says whether the server made the
// invitation; a tap of the same address meanwhile waits for it, so one
// address never gets two invitations.
TEST_F(InvitesScreenTest, ASendWithoutReplyIsSettledByTheWaitingListAndTheSameAddressGoesOnceOnly) {
    // The two states the server can be in after the lost reply: without the new address, and with
    // it as id 10. Which of them the waiting list returns decides whether the invitation counts as
    // made.
    const std::string before = R"([{"id":9,"id_user":0,"id_lega":12,"email":"old@x.it","accettato":false,"codice":"K1"}])";
    const std::string holding = R"([{"id":9,"id_user":0,"id_lega":12,"email":"old@x.it","accettato":false,"codice":"K1"},)"
                                R"({"id":10,"id_user":0,"id_lega":12,"email":"new@x.it","accettato":false,"codice":"K2"}])";
    const auto list = [](const std::string& rows) {
        return Route(200, {}, std::string(R"({"success":true,"update":true,"data":)") + rows + "}", "application/json");
    };
    const std::string answer = R"({"success":true,"update":true,"data":{"id":10,"codice":"K2","email":"new@x.it"}})";
    // Neither a success status nor JSON, so this read says nothing about the invitation and must
    // not be taken as "not there".
    const Route unreadable(500, {}, "<html>down</html>", "text/html");
    // The number of sends includes the one that lost its reply. The first case is load, send,
    // read, reload, which makes one; in the third the read lacks the address, so the waiting tap
    // goes out and makes two.
    const struct {
        const char* name;
        // Tapped again while the settle's read is held.
        bool tapWhileReading;
        // What the read finds (and, after a read that got no answer, the next one).
        Route found;
        std::optional<Route> next;
        std::size_t sends;
    } cases[] = {
        {"the server made it: told as sent", false, list(holding), std::nullopt, 1},
        {"it made it, tapped again meanwhile: the tap waits and is not sent", true, list(holding), std::nullopt, 1},
        {"it did not, tapped again meanwhile: sent once the list says so", true, list(before), std::nullopt, 2},
        {"the list cannot be read: read again a little later, which finds it", false, unreadable, list(holding), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The server's record runs on through all the cases, so each one counts its sends from
        // where the previous one stopped.
        const std::size_t base = server.requestCount();
        showInvites(before);
        // From the second case on, the wait in showInvites is met at once by older requests. The
        // row of the first list is the real sign that this screen has loaded.
        ASSERT_TRUE(pumpUntil([&] { return invites->waitingInvites.size() == 1 && overlayCount() == 0; }));
        // Put in place after the first load, which would otherwise be held as well. From here each
        // read of the list stays open until the test answers it.
        HeldRoute held(server, "/v2_lega/invitiInAttesa");
        Route dropped(200, {}, answer, "application/json");
        // The server receives the whole request but closes before the first byte of its reply, so
        // the client can't tell whether the invitation was made.
        dropped.closeAfterBytes = 0;
        server.route("/v2_lega/invita", dropped);
        ASSERT_TRUE(driver().type("Invites.email", "new@x.it"));
        ASSERT_TRUE(driver().tap("Invites.send"));
        ASSERT_TRUE(pumpUntil([&] { return held.arrived() == 1; })) << "the list is read at once";
        settle();
        EXPECT_EQ(toastText(), "La connessione di rete è stata persa.");
        EXPECT_EQ(driver().text("Invites.email"), "new@x.it") << "the address stays until the server says";
        // The toast reader returns the older toast, so the connection's message has to go before
        // "invite_sent" can be seen.
        ToastView::hideBanner(false);
        // Replaces the dropping route before any second tap, so a send that does go out now is
        // answered normally.
        server.route("/v2_lega/invita", Route(200, {}, answer, "application/json"));
        // The read is still unanswered at this point, so the tap must be kept back. Whether it is
        // ever sent depends on what the read finds.
        if (c.tapWhileReading) {
            ASSERT_TRUE(driver().tap("Invites.send"));
            settle();
        }
        held.answer(c.found);
        if (c.next) {
            // Read again a few (virtual) seconds after the read that got no answer.
            ASSERT_TRUE(pumpUntil([&] {
                // The pause before the next read runs on the virtual clock, which stands still
                // unless advanced. Each check moves it half a second until the second read
                // arrives.
                dispatch::TestMode::advance(0.5);
                return held.arrived() == 2;
            })) << "read again";
            held.answer(*c.next);
        }
        // The success path: told, the field emptied, the list read again.
        held.answer(list(holding));
        // The toast alone is not enough: two waiting invitations show that the reload has been
        // taken in, and the overlay must be gone too.
        ASSERT_TRUE(pumpUntil([&] {
            return toastText() == "invite_sent" && invites->waitingInvites.size() == 2 && overlayCount() == 0;
        })) << toastText();
        settle();
        std::size_t sends = 0;
        const auto requests = server.requests();
        // Each comparison adds one for a send and zero for any other request, starting from this
        // case's base.
        for (std::size_t i = base; i < requests.size(); ++i) sends += requests[i].path == "/v2_lega/invita";
        EXPECT_EQ(sends, c.sends);
        EXPECT_EQ(driver().text("Invites.email"), "");
        ToastView::hideBanner(false);
        // The screen leaves the stack and the fixture lets go of it, so the next case starts with
        // a new controller and an empty field.
        navigation->popViewController(false);
        invites.reset();
        settle();
    }
}

TEST_F(InvitesScreenTest, TheShareTextIsTheMessageDirectlyFollowedByTheCode) {
    // The message ends in a space, and the code is appended with nothing in between: "codice " and
    // "K1" give "codice K1".
    fnd::LocalizationTable::main().setText("share_code_message", "Entra nella lega con il codice ");
    showInvites(R"([{"id":9,"id_user":0,"id_lega":12,"email":"old@x.it","accettato":false,"codice":"K1"}])");
    auto table = driver().find<ui::TableView>("Invites.table");
    ASSERT_TRUE(table);
    auto cell = std::dynamic_pointer_cast<WaitingInvitesCell>(table->visibleCells().front());
    ASSERT_TRUE(cell);
    cell->menuButtonTapped();
    settle();
    // A sheet may be presented by the navigation stack or by the invitations screen itself, so
    // both are asked, the stack first.
    auto presentedNow = [&] {
        return navigation->presentedViewController() ? navigation->presentedViewController() : invites->presentedViewController();
    };
    // The menu is a bottom sheet titled with the address, its four entries in order.
    auto sheet = std::dynamic_pointer_cast<BottomMenuController>(presentedNow());
    ASSERT_TRUE(sheet) << (presentedNow() ? presentedNow()->className() : std::string("nothing presented"));
    // The menu's entries are table cells, so the sheet is laid out before they are searched for.
    sheet->view()->layoutIfNeeded();
    UIDriver menu(sheet);
    EXPECT_EQ(menu.text("BottomMenu.title"), "old@x.it");
    std::vector<std::string> entries;
    for (const auto& label : menu.findAll([](const ui::View& v) { return v.accessibilityIdentifier == "BottomMenuCell.title"; }))
        entries.push_back(std::static_pointer_cast<ui::Label>(label)->text().value_or(""));
    EXPECT_EQ(entries, (std::vector<std::string>{"copy_code", "share_code", "resend_invite", "delete_invite"}));
    ASSERT_TRUE(menu.tap("share_code"));
    settle();
    auto presented = presentedNow();
    auto share = std::dynamic_pointer_cast<ui::ActivityViewController>(presented);
    ASSERT_TRUE(share) << (presented ? presented->className() : std::string("nothing presented"));
    ASSERT_EQ(share->activityItems().size(), 1u);
    EXPECT_EQ(std::get<std::string>(share->activityItems().front()), "Entra nella lega con il codice K1");
    EXPECT_TRUE(share->popoverPresentationController().sourceView.lock()) << "its popover points at the screen";
    // The table is shared by the whole process, so the text set above is taken out again for the
    // tests that follow.
    fnd::LocalizationTable::main().removeAll();
}

TEST_F(InvitesScreenTest, ResendingGoesThroughTheMenuAndDeletingAsksFirst) {
    showInvites(R"([{"id":9,"id_user":0,"id_lega":12,"email":"old@x.it","accettato":false,"codice":"K1"},)"
                R"({"id":11,"id_user":0,"id_lega":12,"email":"new@x.it","accettato":false,"codice":"K2"}])");
    // A resend is answered with a bare true, where a new invitation gets an object with its id and
    // code.
    server.route("/v2_lega/invita", Route(200, {}, R"({"success":true,"update":true,"data":true})", "application/json"));
    auto table = driver().find<ui::TableView>("Invites.table");
    ASSERT_TRUE(table);
    auto shownPopup = [&] {
        auto shown =
            navigation->presentedViewController() ? navigation->presentedViewController() : invites->presentedViewController();
        return std::dynamic_pointer_cast<GenericConfirmPopupController>(shown);
    };
    // Rows count from zero among the visible cells. A row out of range, a cell of another kind or
    // a menu that did not open gives nullptr, which the caller asserts on.
    auto openMenu = [&](std::size_t row) -> std::shared_ptr<BottomMenuController> {
        auto cells = table->visibleCells();
        if (row >= cells.size()) return nullptr;
        auto cell = std::dynamic_pointer_cast<WaitingInvitesCell>(cells[row]);
        if (!cell) return nullptr;
        cell->menuButtonTapped();
        settle();
        auto shown =
            navigation->presentedViewController() ? navigation->presentedViewController() : invites->presentedViewController();
        auto sheet = std::dynamic_pointer_cast<BottomMenuController>(shown);
        if (sheet) sheet->view()->layoutIfNeeded();
        return sheet;
    };
    // Returns false when the entry can't be tapped. After a successful tap it waits, so the caller
    // can look for what the entry opened.
    auto choose = [&](const std::shared_ptr<BottomMenuController>& sheet, const std::string& entry) {
        if (!UIDriver(sheet).tap(entry)) return false;
        settle(); // the sheet closes before the entry acts
        return true;
    };

    auto sheet = openMenu(0);
    ASSERT_TRUE(sheet);
    ASSERT_TRUE(choose(sheet, "resend_invite"));
    // The load and the resend make two. The count is still two after the declined deletion, so a
    // resend does not read the list again.
    waitForRequests(2);
    auto resent = server.requests().back();
    EXPECT_EQ(resent.path, "/v2_lega/invita");
    EXPECT_EQ(resent.method, "POST");
    // The invitation is named by its own id and code, 9 and K1, which shows that the menu acts on
    // the row it was opened from.
    EXPECT_NE(resent.query.find("resend=true"), std::string::npos) << resent.query;
    EXPECT_NE(resent.query.find("id=9"), std::string::npos) << resent.query;
    EXPECT_NE(resent.query.find("K1"), std::string::npos) << resent.query;
    EXPECT_EQ(toastText(), "invite_resent");

    // Declining the confirmation sends nothing.
    sheet = openMenu(1);
    ASSERT_TRUE(sheet);
    ASSERT_TRUE(choose(sheet, "delete_invite"));
    settle();
    auto popup = shownPopup();
    ASSERT_TRUE(popup);
    ASSERT_TRUE(UIDriver(popup).tap("ConfirmPopup.decline"));
    settle();
    // Both the requests and the rows stay at two: declining neither tells the server nor touches
    // the list.
    EXPECT_EQ(server.requestCount(), 2u);
    EXPECT_EQ(table->numberOfRows(0), 2);

    // Confirming deletes that invitation alone and drops its row.
    server.route("/v2_lega/eliminaInvito", Route(200, {}, R"({"success":true,"update":true,"data":true})", "application/json"));
    sheet = openMenu(1);
    ASSERT_TRUE(sheet);
    ASSERT_TRUE(choose(sheet, "delete_invite"));
    settle();
    popup = shownPopup();
    ASSERT_TRUE(popup);
    ASSERT_TRUE(UIDriver(popup).tap("ConfirmPopup.accept"));
    settle(); // the popup's dismissal ends before the deletion starts
    // The third request in the total, after the load and the resend; the declined attempt added
    // none.
    waitForRequests(3);
    auto deleted = server.requests().back();
    EXPECT_EQ(deleted.path, "/v2_lega/eliminaInvito");
    EXPECT_EQ(deleted.method, "DELETE");
    // The second row holds id 11, so this also proves that the menu's row and the deleted
    // invitation match.
    EXPECT_NE(deleted.query.find("id=11"), std::string::npos) << deleted.query;
    settle();
    EXPECT_EQ(toastText(), "invite_deleted");
    EXPECT_EQ(overlayCount(), 0);
    // The list's route would still return both invitations, so a single row means that the deleted
    // one was taken out of the table without relying on a new read.
    ASSERT_EQ(table->numberOfRows(0), 1);
    auto kept = std::dynamic_pointer_cast<WaitingInvitesCell>(table->visibleCells().front());
    ASSERT_TRUE(kept && kept->mailLabel.lock());
    EXPECT_EQ(kept->mailLabel.lock()->text().value_or(""), "old@x.it");
}

// The rule covers the text from end to end, so a space on either side is enough to refuse an
// address that is otherwise good.
TEST(InviteAddresses, WholeTextRule) {
    for (const char* good : {"a.b+c@ex.it", "x_y%z-1@mail.example.org"})
        EXPECT_TRUE(InvitesController::isValidInviteEmail(good)) << good;
    for (const char* bad : {" a@ex.it", "a@ex.it ", "a@exit", "a@ex.i", ""})
        EXPECT_FALSE(InvitesController::isValidInviteEmail(bad)) << bad;
}

} // namespace
} // namespace drovo::test
