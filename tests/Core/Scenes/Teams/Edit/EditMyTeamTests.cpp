// Edit my team as a person uses it: the form filled from the stored team,
// names typed and saved against a loopback server, the confirmed name read
// back from the database file, the second coach invited or removed.
#include <gtest/gtest.h>

#include <thread>

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre_All.hpp"
#include "Core/Scenes/League/LeagueScreenTestSupport.hpp"
#include "Core/Scenes/Shared/Photo/LPLoadPhotoController.hpp"
#include "Core/Scenes/Shared/Photo/LPLoadPhotoViewModel.hpp"
#include "Core/Scenes/Teams/Edit/EditMyTeamController.hpp"
#include "Core/Scenes/Teams/Edit/EditMyTeamViewModel.hpp"
#include "Core/Scenes/Teams/Shirt/EditTeamShirtController.hpp"
#include "Core/Scenes/Teams/TeamsResources.hpp"
#include "Core/Scenes/Teams/TeamsScreenSizes.hpp"
#include "Core/Shell/ShellResources.hpp"
#include "Core/ViewControllers/Popups/GenericConfirmPopupController.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Bitmap.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/ImageCodec.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Screen.hpp"
#include "Platform/UI/TextField.hpp"
#include "support/JsonValues.hpp"
#include "support/ServerConfiguration.hpp"

namespace drovo::test {
namespace {

// Runs the edit screen against a loopback server and a real database file. SetUp logs the user in
// to team 7 of league 12 and gives the four team requests a successful default answer, which a
// test may replace by routing the path again. storeTeam and open then bring up the form, UIDriver
// types and taps by identifier, and the outcome is read in three places: the requests recorded by
// the server, the file, and the toast or buttons on screen. Answers arrive asynchronously, so
// tests wait with pumpUntil before they check.
class EditMyTeamTest : public LeagueScreenTest {
protected:
    void SetUp() override {
        LeagueScreenTest::SetUp();
        registerShellResources();
        registerTeamsResources();
        auto handle = realm();
        RealmManager::updateFields(handle, [&] {
            auto login = RLM_Login::current(handle);
            // These ids must match the team made by storeTeam, which has id 7 and league 12.
            login->id_lega = 12;
            login->id_squadra = 7;
        });
        // The paths differ in letter case ("legasquadra" here, "legaSquadra" below). requestsTo
        // compares them exactly, so a test has to spell a path just as its route does, or it finds
        // no requests.
        server.route("/v1_legasquadra/nome", Route(200, {}, envelopeJson(true, 0, "true")));
        server.route("/v1_legasquadra/fantaallenatore", Route(200, {}, envelopeJson(true, 0, "true")));
        server.route("/v1_legaSquadra/eliminaAllenatoreInSeconda",
                     Route(200, {}, envelopeJson(true, 0, teamsJson(7, "Aquile Nere"))));
        server.route("/v1_legaSquadra/allenatoreInSeconda", Route(200, {}, envelopeJson(true, 0, "[]")));
    }
    void TearDown() override {
        // The screen is let go and the pending work run while the base fixture still stands; the
        // base is torn down last.
        screen.reset();
        settle(5);
        LeagueScreenTest::TearDown();
    }

    static std::shared_ptr<RLM_Fantasquadre_All> coach(std::int64_t id, std::int64_t kind, const std::string& name) {
        auto c = std::make_shared<RLM_Fantasquadre_All>();
        // The key joins the team's id and the coach's, as in "7_99" for the second coach, so two
        // coaches of the team need different ids to be stored side by side.
        c->pk = "7_" + std::to_string(id);
        c->id = id;
        c->tipo = kind;
        c->nome = name;
        return c;
    }

    // The user's team 7, coached by the user (and a second coach when named).
    static std::shared_ptr<RLM_Fantasquadre> storeTeam(const std::string& secondCoach = "") {
        auto team = std::make_shared<RLM_Fantasquadre>();
        team->id = 7;
        team->id_lega = 12;
        team->nome = "Aquile Nere";
        team->all.append(coach(userId, 0, "Mario"));
        if (!secondCoach.empty()) team->all.append(coach(99, 1, secondCoach));
        RealmManager::shared().saveObject(team);
        // Tests get the record as found in the store, not the object built above, so they can
        // change or delete it through the database.
        return RLM_Fantasquadre::find(7);
    }

