// The filter model's fold, the filter tests and the comparator chains.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Core/Scenes/Players/Filter/PlayersListFilterModel.hpp"
#include "Core/Scenes/Players/Filter/PlayersListFilterPlayersUseCase.hpp"
#include "Core/Scenes/Shared/Players/Player.hpp"

namespace drovo::test {
namespace {

using A = PlayersListFilterAction;
using C = PlayersListSortingCriteria;
using R = PlayerRole;

// Builds a player who passes the default filter: the XEVp of 100 lies within the default range of
// 1 to 1000, and the default age of 24 lets 25 through. A test then changes just the fields it is
// about, so a player missing from its result fell to those. Players left with the default role C
// tie on role, and the default sorting then orders them by name.
PlayersListPlayer filteringPlayer(std::int64_t id, std::string name, std::vector<R> classic = {R::C},
                                  std::vector<R> velandra = {R::M}) {
    PlayersListPlayer p;
    p.id = id;
    p.name = std::move(name);
    p.teamName = "Roma";
    p.teamId = 1;
    p.championshipId = 1;
    p.classicRoles = std::move(classic);
    p.velandraRoles = std::move(velandra);
    p.age = 25;
    p.currentQuotation = 10;
    p.xevQuotation = 100;
    return p;
}

// Reduces players to their ids in list order, so one comparison shows who was kept and how they
// were sorted.
std::vector<std::int64_t> filteringIds(const std::vector<PlayersListPlayer>& players) {
    std::vector<std::int64_t> out;
    for (const auto& p : players) out.push_back(p.id);
    return out;
}

// Folds the actions into a model and runs the filter with the same league type for both, since the
// type decides which role list a role action fills and which roles the sorting reads. Without a
// sort action the result comes by role, then name, and not in source order.
std::vector<std::int64_t> filtered(const std::vector<PlayersListPlayer>& source, const std::vector<A>& actions,
                                   LeagueType type = LeagueType::classic) {
    return filteringIds(PlayersListFilterPlayersUseCase::filterPlayers(source, PlayersListFilterModel(actions, type), type));
}

TEST(PlayersListFilterFold, ActionsOverwriteTheirFieldOnTheDefaults) {
    const PlayersListFilterModel defaults({}, LeagueType::classic);
    EXPECT_EQ(defaults.sorting, C::role);
    EXPECT_EQ(defaults.age, 24);
    EXPECT_EQ(defaults.range, (PlayersListFilterRange{1, 1000}));
    EXPECT_EQ(defaults.division, "A");
    EXPECT_FALSE(defaults.searchText);
    EXPECT_TRUE(defaults.teamsId.empty() && defaults.classicRoles.empty() && defaults.velandraRoles.empty());
    EXPECT_EQ(PlayersListFilterModel({A::reset()}, LeagueType::classic), defaults);

    // Actions apply in order and the later one wins: 30, then 22, leaves 22.
    EXPECT_EQ(PlayersListFilterModel({A::age(30), A::age(22)}, LeagueType::classic).age, 22);
    // The same role action lands in the list of the model's league type and leaves the other list
    // empty, so the two models differ although their actions are equal.
    const auto classic = PlayersListFilterModel({A::role({R::D, R::P})}, LeagueType::classic);
    const auto velandra = PlayersListFilterModel({A::role({R::D, R::P})}, LeagueType::velandra);
    EXPECT_EQ(classic.classicRoles.size(), 2u);
    EXPECT_TRUE(classic.velandraRoles.empty());
    EXPECT_EQ(velandra.velandraRoles.size(), 2u);
    EXPECT_TRUE(velandra.classicRoles.empty());
    EXPECT_NE(classic, velandra);
    EXPECT_TRUE(PlayersListFilterModel({A::role({})}, LeagueType::classic).classicRoles.empty());
    EXPECT_NE(PlayersListFilterModel({A::search(std::nullopt)}, LeagueType::classic),
              PlayersListFilterModel({A::search("")}, LeagueType::classic))
        << "an absent and an empty search text are different models";
    // Club ids compare as a set, whatever order they were picked in.
    EXPECT_EQ(A::team({1, 2}), A::team({2, 1}));
    EXPECT_NE(A::search(std::nullopt), A::search(""));
}

TEST(PlayersListFilterTests, EachTestKeepsWhatItShould) {
    auto young = filteringPlayer(1, "Giovane");
    young.age = 21;
    auto old = filteringPlayer(2, "Anziano");
    old.age = 30;
    // The two figures run opposite ways: this player has the lower XEVp (5 against 500) but the
    // higher quotation (50 against 2), so a result tells which figure the range tested.
    auto cheap = filteringPlayer(3, "Basso");
    cheap.xevQuotation = 5;
    cheap.currentQuotation = 50;
    auto dear = filteringPlayer(4, "Alto");
    dear.xevQuotation = 500;
    dear.currentQuotation = 2;
    const std::vector<PlayersListPlayer> ages{young, old};
    EXPECT_EQ(filtered(ages, {A::age(24)}).size(), 2u) << "24 is any age";
    EXPECT_EQ(filtered(ages, {A::age(21)}), (std::vector<std::int64_t>{1})) << "21 keeps 21";
    EXPECT_EQ(filtered(ages, {A::age(20)}), (std::vector<std::int64_t>{}));

    const std::vector<PlayersListPlayer> values{cheap, dear};
    // Both players sit exactly on a bound, 5 and 500, and the sort puts the higher XEVp first.
    // Raising the lower bound to 6 then drops player 3.
    EXPECT_EQ(filtered(values, {A::range({5, 500}), A::sort(C::xevp)}), (std::vector<std::int64_t>{4, 3}))
        << "bounds are inclusive";
    EXPECT_EQ(filtered(values, {A::range({6, 500})}), (std::vector<std::int64_t>{4}));
    // Only a quotation of 2 fits this range. Tested on XEVp, neither 5 nor 500 would pass and the
    // list would be empty.
    EXPECT_EQ(filtered(values, {A::range({2, 2}), A::sort(C::quotation)}), (std::vector<std::int64_t>{4}))
        << "the quotation sorting tests the quotation, not the XEVp";
}

TEST(PlayersListFilterTests, SearchIgnoresCaseAndAccentsOnNameOrClub) {
    auto citta = filteringPlayer(1, "Città");
    auto club = filteringPlayer(2, "Rossi");
    club.teamName = "Fiorentina";
    auto plain = filteringPlayer(3, "Citta Bianca");
    const std::vector<PlayersListPlayer> players{citta, club, plain};
    struct Case {
        std::optional<std::string> text;
        std::vector<std::int64_t> ids;
    };
    // Spaces in the text count: "citta " finds only "Citta Bianca", where a trimmed search would
    // find "Città" too. Accents are ignored in the search but not in the name order, which puts
    // "Citta Bianca" (3) before "Città" (1). An empty or absent text keeps everyone.
    const Case cases[] = {
        {"citta", {3, 1}}, {"CITTÀ", {3, 1}},         {"FIOR", {2}},   {" Bianca", {3}}, {"citta ", {3}},
        {"", {3, 1, 2}},   {std::nullopt, {3, 1, 2}}, {"nessuno", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(filtered(players, {A::search(c.text)}), c.ids) << c.text.value_or("(absent)");
}

TEST(PlayersListFilterTests, ClubsChampionshipsAndBothRoleListsMustAllPass) {
    auto a = filteringPlayer(1, "A", {R::D}, {R::Dc});
    auto b = filteringPlayer(2, "B", {R::C}, {R::M});
    b.teamId = 2;
    b.championshipId = 2;
    auto none = filteringPlayer(3, "N", {}, {});
    const std::vector<PlayersListPlayer> players{a, b, none};
    EXPECT_EQ(filtered(players, {A::team({2})}), (std::vector<std::int64_t>{2}));
    EXPECT_EQ(filtered(players, {A::championship({1})}), (std::vector<std::int64_t>{3, 1})) << "no role sorts as P";
    EXPECT_EQ(filtered(players, {A::role({R::D})}), (std::vector<std::int64_t>{1})) << "no classic role fails";
    // A role action fills one list only, so both are set by hand here. Player 1 passes the classic
    // list with D but fails the other with Dc; player 2 passes both with C and M; player 3 has no
    // roles and fails.
    PlayersListFilterModel both({}, LeagueType::classic);
    both.classicRoles = {R::D, R::C};
    both.velandraRoles = {R::M};
    EXPECT_EQ(filteringIds(PlayersListFilterPlayersUseCase::filterPlayers(players, both, LeagueType::classic)),
              (std::vector<std::int64_t>{2}));
}

TEST(PlayersListSorting, ClassicRolesThenNames) {
    const std::vector<PlayersListPlayer> players{filteringPlayer(1, "Zeta", {R::A}), filteringPlayer(2, "Beta", {R::C}),
                                                 filteringPlayer(3, "Alfa", {R::D}), filteringPlayer(4, "Gamma", {R::P}),
                                                 filteringPlayer(5, "Alfa", {R::P}), filteringPlayer(6, "Nessuno", {})};
    EXPECT_EQ(filtered(players, {}), (std::vector<std::int64_t>{5, 4, 6, 3, 2, 1})) << "P, D, C, A; no classic role counts as P";
    EXPECT_EQ(filtered(players, {A::sort(C::name)}), (std::vector<std::int64_t>{5, 3, 2, 4, 6, 1}))
        << "same name: goalkeeper before defender";
    // Equal in name and role, so nothing separates them and they must keep their source order.
    const std::vector<PlayersListPlayer> twins{filteringPlayer(1, "Uno"), filteringPlayer(2, "Uno")};
    EXPECT_EQ(filtered(twins, {A::sort(C::name)}), (std::vector<std::int64_t>{1, 2})) << "stable";
}

TEST(PlayersListSorting, VelandraRanksWithTBeforeWAndUnrankedLast) {
    // The expected ranking, first to last. Each player's id is its role's index here, so the
    // sorted ids must count up from 0.
    const std::vector<R> order{R::Por, R::Dc, R::B, R::Dd, R::Ds, R::E, R::M, R::C, R::T, R::W, R::A, R::Pc};
    std::vector<PlayersListPlayer> players;
    players.push_back(filteringPlayer(100, "Zeta", {}, {}));
    players.push_back(filteringPlayer(101, "Alfa", {}, {R::Cs}));
    // Added from the last rank to the first, so the source order cannot pass for the sorted one.
    // The test comes before the decrement, which lets the unsigned index reach 0 and stop without
    // wrapping.
    for (std::size_t i = order.size(); i-- > 0;)
        players.push_back(filteringPlayer(static_cast<std::int64_t>(i), "N" + std::to_string(i), {}, {order[i]}));
    std::vector<std::int64_t> expected;
    for (std::size_t i = 0; i < order.size(); ++i) expected.push_back(static_cast<std::int64_t>(i));
    expected.push_back(101);
    expected.push_back(100);
    EXPECT_EQ(filtered(players, {}, LeagueType::velandra), expected) << "unranked last, by name";
}

TEST(PlayersListSorting, OwnersFirstByTeamThenTheRest) {
    // Everyone has a team in division A, so a sort that read the wrong division would see them all
    // as owned. An empty team leaves the player without an entry for B.
    auto owned = [](std::int64_t id, std::string name, std::vector<R> roles, std::string team) {
        auto p = filteringPlayer(id, std::move(name), std::move(roles));
        if (!team.empty()) p.fantaTeamName["B"] = std::move(team);
        p.fantaTeamName["A"] = "Altra divisione";
        return p;
    };
    const std::vector<PlayersListPlayer> players{owned(1, "Uno", {R::A}, ""), owned(2, "Due", {R::A}, "Zebre"),
                                                 owned(3, "Tre", {R::P}, "Aquile"), owned(4, "Quattro", {R::D}, "Zebre"),
                                                 owned(5, "Cinque", {R::P}, "")};
    // In division B, Aquile (3) comes before Zebre, whose defender (4) precedes its forward (2)
    // although "Due" sorts before "Quattro". The players without a team follow, also by role: 5,
    // then 1.
    EXPECT_EQ(filtered(players, {A::sort(C::team), A::division("B")}), (std::vector<std::int64_t>{3, 4, 2, 5, 1}));
}

TEST(PlayersListSorting, FiguresHighestFirstAndUndefinedMarksNeverFirst) {
    auto p1 = filteringPlayer(1, "Uno");
    p1.averageFantasyMark = 6;
    auto p2 = filteringPlayer(2, "Due");
    p2.averageFantasyMark = 7.5;
    auto p3 = filteringPlayer(3, "Tre");
    // NaN compares false with every number, so a bare less-than on the marks would give the sort
    // no consistent order.
    p3.averageFantasyMark = std::numeric_limits<double>::quiet_NaN();
    const auto byMark = filtered({p1, p2, p3}, {A::sort(C::averageFantasyMark)});
    ASSERT_EQ(byMark.size(), 3u) << "an undefined mark neither crashes nor drops a player";
    EXPECT_EQ(filtered({p1, p2}, {A::sort(C::averageFantasyMark)}), (std::vector<std::int64_t>{2, 1}));
    p1.teamName = "Verona";
    p2.teamName = "Atalanta";
    EXPECT_EQ(filtered({p1, p2}, {A::sort(C::championshipTeam)}), (std::vector<std::int64_t>{2, 1}));
    p1.currentQuotation = 30;
    // The source has player 2 first, so the sort itself must bring 30 ahead of 10. With this
    // sorting the range also tests the quotation, and both fit.
    EXPECT_EQ(filtered({p2, p1}, {A::sort(C::quotation), A::range({1, 100})}), (std::vector<std::int64_t>{1, 2}));
}

TEST(PlayersListSorting, ReleasedListsUseTheFilterDivisionsOwnList) {
    std::map<std::string, std::vector<PlayersListPlayer>> released{{"A", {filteringPlayer(1, "Uno")}},
                                                                   {"B", {filteringPlayer(2, "Due")}}};
    PlayersListFilterPlayersUseCase useCase;
    // The first argument, the general list, is empty, so player 2 can only come from the released
    // lists, under the model's division. A division without a list, such as "C", gives an empty
    // result.
    EXPECT_EQ(filteringIds(useCase.execute({}, released, PlayersListFilterModel({A::division("B")}, LeagueType::classic),
                                           PlayersListType::released)),
              (std::vector<std::int64_t>{2}));
    EXPECT_TRUE(
        useCase.execute({}, released, PlayersListFilterModel({A::division("C")}, LeagueType::classic), PlayersListType::released)
            .empty());
    // The default division "A" has no entry in an empty map either, and the result is again empty.
    EXPECT_TRUE(useCase.execute({}, {}, PlayersListFilterModel({}, LeagueType::classic), PlayersListType::released).empty());
}

} // namespace
} // namespace drovo::test
