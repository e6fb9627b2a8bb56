// The side menu driven as a person uses it, over the application's stack with
// a loopback back-end and a real database: the sections of each role, the
// legal-note gate, the league list (switching, editing, saving the order),
// closing by hand and the confirmed logout.
#include <gmock/gmock.h>

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Persistence/Schemas/App/RLM_Check.hpp"
#include "Core/Persistence/Schemas/App/RLM_Utenti.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Resources/ImageCatalogue.hpp"
#include "Core/Scenes/League/LeagueScreenTestSupport.hpp"
#include "Core/Shell/ShellResources.hpp"
#include "Core/Shell/SideMenu/SideMenuCell.hpp"
#include "Core/Shell/SideMenu/SideMenuController.hpp"
#include "Core/Shell/SideMenu/SideMenuControllerDelegate.hpp"
#include "Core/Shell/SideMenu/SideMenuLeagueCell.hpp"
#include "Core/Shell/SideMenu/SideMenuTableHeaderView.hpp"
#include "Core/View/Components/Buttons/CheckBoxButton.hpp"
#include "Core/View/Components/Shapes/RoundedView.hpp"
#include "Core/ViewControllers/Popups/GenericConfirmPopupController.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/ImageAssets.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LookCheck.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/Window.hpp"
#include "support/FixtureFiles.hpp"
#include "support/JsonValues.hpp"
#include "support/ui/UIDriver.hpp"

namespace drovo {
namespace {

// Keeps what the menu reports, in call order, so a test can ask both what was told and when: an
// empty vector right after a tap means that nothing has been reported yet.
class RecordingSideMenuDelegate : public SideMenuControllerDelegate {
public:
    // After a switch it is this delegate that closes the panel; the switch test's expectation of
    // no presented controller rests on the dismiss here.
    void sideMenuController(SideMenuController& controller, const RLM_Drovo& league) override {
        switched.push_back(league.id());
        controller.dismiss(true);
    }
    // Only records and never dismisses, so when the panel is gone after an entry was tapped, the
    // menu closed itself.
    void sideMenuDidSelectItem(SideMenuItemType item) override { selected.push_back(item); }

    std::vector<std::int64_t> switched;
    std::vector<SideMenuItemType> selected;
};

class SideMenuScreen : public test::LeagueScreenTest {
protected:
    void SetUp() override {
        LeagueScreenTest::SetUp();
        registerShellResources();
    }
    // A failed ASSERT leaves a test early and may leave the indicator up. It is a shared object
    // that does not belong to the fixture, so it is hidden here whatever happened. The fixture's
    // own hold on the panel goes before the base class takes its stack down.
    void TearDown() override {
        ActivityIndicatorView::shared()->hide();
        menu.reset();
        LeagueScreenTest::TearDown();
    }

    // The user with these leagues (1, 2, ... in this order), the first current,
    // and its team with or without the legal note.
    void storeUser(int leagueCount, std::optional<bool> legalNote = true, const std::vector<test::AdminSpec>& admins = {}) {
        auto user = std::make_shared<RLM_Utenti>();
        user->id = userId;
        user->username = "mario";
        user->email = "mario@example.com";
        for (int id = 1; id <= leagueCount; ++id) user->drovo.append(entry(id));
        RealmManager::shared().saveObject(user);
        storeProfile(1, 1, {{11, "Campionato"}}, admins);
        storeCompetition({11, "Campionato", false, 1, 0, 1});
        // Three cases: true and false store a team whose coach has or has not accepted, while
        // nullopt stores no team at all, which the menu reports as hasAcceptedTerms without a
        // value.
        if (legalNote) {
            auto team = std::make_shared<RLM_Fantasquadre>();
            team->id = 10;
            auto second = std::make_shared<RLM_Fantasquadre_All>();
            second->pk = "10_2";
            second->tipo = 1;
            // The second entry gets the opposite answer and is appended first. With legalNote true
            // the list reads tipo 1 false, then tipo 0 true, so code that took the first entry
            // instead of the one of tipo 0 would be caught.
            second->nota_legale = !*legalNote;
            auto coach = std::make_shared<RLM_Fantasquadre_All>();
            coach->pk = "10_1";
            coach->tipo = 0;
            coach->nota_legale = *legalNote;
            team->all.append(second);
            team->all.append(coach);
            RealmManager::shared().saveObject(team);
        }
        // League 1 is the current one whatever the count, so leagueCount has to be at least 1 for
        // the current league to be among the user's own.
        makeCurrent(*entry(1));
    }
    // Builds a fresh configuration with the host and, if a value is given, the vostrelin switch.
    // The text is passed on as written, because its spelling is part of what the tests try: "true"
    // in one, "TRUE" in another.
    static void setShowVostrelin(std::optional<std::string> value, const std::string& host) {
        RLM_Check check;
        auto add = [&](const char* code, const std::string& text) {
            auto entry = std::make_shared<RLM_Check_Data>();
            entry->cod = code;
            entry->value = text;
            entry->platform = "ALL";
            check.configuration.append(entry);
        };
        add("host", host);
        // With nullopt the code is left out of the configuration altogether, which is a different
        // case from an entry with some other text.
        if (value) add("show_vostrelin", *value);
        ConfigurationValues::shared().update(check);
    }