    void open(std::shared_ptr<RLM_Fantasquadre> team) {
        // The view model is made first, and both make functions return null when there is no
        // usable team; the assertion below stops before a null screen is pushed.
        screen = EditMyTeamController::make(EditMyTeamViewModel::make(std::move(team)));
        ASSERT_TRUE(screen);
        navigation->pushViewController(screen, false);
        settle();
    }

    std::vector<RecordedRequest> requestsTo(const std::string& path) const {
        std::vector<RecordedRequest> out;
        for (const auto& request : server.requests())
            if (request.path == path) out.push_back(request);
        return out;
    }

    // The team's name as the database file holds it, read through a handle of its own.
    static std::string storedNameInFile() {
        std::string name;
        // A thread of its own opens a separate database from the same configuration, so the name
        // comes from what was committed and not from objects the screen holds. The join must come
        // before the return, because the thread writes to the local name by reference.
        std::thread([&] {
            auto db = odb::Database::open(RealmManager::shared().configuration());
            // In a lambda this assertion leaves just the lambda. The name then stays empty and
            // matches none of the names the tests expect.
            ASSERT_TRUE(db) << db.error().localizedDescription();
            auto team = RLM_Fantasquadre::find(7, db.value());
            name = team ? team->nome() : "<none>";
        }).join();
        return name;
    }

    std::shared_ptr<ui::Button> button(const std::string& identifier) const {
        return UIDriver(screen).find<ui::Button>(identifier);
    }

