// The create-league form driven as a person uses it: typing the names,
// waiting for the league name's check, picking chips, tapping proceed; the
// creation goes to a loopback server and the new league into a real
// database file. Also the values and the request the form sends.
#include <gtest/gtest.h>

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Network/ResponseWrapper.hpp"
#include "Core/Network/Services/Account/UserProfileResponse.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/App/RLM_Update.hpp"
#include "Core/Persistence/Schemas/App/RLM_Utenti.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Drovo.hpp"
#include "Core/Scenes/CreateLeague/CreateLeagueService.hpp"
#include "Core/Scenes/CreateLeague/CreateLeagueValues.hpp"
#include "Core/Scenes/CreateLeague/Form/CreateLeagueFormController.hpp"
#include "Core/Scenes/CreateLeague/Form/CreateLeagueFormViewModel.hpp"
#include "Core/Scenes/CreateLeague/Setup/SetupLeagueController.hpp"
#include "CreateLeagueTestSupport.hpp"
#include "Platform/Foundation/JsonCoding.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "support/HeldRoute.hpp"

namespace drovo::test {
namespace {

using Status = FormIconTextField::Status;

// Types and taps through the create-league form, then checks the requests a loopback server
// received, the stored user and login, and the screen on top. The league name is checked with
// /v1_lega/cerca; proceed then asks the view model for formModel(), sends a valid one to
// /v3_lega/crea, and the new league becomes current while the checklist replaces the stack. Routes
// have to be set before the step that calls them. When the creation's reply is lost, the user's
// leagues from /v1_utente/profilo decide what happened. The last tests need no form and check the
// coding of the values and the season's defaults.
const char* kCreatedBody =
    R"({"nome_lega":"Lega Amici 2024","tipo_gioco":1,"crediti":250,"opzioni_rose_ruoli":[3,8,8,6],)"
    R"("nome_squadra":"Real Bar","nome":"Real Bar","cognome":"Team: Real Bar","presidente_squadra":"Mario Rossi",)"
    R"("disponibilita_calciatori":false,"giocatori_rosa":false})";

// By default every league name is free, since the name check answers false; a test that needs a
// taken name or a failure sets that route again. The creation has no default route, so a test that
// sends one sets it.
class CreateLeagueFormTest : public CreateLeagueScreenTest {
protected:
    void SetUp() override {
        CreateLeagueScreenTest::SetUp();
        ui::Image::registerNamed("private_league.header", {390, 160}, 3);
        ui::Image::registerNamed("open_league.header", {390, 160}, 3);
        server.route("/v1_lega/cerca", Route(200, {}, createLeagueEnvelope("false"), "application/json"));
        // League 77's stamps are current on the device: making it current downloads nothing.
        storeStamps(77, 5, 5, 5);
        server.route("/v1_lega/update", Route(200, {}, envelopeJson(true, 0, stampsJson(77, 5, 5, 5)), "application/json"));
    }
    void openForm() {
        start(CreateLeagueRoute::leagueData());
        form = std::dynamic_pointer_cast<CreateLeagueFormController>(top());
        ASSERT_TRUE(form);
    }
    void TearDown() override {
        form.reset();
        CreateLeagueScreenTest::TearDown();
    }
    // Types the league name and lets its check answer.
    void nameLeague(const std::string& name) {
        retype("CreateLeague.leagueName", name);
        // The check starts only when typing has paused. 0.6 s outlasts that pause, and the pump
        // then waits for the server's answer.
        settle(0.6);
        pumpUntil([this] { return form->leagueNameTextField.lock()->status() != Status::loading; }, 5);
        settle(0.1);
    }
    // Together with the values the form opens with, 250 credits and 3, 8, 8 and 6 players, these
    // three names give exactly kCreatedBody.
    void fillDefaultForm() {
        nameLeague("Lega Amici 2024");
        retype("CreateLeague.teamName", "Real Bar");
        retype("CreateLeague.coachName", "Mario Rossi");
    }
    // Taps proceed and waits until the creation ended one way or the other.
    void proceed() {
        ASSERT_TRUE(driver().tap("CreateLeague.proceed"));
        // No overlay is up before the creation starts either, so its absence alone would end the
        // wait too early; an alert or another screen on top has to show that something came of it.
        pumpUntil([this] { return overlayCount() == 0 && (alert() || top() != form); }, 10);
        settle();
    }
    Status nameStatus() const { return form->leagueNameTextField.lock()->status(); }
    // A header without a picture gives an empty name, so the comparison fails instead of a null
    // image being followed.
    std::string headerName() const {
        ui::ImagePtr image = form->headerImageView.lock()->image;
        return image ? image->name() : "";
    }

