// The bench players a pre-declared switch may use, asked of the switch engine
// with the line-up being edited: what crosses to the engine (identifiers and
// role numbers by game mode), when the engine is not asked at all, and how its
// answer becomes the editor's state.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/SetLineup/Model/SetLineupFieldBenchDataModel.hpp"
#include "Core/Scenes/SetLineup/SetLineupTestSupport.hpp"
#include "Core/Scenes/SetLineup/Switch/SetLineupSwitchAvailability.hpp"
#include "Core/Scenes/SetLineup/Switch/SetLineupSwitchAvailablePlayersState.hpp"
#include "Core/Scenes/SetLineup/Switch/SetLineupSwitchEngine.hpp"
#include "Tresk/ErrorCodes.hpp"

namespace drovo::test {
namespace {

using R = PlayerRole;
using Empty = SetLineupSwitchAvailablePlayersEmptyState;
using State = SetLineupSwitchAvailablePlayersState;

// One recorded question to the engine, whichever entry point it came through. A classic call fills
// tactics and leaves starters empty; a Velandra call does the reverse.
struct EngineCall {
    bool velandra = false;
    std::int32_t selected = 0; // role id (classic) or outgoing player (Velandra)
    std::string tactic;
    std::vector<std::string> tactics;
    std::vector<tresk::SoccerPlayerTresk> starters;
    std::vector<tresk::SoccerPlayerTresk> bench;
    bool change = false;
};

// Records what is asked; answers as scripted, or as the library does.
class RecordingSwitchEngine : public SetLineupSwitchEngine {
public:
    tresk::SwitchBenchwarmersOutput classicBenchwarmers(std::int32_t selectedRoleId, const std::string& tactic,
                                                        const std::vector<std::string>& tactics,
                                                        const std::vector<tresk::SoccerPlayerTresk>& bench,
                                                        bool change) const override {
        // Recorded before answering, so the call is kept whether the answer is scripted or real.
        // The values follow the field order of EngineCall; the empty braces stand for the
        // starters, which a classic call does not receive.
        calls.push_back({false, selectedRoleId, tactic, tactics, {}, bench, change});
        if (scripted) return *scripted;
        return tresk().classicBenchwarmers(selectedRoleId, tactic, tactics, bench, change);
    }
    tresk::SwitchBenchwarmersOutput velandraBenchwarmers(std::int32_t switchFromId, const std::string& tactic,
                                                         const std::vector<tresk::SoccerPlayerTresk>& starters,
                                                         const std::vector<tresk::SoccerPlayerTresk>& bench,
                                                         bool change) const override {
        // Here the empty braces stand for the list of tactics: a Velandra call brings only the
        // current one, but also the starters.
        calls.push_back({true, switchFromId, tactic, {}, starters, bench, change});
        if (scripted) return *scripted;
        return tresk().velandraBenchwarmers(switchFromId, tactic, starters, bench, change);
    }

