// The dashboard screen as a person sees it on a phone and a tablet: the team
// header's kind and height by its flags, measured cards, taps that end
// deselected and open what they ask for, pull to refresh, and the tablet
// header's margins after a turn.
#include <gtest/gtest.h>

#include "Platform/Foundation/Bundle.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>
#include <vector>

#include "../../Calendar/CalendarTestSupport.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Manager/Adv/AdvertisingManager.hpp"
#include "Core/Manager/Session/UserSessionManager.hpp"
#include "Core/Persistence/Schemas/App/RLM_Timer.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni_Squadre.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Drovo.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Lega_Admins.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni_OpzioniFormazioni.hpp"
#include "Core/Scenes/Dashboard/Cards/DashboardCollectionCellType.hpp"
#include "Core/Scenes/Dashboard/Cards/DashboardFlowLayout.hpp"
#include "Core/Scenes/Dashboard/Cards/DashboardFormCell.hpp"
#include "Core/Scenes/Dashboard/Cards/Media/DashboardMediaCells.hpp"
#include "Core/Scenes/Dashboard/Footer/DashboardFooterController.hpp"
#include "Core/Scenes/Dashboard/Main/DashboardController.hpp"
#include "Core/Scenes/Dashboard/Main/DashboardHeaderViews.hpp"
#include "Core/Scenes/Dashboard/Main/DashboardViewModel.hpp"
#include "Core/Scenes/Dashboard/Share/DashboardShareController.hpp"
#include "Core/Scenes/SetLineup/Admin/SetLineupAdminController.hpp"
#include "Core/Scenes/SetLineup/BenchInfo/SetLineupBenchInfoCell.hpp"
#include "Core/Scenes/SetLineup/BenchInfo/SetLineupBenchInfoController.hpp"
#include "Core/Scenes/SetLineup/ChooseFormation/SetLineupChooseFormationController.hpp"
#include "Core/Scenes/SetLineup/ChoosePlayer/SetLineupChoosePlayerController.hpp"
#include "Core/Scenes/SetLineup/Editor/DFExtraMenuController.hpp"
#include "Core/Scenes/SetLineup/Editor/SetLineupController.hpp"
#include "Core/Scenes/SetLineup/Editor/SetLineupViewModel.hpp"
#include "Core/Scenes/SetLineup/Save/SetLineupAnalyticsEventName.hpp"
#include "Core/Scenes/SetLineup/Save/SetLineupConfirmPopupController.hpp"
#include "Core/Scenes/SetLineup/Save/SetLineupConfirmPopupViewModel.hpp"
#include "Core/Scenes/SetLineup/Save/SetLineupSaveOptionsController.hpp"
#include "Core/Scenes/SetLineup/Save/SetLineupShareController.hpp"
#include "Core/Scenes/SetLineup/Suggest/DFSuggestFormationModuleCell.hpp"
#include "Core/Scenes/SetLineup/Suggest/DFSuggestedFormationController.hpp"
#include "Core/Scenes/SetLineup/Switch/SetLineupSwitchPlayerSelectionController.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorGetSponsorItemUseCase.hpp"
#include "Core/Scenes/Shared/Views/DashboardNewsCellViewModel.hpp"
#include "Core/Scenes/Teams/Shirt/EditTeamShirtController.hpp"
#include "Core/Shell/LoadingScreen/LoadingScreenController.hpp"
#include "Core/View/Components/Feedback/KitToastPresenter.hpp"
#include "Core/View/Components/Feedback/ToastView.hpp"
#include "Core/View/Components/Popups/ConfirmPopupConfiguration.hpp"
#include "Core/ViewControllers/BottomSheet/BottomSheetController.hpp"
#include "Core/ViewControllers/MainNavigationController.hpp"
#include "Core/ViewControllers/Popups/GenericConfirmPopupController.hpp"
#include "Core/ViewControllers/UIKitResources.hpp"
#include "Platform/Foundation/NotificationCenter.hpp"
#include "Platform/Foundation/UserDefaults.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/Services/AdServer.hpp"
#include "Platform/Services/EnrichingBidder.hpp"
#include "Platform/Services/SlotBidder.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/RefreshControl.hpp"
#include "Platform/UI/SplitViewController.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/Window.hpp"
#include "support/ServerConfiguration.hpp"
#include "support/ui/UIDriver.hpp"

