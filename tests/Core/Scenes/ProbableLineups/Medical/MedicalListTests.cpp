// The medical list with a real database file and the unavailable-players feed
// from the loopback server: the user's roster, the three groups, the filter
// buttons, the failure toast, the badges and the sponsor's analytics names.
#include <gtest/gtest.h>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Network/NetworkError.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Lega.hpp"
#include "Core/Scenes/Players/PlayerDetailController.hpp"
#include "Core/Scenes/ProbableLineups/Medical/MedicalCoordinator.hpp"
#include "Core/Scenes/ProbableLineups/Medical/MedicalListController.hpp"
#include "Core/Scenes/ProbableLineups/Medical/MedicalListViewModel.hpp"
#include "Core/Scenes/ProbableLineups/ProbableLineupsTestSupport.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorItem.hpp"
#include "Core/View/Components/Feedback/ToastView.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/GraphicsContext.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LookCheck.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/ViewRenderer.hpp"

namespace drovo::test {
namespace {

// Drives the medical list from stored records and a canned feed to what the user sees and taps.
// SetUp stores a roster and points the login at league 12 and team 5; a test then sets the feed's
// answer, calls open(), which triggers the coordinator and waits for the request, and reads the
// rows through titles(). Players, window traits and the answer have to be in place before open(),
// because the request goes out as the screen opens. The badge tests need no feed and build the
// view models or the player view directly. A test that opens several screens pops them itself,
// since they share one navigation stack.
class MedicalListTest : public ProbableLineupsTest {
protected:
    // Both the stored team and the login use this id; the roster is found only while the two
    // agree.
    static constexpr std::int64_t userTeam = 5;