    // Mutable because the overrides are const and still have to record.
    mutable std::vector<EngineCall> calls;
    // While this is empty, calls go on to the library. Once set, it answers every call until it is
    // replaced.
    std::optional<tresk::SwitchBenchwarmersOutput> scripted;
};

// Keeps one inner list per player, in the order given, so that a test can pick a starter's roles
// by his slot.
std::vector<std::vector<std::int32_t>> rolesOf(const std::vector<tresk::SoccerPlayerTresk>& players) {
    std::vector<std::vector<std::int32_t>> roles;
    for (const auto& p : players) roles.push_back(p.roles());
    return roles;
}

std::vector<std::int32_t> idsOf(const std::vector<tresk::SoccerPlayerTresk>& players) {
    std::vector<std::int32_t> ids;
    for (const auto& p : players) ids.push_back(p.id());
    return ids;
}

// "343" in Velandra slots: Por, Dc B, Dc, Dc, E, C, M, E, W, A, W.
std::vector<FormationPlayer> velandraEleven() {
    const std::vector<std::vector<R>> roles{{R::Por}, {R::Dc, R::B}, {R::Dc}, {R::Dc}, {R::E}, {R::C},
                                            {R::M},   {R::E},        {R::W},  {R::A},  {R::W}};
    std::vector<FormationPlayer> players;
    // Ids are the slot number plus one: element 4 is player 5, the first E, and element 9 is
    // player 10, the A.
    for (std::size_t i = 0; i < roles.size(); ++i) players.push_back(lineupPlayer(static_cast<int>(i) + 1, roles[i]));
    return players;
}

// Googletest builds a new fixture for each test, so the recorded calls and the scripted answer
// start empty every time.
class SwitchAvailabilityTest : public SetLineupTest {
protected:
    // The league is stored first, since make is given only numbers. An empty list of moduli leaves
    // the model without a formation, which its module then reports as "-".
    std::shared_ptr<SetLineupFieldBenchDataModel> model(LeagueType type, std::vector<std::string> moduli = {"343"}) {
        LineupLeagueOptions options;
        options.moduli = std::move(moduli);
        options.totalePanchinari = 7;
        storeLeague(options, type);
        return SetLineupFieldBenchDataModel::make(7, 42, 12, false).value();
    }
    // The position in the list is the slot, so a list shorter than eleven leaves the last slots
    // empty.
    static void field(SetLineupFieldBenchDataModel& m, const std::vector<FormationPlayer>& players) {
        for (std::size_t i = 0; i < players.size(); ++i) m.placeOnField(players[i], {0, static_cast<int>(i)});
    }
    static void bench(SetLineupFieldBenchDataModel& m, const std::vector<FormationPlayer>& players) {
        for (std::size_t i = 0; i < players.size(); ++i) m.placeOnBench(players[i], {0, static_cast<int>(i)});
    }
    // State::Empty is the alternative that carries a reason, while the bare Empty is the reason
    // itself. A state that is not empty gives no value, which the table of cases below relies on
    // to say that players are expected.
    static std::optional<Empty> emptyReason(const State& state) {
        if (const auto* empty = std::get_if<State::Empty>(&state.value())) return empty->state;
        return std::nullopt;
    }

