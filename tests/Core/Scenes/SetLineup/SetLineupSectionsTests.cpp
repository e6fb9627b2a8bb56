// The pitch and bench sections of the line-up editor and the streams that
// rebuild them: eleven pitch items whatever the formation, bench items by
// position with their roles and infinity marker, identities that follow a
// player across slots, and the roles toggle that re-emits without rebuilding.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Scenes/SetLineup/Editor/SetLineupPlayerCellViewModel.hpp"
#include "Core/Scenes/SetLineup/Editor/SetLineupSections.hpp"
#include "Core/Scenes/SetLineup/Model/SetLineupBenchModel.hpp"
#include "Core/Scenes/SetLineup/Model/SetLineupFieldBenchDataModel.hpp"
#include "Core/Scenes/SetLineup/SetLineupTestSupport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo::test {
namespace {

using R = PlayerRole;

// The tests here build sections by calling fieldSections and benchSections directly on a model.
// Only the last one goes through the streams, where threading and the number of emissions matter
// too.
class SectionsTest : public SetLineupTest {
protected:
    // The league has to be stored before make runs: make receives only numbers, so the options and
    // the game mode can reach the model only through the stored league. A failed make is recorded
    // as a test failure and gives null.
    std::shared_ptr<SetLineupFieldBenchDataModel> model(const LineupLeagueOptions& options = {},
                                                        LeagueType type = LeagueType::classic) {
        storeLeague(options, type);
        auto made = SetLineupFieldBenchDataModel::make(7, 42, 12, false);
        EXPECT_TRUE(made.isSuccess());
        return made.isSuccess() ? made.value() : nullptr;
    }

    static std::vector<std::string> identities(const SetLineupSections& sections) {
        std::vector<std::string> out;
        for (const auto& item : sections.at(0).items) out.push_back(item.identity());
        return out;
    }
};

TEST_F(SectionsTest, PitchHasElevenItemsWithMalusAndPlayers) {
    auto m = model();
    m->placeOnField(lineupPlayer(5, {R::C}), {0, 4});
    // In 343, slot 0 is P, 1 to 3 are D, 4 to 7 are C and 8 to 10 are A, so slots 4 and 5 are the
    // first two midfield places.
    m->placeOnField(lineupPlayer(6, {R::A}), {0, 5}); // a striker on a midfield slot
    auto sections = fieldSections("343", false, *m);
    ASSERT_EQ(sections.size(), 1u);
    EXPECT_EQ(sections[0].identity(), "field");
    ASSERT_EQ(sections[0].items.size(), 11u);
    // An empty slot is identified by its number, twice, and then its role; a filled one only by
    // the player's id, as with "5" below.
    EXPECT_EQ(sections[0].items[0].identity(), "0 - 0 - P");
    EXPECT_EQ(sections[0].items[3].identity(), "3 - 3 - D");
    EXPECT_EQ(sections[0].items[4].identity(), "5");
    EXPECT_TRUE(sections[0].items[4].playerViewModel->malusHidden().value()) << "a midfielder on a midfield slot";
    EXPECT_EQ(sections[0].items[5].identity(), "6");
    EXPECT_EQ(sections[0].items[10].identity(), "10 - 10 - A");

    // A classic single digit counts the missing lines as one each: the rest are empty without roles.
    auto shortCode = fieldSections("5", false, *m);
    ASSERT_EQ(shortCode[0].items.size(), 11u);
    // With "5" the lines are one P, five D, then one C and one A: slot 6 is the C, slot 7 the A,
    // and slots 8 to 10 have no line to take a role from.
    EXPECT_EQ(shortCode[0].items[7].identity(), "7 - 7 - A");
    EXPECT_EQ(shortCode[0].items[8].identity(), "8 - 8 - ");
    // A Velandra code outside the module table still gives eleven items, without roles.
    auto velandra = model({}, LeagueType::velandra);
    auto unknown = fieldSections("999", false, *velandra);
    ASSERT_EQ(unknown[0].items.size(), 11u);
    // Slot 7 has no role here, while the classic "5" above still gave it an A: an unknown Velandra
    // code is not read digit by digit.
    EXPECT_EQ(unknown[0].items[7].identity(), "7 - 7 - ");
}

TEST_F(SectionsTest, MalusFlagFollowsTheSlotRoles) {
    auto m = model();
    m->placeOnField(lineupPlayer(6, {R::A}), {0, 5});
    m->placeOnField(lineupPlayer(7, {R::A, R::C}), {0, 6});
    // Copied out of the sections, which are a temporary and end with this statement.
    auto items = fieldSections("343", false, *m)[0].items;
    EXPECT_FALSE(items[5].playerViewModel->malusHidden().value()) << "no role in common";
    // Slot 6 wants a C. The player lists A first and C second, so a match on a later role is
    // enough to hide the malus.
    EXPECT_TRUE(items[6].playerViewModel->malusHidden().value()) << "one role in common";
}

TEST_F(SectionsTest, SequenceBenchGivesRolesOnEmptyPositions) {
    LineupLeagueOptions options;
    // One letter for each bench position: seven letters give seven items, filled or not, and the
    // letter at an empty position becomes its role.
    options.sequenzaPanchina = "PDDCCAA";
    auto m = model(options);
    m->placeOnBench(lineupPlayer(20, {R::P}), {0, 0});
    // Position 1 is left empty between two players, to show that the bench keeps the gap and does
    // not close up.
    m->placeOnBench(lineupPlayer(21, {R::D}), {0, 2});
    auto sections = benchSections(*m);
    EXPECT_EQ(sections[0].identity(), "bench");
    const auto& items = sections[0].items;
    ASSERT_EQ(items.size(), 7u);
    EXPECT_EQ(items[0].identity(), "20");
    ASSERT_TRUE(items[1].info);
    // Empty bench items are numbered from 50, so position 1 reads 51, apart from the pitch's 0 to
    // 10. The D is the second letter of the sequence.
    EXPECT_EQ(items[1].identity(), "51 - 51 - D");
    EXPECT_TRUE(items[1].info->isInfinityHidden);
    EXPECT_EQ(items[2].identity(), "21");
    EXPECT_EQ(items[3].identity(), "53 - 53 - C");
    EXPECT_TRUE(items[6].info->isInfinityHidden) << "a fixed bench never shows the marker";
}

TEST_F(SectionsTest, FreeBenchShowsTheInfinityMarkerOnItsLastRow) {
    auto m = model();
    for (int id = 20; id < 23; ++id) m->placeOnBench(lineupPlayer(id, {R::C}), {0, id - 20});
    const auto items = benchSections(*m)[0].items;
    // Without a sequence the bench grows with its players: three filled rows and one empty row
    // after them, which has no role and carries the marker.
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[3].identity(), "53 - 53 - ");
    EXPECT_FALSE(items[3].info->isInfinityHidden);