    // Null until a test opens the form. The reference keeps the form alive after the checklist has
    // replaced it, so comparing it with top() stays valid.
    std::shared_ptr<CreateLeagueFormController> form;
};

TEST_F(CreateLeagueFormTest, ADefaultPrivateLeagueIsCreatedMadeCurrentAndTheChecklistReplacesTheStack) {
    // The answer names league 77 and lists it after an older one, since the user's leagues are
    // replaced by what the answer lists.
    server.route("/v3_lega/crea", Route(200, {},
                                        createLeagueAnswer(77, createLeagueEntryJson(12, "Vecchia") + "," +
                                                                   createLeagueEntryJson(77, "Lega Amici 2024")),
                                        "application/json"));
    openForm();
    EXPECT_EQ(form->screenName(), "create_league");
    EXPECT_EQ(headerName(), "private_league.header");
    EXPECT_EQ(driver().text("CreateLeague.credits"), "250");
    EXPECT_EQ(driver().text("CreateLeague.goalkeepers"), "3");
    EXPECT_TRUE(form->velandraRoleViews[0].lock()->isHidden()) << "classic rows at start";
    fillDefaultForm();
    EXPECT_EQ(nameStatus(), Status::success);
    auto checks = sent("/v1_lega/cerca");
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_EQ(checks[0].method, "GET");
    // The spaces of the name travel as %20.
    EXPECT_EQ(checks[0].query, "nome_lega=Lega%20Amici%202024");

    // Read before the tap, because a successful creation replaces the token with t77, while the
    // request itself has to carry the old one.
    const std::string tokenBefore = login()->legatoken();
    proceed();
    auto created = sent("/v3_lega/crea");
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(created[0].method, "PUT");
    EXPECT_EQ(created[0].query, "accepted_privacy=true");
    // The whole text is compared, so the order of the keys counts as well as their values.
    EXPECT_EQ(created[0].body, kCreatedBody);
    EXPECT_EQ(created[0].header("lega_token"), tokenBefore) << "the stored login's token";

    auto user = realm().object<RLM_Utenti>(std::int64_t{3});
    ASSERT_TRUE(user);
    ASSERT_EQ(user->drovo().size(), 2u);
    EXPECT_EQ(user->drovo()[1]->id(), 77);
    EXPECT_EQ(login()->id_lega(), 77) << "the new league is current";
    EXPECT_EQ(login()->legatoken(), "t77");
    ASSERT_EQ(navigation->viewControllers().size(), 1u) << "nothing to go back to";
    EXPECT_TRUE(std::dynamic_pointer_cast<SetupLeagueController>(top()));
    EXPECT_EQ(overlayCount(), 0);
}

TEST_F(CreateLeagueFormTest, RosterSizesFollowTheGameTypeAndTheRosterKind) {
    openForm();
    fillDefaultForm();
    auto model = form->viewModel;
    // The second chip, item 1, stands for game type 2; the chip chosen at the start sends 1.
    ASSERT_TRUE(form->gameTypeCollectionView.lock()->tapItem(ui::IndexPath::forItem(1, 0)));
    settle();
    EXPECT_FALSE(form->velandraRoleViews[0].lock()->isHidden());
    EXPECT_TRUE(form->classicRoleViews[0].lock()->isHidden());
    model->goalKeeperText().accept(std::string("99")); // a classic field, ignored for Velandra
    auto velandra = model->formModel();
    ASSERT_TRUE(velandra.isSuccess()) << velandra.error().domain();
    EXPECT_EQ(velandra.value().gameType, 2);
    // The list has four places in both game types. Velandra fills the first two, 2 goalkeepers and
    // 23 others, and leaves the rest at 0.
    EXPECT_EQ(velandra.value().rolesOptions, (std::vector<std::int64_t>{2, 23, 0, 0}));

    ASSERT_TRUE(form->playersAvailabilityCollectionView.lock()->tapItem(ui::IndexPath::forItem(1, 0)));
    settle();
    EXPECT_TRUE(form->rolesView.lock()->isHidden()) << "no sizes for free rosters";
    // Text that is no number would be refused if sizes were needed. With free rosters the fields
    // are not looked at, and four zeros are sent.
    model->velandraMovementText().accept(std::string("abc"));
    auto undefined = model->formModel();
    ASSERT_TRUE(undefined.isSuccess()) << undefined.error().domain();
    EXPECT_EQ(undefined.value().rolesOptions, (std::vector<std::int64_t>{0, 0, 0, 0}));
    EXPECT_TRUE(undefined.value().unlimitedPlayers);

    // The chip for equal players sets playerAvailability, apart from unlimitedPlayers, which the
    // roster kind above has set.
    ASSERT_TRUE(form->equalPlayersTypeCollectionView.lock()->tapItem(ui::IndexPath::forItem(1, 0)));
    settle();
    ASSERT_TRUE(model->formModel().isSuccess());
    EXPECT_TRUE(model->formModel().value().playerAvailability);
    auto encoded = fnd::json::encode(model->formModel().value());
    ASSERT_TRUE(encoded.isSuccess());
    EXPECT_NE(encoded.value().find(R"("tipo_gioco":2)"), std::string::npos) << "the game type as a number";
}

TEST_F(CreateLeagueFormTest, RoleCountsAreCappedWhileTyping) {
    openForm();
    auto defenders = driver().find<ui::TextField>("CreateLeague.defenders");
    ASSERT_TRUE(defenders);
    ASSERT_TRUE(defenders->clear());
    // 30 is over the maximum of 25, so the field writes 25 itself and type() reports false
    // although the text has changed.
    EXPECT_FALSE(defenders->type("30")) << "the edit past the maximum is refused";
    EXPECT_EQ(driver().text("CreateLeague.defenders"), "25");
    // formModel() reads this value and not the text field, so a capped count has to reach it as
    // well.
    EXPECT_EQ(form->viewModel->defendersText().value(), std::optional<std::string>("25")) << "the form's value too";
    // An empty result means that the text stays as typed; otherwise it is the text to write
    // instead. 26 with a maximum of 25 becomes 25 and -1 becomes 0, while +15 reads as 15 and
    // fits. Text that is no number is left alone here and has to be refused by formModel().
    struct Case {
        std::string text;
        int maximum;
        std::optional<std::string> written;
    } cases[] = {{"", 25, std::nullopt},    {"7", 25, std::nullopt}, {"26", 25, "25"},       {"-1", 15, "0"},
                 {"+15", 15, std::nullopt}, {"76", 75, "75"},        {"x", 25, std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CreateLeagueFormController::clampRoleCount(c.text, c.maximum), c.written);
    }
}

TEST_F(CreateLeagueFormTest, CreditsOutsideTheirBoundsStopProceedWithoutARequest) {
    // Credits run from 1 to 9999, so 0 and 10000 are the first values outside. Text that is not
    // wholly a number, such as 25a, gives none and not error, and is not read as 25.
    struct Case {
        std::optional<std::string> text;
        Status status;
    } cases[] = {{"0", Status::error},         {"10000", Status::error},  {"-5", Status::error},
                 {"abc", Status::none},        {"25a", Status::none},     {"", Status::none},
                 {std::nullopt, Status::none}, {"9999", Status::success}, {"+1", Status::success}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.value_or("(none)"));
        EXPECT_EQ(CreateLeagueFormViewModel::creditsStatus(c.text), c.status);
    }
    openForm();
    fillDefaultForm();
    // The last value has the status none, yet it stops proceed just as the three errors do.
    for (const std::string credits : {"0", "10000", "-5", "25a"}) {
        SCOPED_TRACE(credits);
        retype("CreateLeague.credits", credits);
        settle();
        proceed();
        auto shown = alert();
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->alertTitle, "create_league.error_title");
        // The message names 0 and 10000, the bounds that are themselves not allowed.
        EXPECT_EQ(shown->message, localizedString("create_league.credit_count_not_valid", {0, 10000}));
        // Closed before the next round, or alert() could still find this one and pass for the next
        // value's.
        closeAlert();
    }
    EXPECT_TRUE(sent("/v3_lega/crea").empty());
    EXPECT_EQ(driver().text("CreateLeague.teamName"), "Real Bar") << "the form keeps its values";
}