    // Makes a new panel each time and presents it, then lets the presentation run out before
    // checking it. The user, the league and the configuration have to be stored before the call. A
    // failed ASSERT here returns from this helper only; the calling test goes on.
    void openMenu(SideMenuController::NotificationCount counts = {}) {
        menu = SideMenuController::make(std::move(counts), delegate);
        navigation->present(menu, true);
        settle(0.5);
        ASSERT_EQ(navigation->presentedViewController(), menu);
    }
    std::shared_ptr<ui::TableView> table() const { return menu->tableView.lock(); }
    // The panel as it shows after the table's pending layout (headers come back with it).
    test::UIDriver menuDriver() const {
        table()->layoutIfNeeded();
        return test::UIDriver(menu->view());
    }

    // What the table shows: per section its header title ("" without one) and its rows' texts.
    std::vector<std::pair<std::string, std::vector<std::string>>> shownEntries() const {
        // Reads the table through its cells and headers and not through the menu's data, so the
        // tests compare what is drawn. As a side effect the list is left scrolled to its last row.
        std::vector<std::pair<std::string, std::vector<std::string>>> out;
        auto list = table();
        for (int section = 0; section < list->numberOfSections(); ++section) {
            std::string title;
            // A section without a header and one whose header is of another type both give an
            // empty title.
            if (auto header = std::dynamic_pointer_cast<SideMenuTableHeaderView>(list->headerView(section)))
                title = header->titleLabel.lock()->text().value_or("");
            std::vector<std::string> rows;
            for (int row = 0; row < list->numberOfRows(section); ++row) {
                // Each row is scrolled to before it is read, so that rows beyond the panel's
                // height have a cell too.
                list->scrollToRow({section, row}, ui::TableViewScrollPosition::none, false);
                auto cell = std::dynamic_pointer_cast<SideMenuCell>(list->cellForRow({section, row}));
                // A row without a cell of the expected type is kept as "?", so the row count stays
                // right and a failed comparison shows which row it was.
                rows.push_back(cell ? cell->descriptionLabel.lock()->text().value_or("") : "?");
            }
            out.emplace_back(title, rows);
        }
        return out;
    }
    // The league names the list shows, in order.
    std::vector<std::string> shownLeagues() const {
        // Unlike shownEntries this does not scroll, so it suits lists short enough to be on show
        // as a whole; the tests use four leagues at most. A row without a league cell reads "?".
        std::vector<std::string> names;
        auto list = table();
        for (int row = 0; row < list->numberOfRows(0); ++row) {
            auto cell = std::dynamic_pointer_cast<SideMenuLeagueCell>(list->cellForRow({0, row}));
            names.push_back(cell ? cell->descriptionLabel.lock()->text().value_or("") : "?");
        }
        return names;
    }
    void tapChevron() {
        auto chevron = menu->chevronView.lock();
        // The chevron is hidden for a user with one league, so a test that calls this needs
        // storeUser with two or more.
        ASSERT_TRUE(chevron && !chevron->isHidden());
        ASSERT_FALSE(chevron->gestureRecognizers().empty());
        // The cast is unchecked: the tap recognizer has to stay the first one on the chevron.
        static_cast<ui::TapGestureRecognizer&>(*chevron->gestureRecognizers().front()).tap();
    }
    // Reads the stored leagues and not the table, so a test can tell a change on the panel from a
    // change in the database.
    static std::vector<std::int64_t> storedLeagueIds() {
        std::vector<std::int64_t> ids;
        for (const auto& league : RLM_Utenti::currentUserLeagues(true)) ids.push_back(league->id());
        return ids;
    }

