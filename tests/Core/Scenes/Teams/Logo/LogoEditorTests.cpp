// The logo editor as a person uses it: tabs and choices tapped, reset and
// save confirmed in their popups, the upload on a loopback server.
#include <gtest/gtest.h>

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre_Meta.hpp"
#include "Core/Scenes/League/LeagueScreenTestSupport.hpp"
#include "Core/Scenes/Teams/Editor/ShirtLogoEditorCollectionLayout.hpp"
#include "Core/Scenes/Teams/Editor/ShirtLogoEditorViews.hpp"
#include "Core/Scenes/Teams/Logo/EditLogoUpload.hpp"
#include "Core/Scenes/Teams/Logo/LogoEditorController.hpp"
#include "Core/Scenes/Teams/Logo/LogoEditorViewModel.hpp"
#include "Core/Scenes/Teams/Logo/LogoModel.hpp"
#include "Core/Scenes/Teams/TeamsResources.hpp"
#include "Core/Scenes/Teams/TeamsScreenSizes.hpp"
#include "Core/Shell/ShellResources.hpp"
#include "Core/View/Components/Buttons/BottomTextButton.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/NavigationItem.hpp"
#include "Platform/UI/ProgressView.hpp"
#include "Platform/UI/Screen.hpp"
#include "support/JsonValues.hpp"
#include "support/RawHttpServer.hpp"

#include <map>
#include <regex>

namespace drovo::test {
namespace {

class LogoEditorTest : public LeagueScreenTest {
protected:
    void SetUp() override {
        LeagueScreenTest::SetUp();
        registerShellResources();
        registerTeamsResources();
        auto handle = realm();
        // The login must name league 12 and team 7 before a screen opens, matching the ids in the
        // replies routed below.
        RealmManager::updateFields(handle, [&] {
            auto login = RLM_Login::current(handle);
            login->id_lega = 12;
            login->id_squadra = 7;
        });
        // A save needs two answers: the upload and the reload that follows it. The routes cover
        // both kinds, team logo with the team list and league logo with the league profile.
        server.route("/v3_legaSquadra/logo", Route(200, {}, envelopeJson(true, 0, R"("logo-7.png")")));
        server.route("/v3_lega/logo", Route(200, {}, envelopeJson(true, 0, R"("logo-12.png")")));
        server.route("/v1_lega/squadre", Route(200, {}, envelopeJson(true, 5, teamsJson(7, "Aquile Nere"))));
        server.route("/v1_lega/profilo",
                     Route(200, {}, envelopeJson(true, 5, R"({"lega":)" + leagueProfileJson(12, 1, {}) + "}")));
    }
    void TearDown() override {
        // The fixture's own reference to the controller is dropped and pending work gets time to
        // run while the base fixture is still set up.
        screen.reset();
        settle(5);
        LeagueScreenTest::TearDown();
    }
    // The model is taken by value, so edits on the screen leave start unchanged and tests can
    // compare against it afterwards.
    void open(LogoModel model, EditLogoService::ServiceType type = EditLogoService::ServiceType::team) {
        screen = std::make_shared<LogoEditorController>(std::make_shared<LogoEditorViewModel>(std::move(model), type));
        navigation->pushViewController(screen, false);
        settle();
    }
    std::shared_ptr<ui::CollectionView> collection() const {
        return UIDriver(screen).find<ui::CollectionView>("LogoEditorController.collection");
    }
    // Returns the ids of the selected items, or of all items in section 0. The section count is
    // checked first, because numberOfItems(0) has no section to ask about while the collection is
    // still empty.
    std::vector<std::string> shown(bool selectedOnly) const {
        std::vector<std::string> ids;
        auto view = collection();
        std::vector<ui::IndexPath> paths;
        if (selectedOnly) paths = view->indexPathsForSelectedItems();
        else
            for (int i = 0; view->numberOfSections() > 0 && i < view->numberOfItems(0); ++i)
                paths.push_back(ui::IndexPath::forItem(i, 0));
        for (const auto& path : paths) {
            auto any = view->modelAnyAt(path);
            // The pointer form of any_cast gives null for another type instead of throwing, so
            // such items are left out of the result.
            if (auto* item = std::any_cast<ShirtLogoEditorCellViewModel>(&any)) ids.push_back(item->id);
        }
        return ids;
    }
    // The path must match exactly. The requests are copied, so the result stays usable when more
    // arrive.
    std::vector<RecordedRequest> requestsTo(const std::string& path) const {
        std::vector<RecordedRequest> found;
        for (const auto& request : server.requests())
            if (request.path == path) found.push_back(request);
        return found;
    }
    // The save handler is called directly and then the popup is accepted. The popup is looked up
    // from the window, as it is not part of the editor's own view. On return the save has been
    // started but need not be finished, so callers wait with pumpUntil.
    void confirmSave() {
        screen->doneButtonPressed();
        settle();
        ASSERT_TRUE(UIDriver(window).tap("ConfirmPopup.accept"));
        settle(); // the popup closes, then the save starts
    }