    // Held by the fixture so that tests can reach the view model and the views. Tests that open
    // the form at several sizes reset it after each one.
    std::shared_ptr<EditMyTeamController> screen;
};

TEST_F(EditMyTeamTest, NoScreenWithoutATeam) {
    EXPECT_FALSE(EditMyTeamViewModel::make(nullptr));
    EXPECT_FALSE(EditMyTeamController::make(nullptr));
    auto team = storeTeam();
    auto handle = realm();
    // The pointer is still set after the deletion, so a check for null alone would let the team
    // through; the view model has to ask whether it is invalidated too.
    RealmManager::writeTransaction(handle, [&](odb::Database& db) { return db.remove(team); });
    EXPECT_TRUE(team->isInvalidated());
    EXPECT_FALSE(EditMyTeamViewModel::make(team)) << "a team deleted from the store";
}

// Each field under its caption and with a placeholder; the buttons filled,
// not white on white; the form one column that a tablet shows wider than a
// phone, centred, the pictures side by side under the fields.
TEST_F(EditMyTeamTest, TheFormIsCaptionedAndFollowsTheScreensWidth) {
    auto team = storeTeam();
    atPhoneAndTabletSizes(*window, [&](ui::Size size) {
        open(team);
        // Frames are read right below, so layout is forced now; otherwise they could still be
        // those of an earlier pass.
        window->layoutIfNeeded();
        UIDriver ui(screen);
        for (const char* field : {"teamName", "coachName", "secondCoach"}) {
            const std::string name = std::string("EditMyTeamController.") + field;
            auto text = ui.find<ui::TextField>(name);
            EXPECT_TRUE(text->placeholder().has_value()) << field;
            // A caption's identifier is its field's with "Caption" added, so a field that is
            // renamed needs its caption renamed as well.
            auto caption = ui.find<ui::Label>(name + "Caption");
            ASSERT_TRUE(caption) << field;
            EXPECT_FALSE(caption->text().value_or("").empty()) << field;
            EXPECT_LE(shownFrame(caption).maxY(), shownFrame(text).minY()) << field << ": the caption is above its field";
        }
        for (const char* name : {"saveTeamName", "saveCoachName", "editLogo", "editShirt"}) {
            auto b = button(std::string("EditMyTeamController.") + name);
            // The color is optional and an empty one also differs from white, so the next check
            // alone would pass for a button with no fill at all.
            ASSERT_TRUE(b->backgroundColor()) << name;
            EXPECT_NE(b->backgroundColor(), std::optional<ui::Color>(ui::Color::white())) << name;
        }
        const auto field = shownFrame(ui.find("EditMyTeamController.teamName"));
        const auto save = shownFrame(button("EditMyTeamController.saveTeamName"));
        EXPECT_LE(field.maxX(), save.minX()) << "the save button beside its field";
        const auto logo = shownFrame(ui.find("EditMyTeamController.logo")),
                   shirt = shownFrame(ui.find("EditMyTeamController.shirt"));
        EXPECT_LE(logo.maxX(), shirt.minX());
        EXPECT_GE(logo.minY(), shownFrame(ui.find("EditMyTeamController.secondCoach")).maxY());
        // The column runs from the field's left edge to the save button's right edge. At a width
        // of 390 with margins of 24 that is 24 and 366, whose middle is 195, half the width.
        EXPECT_NEAR((field.minX() + save.maxX()) / 2, size.width / 2, 1) << "the column is centred";
        // Below this width the check would make no sense, as the whole screen is narrower than the
        // bound.
        if (size.width > 400) {
            EXPECT_GT(save.maxX(), 400) << "a tablet does not keep a phone's frames";
        }
        // Each size starts with a screen built anew, so the old one is popped and released before
        // the window changes.
        navigation->popViewController(false);
        screen.reset();
        settle();
    });
}

// A new logo photo comes as a large picture (a cropped 400-pixel square in
// place of the 100-pixel logo shown): once downloaded it is scaled into the
// logo's square, which keeps its size, and the form keeps its margins from
// the screen's edges.
TEST_F(EditMyTeamTest, ANewLogoPhotoKeepsItsSquareAndTheFormItsMargins) {
    // Serves a square PNG in one color. The sizes used below differ on purpose (100, 400 and 300),
    // so the width of the image on screen tells which picture has arrived.
    const auto servePicture = [&](const std::string& path, int side) {
        ui::Bitmap square(side, side);
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) square.setPixel(x, y, ui::RGBA{0.8, 0.1, 0.1, 1});
        const auto png = ui::ImageCodec::encodePNG(square);
        ASSERT_TRUE(png.isSuccess());
        server.route(path, Route(200, {}, std::string(png.value().begin(), png.value().end()), "image/png"));
    };
    servePicture("/logos/aquile.png", 100);
    servePicture("/logos/aquile-photo.png", 400);
    servePicture("/shirts/aquile.png", 300);
    // The addresses are folders and the team stores bare file names, so "aquile.png" is fetched
    // from "/logos/aquile.png". This must be set before the form opens and asks for its pictures.
    applyServerConfiguration({{"url_logo_squadra", server.url("/logos/")}, {"url_maglia", server.url("/shirts/")}});
    // The configuration is emptied in a destructor so that it also happens when a failed assertion
    // leaves the test early; otherwise these addresses would carry over into later tests.
    struct EmptyConfigurationAfter {
        ~EmptyConfigurationAfter() { applyServerConfiguration({}); }
    } emptyAfter;
    auto team = storeTeam();
    auto handle = realm();
    atPhoneAndTabletSizes(*window, [&](ui::Size size) {
        // The round for the previous size ended with the photo as logo, so both names are put back
        // before the form opens again.
        RealmManager::updateFields(handle, [&] {
            team->logo = "aquile.png";
            team->maglia = "aquile.png";
        });
        open(team);
        UIDriver ui(screen);
        auto logo = ui.find<ui::ImageView>("EditMyTeamController.logo");
        ASSERT_TRUE(logo);
        // The image is null until the download ends, so it is tested before its size is read.
        ASSERT_TRUE(pumpUntil([&] { return logo->image && logo->image->size().width == 100; }));
        settle();
        // Measured with the 100-pixel logo in place, as the reference for the same frames once the
        // 400-pixel photo is shown.
        const auto before = shownFrame(logo);
        const auto fieldBefore = shownFrame(ui.find("EditMyTeamController.teamName"));
        // The photo is picked, cropped and confirmed on a stack presented
        // over the screen; the upload stores the new logo in the team, and
        // the stack closes.
        ui::Bitmap photo(400, 400);
        auto picker = std::make_shared<ui::NavigationController>(
            std::make_shared<LPLoadPhotoController>(std::make_shared<LPLoadPhotoViewModel>(
                ui::Image::withBitmap(std::make_shared<ui::Bitmap>(photo)), EditLogoService::ServiceType::team)));
        picker->modalPresentationStyle = ui::ModalPresentationStyle::fullScreen;
        // The stack covers the form, so the logo changes while the form is not the visible screen,
        // and the form has to come back with its layout intact.
        screen->present(picker, false);
        settle();
        // Writing the name directly stands for the upload's result; no photo is sent in this test.
        RealmManager::updateFields(handle, [&] { team->logo = "aquile-photo.png"; });
        // The large picture must be in place before the stack closes, or the frames could be
        // measured with the old logo still showing.
        ASSERT_TRUE(pumpUntil([&] { return logo->image && logo->image->size().width == 400; }));
        settle();
        screen->dismiss(false);
        settle();
        const auto after = shownFrame(logo);
        // The half point here and below allows for rounding in the layout. A square that grew with
        // its picture would be far outside it.
        EXPECT_NEAR(after.width(), before.width(), 0.5) << "the picture's pixels do not grow its square";
        EXPECT_NEAR(after.minX(), before.minX(), 0.5);
        const auto field = shownFrame(ui.find("EditMyTeamController.teamName"));
        EXPECT_NEAR(field.minX(), fieldBefore.minX(), 0.5);
        EXPECT_GE(after.minX(), 24 - 0.5) << "the logo keeps clear of the screen's left edge";
        EXPECT_GE(field.minX(), 24 - 0.5);
        // The right margin mirrors the left one: on a width of 390 the button may reach 366, plus
        // the half point.
        EXPECT_LE(shownFrame(button("EditMyTeamController.saveTeamName")).maxX(), size.width - 24 + 0.5);
        navigation->popViewController(false);
        screen.reset();
        settle();
    });
}

TEST_F(EditMyTeamTest, TheStoredNameKeepsSaveOffAndAnotherNameIsSavedToTheFile) {
    open(storeTeam());
    UIDriver ui(screen);
    EXPECT_EQ(ui.text("EditMyTeamController.teamName"), "Aquile Nere");
    EXPECT_EQ(ui.text("EditMyTeamController.coachName"), "Mario");
    EXPECT_FALSE(button("EditMyTeamController.saveTeamName")->isEnabled());

    // Typing adds to the text already there, giving "Aquile Nere 2". The two deletions below take
    // away the digit and then the space, which leaves exactly the stored name.
    ASSERT_TRUE(ui.type("EditMyTeamController.teamName", " 2"));
    settle();
    EXPECT_TRUE(button("EditMyTeamController.saveTeamName")->isEnabled());
    // Typed back to the stored name: off again.
    ASSERT_TRUE(ui.find<ui::TextField>("EditMyTeamController.teamName")->deleteBackward());
    ASSERT_TRUE(ui.find<ui::TextField>("EditMyTeamController.teamName")->deleteBackward());
    settle();
    EXPECT_FALSE(button("EditMyTeamController.saveTeamName")->isEnabled());

    ASSERT_TRUE(ui.type("EditMyTeamController.teamName", " Rosse"));
    settle();
    ASSERT_TRUE(ui.tap("EditMyTeamController.saveTeamName"));
    // Goes to the relay directly, since the button might no longer take a tap. That just one
    // request is counted below shows this press was dropped.
    screen->viewModel->editTeamNameButtonPressed().accept(rx::Void{}); // a second tap while it runs: ignored
    // The answer comes from another thread at no fixed moment, so the file is read again and again
    // until the confirmed name is in it.
    ASSERT_TRUE(pumpUntil([&] { return storedNameInFile() == "Aquile Nere Rosse"; }));
    settle();
    auto sent = requestsTo("/v1_legasquadra/nome");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "POST");
    EXPECT_FALSE(sent[0].hasHeader("state"));
    // Both sides are parsed before they are compared, so spacing and key order in the body do not
    // matter.
    EXPECT_EQ(json(sent[0].body), json(R"({"nome_squadra":"Aquile Nere Rosse"})"));
    EXPECT_EQ(overlayCount(), 0);
    EXPECT_FALSE(button("EditMyTeamController.saveTeamName")->isEnabled()) << "the saved name is now the stored one";
}