namespace drovo::test {
namespace {

// Answers the dashboard's main card slot with the item the test sets.
class DashboardScreenSponsor : public SectionSponsorGetSponsorItemUseCase {
public:
    // The base gets a null argument because execute is overridden below and answers from item
    // without touching it.
    DashboardScreenSponsor() : SectionSponsorGetSponsorItemUseCase(nullptr) {}
    // Both the section and the slot must match, so a request for another placement gets nullopt
    // and shows no sponsor. An item left unset gives the same empty answer for the main card slot.
    std::optional<SectionSponsorItem> execute(SectionSponsor::Section section, SectionSponsor::SubSection slot) override {
        if (section != SectionSponsor::Section::dashboardCard || slot != SectionSponsor::SubSection::main) return std::nullopt;
        return item;
    }
    // Read again on every execute, so a test may change it after the screen is up. The answer is a
    // copy, not a reference into this object.
    std::optional<SectionSponsorItem> item;
};

// Fixture that keeps one dashboard at a time on a real window. A test first calls storeLeague,
// which fills the database and sets the clock, then show, which builds the view model, the
// controller and the navigation stack from that data. Afterwards it reads the result through list,
// header and screen. Anything the screen takes at construction, such as sponsors or the server
// configuration, has to be in place before show.
class DashboardScreenTest : public CalendarTest {
protected:
    // The window is made key and visible here, so show has a live window to give its root
    // controller to, and the closing settle lets work queued by the session restore finish before
    // the test stores its data.
    void SetUp() override {
        CalendarTest::SetUp();
        registerUIKitResources();
        ToastPresenter::setShared(std::make_shared<KitToastPresenter>());
        UserSessionManager::shared().restoreSession();
        resetAdvertising();
        window = std::make_shared<ui::Window>();
        window->makeKeyAndVisible();
        settle();
    }
    // The root is detached and the owning pointers are dropped before settle, so queued work runs
    // while the fixture no longer holds the screen. Orientation, server configuration and the
    // timer's server date belong to shared objects that outlive the test, so they are put back by
    // hand. The base class tears down last because its state is still in use until then.
    void TearDown() override {
        window->setRootViewController(nullptr);
        navigation.reset();
        screen.reset();
        window.reset();
        resetAdvertising();
        settle();
        ui::Application::shared().setDeviceOrientation(ui::DeviceOrientation::portrait);
        applyServerConfiguration({});
        TimerManager::shared().setServerDate(std::nullopt);
        TimerManager::shared().setServerDateRelativeUptime(std::nullopt);
        CalendarTest::TearDown();
    }
    // A pending interstitial load holds the screen it is for, and the recording ad services never answer:
    // each test starts and ends with a fresh cadence, or the tenth dashboard shown in this process would
    // outlive its test.
    static void resetAdvertising() {
        AdvertisingManager::setShared(nullptr);
        services::SlotBidder::setShared(nullptr);
        services::EnrichingBidder::setShared(nullptr);
        services::AdServer::setShared(nullptr);
        // The counter lives in the user defaults and not in the manager, so replacing the manager
        // alone would carry the count over into the next test.
        fnd::UserDefaults::standard().removeObject(AdvertisingManager::interstitialCounterKey);
    }
    // Runs what is queued, moves the test clock on by the given seconds, then runs what came due
    // in that time. Both runs are needed: without the first, work that starts a timer might not
    // have started it before the clock moves. The windows are copied into a vector before the
    // loop, so a layout pass that opens or closes one cannot disturb the iteration.
    static void settle(double seconds = 1) {
        dispatch::TestMode::runUntilIdle();
        dispatch::TestMode::advance(seconds);
        dispatch::TestMode::runUntilIdle();
        // Then the layout pass the display would run: tests read the frames it gives.
        for (const auto& shown : std::vector(ui::Application::shared().windows())) shown->layoutIfNeeded();
    }

    // League 12 with competition 7; the user's team 5 (complete), listed in the
    // standings when `listed`; the clock at matchday 10, an hour before the deadline.
    void storeLeague(bool withCompetition, bool listed, const std::string& rival = "Rival") {
        auto team = std::make_shared<RLM_Fantasquadre>();
        team->id = 5;
        team->id_lega = 12;
        team->nome = "Mine";
        // The coach has id 3, the same id the administrator test registers as the logged-in user,
        // so team 5 is coached by the person using the app.
        auto coach = std::make_shared<RLM_Fantasquadre_All>();
        coach->pk = "5_coach";
        coach->id = 3;
        coach->nota_legale = true;
        team->all.append(coach);
        RealmManager::shared().saveObject(team);
        storeTeam(6, rival);
        // Two matchdays around the clock: 9, flagged true, with team 5 named first, and 10,
        // flagged false, with team 6 named first. They become the previous and the current match
        // card, which tests reach as items 0 and 1 of section 0.
        storeCompetition(7, CompetitionType::calendar, 2,
                         {StoredDay(1, 9, true, {StoredMatch("p9", 5, 6)}), StoredDay(2, 10, false, {StoredMatch("p10", 6, 5)})});
        {
            auto realm = RealmManager::shared().realm();
            auto detail = RLM_CompetizioniDettaglio::find(7, realm);
            RealmManager::updateFields(*realm, [&] {
                // The range 1 to 38 has matchday 10 inside it, so the competition counts as
                // running. The trophy shop test later lowers the end to 5, which puts the same
                // clock past it.
                detail->giornata_inizio = 1;
                detail->giornata_fine = 38;
            });
            auto entry = std::make_shared<RLM_Drovo>();
            entry->id = 12;
            entry->nome = "League";
            RealmManager::shared().saveObject(entry);
        }
        // With a competition, number 7 becomes the current one and may get a standings row.
        // Without it, just a bare league 12 is saved, which gives the header neither a competition
        // nor a position to show.
        if (withCompetition) {
            makeCurrent(7, CompetitionType::calendar);
            if (listed) {
                auto realm = RealmManager::shared().realm();
                auto competition = RLM_Competizioni::find(12, 7, realm);
                RealmManager::updateFields(*realm, [&] {
                    // The values are picked to be recognised on screen: position 2 is read back as
                    // "2ª" and the total 812.5 keeps its decimal. Points 30 and 10 games fill the
                    // other two numbers of the header.
                    auto row = std::make_shared<RLM_Competizioni_Squadre>();
                    row->id = 5;
                    row->pos = 2;
                    row->p = 30;
                    row->s_p = 812.5;
                    row->g = 10;
                    competition->squadre.append(row);
                });
            }
        } else {
            auto league = std::make_shared<RLM_Lega>();
            league->id = 12;
            RealmManager::shared().saveObject(league);
        }
        auto realm = RealmManager::shared().realm();
        RealmManager::updateFields(*realm, [&] {
            // A login must already be stored, since the pointer is used directly. Pointing it at
            // team 5 is what makes that team the user's own, and the fields are written inside
            // updateFields because the object is a live database row.
            auto login = RLM_Login::current(realm);
            login->id_squadra = 5;
            login->id_competizione = 7;
        });
        auto timer = std::make_shared<RLM_Timer>();
        timer->id_stagione = 1;
        timer->giornata = 10;
        // The deadline is held in milliseconds: 3600 seconds times 1000 is one hour.
        timer->termine_inserimento = 3600 * 1000;
        RealmManager::shared().saveObject(timer);
        TimerManager::shared().setCurrentDay(10);
        // The server date and the device uptime at which it was set go in as a pair, so the timer
        // can work out the present server time from the uptime passed since. The date is a fixed
        // number, which keeps the countdown independent of the real calendar.
        TimerManager::shared().setServerDate(fnd::Date::fromTimeIntervalSinceReferenceDate(700'000'000));
        TimerManager::shared().setServerDateRelativeUptime(deviceUptime());
        // Loaded after everything above is stored, because LeagueInfo is a shared object that
        // would otherwise still hold what it read earlier. A test that changes the league's data
        // afterwards has to load it again, as the administrator test does.
        LeagueInfo::shared().load();
        settle();
    }