    std::shared_ptr<LogoEditorController> screen;
    // The order is three colours, then shape, pattern and symbol, as the taps in the first test
    // show.
    LogoModel start{"FF0000", "00FF00", "0000FF", "03", "02", "41"};
};

TEST_F(LogoEditorTest, TabsShowTheirChoicesWithTheCurrentValueMarked) {
    open(start);
    UIDriver ui(screen);
    EXPECT_TRUE(ui.find<BottomTextButton>("LogoEditorController.shapeTab")->isHighlighted());
    EXPECT_TRUE(ui.find("LogoEditorController.colorsView")->isHidden());
    EXPECT_TRUE(ui.find("LogoEditorController.progress")->isHidden());
    EXPECT_EQ(shown(false).size(), 12u);
    // The mark comes from the model the screen was opened with, whose shape is 03.
    EXPECT_EQ(shown(true), (std::vector<std::string>{"03"}));

    ASSERT_TRUE(collection()->tapItem(ui::IndexPath::forItem(6, 0))); // shape 07
    settle();
    ASSERT_TRUE(ui.tap("LogoEditorController.patternTab"));
    settle();
    EXPECT_EQ(shown(false).size(), 6u);
    EXPECT_EQ(shown(true), (std::vector<std::string>{"02"}));
    // Pattern thumbnails depend on the chosen shape. After shape 07 the first one is named 7-1:
    // the shape without its leading zero, then the pattern's number.
    auto any = collection()->modelAnyAt(ui::IndexPath::forItem(0, 0));
    EXPECT_EQ(std::any_cast<ShirtLogoEditorCellViewModel>(any).thumbnailName, "logo_shape_thumbnail_7-1");

    ASSERT_TRUE(ui.tap("LogoEditorController.colorsTab"));
    settle();
    EXPECT_FALSE(ui.find("LogoEditorController.colorsView")->isHidden());
    EXPECT_EQ(screen->collectionViewLayout.lock()->section(), ShirtLogoEditorCollectionLayout::Section::colors);
    EXPECT_TRUE(shown(true).empty()) << "FF0000 is not in the palette";
    // Choosing the colour slot first decides where the next tap goes. The palette colour then
    // lands in the third slot, and the first two keep their values.
    ASSERT_TRUE(ui.tap("LogoEditorController.thirdColor"));
    ASSERT_TRUE(collection()->tapItem(ui::IndexPath::forItem(0, 0))); // FFFFFF
    settle();
    EXPECT_EQ(shown(true), (std::vector<std::string>{"FFFFFF"}));
    // Comparing the whole model shows that the shape and third colour changed and nothing else
    // did.
    EXPECT_EQ(screen->viewModel->currentLogo(), (LogoModel{"FF0000", "00FF00", "FFFFFF", "07", "02", "41"}));
    EXPECT_EQ(screen->screenName(), std::optional<std::string>("edit_fantateam_logo"));
}

// At a phone's and at a tablet's size the four tabs lie along the bottom,
// on screen and under the choices; the bar's save and reset items are named
// as a person finds them, and the save item asks first.
TEST_F(LogoEditorTest, TheTabsKeepToTheBottomAndTheBarItemsAreNamed) {
    // The block runs for each size, so it has to open its own screen and clear it away again.
    atPhoneAndTabletSizes(*window, [&](ui::Size size) {
        open(start);
        window->layoutIfNeeded();
        UIDriver ui(screen);
        // Frames are compared as shown on screen, since the views may have different parents and
        // their own frames would not be comparable. The checks run from top to bottom: drawing,
        // choices, tabs, screen edge.
        const auto grid = shownFrame(collection());
        EXPECT_GE(grid.minY(), shownFrame(ui.find("LogoEditorController.drawImage")).maxY());
        for (const char* tab : {"shapeTab", "patternTab", "symbolTab", "colorsTab"}) {
            const auto frame = shownFrame(ui.find(std::string("LogoEditorController.") + tab));
            EXPECT_GE(frame.minY(), grid.maxY()) << tab << " lies under the choices";
            EXPECT_LE(frame.maxY(), size.height) << tab << " is on screen";
            EXPECT_NEAR(frame.width(), size.width / 4, 1) << tab;
        }
        // A map by identifier makes the check independent of the order of the items in the bar,
        // and an extra item would still fail it.
        std::map<std::string, std::string> items;
        for (const auto& item : screen->navigationItem().rightBarButtonItems)
            items[item->accessibilityIdentifier] = item->title.value_or("");
        EXPECT_EQ(items, (std::map<std::string, std::string>{{"LogoEditorController.done", "Salva"},
                                                             {"LogoEditorController.reset", "Ripristina"}}));
        // The screen is popped and released so that the next size begins with a newly laid out
        // editor.
        navigation->popViewController(false);
        screen.reset();
        settle();
    });
    open(start);
    // The tap goes through the bar item itself, whereas confirmSave() calls the handler directly.
    // This proves that the item is connected to it.
    ASSERT_TRUE(UIDriver(window).tap("LogoEditorController.done"));
    settle();
    EXPECT_TRUE(UIDriver(window).find("ConfirmPopup.accept")) << "the save asks first";
}

TEST_F(LogoEditorTest, ResetAsksThenRestoresTheStartWithAtMostTwoDrawings) {
    open(start);
    auto model = screen->viewModel;
    // The taps replace shape 03 with the first shape and symbol 41 with the sixth symbol, so the
    // model differs from its start. The symbol section comes last and is the one expected to stay
    // open after the reset.
    for (auto [section, index] : {std::pair{ShirtLogoElementType::logoShape, 0}, {ShirtLogoElementType::logoSymbol, 5}}) {
        model->selectedSection().accept(section);
        settle();
        ASSERT_TRUE(collection()->tapItem(ui::IndexPath::forItem(index, 0)));
    }
    settle();
    int drawings = 0;
    // The bag is declared after the counter and is therefore destroyed before it, which ends the
    // subscription while the counter still exists.
    rx::DisposeBag bag;
    // The first emission is skipped, so the count covers only images that arrive later, and a
    // declined reset must leave it at 0.
    bag.insert(model->logoImage().skip(1).subscribe([&](const ui::ImagePtr&) { ++drawings; }));
    screen->resetButtonPressed();
    settle();
    // Declining must change nothing: no new drawing, and the edited logo stays.
    ASSERT_TRUE(UIDriver(window).tap("ConfirmPopup.decline"));
    settle();
    EXPECT_EQ(drawings, 0);
    EXPECT_NE(model->currentLogo(), start);
    screen->resetButtonPressed();
    settle();
    ASSERT_TRUE(UIDriver(window).tap("ConfirmPopup.accept"));
    settle();
    EXPECT_EQ(model->currentLogo(), start);
    EXPECT_GE(drawings, 1);
    // The upper limit guards against redrawing for each restored field, which with three colours,
    // shape, pattern and symbol could mean six images.
    EXPECT_LE(drawings, 2);
    EXPECT_EQ(model->selectedSection().value(), ShirtLogoElementType::logoSymbol) << "the section stays";
}

TEST_F(LogoEditorTest, SaveUploadsThePayloadReloadsTheTeamsAndGoesBack) {
    open(start);
    confirmSave();
    ASSERT_TRUE(pumpUntil([&] { return toastText() == localizedString("edit_logo_done"); }))
        << ::testing::PrintToString(sentPaths()) << " toast " << toastText();
    auto uploads = requestsTo("/v3_legaSquadra/logo");
    // This has to stop the test on failure, because uploads[0] is read next.
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0].method, "POST");
    // The header is searched rather than compared because a multipart type also carries a boundary
    // that is not known beforehand.
    EXPECT_NE(uploads[0].header("Content-Type").find("multipart/form-data"), std::string::npos);
    // The parts themselves are checked on the wire below.
    EXPECT_EQ(requestsTo("/v1_lega/squadre").size(), 1u);
    EXPECT_EQ(overlayCount(), 0);
    auto bar = UIDriver(screen).find<ui::ProgressView>("LogoEditorController.progress");
    EXPECT_TRUE(bar->isHidden());
    EXPECT_EQ(top(), screen) << "still there until the toast ends";
    // The wait outlasts the toast, after which the editor leaves by itself.
    settle(5);
    EXPECT_NE(top(), screen);
}