TEST_F(EditMyTeamTest, AFalseFlagShowsTheErrorAndWritesNothing) {
    // The HTTP status and the envelope both report success, and just the data says false. The
    // screen must treat that as a failure, so looking at the status alone would not be enough.
    server.route("/v1_legasquadra/nome", Route(200, {}, envelopeJson(true, 0, "false")));
    open(storeTeam());
    UIDriver ui(screen);
    ASSERT_TRUE(ui.type("EditMyTeamController.teamName", " Rosse"));
    settle();
    ASSERT_TRUE(ui.tap("EditMyTeamController.saveTeamName"));
    ASSERT_TRUE(pumpUntil([&] { return !toastText().empty(); }));
    EXPECT_EQ(toastText(), localizedString("general.error"));
    // Read after the toast, when the answer has been handled; read earlier, the old name would
    // prove nothing.
    EXPECT_EQ(storedNameInFile(), "Aquile Nere");
    EXPECT_EQ(overlayCount(), 0);
    // The save is armed again.
    ToastView::hideBanner(false);
    // The typed name still differs from the stored one, so save should be available. Requests add
    // up over the test, so a second one brings the count to 2.
    ASSERT_TRUE(ui.tap("EditMyTeamController.saveTeamName"));
    ASSERT_TRUE(pumpUntil([&] { return requestsTo("/v1_legasquadra/nome").size() == 2; }));
}

