/*
 * Builds all three parts of the card in the constructor and later only hands them out, so a
 * subscriber gets the state of the player at construction. Header and figures are emitted by
 * value, the charts as a shared pointer to one immutable model.
 */
#include "Core/Scenes/Players/PlayerDetailViewModel.hpp"

#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Calciatori.hpp"
#include "Core/Scenes/Players/Detail/PlayerDetailChartsViewModel.hpp"
#include "Core/Scenes/Players/Detail/PlayerDetailHeaderViewModel.hpp"
#include "Core/Scenes/Players/Detail/PlayerDetailStatsViewModel.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo {

// The league type is read once and given to both header and charts, so the two can't disagree.
PlayerDetailViewModel::PlayerDetailViewModel(const RLM_Calciatori& player) : playerId_(player.id()), playerName_(player.n()) {
    const auto leagueType = LeagueInfo::shared().leagueType();
    header_ = std::make_unique<PlayerDetailHeaderViewModel>(PlayerDetailHeaderViewModel::make(player, leagueType));
    stats_ = std::make_unique<PlayerDetailStatsViewModel>(PlayerDetailStatsViewModel::make(player));
    charts_ = std::make_shared<const PlayerDetailChartsViewModel>(player, leagueType);
}

// Defined here, where the header and stats types are complete; unique_ptr can't delete the types
// that the class's header only declares.
PlayerDetailViewModel::~PlayerDetailViewModel() = default;

rx::Observable<PlayerDetailHeaderViewModel> PlayerDetailViewModel::headerViewModel() const {
    return rx::Observable<PlayerDetailHeaderViewModel>::just(*header_);
}

rx::Observable<PlayerDetailStatsViewModel> PlayerDetailViewModel::statsViewModel() const {
    return rx::Observable<PlayerDetailStatsViewModel>::just(*stats_);
}

rx::Observable<std::shared_ptr<const PlayerDetailChartsViewModel>> PlayerDetailViewModel::chartsViewModel() const {
    return rx::Observable<std::shared_ptr<const PlayerDetailChartsViewModel>>::just(charts_);
}

} // namespace drovo