TEST_F(CreateLeagueFormTest, TheLeagueNameIsCheckedAfterTypingStopsAndOnlyWhenItCouldBeOne) {
    openForm();
    // Three characters are too few for a league name, so this one ends in an error without being
    // sent.
    retype("CreateLeague.leagueName", "Leg");
    settle(0.1);
    EXPECT_EQ(nameStatus(), Status::loading) << "at once while typing";
    settle(0.6);
    EXPECT_EQ(nameStatus(), Status::error);
    // An apostrophe and an accented letter are refused on the device, like the short name.
    for (const std::string bad : {"Lega d'oro", "Città Nostra"}) {
        nameLeague(bad);
        EXPECT_EQ(nameStatus(), Status::error) << bad;
    }
    EXPECT_TRUE(sent("/v1_lega/cerca").empty()) << "no request for a name that cannot be one";

    retype("CreateLeague.leagueName", "Lega Uno");
    // 0.3 s is shorter than the pause the check waits for, so the second name replaces the first
    // before anything is sent.
    settle(0.3);
    retype("CreateLeague.leagueName", "Lega Due");
    settle(0.6);
    pumpUntil([this] { return nameStatus() != Status::loading; }, 5);
    EXPECT_EQ(nameStatus(), Status::success);
    ASSERT_EQ(sent("/v1_lega/cerca").size(), 1u) << "one check, for the settled name";
    EXPECT_EQ(sent("/v1_lega/cerca")[0].query, "nome_lega=Lega%20Due");

    // The answer true means that the name is taken; the default route's false means that it is
    // free.
    server.route("/v1_lega/cerca", Route(200, {}, createLeagueEnvelope("true"), "application/json"));
    nameLeague("Lega Presa");
    EXPECT_EQ(nameStatus(), Status::error) << "a league of that name exists";
    // A check that fails leaves it unknown whether the name is free, and the field shows an error
    // rather than success.
    server.route("/v1_lega/cerca", Route(500, {}, "", "text/plain"));
    nameLeague("Lega Guasta");
    EXPECT_EQ(nameStatus(), Status::error);
    retype("CreateLeague.leagueName", "");
    // 0.1 s is enough here: an emptied field drops its error at once, without the pause or a
    // request.
    settle(0.1);
    EXPECT_EQ(nameStatus(), Status::none);
}