TEST_F(EditMyTeamTest, TheCoachNameIsSavedAndTheFormHearsOfIt) {
    open(storeTeam());
    UIDriver ui(screen);
    EXPECT_FALSE(button("EditMyTeamController.saveCoachName")->isEnabled());
    // Without clearing, the typed text would be added to the stored name and give "MarioMister".
    ASSERT_TRUE(ui.find<ui::TextField>("EditMyTeamController.coachName")->clear());
    ASSERT_TRUE(ui.type("EditMyTeamController.coachName", "Mister"));
    settle();
    ASSERT_TRUE(ui.tap("EditMyTeamController.saveCoachName"));
    ASSERT_TRUE(pumpUntil([&] { return !button("EditMyTeamController.saveCoachName")->isEnabled(); }))
        << "the stored coach name changed and the form heard of it";
    auto sent = requestsTo("/v1_legasquadra/fantaallenatore");
    ASSERT_EQ(sent.size(), 1u);
    // The team is looked up in the store again, so the check does not rest on what the form
    // displays.
    auto stored = RLM_Fantasquadre::find(7);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->coachName(), "Mister");
}

TEST_F(EditMyTeamTest, InvalidAddressesAreRefusedWithoutARequest) {
    open(storeTeam());
    UIDriver ui(screen);
    // With no second coach stored, the field is shown, enabled and framed as one to type in; the
    // test with a named coach expects the opposite.
    EXPECT_FALSE(ui.find("EditMyTeamController.secondCoachView")->isHidden());
    EXPECT_TRUE(ui.find<ui::TextField>("EditMyTeamController.secondCoach")->isEnabled());
    EXPECT_EQ(ui.find<ui::TextField>("EditMyTeamController.secondCoach")->borderStyle, ui::BorderStyle::roundedRect);
    // In order: a domain without a dot, a one-letter ending, nothing, blanks alone, no at sign,
    // and a name part of 1,048,576 characters. The last one has a valid shape and is refused all
    // the same, so a check of the pattern alone is not enough.
    for (const std::string& address :
         {std::string("anna@example"), std::string("anna@example.c"), std::string(), std::string("   "),
          std::string("anna.example.com"), std::string(1 << 20, 'a') + "@example.com"}) {
        auto field = ui.find<ui::TextField>("EditMyTeamController.secondCoach");
        field->clear();
        // Nothing is typed for the empty address, as the field was just cleared.
        if (!address.empty()) {
            ASSERT_TRUE(ui.type("EditMyTeamController.secondCoach", address));
        }
        settle();
        ASSERT_TRUE(ui.tap("EditMyTeamController.secondCoachButton"));
        settle();
        // The message is cut to 40 characters so that a failure with the huge address does not
        // print a megabyte.
        EXPECT_EQ(toastText(), localizedString("email_not_valid")) << address.substr(0, 40);
        // The same text is expected on each round, so the banner is removed first; a toast left
        // over from the round before would otherwise satisfy the next check.
        ToastView::hideBanner(false);
        settle();
    }
    // Checked before the valid address is sent, because that one adds a request to the same path.
    EXPECT_TRUE(requestsTo("/v1_legaSquadra/allenatoreInSeconda").empty());

    ui.find<ui::TextField>("EditMyTeamController.secondCoach")->clear();
    ASSERT_TRUE(ui.type("EditMyTeamController.secondCoach", "anna@example.com"));
    settle();
    ASSERT_TRUE(ui.tap("EditMyTeamController.secondCoachButton"));
    ASSERT_TRUE(pumpUntil([&] { return requestsTo("/v1_legaSquadra/allenatoreInSeconda").size() == 1; }));
    auto sent = requestsTo("/v1_legaSquadra/allenatoreInSeconda");
    EXPECT_EQ(sent[0].method, "PUT");
    // The invitation names the team by its stored name next to the address typed.
    EXPECT_EQ(json(sent[0].body), json(R"({"email":"anna@example.com","squadra":"Aquile Nere"})"));
}