    // One recorder serves every panel a test opens, so its lists add up over several openMenu
    // calls and are not cleared between them.
    std::shared_ptr<RecordingSideMenuDelegate> delegate = std::make_shared<RecordingSideMenuDelegate>();
    // This strong reference keeps a dismissed panel readable. A test that wants to see the panel
    // released has to drop it first.
    std::shared_ptr<SideMenuController> menu;
};

// Turns short ids into the texts the rows should show: "stats" becomes the localized string of
// "side_menu_stats". Section titles use keys with a dot, such as "side_menu.setup", and are looked
// up directly.
std::vector<std::string> keysOf(const std::vector<std::string>& ids, const char* prefix = "side_menu_") {
    std::vector<std::string> out;
    for (const auto& id : ids) out.push_back(localizedString(prefix + id));
    return out;
}

TEST_F(SideMenuScreen, TheHeaderShowsTheUserTheLeagueAndTheVersionAndEachRoleItsSections) {
    // The 1 in the administrator entry gives the role without credits, penalties and WhatsApp
    // support; the next role test uses 0 for the main administrator.
    storeUser(1, true, {{userId, 1, "Mario"}});
    setShowVostrelin("true", server.url("/"));
    openMenu();
    auto screen = menuDriver();
    EXPECT_EQ(screen.text("SideMenu.username"), "mario");
    EXPECT_EQ(screen.text("SideMenu.email"), "mario@example.com");
    EXPECT_EQ(screen.text("SideMenu.leagueName"), "Lega 1");
    EXPECT_THAT(screen.text("SideMenu.appVersion"), ::testing::StartsWith("Versione "));
    EXPECT_TRUE(menu->chevronView.lock()->isHidden()) << "one league: no chevron";
    EXPECT_TRUE(menu->notificationView.lock()->isHidden());
    const auto shown = shownEntries();
    // This has to be an ASSERT, since the lines below index up to shown[3] and would read past the
    // end of a shorter list.
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0].first, localizedString("side_menu.setup"));
    EXPECT_EQ(shown[1].second, keysOf({"released_players", "players_list", "stats", "admin_log", "vostrelin", "infermeria"}));
    EXPECT_EQ(shown[2].second, keysOf({"calculus", "roster", "formations", "honor_list", "documents", "comunications"}));
    EXPECT_EQ(shown[3].first, "") << "the settings section has no header";
    EXPECT_EQ(shown[3].second, keysOf({"settings", "support"}));
    EXPECT_EQ(table()->rectForHeader(3).height(), 0);
    EXPECT_EQ(table()->rectForHeader(0).height(), 32);
    EXPECT_EQ(table()->rectForRow({0, 0}).height(), 40);
    EXPECT_EQ(table()->tableFooterView(), menu->footerView);
}

// The header's texts stand in one column on its bottom edge, 20 in from its
// sides: the name and the e-mail 2 apart, the league's name 20 under them
// and clear of the chevron's corner.
TEST_F(SideMenuScreen, TheHeaderTextsStandInOneColumnOnItsBottomEdge) {
    storeUser(1, true, {{userId, 1, "Mario"}});
    openMenu();
    // The frames are only worth reading after a layout pass, so it is forced before the header is
    // measured.
    window->layoutIfNeeded();
    auto header = menu->chevronView.lock()->superview();
    const double width = header->bounds().width(), height = header->bounds().height();
    // Converts a label's origin into the header's coordinates, so the expected places hold
    // whatever containers stand between the label and the header.
    auto placed = [&](const std::weak_ptr<ui::Label>& label) {
        auto view = label.lock();
        const ui::Point origin = view->superview()->convert(view->frame().origin, header.get());
        return ui::Rect{origin, view->frame().size};
    };
    // Measured up from the bottom edge, the name spans 100 to 78, the e-mail 76 to 58 and the
    // league 38 to 16. That leaves the gaps of 2 and 20. The league's label ends at 20 + width -
    // 76, so 56 are free on its right for the chevron.
    EXPECT_EQ(placed(menu->usernameLabel), (ui::Rect{20, height - 78 - 22, width - 40, 22}));
    EXPECT_EQ(placed(menu->emailLabel), (ui::Rect{20, height - 58 - 18, width - 40, 18}));
    EXPECT_EQ(placed(menu->leagueNameLabel), (ui::Rect{20, height - 16 - 22, width - 76, 22}));
}