TEST_F(LogoEditorTest, TheLeagueLogoGoesToItsOwnPathAndReloadsTheProfile) {
    open(start, EditLogoService::ServiceType::league);
    EXPECT_EQ(screen->screenName(), std::optional<std::string>("edit_league_logo"));
    confirmSave();
    ASSERT_TRUE(pumpUntil([&] { return toastText() == localizedString("edit_logo_done"); }));
    // The service type decides both the upload path and what is reloaded: one request to the
    // league's path, none to the team's, then the profile.
    EXPECT_EQ(requestsTo("/v3_lega/logo").size(), 1u);
    EXPECT_EQ(requestsTo("/v3_legaSquadra/logo").size(), 0u);
    EXPECT_EQ(requestsTo("/v1_lega/profilo").size(), 1u);
}

TEST_F(LogoEditorTest, AFailedSaveToastsOnceAndTheNextConfirmationSendsAgain) {
    // This replaces the fixture's route. The HTTP status is 200 and the failure is stated only in
    // the body, so the editor must judge the save by success and not by the status.
    server.route("/v3_legaSquadra/logo",
                 Route(200, {}, R"({"success":false,"error_msgs":[{"id":1,"descrizione":"Logo rifiutato"}]})"));
    open(start);
    confirmSave();
    ASSERT_TRUE(pumpUntil([&] { return !toastText().empty(); }));
    EXPECT_EQ(overlayCount(), 0);
    EXPECT_EQ(requestsTo("/v1_lega/squadre").size(), 0u);
    EXPECT_EQ(top(), screen);
    // This is the same wait after which a successful save closes the editor; here the editor must
    // still be on top.
    settle(5);
    EXPECT_EQ(top(), screen);
    confirmSave();
    // A total of exactly two uploads means that the failure did not block the next confirmation
    // and that nothing was resent in between.
    ASSERT_TRUE(pumpUntil([&] { return requestsTo("/v3_legaSquadra/logo").size() == 2; }));
}