    RecordingSwitchEngine engine;
};

TEST_F(SwitchAvailabilityTest, NothingIsAskedWithoutAStarterOrAFormation) {
    auto m = model(LeagueType::classic);
    field(*m, {lineupPlayer(1, {R::P}), lineupPlayer(2, {R::A})});
    bench(*m, {lineupPlayer(20, {R::A})});
    // No leaving starter has been set on the model, although there are players on both pitch and
    // bench. The reason comes without the engine, as the empty record shows.
    EXPECT_EQ(emptyReason(availableSwitchPlayers(*m, false, engine)), Empty::noAvailablePlayers);
    EXPECT_TRUE(engine.calls.empty());

    auto noFormation = model(LeagueType::classic, {});
    ASSERT_EQ(noFormation->module(), "-");
    // A starter is set this time, so the condition tested above no longer explains the empty
    // answer.
    noFormation->setSwitchFieldPlayer(lineupPlayer(2, {R::A}));
    EXPECT_EQ(emptyReason(availableSwitchPlayers(*noFormation, true, engine)), Empty::noAvailablePlayers);
    EXPECT_TRUE(engine.calls.empty());
}

TEST_F(SwitchAvailabilityTest, AClassicLineupAsTheEngineSeesIt) {
    auto m = model(LeagueType::classic, {"343", "442"});
    field(*m, {lineupPlayer(1, {R::P}), lineupPlayer(2, {R::A, R::C})});
    // The last id is 1,099,511,627,776, while a signed 32-bit number ends at 2,147,483,647. The
    // player is dropped rather than cut down to 32 bits, which would turn his id into 0. The
    // 64-bit literal is needed because shifting a plain 32-bit int by 40 is undefined.
    bench(*m, {lineupPlayer(20, {R::C, R::A}), lineupPlayer(21, {R::A}), lineupPlayer(std::int64_t{1} << 40, {R::A})});
    m->setSwitchFieldPlayer(lineupPlayer(2, {R::A, R::C}));
    auto state = availableSwitchPlayers(*m, true, engine);
    ASSERT_EQ(engine.calls.size(), 1u);
    const auto& call = engine.calls[0];
    EXPECT_FALSE(call.velandra);
    // Only one role number crosses for the starter, although he has A and C. Bench players keep
    // all their roles in their own order, so C and A become 3 and 4 below.
    EXPECT_EQ(call.selected, 4) << "a striker is 4 in a classic league";
    EXPECT_EQ(call.tactic, "343");
    EXPECT_EQ(call.tactics, (std::vector<std::string>{"343", "442"}));
    EXPECT_EQ(idsOf(call.bench), (std::vector<std::int32_t>{20, 21})) << "an identifier beyond 32 bits is left out";
    EXPECT_EQ(rolesOf(call.bench), (std::vector<std::vector<std::int32_t>>{{3, 4}, {4}}));
    EXPECT_TRUE(call.change);
    auto allowed = state.allowedPlayerIds();
    // No answer is scripted, so this one comes from the library. Only the presence of player 21 is
    // checked, not the whole list.
    EXPECT_NE(std::find(allowed.begin(), allowed.end(), 21), allowed.end()) << "the library allows a striker";

    // The same player without roles: the engine is still asked, with 0 as the role, unlike the
    // cases where no call is made.
    m->setSwitchFieldPlayer(lineupPlayer(2, {}));
    availableSwitchPlayers(*m, false, engine);
    EXPECT_EQ(engine.calls.back().selected, 0) << "a starter without roles";
    EXPECT_FALSE(engine.calls.back().change);
}

TEST_F(SwitchAvailabilityTest, AVelandraLineupAsTheEngineSeesIt) {
    auto m = model(LeagueType::velandra);
    // All eleven slots are filled because a Velandra line-up with a gap never reaches the engine.
    // The classic test above asked with only two players on the pitch.
    field(*m, velandraEleven());
    bench(*m, {lineupPlayer(20, {R::E, R::C}), lineupPlayer(21, {R::A}), lineupPlayer(22, {R::Por})});
    m->setSwitchFieldPlayer(velandraEleven()[4]);
    auto state = availableSwitchPlayers(*m, true, engine);
    ASSERT_EQ(engine.calls.size(), 1u);
    const auto& call = engine.calls[0];
    EXPECT_TRUE(call.velandra);
    // In a Velandra league this number is the leaving player's id, not a role: element 4 of the
    // eleven is player 5.
    EXPECT_EQ(call.selected, 5);
    EXPECT_EQ(call.tactic, "343");
    EXPECT_EQ(idsOf(call.starters), (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(rolesOf(call.starters)[1], (std::vector<std::int32_t>{9, 19}));
    // The same role has a different number in each mode: C is 3 in the classic test and 12 here,
    // so the mapping must follow the league type.
    EXPECT_EQ(rolesOf(call.starters)[5], (std::vector<std::int32_t>{12})) << "C is 12 in a Velandra league";
    EXPECT_EQ(rolesOf(call.bench), (std::vector<std::vector<std::int32_t>>{{10, 12}, {15}, {6}})) << "A is 15";
    // Stops the test here if the state is of another kind, since std::get would throw on it; the
    // check for an empty list likewise protects front.
    ASSERT_TRUE(std::holds_alternative<State::Full>(state.value()));
    const auto& players = std::get<State::Full>(state.value()).players;
    ASSERT_FALSE(players.empty());
    EXPECT_EQ(players.front().id(), 20) << "the E player comes in for the E player";
    EXPECT_TRUE(players.front().tactics().contains("343"));
}

TEST_F(SwitchAvailabilityTest, AnIncompleteVelandraPitchHasNoStartersAndAsksNothing) {
    auto m = model(LeagueType::velandra);
    auto eleven = velandraEleven();
    // Removing element 6, the M, moves the later players down one slot. Element 4 comes before it
    // and is still player 5.
    eleven.erase(eleven.begin() + 6);
    field(*m, eleven); // slots 0-9 filled, slot 10 empty
    bench(*m, {lineupPlayer(20, {R::M})});
    m->setSwitchFieldPlayer(eleven[4]);
    // The bench has a player to offer and the leaving starter is set, so the gap in slot 10 is
    // what decides the reason.
    EXPECT_EQ(emptyReason(availableSwitchPlayers(*m, true, engine)), Empty::noStarters);
    EXPECT_TRUE(engine.calls.empty());

    auto huge = velandraEleven();
    // Changed before the players are placed, so the pitch and the leaving starter carry the same
    // oversized id.
    huge[4].id = std::int64_t{1} << 40;
    auto whole = model(LeagueType::velandra);
    field(*whole, huge);
    whole->setSwitchFieldPlayer(huge[4]);
    // The pitch is complete this time, so the reason is not noStarters: the leaving player's id
    // cannot be passed to the engine, and no call is made.
    EXPECT_EQ(emptyReason(availableSwitchPlayers(*whole, true, engine)), Empty::noAvailablePlayers)
        << "an outgoing starter beyond 32 bits";
    EXPECT_TRUE(engine.calls.empty());
}

TEST_F(SwitchAvailabilityTest, TheEnginesAnswerBecomesTheState) {
    using Output = tresk::SwitchBenchwarmersOutput;
    // Carries players and an error code together, to show that the players count and the code is
    // ignored. Player 21 comes before 20 so that a sorted result would be noticed.
    const Output players({{Output::AvailableBenchwarmer(21, {"343"}), Output::AvailableBenchwarmer(20, {"442"})}},
                         std::string(tresk::ERROR_CODE_INVALID_TACTIC));
    const auto startersCode = Output::error(tresk::ERROR_CODE_INVALID_STARTING_SOCCER_PLAYERS);
    const auto otherCode = Output::error(tresk::ERROR_CODE_EMPTY_BENCHWARMER_SOCCER_PLAYERS);
    // An empty list with no code: the reason then has to come from the line-up itself.
    const Output nothing(std::vector<Output::AvailableBenchwarmer>{}, std::nullopt);

    auto inPosition = velandraEleven();
    auto outOfPosition = velandraEleven();
    // Player 5 now has only Dc in a slot that wants E, so one starter is out of position and the
    // other ten are not.
    outOfPosition[4].roles = {R::Dc}; // an E slot
    struct Case {
        std::string name;
        LeagueType type;
        Output answer;
        std::vector<FormationPlayer> eleven;
        // No value means that the answer should give players instead of a reason.
        std::optional<Empty> reason;
    };
    // The code for invalid starters gives noStarters in both modes, even though all eleven are
    // placed here. For other answers without players, classic gives noAvailablePlayers even with a
    // starter out of position, while Velandra looks at the pitch: one misplaced starter gives
    // noFormationWithoutMalus, none gives noAvailablePlayers.
    const std::vector<Case> cases{
        {"players win over a code", LeagueType::velandra, players, inPosition, std::nullopt},
        {"classic, incomplete pitch", LeagueType::classic, startersCode, inPosition, Empty::noStarters},
        {"Velandra, incomplete pitch", LeagueType::velandra, startersCode, inPosition, Empty::noStarters},
        {"classic, any other code", LeagueType::classic, otherCode, outOfPosition, Empty::noAvailablePlayers},
        {"Velandra, a starter out of position", LeagueType::velandra, otherCode, outOfPosition, Empty::noFormationWithoutMalus},
        {"Velandra, no data and no code", LeagueType::velandra, nothing, outOfPosition, Empty::noFormationWithoutMalus},
        {"Velandra, every starter in position", LeagueType::velandra, otherCode, inPosition, Empty::noAvailablePlayers},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new model for each case, so that no placement carries over from the one before.
        auto m = model(c.type);
        field(*m, c.eleven);
        // The leaving player is number 10, the A, who is in position in both line-ups. The
        // misplaced starter is player 5, so the check covers the whole pitch and not just the
        // player going off.
        m->setSwitchFieldPlayer(c.eleven[9]);
        engine.scripted = c.answer;
        auto state = availableSwitchPlayers(*m, false, engine);
        EXPECT_EQ(emptyReason(state), c.reason);
        if (!c.reason) {
            EXPECT_EQ(state.allowedPlayerIds(), (std::vector<std::int64_t>{21, 20})) << "in the engine's order";
        }
    }
}

TEST(SwitchAvailabilityStates, AllowedIdentifiersAndEmptyTexts) {
    EXPECT_TRUE(State::empty(Empty::noStarters).allowedPlayerIds().empty());
    // The ids come back in the order given, not sorted.
    EXPECT_EQ(State::onlyId({4, 2, 9}).allowedPlayerIds(), (std::vector<std::int64_t>{4, 2, 9}));
    EXPECT_EQ(localizationKey(Empty::noStarters), "set_lineup.switch.player_selection.no_starters");
    // The keys do not repeat the enumerator names: noAvailablePlayers ends in no_players, and the
    // last one says lineup where the enumerator says formation. Each is therefore spelled out in
    // full.
    EXPECT_EQ(localizationKey(Empty::noAvailablePlayers), "set_lineup.switch.player_selection.no_players");
    EXPECT_EQ(localizationKey(Empty::noFormationWithoutMalus), "set_lineup.switch.player_selection.no_lineup_without_malus");
}

} // namespace
} // namespace drovo::test
