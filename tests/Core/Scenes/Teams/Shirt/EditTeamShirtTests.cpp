// The shirt editor as a person uses it: opened for the user's team, tabs
// tapped, choices tapped in the collection, saved against a loopback server;
// the sponsor list asked again after failures on the virtual clock.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <thread>

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Sponsor.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_SponsorRisorsa.hpp"
#include "Core/Scenes/League/LeagueScreenTestSupport.hpp"
#include "Core/Scenes/Teams/Editor/ShirtLogoEditorCollectionLayout.hpp"
#include "Core/Scenes/Teams/Editor/ShirtLogoEditorViews.hpp"
#include "Core/Scenes/Teams/Shirt/EditTeamShirtController.hpp"
#include "Core/Scenes/Teams/Shirt/EditTeamShirtViewModel.hpp"
#include "Core/Scenes/Teams/Shirt/SaveShirtPopupController.hpp"
#include "Core/Scenes/Teams/Shirt/ShirtModel.hpp"
#include "Core/Scenes/Teams/TeamsResources.hpp"
#include "Core/Scenes/Teams/TeamsScreenSizes.hpp"
#include "Core/Shell/ShellResources.hpp"
#include "Core/View/Components/Buttons/BottomTextButton.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/Screen.hpp"
#include "support/JsonValues.hpp"

namespace drovo::test {
namespace {

// Each test stores what the editor should find, opens it and drives it by view identifiers; the
// helpers then read the collection's models and the server's recorded requests.
class EditTeamShirtTest : public LeagueScreenTest {
protected:
    // The base set-up comes first because the realm and the server are used right after it. The
    // login's league 12 and team 7 are the ids storeTeam() writes, which makes the stored team the
    // user's own.
    void SetUp() override {
        LeagueScreenTest::SetUp();
        registerShellResources();
        registerTeamsResources();
        auto handle = realm();
        RealmManager::updateFields(handle, [&] {
            auto login = RLM_Login::current(handle);
            login->id_lega = 12;
            login->id_squadra = 7;
        });
        // Both routes answer with success by default; a test about failure routes the same path
        // again with its own answer. The sponsor list gets no answer here, so tests that need one
        // supply it.
        server.route("/v1_lega/squadre", Route(200, {}, envelopeJson(true, 5, teamsJson(7, "Aquile Nere"))));
        server.route("/v4_legaSquadra/maglia", Route(200, {}, envelopeJson(true, 0, R"("ok")")));
    }
    // The editor is released and its remaining work run while the base fixture still stands, so
    // that no late callback meets a server or store already taken down.
    void TearDown() override {
        screen.reset();
        settle();
        LeagueScreenTest::TearDown();
    }

    // A resource's id is the sponsor's id and the name joined by an underscore, such as "12_acme".
    // The editor marks a team's sponsor by the same key, made from sponsor_id and sponsor, so the
    // two must agree.
    static void storeSponsor(std::int64_t id, const std::vector<std::string>& resources) {
        auto sponsor = std::make_shared<RLM_Sponsor>();
        sponsor->id = id;
        for (const auto& name : resources) {
            auto resource = std::make_shared<RLM_SponsorRisorsa>();
            resource->id = std::to_string(id) + "_" + name;
            resource->img = std::string();
            resource->thumb = "https://img.example/" + name + ".png";
            sponsor->risorse.append(resource);
        }
        RealmManager::shared().saveObject(sponsor);
    }

    // The user's team 7 with a stored shirt (sponsor none: no shirt meta).
    static std::shared_ptr<RLM_Fantasquadre> storeTeam(std::optional<std::int64_t> sponsorId) {
        auto team = std::make_shared<RLM_Fantasquadre>();
        team->id = 7;
        team->id_lega = 12;
        team->nome = "Aquile Nere";
        // An id of 0 is still a value: the shirt meta is then stored with sponsor 0 and the name
        // "acme", which differs from passing nothing, where the team has no shirt meta.
        if (sponsorId) {
            auto meta = std::make_shared<RLM_Fantasquadre_Meta>();
            // Two digits in the record, but the template's id in the collection has no leading
            // zero: "05" is shown as "5".
            meta->forma = std::string("05");
            meta->colori.set({"#ED1C23", "#FFFFFF", "#000000"});
            meta->sponsor_id = *sponsorId;
            meta->sponsor = std::string("acme");
            meta->badge.set({"01"});
            team->maglia_meta = meta;
        }
        RealmManager::shared().saveObject(team);
        // Read back from the store and frozen, so the editor gets the saved state as a snapshot
        // and not the object built above.
        return RLM_Fantasquadre::find(7)->frozenCopy();
    }

