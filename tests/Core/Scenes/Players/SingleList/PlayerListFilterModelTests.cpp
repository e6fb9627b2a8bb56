// The single-list screen's filter state over a real database file: the five
// rows, the active count, filtering, the sorts and the copies.
#include <gtest/gtest.h>

#include "Core/Persistence/Schemas/Players/RLM_Calciatori.hpp"
#include "Core/Scenes/Players/PlayersTestSupport.hpp"
#include "Core/Scenes/Players/SingleList/PlayerListFilterModel.hpp"

namespace drovo::test {
namespace {

using Type = PlayerListFilterCellType;
using Sort = PlayerListFilterModel::SortType;

// The helpers here read players back from the database and reach into the model's rows, so the
// tests work on the same objects that the model filters with.
class PlayerListFilterModelTest : public PlayersTest {
protected:
    static std::vector<std::shared_ptr<RLM_Calciatori>> stored() {
        return RealmManager::shared().realm()->objects<RLM_Calciatori>().toVector();
    }
    // Order is preserved, so comparing ids checks the sort as well as the selection.
    static std::vector<std::int64_t> ids(const std::vector<std::shared_ptr<RLM_Calciatori>>& players) {
        std::vector<std::int64_t> out;
        for (const auto& p : players) out.push_back(p->id());
        return out;
    }
    // Finds the row of the given kind and casts the half of it that T belongs to. The choice is
    // made at compile time, because range and collection models hang off different pointers. The
    // result shares ownership with the model, so toggling it changes the model's own filter; it is
    // null when the row is missing or holds another class.
    template <class T>
    static std::shared_ptr<T> sub(const PlayerListFilterModel& model, Type type) {
        for (const auto& cell : model.dataModel)
            if (cell->type == type) {
                if constexpr (std::is_base_of_v<PlayerListFilterCellRangeModel, T>)
                    return std::dynamic_pointer_cast<T>(cell->rangeModel);
                else return std::dynamic_pointer_cast<T>(cell->collectionModel);
            }
        return nullptr;
    }
};

// The kept players are 3 (P), 4 (D), 8 and 1 (both C, Bravo before Cento) and 2 (A). A quotation
// of 60 is still in range and 61 is not. Player 4 has "D;C" and is placed by D. The clubs are
// stored before the model is built, and their abbreviations come out alphabetically although Roma
// was stored first.
TEST_F(PlayerListFilterModelTest, AFreshModelKeepsPlayersWithARoleAndAQuotationInRangeGoalkeepersFirst) {
    storeClub(1, "Roma", "ROM");
    storeClub(2, "Juventus", "JUV");
    storePlayers({{.id = 1, .name = "Cento", .classicRoles = "C", .quotation = 10},
                  {.id = 2, .name = "Attacco", .classicRoles = "A", .quotation = 60},
                  {.id = 3, .name = "Portiere", .classicRoles = "P", .quotation = 1},
                  {.id = 4, .name = "Difesa", .classicRoles = "D;C", .quotation = 20},
                  {.id = 5, .name = "Caro", .classicRoles = "C", .quotation = 61},
                  {.id = 6, .name = "Gratis", .classicRoles = "C", .quotation = 0},
                  {.id = 7, .name = "Senza", .classicRoles = "", .quotation = 10},
                  {.id = 8, .name = "Bravo", .classicRoles = "C", .quotation = 10}});
    PlayerListFilterModel model;
    ASSERT_EQ(model.dataModel.size(), 5u);
    std::vector<Type> kinds;
    for (const auto& cell : model.dataModel) {
        kinds.push_back(cell->type);
        EXPECT_TRUE(cell->isHidden);
    }
    EXPECT_EQ(kinds, (std::vector<Type>{Type::teams, Type::playerValue, Type::roles, Type::availability, Type::age}));
    EXPECT_EQ(sub<PlayerListFilterTeamModel>(model, Type::teams)->teams, (std::vector<std::string>{"JUV", "ROM"}));
    EXPECT_EQ(model.activeFiltersCount(), 0);
    EXPECT_EQ(ids(model.filter(stored())), (std::vector<std::int64_t>{3, 4, 8, 1, 2}))
        << "P, D, C (by name), A; no role, 0 and 61 left out";
}

TEST_F(PlayerListFilterModelTest, SearchIgnoresCaseAnywhereInTheName) {
    storePlayers({{.id = 1, .name = "bernardeschi"}, {.id = 2, .name = "Rossi"}});
    PlayerListFilterModel model;
    model.searchedText = "NARD";
    EXPECT_EQ(ids(model.filter(stored())), (std::vector<std::int64_t>{1}));
}

// Players 1 and 2 are held by teams in division "A", the user's own, so they count as taken;
// player 3 is held in "B" and stays free for this user.
TEST_F(PlayerListFilterModelTest, OnlyFreePlayersHidesTheRostersOfTheUsersDivision) {
    storePlayers({{.id = 1, .name = "Uno"}, {.id = 2, .name = "Due"}, {.id = 3, .name = "Tre"}});
    storeOptions(false, false);
    storeTeam(50, "Nostra", "A", {1});
    storeTeam(51, "Altra", "A", {2});
    storeTeam(52, "Lontana", "B", {3});
    setOwnTeam(50);
    // Built after the teams and the login are stored, because the taken players are already known
    // on the fresh model.
    PlayerListFilterModel model;
    EXPECT_EQ(model.notAvailablePlayers, (std::set<std::int64_t>{1, 2}));
    auto availability = sub<PlayerListFilterAvailabilityModel>(model, Type::availability);
    EXPECT_EQ(availability->valueText().string, "COMPLETA");
    availability->toggle(0);
    EXPECT_EQ(availability->valueText().string, "SVINCOLATI");
    EXPECT_EQ(model.activeFiltersCount(), 1);
    EXPECT_EQ(ids(model.filter(stored())), (std::vector<std::int64_t>{3}));
    // A value of true stands for held players, so the filter turns round and keeps 1 and 2, with
    // Due ahead of Uno.
    availability->selectedAvailabilities = {true};
    EXPECT_EQ(ids(model.filter(stored())), (std::vector<std::int64_t>{2, 1})) << "held only, by name";
}

// The limit is inclusive: 23 keeps the ages 23 and 19 and drops 24. The value 31 is the slider's
// "no limit" position, so setting it makes the filter inactive again.
TEST_F(PlayerListFilterModelTest, AnAgeLimitKeepsThatAgeAndYoungerUntilBackAtThirtyOne) {
    storePlayers({{.id = 1, .name = "A", .age = 23}, {.id = 2, .name = "B", .age = 24}, {.id = 3, .name = "C", .age = 19}});
    PlayerListFilterModel model;
    auto age = sub<PlayerListFilterAgeModel>(model, Type::age);
    EXPECT_EQ(age->valueText().string, "TUTTI");
    EXPECT_FALSE(age->isActive());
    // The limit lives in currentMinValue although it acts as the highest age allowed.
    age->currentMinValue = 23;
    EXPECT_EQ(age->valueText().string, "Under  23");
    EXPECT_EQ(model.activeFiltersCount(), 1);
    EXPECT_EQ(ids(model.filter(stored())), (std::vector<std::int64_t>{1, 3}));
    age->currentMinValue = 31;
    EXPECT_EQ(model.activeFiltersCount(), 0);
    EXPECT_EQ(ids(model.filter(stored())).size(), 3u);
}

// Changes are made on the copy, then both models filter the same stored players. A copy that
// shared its row models would alter the original's count and result.
TEST_F(PlayerListFilterModelTest, ACopyChangesNothingOfItsOriginal) {
    storeClub(1, "Roma", "ROM");
    storeClub(2, "Juventus", "JUV");
    storePlayers({{.id = 1, .name = "Uno", .abbreviation = "ROM"}, {.id = 2, .name = "Due", .abbreviation = "JUV"}});
    PlayerListFilterModel model;
    model.dataModel[0]->isHidden = false;
    auto copy = model.copy();
    EXPECT_TRUE(copy->dataModel[0]->isHidden) << "copied rows are collapsed";
    copy->searchedText = "Uno";
    sub<PlayerListFilterTeamModel>(*copy, Type::teams)->toggle(0);
    sub<PlayerListFilterAgeModel>(*copy, Type::age)->currentMinValue = 12;
    // The two are the club and the age; the searched text is not counted as an active filter.
    EXPECT_EQ(copy->activeFiltersCount(), 2);
    EXPECT_EQ(model.activeFiltersCount(), 0);
    EXPECT_EQ(ids(model.filter(stored())), (std::vector<std::int64_t>{2, 1}));
    EXPECT_TRUE(ids(copy->filter(stored())).empty());
    // Row 4 is the age row, and 31 lifts its limit. The list stays empty, which shows that club
    // and name together already exclude both players.
    copy->dataModel[4]->rangeModel->currentMinValue = 31;
    EXPECT_EQ(ids(copy->filter(stored())), (std::vector<std::int64_t>{}))
        << "JUV alone selected and the name \"Uno\" is a ROM player";
}

// Descending is the everyday order here: low quotation first, goalkeepers first, names from A to
// Z. Ties go by name from A to Z in both directions for quotation, role and mark, so Aldo (2)
// precedes Bruno (1) either way at quotation 12.
TEST_F(PlayerListFilterModelTest, SortsByEachKeyInBothDirections) {
    storePlayers({{.id = 1, .name = "Bruno", .classicRoles = "C", .quotation = 12, .abbreviation = "ROM", .fantasyMark = 6.5},
                  {.id = 2, .name = "Aldo", .classicRoles = "C", .quotation = 12, .abbreviation = "JUV", .fantasyMark = 7},
                  {.id = 3, .name = "Carlo", .classicRoles = "P", .quotation = 5, .abbreviation = "ROM", .fantasyMark = 6.5},
                  {.id = 4, .name = "Dario", .classicRoles = "A", .quotation = 30, .abbreviation = "JUV", .fantasyMark = 5}});
    PlayerListFilterModel model;
    // One model serves all the checks, so type and direction are both set on each call and nothing
    // carries over from the one before.
    auto order = [&](Sort type, SortOrder direction) {
        model.sortType = type;
        model.sortOrder = direction;
        return ids(model.filter(stored()));
    };
    using V = std::vector<std::int64_t>;
    EXPECT_EQ(order(Sort::rate, SortOrder::descending), (V{3, 2, 1, 4})) << "cheapest first, equal ones by name";
    EXPECT_EQ(order(Sort::rate, SortOrder::ascending), (V{4, 2, 1, 3}));
    EXPECT_EQ(order(Sort::role, SortOrder::ascending), (V{4, 2, 1, 3}));
    EXPECT_EQ(order(Sort::player, SortOrder::descending), (V{2, 1, 3, 4}));
    EXPECT_EQ(order(Sort::player, SortOrder::ascending), (V{4, 3, 1, 2}));
    EXPECT_EQ(order(Sort::team, SortOrder::descending), (V{2, 4, 3, 1})) << "JUV C before A; ROM P before C";
    // Reversing turns the clubs round but not the players inside them: ROM comes first, yet still
    // P before C, and JUV still C before A.
    EXPECT_EQ(order(Sort::team, SortOrder::ascending), (V{3, 1, 2, 4}));
    EXPECT_EQ(order(Sort::fantavote, SortOrder::descending), (V{4, 1, 3, 2}));
    EXPECT_EQ(order(Sort::fantavote, SortOrder::ascending), (V{2, 1, 3, 4}));
}

// Player 5 has a classic quotation of 5 but a Velandra one of 70, and is left out, so the range is
// checked against the Velandra figure. The default order puts the highest role rank first, which
// places the goalkeeper last, unlike in a classic league.
TEST_F(PlayerListFilterModelTest, VelandraLeaguesUseTheirRolesRanksAndQuotations) {
    storePlayers({{.id = 1, .name = "Por", .velandraRoles = "Por", .velandraQuotation = 5},
                  {.id = 2, .name = "Pc", .velandraRoles = "Pc", .velandraQuotation = 5},
                  {.id = 3, .name = "W", .velandraRoles = "W", .velandraQuotation = 5},
                  {.id = 4, .name = "T", .velandraRoles = "T", .velandraQuotation = 5},
                  {.id = 5, .name = "Caro", .velandraRoles = "M", .quotation = 5, .velandraQuotation = 70}});
    PlayerListFilterModel model(LeagueType::velandra);
    auto roles = sub<PlayerListFilterRolesModel>(model, Type::roles);
    EXPECT_EQ(roles->numberOfItems(), 12u);
    EXPECT_EQ(ids(model.filter(stored())), (std::vector<std::int64_t>{2, 3, 4, 1})) << "Pc first, W (9) above T (8)";
    model.sortOrder = SortOrder::ascending;
    EXPECT_EQ(ids(model.filter(stored())), (std::vector<std::int64_t>{1, 4, 3, 2}));
    // Item 0 of the twelve roles is "Por"; selecting it alone leaves the one goalkeeper.
    roles->toggle(0);
    EXPECT_EQ(roles->valueText().string, "Por");
    EXPECT_EQ(ids(model.filter(stored())), (std::vector<std::int64_t>{1}));
}

// Titles are sorted, so {"ROM", "JUV", "INT"} becomes INT, JUV, ROM and index 1 is JUV. "All" is
// the state without a selection: no single chip reports itself selected then, and removing the
// last chosen club leads back to it.
TEST_F(PlayerListFilterModelTest, ClubChipsSelectOneThenAllAgain) {
    PlayerListFilterTeamModel teams(ChampionshipType::italian, {"ROM", "JUV", "INT"});
    EXPECT_TRUE(teams.isAllSelected());
    EXPECT_EQ(teams.valueText().string, "TUTTE");
    EXPECT_EQ(teams.title(0), "INT");
    for (std::size_t i = 0; i < 3; ++i) EXPECT_FALSE(teams.isSelected(i));
    teams.toggle(1);
    EXPECT_EQ(teams.selectedTeams, (std::set<std::string>{"JUV"}));
    EXPECT_TRUE(teams.isSelected(1));
    // Taken while JUV is the sole choice; ROM is added to the original afterwards, so a shared set
    // would show up in the copy's text.
    auto copy = teams.copy();
    teams.toggle(2);
    EXPECT_EQ(teams.valueText().string, "JUV, ROM");
    EXPECT_EQ(copy->valueText().string, "JUV") << "the copy keeps its own selection";
    teams.toggle(1);
    teams.toggle(2);
    EXPECT_TRUE(teams.isAllSelected()) << "emptied, all again";
    EXPECT_EQ(teams.title().string, "SQUADRA  ");
}

} // namespace
} // namespace drovo::test