    // The base fixture comes first, then the team, then the login that refers to it, and the
    // league information is loaded once the login names league 12. The "abc" in the roster is
    // there on purpose: every test runs with one entry that is not a number.
    void SetUp() override {
        ProbableLineupsTest::SetUp();
        storeTeam("12;abc;34;56");
        auto db = realm();
        RealmManager::updateFields(db, [&] {
            auto login = RLM_Login::current(db);
            login->id_lega = 12;
            login->id_squadra = userTeam;
        });
        LeagueInfo::shared().load();
        settle();
    }
    // The id is the same on every call, so a second call replaces the roster that SetUp stored
    // instead of adding another team.
    static void storeTeam(const std::string& roster) {
        auto team = std::make_shared<RLM_Fantasquadre>();
        team->id = userTeam;
        team->id_lega = 12;
        team->nome = "Mia squadra";
        team->calciatori = roster;
        RealmManager::shared().saveObject(team);
    }
    // Builds one feed record by plain joining, with no escaping, so the texts passed in must hold
    // no quotes or backslashes. The name is the fixed "n": a row titled "Dodici" therefore took
    // its title from the stored player and not from the feed.
    static std::string entry(std::int64_t id, const std::string& shortText, const std::string& text) {
        return "{\"id\":" + std::to_string(id) + ",\"name\":\"n\",\"shortText\":\"" + shortText + "\",\"text\":\"" + text + "\"}";
    }
    // The route has to be set before open(); a later call changes what the next request gets. The
    // 12 in the path is the league's id from SetUp.
    void answerMedical(const std::string& body, int status = 200) {
        server.route("/medical/24/12.json", Route(status, {}, body, "application/json"));
    }
    // Remembers the request count, triggers the list and pumps until the count has grown, then
    // lets the answer reach the screen. It suits only screens that do send a request. The result
    // is null when the top controller is not the medical list, so callers assert it first.
    std::shared_ptr<MedicalListController> open() {
        const auto before = server.requestCount();
        std::make_shared<MedicalCoordinator>(std::make_shared<MedicalDIContainer>(), navigation)->trigger(MedicalRoute::list);
        pumpUntil([&] { return server.requestCount() > before; });
        settle(3);
        auto screen = std::dynamic_pointer_cast<MedicalListController>(top());
        // Frames and cells are read straight after this call, so the layout is brought up to date
        // here.
        if (screen) screen->view()->layoutIfNeeded();
        return screen;
    }
    // Reads section 0 from top to bottom. A cell of another type is left out, and a label without
    // text gives an empty string, so the result can be compared with a plain list of names.
    static std::vector<std::string> titles(ui::TableView& table) {
        std::vector<std::string> out;
        for (int row = 0; row < table.numberOfRows(0); ++row)
            if (auto cell = std::dynamic_pointer_cast<MedicalListCell>(table.cellForRow({0, row})))
                out.push_back(cell->titleLabel->text().value_or(""));
        return out;
    }
};

TEST_F(MedicalListTest, TheRosterIsTheUsersTeamsWholeNumbers) {
    storeTeam("12;abc;34");
    // "12;abc;34" splits into three parts, and the middle one is dropped without failing the
    // others.
    EXPECT_EQ(MedicalTeamPlayersRealmRepository().getTeamPlayerIds(), (std::set<std::int64_t>{12, 34}));
    auto db = realm();
    // The login now points at team 99, which has no record; the repository answers with an empty
    // set rather than an error.
    RealmManager::updateFields(db, [&] { RLM_Login::current(db)->id_squadra = 99; });
    EXPECT_TRUE(MedicalTeamPlayersRealmRepository().getTeamPlayerIds().empty()) << "a team that is not stored";
}

TEST_F(MedicalListTest, TheFiltersShowTheUsersPlayersOfEachGroup) {
    // Player 78 is stored but is not on the roster 12, 34, 56, so if his name appears the roster
    // filter has failed and not the lookup of names.
    storePlayer(12, "Dodici", "D");
    storePlayer(34, "Trentaquattro", "A");
    storePlayer(56, "Cinquantasei");
    storePlayer(78, "Altro");
    // Traced against the roster: of the unavailable 12 and 78 only 12 stays, of the doubtful 34
    // and 99 only 34 stays, and 56 is merely cautioned. The second team leaves out its
    // unavailables key, which the feed allows. The groups are gathered over both teams.
    answerMedical("[{\"teamId\":1,\"teamName\":\"A\",\"teamLogo\":\"a\",\"teamLogoDark\":\"b\",\"unavailables\":[" +
                  entry(12, "Breve", "") + "," + entry(78, "x", "y") + "],\"doubts\":[" + entry(34, "s", "<b>Caviglia</b>") +
                  "]},{\"teamId\":2,\"teamName\":\"B\",\"teamLogo\":\"a\",\"teamLogoDark\":\"b\",\"doubts\":[" +
                  entry(99, "s", "t") + "],\"cautioneds\":[" + entry(56, "s", "t") + "]}]");
    auto screen = open();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->screenName(), std::optional<std::string>("infirmary"));
    EXPECT_EQ(titles(*screen->tableView), std::vector<std::string>{"Dodici"}) << "not the players of other teams";
    auto row = std::dynamic_pointer_cast<MedicalListCell>(screen->tableView->cellForRow({0, 0}));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->messageLabel->text(), std::optional<std::string>("Breve")) << "the short text when the text is empty";
    EXPECT_EQ(row->playerView->firstRoleLabel->text(), std::optional<std::string>("D"));
    EXPECT_TRUE(row->playerView->secondRoleContainer->isHidden()) << "one badge in a classic league";
    EXPECT_TRUE(screen->emptyStateLabel->isHidden());
    // The unavailable group is the one chosen when the screen opens, before any tap.
    EXPECT_EQ(screen->unavailableButton->backgroundColor(), assetColor("errorContainer"));

