// The line-up being edited, on a real database file: construction from the
// stored league options, pitch and bench edits, formation changes, resets,
// the switch fields and their streams, the validation order, loading a saved
// line-up and the save body it gives back, and the players' cell models.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/SetLineup/Editor/SetLineupPlayerCellViewModel.hpp"
#include "Core/Scenes/SetLineup/Editor/SetLineupPositionCellViewModel.hpp"
#include "Core/Scenes/SetLineup/Model/FormationPositions.hpp"
#include "Core/Scenes/SetLineup/Model/SetLineupBenchModel.hpp"
#include "Core/Scenes/SetLineup/Model/SetLineupFieldBenchDataModel.hpp"
#include "Core/Scenes/SetLineup/Services/CurrentFormation.hpp"
#include "Core/Scenes/SetLineup/Services/FormationInfo.hpp"
#include "Core/Scenes/SetLineup/Services/SaveFormationService.hpp"
#include "Core/Scenes/SetLineup/SetLineupTestSupport.hpp"
#include "Core/ViewControllers/UIKitResources.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/Image.hpp"

namespace drovo::test {
namespace {

using R = PlayerRole;

// Shared helpers for the model tests. They reduce the model's state to plain identifiers and
// strings, so a failed comparison prints something readable and a test does not depend on the
// other fields of a player.
class DataModelTest : public SetLineupTest {
protected:
    // The model reads the stored league options while it is being made, so a test has to store
    // them before calling this. A failure is recorded with EXPECT, because ASSERT cannot be used
    // in a function that returns a value, and the caller then receives null.
    std::shared_ptr<SetLineupFieldBenchDataModel> model(std::optional<std::int64_t> day = 12, bool isAdmin = false) {
        auto made = SetLineupFieldBenchDataModel::make(7, 42, day, isAdmin);
        EXPECT_TRUE(made.isSuccess()) << (made.isFailure() ? made.error().domain() : "");
        return made.isSuccess() ? made.value() : nullptr;
    }

    // Goalkeeper 1, defenders 2-4, midfielders 5-8, strikers 9-11 on slots 0-10, as "343" puts them.
    static std::vector<FormationPlayer> classicEleven() {
        std::vector<FormationPlayer> players{lineupPlayer(1, {R::P})};
        for (int id = 2; id <= 4; ++id) players.push_back(lineupPlayer(id, {R::D}));
        for (int id = 5; id <= 8; ++id) players.push_back(lineupPlayer(id, {R::C}));
        for (int id = 9; id <= 11; ++id) players.push_back(lineupPlayer(id, {R::A}));
        return players;
    }

    // Empty slots have no key in the result, so comparing whole maps checks both who is placed and
    // which slots are free.
    static std::map<int, std::int64_t> slotIds(const SetLineupFieldBenchDataModel& m) {
        std::map<int, std::int64_t> ids;
        for (const auto& [slot, player] : m.field()) ids[slot] = player.id;
        return ids;
    }

    // Free bench slots are skipped, so this shows the order of the reserves but not their
    // positions. A test that cares about the position asks slotOfPlayer as well.
    static std::vector<std::int64_t> benchIds(const SetLineupFieldBenchDataModel& m) {
        std::vector<std::int64_t> ids;
        for (const auto& p : m.bench()->playersInSlotOrder()) ids.push_back(p.id);
        return ids;
    }

    // Success becomes the word "valid", which lets a table of cases hold one expected string for
    // both outcomes.
    static std::string failure(const fnd::VoidResult& result) { return result.isFailure() ? result.error().domain() : "valid"; }

    // Both arguments are taken by value and moved from, so a caller can pass the same roster and
    // info again for the next model.
    static CurrentFormation savedLineup(std::vector<FormationPlayer> roster, FormationInfo info) {
        return CurrentFormation(std::move(roster), std::make_shared<const FormationInfo>(std::move(info)));
    }
};

TEST_F(DataModelTest, MadeFromTheStoredLeagueOptions) {
    auto made = SetLineupFieldBenchDataModel::make(7, 42, std::nullopt, false);
    ASSERT_TRUE(made.isFailure()) << "nothing stored";
    EXPECT_EQ(made.error().domain(), "Impossibile recuperare le opzioni di lega.");
    EXPECT_EQ(made.error().code(), 0);

    // League options that exist but are marked as having no line-up options fail just like a
    // league that was never stored.
    LineupLeagueOptions noLineup;
    noLineup.hasLineupOptions = false;
    storeLeague(noLineup);
    EXPECT_TRUE(SetLineupFieldBenchDataModel::make(7, 42, std::nullopt, false).isFailure());

    LineupLeagueOptions options;
    // The first listed formation becomes the starting one. "433" is put ahead of "343" so that a
    // model which sorted the list or used a fixed default would fail.
    options.moduli = {"433", "343"};
    options.totalePanchinari = 9;
    storeOptions(options);
    auto m = model(std::nullopt, true);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->module(), "433");
    EXPECT_EQ(m->bench()->numberOfSlots(), 9);
    EXPECT_TRUE(m->field().empty());
    // A missing league day is no obstacle to making the model: it stays empty here and is worked
    // out when the save body is built.
    EXPECT_EQ(m->leagueDay(), std::nullopt);
    EXPECT_TRUE(m->isAdmin());
    EXPECT_FALSE(m->saveAllCompetitions() || m->visibileToAll());