TEST_F(CreateLeagueFormTest, ProceedBeforeTheNameCheckAnswersShowsTheNameMessage) {
    openForm();
    retype("CreateLeague.teamName", "Real Bar");
    retype("CreateLeague.coachName", "Mario Rossi");
    // Typed last and followed by only 0.1 s, so that the check is still pending when proceed is
    // tapped.
    retype("CreateLeague.leagueName", "Lega Amici 2024");
    settle(0.1);
    ASSERT_EQ(nameStatus(), Status::loading);
    ASSERT_TRUE(driver().tap("CreateLeague.proceed"));
    settle(0.1);
    ASSERT_TRUE(alert());
    // A name still being checked counts as not valid, so proceed neither waits for the answer nor
    // sends the form.
    EXPECT_EQ(alert()->message, "create_league.league_name_not_valid");
    EXPECT_TRUE(sent("/v3_lega/crea").empty());
}

TEST_F(CreateLeagueFormTest, EachBrokenRuleStopsAtItsOwnMessageInOrder) {
    openForm();
    fillDefaultForm();
    auto model = form->viewModel;
    // Each change writes to the view model directly. Through the text field a 16 for the
    // goalkeepers would be capped at 15, and formModel() would never meet it.
    struct Case {
        std::function<void()> change;
        std::string message;
    } cases[] = {
        {[&] { model->goalKeeperText().accept(std::string("16")); },
         localizedString("create_league.goalkeepers_not_valid", {1, 15})},
        {[&] { model->defendersText().accept(std::string("4")); }, localizedString("create_league.defenders_not_valid", {5, 25})},
        {[&] { model->midfieldersText().accept(std::string("")); },
         localizedString("create_league.midfielders_not_valid", {5, 25})},
        {[&] { model->strikersText().accept(std::string("2")); }, localizedString("create_league.strikers_not_valid", {3, 25})},
        {[&] { model->teamNameText().accept(std::string("RB")); }, "create_league.team_name_not_valid"},
        {[&] { model->teamNameText().accept(std::string(51, 'a')); }, "create_league.team_name_not_valid"},
        {[&] { model->coachNameText().accept(std::string("Mario_Rossi")); }, "create_league.coach_name_not_valid"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // Every case starts again from a valid form. Without this, a rule broken by an earlier
        // case could fail first and hide the message under test.
        auto restore = [&] {
            model->goalKeeperText().accept(std::string("3"));
            model->defendersText().accept(std::string("8"));
            model->midfieldersText().accept(std::string("8"));
            model->strikersText().accept(std::string("6"));
            model->teamNameText().accept(std::string("Real Bar"));
            model->coachNameText().accept(std::string("Mario Rossi"));
        };
        restore();
        c.change();
        auto body = model->formModel();
        ASSERT_TRUE(body.isFailure());
        // The text for the alert travels in the error's domain, with the code always 0 in these
        // cases.
        EXPECT_EQ(body.error().domain(), c.message);
        EXPECT_EQ(body.error().code(), 0);
    }
    // The first failing role in order wins.
    model->defendersText().accept(std::string("4"));
    model->strikersText().accept(std::string("2"));
    EXPECT_EQ(model->formModel().error().domain(), localizedString("create_league.defenders_not_valid", {5, 25}));
    // Velandra bounds.
    model->gameTypeSelected().accept(ui::IndexPath::forItem(1, 0));
    // Defenders and strikers still hold the refused 4 and 2. Under Velandra the classic sizes are
    // not checked, so only its own two fields decide. One goalkeeper is below its minimum of 2.
    model->velandraGoalkeepersText().accept(std::string("1"));
    EXPECT_EQ(model->formModel().error().domain(), localizedString("create_league.velandra_goalkeepers_not_valid", {2, 15}));
    // Put back in range first, because the goalkeepers are checked before the others and their
    // message would win over that of 76.
    model->velandraGoalkeepersText().accept(std::string("2"));
    model->velandraMovementText().accept(std::string("76"));
    EXPECT_EQ(model->formModel().error().domain(), localizedString("create_league.velandra_movement_not_valid", {21, 75}));
}

TEST_F(CreateLeagueFormTest, AFailedCreationShowsTheAlertAndOneTapInFlightSendsOnce) {
    // The answer does not list the new league.
    server.route("/v3_lega/crea",
                 Route(200, {}, createLeagueAnswer(77, createLeagueEntryJson(12, "Vecchia")), "application/json"));
    openForm();
    fillDefaultForm();
    ASSERT_TRUE(driver().tap("CreateLeague.proceed"));
    // The tap is still accepted by the button, so it is the form that has to ignore it; the count
    // of one request below shows that it does.
    ASSERT_TRUE(driver().tap("CreateLeague.proceed")) << "a second tap while the first is under way";
    pumpUntil([this] { return alert() != nullptr; }, 10);
    settle();
    EXPECT_EQ(sent("/v3_lega/crea").size(), 1u);
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->alertTitle, "create_league.error_title");
    // The reply was a 200, but without league 77 in its list the creation counts as failed. There
    // is no reason to show, so the title serves as the message too.
    EXPECT_EQ(alert()->message, "create_league.error_title");
    EXPECT_EQ(overlayCount(), 0);
    closeAlert();
    EXPECT_EQ(top(), form);
    EXPECT_EQ(login()->id_lega(), 0) << "no league became current";

    // Offline: the earlier answer is not replayed; the failure is shown.
    server.route("/v3_lega/crea", Route(503, {}, "", "text/plain"));
    proceed();
    // One request from the first attempt and one from this tap: after a failure the form can send
    // again.
    EXPECT_EQ(sent("/v3_lega/crea").size(), 2u);
    ASSERT_TRUE(alert());
    // A failed request brings its own text, unlike the answer above that did not list the league.
    EXPECT_NE(alert()->message, "create_league.error_title");
    closeAlert();
    EXPECT_EQ(driver().text("CreateLeague.leagueName"), "Lega Amici 2024");
}

