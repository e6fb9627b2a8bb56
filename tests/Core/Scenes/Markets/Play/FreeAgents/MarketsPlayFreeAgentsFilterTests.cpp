// The free-agents filter engine: the bar's actions on the restrictions, the
// restrictions on the list, the order of the list, the search, and the
// repository's bounds, clubs and championships over a real database.
#include <gtest/gtest.h>

#include "Core/Persistence/Schemas/Competitions/RLM_Campionati.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Squadre.hpp"
#include "Core/Scenes/Markets/List/Records/MarketsSharedRecords.hpp"
#include "Core/Scenes/Markets/MarketsTestSupport.hpp"
#include "Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsFilter.hpp"

namespace drovo::test {
namespace {

using Action = MarketsPlayFreeAgentsFilterAction;
using Sorting = MarketsPlayFreeAgentsSortingCriteria;
using Role = MarketsPlayerRole;

// The tests fill this by position, so the order of the fields matters: the numbers after the roles
// are XEV, quotation, age and team. The defaults are equal for all, which leaves a tie on each
// value a test doesn't give.
struct Agent {
    std::int64_t id;
    std::string name;
    std::vector<PlayerRole> roles;
    std::int64_t xev = 10;
    std::int64_t quotation = 10;
    std::int64_t age = 25;
    std::int64_t team = 1;
    bool purchasable = true;
};

// Both role lists come from the same codes, so one record serves a classic and a velandra filter.
// The championship is ten times the team: team 2 plays in championship 20.
MarketsPlayGenericFreeAgent make(const Agent& a) {
    MarketsPlayGenericFreeAgent agent;
    agent.id = a.id;
    agent.playerName = a.name;
    agent.classicRoles = classicMarketsRoles(a.roles);
    agent.velandraRoles = velandraMarketsRoles(a.roles);
    agent.xevQuotation = a.xev;
    agent.currentQuotation = a.quotation;
    agent.age = a.age;
    agent.teamId = a.team;
    agent.championshipId = a.team * 10;
    agent.isPurchasable = a.purchasable;
    return agent;
}

std::vector<MarketsPlayGenericFreeAgent> agents(const std::vector<Agent>& list) {
    std::vector<MarketsPlayGenericFreeAgent> out;
    for (const auto& a : list) out.push_back(make(a));
    return out;
}

// Reduces a list to its names in order, so one comparison checks both who is kept and how they are
// sorted.
std::vector<std::string> names(const std::vector<MarketsPlayGenericFreeAgent>& players) {
    std::vector<std::string> out;
    for (const auto& p : players) out.push_back(p.playerName);
    return out;
}

// The filter bar's first batch.
std::vector<Action> firstBatch(Sorting sorting = Sorting::xevp) {
    // Apart from the sorting, these values hold nobody back: empty sets, the neutral age,
    // purchasable off and no search.
    return {Action::sort(sorting),
            Action::team({}),
            Action::championship({}),
            Action::role({}),
            Action::age(marketsPlayNeutralAge),
            Action::purchasable(false),
            Action::search(std::nullopt)};
}

// The values sit on the edges the cases probe. XEV 20 and 10 are the ends of the range 10 to 20,
// with 21 and 9 just outside; ages 23 and 24 lie on either side of the last age that restricts.
// One player can't be purchased, and teams 1 and 2 have two players each.
const std::vector<Agent> squad = {
    {1, "Young", {PlayerRole::D}, 30, 5, 19, 1},       {2, "Limit", {PlayerRole::C}, 20, 12, 23, 2},
    {3, "Old", {PlayerRole::A}, 10, 20, 31, 1, false}, {4, "Low", {PlayerRole::P}, 9, 25, 24, 3},
    {5, "High", {PlayerRole::A}, 21, 9, 28, 2},
};

// Each case runs on a new filter that has already taken the first batch, so its own actions change
// the state the bar starts from.
TEST(MarketsPlayFreeAgentsFilter, ActionsSetTheRestrictionsTheListPasses) {
    struct Case {
        const char* name;
        std::vector<Action> batch;
        std::vector<std::string> kept; // by XEV descending
    };
    // An action replaces the earlier restriction of its own kind and adds to those of other kinds.
    // Teams 1 and 2 leave Young, High, Limit and Old, then age 23 drops High at 28 and Old at 31.
    const std::vector<Case> cases = {
        {"first batch keeps everybody", {}, {"Young", "High", "Limit", "Old", "Low"}},
        {"age 23 keeps 23 and under", {Action::age(23)}, {"Young", "Limit"}},
        {"age 24 keeps older players too", {Action::age(24)}, {"Young", "High", "Limit", "Old", "Low"}},
        {"range keeps both ends", {Action::range({10, 20})}, {"Limit", "Old"}},
        {"teams are alternatives", {Action::team({1, 3})}, {"Young", "Old", "Low"}},
        {"an empty team set lifts the restriction",
         {Action::team({2}), Action::team({})},
         {"Young", "High", "Limit", "Old", "Low"}},
        {"championships", {Action::championship({20})}, {"High", "Limit"}},
        {"roles", {Action::role({Role::Attaccante, Role::Portiere})}, {"High", "Old", "Low"}},
        {"purchasable on, then off", {Action::purchasable(true)}, {"Young", "High", "Limit", "Low"}},
        {"purchasable off brings them back",
         {Action::purchasable(true), Action::purchasable(false)},
         {"Young", "High", "Limit", "Old", "Low"}},
        {"restrictions add up", {Action::team({1, 2}), Action::age(23)}, {"Young", "Limit"}},
        {"reset lifts every restriction",
         {Action::team({3}), Action::age(19), Action::reset()},
         {"Young", "High", "Limit", "Old", "Low"}},
    };
    for (const auto& c : cases) {
        MarketsPlayFreeAgentsFilter filter(LeagueType::classic, Sorting::xevp);
        filter.update(agents(squad));
        filter.apply(firstBatch());
        filter.apply(c.batch);
        EXPECT_EQ(names(filter.filteredPlayers()), c.kept) << c.name;
    }
}

TEST(MarketsPlayFreeAgentsFilter, TheFirstBatchLeavesOnlyTheNeutralAge) {
    MarketsPlayFreeAgentsFilter filter(LeagueType::classic, Sorting::xevp);
    filter.update(agents(squad));
    // Before any batch: the whole list in the default order.
    EXPECT_EQ(names(filter.filteredPlayers()), (std::vector<std::string>{"Young", "High", "Limit", "Old", "Low"}));
    filter.apply(firstBatch());
    // The empty sets, the purchasable switch and the missing search leave no criterion behind, but
    // the neutral age does. It is listed as 24 and still lets through Old, who is 31.
    ASSERT_EQ(filter.currentFilters().size(), 1u);
    EXPECT_EQ(filter.currentFilters()[0], MarketsPlayFreeAgentsFilterCriteria{MarketsPlayFreeAgentsFilterCriteria::Age{24}});
    EXPECT_EQ(filter.filteredPlayers().size(), squad.size());
}

// A range action doesn't say which value it bounds. The filter takes that from the sorting in
// force when the action is applied, so the order of actions within a batch matters.
TEST(MarketsPlayFreeAgentsFilter, TheRangeRestrictsTheValueTheListIsSortedBy) {
    using C = MarketsPlayFreeAgentsFilterCriteria;
    MarketsPlayFreeAgentsFilter filter(LeagueType::classic, Sorting::xevp);
    filter.update(agents(squad));
    filter.apply({Action::range({10, 20})});
    EXPECT_EQ(filter.currentFilters(), (std::vector<C>{C{C::Xevp{{10, 20}}}}));

    // Sorted by quotation: the quotation is restricted and the XEV range goes.
    filter.apply({Action::sort(Sorting::quotation), Action::range({10, 20})});
    EXPECT_EQ(filter.currentFilters(), (std::vector<C>{C{C::Quotation{{10, 20}}}}));
    // Quotations 20 and 12 are inside the range, highest first; 25, 9 and 5 are outside.
    EXPECT_EQ(names(filter.filteredPlayers()), (std::vector<std::string>{"Old", "Limit"}));

    // A later sorting leaves the criterion until a fresh range comes.
    filter.apply({Action::sort(Sorting::gamesPlayed)});
    EXPECT_EQ(filter.currentFilters(), (std::vector<C>{C{C::Quotation{{10, 20}}}}));
    // With the list sorted by games played, a new range falls on the XEV and replaces the one on
    // the quotation. From 5 to 9 it keeps Low at 9 and drops Old at 10.
    filter.apply({Action::range({5, 9})});
    EXPECT_EQ(filter.currentFilters(), (std::vector<C>{C{C::Xevp{{5, 9}}}}));
    EXPECT_EQ(names(filter.filteredPlayers()), (std::vector<std::string>{"Low"}));
}

TEST(MarketsPlayFreeAgentsFilter, ResetKeepsSearchAndSortingAndAReloadKeepsEverything) {
    MarketsPlayFreeAgentsFilter filter(LeagueType::classic, Sorting::xevp);
    filter.update(agents(squad));
    // The reset stands last, so it meets a sorting, a search and a team set in the same batch.
    // Only the team goes.
    filter.apply({Action::sort(Sorting::quotation), Action::search("l"), Action::team({2}), Action::reset()});
    EXPECT_TRUE(filter.currentFilters().empty());
    EXPECT_EQ(filter.currentSorting(), Sorting::quotation);
    EXPECT_EQ(filter.defaultSorting(), Sorting::xevp);
    EXPECT_EQ(filter.searchText(), std::optional<std::string>("l"));

    filter.apply({Action::age(23)});
    // The new records pass through the age, sorting and search already set. Lapo, 30, is over the
    // age limit; Lino comes before Pablo by quotation, 40 against 30, and both names hold an l.
    filter.update(agents({{7, "Lino", {PlayerRole::D}, 1, 40, 20},
                          {8, "Lapo", {PlayerRole::D}, 1, 50, 30},
                          {9, "Pablo", {PlayerRole::D}, 1, 30, 22}}));
    EXPECT_EQ(names(filter.filteredPlayers()), (std::vector<std::string>{"Lino", "Pablo"}));
    EXPECT_EQ(names(filter.searchedPlayers()), (std::vector<std::string>{"Lino", "Pablo"}));
}

TEST(MarketsPlayFreeAgentsFilter, VelandraRolesReadTheirMidfieldCodesAsOne) {
    MarketsPlayFreeAgentsFilter filter(LeagueType::velandra, Sorting::xevp);
    filter.update(agents(
        {{1, "Cesare", {PlayerRole::Cs}}, {2, "Carlo", {PlayerRole::C}}, {3, "Dino", {PlayerRole::Dc}}, {4, "Nessuno", {}}}));
    // Role C also matches the code Cs. Both players have the default XEV and rank as the same
    // role, so the names put Carlo before Cesare.
    filter.apply({Action::role({Role::C})});
    EXPECT_EQ(names(filter.filteredPlayers()), (std::vector<std::string>{"Carlo", "Cesare"}));
    using C = MarketsPlayFreeAgentsFilterCriteria;
    // The criterion's kind follows the league type the filter was made with: the same role action
    // gives velandra roles here.
    EXPECT_EQ(filter.currentFilters(), (std::vector<C>{C{C::VelandraRoles{{Role::C}}}}));
    // A player without roles is dropped by any role restriction and kept without one.
    filter.apply({Action::role({Role::Dc, Role::C})});
    EXPECT_EQ(filter.filteredPlayers().size(), 3u);
    filter.apply({Action::role({})});
    EXPECT_EQ(filter.filteredPlayers().size(), 4u);
}

TEST(MarketsPlayFreeAgentsFilter, OrderIsValueThenRoleFurtherDownThenName) {
    MarketsPlayFreeAgentsFilter classic(LeagueType::classic, Sorting::xevp);
    // Caro leads on XEV alone, 11 against 10. The other seven tie, so role decides, then name:
    // alfa follows Zeta because small letters have higher code points than capitals.
    classic.update(agents({{1, "Portiere", {PlayerRole::P}, 10},
                           {2, "Verdi", {PlayerRole::A}, 10},
                           {3, "alfa", {PlayerRole::A}, 10},
                           {4, "Rossi", {PlayerRole::A}, 10},
                           {5, "Zeta", {PlayerRole::A}, 10},
                           {6, "Senza", {}, 10},
                           {7, "Difensore", {PlayerRole::D}, 10},
                           {8, "Caro", {PlayerRole::C}, 11}}));
    // Attackers before defenders before goalkeepers, no role last; names by code points.
    EXPECT_EQ(names(classic.filteredPlayers()),
              (std::vector<std::string>{"Caro", "Rossi", "Verdi", "Zeta", "alfa", "Difensore", "Portiere", "Senza"}));

    // Velandra: B before A before Por.
    MarketsPlayFreeAgentsFilter velandra(LeagueType::velandra, Sorting::xevp);
    // All three have the default XEV, and by name Att would come first, so the expected order can
    // come only from the roles.
    velandra.update(agents({{1, "Por", {PlayerRole::Por}}, {2, "Att", {PlayerRole::A}}, {3, "Bra", {PlayerRole::B}}}));
    EXPECT_EQ(names(velandra.filteredPlayers()), (std::vector<std::string>{"Bra", "Att", "Por"}));

    // A composed and a decomposed é are one name.
    MarketsPlayFreeAgentsFilter composed(LeagueType::classic, Sorting::xevp);
    composed.update(agents({{1, "Jos\xc3\xa9 B", {PlayerRole::A}}, {2, "Jose\xcc\x81 A", {PlayerRole::A}}}));
    EXPECT_EQ(composed.filteredPlayers()[0].id, 2);
}

// Each criterion sorts from the highest value down. The records are set so that the orders differ
// and a wrong field shows, except that games played and availability agree.
TEST(MarketsPlayFreeAgentsFilter, EverySortingCriterionAndAMissingIndex) {
    auto records = agents({{1, "A", {PlayerRole::A}, 5, 50}, {2, "B", {PlayerRole::A}, 50, 5}, {3, "C", {PlayerRole::A}, 1, 1}});
    records[0].averageFantasyMark = 6.5;
    records[1].averageFantasyMark = 7.25;
    // NaN compares false with every number, so a plain comparison would give a sort no valid
    // order. The expected list puts this player last.
    records[2].averageFantasyMark = std::nan("");
    records[0].playedGames = 3;
    records[1].playedGames = 2;
    records[2].playedGames = 9;
    records[0].availabilityIndex = 0;
    // The second record is left without an index on purpose; the last case below relies on it.
    records[2].availabilityIndex = 4;
    struct Case {
        Sorting sorting;
        std::vector<std::string> order;
    };
    for (const auto& c : std::vector<Case>{{Sorting::xevp, {"B", "A", "C"}},
                                           {Sorting::quotation, {"A", "B", "C"}},
                                           {Sorting::averageFantasyMark, {"B", "A", "C"}},
                                           {Sorting::gamesPlayed, {"C", "A", "B"}},
                                           // B has none: 0, like A, so the name decides.
                                           {Sorting::availabilityIndex, {"C", "A", "B"}}}) {
        // A new filter for each criterion starts from the XEV order, so no case inherits the
        // sorting of the one before.
        MarketsPlayFreeAgentsFilter filter(LeagueType::classic, Sorting::xevp);
        filter.update(records);
        filter.apply({Action::sort(c.sorting)});
        EXPECT_EQ(names(filter.filteredPlayers()), c.order) << static_cast<int>(c.sorting);
    }
}

TEST(MarketsPlayFreeAgentsFilter, SearchLowerCasesBothSidesWithoutTrimming) {
    MarketsPlayFreeAgentsFilter filter(LeagueType::classic, Sorting::xevp);
    // The falling XEV values 3, 2 and 1 fix the order in which matches are expected.
    filter.update(
        agents({{1, "Rossi", {PlayerRole::A}, 3}, {2, "Àlvaro", {PlayerRole::A}, 2}, {3, "Verdi", {PlayerRole::A}, 1}}));
    // The text may stand anywhere in the name, as "i" does in Rossi and Verdi. Lower-casing
    // reaches accented letters, so "àl" finds Àlvaro, and the trailing space in "Rossi " counts as
    // part of the text.
    struct Case {
        std::optional<std::string> text;
        std::vector<std::string> found;
    };
    for (const auto& c : std::vector<Case>{{"ROS", {"Rossi"}},
                                           {"Rossi ", {}},
                                           {"", {"Rossi", "Àlvaro", "Verdi"}},
                                           {std::nullopt, {"Rossi", "Àlvaro", "Verdi"}},
                                           {"àl", {"Àlvaro"}},
                                           {"al", {}}, // no accent folding
                                           {"i", {"Rossi", "Verdi"}}}) {
        // The cases share one filter: each search replaces the one before, and both an empty text
        // and nullopt bring everybody back.
        filter.apply({Action::search(c.text)});
        EXPECT_EQ(names(filter.searchedPlayers()), c.found) << c.text.value_or("<none>");
        EXPECT_EQ(filter.filteredPlayers().size(), 3u); // searching filters nothing
    }
    // The text is passed in here. The search still set from the last case is "i", which finds
    // Rossi too, yet only Verdi is returned.
    EXPECT_EQ(names(filter.filterBySearchText("ver")), (std::vector<std::string>{"Verdi"}));
}

// Gives these tests a suite name of their own on top of the store fixture.
class MarketsPlayFreeAgentsFilterRepositoryTest : public MarketsStoreTest {};

TEST_F(MarketsPlayFreeAgentsFilterRepositoryTest, BoundsClubsAndChampionshipsFromTheStore) {
    // One repository serves the whole test, before and after the rows are saved, so its answers
    // must follow the store and not be fixed when it is made.
    RealmMarketsPlayFreeAgentsFilterRepository repository;
    // With no players stored the bounds fall back to fixed ranges, while the lists of clubs and
    // championships are just empty.
    EXPECT_EQ(repository.xevpBounds(), (PlayersListFilterRange{1, 1000}));
    EXPECT_EQ(repository.quotationBounds(), (PlayersListFilterRange{1, 100}));
    EXPECT_TRUE(repository.championshipTeams().empty());
    EXPECT_TRUE(repository.championships().empty());

    logIn(7);
    storePlayer(1, "Uno", "A", 12);
    storePlayer(2, "Due", "D", 40);
    storePlayer(3, "Tre", "P", 3);
    storePlayer(4, "Ceduto", "C", 90, "", 1); // no longer listed
    // The listed players' quotations are 12, 40 and 3, and Ceduto's 90 doesn't widen the range.
    // The second quotations, one higher, would have given 4 to 41.
    EXPECT_EQ(repository.quotationBounds(), (PlayersListFilterRange{3, 40}));
    const auto xev = repository.xevpBounds();
    // storePlayer sets no XEV, so only the shape of the range is checked: it starts at 1 or above
    // and isn't reversed.
    EXPECT_GE(xev.min, 1);
    EXPECT_LE(xev.min, xev.max);

    for (auto [id, name] : std::vector<std::pair<int, const char*>>{{5, "Velari"}, {2, "Astori"}}) {
        auto club = std::make_shared<RLM_Squadre>();
        club->id_s = id;
        club->s = name;
        // The image address is built from the name, so each club can be checked below without
        // knowing which comes first.
        club->img = std::string("https://img/") + name;
        RealmManager::shared().saveObject(club);
    }
    auto championship = std::make_shared<RLM_Campionati>();
    championship->id_camp = 8;
    championship->camp = "Serie A";
    championship->sigla = "SA";
    championship->logo = "https://img/sa";
    RealmManager::shared().saveObject(championship);

    const auto clubs = repository.championshipTeams();
    // This must be fatal: the next line indexes both clubs, and with fewer it would read past the
    // end.
    ASSERT_EQ(clubs.size(), 2u);
    // The ids are compared as a set because the test doesn't fix the order of the clubs.
    std::set<std::int64_t> ids{clubs[0].id, clubs[1].id};
    EXPECT_EQ(ids, (std::set<std::int64_t>{2, 5}));
    for (const auto& club : clubs) EXPECT_EQ(club.logoURL, "https://img/" + club.name);
    const auto championships = repository.championships();
    ASSERT_EQ(championships.size(), 1u);
    EXPECT_EQ(championships[0].id, 8);
    // The name shown is the short code SA, not the full name stored in camp.
    EXPECT_EQ(championships[0].name, "SA");
    EXPECT_EQ(championships[0].logoURL, "https://img/sa");
}

} // namespace
} // namespace drovo::test