    // Pushes without animation and settles, which also lets the virtual clock run. A test that has
    // to see the state before that, such as the one on growing pauses, pushes the screen itself.
    void open(std::shared_ptr<RLM_Fantasquadre> team) {
        screen = std::make_shared<EditTeamShirtController>(std::make_shared<EditTeamShirtViewModel>(std::move(team)));
        navigation->pushViewController(screen, false);
        settle();
    }
    std::shared_ptr<ui::CollectionView> collection() const {
        return UIDriver(screen).find<ui::CollectionView>("EditTeamShirtController.collection");
    }
    // Asks the item models of section 0 rather than the cells, so items scrolled out of view count
    // too. The order is that of the collection; without a view or a section the result is empty.
    std::vector<std::string> shownIds() const {
        std::vector<std::string> ids;
        auto view = collection();
        for (int i = 0; view && view->numberOfSections() > 0 && i < view->numberOfItems(0); ++i) {
            auto any = view->modelAnyAt(ui::IndexPath::forItem(i, 0));
            // The pointer form of any_cast gives null for another type instead of throwing, so a
            // foreign item is left out of the list.
            if (auto* item = std::any_cast<ShirtLogoEditorCellViewModel>(&any)) ids.push_back(item->id);
        }
        return ids;
    }
    // Needs an open editor, since the collection is used without a check. A set is returned so
    // that the order of the taps does not matter in comparisons.
    std::set<std::string> selectedIds() const {
        std::set<std::string> ids;
        auto view = collection();
        for (const auto& path : view->indexPathsForSelectedItems()) {
            auto any = view->modelAnyAt(path);
            if (auto* item = std::any_cast<ShirtLogoEditorCellViewModel>(&any)) ids.insert(item->id);
        }
        return ids;
    }
    // The path is compared whole, with its leading slash, and the count covers all that the server
    // has recorded, so tests on later requests compare against an earlier count.
    std::size_t requestsTo(const std::string& path) const {
        std::size_t n = 0;
        for (const auto& request : server.requests()) n += request.path == path;
        return n;
    }