TEST_F(CreateLeagueFormTest, AnOpenLeagueShowsItsPictureAndSendsItsFacts) {
    // The facts make the league an open one: given to the route, they change the header's picture
    // and add lega_open to the request.
    OpenLeagueAttributes facts;
    facts.description = "Una lega per amici";
    facts.startingDay = 3;
    facts.marketType = 1;
    facts.minAge = 16;
    facts.maxAge = 99;
    facts.marketDate = "01/09/2026 10:00:00";
    facts.numberOfPlayers = 8;
    facts.gradesSource = 1;
    facts.latitude = 41.9;
    facts.longitude = 12.5;
    facts.city = "Roma";
    start(CreateLeagueRoute::leagueData(facts));
    form = std::dynamic_pointer_cast<CreateLeagueFormController>(top());
    ASSERT_TRUE(form);
    EXPECT_EQ(headerName(), "open_league.header");
    fillDefaultForm();
    auto body = form->viewModel->formModel();
    ASSERT_TRUE(body.isSuccess());
    auto encoded = fnd::json::encode(body.value());
    ASSERT_TRUE(encoded.isSuccess());
    // Only the beginning of the object is compared, which fixes the first keys and their order.
    EXPECT_NE(encoded.value().find(R"("lega_open":{"descrizione":"Una lega per amici","giornata_inizio":3,)"), std::string::npos)
        << encoded.value();
    // The province was never set, and it is still sent, as an empty text.
    EXPECT_NE(encoded.value().find(R"("provincia":"")"), std::string::npos);
}

// A creation whose reply never came (the connection dropped once the server
// had it) is told as such with the form kept, and the user's leagues as the
// server lists them, read at once, say whether it was made: made, it ends as
// after its reply (the league current, the checklist, the alert closed); not
// made, the form stays and only then does a tap that waited go.
struct CreationWithoutReply {
    // Becomes part of the test's name, where GoogleTest takes no spaces or punctuation.
    const char* name;
    // Tapped again (the alert closed) while the leagues' read is held.
    bool tapWhileReading;
    // The first read cannot be read: read again a little later.
    bool unreadableFirst;
    // The server holds the league.
    bool made;
    // Creation requests over the whole test, the one with the lost reply included: 1 when the
    // league was made, 2 when it has to be sent again.
    std::size_t sends;
    // The server is back at once: the leagues answer while the alert still comes in.
    bool answeredAtOnce = false;
};

