// Handing the user over to the maker's other applications: the installed one
// opens, the others' store pages do, each counted once; the apps card as a
// person sees and taps it; the footer sheets' rows and destinations.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Resources/ImageCatalogue.hpp"
#include "Core/Scenes/Dashboard/Cards/DashboardAppsCell.hpp"
#include "Core/Scenes/Dashboard/Footer/DashboardFooterViewModel.hpp"
#include "Core/Scenes/Dashboard/SiblingApp.hpp"
#include "Core/Scenes/ProbableLineups/Medical/MedicalListController.hpp"
#include "Core/Scenes/ProbableLineups/ProbableLineupsController.hpp"
#include "Core/Shell/ShellResources.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Foundation/Bundle.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/Bitmap.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageAssets.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "support/RecordingServices.hpp"
#include "support/ServerConfiguration.hpp"
#include "support/ui/UIDriver.hpp"

namespace drovo::test {
namespace {

// Checks which address is opened and which analytics event is recorded when the user is sent to a
// sibling application, first through the opening functions, then through the apps card and the
// footer sheets. SetUp fills the main bundle with schemes and store identifiers and makes one
// scheme openable; each test compares opened() and events() with exact lists. The application, the
// bundle and the server configuration are shared by the whole process, so TearDown puts them back.
class SiblingAppTest : public RecordingServices {
protected:
    void SetUp() override {
        RecordingServices::SetUp();
        dispatch::TestMode::enable();
        // Copied by value before the bundle is replaced, so that TearDown has the earlier one to
        // restore.
        previous = *fnd::Bundle::main();
        fnd::Bundle::setMain(fnd::Bundle(fnd::Value::Object{{"BRINDAVELLO_URL_SCHEME", fnd::Value("brindavelloapp")},
                                                            {"TRAVIMONT_URL_SCHEME", fnd::Value("travimontapp")},
                                                            {"APP_STORE_PAGE_PREFIX", fnd::Value("https://store.test/it/app/id")},
                                                            {"BRINDAVELLO_APP_STORE_IDENTIFIER", fnd::Value("100")},
                                                            {"TRAVIMONT_APP_STORE_IDENTIFIER", fnd::Value("200")},
                                                            {"RALVEDO_APP_STORE_IDENTIFIER", fnd::Value("300")}}));
        // Starts with no server values, so the store identifiers come from the bundle above until
        // a test applies its own.
        applyServerConfiguration({});
        application().setOpenableSchemes({"brindavelloapp"});
        // The shared application's list of opened addresses is not emptied here. Remembering its
        // length lets opened() report only this test's own: with 3 already in the list, it starts
        // at index 3.
        openedBefore = application().openedURLs().size();
    }
    void TearDown() override {
        // A scheme left openable would make a later test open an application where it expects a
        // store page.
        application().setOpenableSchemes({});
        fnd::Bundle::setMain(previous);
        applyServerConfiguration({});
        dispatch::TestMode::disable();
        RecordingServices::TearDown();
    }
    static ui::Application& application() { return ui::Application::shared(); }
    std::vector<std::string> opened() const {
        std::vector<std::string> out;
        for (auto i = openedBefore; i < application().openedURLs().size(); ++i)
            out.push_back(application().openedURLs()[i].absoluteString());
        return out;
    }
    // Unlike opened(), this has no starting mark, so the exact lists below need a recorder that is
    // empty when the test begins.
    std::vector<std::string> events() const {
        std::vector<std::string> out;
        for (const auto& event : analytics->events()) out.push_back(event.name);
        return out;
    }