    ASSERT_TRUE(UIDriver(screen->view()).tap("MedicalList.indoubtButton"));
    settle();
    EXPECT_EQ(titles(*screen->tableView), std::vector<std::string>{"Trentaquattro"});
    row = std::dynamic_pointer_cast<MedicalListCell>(screen->tableView->cellForRow({0, 0}));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->messageLabel->text(), std::optional<std::string>("Caviglia")) << "the markup is dropped";
    // The in-doubt orange at 20 % over white, opaque over the board beneath.
    const ui::Color paleOrange(244 / 255.0 * 0.2 + 0.8, 165 / 255.0 * 0.2 + 0.8, 58 / 255.0 * 0.2 + 0.8);
    // The colour is worked out per channel, with 0.8 as white's share: red is 244/255 x 0.2 + 0.8,
    // about 0.991, green about 0.929 and blue about 0.845.
    EXPECT_EQ(screen->indoubtButton->backgroundColor(), paleOrange);
    // The contrast is worked out from the light variants of both colours, the title's in its
    // normal state and the button's ground.
    const auto ink = screen->indoubtButton->titleColor(ui::controlStateNormal)->light();
    const auto ground = paleOrange.light();
    EXPECT_GE(ui::contrastRatio(ink.red, ink.green, ink.blue, ground.red, ground.green, ground.blue), ui::minimumTextContrast)
        << "the chosen filter's title reads on its pale orange";
    // The chosen button drops its border and the one left behind gets the surface2 border back, so
    // a tap has to restyle both buttons.
    EXPECT_EQ(screen->indoubtButton->layer().borderColor, ui::Color::clear());
    EXPECT_EQ(screen->unavailableButton->layer().borderColor, assetColor("surface2"));

    std::vector<MedicalButtonsViewModel> looks;
    // The subscription may deliver a value at once. The count is therefore taken after settling,
    // and only what the second tap adds would show.
    auto watch = screen->viewModel->buttonsViewModel().drive([&](const MedicalButtonsViewModel& b) { looks.push_back(b); });
    settle();
    const auto seen = looks.size();
    ASSERT_TRUE(UIDriver(screen->view()).tap("MedicalList.indoubtButton"));
    settle();
    EXPECT_EQ(looks.size(), seen) << "the same filter again changes nothing";
    // The callback writes to a local vector by reference, so the subscription ends here, before
    // the later taps change the filter again.
    watch.dispose();

    // Player 56 is in the cautioneds list and on the roster, so this group would show him if the
    // two kinds were mixed.
    ASSERT_TRUE(UIDriver(screen->view()).tap("MedicalList.bannedButton"));
    settle();
    EXPECT_TRUE(titles(*screen->tableView).empty()) << "a warning is not a ban";
    EXPECT_FALSE(screen->emptyStateLabel->isHidden());
    EXPECT_FALSE(screen->emptyStateImageView->isHidden());
    EXPECT_EQ(server.requestCount(), 1u) << "the filters use the one answer";

    // The banned group is empty, so the test goes back to a group with a row before it taps one.
    ASSERT_TRUE(UIDriver(screen->view()).tap("MedicalList.indoubtButton"));
    settle();
    ASSERT_TRUE(screen->tableView->tapRow({0, 0}));
    settle();
    EXPECT_TRUE(std::dynamic_pointer_cast<PlayerDetailController>(top())) << "a row opens the player's card";
    // The pop is not animated, and the list has to be on top again before its own back arrow is
    // tried.
    navigation->popViewController(false);
    settle();
    ASSERT_TRUE(UIDriver(screen->view()).tap("MedicalList.backButton"));
    settle();
    EXPECT_NE(top(), screen) << "the back arrow pops the list";
}

TEST_F(MedicalListTest, TheBoardSpansThePhoneAndEachRowIsAsTallAsItsReport) {
    storePlayer(12, "Dodici", "D");
    storePlayer(34, "Trentaquattro", "A");
    // The sentence has 48 characters with its closing space, so twenty of them make 960, enough to
    // wrap over many lines at the phone's width.
    std::string longReport;
    for (int i = 0; i < 20; ++i) longReport += "Distorsione alla caviglia, rientro da valutare. ";
    answerMedical("[{\"teamId\":1,\"teamName\":\"A\",\"teamLogo\":\"a\",\"teamLogoDark\":\"b\",\"unavailables\":[" +
                  entry(12, "Breve", "") + "," + entry(34, "s", longReport) + "]}]");
    auto screen = open();
    ASSERT_TRUE(screen);
    // Expected edges are taken from the screen's own bounds, so the margins are what is checked
    // and not one fixed phone size.
    const auto root = screen->view()->bounds();
    // The board 10 points in from each side, its top under the 264-point header, its bottom 20 above the screen's.
    const auto board = screen->topBoardImageView->frame();
    EXPECT_DOUBLE_EQ(board.minX(), 10);
    EXPECT_DOUBLE_EQ(board.maxX(), root.width() - 10);
    EXPECT_DOUBLE_EQ(board.minY(), 264);
    EXPECT_DOUBLE_EQ(screen->bottomBoardImageView->frame().maxY(), root.height() - 20);
    // The filters and the list inside the board's middle part.
    const auto center = screen->centerBoardImageView->frame();
    EXPECT_DOUBLE_EQ(screen->scrollView->frame().minX(), center.minX() + 21);
    EXPECT_DOUBLE_EQ(screen->scrollView->frame().maxX(), center.maxX() - 21);
    // The list sits 3 points further in than the filters on both sides: 24 against 21.
    EXPECT_DOUBLE_EQ(screen->tableView->frame().minX(), center.minX() + 24);
    EXPECT_DOUBLE_EQ(screen->tableView->frame().maxX(), center.maxX() - 24);
    EXPECT_DOUBLE_EQ(screen->tableView->frame().maxY(), screen->bottomBoardImageView->frame().minY() - 10);
    // A short report: the picture's height and its margins; a long one wraps and makes its row taller.
    const auto shortRow = screen->tableView->rectForRow({0, 0});
    const auto longRow = screen->tableView->rectForRow({0, 1});
    // The least height is 86: a 54-point picture with 16 points above and below it.
    EXPECT_GE(shortRow.height(), 16 + 54 + 16);
    EXPECT_GT(longRow.height(), shortRow.height() + 40);
    auto row = std::dynamic_pointer_cast<MedicalListCell>(screen->tableView->cellForRow({0, 1}));
    ASSERT_TRUE(row);
    // The label and the row lie in different coordinate systems, so the bottom edge of each is
    // turned into window coordinates before they are compared.
    EXPECT_LE(row->messageLabel->convertToWindow({0, row->messageLabel->frame().height()}).y,
              row->convertToWindow({0, row->frame().height()}).y)
        << "the whole report inside its row";
}

