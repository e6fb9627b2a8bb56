#pragma once
// The live detail of one Serie A match opened from the live list: the two
// stored clubs, the score, time and colour that follow the list's live
// matches, and the tie to the two fantasy teams of the list's fantasy match
// (which of their players the feed lists, and per club how many each team
// fields). It does not poll: it listens to the list's streams.
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Core/Scenes/LiveSerieA/Detail/LiveSerieAPlayersAssociationViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/URL.hpp"
#include "Platform/Rx/Forward.hpp"

namespace ui {
class Color;
}

namespace drovo {

enum class LiveSerieAStatus;
struct LiveSerieAModel;
struct LiveSerieAPlayer;
struct MatchDetailStaticModel;

// The players of each fantasy team's line-up that the feed lists.
struct CORE_EXPORT LiveSerieAFantaTeamsPlayers {
    std::set<std::int64_t> home;
    std::set<std::int64_t> away;
    bool operator==(const LiveSerieAFantaTeamsPlayers&) const = default;
};

class CORE_EXPORT LiveSerieADetailViewModelOutput {
public:
    virtual ~LiveSerieADetailViewModelOutput() = default;
    virtual rx::Observable<std::optional<fnd::URL>> homeTeamLogo() const = 0;
    virtual rx::Observable<std::string> homeTeamName() const = 0;
    virtual rx::Observable<std::optional<fnd::URL>> awayTeamLogo() const = 0;
    virtual rx::Observable<std::string> awayTeamName() const = 0;
    virtual rx::BehaviorRelay<std::string> score() const = 0;
    virtual rx::BehaviorRelay<std::string> timeText() const = 0;
    virtual rx::BehaviorRelay<ui::Color> timeColor() const = 0;
    virtual std::string title() const = 0;
    virtual rx::Observable<std::vector<LiveSerieAPlayer>> livePlayers() const = 0;
    virtual rx::BehaviorRelay<LiveSerieAFantaTeamsPlayers> fantaTeamsPlayers() const = 0;
    virtual rx::BehaviorRelay<LiveSerieAStatus> matchStatus() const = 0;
    virtual rx::Driver<LiveSerieAPlayersAssociationViewModel> playersAssociationViewModel() const = 0;
};

class CORE_EXPORT LiveSerieADetailViewModel : public LiveSerieADetailViewModelOutput {
public:
    LiveSerieADetailViewModel(const LiveSerieAModel& serieAMatch, std::shared_ptr<MatchDetailStaticModel> fantaMatchData,
                              const rx::Observable<std::vector<LiveSerieAModel>>& liveMatches,
                              const rx::Observable<std::vector<LiveSerieAPlayer>>& livePlayers);
    ~LiveSerieADetailViewModel() override;

    rx::Observable<std::optional<fnd::URL>> homeTeamLogo() const override;
    rx::Observable<std::string> homeTeamName() const override;
    rx::Observable<std::optional<fnd::URL>> awayTeamLogo() const override;
    rx::Observable<std::string> awayTeamName() const override;
    rx::BehaviorRelay<std::string> score() const override;
    rx::BehaviorRelay<std::string> timeText() const override;
    rx::BehaviorRelay<ui::Color> timeColor() const override;
    std::string title() const override;
    rx::Observable<std::vector<LiveSerieAPlayer>> livePlayers() const override;
    rx::BehaviorRelay<LiveSerieAFantaTeamsPlayers> fantaTeamsPlayers() const override;
    rx::BehaviorRelay<LiveSerieAStatus> matchStatus() const override;
    rx::Driver<LiveSerieAPlayersAssociationViewModel> playersAssociationViewModel() const override;

    const LiveSerieAModel& serieAMatch() const;
    const std::shared_ptr<MatchDetailStaticModel>& fantaMatchData() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