TEST_F(SideMenuScreen, TheMainAdministratorGetsCreditsPenaltiesAndWhatsappAndAMemberNoneOfThem) {
    storeUser(1, true, {{userId, 0, "Mario"}});
    setShowVostrelin("TRUE", server.url("/"));
    openMenu();
    auto shown = shownEntries();
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[1].second, keysOf({"released_players", "players_list", "stats", "admin_log", "infermeria"}));
    EXPECT_EQ(shown[2].second,
              keysOf({"calculus", "roster", "formations", "credits", "penalties", "honor_list", "documents", "comunications"}));
    EXPECT_EQ(shown[3].second, keysOf({"settings", "support", "whatsapp_support"}));
    // The first panel is closed without animation and settled, so that openMenu can present the
    // second one on the same navigation controller.
    menu->dismiss(false);
    settle();

    // The same league is stored again with no administrators, which turns the user into a plain
    // member. The first section then has the "play" title and starts with the markets.
    storeProfile(1, 1, {{11, "Campionato"}}, {});
    makeCurrent(*entry(1));
    setShowVostrelin(std::nullopt, server.url("/"));
    openMenu();
    shown = shownEntries();
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0].first, localizedString("side_menu.play"));
    EXPECT_EQ(shown[0].second,
              keysOf({"markets", "released_players", "players_list", "stats", "movements", "admin_log", "infermeria"}));
    EXPECT_EQ(shown[1].first, localizedString("side_menu.league_info"));
    EXPECT_EQ(shown[2].second, keysOf({"honor_list", "documents", "comunications"}));
}

TEST_F(SideMenuScreen, WithoutAnAcceptedLegalNoteOnlySupportOpensAndTheOthersShowTheToast) {
    storeUser(1, std::nullopt);
    openMenu();
    EXPECT_EQ(menu->hasAcceptedTerms, std::nullopt);
    // Row 0 of section 0 is the markets entry for this member, one of those that need the accepted
    // note. The tap itself is taken; what is refused is opening the entry, and the row must not
    // stay selected afterwards.
    ASSERT_TRUE(table()->tapRow({0, 0}));
    settle();
    EXPECT_EQ(toastText(), localizedString("team_creation_error"));
    EXPECT_EQ(navigation->presentedViewController(), menu) << "the panel stays open";
    EXPECT_EQ(table()->indexPathForSelectedRow(), std::nullopt);
    EXPECT_TRUE(delegate->selected.empty());

    // The first toast is taken away before the second tap, so it is not left over the panel when
    // support is tried.
    ToastView::hideBanner(false);
    ASSERT_TRUE(table()->tapRow({3, 1})); // support
    settle();
    EXPECT_EQ(navigation->presentedViewController(), nullptr);
    EXPECT_EQ(delegate->selected, std::vector<SideMenuItemType>{SideMenuItemType::support});
}

TEST_F(SideMenuScreen, AnAcceptedLegalNoteOfTheCoachEntryOpensEntriesAfterThePanelClosed) {
    storeUser(1, true);
    openMenu();
    EXPECT_EQ(menu->hasAcceptedTerms, true) << "the entry of tipo 0 decides, not the first one";
    ASSERT_TRUE(table()->tapRow({0, 0}));
    // No settle comes between the tap and this check, so it sees the moment when the closing has
    // begun but has not ended.
    EXPECT_TRUE(delegate->selected.empty()) << "told only once the panel has closed";
    settle();
    EXPECT_EQ(delegate->selected, std::vector<SideMenuItemType>{SideMenuItemType::markets});
    // Once the fixture lets go of the closed panel nothing else may own it. A strong reference
    // held by a recognizer, a closure or the navigation controller would keep this pointer alive
    // and fail the test.
    std::weak_ptr<SideMenuController> gone = menu;
    menu.reset();
    EXPECT_TRUE(gone.expired());
}