// On a tablet the board is 400 points wide in the screen's middle, on the
// tablet's colour, and still reaches down to 20 points above the screen's
// bottom, so its list has room for its rows.
TEST_F(MedicalListTest, OnATabletTheBoardIsNarrowAndCentredOnTheTabletsColour) {
    // The size and the tablet idiom are set before the screen opens, so that it is built and laid
    // out under them from the start.
    window->setFrame({0, 0, 820, 1180});
    ui::TraitCollection traits = window->windowTraits();
    traits.userInterfaceIdiom = ui::UserInterfaceIdiom::pad;
    window->setTraits(traits);
    window->layoutIfNeeded();
    storePlayer(12, "Dodici", "D");
    answerMedical("[{\"teamId\":1,\"teamName\":\"A\",\"teamLogo\":\"a\",\"teamLogoDark\":\"b\",\"unavailables\":[" +
                  entry(12, "Breve", "") + "]}]");
    auto screen = open();
    ASSERT_TRUE(screen);
    const auto root = screen->view()->bounds();
    // The expectations below rest on this width, so the test stops here if the window's size did
    // not reach the screen.
    ASSERT_DOUBLE_EQ(root.width(), 820);
    EXPECT_EQ(screen->view()->backgroundColor(), ui::Color(68 / 255.0, 133 / 255.0, 159 / 255.0));
    const auto board = screen->topBoardImageView->frame();
    EXPECT_DOUBLE_EQ(board.width(), 400);
    // With the middle at 410, a board 400 points wide runs from 210 to 610.
    EXPECT_DOUBLE_EQ(board.midX(), root.width() / 2);
    // In a window 1180 points high the board ends at 1160.
    EXPECT_DOUBLE_EQ(screen->bottomBoardImageView->frame().maxY(), root.height() - 20);
    EXPECT_GT(screen->tableView->frame().height(), 400) << "the list has the board's room";
    EXPECT_EQ(titles(*screen->tableView), std::vector<std::string>{"Dodici"});
}

TEST_F(MedicalListTest, AFailureShowsOneToastAndTheEmptyState) {
    // Two ways to fail: a valid list with no teams, and a team that lacks its other keys. Both
    // have to end in the same empty screen with a toast.
    for (const std::string& body : std::vector<std::string>{"[]", "[{\"teamId\":1}]"}) {
        SCOPED_TRACE(body);
        answerMedical(body);
        auto screen = open();
        ASSERT_TRUE(screen);
        EXPECT_TRUE(titles(*screen->tableView).empty());
        EXPECT_FALSE(screen->emptyStateLabel->isHidden());
        auto toast = ToastView::currentToast();
        ASSERT_TRUE(toast) << "one toast";
        // A reply that is no list of the user's team shows the platform's words for a decoding failure.
        auto labels = UIDriver(toast).findAll([](const ui::View& v) { return dynamic_cast<const ui::Label*>(&v) != nullptr; });
        // The first label found in the toast is taken as its message, so there has to be at least
        // one before front() is read.
        ASSERT_FALSE(labels.empty());
        const auto text = std::dynamic_pointer_cast<ui::Label>(labels.front())->text().value_or("");
        EXPECT_FALSE(text.empty());
        // The exact words are compared only for the team with missing keys; for the empty list it
        // is enough that the toast says something.
        if (body != "[]") {
            EXPECT_EQ(text, "Impossibile leggere i dati perch\u00e9 mancano.") << "a decoding error";
        }
        // The list opened in this pass is taken off the stack, so the next pass opens its own from
        // the root.
        navigation->popToRootViewController(false);
        settle(5);
    }
}