    // An empty formation list gives the placeholder "-" in place of a formation, and the model is
    // still created.
    options.moduli = {};
    storeOptions(options);
    LeagueInfo::shared().setLeagueType(LeagueType::velandra);
    m = model();
    EXPECT_EQ(m->module(), "-");
    EXPECT_TRUE(m->bench()->isVelandra());
}

// The rule under test is that a player stands in one place at a time. Placing him removes him from
// his former pitch or bench slot, and whoever he replaces on the pitch is dropped from the
// line-up, not sent to the bench.
TEST_F(DataModelTest, PlacingPlayersOnPitchAndBench) {
    storeLeague(numberedBench());
    auto m = model();
    const auto players = classicEleven();
    // The second number of the index pair is the slot, so players[n], whose identifier is n + 1,
    // lands on slot n.
    for (int slot = 0; slot < 11; ++slot) m->placeOnField(players[static_cast<std::size_t>(slot)], {0, slot});
    auto reserve = lineupPlayer(20, {R::D});
    m->placeOnBench(reserve, {0, 0});
    m->placeOnBench(lineupPlayer(21, {R::C}), {0, 1});

    // Player 20 goes from bench slot 0 to pitch slot 3, where player 4 (players[3]) stood.
    m->placeOnField(reserve, {0, 3});
    EXPECT_EQ(m->fieldPlayer(3)->id, 20);
    EXPECT_FALSE(m->fieldSlot(players[3])) << "the previous occupant left the pitch";
    EXPECT_FALSE(m->benchPlayerIds().count(4)) << "and is not on the bench";
    EXPECT_FALSE(m->benchPlayerIds().count(20));

    // Placing a player where he already stands is the case in which clearing his old slot after
    // filling the new one would lose him, hence the count of eleven afterwards.
    m->placeOnField(players[1], {0, 1});
    EXPECT_EQ(m->fieldPlayer(1)->id, 2) << "onto his own slot";
    EXPECT_EQ(m->fieldPlayerIds().size(), 11u);

    m->placeOnBench(lineupPlayer(21, {R::C}), {0, 4});
    EXPECT_EQ(benchIds(*m), (std::vector<std::int64_t>{21}));
    // The lookup is made with a player who has the same identifier but no roles, so the match does
    // not depend on the roles.
    EXPECT_EQ(m->bench()->slotOfPlayer(lineupPlayer(21, {})), 4) << "moved within the bench";
    EXPECT_EQ(m->fieldPlayerIds().size(), 11u);

    // Player 10 makes the opposite move, from pitch slot 9 to bench slot 2, and must vacate the
    // pitch.
    m->placeOnBench(players[9], {0, 2});
    EXPECT_FALSE(m->fieldSlot(players[9]));
    EXPECT_EQ(m->bench()->slotOfPlayer(players[9]), 2);
}

TEST_F(DataModelTest, ExchangesAndTheRolesOfASlot) {
    storeLeague();
    auto m = model();
    const auto players = classicEleven();
    for (int slot = 0; slot < 11; ++slot) m->placeOnField(players[static_cast<std::size_t>(slot)], {0, slot});
    auto positions = formationPositions("343");
    EXPECT_TRUE(m->canExchange(players[9], players[1], positions)) << "classic: always";
    // The second argument is the player whose slot would be taken. Player 99 has no pitch slot, so
    // the answer is no even in a classic league, where roles do not restrict an exchange.
    EXPECT_FALSE(m->canExchange(players[1], lineupPlayer(99, {R::D}), positions)) << "dragged from the bench";
    m->exchangeFieldPlayers(players[1], players[9]);
    EXPECT_EQ(m->fieldPlayer(1)->id, 10);
    EXPECT_EQ(m->fieldPlayer(9)->id, 2);
    m->exchangeFieldPlayers(players[1], lineupPlayer(99, {}));
    EXPECT_EQ(m->fieldPlayer(9)->id, 2) << "nothing without both on the pitch";

    // In "343" slot 0 is the goalkeeper, 1 to 3 the defenders, 4 to 7 the midfielders and 8 to 10
    // the strikers, so slot 4 is the first midfielder. A slot of -1 is answered as the
    // goalkeeper's, while one beyond the list gives no roles.
    EXPECT_EQ(m->allowedRoles(0, positions), (std::vector<R>{R::P}));
    EXPECT_EQ(m->allowedRoles(-1, positions), (std::vector<R>{R::P}));
    EXPECT_EQ(m->allowedRoles(4, positions), (std::vector<R>{R::C}));
    EXPECT_TRUE(m->allowedRoles(11, positions).empty());
    EXPECT_TRUE(m->allowedRoles(5, formationPositions("11")).empty()) << "past the position list";

    // The league type changes after the model was made, and the same model answers by the new
    // rules, so the type is looked up at each call and not fixed at construction.
    LeagueInfo::shared().setLeagueType(LeagueType::velandra);
    auto velandra = formationPositions("433");
    EXPECT_EQ(m->allowedRoles(0, velandra), (std::vector<R>{R::Por}));
    EXPECT_EQ(m->allowedRoles(1, velandra), (std::vector<R>{R::Ds, R::Dc, R::B})) << "roles, then malus roles";
    auto dragged = lineupPlayer(30, {R::Ds});
    m->placeOnField(dragged, {0, 1});
    // Slot 1 of this "433" takes Ds and Dc, plus B as a malus role. B is therefore accepted and A,
    // which is in neither list, refused. The incoming player need not be on the pitch himself.
    EXPECT_TRUE(m->canExchange(lineupPlayer(31, {R::B}), dragged, velandra)) << "B takes slot 1 with a malus";
    EXPECT_FALSE(m->canExchange(lineupPlayer(32, {R::A}), dragged, velandra));
}

// A change of formation refills each line from its first slot with the players of that role in
// slot order. Players beyond the line's size leave the line-up, and a line that grew keeps its
// extra slots empty.
TEST_F(DataModelTest, ChangingTheFormation) {
    storeLeague(numberedBench());
    auto m = model();
    const auto players = classicEleven();
    for (int slot = 0; slot < 11; ++slot) m->placeOnField(players[static_cast<std::size_t>(slot)], {0, slot});
    m->placeOnBench(lineupPlayer(20, {R::D}), {0, 0});
    // From "343" to "442" the defenders keep slots 1 to 3, the midfielders 5 to 8 move from slots
    // 4-7 to slots 5-8, and the strikers 9 and 10 take slots 9 and 10.
    m->changeModule("442");
    EXPECT_EQ(slotIds(*m),
              (std::map<int, std::int64_t>{{0, 1}, {1, 2}, {2, 3}, {3, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}, {10, 10}}))
        << "slot 4 stays empty; the third striker leaves";
    EXPECT_EQ(m->module(), "442");
    EXPECT_EQ(benchIds(*m), (std::vector<std::int64_t>{20})) << "a classic bench stays";

    // "532" has three midfield slots, so player 8 is the one who leaves here. He is therefore also
    // absent from the "235" result below, where defender 4 is the next to go.
    m->changeModule("532");
    EXPECT_EQ(slotIds(*m).count(4), 0u) << "no defender moves into another line";
    m->changeModule("235");
    EXPECT_EQ(slotIds(*m), (std::map<int, std::int64_t>{{0, 1}, {1, 2}, {2, 3}, {3, 5}, {4, 6}, {5, 7}, {6, 9}, {7, 10}}))
        << "defenders beyond two leave in slot order";

    // A defender who is also a midfielder counts among the midfielders placed.
    m->setFieldPlayers({lineupPlayer(1, {R::P}), lineupPlayer(2, {R::D, R::C}), lineupPlayer(3, {R::C}), lineupPlayer(4, {R::C}),
                        lineupPlayer(5, {})});
    EXPECT_TRUE(m->bench()->allPlayers().empty()) << "a suggested line-up empties the bench";
    // Player 2 takes slot 1 as a defender, yet his C also uses up one midfield place. The midfield
    // of "352" begins at slot 4, so player 3 starts one further on, at slot 5, and player 4
    // follows at slot 6.
    m->changeModule("352");
    EXPECT_EQ(slotIds(*m), (std::map<int, std::int64_t>{{0, 1}, {1, 2}, {5, 3}, {6, 4}}))
        << "the defender's C counts among the midfielders; the player without roles leaves";

    // In this league type a change of formation does not try to keep anyone: pitch and bench are
    // both emptied, unlike the classic changes above.
    LeagueInfo::shared().setLeagueType(LeagueType::velandra);
    m->placeOnBench(lineupPlayer(20, {R::D}), {0, 0});
    m->changeModule("343");
    EXPECT_TRUE(m->field().empty());
    EXPECT_TRUE(m->bench()->allPlayers().empty());
    EXPECT_EQ(m->module(), "343");
}

TEST_F(DataModelTest, TheSwitchFieldsAndTheirStreams) {
    storeLeague();
    auto m = model();
    std::vector<std::optional<std::string>> formations;
    std::vector<std::optional<std::int64_t>> starters;
    // Declared after the two vectors that the callbacks write to, so it is destroyed before them
    // and ends those subscriptions first.
    rx::DisposeBag bag;
    m->switchFormationObservable().subscribe([&](const std::optional<std::string>& f) { formations.push_back(f); }).disposed(bag);
    m->switchFieldPlayerObservable()
        .subscribe([&](const std::optional<FormationPlayer>& p) {
            starters.push_back(p ? std::optional<std::int64_t>(p->id) : std::nullopt);
        })
        .disposed(bag);
    // "-", an empty string and nullopt all mean no switch formation, and the stream publishes
    // changes only. The six calls therefore add two entries to the initial nullopt: "442" once,
    // then nullopt for the second "-".
    m->setSwitchFormation("-");
    m->setSwitchFormation("442");
    m->setSwitchFormation("442");
    m->setSwitchFormation("-");
    m->setSwitchFormation(std::nullopt);
    m->setSwitchFormation("");
    EXPECT_EQ(formations, (std::vector<std::optional<std::string>>{std::nullopt, "442", std::nullopt}));
    EXPECT_EQ(m->switchFormation(), std::nullopt);

    m->setSwitchFieldPlayer(lineupPlayer(9, {R::A}));
    m->setSwitchBenchPlayer(lineupPlayer(20, {R::A}));
    m->setSwitchFormation("352");
    std::optional<std::string> replayed;
    m->switchFormationObservable().subscribe([&](const std::optional<std::string>& f) { replayed = f; }).disposed(bag);
    EXPECT_EQ(replayed, "352") << "a late subscriber gets the latest value";
    // One call empties the starter, the reserve and the formation of the switch, and the streams
    // report it to those already subscribed.
    m->clearSwitch();
    EXPECT_EQ(starters, (std::vector<std::optional<std::int64_t>>{std::nullopt, 9, std::nullopt}));
    EXPECT_FALSE(m->switchBenchPlayer());
    EXPECT_EQ(formations.back(), std::nullopt);
}

// A reset empties the pitch, the bench and the switch for each designation tried here. The captain
// and vice-captain survive with designation 1 and are cleared with 0, with 2 and with no
// designation stored.
TEST_F(DataModelTest, ResetKeepsTheCaptainsOnlyWithDesignationOne) {
    for (std::optional<std::int64_t> designation : {std::optional<std::int64_t>(1), std::optional<std::int64_t>(0),
                                                    std::optional<std::int64_t>(2), std::optional<std::int64_t>()}) {
        SCOPED_TRACE(designation ? std::to_string(*designation) : "no calculation options");
        LineupLeagueOptions options;
        if (designation) {
            options.capitano_attivo = true;
            options.capitano_designazione = *designation;
        }
        storeLeague(options);
        auto m = model();
        m->placeOnField(lineupPlayer(1, {R::P}), {0, 0});
        m->placeOnBench(lineupPlayer(2, {R::D}), {0, 0});
        m->setCaptain(lineupPlayer(1, {R::P}));
        m->setViceCaptain(lineupPlayer(2, {R::D}));
        m->setSwitchFieldPlayer(lineupPlayer(1, {R::P}));
        m->setSwitchFormation("442");
        m->reset();
        EXPECT_TRUE(m->field().empty());
        EXPECT_TRUE(m->bench()->allPlayers().empty());
        EXPECT_FALSE(m->switchFieldPlayer() || m->switchFormation());
        // An empty optional compares unequal to 1, so this expectation also covers the run without
        // calculation options.
        EXPECT_EQ(m->captain().has_value(), designation == 1);
        EXPECT_EQ(m->viceCaptain().has_value(), designation == 1);
        // The pending switch formation "442" is dropped by the reset and does not become the
        // formation of the line-up.
        EXPECT_EQ(m->module(), "343");
    }
}

// Most rows break several rules at once, so the error reported shows which rule is checked first:
// number of starters, captains, bench, then switch. The first row breaks them all with the checks
// off and still passes.
TEST_F(DataModelTest, ValidationOrder) {
    struct Case {
        std::string name;
        std::string check;
        int starters;
        bool captainRule;
        bool captain;
        bool vice;
        int benchPlayers;
        int switchPlayers;
        std::string expected;
        // Code 3 is used both for a missing captain and for a short bench, so the code alone does
        // not identify the error and the domain is compared too.
        long code;
    };
    const std::string benchShort = SetLineupBenchModel::missingPlayersMessage;
    const std::vector<Case> cases{
        {"checks off", "false", 0, true, false, false, 0, 1, "valid", 0},
        {"ten starters before the captains", "true", 10, true, false, false, 0, 1, "deployFormationFieldError", 1},
        {"neither captain", "true", 11, true, false, false, 0, 0, "deployFormationViceError", 2},
        {"vice-captain only", "true", 11, true, false, true, 0, 0, "deployFormationCapError", 3},
        {"no captain rule", "true", 11, false, false, false, 2, 0, "valid", 0},
        {"the bench's rule", "true", 11, true, true, true, 1, 1, benchShort, 3},
        {"half a switch after the bench", "true", 11, true, true, true, 2, 1, "deployFormationSwitchError", 4},
        {"a whole switch", "true", 11, true, true, true, 2, 2, "valid", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        configure({{"check_formazione", c.check}});
        LineupLeagueOptions options = numberedBench();
        // With two bench places, one reserve is too few and two are enough. The captain rows have
        // no reserves at all and still report the captains, which puts that check before the
        // bench.
        options.totalePanchinari = 2;
        options.fissa = true;
        if (c.captainRule) options.capitano_attivo = true;
        storeLeague(options);
        auto m = model();
        // All starters are midfielders, even on the goalkeeper's slot, and the complete rows still
        // pass: the validation counts starters and does not look at their roles.
        for (int slot = 0; slot < c.starters; ++slot) m->placeOnField(lineupPlayer(slot + 1, {R::C}), {0, slot});
        for (int k = 0; k < c.benchPlayers; ++k) m->placeOnBench(lineupPlayer(30 + k, {R::C}), {0, k});
        if (c.captain) m->setCaptain(lineupPlayer(1, {R::C}));
        if (c.vice) m->setViceCaptain(lineupPlayer(2, {R::C}));
        // One switch player means the starter alone, which is half a switch. Two adds the reserve
        // with identifier 30, the first one placed on the bench.
        if (c.switchPlayers >= 1) m->setSwitchFieldPlayer(lineupPlayer(3, {R::C}));
        if (c.switchPlayers >= 2) m->setSwitchBenchPlayer(lineupPlayer(30, {R::C}));
        auto result = m->validateFormation();
        EXPECT_EQ(failure(result), c.expected);
        if (result.isFailure()) {
            EXPECT_EQ(result.error().code(), c.code);
        }
    }
    configure({});
    // This new model has no starters, so it would fail with the first error if a missing setting
    // counted as checks on.
    EXPECT_EQ(failure(model()->validateFormation()), "valid") << "no configuration at all";
}

// A formation the league's options do not list fails first, whatever the
// local checks say; a league that lists none leaves the choice to the server.
TEST_F(DataModelTest, AFormationTheLeagueDoesNotListIsRefused) {
    struct Case {
        const char* name;
        std::vector<std::string> moduli;
        const char* module;
        const char* check;
        bool refused;
    };
    for (const Case& c : {Case{"allowed, checks off", {"343", "433"}, "433", "false", false},
                          Case{"not allowed, checks off", {"343", "433"}, "442", "false", true},
                          Case{"not allowed, checks on", {"343", "433"}, "442", "true", true},
                          Case{"the league lists none", {}, "442", "false", false}}) {
        SCOPED_TRACE(c.name);
        configure({{"check_formazione", c.check}});
        LineupLeagueOptions options;
        options.moduli = c.moduli;
        storeLeague(options);
        auto m = model();
        // A line-up saved in that formation (an empty one: the formation is checked first).
        FormationInfo saved;
        saved.module = c.module;
        // Loading adopts the saved formation without comparing it with the league's list, which is
        // how a model can come to hold one the league does not offer. The comparison waits for the
        // validation.
        m->load(savedLineup({}, saved));
        EXPECT_EQ(m->module(), c.module);
        auto result = m->validateFormation();
        EXPECT_EQ(result.isFailure(), c.refused);
        if (result.isFailure()) {
            // The row with the checks on has no starters either, yet it gets code 6 and not code
            // 1, so the formation is judged before the players are counted.
            EXPECT_EQ(result.error().code(), 6);
            // The message shows formations with dashes between the digits: first the refused one,
            // then the league's own, in the order they are stored and joined by commas.
            EXPECT_EQ(result.error().domain(), localizedString("deployFormationModuleError", {"4-4-2", "3-4-3, 4-3-3"}));
        }
    }
    configure({});
}

// The same saved line-up goes through load, makeSaveRequest and the service twice. The body must
// be identical for coach and administrator; what differs is the method and the path of the
// request.
TEST_F(DataModelTest, ALoadedLineupSavesAsTheCoachAndAsTheAdministrator) {
    UserSessionManager::shared().setToken("user-token");
    storeLeague(numberedBench());
    std::vector<FormationPlayer> roster;
    for (int id = 1; id <= 13; ++id) roster.push_back(lineupPlayer(id, {R::C}));
    FormationInfo info;
    info.module = "343";
    // 99 stands in the fifth position, slot 4, but the roster ends at 13. The players after it
    // must keep their own slots and not move up.
    info.playingPlayers = {"1", "2", "3", "4", "99", "6", "7", "8", "9", "10", "11"};
    info.benchPlayers = {"12", "13"};
    info.captains = {"1"};
    info.switchFormation = "";
    // The comparison is on the exact text, so it also fixes the key order and which identifiers
    // are strings. The empty slot leaves no mark in titolari. The lone captain is not sent, as
    // there is no vice-captain beside him, and switchModulo falls back to the formation of the
    // line-up.
    const std::string expected =
        R"({"id":0,"id_comp":7,"id_squadra":42,"giornata_lega":12,"modulo":"343",)"
        R"("titolari":["1","2","3","4","6","7","8","9","10","11"],"panchinari":["12","13"],"capitani":[],)"
        R"("tutte_comp":false,"visibile":false,"is_insert":false,"switch":0,"switchA":0,"switchB":0,"switchModulo":"343"})";
    const std::string reply = R"({"success":true,"update":true,"data":{"ids":[{"id_comp":7,"success":true}]}})";
    server.route("/v1_legaFormazioni/salva", Route(200, {}, reply, "application/json"));
    server.route("/v1_legaFormazioni/salvaAdmin", Route(200, {}, reply, "application/json"));
    for (bool isAdmin : {false, true}) {
        auto m = model(12, isAdmin);
        m->load(savedLineup(roster, info));
        EXPECT_FALSE(m->fieldPlayer(4)) << "an identifier no longer in the roster leaves its slot empty";
        EXPECT_EQ(m->captain()->id, 1);
        EXPECT_FALSE(m->viceCaptain());
        auto body = m->makeSaveRequest(false, false);
        ASSERT_TRUE(body.isSuccess());
        EXPECT_EQ(fnd::json::encode(body.value()).value(), expected);
        EXPECT_EQ(m->switchFormation(), std::nullopt) << "an empty saved switch formation is none";
        auto sent = run(SaveFormationService(body.value(), m->isAdmin()));
        ASSERT_TRUE(sent && sent->isSuccess());
    }
    auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "PUT");
    EXPECT_EQ(requests[0].path, "/v1_legaFormazioni/salva");
    EXPECT_EQ(requests[1].method, "POST");
    EXPECT_EQ(requests[1].path, "/v1_legaFormazioni/salvaAdmin");
    // The service has to send the body just as it was encoded above, and the token given to the
    // session at the start must arrive in the user_token header.
    for (const auto& request : requests) {
        EXPECT_EQ(request.body, expected);
        EXPECT_EQ(request.header("app_key"), testAppKey);
        EXPECT_EQ(request.header("user_token"), "user-token");
        EXPECT_EQ(request.header("lega_token"), "league-token");
    }
}

// Saved data may name players who are gone or hold odd identifiers. Each such entry is left out on
// its own, without shifting its neighbours or stopping the rest of the load.
TEST_F(DataModelTest, LoadEdgeCases) {
    std::vector<FormationPlayer> roster;
    for (int id = 1; id <= 14; ++id) roster.push_back(lineupPlayer(id, {id == 12 ? R::P : R::C}));
    FormationInfo base;
    base.module = "442";
    // Identifiers are matched as text: "01" is not read as 1, so slot 1 stays empty and player 3
    // keeps slot 2.
    base.playingPlayers = {"1", "01", "3"};
    base.benchPlayers = {"12", "77", "13"};
    // Player 2 is neither on the pitch nor on the bench of this line-up. He is still found as
    // vice-captain, so captains are looked up in the whole roster.
    base.captains = {"99", "2"};
    base.switchA = 3;
    base.switchB = 13;
    base.switchFormation = "352";
    base.visible = true;
    base.shouldSaveForAll = true;

    // The saved switch pair, 3 and 13, is restored for kinds 2 and 3 and ignored for 0, 1 and 4.
    // The model is made anew for each kind, after the options are stored.
    for (std::int64_t kind : {0, 1, 2, 3, 4}) {
        SCOPED_TRACE("switch kind " + std::to_string(kind));
        LineupLeagueOptions options = numberedBench();
        options.switchTypeRaw = kind;
        storeLeague(options);
        auto m = model();
        std::vector<bool> published;
        rx::DisposeBag bag;
        m->switchBenchPlayerObservable()
            .subscribe([&](const std::optional<FormationPlayer>& p) { published.push_back(p.has_value()); })
            .disposed(bag);
        m->load(savedLineup(roster, base));
        EXPECT_EQ(slotIds(*m), (std::map<int, std::int64_t>{{0, 1}, {2, 3}})) << "\"01\" matches nobody";
        EXPECT_EQ(benchIds(*m), (std::vector<std::int64_t>{12, 13}));
        // roster[12] is player 13, as the roster starts at 1. He was third in the saved bench, so
        // he gets slot 2 even though the unknown 77 before him leaves slot 1 free.
        EXPECT_EQ(m->bench()->slotOfPlayer(roster[12]), 2) << "bench entries keep their positions";
        EXPECT_EQ(m->module(), "442");
        EXPECT_FALSE(m->captain()) << "the captain's identifier matches nobody";
        EXPECT_EQ(m->viceCaptain()->id, 2) << "the vice-captain is found on his own";
        const bool hasSwitch = kind == 2 || kind == 3;
        EXPECT_EQ(m->switchFieldPlayer().has_value(), hasSwitch);
        EXPECT_EQ(m->switchBenchPlayer().has_value(), hasSwitch);
        // The first entry is the value received on subscribing, the second comes from the load.
        // Unlike the switch formation, this stream publishes again even when it goes from none to
        // none.
        EXPECT_EQ(published, (std::vector<bool>{false, hasSwitch})) << "published also when absent";
        EXPECT_EQ(m->switchFormation(), "352") << "assigned whatever the switch kind";
        EXPECT_TRUE(m->visibileToAll() && m->saveAllCompetitions());
    }

    storeLeague(numberedBench());
    auto m = model();
    auto dash = base;
    dash.switchFormation = "-";
    dash.module = "";
    dash.captains = {"1"};
    m->load(savedLineup(roster, dash));
    EXPECT_EQ(m->switchFormation(), std::nullopt);
    EXPECT_EQ(m->module(), "343") << "an empty saved module keeps the league's";
    EXPECT_EQ(m->captain()->id, 1);
    EXPECT_FALSE(m->viceCaptain());

    // Without saved info the load acts as a clean start: what the previous load put in place,
    // flags included, is cleared, and the formation is the league's.
    m->load(CurrentFormation(roster, nullptr));
    EXPECT_TRUE(m->field().empty() && m->bench()->allPlayers().empty());
    EXPECT_FALSE(m->captain() || m->viceCaptain() || m->switchFieldPlayer() || m->switchFormation());
    EXPECT_FALSE(m->visibileToAll() || m->saveAllCompetitions());
    EXPECT_EQ(m->module(), "343");
}

// Players are placed out of order on purpose, so the body shows whether the lists follow the
// slots. The model has no league day, which makes each save request look it up.
TEST_F(DataModelTest, TheSaveBody) {
    storeLeague(numberedBench());
    auto m = model(std::nullopt);
    m->placeOnField(lineupPlayer(9, {R::A}), {0, 3});
    m->placeOnField(lineupPlayer(1, {R::P}), {0, 0});
    m->placeOnField(lineupPlayer(5, {R::C}), {0, 2});
    m->placeOnBench(lineupPlayer(20, {R::D}), {0, 3});
    m->placeOnBench(lineupPlayer(21, {R::D}), {0, 1});
    m->setCaptain(lineupPlayer(1, {R::P}));
    m->setViceCaptain(lineupPlayer(5, {R::C}));
    m->setSwitchFieldPlayer(lineupPlayer(9, {R::A}));
    m->setSwitchBenchPlayer(lineupPlayer(21, {R::D}));

    auto noDay = m->makeSaveRequest(true, true);
    ASSERT_TRUE(noDay.isFailure()) << "no calendar stored";
    EXPECT_EQ(noDay.error().domain(), "Impossibile determinare la giornata di lega.");
    // The two options are stored before the day is looked up, so they change even when the request
    // fails.
    EXPECT_TRUE(m->visibileToAll() && m->saveAllCompetitions()) << "the options are kept anyway";

    // The timer's 5 falls between the entries 4 and 6. The request takes 12 from the later pair,
    // not 11 from the earlier one.
    storeCalendar(7, {{1, 10}, {4, 11}, {6, 12}});
    storeTimer(5);
    // The same model succeeds now that the calendar exists, so the earlier failure was not
    // remembered. Passing false for the second option also has to overwrite the true kept from the
    // failed call.
    auto body = m->makeSaveRequest(true, false);
    ASSERT_TRUE(body.isSuccess());
    const auto& r = body.value();
    EXPECT_EQ(r.leagueDay, 12);
    EXPECT_EQ(r.playingPlayers, (std::vector<std::string>{"1", "5", "9"})) << "by slot, not by insertion";
    EXPECT_EQ(r.benchPlayers, (std::vector<std::string>{"21", "20"})) << "by bench position";
    EXPECT_EQ(r.captains, (std::vector<std::string>{"1", "5"}));
    EXPECT_EQ(r.switchA, 9);
    EXPECT_EQ(r.switchB, 21);
    EXPECT_EQ(r.switchFormation, "343") << "no switch formation: the line-up's";
    EXPECT_TRUE(r.isVisible);
    EXPECT_FALSE(r.allCompetitions);
    EXPECT_FALSE(m->saveAllCompetitions());
}

class CellViewModelTest : public DataModelTest {
protected:
    void SetUp() override {
        DataModelTest::SetUp();
        registerUIKitResources();
        configure({{"campioncini", "https://img.example/c"}});
        storeLeague();
    }
    // Reads the current value of a driver. Delivery goes through the main queue, so the queue is
    // run until idle before the value is read. The subscription is then disposed because its
    // callback refers to a local variable.
    template <class T>
    static T latest(const rx::Driver<T>& driver) {
        std::optional<T> value;
        auto subscription = driver.drive([&](const T& v) { value = v; });
        dispatch::TestMode::runUntilIdle();
        subscription.dispose();
        EXPECT_TRUE(value);
        return value.value_or(T{});
    }
    static ui::Color rgb(int r, int g, int b) { return {r / 255.0, g / 255.0, b / 255.0}; }
};

// The model keeps one cell model per player identifier and hands out the same object on later
// calls. A later call updates what depends on the position, while the player's own data stays as
// it was when the cell was first made.
TEST_F(CellViewModelTest, OnePerPlayerUpdatedWithItsPlace) {
    auto m = model();
    auto positions = formationPositions("343");
    auto player = lineupPlayer(7, {R::D});
    auto first = m->cellViewModel(player, false, false, positions[1]);
    // The image address is the configured campioncini prefix followed by the player's identifier.
    EXPECT_EQ(first->imageURL(), "https://img.example/c/7.png?1");
    EXPECT_EQ(first->firstPositionRole().value(), R::D);
    EXPECT_EQ(first->secondPositionRole().value(), std::nullopt);

    auto renamed = player;
    renamed.name = "Someone else";
    renamed.playingPercentual = 10;
    // Slot 5 of "343" is a midfielder's, so the first role has to change from D to C on the
    // existing object, once the main queue has run.
    auto second = m->cellViewModel(renamed, true, true, positions[5]);
    EXPECT_EQ(second, first);
    EXPECT_EQ(first->firstPositionRole().value(), R::D) << "the update waits for the main queue";
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(first->firstPositionRole().value(), R::C);
    EXPECT_FALSE(first->malusHidden().value());
    EXPECT_EQ(first->name(), "Player 7") << "not refreshed";
    // The copy passed in the second call says 10, but the cell still holds the 90 of the original
    // player.
    EXPECT_EQ(latest(first->percentual()), 90);
    EXPECT_FALSE(first->rolesEnabled().value()) << "the flag is the pitch stream's to set";

    // A position without roles gives a cell with no position role and with the malus hidden, even
    // though the player himself has a role.
    SetLineupPositionCellViewModel neutral{"bench", 0, {}, {}, true};
    auto reserve = m->cellViewModel(lineupPlayer(8, {R::A}), false, false, neutral);
    EXPECT_EQ(reserve->firstPositionRole().value(), std::nullopt);
    EXPECT_TRUE(reserve->malusHidden().value());
    m->reset();
    EXPECT_EQ(m->cellViewModel(player, false, false, positions[1]), first) << "a reset keeps the cache";

    LeagueInfo::shared().setLeagueType(LeagueType::velandra);
    auto velandra = formationPositions("433");
    // Player 9 has not been asked for before, so this is a new cell. Its position offers two
    // roles, and both role fields are filled.
    auto twoRoles = m->cellViewModel(lineupPlayer(9, {R::M}), false, false, velandra[7]);
    EXPECT_EQ(twoRoles->firstPositionRole().value(), R::M);
    EXPECT_EQ(twoRoles->secondPositionRole().value(), R::C);
}

// The colour depends on index, percentage and status together. An index of 12 or more is grey even
// at 99 %. Otherwise 65 is the first green value and 64 is orange. Index 0 turns grey for a
// playing status above zero, but stays orange at 0 % and green for an injured player at 90 %.
TEST_F(CellViewModelTest, PercentageColourStatusAndWhatIsHidden) {
    struct Case {
        std::int64_t teamIndex;
        std::int64_t percentage;
        FormationPlayerStatus status;
        ui::Color colour;
    };
    const auto grey = rgb(163, 179, 204), green = rgb(72, 217, 43), orange = rgb(235, 155, 45);
    const std::vector<Case> cases{
        {1, 65, FormationPlayerStatus::noInfo, green},  {1, 64, FormationPlayerStatus::noInfo, orange},
        {12, 99, FormationPlayerStatus::noInfo, grey},  {0, 0, FormationPlayerStatus::isPlaying, orange},
        {0, 1, FormationPlayerStatus::isPlaying, grey}, {0, 90, FormationPlayerStatus::injured, green},
    };
    auto m = model();
    SetLineupPositionCellViewModel neutral{"bench", 0, {}, {}, true};
    std::int64_t id = 100;
    for (const auto& c : cases) {
        // Each case takes a new identifier, because a repeated one would return the cached cell
        // with the colour of an earlier case.
        auto p = lineupPlayer(id++, {R::C}, 0, c.status);
        p.teamIndex = c.teamIndex;
        p.playingPercentual = c.percentage;
        EXPECT_EQ(m->cellViewModel(p, false, false, neutral)->percentualColor(), c.colour) << c.teamIndex << " " << c.percentage;
    }

    auto injured = m->cellViewModel(lineupPlayer(1, {R::C}, 0, FormationPlayerStatus::injured), false, false, neutral);
    ASSERT_TRUE(injured->statusImage());
    EXPECT_EQ(injured->statusImage()->name(), "set_lineup_field_injured_icon");
    auto banned = m->cellViewModel(lineupPlayer(2, {R::C}, 0, FormationPlayerStatus::banned), false, true, neutral);
    EXPECT_EQ(banned->statusImage()->name(), "set_lineup_banned_icon");
    EXPECT_EQ(
        m->cellViewModel(lineupPlayer(3, {R::C}, 0, FormationPlayerStatus::notCalled), false, false, neutral)->statusImage(),
        nullptr);
    EXPECT_FALSE(latest(injured->statusImageHidden()));
    EXPECT_FALSE(latest(injured->percentualHidden()));
    EXPECT_TRUE(latest(banned->percentualHidden())) << "hidden while the roles show";
    // The hidden state follows the relay on a living cell: the percentage that was visible two
    // checks earlier disappears without a new call to cellViewModel.
    injured->rolesEnabled().accept(true);
    EXPECT_TRUE(latest(injured->percentualHidden()));

    // A model made for an administrator hides both the status image and the percentage, although
    // the roles are not being shown on this cell.
    auto admin = model(12, true);
    auto cell = admin->cellViewModel(lineupPlayer(4, {R::C}), false, false, neutral);
    EXPECT_TRUE(latest(cell->statusImageHidden()));
    EXPECT_TRUE(latest(cell->percentualHidden()));
}

} // namespace
} // namespace drovo::test