TEST_F(SideMenuScreen, MovingTheFirstOfFourLeaguesLastAndSavingSendsTheNewOrderAndWritesNothing) {
    storeUser(4);
    server.route("/v1_lega/ordina", test::Route(200, {}, R"({"success":true})", "application/json"));
    openMenu();
    tapChevron();
    EXPECT_EQ(table()->tableFooterView(), nullptr);
    EXPECT_EQ(shownLeagues(), (std::vector<std::string>{"Lega 1", "Lega 2", "Lega 3", "Lega 4"}));
    EXPECT_TRUE(menuDriver().find("SideMenu.saveLeagues")->isHidden());
    ASSERT_TRUE(menuDriver().tap("SideMenu.editLeagues"));
    EXPECT_TRUE(table()->isEditing());
    EXPECT_FALSE(menuDriver().find("SideMenu.saveLeagues")->isHidden());
    // The order 1, 2, 3, 4 becomes 2, 3, 4, 1. Row 1 is then "Lega 3", whose check box is used
    // below, so the request carries 2, 3 (not visible), 4, 1 and the list shows 2, 4, 1 once
    // editing has ended.
    ASSERT_TRUE(table()->interactiveMove({0, 0}, {0, 3}));
    auto third = std::dynamic_pointer_cast<SideMenuLeagueCell>(table()->cellForRow({0, 1}));
    ASSERT_TRUE(third);
    EXPECT_FALSE(third->checkBoxButton.lock()->isHidden());
    third->checkBoxButton.lock()->sendActions(ui::touchUpInside); // hides "Lega 3"
    ASSERT_TRUE(menuDriver().tap("SideMenu.saveLeagues"));
    // The overlay is up as soon as save is tapped, before the server's answer has been pumped.
    EXPECT_EQ(overlayCount(), 1);
    ASSERT_TRUE(pumpUntil([&] { return !menu->isEditingLeagues(); }));
    settle();

    const auto requests = server.requests();
    // Exactly one request in the whole test: opening the panel, moving a row and using a check box
    // send nothing by themselves.
    ASSERT_EQ(requests.size(), 1u) << ::testing::PrintToString(sentPaths());
    const auto& sent = requests.front();
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.path, "/v1_lega/ordina");
    // Both bodies are parsed before they are compared, so spacing does not matter, while the order
    // of the array does: it is the new order of the leagues.
    EXPECT_EQ(test::json(sent.body), test::json(R"([{"id":2,"visibile":true},{"id":3,"visibile":false},)"
                                                R"({"id":4,"visibile":true},{"id":1,"visibile":true}])"));
    EXPECT_EQ(overlayCount(), 0);
    EXPECT_EQ(shownLeagues(), (std::vector<std::string>{"Lega 2", "Lega 4", "Lega 1"}));
    EXPECT_EQ(storedLeagueIds(), (std::vector<std::int64_t>{1, 2, 3, 4})) << "the panel writes nothing";
    for (const auto& league : RLM_Utenti::currentUserLeagues(true)) EXPECT_TRUE(league->visibile());
}

TEST_F(SideMenuScreen, CancelShowsTheStoredListAgainAndAFailedSaveKeepsEditing) {
    storeUser(2);
    server.route("/v1_lega/ordina", test::Route(500, {}, "", "application/json"));
    openMenu();
    tapChevron();
    ASSERT_TRUE(menuDriver().tap("SideMenu.editLeagues"));
    // The order on the panel is now 2, 1. Cancel has to drop it and show 1, 2 again, with nothing
    // sent.
    ASSERT_TRUE(table()->interactiveMove({0, 0}, {0, 1}));
    ASSERT_TRUE(menuDriver().tap("SideMenu.cancelLeagues"));
    EXPECT_FALSE(menu->isEditingLeagues());
    EXPECT_EQ(shownLeagues(), (std::vector<std::string>{"Lega 1", "Lega 2"}));

    ASSERT_TRUE(menuDriver().tap("SideMenu.editLeagues"));
    ASSERT_TRUE(menuDriver().tap("SideMenu.saveLeagues"));
    ASSERT_TRUE(pumpUntil([&] { return overlayCount() == 0; }));
    settle();
    // After the 500 the panel stays in editing, so the user can try again or cancel.
    EXPECT_TRUE(menu->isEditingLeagues());
    EXPECT_FALSE(toastText().empty());
    EXPECT_EQ(ToastView::bannerParentView(), menu->view());
}