TEST_F(MedicalListTest, WithoutTheServerConfigurationItSaysSoInItalian) {
    // A start-up check that failed leaves no address for the list.
    applyServerConfiguration({{"host", server.url("/")}});
    const auto before = server.requestCount();
    // open() is not used here: it waits for the request count to grow, and in this case no request
    // is sent.
    std::make_shared<MedicalCoordinator>(std::make_shared<MedicalDIContainer>(), navigation)->trigger(MedicalRoute::list);
    settle(3);
    auto screen = std::dynamic_pointer_cast<MedicalListController>(top());
    ASSERT_TRUE(screen);
    EXPECT_EQ(server.requestCount(), before) << "nothing to ask";
    EXPECT_FALSE(screen->emptyStateLabel->isHidden());
    auto toast = ToastView::currentToast();
    ASSERT_TRUE(toast);
    auto labels = UIDriver(toast).findAll([](const ui::View& v) { return dynamic_cast<const ui::Label*>(&v) != nullptr; });
    ASSERT_FALSE(labels.empty());
    const auto text = std::dynamic_pointer_cast<ui::Label>(labels.front())->text().value_or("");
    EXPECT_EQ(text, NetworkError::unusableAddressText);
    // The message is meant for the user, so it must not contain the technical word.
    EXPECT_EQ(text.find("URL"), std::string::npos);
}

TEST_F(MedicalListTest, VelandraLeaguesShowUpToThreeBadges) {
    // The stored league has the id that the login names. The view models below are told which kind
    // of roles to show by their second argument.
    auto league = std::make_shared<RLM_Lega>();
    league->id = 12;
    league->tipo = 2;
    RealmManager::shared().saveObject(league);
    drovo::Player player;
    player.id = 7;
    // Both kinds of roles are filled with different letters, so a model that read the wrong list
    // would show it: M, C, T against Cc.
    player.velandraRoles = {PlayerRole::M, PlayerRole::C, PlayerRole::T};
    player.classicRoles = {PlayerRole::Cc};
    MedicalPlayerViewModel three(player, true);
    EXPECT_EQ(three.firstRoleText, "M");
    EXPECT_EQ(three.secondRoleText, "C");
    EXPECT_EQ(three.thirdRoleText, "T");
    EXPECT_FALSE(three.isSecondRoleContainerHidden || three.isThirdRoleContainerHidden);
    EXPECT_EQ(three.thirdRoleContainerColor, color(PlayerRole::T));
    // With one role left, the first badge stays and the other two containers are hidden.
    player.velandraRoles = {PlayerRole::M};
    MedicalPlayerViewModel one(player, true);
    EXPECT_TRUE(one.isSecondRoleContainerHidden && one.isThirdRoleContainerHidden);
    // The same player with false takes his letters from classicRoles, and the M still in
    // velandraRoles plays no part.
    MedicalPlayerViewModel classic(player, false);
    EXPECT_EQ(classic.firstRoleText, "Cc");
    // Without any role the text falls back to "P", but its container is clear, so the fallback has
    // no coloured badge behind it.
    player.classicRoles.clear();
    MedicalPlayerViewModel none(player, false);
    EXPECT_EQ(none.firstRoleText, "P");
    EXPECT_EQ(none.firstRoleContainerColor, ui::Color::clear());
    EXPECT_EQ(none.playerImageContainerColor, assetColor("onSurface").withAlpha(0.05));
}

