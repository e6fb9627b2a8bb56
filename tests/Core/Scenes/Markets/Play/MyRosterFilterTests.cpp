// The my-roster tab's role filter: toggling roles, the chips' look, the
// filtered list and the empty states, through its relays and streams.
#include <gtest/gtest.h>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Scenes/Markets/Play/MyRoster/MarketsPlayMyRoster.hpp"
#include "Platform/Rx/Observable.hpp"
#include "support/ShellTest.hpp"

namespace drovo::test {
namespace {

using R = MarketsPlayerRole;

// Gives each player a classic and a velandra role list, so the same roster can feed filters of
// both league types; fields not set here keep their defaults.
MarketsPlayGenericFreeAgent rosterPlayer(std::int64_t id, std::string name, std::vector<R> classic, std::vector<R> velandra) {
    MarketsPlayGenericFreeAgent player;
    player.id = id;
    player.playerName = std::move(name);
    player.classicRoles = std::move(classic);
    player.velandraRoles = std::move(velandra);
    return player;
}

class MyRosterFilterTest : public ShellTest {
protected:
    // Colours come first, then short texts. Both maps are left partial: Attaccante and the
    // velandra roles have no text, and C has no colour, which is what brings out the "-" and black
    // fallbacks below.
    MarketsPlayRoleStyle style{{{R::Difensore, ui::Color(0, 0.5, 0)}, {R::Dc, ui::Color(0, 0, 1)}},
                               {{R::Portiere, "P"}, {R::Difensore, "D"}, {R::Centrocampista, "C"}}};
    // The roster order: by name.
    MarketsPlayMyRosterFilter::RosterOrder byName = [](MarketsPlayMyRosterFilter::Players players) {
        // Sorts its own by-value copy. By name the roster reads Barella, Handanovic, Zanetti,
        // hence ids 2, 3, 1 wherever the whole list is expected.
        std::sort(players.begin(), players.end(), [](const auto& a, const auto& b) { return a.playerName < b.playerName; });
        return players;
    };
    // Listed in id order 1, 2, 3, which differs from the name order, so an expected 2, 3, 1 also
    // proves that the order function ran.
    std::vector<MarketsPlayGenericFreeAgent> roster = {
        rosterPlayer(1, "Zanetti", {R::Difensore}, {R::Dc, R::Dd}),
        rosterPlayer(2, "Barella", {R::Centrocampista}, {R::M, R::C}),
        rosterPlayer(3, "Handanovic", {R::Portiere}, {R::Por}),
    };