    // Holds a reference of its own beside the navigation stack's: leaving the editor takes both a
    // pop and a reset before the controller can go away.
    std::shared_ptr<EditTeamShirtController> screen;
};

TEST_F(EditTeamShirtTest, OpensOnTheTemplatesWithTheTeamsChoicesMarked) {
    // With the team's sponsor already in the store the editor has what it needs, which is why the
    // request count further down stays at zero.
    storeSponsor(12, {"acme", "beta"});
    open(storeTeam(12));
    UIDriver ui(screen);
    EXPECT_TRUE(ui.find("EditTeamShirtController.colorsView")->isHidden());
    EXPECT_TRUE(ui.find("EditTeamShirtController.badgeView")->isHidden());
    EXPECT_TRUE(ui.find("EditTeamShirtController.sponsorAlert")->isHidden());
    EXPECT_TRUE(ui.find<BottomTextButton>("EditTeamShirtController.templateTab")->isHighlighted());
    EXPECT_TRUE(ui.find<ShirtLogoEditorChoiceButton>("EditTeamShirtController.firstColor")->isSelected());
    EXPECT_TRUE(ui.find<ShirtLogoEditorChoiceButton>("EditTeamShirtController.patch")->isSelected());
    EXPECT_TRUE(ui.find("EditTeamShirtController.activityIndicator")->isHidden());
    EXPECT_EQ(shownIds().size(), 74u);
    EXPECT_EQ(selectedIds(), (std::set<std::string>{"5"}));

    // A team with its sponsor: no list is asked, its resources show, its key marked.
    ASSERT_TRUE(ui.tap("EditTeamShirtController.sponsorTab"));
    settle();
    EXPECT_FALSE(ui.find("EditTeamShirtController.sponsorAlert")->isHidden());
    EXPECT_EQ(shownIds(), (std::vector<std::string>{"12_acme", "12_beta"}));
    EXPECT_EQ(selectedIds(), (std::set<std::string>{"12_acme"}));
    // Two wide tiles a row, each framed and pictured across its whole cell.
    collection()->layoutIfNeeded();
    for (int item = 0; item < 2; ++item) {
        auto cell = std::dynamic_pointer_cast<ShirtLogoEditorCell>(collection()->cellForItem(ui::IndexPath::forItem(item, 0)));
        ASSERT_TRUE(cell);
        // Two tiles to a row make each one more than twice as wide as it is high.
        EXPECT_GT(cell->bounds().width(), 2 * cell->bounds().height());
        EXPECT_DOUBLE_EQ(cell->containerView.lock()->frame().width(), cell->bounds().width());
        // The picture is 8 narrower than its cell in total, so a cell 180 wide would hold a
        // picture of 172.
        EXPECT_DOUBLE_EQ(cell->containerImageView.lock()->frame().width(), cell->bounds().width() - 8);
    }
    EXPECT_EQ(requestsTo("/v1_legasponsor/Sponsor"), 0u);
    EXPECT_EQ(overlayCount(), 0);

    // Colours: the palette, the first colour marked; the second slot moves the mark.
    ASSERT_TRUE(ui.tap("EditTeamShirtController.colorsTab"));
    settle();
    EXPECT_FALSE(ui.find("EditTeamShirtController.colorsView")->isHidden());
    EXPECT_EQ(screen->collectionViewLayout.lock()->section(), ShirtLogoEditorCollectionLayout::Section::colors);
    EXPECT_EQ(shownIds().size(), 49u);
    EXPECT_EQ(selectedIds(), (std::set<std::string>{"ED1C23"}));
    ASSERT_TRUE(ui.tap("EditTeamShirtController.secondColor"));
    settle();
    EXPECT_EQ(selectedIds(), (std::set<std::string>{"FFFFFF"}));
    // The first slot already holds this colour and the second held FFFFFF, so the mark moving
    // shows that the tap changed the slot in hand; two slots may share a colour.
    ASSERT_TRUE(collection()->tapItem(ui::IndexPath::forItem(25, 0))); // ED1C23
    settle();
    EXPECT_EQ(selectedIds(), (std::set<std::string>{"ED1C23"}));
}

// At a phone's and at a tablet's size the four tabs lie along the bottom, on
// screen, under the choices; the bars and the choices keep under the preview,
// and every colour of the palette can be scrolled into the grid's view.
TEST_F(EditTeamShirtTest, TheTabsKeepToTheBottomUnderTheChoicesAtBothSizes) {
    storeSponsor(12, {"acme", "beta"});
    // The body runs anew for each size and has to leave the navigation as it found it. A failed
    // ASSERT leaves just this lambda, not the whole test.
    atPhoneAndTabletSizes(*window, [&](ui::Size size) {
        open(storeTeam(12));
        UIDriver ui(screen);
        ASSERT_TRUE(ui.tap("EditTeamShirtController.colorsTab"));
        settle();
        // The frames below are read directly, so any pending layout has to be done first.
        window->layoutIfNeeded();
        const auto grid = shownFrame(collection());
        const auto preview = shownFrame(ui.find("EditTeamShirtController.drawImage"));
        EXPECT_GT(preview.width(), 100);
        EXPECT_NEAR(preview.midX(), size.width / 2, 1) << "the preview is centred";
        EXPECT_GE(shownFrame(ui.find("EditTeamShirtController.colorsView")).minY(), preview.maxY());
        EXPECT_GE(grid.minY(), shownFrame(ui.find("EditTeamShirtController.colorsView")).maxY());
        EXPECT_NEAR(grid.width(), size.width, 1);
        // Carries the right edge of the previous tab. Each tab must begin there or later, within
        // one point, which fixes the order from left to right: at a width of 400 the tabs start
        // near 0, 100, 200 and 300.
        double left = 0;
        for (const char* tab : {"templateTab", "sponsorTab", "badgeTab", "colorsTab"}) {
            const auto frame = shownFrame(ui.find(std::string("EditTeamShirtController.") + tab));
            EXPECT_GE(frame.minY(), grid.maxY()) << tab << " lies under the choices";
            EXPECT_LE(frame.maxY(), size.height) << tab << " is on screen";
            EXPECT_GE(frame.height(), 44) << tab;
            EXPECT_NEAR(frame.width(), size.width / 4, 1) << tab;
            EXPECT_GE(frame.minX(), left - 1) << tab;
            left = frame.maxX();
        }
        // Item 48 is the last of the palette's 49. Its bottom edge is held against the content
        // height, not the visible height, because the row may need scrolling.
        auto last = collection()->layoutAttributesForItem(ui::IndexPath::forItem(48, 0));
        ASSERT_TRUE(last);
        EXPECT_LE(last->frame.maxY(), collection()->contentSize().height) << "the palette's last row can be scrolled to";
        // Without the pop and the reset the next size would open a second editor on top of this
        // one.
        navigation->popViewController(false);
        screen.reset();
        settle();
    });
}

TEST_F(EditTeamShirtTest, PatchesAreSeveralAndTheOtherBadgeOne) {
    open(storeTeam(12));
    UIDriver ui(screen);
    ASSERT_TRUE(ui.tap("EditTeamShirtController.badgeTab"));
    settle();
    // The patch slot is the one in hand when the badge tab opens, and several patches may be worn
    // at once.
    EXPECT_TRUE(collection()->allowsMultipleSelection);
    EXPECT_EQ(shownIds(), (std::vector<std::string>{"01", "03", "04"}));
    EXPECT_EQ(selectedIds(), (std::set<std::string>{"01"}));
    // Item 2 is "04", because the patch ids skip "02".
    ASSERT_TRUE(collection()->tapItem(ui::IndexPath::forItem(2, 0)));
    settle();
    EXPECT_EQ(selectedIds(), (std::set<std::string>{"01", "04"}));
    ASSERT_TRUE(collection()->tapItem(ui::IndexPath::forItem(0, 0))); // deselects 01
    settle();
    EXPECT_EQ(selectedIds(), (std::set<std::string>{"04"}));
    ASSERT_TRUE(ui.tap("EditTeamShirtController.other"));
    settle();
    EXPECT_EQ(shownIds(), (std::vector<std::string>{"00", "05", "06", "07"}));
    // Item 2 is "06" in this list. The patches chosen above do not appear among the selected ids,
    // as the collection now holds the other badges.
    ASSERT_TRUE(collection()->tapItem(ui::IndexPath::forItem(2, 0)));
    settle();
    EXPECT_EQ(selectedIds(), (std::set<std::string>{"06"}));
}

TEST_F(EditTeamShirtTest, ATeamWithoutSponsorWaitsForTheListUnderTheOverlay) {
    // The answer below names sponsors 3 and 99. Only 3 is in the store, so 99 adds no tile and
    // "3_gamma" is the whole list.
    storeSponsor(3, {"gamma"});
    // The list is held back until the overlay has been seen, however slow the machine.
    auto released = std::make_shared<std::atomic<bool>>(false);
    // The path must have no fixed route, so that the fallback is what answers it; for other paths
    // the fallback returns nothing.
    server.unroute("/v1_legasponsor/Sponsor");
    server.setFallback([released](const RecordedRequest& request) -> std::optional<Route> {
        if (request.path != "/v1_legasponsor/Sponsor") return std::nullopt;
        // The wait is bounded at 2000 times 10 milliseconds, about 20 seconds, so a test that
        // fails before the release cannot hold the server for ever. The flag is atomic because the
        // test sets it while the handler polls it, and shared so that it outlives the test body.
        for (int i = 0; i < 2000 && !released->load(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return Route(200, {}, envelopeJson(true, 0, "[3, 99]"));
    });
    // Sponsor id 0 counts as having no sponsor, even though the shirt meta is there and carries a
    // name.
    open(storeTeam(0));
    UIDriver ui(screen);
    ASSERT_TRUE(ui.tap("EditTeamShirtController.sponsorTab"));
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(overlayCount(), 1) << "the sponsor section waits under the overlay";
    // The collection may be empty or still show the 74 templates of the first tab; both are
    // accepted while the list is awaited.
    EXPECT_TRUE(shownIds().empty() || shownIds().size() == 74u) << "nothing of the sponsors yet";
    released->store(true);
    // The answer arrives in real time from the server, so the queue is pumped until the tiles
    // appear rather than run once.
    ASSERT_TRUE(pumpUntil([&] { return shownIds() == std::vector<std::string>{"3_gamma"}; }));
    EXPECT_EQ(overlayCount(), 0);
    EXPECT_EQ(requestsTo("/v1_legasponsor/Sponsor"), 1u);
    settle();
    EXPECT_TRUE(selectedIds().empty()) << "the stored key 0_acme names no resource";
}

TEST_F(EditTeamShirtTest, AFailingSponsorListIsAskedAgainWithGrowingPauses) {
    // Every request for the list fails the same way, so each retry leads to the next, longer
    // pause.
    server.route("/v1_legasponsor/Sponsor", Route(500, {}, ""));
    // Opened without letting the clock run, so that no pause passes unseen.
    screen = std::make_shared<EditTeamShirtController>(std::make_shared<EditTeamShirtViewModel>(nullptr));
    navigation->pushViewController(screen, false);
    dispatch::TestMode::runUntilIdle();
    // Both conditions are needed: the server records the request before the editor has handled the
    // failure and shown its toast.
    ASSERT_TRUE(pumpUntil([&] { return requestsTo("/v1_legasponsor/Sponsor") == 1 && !toastText().empty(); }));
    EXPECT_EQ(toastText(), localizedString("edit_shirt.sponsors_error"));
    auto model = screen->viewModel();
    int failures = 1;
    // The n-th failure is followed by the n-th pause: 1 second after the first, 2 after the
    // second, 4 after the third.
    for (double pause : {1.0, 2.0, 4.0}) {
        // The pause starts when the failure is handled.
        ASSERT_TRUE(pumpUntil([&] { return model->sponsorFailureCount() == failures; })) << pause;
        const auto before = requestsTo("/v1_legasponsor/Sponsor");
        // Half the pause: still waiting (a pause that did not grow would have ended).
        dispatch::TestMode::advance(pause / 2);
        dispatch::TestMode::runUntilIdle();
        EXPECT_EQ(requestsTo("/v1_legasponsor/Sponsor"), before) << "too early after " << pause;
        // The second half goes slightly past the end of the pause so that rounding cannot leave
        // the timer just short: for 4 seconds it is 2 and then 2.05.
        dispatch::TestMode::advance(pause / 2 + 0.05);
        ASSERT_TRUE(pumpUntil([&] { return requestsTo("/v1_legasponsor/Sponsor") == before + 1; })) << pause;
        ++failures;
    }
    std::vector<double> pauses;
    // The delay doubles with each failure, 2 to the power of failures minus one, up to a ceiling
    // of 60: six failures give 32, while seven would give 64 and are held at 60.
    for (int failures : {1, 2, 3, 6, 7, 8, 20}) pauses.push_back(EditTeamShirtViewModel::sponsorRetryDelay(failures));
    EXPECT_EQ(pauses, (std::vector<double>{1, 2, 4, 32, 60, 60, 60}));
    // Leaving the editor ends the attempts.
    navigation->popViewController(false);
    screen.reset();
    // 120 seconds is twice the longest pause. The first stretch lets a request under way finish;
    // the second would show at least one more if the retries were still alive.
    settle(120);
    const auto after = requestsTo("/v1_legasponsor/Sponsor");
    settle(120);
    EXPECT_EQ(requestsTo("/v1_legasponsor/Sponsor"), after);
}

TEST_F(EditTeamShirtTest, SavingPostsTheShirtReloadsTheTeamsAndOffersTheShop) {
    open(storeTeam(12));
    UIDriver ui(screen);
    // Items count from 0 and template ids from 1, so item 6 is template "7", sent below as "07".
    ASSERT_TRUE(collection()->tapItem(ui::IndexPath::forItem(6, 0))); // template 7
    settle();
    screen->doneButtonPressed();
    screen->doneButtonPressed(); // ignored while the first runs
    // The popup comes last, after the save and the reload of the teams, so once it is presented
    // both requests are on record.
    ASSERT_TRUE(pumpUntil([&] {
        return std::dynamic_pointer_cast<SaveShirtPopupController>(navigation->presentedViewController()) != nullptr;
    })) << ::testing::PrintToString(sentPaths())
        << " toast " << toastText();
    EXPECT_EQ(overlayCount(), 0);
    ASSERT_EQ(requestsTo("/v4_legaSquadra/maglia"), 1u);
    ASSERT_EQ(requestsTo("/v1_lega/squadre"), 1u);
    const auto& requests = server.requests();
    // Both start at 0, which is also a valid index; the counts asserted above ensure that each
    // path occurs once and both variables are set.
    std::size_t shirt = 0, teams = 0;
    for (std::size_t i = 0; i < requests.size(); ++i) {
        if (requests[i].path == "/v4_legaSquadra/maglia") shirt = i;
        if (requests[i].path == "/v1_lega/squadre") teams = i;
    }
    EXPECT_LT(shirt, teams) << "the teams reload after the save";
    EXPECT_EQ(requests[shirt].method, "POST");
    EXPECT_FALSE(requests[shirt].hasHeader("state"));
    // Compared as parsed values, so key order and spacing do not matter. The selection key
    // "12_acme" is split again into name and number, and what was not touched goes out as the team
    // had it.
    EXPECT_EQ(json(requests[shirt].body),
              json(R"({"meta":{"forma":"07","motivo":"00","simbolo":"00","sponsor":"acme","sponsor_id":12,
                       "colori":["#ED1C23","#FFFFFF","#000000"],"badge":["01"],"ver":0}})"));
    settle(); // the popup finishes appearing
    auto popup = std::dynamic_pointer_cast<SaveShirtPopupController>(navigation->presentedViewController());
    ASSERT_TRUE(popup);
    EXPECT_EQ(UIDriver(popup).text("SaveShirtPopupController.description"), localizedString("edit_shirt.save_popup.message"));
    ASSERT_TRUE(UIDriver(popup).tap("SaveShirtPopupController.close"));
    settle();
    EXPECT_FALSE(navigation->presentedViewController());
}

TEST_F(EditTeamShirtTest, AFailedSaveToastsAndTheNextTapSendsAgain) {
    // The status is 200 and the failure lies in the envelope's success flag, so the editor has to
    // look into the body. This replaces the successful answer from SetUp.
    server.route("/v4_legaSquadra/maglia",
                 Route(200, {}, R"({"success":false,"error_msgs":[{"id":1,"descrizione":"Maglia non valida"}]})"));
    open(storeTeam(12));
    screen->doneButtonPressed();
    ASSERT_TRUE(pumpUntil([&] { return !toastText().empty(); }));
    EXPECT_EQ(overlayCount(), 0);
    EXPECT_FALSE(navigation->presentedViewController());
    // The teams are reloaded only after a save that succeeded.
    EXPECT_EQ(requestsTo("/v1_lega/squadre"), 0u);
    // A tap during a save is ignored, so a second request shows that the failure has ended that
    // state.
    screen->doneButtonPressed();
    ASSERT_TRUE(pumpUntil([&] { return requestsTo("/v4_legaSquadra/maglia") == 2; }));
}

TEST_F(EditTeamShirtTest, ResetAsksAndThenBringsBackTheTeamsShirt) {
    open(storeTeam(12));
    UIDriver ui(screen);
    // A choice that differs from the stored template "5", so that keeping it and undoing it can be
    // told apart.
    ASSERT_TRUE(collection()->tapItem(ui::IndexPath::forItem(6, 0)));
    settle();
    EXPECT_EQ(selectedIds(), (std::set<std::string>{"7"}));
    screen->resetButtonPressed();
    settle();
    // The question is searched for from the window rather than from the editor's own view.
    // Declining must leave the edited template in place.
    ASSERT_TRUE(UIDriver(window).tap("ConfirmPopup.decline"));
    settle();
    EXPECT_EQ(selectedIds(), (std::set<std::string>{"7"}));
    screen->resetButtonPressed();
    settle();
    ASSERT_TRUE(UIDriver(window).tap("ConfirmPopup.accept"));
    settle();
    // The reset goes back to the team handed over on opening, whose "05" reads as "5" once more.
    EXPECT_EQ(selectedIds(), (std::set<std::string>{"5"}));
}

} // namespace
} // namespace drovo::test