// A badge's letters, one to three of them, stand whole and centred in its
// 18-point square.
TEST_F(MedicalListTest, EachBadgesLettersStandWholeInsideIt) {
    MedicalPlayerView view(ui::Rect{0, 0, 62, 54});
    // The first badge tries one, two and three letters in turn, while the other two keep "Dd" and
    // "W".
    for (const char* roles : {"P", "Cc", "Por"}) {
        SCOPED_TRACE(roles);
        MedicalPlayerViewModel model(drovo::Player{}, true);
        // All three containers have to be visible for their frames to be checked, so the flags are
        // set by hand and not left to the player's roles.
        model.isSecondRoleContainerHidden = model.isThirdRoleContainerHidden = false;
        model.firstRoleText = roles;
        model.secondRoleText = "Dd";
        model.thirdRoleText = "W";
        model.firstRoleContainerColor = model.secondRoleContainerColor = model.thirdRoleContainerColor = ui::Color::red();
        view.configure(model);
        view.layoutIfNeeded();
        for (const auto& [box, label] :
             {std::pair{view.firstRoleContainer, view.firstRoleLabel}, std::pair{view.secondRoleContainer, view.secondRoleLabel},
              std::pair{view.thirdRoleContainer, view.thirdRoleLabel}}) {
            const std::string text = label->text().value_or("");
            // A label that may shrink its text draws it in a smaller font than the one it holds.
            // Measuring with the held font would report a text as too wide although it fits when
            // drawn.
            const ui::Font drawn =
                label->adjustsFontSizeToFitWidth
                    ? ui::fontShrunkToFit(text, label->font, label->bounds().width(), label->minimumScaleFactor)
                    : label->font;
            const auto size = ui::GraphicsContext::measureText(text, drawn);
            EXPECT_LE(size.width, box->bounds().width()) << text << " is wider than its badge";
            EXPECT_LE(size.height, box->bounds().height()) << text << " is taller than its badge";
            // The label fills its badge exactly, so centred alignment in the label also centres
            // the letters in the badge.
            EXPECT_EQ(label->frame(), box->bounds()) << text;
            EXPECT_EQ(label->textAlignment, ui::TextAlignment::center) << text;
            // The badge's frame is measured against the player view, whose width is 62 points
            // here.
            EXPECT_LE(box->frame().maxX(), view.bounds().width()) << text << " leaves the player's place";
        }
    }
}

TEST_F(MedicalListTest, TheSponsorHeaderOpensOnlyWebLinksAndLogsItsTags) {
    // The sponsor's header does not depend on the list, so an empty feed is enough to open the
    // screen.
    answerMedical("[]");
    auto screen = open();
    ASSERT_TRUE(screen);
    auto& app = ui::Application::shared();
    const auto before = app.openedURLs().size();
    struct Case {
        const char* link;
        bool opens;
    };
    // Two links without a web scheme and two with one: the first pair must neither open nor log,
    // the second pair must do both.
    for (const auto& c : {Case{"javascript:alert(1)", false}, Case{"file:///etc/passwd", false},
                          Case{"https://sponsor.example/a", true}, Case{"http://sponsor.example/b", true}}) {
        SCOPED_TRACE(c.link);
        SectionSponsorItem item;
        SectionSponsorItemTap tap;
        tap.link = fnd::URL::fromString(c.link);
        tap.analyticsTag = "a b c";
        item.tap = tap;
        screen->currentSponsorItem = item;
        // Both counts are taken anew in every pass, just before the tap, so a case is judged by
        // what it adds itself.
        const auto opened = app.openedURLs().size();
        const auto logged = analytics->events().size();
        screen->sponsorImageTapped();
        EXPECT_EQ(app.openedURLs().size(), opened + (c.opens ? 1 : 0));
        EXPECT_EQ(analytics->events().size(), logged + (c.opens ? 1 : 0));
        if (c.opens) {
            // The spaces of the tag "a b c" turn into underscores in the event's name.
            EXPECT_EQ(analytics->events().back().name, "a_b_c");
        }
    }
    // Two of the four links open, so the total has grown by exactly two.
    EXPECT_EQ(app.openedURLs().size(), before + 2);
    // A tag of 50 letters loses its last 11; the one above was short enough to keep its length.
    logSponsorTag(std::string(50, 'x'));
    EXPECT_EQ(analytics->events().back().name, std::string(39, 'x')) << "cut to 39 characters";
    // With the item taken away, a tap must also do without the link left from the last pass.
    screen->currentSponsorItem.reset();
    screen->sponsorImageTapped();
    EXPECT_EQ(app.openedURLs().size(), before + 2) << "no sponsor, nothing opens";
}

} // namespace
} // namespace drovo::test