    template <class T>
    static T latest(const rx::Observable<T>& stream) {
        // Nothing waits here: the stream must emit its current value during subscribe, otherwise
        // there is no value to return.
        std::optional<T> value;
        stream.take(1).subscribe([&](const T& v) { value = v; });
        return *value;
    }
    // Keeps the list's order, so comparing ids checks both who is listed and in which sequence.
    static std::vector<std::int64_t> ids(const MarketsPlayMyRosterFilter::Players& players) {
        std::vector<std::int64_t> out;
        for (const auto& p : players) out.push_back(p.id);
        return out;
    }
};

TEST_F(MyRosterFilterTest, TappingARoleFiltersAndTappingItAgainRestoresTheList) {
    MarketsPlayMyRosterFilter filter(roster, LeagueType::classic, style, byName);
    EXPECT_FALSE(filter.areRolesHidden());
    EXPECT_EQ(ids(latest(filter.dataSource())), (std::vector<std::int64_t>{2, 3, 1}));

    // The relay takes taps, not a state: accepting a role toggles it in selectedRoles.
    filter.selectedRole.accept(R::Difensore);
    EXPECT_EQ(ids(latest(filter.dataSource())), (std::vector<std::int64_t>{1}));
    auto chips = latest(filter.rolesDataSource());
    // A classic league offers four chips; the size is asserted first because the lines below index
    // up to 3.
    ASSERT_EQ(chips.size(), 4u);
    EXPECT_TRUE(chips[1].isSelected);
    EXPECT_EQ(chips[1].text, "D");
    // The fill is the role's own colour at 0.2 alpha, while the border keeps it at full strength.
    EXPECT_EQ(chips[1].backgroundColor, ui::Color(0, 0.5, 0).withAlpha(0.2));
    EXPECT_EQ(chips[1].borderColor, ui::Color(0, 0.5, 0));
    EXPECT_DOUBLE_EQ(chips[1].containerAlpha, 1);
    EXPECT_EQ(chips[3].text, "-") << "no short text for the role";

    // A second role widens the filter instead of replacing the first. selectedRoles keeps the
    // order of the taps, but the list stays sorted by name: Handanovic (3) before Zanetti (1).
    filter.selectedRole.accept(R::Portiere);
    EXPECT_EQ(filter.selectedRoles.value(), (std::vector<R>{R::Difensore, R::Portiere}));
    EXPECT_EQ(ids(latest(filter.dataSource())), (std::vector<std::int64_t>{3, 1}));
    filter.selectedRole.accept(R::Difensore);
    filter.selectedRole.accept(R::Portiere);
    // With both roles toggled off the selection is empty, and an empty selection means no filter
    // rather than no players.
    EXPECT_EQ(ids(latest(filter.dataSource())), (std::vector<std::int64_t>{2, 3, 1}));
    auto plain = latest(filter.rolesDataSource())[1];
    EXPECT_FALSE(plain.isSelected);
    EXPECT_EQ(plain.backgroundColor, assetColor("surface"));
    EXPECT_EQ(plain.textColor, assetColor("onSurface"));
    EXPECT_DOUBLE_EQ(plain.containerAlpha, 0.5);
    // While players are listed the texts are blank and the flag is true; both empty states below
    // carry false.
    EXPECT_EQ(latest(filter.emptyViewModel()), (MarketsPlayEmptyViewModel{"", "", true}));
}

TEST_F(MyRosterFilterTest, EmptyStatesTellAnEmptyRosterFromAnEmptyFilter) {
    MarketsPlayMyRosterFilter filter(roster, LeagueType::classic, style, byName);
    // Nobody in the roster is an Attaccante, so the roster has players but the filter leaves none.
    filter.selectedRole.accept(R::Attaccante);
    EXPECT_TRUE(latest(filter.dataSource()).empty());
    EXPECT_EQ(latest(filter.emptyViewModel()),
              (MarketsPlayEmptyViewModel{"markets_play.my_roster.role_is_empty", "markets_placeholder_search", false}));

    MarketsPlayMyRosterFilter empty({}, LeagueType::classic, style, byName);
    EXPECT_TRUE(empty.areRolesHidden());
    // A role is selected here too, yet the empty roster's texts win over the empty filter's.
    empty.selectedRole.accept(R::Difensore);
    EXPECT_EQ(latest(empty.emptyViewModel()),
              (MarketsPlayEmptyViewModel{"markets_play.my_roster.is_empty", "markets_placeholder_rows", false}));
}

TEST_F(MyRosterFilterTest, VelandraLeaguesOfferTheFineRolesAndMatchAnyOfAPlayersRoles) {
    EXPECT_EQ(MarketsPlayMyRosterFilter::offeredRoles(LeagueType::velandra),
              (std::vector<R>{R::Por, R::Dc, R::B, R::Dd, R::Ds, R::E, R::M, R::C, R::W, R::T, R::A, R::Pc}));
    MarketsPlayMyRosterFilter filter(roster, LeagueType::velandra, style, byName);
    // Zanetti has Dc and Dd; matching his second role is enough to list him.
    filter.selectedRole.accept(R::Dd);
    EXPECT_EQ(ids(latest(filter.dataSource())), (std::vector<std::int64_t>{1}));
    filter.selectedRole.accept(R::C);
    EXPECT_EQ(ids(latest(filter.dataSource())), (std::vector<std::int64_t>{2, 1}));
    // Index 7 is C in the offered order above, counting from Por at 0.
    EXPECT_EQ(latest(filter.rolesDataSource())[7].borderColor, ui::Color::black()) << "selected C has no colour";
    // Toggling off removes every occurrence of the role, so a duplicate cannot keep it selected.
    EXPECT_EQ(MarketsPlayMyRosterFilter::toggled({R::Dd, R::C, R::Dd}, R::Dd), (std::vector<R>{R::C}));
}

} // namespace
} // namespace drovo::test
