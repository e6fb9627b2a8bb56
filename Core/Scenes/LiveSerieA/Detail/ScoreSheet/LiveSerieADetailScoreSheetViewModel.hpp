#pragma once
// The score sheet of a live match: its notable events (goals, own goals,
// penalties, disallowed goals, cards, substitutions) latest minute first, in
// a second-half and a first-half section, each row on its club's side with
// the companion of the same minute (the assist, the saving goalkeeper, the
// player who went off or got injured) and the fantasy teams that field its
// players.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "Core/Scenes/LiveSerieA/Detail/ScoreSheet/LiveSerieADetailScoreSheetCellViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

enum class LiveSerieAStatus;
struct LiveSerieAModel;
struct LiveSerieAPlayer;
struct LiveSerieAFantaTeamsPlayers;

// One half: `secondHalf` true for minutes of 0 and more.
struct CORE_EXPORT LiveSerieADetailScoreSheetSection {
    using ItemType = LiveSerieADetailScoreSheetCellViewModel;
    bool secondHalf = true;
    std::vector<LiveSerieADetailScoreSheetCellViewModel> items;
    bool operator==(const LiveSerieADetailScoreSheetSection&) const = default;
};

class CORE_EXPORT LiveSerieADetailScoreSheetViewModelOutput {
public:
    virtual ~LiveSerieADetailScoreSheetViewModelOutput() = default;
    virtual rx::Observable<std::vector<LiveSerieADetailScoreSheetSection>> sections() const = 0;
    // (the second half has no rows, the first half has none); first (false, false).
    virtual rx::BehaviorRelay<std::pair<bool, bool>> noEventsLabelsVisible() const = 0;
    virtual rx::BehaviorRelay<LiveSerieAStatus> mathcStatus() const = 0;
};

class CORE_EXPORT LiveSerieADetailScoreSheetViewModel : public LiveSerieADetailScoreSheetViewModelOutput {
public:
    LiveSerieADetailScoreSheetViewModel(const LiveSerieAModel& match,
                                        const rx::Observable<std::vector<LiveSerieAPlayer>>& livePlayers,
                                        const rx::BehaviorRelay<LiveSerieAFantaTeamsPlayers>& fantaTeamsPlayers,
                                        const rx::BehaviorRelay<LiveSerieAStatus>& matchStatus, std::int64_t fantaHomeTeamId,
                                        std::int64_t fantaAwayTeamId);
    ~LiveSerieADetailScoreSheetViewModel() override;

    rx::Observable<std::vector<LiveSerieADetailScoreSheetSection>> sections() const override;
    rx::BehaviorRelay<std::pair<bool, bool>> noEventsLabelsVisible() const override;
    rx::BehaviorRelay<LiveSerieAStatus> mathcStatus() const override;
    const LiveSerieAModel& match() const;

    // The two sections of one list of players (second half first).
    static std::vector<LiveSerieADetailScoreSheetSection> rows(const LiveSerieAModel& match,
                                                               const std::vector<LiveSerieAPlayer>& players,
                                                               const LiveSerieAFantaTeamsPlayers& fantasy,
                                                               std::int64_t fantaHomeTeamId, std::int64_t fantaAwayTeamId);

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