TEST_F(SideMenuScreen, AFailedSwitchShowsItsToastAndKeepsTheLeagueList) {
    storeUser(2);
    server.route("/v1_utente/profilo", test::Route(500, {}, "", "application/json"));
    openMenu();
    tapChevron();
    ASSERT_TRUE(table()->tapRow({0, 1}));
    EXPECT_EQ(overlayCount(), 1);
    ASSERT_TRUE(pumpUntil([&] { return overlayCount() == 0; }));
    settle();
    EXPECT_FALSE(toastText().empty());
    // Told on the panel, where it is read: under it only a sliver would show.
    EXPECT_EQ(ToastView::bannerParentView(), menu->view());
    EXPECT_TRUE(delegate->switched.empty());
    EXPECT_EQ(navigation->presentedViewController(), menu);
    EXPECT_TRUE(menu->switchedToLeaguesView);
    EXPECT_EQ(shownLeagues(), (std::vector<std::string>{"Lega 1", "Lega 2"}));
    // The current league is still 1: a failed profile request must not leave the application half
    // switched to league 2.
    EXPECT_EQ(LeagueInfo::shared().leagueIdentifier(), 1);
    // The league tapped was not chosen: its row is drawn as the others, not dimmed.
    auto tapped = std::dynamic_pointer_cast<SideMenuLeagueCell>(table()->cellForRow({0, 1}));
    ASSERT_TRUE(tapped);
    EXPECT_FALSE(tapped->isSelected());
    EXPECT_DOUBLE_EQ(tapped->label.lock()->alpha(), 1.0) << "Lega 2 stays dimmed";
    EXPECT_FALSE(table()->indexPathForSelectedRow());
}

TEST_F(SideMenuScreen, ASwitchedLeagueReachesTheDelegateWhichClosesThePanel) {
    storeUser(3);
    const auto user = test::fixtureBytes("records/user.json");
    server.route("/v1_utente/profilo", test::Route(200, {},
                                                   test::envelopeJson(true, 0,
                                                                      R"({"utente":)" + std::string(user.begin(), user.end()) +
                                                                          R"(,"sendbird_token":"sb","drovo":[]})"),
                                                   "application/json"));
    auto realmHandle = realm();
    // League 2 is hidden in the store before the panel opens. It still counts for the chevron and
    // comes back in the editing list, but it is missing from the list one can switch in.
    ASSERT_TRUE(realmHandle.write([&] { realmHandle.object<RLM_Drovo>(std::int64_t{2})->visibile = false; }).isSuccess());
    // Counts by league id: three for league 3 and an explicit zero for league 1. The zero must
    // give no bell, so a check for the mere presence of a league in the counts would fail.
    openMenu({{3, 3}, {1, 0}});
    EXPECT_FALSE(menu->notificationView.lock()->isHidden());
    EXPECT_FALSE(menu->chevronView.lock()->isHidden()) << "the hidden league counts";
    tapChevron();
    EXPECT_EQ(shownLeagues(), (std::vector<std::string>{"Lega 1", "Lega 3"})) << "hidden leagues are not offered";
    // Looks up by row and not by league: "Lega 3" is row 1 while league 2 is hidden and row 2
    // while editing, where the whole list is shown.
    auto bellOf = [&](int row) {
        return std::dynamic_pointer_cast<SideMenuLeagueCell>(table()->cellForRow({0, row}))->bellIconImageView.lock();
    };
    auto markOf = [&](int row) {
        return std::dynamic_pointer_cast<SideMenuLeagueCell>(table()->cellForRow({0, row}))->leagueSelectedIcon.lock();
    };
    EXPECT_TRUE(bellOf(0)->isHidden());
    EXPECT_FALSE(bellOf(1)->isHidden());
    EXPECT_FALSE(markOf(0)->isHidden());
    EXPECT_TRUE(markOf(1)->isHidden());
    ASSERT_TRUE(menuDriver().tap("SideMenu.editLeagues"));
    EXPECT_EQ(shownLeagues(), (std::vector<std::string>{"Lega 1", "Lega 2", "Lega 3"}));
    EXPECT_TRUE(bellOf(2)->isHidden()) << "no bell while editing";
    ASSERT_TRUE(menuDriver().tap("SideMenu.cancelLeagues"));
    // Cancel has taken the hidden league out again, so row 1 is "Lega 3", and 3 is the id the
    // delegate must receive.
    ASSERT_TRUE(table()->tapRow({0, 1}));
    ASSERT_TRUE(pumpUntil([&] { return !delegate->switched.empty(); }));
    settle();
    EXPECT_EQ(delegate->switched, std::vector<std::int64_t>{3});
    EXPECT_EQ(overlayCount(), 0);
    EXPECT_EQ(navigation->presentedViewController(), nullptr);
    EXPECT_EQ(login()->id_lega(), 3);
}

