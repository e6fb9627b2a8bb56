// The bench model in its three shapes: rules read from the league options,
// moves, insertions, the roles a slot accepts, loading a saved bench and the
// bench rules checked before a save; and the bench-rules sheet built on it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/SetLineup/Admin/SetLineupAdminController.hpp"
#include "Core/Scenes/SetLineup/BenchInfo/SetLineupBenchInfoCell.hpp"
#include "Core/Scenes/SetLineup/BenchInfo/SetLineupBenchInfoController.hpp"
#include "Core/Scenes/SetLineup/BenchInfo/SetLineupBenchInfoViewModel.hpp"
#include "Core/Scenes/SetLineup/ChooseFormation/SetLineupChooseFormationController.hpp"
#include "Core/Scenes/SetLineup/ChoosePlayer/SetLineupChoosePlayerController.hpp"
#include "Core/Scenes/SetLineup/Editor/DFExtraMenuController.hpp"
#include "Core/Scenes/SetLineup/Editor/SetLineupController.hpp"
#include "Core/Scenes/SetLineup/Model/SetLineupBenchModel.hpp"
#include "Core/Scenes/SetLineup/Save/SetLineupAnalyticsEventName.hpp"
#include "Core/Scenes/SetLineup/Save/SetLineupConfirmPopupController.hpp"
#include "Core/Scenes/SetLineup/Save/SetLineupConfirmPopupViewModel.hpp"
#include "Core/Scenes/SetLineup/Save/SetLineupSaveOptionsController.hpp"
#include "Core/Scenes/SetLineup/Save/SetLineupShareController.hpp"
#include "Core/Scenes/SetLineup/SetLineupTestSupport.hpp"
#include "Core/Scenes/SetLineup/Suggest/DFSuggestFormationModuleCell.hpp"
#include "Core/Scenes/SetLineup/Suggest/DFSuggestedFormationController.hpp"
#include "Core/Scenes/SetLineup/Switch/SetLineupSwitchPlayerSelectionController.hpp"
#include "Core/ViewControllers/UIKitResources.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/Label.hpp"
#include "support/ui/UIDriver.hpp"

