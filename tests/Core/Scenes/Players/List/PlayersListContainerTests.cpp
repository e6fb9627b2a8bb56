// The players list's container over a real database file: new objects on
// every call, and the filter bar in the stored league's role system.
#include "Core/Scenes/Players/PlayersTestSupport.hpp"

#include "Core/Scenes/Players/Filter/PlayersListFilterViewModel.hpp"
#include "Core/Scenes/Players/List/PlayersListDIContainer.hpp"
#include "Core/Scenes/Players/List/PlayersListUseCases.hpp"

namespace drovo::test {
namespace {

// Asks the container for its objects and checks that none is shared between calls and that the
// role list matches the league in the database at that moment. The fixture adds nothing to the
// shared players' one.
class PlayersListContainer : public PlayersTest {};

TEST_F(PlayersListContainer, EveryCallBuildsNewObjects) {
    PlayersListDIContainer container;
    auto first = container.makeFilterViewModel(PlayersListType::all);
    auto second = container.makeFilterViewModel(PlayersListType::all);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    // Two filter bars must not share their use cases either, even when made for the same list
    // type.
    EXPECT_NE(first->useCases(), second->useCases());
    EXPECT_NE(container.makeFilterUseCases(), container.makeFilterUseCases());
    EXPECT_NE(container.makeGetPlayersUseCase(), container.makeGetPlayersUseCase());
}

TEST_F(PlayersListContainer, TheFilterBarFollowsTheStoredLeaguesRoleSystem) {
    PlayersListDIContainer container;
    const std::vector<PlayerRole> classic{PlayerRole::P, PlayerRole::D, PlayerRole::C, PlayerRole::A};
    EXPECT_EQ(container.makeFilterViewModel(PlayersListType::released)->roleList(), classic) << "no league record";
    // The same container is asked again after the league is stored, so it must not hold on to the
    // classic roles it gave before.
    storeLeague(true);
    const auto velandra = container.makeFilterViewModel(PlayersListType::released)->roleList();
    ASSERT_FALSE(velandra.empty());
    EXPECT_EQ(velandra.front(), PlayerRole::Por);
    EXPECT_EQ(velandra.size(), 12u);
}

} // namespace
} // namespace drovo::test
