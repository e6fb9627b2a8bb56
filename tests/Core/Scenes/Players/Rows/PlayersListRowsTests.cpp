// The rows of the players list, the role badge models and the small use
// cases of the filter bar, over a real database file.
#include "Core/Scenes/Players/PlayersTestSupport.hpp"
#include "Core/Scenes/Shared/PlayersFilter/PlayersFilterRecords.hpp"

#include "Core/Persistence/Repositories/ChampionshipRealmRepository.hpp"
#include "Core/Persistence/Repositories/LeagueRealmRepository.hpp"
#include "Core/Persistence/Repositories/OptionsRealmRepository.hpp"
#include "Core/Persistence/Repositories/TeamRealmRepository.hpp"
#include "Core/Scenes/Players/List/PlayersListUseCases.hpp"
#include "Core/Scenes/Players/Rows/PlayersListCellViewModel.hpp"
#include "Core/Scenes/Shared/Players/PlayerRepository.hpp"
#include "Core/Scenes/Shared/Players/RolesViewModel.hpp"

namespace drovo::test {
namespace {

using C = PlayersListSortingCriteria;

// Rows are built by the real use case on top of the real repositories, so what a test stores
// beforehand decides the owner, the badges and the under label.
class PlayersListRows : public PlayersTest {
protected:
    // One classic role against two Velandra roles makes the two league types show different badge
    // counts. Quotation 13 and XEVp 140 differ so that the second figure reveals its source.
    static PlayersListPlayer rowPlayer(std::int64_t age, double mark) {
        PlayersListPlayer p;
        p.id = 4;
        p.name = "Quattro";
        p.teamName = "Roma";
        p.age = age;
        p.averageFantasyMark = mark;
        p.currentQuotation = 13;
        p.xevQuotation = 140;
        p.classicRoles = {PlayerRole::D};
        p.velandraRoles = {PlayerRole::Dc, PlayerRole::B};
        // Ownership is keyed by division: there is an owner for "A" and none for another letter.
        p.fantaTeamName["A"] = "Alfa";
        p.fantaTeamId["A"] = 2;
        return p;
    }
    // Each call makes a new use case and reads the options and league as stored at that moment, so
    // storeOptions and storeLeague have to come first.
    static std::vector<PlayersListCellViewModel> rows(const std::vector<PlayersListPlayer>& players,
                                                      const PlayersListFilterModel& filter, PlayersListType type) {
        PlayersListGetCellViewModelsUseCase useCase(std::make_shared<LeagueRealmRepository>(),
                                                    std::make_shared<OptionsRealmRepository>(),
                                                    std::make_shared<ChampionshipRealmRepository>());
        return useCase.execute(players, filter, type);
    }
    // The filter says classic even in the Velandra test below, which shows that the badge count
    // follows the stored league and not this argument.
    static PlayersListFilterModel sortedBy(C criterion) {
        return PlayersListFilterModel({PlayersListFilterAction::sort(criterion)}, LeagueType::classic);
    }
};

// Covers how one row's texts and hidden flags come from the player, the sorting, the list type and
// the stored options. Each expectation rebuilds the row with one input changed, so a failure
// points to that input.
TEST_F(PlayersListRows, MarksSecondFigureOwnerAndUnderBadge) {
    storeOptions(false, false, 1000, 21);
    storeLeague();
    struct Case {
        double mark;
        const char* text;
    };
    // Marks lose needless decimals: 6.0 is written "6", whereas 6.25 keeps both digits. A mark of
    // 0 is shown as "0" and not left out.
    for (const auto& c : {Case{6.0, "6"}, Case{6.5, "6.5"}, Case{6.25, "6.25"}, Case{0, "0"}})
        EXPECT_EQ(rows({rowPlayer(25, c.mark)}, sortedBy(C::role), PlayersListType::all).at(0).averageFantasyMark, c.text);

    // The age limit is inclusive: with a limit of 21, age 21 gets the "U21" badge and age 22 gets
    // none.
    const auto byRole = rows({rowPlayer(21, 6)}, sortedBy(C::role), PlayersListType::all).at(0);
    EXPECT_EQ(byRole.secondStatistics, "140") << "the XEVp unless sorted by quotation";
    EXPECT_EQ(rows({rowPlayer(21, 6)}, sortedBy(C::quotation), PlayersListType::all).at(0).secondStatistics, "13");
    EXPECT_EQ(byRole.fantaTeamName, "Alfa");
    EXPECT_FALSE(byRole.isFantaTeamContainerHidden);
    ASSERT_TRUE(byRole.underViewModel) << "a player of 21 under a limit of 21";
    EXPECT_EQ(byRole.underViewModel->text, "U21");
    EXPECT_FALSE(rows({rowPlayer(22, 6)}, sortedBy(C::role), PlayersListType::all).at(0).underViewModel) << "22 is over";
    EXPECT_TRUE(byRole.isChampionshipLogoHidden);
    EXPECT_FALSE(byRole.championshipLogoURL);
    EXPECT_EQ(byRole.playerViewModel.id, 4);
    EXPECT_EQ(byRole.playerViewModel.isSecondRoleContainerHidden, true) << "one badge in a classic league";

    const auto released = rows({rowPlayer(25, 6)}, sortedBy(C::role), PlayersListType::released).at(0);
    EXPECT_TRUE(released.isFantaTeamContainerHidden) << "the released list shows no owner";
    EXPECT_FALSE(released.fantaTeamName);
    auto otherDivision = sortedBy(C::role);
    // The sample player has an owner in division "A" alone, so looking at "B" finds no team and
    // the container is hidden.
    otherDivision.division = "B";
    EXPECT_TRUE(rows({rowPlayer(25, 6)}, otherDivision, PlayersListType::all).at(0).isFantaTeamContainerHidden);
}

// Two separate rules meet here. Shared players hide the owner although the player has one in
// division "A", and a limit of 0 removes the under badge even at the age of 18.
TEST_F(PlayersListRows, SharedPlayersAndNoLimitShowNeitherOwnerNorBadge) {
    storeOptions(true, false, 1000, 0);
    storeLeague(true);
    const auto row = rows({rowPlayer(18, 6)}, sortedBy(C::role), PlayersListType::all).at(0);
    EXPECT_TRUE(row.isFantaTeamContainerHidden);
    EXPECT_FALSE(row.underViewModel) << "a limit of 0 is no limit";
    EXPECT_FALSE(row.playerViewModel.isSecondRoleContainerHidden) << "Velandra leagues show up to three badges";
}

// Shared players take XEVp and the fantasy team out of the offer, so the full list goes from seven
// criteria to five. The released list has six without options and also five with shared players.
// The same use case object gives both answers, so the options are read on each execute and not
// kept from construction.
TEST_F(PlayersListRows, CriteriaOfferedFollowTheOptionsAndTheList) {
    PlayersListFilterGetSortingCriteriaUseCase useCase(std::make_shared<OptionsRealmRepository>());
    EXPECT_EQ(useCase.execute(PlayersListType::all),
              (std::vector<C>{C::role, C::name, C::averageFantasyMark, C::quotation, C::xevp, C::championshipTeam, C::team}))
        << "no options: seven on the all list";
    EXPECT_EQ(useCase.execute(PlayersListType::released).size(), 6u);
    storeOptions(true, false);
    EXPECT_EQ(useCase.execute(PlayersListType::all),
              (std::vector<C>{C::role, C::name, C::averageFantasyMark, C::quotation, C::championshipTeam}));
    EXPECT_EQ(useCase.execute(PlayersListType::released).size(), 5u);
}

// With no stored players the ranges fall back to 1 to 100 for quotations and 1 to 1000 for XEVp,
// so the sliders still have bounds. Once players exist the bounds are their lowest and highest
// values: quotations 4 and 45 give {4, 45}.
TEST_F(PlayersListRows, RangesSpanTheStoredPlayers) {
    auto players = std::make_shared<PlayerRealmRepository>();
    EXPECT_EQ(PlayersListFilterGetQuotationRangeUseCase(players).execute(), (PlayersListFilterRange{1, 100}));
    EXPECT_EQ(PlayersListFilterGetXEVpRangeUseCase(players).execute(), (PlayersListFilterRange{1, 1000}));
    storePlayers({{.id = 1, .name = "Uno", .quotation = 4, .xev = 30}, {.id = 2, .name = "Due", .quotation = 45, .xev = 320}});
    EXPECT_EQ(PlayersListFilterGetQuotationRangeUseCase(players).execute(), (PlayersListFilterRange{4, 45}));
    EXPECT_EQ(PlayersListFilterGetXEVpRangeUseCase(players).execute(), (PlayersListFilterRange{30, 320}));
}

// The first flag stands for an empty list and the second for a search without results. When both
// are true the first decides the text; when neither is, the placeholder is hidden.
TEST_F(PlayersListRows, EmptyListWinsOverNoResults) {
    PlayersListGetEmptyViewModelUseCase useCase;
    EXPECT_EQ(useCase.execute(true, true).text, "players_list.no_players_available");
    EXPECT_EQ(useCase.execute(true, false).imageName, "markets_placeholder_rows");
    EXPECT_EQ(useCase.execute(false, true).imageName, "markets_placeholder_search");
    EXPECT_TRUE(useCase.execute(false, false).isHidden);
}

// Follows the sections through three stored states. With no league there are classic roles and no
// division; a Velandra league with teams adds the division and swaps the role section; shared
// players take the division away again. The user's division falls back to "A" until the login
// points to a stored team.
TEST_F(PlayersListRows, FilterSectionsAndTheUsersDivision) {
    using F = PlayersListFilters;
    PlayersListFilterGetFiltersUseCase filters(std::make_shared<OptionsRealmRepository>(),
                                               std::make_shared<LeagueRealmRepository>());
    EXPECT_EQ(filters.execute(), (std::vector<F>{F::teams, F::classicRoles, F::range, F::age})) << "no league stored";
    PlayersListFilterGetCurrentTeamDivisionUseCase division(std::make_shared<TeamRealmRepository>());
    EXPECT_EQ(division.execute(), "A") << "no team of the user";
    storeTeam(1, "Alfa", "A", {});
    storeTeam(2, "Beta", "B", {});
    storeLeague(true);
    // The login is moved to team 2 after that team is stored, which is why the division changes
    // from "A" to "B".
    setOwnTeam(2);
    EXPECT_EQ(filters.execute(), (std::vector<F>{F::division, F::teams, F::velandraRoles, F::range, F::age}));
    EXPECT_EQ(division.execute(), "B");
    storeOptions(true, false);
    EXPECT_EQ(filters.execute(), (std::vector<F>{F::teams, F::velandraRoles, F::range, F::age}));
}

TEST_F(PlayersListRows, ChipsAndBadgesMarkTheChosenOnes) {
    const auto chips = PlayersListFilterGetDivisionsViewModelsUseCase::chips({"A", "B", "C"}, "B");
    ASSERT_EQ(chips.size(), 3u);
    EXPECT_EQ(chips[1].containerAlpha, 1.0);
    EXPECT_EQ(chips[0].containerAlpha, 0.5);
    EXPECT_EQ(chips[1].containerBorderColor, playersListLightColor("primary"));
    EXPECT_EQ(chips[0].containerBackgroundColor, playersListLightColor("surface"));
    for (const auto& chip : PlayersListFilterGetDivisionsViewModelsUseCase::chips({"A", "B"}, "Z"))
        EXPECT_EQ(chip.containerAlpha, 0.5) << "an unknown division marks none";

    storeClub(12, "Roma", "ROM");
    storeClub(13, "Lazio", "LAZ");
    PlayersListFilterGetTeamsViewModelsUseCase teams(std::make_shared<ChampionshipTeamRepositoryRealmRepository>());
    // The second argument is the set of chosen club ids, so of the two stored clubs Roma (12) is
    // marked and Lazio (13) is dimmed.
    const auto badges = teams.execute(teams.teams(), {12});
    ASSERT_EQ(badges.size(), 2u);
    for (const auto& badge : badges) {
        EXPECT_EQ(badge.containerAlpha, badge.id == 12 ? 1.0 : 0.5);
        EXPECT_EQ(badge.containerBorderColor, playersListLightColor(badge.id == 12 ? "primary" : "onSurface"));
    }
}

// Sorting by quotation picks the quotation bounds {1, 45} with the selection {5, 20}. Sorting by
// name picks the XEVp pair instead, {1, 320} for both bounds and selection, so the quotation
// selection passed along has no effect there.
TEST_F(PlayersListRows, RangeModelShowsTheSortingsMetric) {
    PlayersListFilterGetRangeViewModelUseCase useCase;
    const auto quotation = useCase.execute(C::quotation, {1, 320}, {1, 45}, {1, 320}, {5, 20});
    EXPECT_EQ(quotation, (PlayersListFilterRangeViewModel{"players_list.quotation_range_filter.title", 1, 45, 5, 20}));
    const auto xevp = useCase.execute(C::name, {1, 320}, {1, 45}, {1, 320}, {5, 20});
    EXPECT_EQ(xevp, (PlayersListFilterRangeViewModel{"players_list.xevp_range_filter.title", 1, 320, 1, 320}));
}

// The flag chooses between three slots and a compact single one. One role in the wide form fills
// the first slot and leaves two unavailable with white colours. In the compact form the first of
// two roles wins: P is spoken as "Portiere" and D is dropped.
TEST_F(PlayersListRows, RoleSlotsBeyondTheRolesAreEmptyAndWhite) {
    const RolesViewModel three({PlayerRole::Dc}, false);
    EXPECT_EQ(three.availability, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(three.descriptions, (std::vector<std::string>{"Dc", "", ""}));
    EXPECT_EQ(three.accessibleDescriptions, (std::vector<std::string>{"", "", ""})) << "Dc has no spoken name";
    EXPECT_EQ(three.colors[1], ui::Color::white());
    const RolesViewModel compact({PlayerRole::P, PlayerRole::D}, true);
    EXPECT_EQ(compact.availability, (std::vector<bool>{true}));
    EXPECT_EQ(compact.descriptions, (std::vector<std::string>{""}));
    EXPECT_EQ(compact.accessibleDescriptions, (std::vector<std::string>{"Portiere"}));
}

} // namespace
} // namespace drovo::test