    fnd::Bundle previous;
    std::size_t openedBefore = 0;
};

TEST_F(SiblingAppTest, AnInstalledApplicationOpensAndTheOthersStorePagesDo) {
    openSiblingApp(SiblingApp::brindavello);
    EXPECT_EQ(opened(), (std::vector<std::string>{"brindavelloapp://"}));
    EXPECT_EQ(events(), (std::vector<std::string>{"event_open_brindavello_tap"})) << "only the opening is counted";

    openSiblingApp(SiblingApp::travimont);
    openSiblingApp(SiblingApp::ralvedo);
    EXPECT_EQ(opened(), (std::vector<std::string>{"brindavelloapp://", "https://store.test/it/app/id200",
                                                  "https://store.test/it/app/id300"}));
    EXPECT_EQ(events(), (std::vector<std::string>{"event_open_brindavello_tap", "event_download_travimont_tap",
                                                  "event_download_ralvedo_tap"}));

    // The same application as in the first call, now with no openable scheme: whether it is
    // installed is asked at each call, not remembered.
    application().setOpenableSchemes({});
    openSiblingApp(SiblingApp::brindavello);
    EXPECT_EQ(events().back(), "event_download_brindavello_tap");
    EXPECT_EQ(opened().back(), "https://store.test/it/app/id100");

    // The server's 999 replaces the bundle's 200 for travimont, while ralvedo's empty value counts
    // as absent and leaves the bundle's 300.
    applyServerConfiguration({{"travimont_appstore_identifier", "999"}, {"ralvedo_appstore_identifier", ""}});
    EXPECT_EQ(siblingAppStoreIdentifier(SiblingApp::travimont), "999") << "the server's identifier wins";
    EXPECT_EQ(siblingAppStoreIdentifier(SiblingApp::ralvedo), "300") << "an empty one falls back to the setting";

    // Compared as a difference because four events have already been recorded by this point.
    const auto before = events().size();
    openSiblingApp(SiblingApp::drovo);
    EXPECT_EQ(events().size(), before) << "no scheme and no store identifier: nothing opens, nothing is counted";
}

TEST_F(SiblingAppTest, AFlagshipPageOpensThroughItsSchemeOrFallsBackToTheStorePage) {
    openBrindavelloPage(BrindavelloRoute::rankingAndReports);
    application().setOpenableSchemes({});
    openBrindavelloPage(BrindavelloRoute::rankingAndReports);
    EXPECT_EQ(opened(), (std::vector<std::string>{"brindavelloapp://2", "https://store.test/it/app/id100"}));
    EXPECT_EQ(events(), (std::vector<std::string>{"event_download_brindavello_tap"}));
}

TEST_F(SiblingAppTest, TheAppsCardTitlesItsButtonsByWhatIsInstalledAndHandsOverOnATap) {
    // The layout has to be registered before instantiateNib(), which looks it up by the type's
    // name.
    DashboardAppsCell::registerLayout();
    installImageCatalogue();
    auto cell = std::dynamic_pointer_cast<DashboardAppsCell>(
        ui::LayoutBuilderRegistry::shared().instantiateNib(DashboardAppsCell::typeName));
    // Emptied before the first ASSERT, which could otherwise leave the test with the shared table
    // still filled. The icon check comes later and still needs a bitmap that is not empty.
    ui::ImageAssets::setArtworkTable({});
    ASSERT_NE(cell, nullptr);
    cell->refreshButtonTitles();
    UIDriver driver(cell);
    // This application's icon beside its title, drawn, not a placeholder.
    const auto icon = driver.find<ui::ImageView>("DashboardAppsCell.icon");
    ASSERT_TRUE(icon && icon->image && icon->image->bitmap() && !icon->image->bitmap()->empty());
    EXPECT_EQ(icon, cell->drovoIcon.lock());
    EXPECT_EQ(driver.text("DashboardAppsCell.brindavello"), "APRI");
    EXPECT_EQ(driver.text("DashboardAppsCell.ralvedo"), "SCARICA");
    EXPECT_EQ(driver.text("DashboardAppsCell.travimont"), "SCARICA");

    // The events follow the titles: a button reading SCARICA records a download, one reading APRI
    // an opening.
    ASSERT_TRUE(driver.tap("DashboardAppsCell.travimont"));
    ASSERT_TRUE(driver.tap("DashboardAppsCell.brindavello"));
    EXPECT_EQ(events(), (std::vector<std::string>{"event_download_travimont_tap", "event_open_brindavello_tap"}));

    // This replaces the openable schemes instead of adding to them, so brindavello turns to
    // SCARICA in the same refresh that turns ralvedo to APRI.
    application().setOpenableSchemes({"ralvedo"});
    cell->refreshButtonTitles();
    EXPECT_EQ(driver.text("DashboardAppsCell.brindavello"), "SCARICA") << "titles are read again each time";
    EXPECT_EQ(driver.text("DashboardAppsCell.ralvedo"), "APRI");
}

TEST_F(SiblingAppTest, TheFooterSheetsListTheirEntriesAndOpenTheirDestinations) {
    std::vector<DashboardFooterCellViewModel> rows;
    // The rows must arrive during subscribe(): the loop below reads them without running the
    // dispatcher first.
    DashboardFooterViewModel::make(true)->models().subscribe([&](const auto& r) { rows = r; });
    std::vector<std::string> images;
    for (const auto& row : rows) images.push_back(row.imageName);
    EXPECT_EQ(images, (std::vector<std::string>{"probable_footer", "medical_footer", "penalty_footer", "advices_footer"}));
    EXPECT_EQ(rows[0].title, "probable_dashboard_footer") << "the key's text (none in the test tables)";
    ASSERT_EQ(DashboardFooterViewModel::make(false)->rows().size(), 5u);
    EXPECT_EQ(DashboardFooterViewModel::make(false)->rows()[3].model, DashboardFooterModel::rates);

    // A sheet whose dashboard has gone: flagship pages still open, the injured list does not.
    auto orphan = DashboardFooterViewModel::make(false);
    // No reference controller is set on this sheet. Five selections give four addresses: grades
    // and reports share page 2, statistics opens 5, probable opens 1 and medical adds nothing.
    // Selections through the relay and through handleSelection() are both covered.
    orphan->modelSelected().accept(DashboardFooterModel::grades);
    orphan->modelSelected().accept(DashboardFooterModel::reports);
    orphan->modelSelected().accept(DashboardFooterModel::statistics);
    orphan->handleSelection(DashboardFooterModel::medical);
    orphan->handleSelection(DashboardFooterModel::probable);
    EXPECT_EQ(opened(),
              (std::vector<std::string>{"brindavelloapp://2", "brindavelloapp://2", "brindavelloapp://5", "brindavelloapp://1"}));

    // On the dashboard's stack both of this application's entries push its screens.
    registerShellResources();
    auto root = std::make_shared<ui::ViewController>();
    auto navigation = std::make_shared<ui::NavigationController>(root);
    navigation->loadViewIfNeeded();
    auto sheet = DashboardFooterViewModel::make(true);
    // The sheet reaches the navigation stack through this controller, so root must already be
    // inside navigation. This sheet differs from the orphan in its flag as well as in having a
    // reference.
    sheet->referenceController = root;
    sheet->modelSelected().accept(DashboardFooterModel::medical);
    // The pushed screen is looked for only after the test clock has moved and the queue has
    // drained, so delayed work has had its turn.
    dispatch::TestMode::advance(1);
    dispatch::TestMode::runUntilIdle();
    EXPECT_NE(std::dynamic_pointer_cast<MedicalListController>(navigation->topViewController()), nullptr)
        << "the medical list is pushed";
    sheet->modelSelected().accept(DashboardFooterModel::probable);
    dispatch::TestMode::advance(1);
    dispatch::TestMode::runUntilIdle();
    EXPECT_NE(std::dynamic_pointer_cast<ProbableLineupsController>(navigation->topViewController()), nullptr)
        << "the probable line-ups screen is pushed";
    // The four addresses are those the orphan sheet opened; a fifth would mean that a selection
    // left the application.
    EXPECT_EQ(opened().size(), 4u) << "neither opened the flagship";
    // The screens hold their coordinators, which hold the stack: popping them ends both.
    navigation->popToRootViewController(false);
    // Whatever the pop queued runs here, while the test dispatcher is still on; TearDown turns it
    // off.
    dispatch::TestMode::advance(1);
    dispatch::TestMode::runUntilIdle();
}

} // namespace
} // namespace drovo::test