    // Builds a new view model, controller and stack on each call and replaces the earlier ones in
    // the fixture. Tests that call it in a loop detach the old root first, so two dashboards do
    // not overlap on the window.
    void show(ui::UserInterfaceIdiom idiom) {
        DashboardViewModel::Dependencies dependencies;
        // The refresh is recorded and not run: it stays pending until the test calls the stored
        // completion. That lets a test look at the screen in the middle of a refresh.
        dependencies.refreshLeague = [this](std::function<void()> done) { refreshes.push_back(std::move(done)); };
        // Two news items come back at once and the flag is ignored. The first has a link, which
        // makes it the one the news tests tap; the second has just an id.
        dependencies.requestNews = [](bool) {
            std::vector<DashboardNewsCellViewModel> news(2);
            news[0].id = 1;
            news[0].link = "https://news.example/1";
            news[1].id = 2;
            return rx::Observable<std::vector<DashboardNewsCellViewModel>>::just(news);
        };
        dependencies.idiom = idiom;
        // Null unless the test assigned sponsors beforehand, in which case the pointer is shared,
        // so later changes to its item are seen by the view model.
        dependencies.sponsorUseCase = sponsors;
        model = std::make_shared<DashboardViewModel>(dependencies);
        screen = std::make_shared<DashboardController>(model);
        navigation = std::make_shared<MainNavigationController>(screen);
        window->setRootViewController(navigation);
        settle();
        // Laid out explicitly so that cells and headers exist by the time a test looks for them.
        list()->layoutIfNeeded();
    }
    // The controller holds its list weakly, so the result is null until the view is loaded. Call
    // it after show.
    std::shared_ptr<ui::CollectionView> list() { return screen->collectionView.lock(); }
    std::shared_ptr<ui::CollectionReusableView> header(int section = 0) {
        return list()->supplementaryView(ui::elementKindSectionHeader, {section, 0});
    }
    // Asks the controller's sizing method directly instead of reading a frame, so the number is
    // the one the layout is given. A missing size throws from value() and fails the test.
    double headerHeight() { return screen->referenceSizeForHeader(*list(), 0).value().height; }