TEST_F(EditMyTeamTest, TheSecondCoachIsRemovedOnlyAfterConfirmation) {
    open(storeTeam("Luigi"));
    UIDriver ui(screen);
    EXPECT_EQ(ui.text("EditMyTeamController.secondCoach"), "Luigi");
    // The field now displays a coach instead of taking an address, and the same button asks for
    // his removal instead of sending an invitation.
    EXPECT_FALSE(ui.find("EditMyTeamController.secondCoach")->isUserInteractionEnabled());
    // His name reads as text: neither drawn as a field to type in nor enabled as one.
    auto named = ui.find<ui::TextField>("EditMyTeamController.secondCoach");
    EXPECT_FALSE(named->isEnabled());
    EXPECT_EQ(named->borderStyle, ui::BorderStyle::none);

    ASSERT_TRUE(ui.tap("EditMyTeamController.secondCoachButton"));
    settle();
    // The tap must stop at the popup; the request waits for the answer given there.
    ASSERT_TRUE(std::dynamic_pointer_cast<GenericConfirmPopupController>(navigation->presentedViewController()));
    EXPECT_EQ(driver().text("ConfirmPopup.description"), localizedString("edit_team.second_coach_remove_confirm"));
    ASSERT_TRUE(driver().tap("ConfirmPopup.decline"));
    settle();
    // There is no event to wait for when nothing should happen, so a short pause and a run of the
    // queued work give a wrongly sent request time to reach the server before the check.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    dispatch::TestMode::runUntilIdle();
    EXPECT_TRUE(requestsTo("/v1_legaSquadra/eliminaAllenatoreInSeconda").empty()) << "declined: nothing sent";

    // Having declined once must not block a second try, so the same button has to bring the popup
    // up again.
    ASSERT_TRUE(ui.tap("EditMyTeamController.secondCoachButton"));
    settle();
    ASSERT_TRUE(driver().tap("ConfirmPopup.accept"));
    settle();
    // The toast marks the end of the request, so the server's record is complete when it is read
    // below.
    ASSERT_TRUE(pumpUntil([&] { return toastText() == localizedString("edit_team.success_operation"); }));
    auto sent = requestsTo("/v1_legaSquadra/eliminaAllenatoreInSeconda");
    // The count covers the whole test: one request after two popups confirms again that the
    // declined one sent nothing.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "DELETE");
    EXPECT_EQ(overlayCount(), 0);
}

TEST_F(EditMyTeamTest, TheShirtButtonOpensTheShirtEditor) {
    open(storeTeam());
    ASSERT_TRUE(UIDriver(screen).tap("EditMyTeamController.editShirt"));
    settle();
    // The editor is expected on top of the stack after the tap has settled, in place of the form.
    EXPECT_TRUE(std::dynamic_pointer_cast<EditTeamShirtController>(top()));
}

} // namespace
} // namespace drovo::test
