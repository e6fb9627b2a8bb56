// The player lists of the line-up editor: the chooser's three sections and
// flags for a pitch slot, a bench position and the captain choice, the one
// ordering rule shared with the roster and the switch list, and the roster.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/SetLineup/ChoosePlayer/SetLineupChoosePlayerCellViewModel.hpp"
#include "Core/Scenes/SetLineup/ChoosePlayer/SetLineupChoosePlayerViewModel.hpp"
#include "Core/Scenes/SetLineup/Roster/SetLineupRosterViewModel.hpp"
#include "Core/Scenes/SetLineup/SetLineupTestSupport.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo::test {
namespace {

using R = PlayerRole;
using ChooserKind = ChoosePlayerSectionModel::Kind;

// Checks the view models behind the player lists without showing a screen. A table or a fixed
// roster goes into the chooser's view model, makeSections returns three sections at fixed places,
// and the helpers reduce a section to ids or flags for comparison. The league type lives in the
// shared LeagueInfo and changes both the ordering and what may be selected, so a test sets it
// before it builds the lists. The roster's view model is fed the same players to show that it
// orders them alike.
FormationPlayer choosersPlayer(std::int64_t id, std::vector<PlayerRole> roles, std::string name) {
    auto p = lineupPlayer(id, std::move(roles));
    p.name = std::move(name);
    return p;
}

// Keeps the order of the rows, so a comparison checks who is in the section and how it is sorted
// at once.
std::vector<std::int64_t> choosersIds(const ChoosePlayerSection& section) {
    std::vector<std::int64_t> ids;
    for (const auto& row : section.items) ids.push_back(row->player.id);
    return ids;
}

// Flags come in row order, to be read side by side with the ids of the same section.
std::vector<bool> choosersSelectable(const ChoosePlayerSection& section) {
    std::vector<bool> flags;
    for (const auto& row : section.items) flags.push_back(row->isSelectable);
    return flags;
}

TEST_F(SetLineupTest, ChooserSectionsPerSlotKind) {
    const auto roster = std::vector{choosersPlayer(1, {R::C}, "Bianchi"), choosersPlayer(2, {R::C}, "Alfieri"),
                                    choosersPlayer(3, {R::C}, "Conti")};
    const auto bench = std::vector{choosersPlayer(4, {R::C}, "Deri")};

    SetLineupChoosePlayerViewModel empty({}, {}, {}, {}, false, false);
    // Even with nobody to list there are three sections, in the order notSelected, selectable,
    // notSelectable. The other checks index them by number and rely on this.
    auto none = empty.makeSections();
    ASSERT_EQ(none.size(), 3u);
    EXPECT_EQ(none[0].model, (ChoosePlayerSectionModel{ChooserKind::notSelected, false}));
    EXPECT_EQ(none[1].model, (ChoosePlayerSectionModel{ChooserKind::selectable, false}));
    EXPECT_EQ(none[2].model, (ChoosePlayerSectionModel{ChooserKind::notSelectable, false}));
    for (const auto& s : none) EXPECT_TRUE(s.items.empty());

    for (LeagueType type : {LeagueType::classic, LeagueType::velandra}) {
        // The type is shared state and the loop ends on velandra, so the captain checks after it
        // run under that type.
        LeagueInfo::shared().setLeagueType(type);
        SCOPED_TRACE(type == LeagueType::classic ? "classic" : "velandra");
        // A pitch slot: player 3 already on the pitch.
        SetLineupChoosePlayerViewModel field(roster, bench, {3}, {}, false, false);
        auto sections = field.makeSections();
        EXPECT_EQ(choosersIds(sections[0]), (std::vector<std::int64_t>{2, 1}));
        EXPECT_EQ(choosersIds(sections[1]), std::vector<std::int64_t>{4});
        EXPECT_EQ(choosersIds(sections[2]), std::vector<std::int64_t>{3});
        // The section is called notSelectable, yet in a Velandra league its player can be picked;
        // the flag of the row decides, not the kind of the section.
        EXPECT_EQ(sections[2].items[0]->isSelectable, type == LeagueType::velandra);
        // A bench position: never selectable once on the bench.
        SetLineupChoosePlayerViewModel benchSlot(roster, {}, {3}, {}, true, false);
        // The same id 3 that was selectable on a Velandra pitch is refused here in both leagues.
        // The true in the section's model marks it as a bench chooser.
        auto benchSections = benchSlot.makeSections();
        EXPECT_EQ(benchSections[2].model, (ChoosePlayerSectionModel{ChooserKind::notSelectable, true}));
        EXPECT_FALSE(benchSections[2].items[0]->isSelectable);
    }
    // Captains: one section with everybody, the current captains not selectable.
    SetLineupChoosePlayerViewModel captains(roster, {}, {1, 0}, {}, std::nullopt, false);
    auto c = captains.makeSections();
    // By name the order is Alfieri 2, Bianchi 1, Conti 3. The set {1, 0} switches off Bianchi
    // only, giving true, false, true; the 0 matches no player and changes nothing.
    EXPECT_EQ(choosersIds(c[0]), (std::vector<std::int64_t>{2, 1, 3}));
    EXPECT_EQ(choosersSelectable(c[0]), (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(c[1].items.empty());
    EXPECT_TRUE(c[2].items.empty());
    EXPECT_FALSE(c[2].model.isBench);
    // Each chooser's bar says what it picks for.
    EXPECT_EQ(SetLineupChoosePlayerViewModel(roster, {}, {}, {}, false, false).title(),
              localizedString("set_lineup.choose_player.title.field"));
    EXPECT_EQ(SetLineupChoosePlayerViewModel(roster, {}, {}, {}, true, false).title(),
              localizedString("set_lineup.choose_player.title.bench"));
    EXPECT_EQ(captains.title(), localizedString("set_lineup.choose_player.title.captains"));
}

TEST_F(SetLineupTest, OneOrderingForEveryPlayerList) {
    struct Case {
        const char* name;
        LeagueType type;
        std::vector<FormationPlayer> players;
        std::set<std::int64_t> malus;
        std::vector<std::int64_t> expected;
    };
    // Names compare by case: in the first table row the P goes ahead of the D players, then come
    // Alba 3, Zeta 1 and alba 4, as a capital Z sorts before a small a. In the last two rows a
    // player without roles, or with a role that has no rank, is not moved by his name, so Zeta 1
    // stays ahead of Alba 2 in the first of them.
    const std::vector<Case> cases{
        {"classic roles then names",
         LeagueType::classic,
         {choosersPlayer(1, {R::D}, "Zeta"), choosersPlayer(2, {R::P}, "Zorro"), choosersPlayer(3, {R::D}, "Alba"),
          choosersPlayer(4, {R::D}, "alba")},
         {},
         {2, 3, 1, 4}},
        {"velandra without malus first",
         LeagueType::velandra,
         {choosersPlayer(1, {R::C}, "Alba"), choosersPlayer(2, {R::C}, "Zeta")},
         {1},
         {2, 1}},
        {"classic ignores malus",
         LeagueType::classic,
         {choosersPlayer(1, {R::C}, "Alba"), choosersPlayer(2, {R::C}, "Zeta")},
         {1},
         {1, 2}},
        {"no roles keep their place",
         LeagueType::classic,
         {choosersPlayer(1, {}, "Zeta"), choosersPlayer(2, {R::A}, "Alba")},
         {},
         {1, 2}},
        {"a role without rank keeps its place",
         LeagueType::velandra,
         {choosersPlayer(1, {R::Cs}, "Alba"), choosersPlayer(2, {R::Por}, "Zeta")},
         {},
         {1, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LeagueInfo::shared().setLeagueType(c.type);
        // The set of players in use is empty, so everybody lands in section 0 and its ids show the
        // whole order.
        SetLineupChoosePlayerViewModel chooser(c.players, {}, {}, c.malus, false, false);
        EXPECT_EQ(choosersIds(chooser.makeSections()[0]), c.expected);
        // The roster's view model takes no malus set, so it can only be compared where the chooser
        // had none either.
        if (c.malus.empty()) {
            SetLineupRosterViewModel roster(c.players);
            std::vector<std::int64_t> ids;
            for (const auto& row : roster.rows()) ids.push_back(row.playerId);
            EXPECT_EQ(ids, c.expected) << "the roster orders the same way";
        }
    }
}

TEST_F(SetLineupTest, ChooserSectionsArriveOnTheMainThread) {
    SetLineupChoosePlayerViewModel chooser({choosersPlayer(1, {R::C}, "A")}, {}, {}, {}, false, false);
    std::vector<std::size_t> counts;
    rx::DisposeBag bag;
    chooser.players()
        .subscribe([&](const std::vector<ChoosePlayerSection>& s) { counts.push_back(s[0].items.size()); })
        .disposed(bag);
    // Work queued by the subscription runs here. A single entry of 1 means one delivery with one
    // row, with no empty list sent ahead of it.
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(counts, std::vector<std::size_t>{1});
}

} // namespace
} // namespace drovo::test