// Runs the form fixture once for each CreationWithoutReply. The answers it builds differ only in
// the leagues they list, as that list alone decides whether the creation took place.
class CreateLeagueWithoutReplyTest : public CreateLeagueFormTest, public ::testing::WithParamInterface<CreationWithoutReply> {
protected:
    static std::string profileAnswer(const std::string& leagues) {
        return createLeagueEnvelope(R"({"utente":)" + std::string(createLeagueUserJson()) +
                                    R"(,"sendbird_token":"sb","drovo":[)" + leagues + "]}");
    }
    static Route leagues(const std::string& rows) { return Route(200, {}, profileAnswer(rows), "application/json"); }
};

TEST_P(CreateLeagueWithoutReplyTest, IsSettledByTheUsersLeaguesAndMadeOnce) {
    const auto& c = GetParam();
    // The two possible states of the server's list: without the new league, and with it added
    // after the old one.
    const std::string before = createLeagueEntryJson(12, "Vecchia");
    const std::string holding = before + "," + createLeagueEntryJson(77, "Lega Amici 2024");
    // The user's league list as stored before: the old league only.
    auto stored = fnd::json::decode<UserProfileResponse>(R"({"utente":)" + std::string(createLeagueUserJson()) +
                                                         R"(,"sendbird_token":"sb","drovo":[)" + before + "]}");
    ASSERT_TRUE(stored.isSuccess());
    // Stored before the form opens, so that two stored leagues at the end mean that the new one
    // was added once.
    RealmManager::shared().saveObject(stored.value().user);
    // Holds the read of the leagues until answer() is called, which leaves room to look at the
    // form or tap again while the outcome is unknown.
    HeldRoute read(server, "/v1_utente/profilo");
    Route dropped(200, {}, createLeagueAnswer(77, holding), "application/json");
    // The connection closes before the first byte of the reply: the server has received the
    // request, and the form can't tell whether it was carried out.
    dropped.closeAfterBytes = 0;
    server.route("/v3_lega/crea", dropped);
    openForm();
    fillDefaultForm();
    // Given before the tap, so the leagues come back while the alert about the lost reply is still
    // being presented.
    if (c.answeredAtOnce) read.answer(leagues(holding));
    ASSERT_TRUE(driver().tap("CreateLeague.proceed"));
    ASSERT_TRUE(pumpUntil([&] { return read.arrived() == 1; })) << "the leagues are read at once";
    if (c.answeredAtOnce) {
        ASSERT_TRUE(pumpUntil([&] {
            // Moves the test clock in small steps, so that the alert's entrance and the arriving
            // answer can overlap.
            dispatch::TestMode::advance(0.05);
            return top() != form && overlayCount() == 0;
        })) << "the checklist follows";
        settle();
        EXPECT_TRUE(std::dynamic_pointer_cast<SetupLeagueController>(top()));
        EXPECT_FALSE(alert()) << "the alert told of the lost reply has gone";
        EXPECT_EQ(sent("/v3_lega/crea").size(), c.sends);
        // The rest is about a read that is still held, so this case ends here.
        return;
    }
    settle();
    ASSERT_TRUE(alert()) << "the lost reply is told";
    EXPECT_EQ(alert()->message, "La connessione di rete è stata persa.");
    EXPECT_EQ(overlayCount(), 0);
    EXPECT_EQ(top(), form) << "the form stays while nothing is known";
    // From now on a creation would succeed. One sent too early would therefore not fail by itself,
    // but it would show in the number of requests.
    server.route("/v3_lega/crea", Route(200, {}, createLeagueAnswer(77, holding), "application/json"));
    if (c.tapWhileReading) {
        closeAlert();
        // The tap must not be lost, nor sent while the league may already exist; it waits for the
        // list.
        ASSERT_TRUE(driver().tap("CreateLeague.proceed"));
        settle();
        EXPECT_EQ(overlayCount(), 1) << "the tap waits under the overlay";
        EXPECT_EQ(sent("/v3_lega/crea").size(), 1u) << "and sends nothing yet";
    }
    if (c.unreadableFirst) {
        read.answer(Route(500, {}, "<html>down</html>", "text/html"));
        ASSERT_TRUE(pumpUntil([&] {
            // The second read comes only after a delay, so the clock moves on by half a second a
            // round until it arrives.
            dispatch::TestMode::advance(0.5);
            return read.arrived() == 2;
        })) << "read again";
    }
    read.answer(leagues(c.made ? holding : before));
    // Both ways end at the checklist. A league found in the list is taken as created, and a
    // waiting tap for one not found is sent now, with a reply that lists league 77.
    if (c.made || c.tapWhileReading) {
        ASSERT_TRUE(pumpUntil([&] { return top() != form && overlayCount() == 0; })) << "the checklist follows";
        settle();
        EXPECT_TRUE(std::dynamic_pointer_cast<SetupLeagueController>(top()));
        EXPECT_EQ(navigation->viewControllers().size(), 1u);
        EXPECT_FALSE(alert()) << "nothing says it failed";
        EXPECT_EQ(login()->id_lega(), 77) << "the new league is current";
        auto user = realm().object<RLM_Utenti>(std::int64_t{3});
        ASSERT_TRUE(user);
        ASSERT_EQ(user->drovo().size(), 2u) << "the stored leagues hold it once";
        EXPECT_EQ(user->drovo()[1]->id(), 77);
    } else {
        ASSERT_TRUE(pumpUntil([&] { return read.arrived() >= 1 && overlayCount() == 0; }));
        settle();
        EXPECT_EQ(top(), form);
        EXPECT_EQ(driver().text("CreateLeague.leagueName"), "Lega Amici 2024") << "the form is kept";
        EXPECT_EQ(login()->id_lega(), 0) << "no league became current";
        // Not made: a tap now sends it at once.
        if (alert()) closeAlert();
        // With the outcome known, nothing is waited for; this second request brings the total to
        // 2.
        proceed();
        EXPECT_TRUE(std::dynamic_pointer_cast<SetupLeagueController>(top()));
    }
    EXPECT_EQ(sent("/v3_lega/crea").size(), c.sends);
}