TEST_F(SideMenuScreen, TheChevronTurnsHalfARoundEachTapAndLeavingTheListEndsEditing) {
    storeUser(2);
    openMenu();
    auto chevron = menu->chevronView.lock();
    tapChevron();
    settle(0.2);
    // The a of a rotation is the cosine of its angle: -1 after half a turn and 1 after the full
    // one. The small tolerance takes up the rounding of the trigonometry.
    EXPECT_NEAR(chevron->transform().a, -1, 1e-9);
    ASSERT_TRUE(menuDriver().tap("SideMenu.editLeagues"));
    // The chevron is tapped in the middle of editing, without cancel or save; going back to the
    // entries must end the editing and bring the footer back.
    tapChevron();
    settle(0.2);
    EXPECT_NEAR(chevron->transform().a, 1, 1e-9);
    EXPECT_FALSE(menu->switchedToLeaguesView);
    EXPECT_FALSE(menu->isEditingLeagues());
    EXPECT_FALSE(table()->isEditing());
    EXPECT_EQ(table()->tableFooterView(), menu->footerView);
}

TEST_F(SideMenuScreen, AQuickLeftFlickClosesInPointTwoSecondsWithoutASecondAnimation) {
    storeUser(1);
    openMenu();
    // The cast is unchecked, so the pan has to stay the first recognizer on the menu's view.
    auto& pan = static_cast<ui::PanGestureRecognizer&>(*menu->view()->gestureRecognizers().front());
    ASSERT_TRUE(pan.touchDown({200, 300}));
    pan.move({-30, 0}, {-3000, 0});
    EXPECT_EQ(menu->containerView.lock()->frame().minX(), -30);
    pan.release({-3000, 0});
    // The test clock is moved by hand to either side of 0.2 seconds: at 0.19 the panel is still
    // presented, at 0.21 it is gone. A further animation after the slide would hold it longer.
    dispatch::TestMode::advance(0.19);
    EXPECT_EQ(navigation->presentedViewController(), menu);
    dispatch::TestMode::advance(0.02);
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(navigation->presentedViewController(), nullptr);
    EXPECT_EQ(SideMenuController::panAnimationDuration(-30, -3000), 0.2);
    EXPECT_EQ(SideMenuController::panAnimationDuration(-300, -500), 1);
    // A pan without distance or speed still gets 0.2, so zero speed must not end up as a divisor.
    EXPECT_EQ(SideMenuController::panAnimationDuration(0, 0), 0.2);
}

TEST_F(SideMenuScreen, ARightwardReleaseSnapsThePanelBackAndAPanWhileEditingDoesNotStart) {
    storeUser(2);
    openMenu();
    auto& pan = static_cast<ui::PanGestureRecognizer&>(*menu->view()->gestureRecognizers().front());
    ASSERT_TRUE(pan.touchDown({200, 300}));
    pan.move({-100, 0}, {-200, 0});
    // Moves give the whole translation since the touch and not a step: after -100 this 40 means 40
    // to the right of the start, which is held at 0. Added up as steps they would leave the panel
    // at -60.
    pan.move({40, 0}, {300, 0});
    EXPECT_EQ(menu->containerView.lock()->frame().minX(), 0) << "never to the right of its place";
    pan.move({-80, 0}, {-100, 0});
    // The panel stands 80 to the left at this moment, yet the rightward speed of the release
    // decides, and it goes back to its place with the full dimming behind it.
    pan.release({400, 0});
    settle();
    EXPECT_EQ(navigation->presentedViewController(), menu);
    EXPECT_EQ(menu->containerView.lock()->frame().minX(), 0);
    EXPECT_EQ(menu->view()->backgroundColor(), ui::Color(0, 0, 0, 0.7));

    tapChevron();
    ASSERT_TRUE(menuDriver().tap("SideMenu.editLeagues"));
    // The touch is still accepted while editing; it is the move after it that must not begin a pan
    // or shift the panel.
    ASSERT_TRUE(pan.touchDown({200, 300}));
    pan.move({-100, 0}, {-200, 0});
    EXPECT_NE(pan.state(), ui::GestureRecognizer::State::began);
    EXPECT_EQ(menu->containerView.lock()->frame().minX(), 0);
}