namespace drovo::test {
namespace {

using R = PlayerRole;

// Passes the options through a record, as the model takes its rules from there and not from the
// options struct.
std::unique_ptr<SetLineupBenchModel> bench(const LineupLeagueOptions& o, bool isVelandra = false) {
    return std::make_unique<SetLineupBenchModel>(*lineupOptionsRecord(o), isVelandra);
}

// Only the total is set, so the slots are numbered but carry no role.
LineupLeagueOptions numbered(std::int64_t total) {
    LineupLeagueOptions o;
    o.totalePanchinari = total;
    return o;
}

// One letter per slot. The number of slots follows from the length, so no total is set.
LineupLeagueOptions sequence(std::string roles) {
    LineupLeagueOptions o;
    o.sequenzaPanchina = std::move(roles);
    return o;
}

// Neither a total nor a sequence: the bench becomes a plain list that grows with its players.
LineupLeagueOptions freeList() { return {}; }

// The identifiers by slot, 0 for an empty slot, up to the highest slot used.
std::vector<std::int64_t> slots(const SetLineupBenchModel& b) {
    std::vector<std::int64_t> ids;
    // A free list has no gaps, so its order alone gives the positions.
    if (!b.isOrdered()) {
        for (const auto& p : b.players()) ids.push_back(p.id);
        return ids;
    }
    for (const auto& [slot, player] : b.orderedPlayers()) {
        // Grows with zeroes up to the slot at hand. Players in slots 0, 1 and 3 give {1, 2, 0, 4}:
        // slot 2 is never visited and keeps its zero.
        if (static_cast<std::size_t>(slot) >= ids.size()) ids.resize(static_cast<std::size_t>(slot) + 1, 0);
        ids[static_cast<std::size_t>(slot)] = player.id;
    }
    return ids;
}

// The index in the list is the slot, and 0 leaves that slot empty, so {1, 2, 0, 0, 5} fills slots
// 0, 1 and 4. Every player gets the same role, even in a sequence's goalkeeper slot: insertion
// does not check roles.
void fill(SetLineupBenchModel& b, const std::vector<std::int64_t>& ids, R role = R::C) {
    for (std::size_t i = 0; i < ids.size(); ++i)
        if (ids[i]) b.insertPlayer(lineupPlayer(ids[i], {role}), static_cast<int>(i));
}

// The domain of the error carries the text shown to the user, so a message can be compared
// directly with "valid".
std::string failure(const fnd::VoidResult& result) { return result.isFailure() ? result.error().domain() : "valid"; }

// A sequence or a total makes the bench ordered; without either it is a free list, unless the
// league is a Velandra one. The limits per role are a separate rule and are read as they stand.
TEST(SetLineupBenchRules, ReadFromTheLeagueOptions) {
    auto seq = bench(sequence("pddccaa"));
    // Lower-case letters are accepted, and the length of the sequence gives the total of 7.
    EXPECT_EQ(seq->sequenceOrder(), (std::vector<R>{R::P, R::D, R::D, R::C, R::C, R::A, R::A}));
    EXPECT_EQ(seq->totalBenchPlayer(), 7);
    EXPECT_TRUE(seq->isOrdered());
    // A letter that is no role is dropped and the rest close up, so "PXD" gives two slots.
    EXPECT_EQ(bench(sequence("PXD"))->sequenceOrder(), (std::vector<R>{R::P, R::D}));
    EXPECT_EQ(bench(sequence("Por"))->sequenceOrder(), (std::vector<R>{R::P})) << "O and R are no role code";

    auto total = bench(numbered(9));
    EXPECT_EQ(total->totalBenchPlayer(), 9);
    EXPECT_TRUE(total->isOrdered());
    EXPECT_FALSE(bench(freeList())->isOrdered());
    EXPECT_EQ(bench(freeList())->totalBenchPlayer(), 0);
    EXPECT_TRUE(bench(freeList(), true)->isOrdered()) << "a Velandra bench is numbered in any case";

    LineupLeagueOptions rules;
    rules.max_panchinari = true;
    // One number per role, in the order goalkeeper, defender, midfielder, striker.
    rules.panchinari = {1, 2, 2, 2};
    rules.fissa = true;
    auto b = bench(rules);
    // Setting the maximum turns the numbers into an upper bound, so the bench need not be full.
    EXPECT_FALSE(b->needsAllPlayers());
    EXPECT_EQ(b->rolesNumber(), (std::vector<std::int64_t>{1, 2, 2, 2}));
    EXPECT_TRUE(b->isFixed());
    // The bench is empty, so this is 0 and not 7, the sum of the four limits.
    EXPECT_EQ(b->playersCountForLimitedRoles(), 0);
}

TEST(SetLineupBenchRules, RowsToShow) {
    // A Velandra bench shows twelve rows whatever the total says; here it says 3.
    EXPECT_EQ(bench(numbered(3), true)->numberOfSlots(), 12);
    EXPECT_EQ(bench(sequence("PDDCCAA"))->numberOfSlots(), 7);
    EXPECT_EQ(bench(numbered(9))->numberOfSlots(), 9);
    auto list = bench(freeList());
    // A free list shows one row more than it has players, the empty one where the next is added:
    // one row when empty, four with three players.
    EXPECT_EQ(list->numberOfSlots(), 1);
    fill(*list, {5, 6, 7});
    EXPECT_EQ(list->numberOfSlots(), 4);
    EXPECT_EQ(list->minPlayers(), 0);
}

// A move on a numbered bench takes the player out and pushes those between the two slots along by
// one. Gaps move like players, and moving from an empty slot does nothing.
TEST(SetLineupBenchMoves, NumberedSlotsShiftTheirPlayers) {
    struct Case {
        std::vector<std::int64_t> before;
        int from;
        int to;
        std::vector<std::int64_t> after;
    };
    // A, B, C, D are 1, 2, 3, 4.
    const std::vector<Case> cases{
        {{1, 2, 3, 4}, 3, 1, {1, 4, 2, 3}}, {{1, 2, 3, 4}, 0, 2, {2, 3, 1, 4}}, {{1, 2, 0, 4}, 0, 3, {2, 0, 4, 1}},
        {{1, 2, 3, 4}, 2, 2, {1, 2, 3, 4}}, {{1, 0, 3, 4}, 1, 3, {1, 0, 3, 4}},
    };
    // Taking the first case: 4 goes from slot 3 to slot 1, and 2 and 3 each move down one. In the
    // third, 1 goes to the end and the gap moves up from slot 2 to slot 1.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        // Seven slots for four players, so a move to slot 3 is not one to the end of the bench.
        auto b = bench(numbered(7));
        fill(*b, c.before);
        b->movePlayer(c.from, c.to);
        // Trailing zeroes are trimmed on both sides, so empty slots at the end do not count while
        // those in the middle still do.
        auto after = slots(*b);
        while (!after.empty() && after.back() == 0) after.pop_back();
        auto expected = c.after;
        while (!expected.empty() && expected.back() == 0) expected.pop_back();
        EXPECT_EQ(after, expected);
    }
}

// In a sequence each slot belongs to a role, so a move swaps two slots and leaves the rest alone.
// In a free list a move takes the player out and puts it back in, and positions past the end mean
// the end.
TEST(SetLineupBenchMoves, SequenceSlotsExchangeAndFreeListsReorder) {
    auto seq = bench(sequence("PDDCCAA"));
    fill(*seq, {1, 2, 0, 0, 5});
    // The target is empty, so the swap leaves slot 0 empty; nobody moves up to fill it.
    seq->movePlayer(0, 3);
    EXPECT_EQ(slots(*seq), (std::vector<std::int64_t>{0, 2, 0, 1, 5}));
    // Both slots are taken, so 1 and 5 change places.
    seq->movePlayer(3, 4);
    EXPECT_EQ(slots(*seq), (std::vector<std::int64_t>{0, 2, 0, 5, 1}));
    seq->movePlayer(1, 1);
    EXPECT_EQ(slots(*seq), (std::vector<std::int64_t>{0, 2, 0, 5, 1}));

    auto list = bench(freeList());
    fill(*list, {1, 2, 3});
    // Position 10 is past the three players, so the new one is appended.
    list->insertPlayer(lineupPlayer(4, {R::A}), 10);
    EXPECT_EQ(slots(*list), (std::vector<std::int64_t>{1, 2, 3, 4}));
    // Inserting before the end pushes 2, 3 and 4 down by one; nobody is replaced.
    list->insertPlayer(lineupPlayer(5, {R::A}), 1);
    EXPECT_EQ(slots(*list), (std::vector<std::int64_t>{1, 5, 2, 3, 4}));
    // Position 20 is treated as the last one, so player 1 ends up behind 4.
    list->movePlayer(0, 20);
    EXPECT_EQ(slots(*list), (std::vector<std::int64_t>{5, 2, 3, 4, 1}));
    list->movePlayer(2, 2);
    // There is no player at position 9, so the list stays as it is.
    list->movePlayer(9, 0);
    EXPECT_EQ(slots(*list), (std::vector<std::int64_t>{5, 2, 3, 4, 1}));
    list->movePlayer(4, 0);
    EXPECT_EQ(slots(*list), (std::vector<std::int64_t>{1, 5, 2, 3, 4}));
}

// Lookups and removals must give the same answers in both shapes, though one keeps players by slot
// and the other by position.
TEST(SetLineupBenchStore, FindingAndRemovingPlayers) {
    for (bool isOrdered : {true, false}) {
        SCOPED_TRACE(isOrdered ? "numbered" : "free list");
        auto b = bench(isOrdered ? numbered(5) : freeList());
        fill(*b, {7, 8, 9});
        // The player asked for has no roles, while the stored one has: the match is by identifier.
        EXPECT_EQ(b->slotOfPlayer(lineupPlayer(8, {})), 1);
        EXPECT_EQ(b->slotOfPlayer(lineupPlayer(99, {})), std::nullopt);
        EXPECT_TRUE(b->hasPlayer(2));
        EXPECT_FALSE(b->hasPlayer(3));
        // Nothing is at 3 in either shape, and that is reported as no value, not as an error.
        EXPECT_EQ(b->removePlayerAt(3), std::nullopt);
        // This removes 7. In the free list 8 and 9 then move up, so the next removals go by
        // identifier, which works in both shapes.
        ASSERT_TRUE(b->removePlayerAt(0));
        b->removePlayer(lineupPlayer(9, {}));
        // Removing a player who is not there leaves the bench unchanged.
        b->removePlayer(lineupPlayer(99, {}));
        EXPECT_EQ(b->allPlayers().size(), 1u);
        EXPECT_EQ(b->allPlayers().front().id, 8);
        b->removeAll();
        EXPECT_TRUE(b->allPlayers().empty());
    }
}

// The roles come from the sequence if it covers the slot, otherwise from the limits per role when
// these are fixed. A role is offered until its number is reached. An empty answer sets no
// restriction.
TEST(SetLineupBenchRules, AllowedRolesOfASlot) {
    LineupLeagueOptions fixed;
    fixed.panchinari = {1, 2, 2, 2};
    fixed.fissa = true;
    auto b = bench(fixed);
    EXPECT_EQ(b->allowedRoles(0), (std::vector<R>{R::P, R::D, R::C, R::A}));
    // The limit for goalkeepers is 1, so this one uses it up and the role is no longer offered.
    b->insertPlayer(lineupPlayer(1, {R::P}), 0);
    EXPECT_EQ(b->allowedRoles(1), (std::vector<R>{R::D, R::C, R::A}));
    b->insertPlayer(lineupPlayer(2, {R::D}), 1);
    // A player with two roles. It completes the two defenders, so that role goes, while
    // midfielders are still offered.
    b->insertPlayer(lineupPlayer(3, {R::D, R::C}), 2);
    EXPECT_EQ(b->allowedRoles(3), (std::vector<R>{R::C, R::A})) << "the bench fills up";

    auto loose = fixed;
    loose.fissa = false;
    auto notFixed = bench(loose);
    notFixed->insertPlayer(lineupPlayer(1, {R::P}), 0);
    // Without the fixed flag the same numbers restrict nothing, even with the goalkeeper already
    // there.
    EXPECT_TRUE(notFixed->allowedRoles(1).empty());

    auto zeroes = fixed;
    zeroes.panchinari = {1, 0, -1, 2};
    auto limited = bench(zeroes);
    limited->insertPlayer(lineupPlayer(1, {R::P}), 0);
    // The goalkeeper is used up, defenders have no limit, midfielders are excluded by -1, and none
    // of the two strikers is in yet.
    EXPECT_EQ(limited->allowedRoles(1), (std::vector<R>{R::D, R::A})) << "0 is no limit; a negative one excludes";

    auto seqRules = fixed;
    seqRules.sequenzaPanchina = "PDDCCAA";
    auto seq = bench(seqRules);
    // The sequence comes before the limits: slot 1 is a D, so only defenders fit, though the
    // limits would allow all four roles.
    EXPECT_EQ(seq->allowedRoles(1), (std::vector<R>{R::D}));
    // The seven letters cover slots 0 to 6. Slot 7 falls back to the limits, and on this empty
    // bench none is reached.
    EXPECT_EQ(seq->allowedRoles(7), (std::vector<R>{R::P, R::D, R::C, R::A})) << "past the sequence: per-role rule";
    EXPECT_TRUE(bench(fixed, true)->allowedRoles(0).empty()) << "Velandra: any role";
}

// Loading puts the player at index i into slot i. What does not fit is dropped without moving the
// others, except in a free list, which closes up.
TEST(SetLineupBenchLoad, ASavedBenchLandsInItsSlots) {
    auto seq = bench(sequence("PDDCCAA"));
    // Index 1 is a defender's slot, so midfielder 2 is dropped; the missing entry leaves slot 3
    // empty; player 8 falls past the seven slots.
    seq->fillPlayers({lineupPlayer(1, {R::P}), lineupPlayer(2, {R::C}), lineupPlayer(3, {R::D}), std::nullopt,
                      lineupPlayer(5, {R::C}), lineupPlayer(6, {R::A}), lineupPlayer(7, {R::A}), lineupPlayer(8, {R::A})});
    EXPECT_EQ(slots(*seq), (std::vector<std::int64_t>{1, 0, 3, 0, 5, 6, 7})) << "a midfielder is no defender";

    auto total = bench(numbered(7));
    std::vector<std::optional<FormationPlayer>> nine;
    // Nine players for seven slots: 8 and 9 are dropped, and no role is checked as there is no
    // sequence.
    for (int id = 1; id <= 9; ++id) nine.push_back(lineupPlayer(id, {R::C}));
    total->fillPlayers(nine);
    EXPECT_EQ(slots(*total), (std::vector<std::int64_t>{1, 2, 3, 4, 5, 6, 7}));

    auto byRole = numbered(7);
    byRole.panchinari = {1, 2, 2, 2};
    auto roles = bench(byRole);
    // The limits per role are not applied when loading: the second goalkeeper stays although the
    // number is 1, and so does player 4, who has no role at all.
    roles->fillPlayers(
        {lineupPlayer(1, {R::P}), lineupPlayer(2, {R::P}), std::nullopt, lineupPlayer(4, {}), lineupPlayer(5, {R::Dc})});
    EXPECT_EQ(slots(*roles), (std::vector<std::int64_t>{1, 2, 0, 4, 5})) << "within the bench, past a limit too";

    auto list = bench(freeList());
    // The missing entry takes up no position, so player 2 becomes the first.
    list->fillPlayers({std::nullopt, lineupPlayer(2, {R::D}), lineupPlayer(3, {R::A})});
    EXPECT_EQ(slots(*list), (std::vector<std::int64_t>{2, 3}));
}

// Checks which rule is reported for each bench, by message and by code. The benches break one rule
// at a time, apart from two that must pass.
TEST(SetLineupBenchRules, ValidationFirstFailure) {
    auto fixedVelandra = freeList();
    fixedVelandra.fissa = true;
    auto fixedNumbers = freeList();
    fixedNumbers.panchinari = {1, 2, 2, 2};
    fixedNumbers.fissa = true;
    struct Case {
        std::string name;
        LineupLeagueOptions options;
        bool isVelandra;
        std::vector<std::pair<std::int64_t, R>> players;
        std::string expected;
        long code;
    };
    std::vector<std::pair<std::int64_t, R>> twelveOutfield, elevenWithKeeper, threeStrikers;
    // Twelve players, so the number is right and only the goalkeeper is missing.
    for (int i = 1; i <= 12; ++i) twelveOutfield.emplace_back(i, R::Dc);
    // The goalkeeper is there, so the only thing wrong is the count: eleven where twelve are
    // needed.
    for (int i = 1; i <= 11; ++i) elevenWithKeeper.emplace_back(i, i == 1 ? R::Por : R::M);
    // One goalkeeper, two defenders, two midfielders and three strikers against the limits 1, 2,
    // 2, 2: only the last role is over.
    threeStrikers = {{1, R::P}, {2, R::D}, {3, R::D}, {4, R::C}, {5, R::C}, {6, R::A}, {7, R::A}, {8, R::A}};
    const std::vector<Case> cases{
        {"Velandra bench without goalkeeper", freeList(), true, twelveOutfield, "Devi inserire almeno un portiere in panchina.",
         5},
        {"fixed Velandra bench one short", fixedVelandra, true, elevenWithKeeper,
         "Non hai raggiunto il numero richiesto di giocatori in panchina.", 3},
        {"three strikers for two", fixedNumbers, false, threeStrikers,
         "Numero non valido di giocatori per il ruolo Attacante in panchina.", 4},
        {"numbers not binding",
         [&] {
             // Works on a copy, so the case above keeps its fixed numbers; the same eight players
             // now pass.
             auto o = fixedNumbers;
             o.fissa = false;
             return o;
         }(),
         false, threeStrikers, "valid", 0},
        {"no rules at all", freeList(), false, {{1, R::A}}, "valid", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto b = bench(c.options, c.isVelandra);
        for (std::size_t i = 0; i < c.players.size(); ++i)
            b->insertPlayer(lineupPlayer(c.players[i].first, {c.players[i].second}), static_cast<int>(i));
        auto result = b->validate();
        EXPECT_EQ(failure(result), c.expected);
        // A valid result has no error to read, so the code 0 in the passing cases is never
        // compared.
        if (result.isFailure()) {
            EXPECT_EQ(result.error().code(), c.code);
        }
    }
    auto full = bench(fixedVelandra, true);
    // Twelve players with the goalkeeper in slot 5: any place on the bench will do.
    for (int i = 0; i < 12; ++i) full->insertPlayer(lineupPlayer(i + 1, {i == 5 ? R::Por : R::E}), i);
    EXPECT_EQ(failure(full->validate()), "valid");
    // The thirteenth player. A fixed Velandra bench needs exactly twelve, so one too many gives
    // the same message as one too few.
    full->insertPlayer(lineupPlayer(40, {R::E}), 12);
    EXPECT_EQ(failure(full->validate()), SetLineupBenchModel::missingPlayersMessage) << "too many fails too";
}

// Adds what the bench-rules sheet needs on top of the line-up fixture: the registered resources
// and two helpers that read the view model's streams at once.
class SetLineupBenchInfoTest : public SetLineupTest {
protected:
    void SetUp() override {
        SetLineupTest::SetUp();
        // Done before any test body, as the tests build a controller and compare a named colour.
        registerUIKitResources();
    }
    template <class T>
    static T first(const rx::Observable<T>& stream) {
        std::optional<T> value;
        // Subscribes and lets go at once, so only a value delivered during the subscription is
        // seen. If none comes, the check fails without stopping the test and a default value is
        // returned.
        stream.subscribe([&](const T& v) { value = v; }).dispose();
        EXPECT_TRUE(value);
        return value.value_or(T{});
    }
    // The order is total, goalkeepers, defenders, midfielders, strikers, and the expected lists
    // below rely on it.
    static std::vector<std::string> texts(const SetLineupBenchInfoViewModel& vm) {
        return {first(vm.total()), first(vm.gkCount()), first(vm.defendersCount()), first(vm.midfieldersCount()),
                first(vm.attackersCount())};
    }
};

// Goes through the three shapes at view-model level. A number that sets no limit is shown as a
// dash, and a total that is only a lower bound has the "at least" sign in front.
TEST_F(SetLineupBenchInfoTest, TheSheetOfEachBenchShape) {
    LeagueInfo::shared().setLeagueType(LeagueType::velandra);
    auto velandra = bench(numbered(12), true);
    // A Velandra bench has twelve places and needs one goalkeeper or more; the other roles have no
    // number.
    EXPECT_EQ(texts(SetLineupBenchInfoViewModel(*velandra)), (std::vector<std::string>{"12", "\u22651", "-", "-", "-"}));

    LeagueInfo::shared().setLeagueType(LeagueType::classic);
    // The last letter is a B on purpose, one of no classic role, to see how its chip is drawn.
    auto seqRules = sequence("PDDCCAB");
    seqRules.panchinari = {1, 2, 2, 2};
    // The bench is a temporary that is gone after this statement, while the view model is read
    // further down, so the view model has to take what it needs during construction.
    SetLineupBenchInfoViewModel seq(*bench(seqRules));
    EXPECT_EQ(texts(seq), (std::vector<std::string>{"7", "1", "2", "2", "2"}));
    EXPECT_FALSE(first(seq.freeOrder()));
    auto cells = first(seq.benchOrder());
    ASSERT_EQ(cells.size(), 7u);
    EXPECT_EQ(cells[0].role, "P");
    EXPECT_EQ(cells[0].color, ui::Color(248 / 255.0, 171 / 255.0, 17 / 255.0));
    // Compared through the light variant, since the named colour may also have a dark one.
    EXPECT_EQ(cells[1].color.light(), ui::Color::named("greenAppleTwo").light());
    EXPECT_FALSE(cells[1].color.isDynamic()) << "the light variant only";
    EXPECT_EQ(cells[3].color, ui::Color(17 / 255.0, 105 / 255.0, 247 / 255.0));
    EXPECT_EQ(cells[5].color, ui::Color(242 / 255.0, 26 / 255.0, 60 / 255.0));
    EXPECT_EQ(cells[6].role, "B");
    // The letter is still shown, only without a colour of its own.
    EXPECT_EQ(cells[6].color, ui::Color::clear());

    auto free = freeList();
    free.panchinari = {1, 0, 2, 0};
    SetLineupBenchInfoViewModel loose(*bench(free));
    // The limits 1 and 2 add up to at least 3, and each 0 is shown as a dash.
    EXPECT_EQ(texts(loose), (std::vector<std::string>{"\u22653", "1", "-", "2", "-"}));
    EXPECT_TRUE(first(loose.freeOrder()));
    EXPECT_TRUE(first(loose.benchOrder()).empty());
    // Without any rule all five texts are dashes, the total included.
    EXPECT_EQ(texts(SetLineupBenchInfoViewModel(*bench(freeList()))), (std::vector<std::string>(5, "-")));
}

// Checks the same data once laid out: the text of each label, the place of the columns, and the
// chips read from left to right.
TEST_F(SetLineupBenchInfoTest, TheSheetShowsTheNumbersAndTheRoleChipsInOrder) {
    LeagueInfo::shared().setLeagueType(LeagueType::classic);
    auto seqRules = sequence("PDDCCAB");
    seqRules.panchinari = {1, 2, 2, 2};
    auto sheet = std::make_shared<SetLineupBenchInfoController>(std::make_shared<SetLineupBenchInfoViewModel>(*bench(seqRules)));
    // Positions are compared below, and they mean nothing before a layout pass has run.
    sheet->view()->layoutIfNeeded();
    UIDriver ui(sheet->view());
    EXPECT_EQ(ui.text("SetLineupBenchInfoController.totalLabel"), "7");
    EXPECT_EQ(ui.text("SetLineupBenchInfoController.gkLabel"), "1");
    EXPECT_EQ(ui.text("SetLineupBenchInfoController.attackersLabel"), "2");
    // Each count in a column of its own under its role's caption, left to right, none overlapping.
    double right = 0;
    const std::pair<const char*, const char*> columns[] = {{"gkLabel", "set_lineup.bench_info.goalkeepers"},
                                                           {"defendersLabel", "set_lineup.bench_info.defenders"},
                                                           {"midfieldersLabel", "set_lineup.bench_info.midfielders"},
                                                           {"attackersLabel", "set_lineup.bench_info.attackers"}};
    for (const auto& [outlet, caption] : columns) {
        SCOPED_TRACE(outlet);
        auto count = ui.find(std::string("SetLineupBenchInfoController.") + outlet);
        auto title = ui.find(std::string("SetLineupBenchInfoController.") + outlet + "Caption");
        ASSERT_TRUE(count && title);
        EXPECT_EQ(ui.text(std::string("SetLineupBenchInfoController.") + outlet + "Caption"), localizedString(caption));
        // Converted to window coordinates, since views with different parents cannot be compared
        // by their own frames.
        const auto at = count->convertToWindow(ui::Point{0, 0});
        const auto captionAt = title->convertToWindow(ui::Point{0, 0});
        EXPECT_GE(at.x, right) << "the columns do not overlap";
        EXPECT_LT(captionAt.y, at.y) << "the caption above its count";
        // Keeps the right edge of this count for the next pass, which must start at or beyond it.
        // The order of the table above is therefore the expected order on screen.
        right = count->convertToWindow(ui::Point{count->bounds().width(), 0}).x;
    }
    auto free = ui.find("SetLineupBenchInfoController.freeOrderLabel");
    ASSERT_TRUE(free);
    EXPECT_TRUE(free->isHidden()) << "a sequence is no free order";
    // The chips all carry the same identifier, so they are collected together, and the order in
    // which the search finds them says nothing about where they are.
    auto chips =
        ui.findAll([](const ui::View& v) { return v.accessibilityIdentifier == std::string("SetLineupBenchInfoCell.label"); });
    std::vector<std::pair<double, std::string>> placed;
    for (const auto& chip : chips)
        if (auto label = std::dynamic_pointer_cast<ui::Label>(chip))
            placed.emplace_back(label->convertToWindow(ui::Point{0, 0}).x, label->text().value_or(""));
    // Pairs sort by their first member, here the horizontal position, so joining the letters
    // afterwards spells the sequence as it is seen.
    std::sort(placed.begin(), placed.end());
    std::string order;
    for (const auto& [x, role] : placed) order += role;
    EXPECT_EQ(order, "PDDCCAB");

    // The opposite case: limits without a sequence, so the total is a lower bound, 1 + 2, and the
    // free-order label has to appear.
    auto loose = freeList();
    loose.panchinari = {1, 0, 2, 0};
    auto open = std::make_shared<SetLineupBenchInfoController>(std::make_shared<SetLineupBenchInfoViewModel>(*bench(loose)));
    open->view()->layoutIfNeeded();
    UIDriver openUI(open->view());
    EXPECT_EQ(openUI.text("SetLineupBenchInfoController.totalLabel"), "\u22653");
    auto freeLabel = openUI.find("SetLineupBenchInfoController.freeOrderLabel");
    ASSERT_TRUE(freeLabel);
    EXPECT_FALSE(freeLabel->isHidden());
}

} // namespace
} // namespace drovo::test