    std::shared_ptr<ui::Window> window;
    // The stack, the view model and the controller are held strongly here. A test that checks
    // their release has to reset all three after detaching the window's root.
    std::shared_ptr<MainNavigationController> navigation;
    std::shared_ptr<DashboardViewModel> model;
    std::shared_ptr<DashboardController> screen;
    // Completions of the refreshes asked for, oldest first. The size tells how many were
    // requested, and calling an entry ends that refresh.
    std::vector<std::function<void()>> refreshes;
    std::shared_ptr<DashboardScreenSponsor> sponsors;
};

// Each flag adds 40 points to the header: 305 with no competition, 345 with a competition, 385
// when the team also has its row in the standings.
TEST_F(DashboardScreenTest, APhoneHeaderTakesItsHeightFromItsFlags) {
    struct Case {
        bool withCompetition, listed;
        double height;
    };
    // The rounds share one database with no reset between them, so the barest league comes first
    // and later rounds add to it. In another order the case without a competition would find the
    // one left by an earlier round.
    for (const auto& row : {Case{false, false, 305}, Case{true, false, 345}, Case{true, true, 385}}) {
        storeLeague(row.withCompetition, row.listed);
        show(ui::UserInterfaceIdiom::phone);
        ASSERT_TRUE(list()->numberOfSections() > 0);
        EXPECT_TRUE(std::dynamic_pointer_cast<DashboardLegaHeaderView>(header())) << row.height;
        EXPECT_EQ(headerHeight(), row.height);
        window->setRootViewController(nullptr);
        settle();
    }
    // After the loop the fixture still holds the dashboard of the last round, the listed team, so
    // its standings can be read although the window no longer shows it.
    UIDriver driver(screen);
    EXPECT_EQ(driver.text("DashboardLegaHeaderView.standings"), "2ª");
    EXPECT_EQ(driver.text("DashboardLegaHeaderView.totalPoints"), "812.5");
}

// The height is the fixed 228 and the side margins depend on how the device is held: 96 points in
// portrait and 224 in landscape, the latter on both the shirt's side and the numbers' side.
TEST_F(DashboardScreenTest, ATabletHeaderIs228HighAndFollowsTheOrientation) {
    storeLeague(true, true);
    ui::Application::shared().setDeviceOrientation(ui::DeviceOrientation::portrait);
    // The idiom has to be given twice: the views read it from the window's traits, the view model
    // from the dependencies that show fills in.
    auto traits = window->windowTraits();
    traits.userInterfaceIdiom = ui::UserInterfaceIdiom::pad;
    window->setTraits(traits);
    show(ui::UserInterfaceIdiom::pad);
    auto tablet = std::dynamic_pointer_cast<DashboardHeaderView>(header());
    ASSERT_TRUE(tablet);
    EXPECT_EQ(headerHeight(), 228);
    tablet->layoutSubviews();
    EXPECT_EQ(tablet->shirtLeadingConstraint->constant(), 96);
    ui::Application::shared().setDeviceOrientation(ui::DeviceOrientation::landscapeLeft);
    // The margins are recomputed during layout, so turning the device has no effect on the
    // constraints read here until this pass runs. The test changes nothing but the orientation
    // between the two readings.
    tablet->layoutSubviews();
    EXPECT_EQ(tablet->shirtLeadingConstraint->constant(), 224);
    EXPECT_EQ(tablet->statsTrailingContainer->constant(), 224);
}

// The home's cards at a phone's and at a tablet's width: each card inside the
// list's insets, its texts inside the card, the header across the list.
TEST_F(DashboardScreenTest, TheCardsAndTheirTextsFitThePhonesAndTheTabletsWidth) {
    storeLeague(true, true);
    for (const auto& [idiom, size] : {std::pair{ui::UserInterfaceIdiom::phone, ui::Size{390, 844}},
                                      std::pair{ui::UserInterfaceIdiom::pad, ui::Size{820, 1180}}}) {
        SCOPED_TRACE(size.width);
        window->setFrame({{0, 0}, size});
        auto traits = window->windowTraits();
        traits.userInterfaceIdiom = idiom;
        window->setTraits(traits);
        show(idiom);
        window->layoutIfNeeded();
        // The later bounds are computed from size.width, so the test stops here if the list does
        // not have exactly that width.
        ASSERT_EQ(list()->bounds().width(), size.width);
        const auto cells = list()->visibleCells();
        ASSERT_FALSE(cells.empty());
        for (const auto& cell : cells) {
            const auto frame = cell->frame();
            EXPECT_GT(frame.height(), 40) << cell->className() << " shows nothing";
            // With insets of 16, a phone card has to lie between 16 and 374 (390 - 16), and a
            // tablet card between 16 and 804 (820 - 16).
            EXPECT_GE(frame.minX(), 16) << cell->className();
            EXPECT_LE(frame.maxX(), size.width - 16) << cell->className() << " runs past the list's edge";
            UIDriver driver(std::static_pointer_cast<ui::View>(cell));
            for (const auto& text :
                 driver.findAll([](const ui::View& v) { return dynamic_cast<const ui::Label*>(&v) != nullptr; })) {
                const auto* label = static_cast<const ui::Label*>(text.get());
                // A label counts when it has text and neither it nor a view between it and the
                // cell is hidden. Unused labels are passed over, because their frames say nothing
                // about what a person sees.
                bool shown = label->text() && !label->text()->empty();
                for (const ui::View* v = text.get(); shown && v && v != cell.get(); v = v->superview().get())
                    shown = !v->isHidden();
                if (!shown) continue;
                // Labels may sit several views deep, so the origin is converted to the cell's own
                // coordinates before it is compared with the cell's size. The half point of slack
                // absorbs rounding to pixels.
                const auto origin = text->convert(ui::Point{0, 0}, cell.get());
                EXPECT_GE(origin.x, -0.5) << text->accessibilityIdentifier;
                EXPECT_LE(origin.x + text->bounds().width(), frame.width() + 0.5)
                    << text->accessibilityIdentifier << " runs out of " << cell->className();
                EXPECT_LE(origin.y + text->bounds().height(), frame.height() + 0.5)
                    << text->accessibilityIdentifier << " is cut by the bottom of " << cell->className();
            }
        }
        auto top = header();
        ASSERT_TRUE(top);
        // Unlike the cards, the header ignores the insets and spans the full width.
        EXPECT_EQ(top->frame().width(), size.width);
        window->setRootViewController(nullptr);
        settle();
    }
}

// The home as a person reads it at both sizes: the form card as wide as its
// column with its five days across it, every number of the team header over
// the caption that says what it counts, a long opponent's name whole in its
// half of the match card, and (on a phone) the shirt between the competition
// row and the name; on a tablet the shirt stands whole on the list's edge.
TEST_F(DashboardScreenTest, TheHomeFillsItsColumnsAndNamesWhatItShowsAtBothSizes) {
    storeLeague(true, true, "Lokomotiv Divano Rosso");
    for (const auto& [idiom, width] :
         {std::pair{ui::UserInterfaceIdiom::phone, 390.0}, std::pair{ui::UserInterfaceIdiom::pad, 820.0}}) {
        SCOPED_TRACE(width);
        // Tall enough to show every card at once.
        window->setFrame({0, 0, width, 2600});
        auto traits = window->windowTraits();
        traits.userInterfaceIdiom = idiom;
        window->setTraits(traits);
        show(idiom);
        window->layoutIfNeeded();
        const auto layout = std::dynamic_pointer_cast<DashboardFlowLayout>(list()->collectionViewLayout());
        ASSERT_TRUE(layout);
        const double column = layout->columnWidth();
        // On a phone there is one column of 390 - 32 = 358. On a tablet two columns share what is
        // left after 48 points of margins and gap: (820 - 48) / 2 = 386.
        EXPECT_EQ(column, idiom == ui::UserInterfaceIdiom::pad ? (width - 48) / 2 : width - 32);

        std::shared_ptr<DashboardFormCell> form;
        std::shared_ptr<ui::CollectionViewCell> match, apps;
        // If several cards of a kind are visible the last one found is kept. Either match card
        // will do below, since both show the same two teams.
        for (const auto& cell : list()->visibleCells()) {
            if (auto found = std::dynamic_pointer_cast<DashboardFormCell>(cell)) form = found;
            if (cell->className() == "DashboardTwoTeamCell") match = cell;
            if (cell->className() == "DashboardAppsCell") apps = cell;
        }
        // Each download button of the applications card beside the name of its application.
        ASSERT_TRUE(apps) << "no applications card";
        UIDriver appsCard(std::static_pointer_cast<ui::View>(apps));
        for (const auto& [button, name] :
             {std::pair{"brindavello", "Brindavello"}, std::pair{"ralvedo", "Ralvedo"}, std::pair{"travimont", "Travimont"}}) {
            auto download = appsCard.find(std::string("DashboardAppsCell.") + button);
            auto title = appsCard.find<ui::Label>(std::string("DashboardAppsCell.name.") + name);
            ASSERT_TRUE(download && title) << name;
            EXPECT_EQ(title->text(), std::optional<std::string>(name));
            // The frames are compared without conversion, which holds as long as a title and its
            // button have the same superview.
            EXPECT_NEAR(title->frame().midY(), download->frame().midY(), 0.5) << name;
            EXPECT_LE(title->frame().maxX(), download->frame().minX()) << name << " runs under its button";
            // sizeThatFits with generous bounds gives the width the whole name needs on one line,
            // so a narrower frame would mean it is truncated or wrapped.
            EXPECT_GE(title->frame().width(), title->sizeThatFits({1000, 1000}).width) << name << " is cut";
            // The right margin is 16 with half a point of slack: on the phone's 358 wide card the
            // button must end by 342.5.
            EXPECT_LE(download->convert(ui::Point{download->bounds().width(), 0}, apps.get()).x, apps->bounds().width() - 15.5);
        }
        ASSERT_TRUE(form) << "no form card";
        EXPECT_EQ(form->frame().width(), column);
        // Checked apart from the cell's own width, because a cell can fill its column while the
        // drawn card inside it stays narrower.
        EXPECT_EQ(form->containerView.lock()->frame().width(), column) << "the card is narrower than its column";
        UIDriver card(std::static_pointer_cast<ui::View>(form));
        const auto first = card.find("DashboardFormView.0"), last = card.find("DashboardFormView.4");
        ASSERT_TRUE(first && last);
        // The five days run from margin to margin: the first starts at 16 and the last ends at
        // column - 16, which is 342 on the phone and 374 - 4 = 370 on the tablet.
        EXPECT_NEAR(first->convert(ui::Point{0, 0}, form.get()).x, 16, 0.5);
        EXPECT_NEAR(last->convert(ui::Point{last->bounds().width(), 0}, form.get()).x, column - 16, 0.5);
        const auto day = std::dynamic_pointer_cast<ui::Label>(
            UIDriver(last).findAll([](const ui::View& v) { return dynamic_cast<const ui::Label*>(&v) != nullptr; }).front());
        ASSERT_TRUE(day);
        EXPECT_EQ(day->frame().width(), last->bounds().width()) << "the day's texts span its column";

        ASSERT_TRUE(match) << "no match card";
        UIDriver matchCard(std::static_pointer_cast<ui::View>(match));
        // Both names keep their half of the card; the long one wraps there whole.
        bool rivalShown = false;
        for (const char* side : {"DashboardTwoTeamCell.team", "DashboardTwoTeamCell.rightTeam"}) {
            auto team = matchCard.find<ui::Label>(side);
            ASSERT_TRUE(team) << side;
            // Half the column less 40 points: 179 - 40 = 139 on the phone and 193 - 40 = 153 on
            // the tablet. Both sides get the same width, however long the names are.
            EXPECT_EQ(team->frame().width(), column / 2 - 40) << side;
            // Measures the height the name needs when wrapped at its real width. If that is more
            // than the label has, the last line would be missing.
            EXPECT_LE(team->sizeThatFits({team->frame().width(), 1000}).height, team->frame().height() + 0.5)
                << side << " is cut";
            // The rival stands on the right for matchday 9 and on the left for matchday 10, so
            // finding it on either side is enough.
            rivalShown = rivalShown || team->text() == std::optional<std::string>("Lokomotiv Divano Rosso");
        }
        EXPECT_TRUE(rivalShown);

        // Subviews are identified by the header's class name plus a suffix, and the two headers
        // use the same suffixes, so one set of checks serves both sizes.
        const std::string name = idiom == ui::UserInterfaceIdiom::pad ? "DashboardHeaderView" : "DashboardLegaHeaderView";
        auto view = header();
        ASSERT_TRUE(view);
        UIDriver top(std::static_pointer_cast<ui::View>(view));
        for (const auto& [number, caption, key, text] :
             {std::tuple{".standings", ".standingsCaption", "dashboard.stats_position", "Posizione"},
              std::tuple{".games", ".gamesCaption", "dashboard.stats_games", "Giornate"},
              std::tuple{".standingsPoints", ".standingsPointsCaption", "dashboard.stats_points", "Punti"},
              std::tuple{".totalPoints", ".totalPointsCaption", "dashboard.stats_total_points", "Punti totali"}}) {
            auto value = top.find(name + number);
            auto label = top.find<ui::Label>(name + caption);
            ASSERT_TRUE(value && label) << caption;
            EXPECT_EQ(label->text(), std::optional<std::string>(localizedString(key)));
            EXPECT_FALSE(label->isHidden());
            EXPECT_GE(label->frame().minY(), value->frame().maxY()) << caption << " is not under its number";
            EXPECT_NEAR(label->frame().midX(), value->frame().midX(), 0.5) << caption;
            // The program's own text, whatever the tests' strings table says.
            ui::Label shown;
            // A bare label used for measuring, never put on screen. It takes the caption's font so
            // its width can be compared with the real one.
            shown.font = label->font;
            shown.setText(std::string(text));
            EXPECT_GE(label->frame().width(), shown.sizeThatFits({1000, 1000}).width) << caption << " is cut";
        }
        EXPECT_EQ(top.text(name + ".totalPoints"), "812.5");
        auto shirt = top.find(name + ".shirt");
        ASSERT_TRUE(shirt);
        const auto origin = shirt->convert(ui::Point{0, 0}, view.get());
        const ui::Rect shirtFrame{origin.x, origin.y, shirt->bounds().width(), shirt->bounds().height()};
        if (idiom == ui::UserInterfaceIdiom::phone) {
            auto row = top.find(name + ".competitionView"), team = top.find(name + ".teamName");
            ASSERT_TRUE(row && team);
            // The gaps over and under the shirt must each be more than 8 and differ by less than
            // 24. Gaps of 20 and 40 would pass, 10 and 40 would not.
            const double above = shirtFrame.minY() - row->frame().maxY(), below = team->frame().minY() - shirtFrame.maxY();
            EXPECT_GT(above, 8);
            EXPECT_GT(below, 8);
            EXPECT_LT(std::abs(above - below), 24) << "the shirt is not between the competition row and the name";
        } else {
            EXPECT_EQ(shirtFrame.maxY(), view->bounds().height()) << "the shirt stands on the header's bottom";
            const auto& parts = view->subviews();
            const auto at = [&](const std::string& id) {
                return std::find_if(parts.begin(), parts.end(), [&](const auto& v) { return v->accessibilityIdentifier == id; });
            };
            // Later subviews are drawn over earlier ones, so the separator has to come before the
            // shirt. The search covers the header's direct children, and a separator that is not
            // among them gives end(), which makes the comparison fail.
            EXPECT_LT(at(name + ".separator"), at(name + ".shirt")) << "the list's edge is drawn over the shirt";
        }
        window->setRootViewController(nullptr);
        settle();
    }
}

// Cards whose height comes from their content are measured with an off-screen sample that is kept
// and reused. Two match cards and a full reload ask for several measurements, yet one sample is
// created.
TEST_F(DashboardScreenTest, MeasuredCardsInstantiateOneSamplePerKind) {
    storeLeague(true, true);
    // Cleared after the league is stored and before the dashboard exists, so the lines counted
    // below come from this dashboard alone.
    crash->clear();
    show(ui::UserInterfaceIdiom::phone);
    // Forces the sizes to be asked for a second time. Without a kept sample this pass would log
    // another instantiation.
    list()->reloadData();
    list()->layoutIfNeeded();
    int twoTeam = 0;
    for (const auto& line : crash->lines())
        if (line.find("Instantiated Cell of Type DashboardTwoTeamCell") != std::string::npos) ++twoTeam;
    EXPECT_EQ(twoTeam, 1);
    EXPECT_EQ(screen->sizeSampleCells.size(), 1u);
    EXPECT_TRUE(screen->sizeSampleCells.begin()->second->isSizeSampleCell);
}

// The card's kind is published to the view model's subscribers and the selection is then cleared,
// so the card does not stay highlighted.
TEST_F(DashboardScreenTest, ATappedCardEndsDeselectedAndTheShareButtonPresentsTheShareScreen) {
    storeLeague(true, true);
    show(ui::UserInterfaceIdiom::phone);
    std::vector<DashboardCollectionCellType::Kind> tapped;
    rx::DisposeBag bag;
    // Subscribed before the tap so that the published kind is caught. The bag keeps the
    // subscription alive until the test ends.
    bag.insert(model->selectedCell().asObservable().subscribe(
        [&](const DashboardCollectionCellType& cell) { tapped.push_back(cell.kind); }));
    // The applications card is in the last section, whatever the number of news sections before
    // it.
    const int apps = list()->numberOfSections() - 1;
    ASSERT_TRUE(list()->tapItem({apps, 0}));
    settle();
    EXPECT_EQ(tapped, std::vector<DashboardCollectionCellType::Kind>{DashboardCollectionCellType::Kind::apps});
    EXPECT_TRUE(list()->indexPathsForSelectedItems().empty());

    UIDriver driver(screen);
    ASSERT_TRUE(driver.tap("DashboardLegaHeaderView.shareButton"));
    settle();
    EXPECT_TRUE(std::dynamic_pointer_cast<DashboardShareController>(window->topPresentedController()));
}

// Since the list of refreshes starts empty, a size of one after the pull also shows that opening
// the dashboard asked for none. The spinner has to keep turning until the stored completion is
// called.
TEST_F(DashboardScreenTest, PullingToRefreshRunsOneRefreshAndEndsTheSpinner) {
    storeLeague(true, true);
    show(ui::UserInterfaceIdiom::phone);
    ASSERT_TRUE(screen->refreshControl->pull());
    settle();
    ASSERT_EQ(refreshes.size(), 1u);
    EXPECT_TRUE(screen->refreshControl->isRefreshing());
    refreshes[0]();
    settle();
    EXPECT_FALSE(screen->refreshControl->isRefreshing());
}

// Section 0 holds the team's cards, section 1 the first news item and the last one the
// applications, hence the check for at least three. The stack ends with two controllers, the
// dashboard and the web page.
TEST_F(DashboardScreenTest, ANewsCardOnAPhonePushesItsPage) {
    storeLeague(true, true);
    show(ui::UserInterfaceIdiom::phone);
    ASSERT_GE(list()->numberOfSections(), 3);
    ASSERT_TRUE(list()->tapItem({1, 0}));
    settle();
    EXPECT_EQ(navigation->viewControllers().size(), 2u);
    EXPECT_EQ(navigation->viewControllers().back()->className(), "WebViewController");
}

// On a tablet nothing is pushed: a full-screen split controller is presented, with the news list
// as its first column. The pad idiom reaches the view model through the dependencies, while the
// window's traits stay as they were.
TEST_F(DashboardScreenTest, ANewsCardOnATabletPresentsTheListBesideItsPage) {
    storeLeague(true, true);
    show(ui::UserInterfaceIdiom::pad);
    ASSERT_GE(list()->numberOfSections(), 3);
    ASSERT_TRUE(list()->tapItem({1, 0}));
    settle();
    auto split = std::dynamic_pointer_cast<ui::SplitViewController>(window->topPresentedController());
    ASSERT_TRUE(split);
    EXPECT_EQ(split->modalPresentationStyle, ui::ModalPresentationStyle::fullScreen);
    EXPECT_EQ(split->preferredDisplayMode, ui::SplitViewController::DisplayMode::oneBesideSecondary);
    ASSERT_FALSE(split->viewControllers().empty());
    EXPECT_EQ(split->viewControllers().front()->className(), "NewsListController");
}

TEST_F(DashboardScreenTest, TwoTapsOnAFormDayWithin50msOpenTheMatchOnce) {
    storeLeague(true, true);
    show(ui::UserInterfaceIdiom::phone);
    // The form card is item 2, after the two match cards. It is scrolled into view because its
    // cell has to exist before the driver can find a day in it.
    list()->scrollToItem({0, 2}, false);
    list()->layoutIfNeeded();
    UIDriver driver(screen);
    auto day = driver.find<DashboardFormView>("DashboardFormView.0");
    ASSERT_TRUE(day);
    ASSERT_TRUE(day->tapGestureRecognizer);
    ASSERT_TRUE(day->tapGestureRecognizer->tap());
    // Advances 20 ms, inside the 50 ms in which a second tap is dropped. Calling settle here would
    // move the clock by a whole second and make the second tap a separate one.
    dispatch::TestMode::advance(0.02);
    ASSERT_TRUE(day->tapGestureRecognizer->tap());
    settle();
    EXPECT_EQ(navigation->viewControllers().size(), 2u) << "match detail pushed once";
}

// The match a form day opens sits on the dashboard's stack: once the stack is
// let go, nothing of either is left and a reload reaches no dashboard.
TEST_F(DashboardScreenTest, AFormDaysMatchDetailGoesWithTheDashboardsStack) {
    storeLeague(true, true);
    show(ui::UserInterfaceIdiom::phone);
    list()->scrollToItem({0, 2}, false);
    list()->layoutIfNeeded();
    auto day = UIDriver(screen).find<DashboardFormView>("DashboardFormView.0");
    ASSERT_TRUE(day && day->tapGestureRecognizer);
    ASSERT_TRUE(day->tapGestureRecognizer->tap());
    // This local pointer would keep the day's view alive, so it is let go before the release is
    // checked.
    day.reset();
    settle();
    ASSERT_EQ(navigation->viewControllers().size(), 2u);
    // Weak pointers watch the four objects without extending their lives, so expired() tells
    // whether something else still holds them.
    std::weak_ptr<ui::ViewController> detail = navigation->topViewController();
    std::weak_ptr<ui::NavigationController> stack = navigation;
    std::weak_ptr<DashboardController> shown = screen;
    std::weak_ptr<DashboardViewModel> viewModel = model;

    window->setRootViewController(nullptr);
    navigation.reset();
    screen.reset();
    model.reset();
    // Lets queued work run out first, since a pending closure may still hold the controllers for a
    // moment.
    settle();
    EXPECT_TRUE(detail.expired()) << "the match detail";
    EXPECT_TRUE(stack.expired()) << "the navigation stack";
    EXPECT_TRUE(shown.expired()) << "the dashboard";
    EXPECT_TRUE(viewModel.expired()) << "its view model";

    const auto before = refreshes.size();
    // An observer left registered would answer this notification by asking for a refresh, which
    // would show up as a longer list.
    fnd::NotificationCenter::defaultCenter().post(fnd::Notification{LoadingScreenController::reloadServiceNotification, {}});
    settle();
    EXPECT_EQ(refreshes.size(), before) << "no refresh from a dropped dashboard";
}

// Both rounds expect the same editor. Administrator rights in the league must not carry over to
// the user's own team, where the coach's rules apply.
TEST_F(DashboardScreenTest, TheTeamCardOpensTheUsersOwnLineupAsACoachEvenForAnAdministrator) {
    for (bool admin : {false, true}) {
        SCOPED_TRACE(admin ? "league administrator" : "coach");
        storeLeague(true, true);
        auto options = std::make_shared<RLM_DrovoOpzioni>();
        options->id_lega = 12;
        auto formations = std::make_shared<RLM_DrovoOpzioni_OpzioniFormazioni>();
        formations->id_lega = 12;
        formations->moduli.set({"343"});
        options->opzioni_formazioni = formations;
        RealmManager::shared().saveObject(options);
        if (admin) {
            auto realm = RealmManager::shared().realm();
            RealmManager::updateFields(*realm, [&] {
                // The key joins the league and the user, "12_3", and id 3 is the coach stored by
                // storeLeague.
                auto entry = std::make_shared<RLM_Lega_Admins>();
                entry->pk = "12_3";
                entry->id_lega = 12;
                entry->id = 3; // the logged-in user
                entry->tipo = 1;
                realm->object<RLM_Lega>(std::int64_t{12})->admins.append(entry);
            });
        }
        // storeLeague loaded the league before the options and the administrator entry were saved,
        // so it is read again. The check that follows makes sure the round really runs with the
        // intended role.
        LeagueInfo::shared().load();
        ASSERT_EQ(LeagueInfo::shared().isCurrentUserAdmin(), admin);
        show(ui::UserInterfaceIdiom::phone);

        // The current matchday's card follows the previous one's.
        list()->scrollToItem({0, 1}, false);
        list()->layoutIfNeeded();
        ASSERT_TRUE(UIDriver(screen).tap(localizedString("dashboard.set_lineup")));
        settle();
        auto editor = std::dynamic_pointer_cast<SetLineupController>(navigation->topViewController());
        ASSERT_TRUE(editor) << "the line-up editor is pushed";
        EXPECT_FALSE(editor->viewModel()->isAdmin()) << "his own team: deadline, roster and rest-day checks, a coach's save";
        // Starts as true so that the expectation holds just when the view model emits false on
        // subscription; no emission at all would fail it.
        bool headerHidden = true;
        rx::DisposeBag bag;
        bag.insert(editor->viewModel()->isHeaderHidden().subscribe([&](bool hidden) { headerHidden = hidden; }));
        EXPECT_FALSE(headerHidden) << "the countdown header shows";

        // The editor's failed requests toast over the dashboard; the toast would keep it alive.
        ToastView::hideBanner(false);
        window->setRootViewController(nullptr);
        navigation.reset();
        screen.reset();
        model.reset();
        settle();
    }
}

// The configuration goes in before the dashboard is built. Tapping the buy button then brings up a
// warning first, and the shirt editor is pushed once the warning is accepted.
TEST_F(DashboardScreenTest, BuyingWithoutASponsoredShirtWarnsThenOpensTheEditor) {
    applyServerConfiguration({{"abilita_carrello", "true"}, {"check_sponsor", "true"}});
    storeLeague(true, true);
    show(ui::UserInterfaceIdiom::phone);
    UIDriver driver(screen);
    ASSERT_TRUE(driver.tap("DashboardLegaHeaderView.buyShirtButton"));
    settle();
    auto popup = std::dynamic_pointer_cast<GenericConfirmPopupController>(window->topPresentedController());
    ASSERT_TRUE(popup);
    ASSERT_TRUE(popup->configuration);
    EXPECT_EQ(popup->configuration->description->string, localizedString("dashboard.shirt_not_completed.warning"));
    // The popup is presented over the dashboard and is not part of its view tree, so the driver
    // searches the whole window.
    ASSERT_TRUE(UIDriver(window).tap("ConfirmPopup.accept"));
    settle();
    EXPECT_TRUE(std::dynamic_pointer_cast<EditTeamShirtController>(navigation->topViewController()));
}

// The previous day's sheet has five rows and the next day's four. Tapping a row closes the sheet
// in both cases, so the second round starts from the bare dashboard.
TEST_F(DashboardScreenTest, ATeamCardsFooterOpensItsSheetOverTheDashboard) {
    storeLeague(true, true);
    show(ui::UserInterfaceIdiom::phone);
    struct Case {
        const char* footer;
        std::size_t rows;
    };
    // The keys themselves are searched for and tapped as on-screen text, so this relies on the
    // strings lookup of the tests giving these keys back unchanged.
    for (const auto& c :
         {Case{"dashboard.team_footer_description_precedent_day", 5}, Case{"dashboard.team_footer_description_next_day", 4}}) {
        SCOPED_TRACE(c.footer);
        // The card whose footer reads so, brought on screen.
        bool found = false;
        // Cells exist for what is on screen, so the list is scrolled item by item until the wanted
        // footer turns up.
        for (int item = 0; !found && item < list()->numberOfItems(0); ++item) {
            list()->scrollToItem({0, item}, false);
            list()->layoutIfNeeded();
            found = UIDriver(screen).findByText(c.footer) != nullptr;
        }
        ASSERT_TRUE(found);
        ASSERT_TRUE(UIDriver(screen).tap(c.footer));
        settle();
        auto sheet = std::dynamic_pointer_cast<BottomSheetController>(window->topPresentedController());
        ASSERT_TRUE(sheet);
        auto footer = std::dynamic_pointer_cast<DashboardFooterController>(sheet->injectedController);
        ASSERT_TRUE(footer);
        EXPECT_EQ(static_cast<std::size_t>(footer->tableView.lock()->numberOfRows(0)), c.rows);
        // The row count tells the two sheets apart: the grades row is tapped in the sheet of five,
        // the penalty row in the sheet of four.
        ASSERT_TRUE(UIDriver(footer).tap(c.rows == 5 ? "grades_dashboard_footer" : "penalty_dashboard_footer"));
        settle();
        EXPECT_FALSE(std::dynamic_pointer_cast<BottomSheetController>(window->topPresentedController()))
            << "the tapped row closes the sheet";
    }
}

TEST_F(DashboardScreenTest, ASponsorCardOpensItsLinkCountsTheTapAndOnceTappedStaysHidden) {
    storeLeague(true, true);
    // Assigned before show, which hands the pointer to the view model. Later would be too late for
    // this dashboard.
    sponsors = std::make_shared<DashboardScreenSponsor>();
    SectionSponsorItem item(RemoteImage{fnd::URL::fromString("https://img.test/s.png").value(), std::nullopt},
                            RemoteImage{fnd::URL::fromString("https://img.test/l.png").value(), std::nullopt});
    item.analyticsTag = "event_sponsor_view_7";
    SectionSponsorItemTap tap;
    tap.analyticsTag = "event_sponsor_tap_7";
    tap.route = AppRoute::url;
    tap.link = fnd::URL::fromString("https://partner.test/offer");
    tap.hideOnClick = true;
    item.tap = tap;
    sponsors->item = item;
    // The application object is shared by the whole process and keeps its list of opened links, so
    // the test compares with the count taken here and not with zero.
    const auto openedBefore = ui::Application::shared().openedURLs().size();
    show(ui::UserInterfaceIdiom::phone);
    ASSERT_GT(list()->numberOfItems(0), 0);
    ASSERT_TRUE(std::dynamic_pointer_cast<DashboardSponsorCardCell>(list()->cellForItem({0, 0})))
        << "first of the team's section";
    auto logged = [this](const std::string& name) {
        int count = 0;
        for (const auto& event : analytics->events()) count += event.name == name;
        return count;
    };
    // The impression may be logged more than once as the card is shown again, so at least one is
    // enough. The tap further down must be logged exactly once.
    EXPECT_GE(logged("event_sponsor_view_7"), 1) << "its impression";

    ASSERT_TRUE(list()->tapItem({0, 0}));
    settle();
    const auto& opened = ui::Application::shared().openedURLs();
    ASSERT_EQ(opened.size(), openedBefore + 1);
    EXPECT_EQ(opened.back().absoluteString(), "https://partner.test/offer");
    EXPECT_EQ(logged("event_sponsor_tap_7"), 1);
    // The dismissal is stored under a key made from the item's identifier, so it applies to this
    // sponsor item and not to the slot as a whole.
    EXPECT_EQ(fnd::UserDefaults::standard().boolValue("sponsor_card_" + item.identifier()), true);

    // The tap rebuilds the dashboard without the card, and it stays away.
    const auto pending = refreshes;
    // The completions are called from a copy, because finishing a refresh may request another one
    // and grow the vector while it is being walked.
    for (const auto& done : pending) done();
    settle();
    for (int i = 0; i < list()->numberOfItems(0); ++i)
        EXPECT_FALSE(std::dynamic_pointer_cast<DashboardSponsorCardCell>(list()->cellForItem({0, i}))) << i;
}

// The card appears because the competition's last matchday lies before the current one. Its button
// opens the shop outside the app and leaves the navigation stack alone.
TEST_F(DashboardScreenTest, TheEndedCompetitionsCardOpensTheTrophyShop) {
    // Copied by value, since the main bundle is replaced on the next line and has to be restored
    // at the end for the tests that follow.
    const auto previous = *fnd::Bundle::main();
    fnd::Bundle::setMain(fnd::Bundle::fromJSON(R"({"MERCHANDISE_STORE_HOST": "negozio.test"})").value());
    storeLeague(true, true);
    {
        // The competition ended on matchday 5; the clock is at 10.
        auto realm = RealmManager::shared().realm();
        auto detail = RLM_CompetizioniDettaglio::find(7, realm);
        // Done after storeLeague, which sets the end to 38, and before show, so the dashboard is
        // built from a competition that has already ended.
        RealmManager::updateFields(*realm, [&] { detail->giornata_fine = 5; });
    }
    show(ui::UserInterfaceIdiom::phone);
    const std::string button = localizedString("dashboard.end_game_button");
    bool found = false;
    for (int item = 0; !found && item < list()->numberOfItems(0); ++item) {
        list()->scrollToItem({0, item}, false);
        list()->layoutIfNeeded();
        found = UIDriver(screen).findByText(button) != nullptr;
    }
    ASSERT_TRUE(found) << "the end-of-competition card";
    const auto openedBefore = ui::Application::shared().openedURLs().size();
    ASSERT_TRUE(UIDriver(screen).tap(button));
    settle();
    const auto& opened = ui::Application::shared().openedURLs();
    ASSERT_EQ(opened.size(), openedBefore + 1) << "the tap opens a page, not only an event";
    // The host comes from the bundle entry set above and the path from the program, so the test
    // covers the way the two are joined.
    EXPECT_EQ(opened.back().absoluteString(), "https://negozio.test/prodotti/coppa");
    EXPECT_EQ(navigation->topViewController(), screen) << "the home stays where it was";
    fnd::Bundle::setMain(previous);
}

} // namespace
} // namespace drovo::test
