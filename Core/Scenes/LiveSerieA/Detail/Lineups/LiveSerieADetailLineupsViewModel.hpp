#pragma once
// The line-ups tab of a live match: row by row the home club's player beside
// the away club's, every graded player in the feed's order, each with grade,
// role badge, listed events and the fantasy teams that field him; after a
// row whose player left the pitch, a substitution row with the minute. A tap
// on a half opens that stored player.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "Core/Scenes/LiveSerieA/Detail/Lineups/LiveSerieADetailLineupsCellViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/UI/IndexPath.hpp"

namespace drovo {

enum class LiveSerieAPlayerEventType;
struct LiveSerieAModel;
struct LiveSerieAPlayer;
struct LiveSerieAFantaTeamsPlayers;
class RLM_Calciatori;

class CORE_EXPORT LiveSerieADetailLineupsViewModel {
public:
    LiveSerieADetailLineupsViewModel(const LiveSerieAModel& serieAMatch,
                                     const rx::Observable<std::vector<LiveSerieAPlayer>>& livePlayers,
                                     const rx::BehaviorRelay<LiveSerieAFantaTeamsPlayers>& fantaTeamsPlayers,
                                     std::int64_t fantaHomeTeamId, std::int64_t fantaAwayTeamId);
    ~LiveSerieADetailLineupsViewModel();

    rx::Observable<std::vector<LiveSerieADetailLineupsCellViewModel>> playersCellModels() const;
    // A tap on a row: true for its home half.
    rx::PublishRelay<std::pair<ui::IndexPath, bool>> playerSelected() const;
    rx::PublishRelay<std::shared_ptr<RLM_Calciatori>> showPlayer() const;

    static std::vector<LiveSerieADetailLineupsCellViewModel> makeRows(const LiveSerieAModel& match,
                                                                      const std::vector<LiveSerieAPlayer>& players,
                                                                      const LiveSerieAFantaTeamsPlayers& fantasy,
                                                                      std::int64_t fantaHomeTeamId, std::int64_t fantaAwayTeamId);

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