// The values stand in the order of the fields: name, tapWhileReading, unreadableFirst, made,
// sends, answeredAtOnce. In the third case, true, false, false and 2 mean a tap during the read, a
// readable list, no league made, and so a second request.
INSTANTIATE_TEST_SUITE_P(
    Cases, CreateLeagueWithoutReplyTest,
    ::testing::Values(CreationWithoutReply{"Made", false, false, true, 1},
                      CreationWithoutReply{"MadeTappedAgainMeanwhileTheTapIsNotSent", true, false, true, 1},
                      CreationWithoutReply{"NotMadeTappedAgainMeanwhileSentOnceTheListSays", true, false, false, 2},
                      CreationWithoutReply{"NotMadeTheFormStaysAndTheNextTapSends", false, false, false, 2},
                      CreationWithoutReply{"UnreadableListReadAgainFindsIt", false, true, true, 1},
                      CreationWithoutReply{"MadeTheListAnswersWhileTheAlertComesIn", false, false, true, 1, true}),
    [](const ::testing::TestParamInfo<CreationWithoutReply>& info) { return std::string(info.param.name); });

TEST(CreateLeagueValues, GradesSourcesDecodeLenientlyAndOtherKindsStrictly) {
    // Any number without a source of its own decodes as staff, as 0, 4 and 99 do here, so an
    // unknown source does not make a whole league unreadable.
    struct Case {
        const char* json;
        OpenLeagueRankingSourceType source;
    } cases[] = {{"0", OpenLeagueRankingSourceType::staff},     {"1", OpenLeagueRankingSourceType::staff},
                 {"4", OpenLeagueRankingSourceType::staff},     {"99", OpenLeagueRankingSourceType::staff},
                 {"2", OpenLeagueRankingSourceType::statistic}, {"3", OpenLeagueRankingSourceType::italy}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        auto decoded = fnd::json::decode<OpenLeagueRankingSourceType>(c.json);
        ASSERT_TRUE(decoded.isSuccess());
        EXPECT_EQ(decoded.value(), c.source);
    }
    // The leniency covers unknown numbers only; a number written as text still fails.
    EXPECT_TRUE(fnd::json::decode<OpenLeagueRankingSourceType>(R"("3")").isFailure());
    EXPECT_EQ(fnd::json::encode(OpenLeagueRankingSourceType::italy).value(), "3");
    // The fallback belongs to decoding. Converting the raw number directly gives nothing for 4, so
    // a caller has to handle that.
    EXPECT_EQ(openLeagueRankingSourceFromRaw(4), std::nullopt);
    EXPECT_EQ(localizedTitle(OpenLeagueRankingSourceType::statistic), "open_league.ranking_source_statistic");

    // This type has only 0 and 1, and a 2 fails instead of falling back to either.
    EXPECT_TRUE(fnd::json::decode<LeaguesShowcaseEqualPlayersType>("2").isFailure());
    EXPECT_EQ(fnd::json::decode<LeaguesShowcaseEqualPlayersType>("1").value(), LeaguesShowcaseEqualPlayersType::enabled);
    EXPECT_EQ(fnd::json::decode<LeaguesShowcaseEqualPlayersType>("0").value(), LeaguesShowcaseEqualPlayersType::disabled);

    EXPECT_EQ(fnd::json::decode<OpenLeagueMarketType>("6").value(), OpenLeagueMarketType::liveAuction);
    EXPECT_TRUE(fnd::json::decode<OpenLeagueMarketType>("4").isFailure());
    // A live auction can be read from a league but is not among the kinds offered for a new one,
    // so the offered list must not be used as the list of all values.
    for (auto offered : offeredOpenLeagueMarketTypes()) EXPECT_NE(toRaw(offered), 6);
    EXPECT_EQ(offeredOpenLeagueMarketTypes().size(), 4u);
    EXPECT_EQ(localizedName(OpenLeagueMarketType::defaultMarket), "open_league.market_type_default");
}