    auto ordered = model(numberedBench());
    // Kept in a named variable because the loop runs over a member of the sections; before C++23 a
    // temporary there would be destroyed before the first pass.
    const auto orderedSections = benchSections(*ordered);
    for (const auto& item : orderedSections[0].items) EXPECT_TRUE(item.isEmpty());
}

TEST_F(SectionsTest, EqualityAndIdentityRules) {
    const auto a = SetLineupCellType::empty({"1", 4, {R::A}, {R::C}, true});
    // Differs from the first in id, malus roles and marker, but has the same number 4 and the same
    // role C, so the two are equal.
    const auto b = SetLineupCellType::empty({"other", 4, {}, {R::C}, false});
    const auto c = SetLineupCellType::empty({"1", 4, {}, {R::D}, true});
    EXPECT_TRUE(a == b) << "id, malus roles and marker do not count";
    // Id, number and marker match, and malus roles were just shown not to count, so the role, C
    // against D, is what separates them.
    EXPECT_FALSE(a == c);
    auto m = model();
    m->placeOnField(lineupPlayer(5, {R::C}), {0, 2});
    const auto before = fieldSections("343", false, *m)[0].items[2];
    // Placing the same player again moves him from a defender's slot to a midfielder's. Identity
    // and view model must both survive, so that the cell is seen as moved and not as replaced.
    m->placeOnField(lineupPlayer(5, {R::C}), {0, 5});
    const auto after = fieldSections("343", false, *m)[0].items[5];
    EXPECT_EQ(before.identity(), after.identity()) << "a moved player keeps his identity";
    EXPECT_EQ(before.playerViewModel, after.playerViewModel);
    EXPECT_FALSE(before == a);
}

TEST_F(SectionsTest, StreamsBuildOffTheMainThreadAndRolesToggleReemits) {
    auto m = model();
    m->placeOnField(lineupPlayer(5, {R::C}), {0, 4});
    // A behavior relay hands its current value to a new subscriber, so the first build needs no
    // accept. The two reload relays stay untouched in this test.
    rx::BehaviorRelay<rx::Void> fieldReload(rx::Void{}), benchReload(rx::Void{});
    rx::BehaviorRelay<std::string> module("343");
    rx::BehaviorRelay<bool> roles(false);
    std::vector<SetLineupSections> pitch, bench;
    // Declared after the vectors and so destroyed before them: the subscriptions end while the
    // vectors they write to still exist.
    rx::DisposeBag bag;
    fieldDataStream(fieldReload, module, roles, m)
        .subscribe([&](const SetLineupSections& s) { pitch.push_back(s); })
        .disposed(bag);
    benchDataStream(benchReload, module, m).subscribe([&](const SetLineupSections& s) { bench.push_back(s); }).disposed(bag);
    // The builds are dispatched to a queue, so their results can be counted only after it has been
    // drained.
    dispatch::TestMode::runUntilIdle();
    // Three relays each supply a starting value, yet they combine into a single first emission.
    ASSERT_EQ(pitch.size(), 1u);
    ASSERT_EQ(bench.size(), 1u);
    const auto cell = pitch[0][0].items[4].playerViewModel;
    ASSERT_TRUE(cell);
    EXPECT_FALSE(cell->rolesEnabled().value());

    roles.accept(true);
    dispatch::TestMode::runUntilIdle();
    ASSERT_EQ(pitch.size(), 2u);
    EXPECT_EQ(pitch[1][0].items[4].playerViewModel, cell) << "the same list, not rebuilt";
    // This is the cell taken from the first emission: the toggle changed the flag on the existing
    // view model. The bench stream does not take the roles relay, so its count stays at one.
    EXPECT_TRUE(cell->rolesEnabled().value());
    EXPECT_EQ(bench.size(), 1u);

    module.accept("442");
    dispatch::TestMode::runUntilIdle();
    // A new module does rebuild, and it feeds both streams: the pitch goes from two emissions to
    // three and the bench from one to two.
    EXPECT_EQ(pitch.size(), 3u);
    EXPECT_EQ(bench.size(), 2u);
    // In 442 the defenders take slots 1 to 4 and the midfielders 5 to 8. The only player placed is
    // in slot 4, so slot 5 is an empty C.
    EXPECT_EQ(pitch[2][0].items[5].identity(), "5 - 5 - C");
}

} // namespace
} // namespace drovo::test