// At a phone's size and at a tablet's the panel takes five sixths of the
// screen, and what it shows reads: the header's texts, the entries and, at
// the list's end, the add and logout buttons' titles.
TEST_F(SideMenuScreen, ThePanelTakesFiveSixthsOfThePhoneAndOfTheTabletAndAllOfItReads) {
    // The icons the program draws, as at start-up (the look check sees them).
    installImageCatalogue();
    // The artwork table is global, so a guard empties it on leaving the test, also when an ASSERT
    // returns early.
    struct Uninstall {
        ~Uninstall() { ui::ImageAssets::setArtworkTable({}); }
    } uninstall;
    storeUser(1);
    // The check sees the bars of the screen under the panel as if on top: that screen shows none here.
    navigation->setNavigationBarHidden(true, false);
    openMenu();
    for (const ui::Size size : {ui::Size{390, 844}, ui::Size{820, 1180}}) {
        SCOPED_TRACE(size.width);
        window->setFrame({{0, 0}, size});
        window->layoutIfNeeded();
        // Laid out, the open menu stays so: a window draws again after any pass that lays a view out.
        const auto laidOut = ui::View::layoutsRun();
        window->layoutIfNeeded();
        EXPECT_EQ(ui::View::layoutsRun(), laidOut) << "a second pass with nothing changed laid views out";
        auto panel = menu->containerView.lock();
        // For the phone this is 390 * 5 / 6 = 325; for the tablet it is no whole number, hence the
        // floating-point comparison.
        EXPECT_DOUBLE_EQ(panel->frame().width(), size.width * 5 / 6);
        EXPECT_EQ(panel->frame().minX(), 0);
        EXPECT_DOUBLE_EQ(menu->tableView.lock()->frame().width(), size.width * 5 / 6);
        for (const double end : {0.0, 1.0}) {
            auto list = table();
            // 0 is the top of the list and 1 its end, the content height less the visible height.
            // When the content is shorter than the table the difference is negative and max holds
            // the offset at 0, so both rounds then look at the same place.
            list->setContentOffset({0, end * std::max(0.0, list->contentSize().height - list->bounds().height())});
            window->layoutIfNeeded();
            std::string panelFaults;
            // The check covers the whole window, but only faults in views with "SideMenu" in their
            // name count here. They are gathered in one text, so a failure lists them all at once.
            for (const auto& fault : ui::checkLooks(*window))
                if (fault.view.find("SideMenu") != std::string::npos) panelFaults += fault.kind + " " + fault.view + "\n";
            EXPECT_EQ(panelFaults, "") << (end > 0 ? "the list's end" : "the list's start");
        }
    }
    EXPECT_TRUE(menuDriver().find("SideMenu.addLeague"));
}

TEST_F(SideMenuScreen, ATapOutsideClosesAndTheAddButtonAsksForJoiningALeague) {
    storeUser(1);
    openMenu();
    ASSERT_TRUE(menuDriver().tap("SideMenu.addLeague"));
    settle();
    EXPECT_EQ(delegate->selected, std::vector<SideMenuItemType>{SideMenuItemType::joinLeague});

    openMenu();
    auto outside = menuDriver().find("SideMenu.outside");
    ASSERT_TRUE(outside);
    static_cast<ui::TapGestureRecognizer&>(*outside->gestureRecognizers().front()).tap();
    settle();
    EXPECT_EQ(navigation->presentedViewController(), nullptr);
    // The one entry is joinLeague from the first panel, since the recorder is not cleared; a tap
    // outside closes without reporting anything.
    EXPECT_EQ(delegate->selected.size(), 1u);
}

TEST_F(SideMenuScreen, AConfirmedLogoutEndsTheSessionClosesThePanelAndReportsLogout) {
    storeUser(1);
    openMenu();
    ASSERT_TRUE(menuDriver().tap("SideMenu.logout"));
    settle();
    // The question is presented by the panel itself, so it is looked up on the menu and not on the
    // navigation controller, which still presents the menu.
    auto popup = std::dynamic_pointer_cast<GenericConfirmPopupController>(menu->presentedViewController());
    ASSERT_TRUE(popup);
    ASSERT_TRUE(popup->configuration);
    EXPECT_EQ(popup->configuration->description->string, localizedString("side_menu_logout_confirm"));
    EXPECT_EQ(popup->configuration->title, std::nullopt);
    EXPECT_EQ(UserSessionManager::shared().identifier(), userId) << "nothing before the answer";
    // Answers through the popup's own handler. From here the session ends, the popup and the panel
    // both close, and logout is the one item reported.
    popup->acceptButtonPressed();
    settle();
    EXPECT_EQ(UserSessionManager::shared().identifier(), 0);
    EXPECT_EQ(RLM_Login::current(), nullptr);
    EXPECT_EQ(navigation->presentedViewController(), nullptr);
    EXPECT_EQ(delegate->selected, std::vector<SideMenuItemType>{SideMenuItemType::logout});
}

} // namespace
} // namespace drovo