TEST(LogoEditorChoices, ListShapesPatternsAndSymbols) {
    auto shapes = LogoEditorViewModel::logoShapeItems();
    ASSERT_EQ(shapes.size(), 12u);
    // Ids count from 01 and keep their leading zero, so index 0 is "01". Thumbnail names use the
    // plain number.
    EXPECT_EQ(shapes[0].id, "01");
    EXPECT_EQ(shapes[11].thumbnailName, "logo_shape_thumbnail_12");
    // "x" is not a number, and the thumbnails then use 0 as the shape: the sixth pattern becomes
    // 0-6, while its id stays 06.
    auto patterns = LogoEditorViewModel::logoPatternItems("x");
    ASSERT_EQ(patterns.size(), 6u);
    EXPECT_EQ(patterns[5].id, "06");
    EXPECT_EQ(patterns[5].thumbnailName, "logo_shape_thumbnail_0-6");
    auto symbols = LogoEditorViewModel::logoSymbolItems();
    ASSERT_EQ(symbols.size(), 42u);
    EXPECT_EQ(symbols[41].thumbnailName, "logo_symbol_thumbnail_42");
    EXPECT_EQ(symbols[41].type, ShirtLogoElementType::logoShape);
}

TEST_F(LogoEditorTest, TheUploadIsOnePayloadPartWithoutFileName) {
    // A bare server keeps the form exactly as it came over the wire.
    const std::string reply = envelopeJson(true, 0, R"("logo-7.png")");
    // The lambda holds its own copy of the reply and gives the same answer to any path, so the
    // path has to be checked from the recorded request. The length is computed from the reply,
    // since a wrong one would cut the body short or keep the client waiting.
    RawHttpServer wire([reply](const RecordedRequest&, int socket) {
        RawHttpServer::sendAll(socket, "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                                           std::to_string(reply.size()) + "\r\nConnection: close\r\n\r\n" + reply);
    });
    // The hosts are switched before the service is built, so the upload goes to the bare server
    // instead of the fixture's.
    setHosts(wire.url("/"), wire.url("/ms/"));
    EditLogoService service(EditLogoService::ServiceType::team, EditLogoRequest{metaJsonValue(*start.logoMeta())}, {});
    // The callback writes here by reference from the main queue, so the value stays empty until
    // pumpUntil lets that queue run.
    std::optional<fnd::Result<EditLogoService::ResponseModel>> outcome;
    uploadEditLogo(
        service, dispatch::Queue::main(), [](double) {},
        [&](fnd::Result<EditLogoService::ResponseModel> result) { outcome = result; });
    ASSERT_TRUE(pumpUntil([&] { return outcome.has_value(); }));
    EXPECT_TRUE(outcome->isSuccess());
    auto sent = wire.requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].path, "/v3_legaSquadra/logo");
    const auto& body = sent[0].body;
    std::vector<std::string> names;
    bool withFileName = false;
    // The first group is the part's name. The second is optional, and its matched flag tells
    // whether a file name followed.
    const std::regex disposition("Content-Disposition: form-data; name=\"([^\"]+)\"(; filename=\"[^\"]*\")?");
    // The iterator refers to the body and the expression without copying them, so both are named
    // variables that outlive the loop. The default-constructed end marks that no match is left.
    for (std::sregex_iterator it(body.begin(), body.end(), disposition), end; it != end; ++it) {
        names.push_back((*it)[1]);
        withFileName = withFileName || (*it)[2].matched;
    }
    // Comparing the whole list proves that there is exactly one part as well as its name.
    EXPECT_EQ(names, (std::vector<std::string>{"payload"}));
    EXPECT_FALSE(withFileName);
    EXPECT_EQ(body.find("Content-Type: application/json"), std::string::npos) << "the payload part has no type";
    // The shape travels as text with its leading zero, not as the number 3.
    EXPECT_NE(body.find(R"("forma":"03")"), std::string::npos) << body;
    // The colours keep their slot order and gain a "#" that the model's values do not have: FF0000
    // is sent as #FF0000.
    EXPECT_NE(body.find(R"("colori":["#FF0000","#00FF00","#0000FF"])"), std::string::npos) << body;
}

} // namespace
} // namespace drovo::test