TEST(CreateLeagueValues, OpenLeagueFactsWriteEveryKeyAndNeedEveryKey) {
    OpenLeagueAttributes facts;
    facts.description = "descrizione";
    facts.city = "Roma";
    auto encoded = fnd::json::encode(facts);
    ASSERT_TRUE(encoded.isSuccess());
    // Unset facts are written as 0 or an empty text, never left out, and the keys keep this order.
    EXPECT_EQ(encoded.value(),
              R"({"descrizione":"descrizione","giornata_inizio":0,"tipo_mercato":0,"eta_min":0,"eta_max":0,)"
              R"("data_mercato":"","partecipanti":0,"fonte_voti":0,"latitudine":0,"longitudine":0,"citta":"Roma",)"
              R"("provincia":"","regione":"","nazione":""})");
    auto decoded = fnd::json::decode<OpenLeagueAttributes>(encoded.value());
    ASSERT_TRUE(decoded.isSuccess());
    EXPECT_EQ(decoded.value(), facts);
    std::string missing = encoded.value();
    // Takes the comma out along with the key, so what remains is valid JSON and only the missing
    // key can make the decoding fail.
    missing.replace(missing.find(R"(,"nazione":"")"), std::string(R"(,"nazione":"")").size(), "");
    EXPECT_TRUE(fnd::json::decode<OpenLeagueAttributes>(missing).isFailure());
}

TEST(CreateLeagueValues, TheAnswerNeedsItsUserMetaAndLeagues) {
    using Answer = ResponseWrapper<CreateLeagueResponse>;
    const std::string user = createLeagueUserJson();
    // Wraps the data in an otherwise good answer, so a failure below comes from the data alone.
    auto decode = [](const std::string& data) {
        return fnd::json::decode<Answer>(R"({"success":true,"update":true,"state":1,"data":)" + data + "}");
    };
    // An empty list of leagues is a valid answer, while an answer without the list, as at the end,
    // is not.
    auto empty = decode(R"({"meta":{"id_lega":5},"utente":)" + user + R"(,"drovo":[]})");
    ASSERT_TRUE(empty.isSuccess());
    ASSERT_TRUE(empty.value().data);
    EXPECT_EQ(empty.value().data->meta.leagueId, 5);
    EXPECT_TRUE(empty.value().data->user->drovo().empty());
    auto listed =
        decode(R"({"meta":{"id_lega":5},"utente":)" + user + R"(,"drovo":[)" + createLeagueEntryJson(5, "Cinque", 1) + "]}");
    ASSERT_TRUE(listed.isSuccess());
    ASSERT_EQ(listed.value().data->user->drovo().size(), 1u);
    EXPECT_EQ(listed.value().data->user->drovo()[0]->kind(), 1);
    EXPECT_TRUE(decode(R"({"utente":)" + user + R"(,"drovo":[]})").isFailure()) << "no meta";
    EXPECT_TRUE(decode(R"({"meta":{"id_lega":5},"utente":)" + user + "}").isFailure()) << "no leagues";
}

// Adds nothing to the base fixture, whose database holds no update record; it gives these checks a
// suite of their own.
class CreateLeagueSeasonTest : public CreateLeagueScreenTest {};

TEST_F(CreateLeagueSeasonTest, TheSeasonHasTwoMatchdaysWithoutAStoredUpdate) {
    // A precondition of the test: with a record stored under key 0, the two matchdays below would
    // not have to be the fallback.
    ASSERT_FALSE(realm().object<RLM_Update>(odb::PropertyValue(std::int64_t{0})));
    EXPECT_EQ(seasonMatchDays(), 2);
    // The suggested first day has to lie within the season, even when that has just two matchdays.
    EXPECT_LE(defaultStartingDay(), 2);
    EXPECT_EQ(seasonMatchDays(), 2) << "read once";
}

} // namespace
} // namespace drovo::test
