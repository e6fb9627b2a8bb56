#pragma once
// The live Serie A round: the matches of the current matchday's live file in
// five sections by state, rebuilt on every poll and on every value of the
// fantasy match whose teams the rows count; a tap on a match that has
// started and is not postponed gives the detail screen to push.
//
// Standalone (no arguments) it polls the file itself and finds the user's
// own fantasy match of the current Serie A matchday in the database; inside
// match detail it is given the scene's data source and fantasy match.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"
// Whole, not declared: the constructor defaults an optional observable.
#include "Platform/Rx/Observable.hpp"

namespace drovo {

class LiveDataSource;
class LiveSerieADetailController;
struct LiveSerieACellViewModel;
struct LiveSerieAModel;
struct LiveSerieAPlayer;
struct MatchDetailStaticModel;

enum class LiveSerieASectionModel { playing, ended, toBePlayed, suspended, postponed };

// The localisation key of the section's title ("" for `playing`: no header).
CORE_EXPORT std::string titleKey(LiveSerieASectionModel section);

struct CORE_EXPORT LiveSerieASection {
    using ItemType = LiveSerieACellViewModel;
    LiveSerieASectionModel model;
    std::vector<LiveSerieACellViewModel> items;
};

// None: no fantasy match.
using LiveSerieAFantasyMatch = std::shared_ptr<MatchDetailStaticModel>;

class CORE_EXPORT LiveSerieAViewModelInput {
public:
    virtual ~LiveSerieAViewModelInput() = default;
    virtual rx::PublishRelay<LiveSerieAModel> selectedMatch() const = 0;
};

class CORE_EXPORT LiveSerieAViewModelOutput {
public:
    virtual ~LiveSerieAViewModelOutput() = default;
    virtual rx::Observable<std::vector<LiveSerieAModel>> liveMatches() const = 0;
    virtual rx::Observable<std::vector<LiveSerieAPlayer>> livePlayers() const = 0;
    virtual rx::Observable<std::vector<LiveSerieASection>> serieAMatchesSections() const = 0;
    virtual rx::Observable<LiveSerieAFantasyMatch> fantaMatchDataObservable() const = 0;
    virtual rx::Observable<bool> noDataAvailable() const = 0;
};

class CORE_EXPORT LiveSerieAViewModel : public LiveSerieAViewModelInput, public LiveSerieAViewModelOutput {
public:
    // Both none: its own poller for the current matchday and the user's own match.
    explicit LiveSerieAViewModel(std::shared_ptr<LiveDataSource> liveDatasource = nullptr,
                                 std::optional<rx::Observable<LiveSerieAFantasyMatch>> fantaMatchData = std::nullopt);
    ~LiveSerieAViewModel() override;

    rx::PublishRelay<LiveSerieAModel> selectedMatch() const override;
    rx::Observable<std::vector<LiveSerieAModel>> liveMatches() const override;
    rx::Observable<std::vector<LiveSerieAPlayer>> livePlayers() const override;
    rx::Observable<std::vector<LiveSerieASection>> serieAMatchesSections() const override;
    rx::Observable<LiveSerieAFantasyMatch> fantaMatchDataObservable() const override;
    rx::Observable<bool> noDataAvailable() const override;
    // One detail screen per accepted tap.
    rx::PublishRelay<std::shared_ptr<LiveSerieADetailController>> nextController() const;

    std::shared_ptr<LiveDataSource> liveDatasource() const;

    // The sections of one list (none without matches): the matches of each
    // state in feed order, sorted by kick-off (`ended`, `suspended` and
    // `postponed` latest first), ties by home club name; an unreadable
    // kick-off counts as `now`.
    static std::vector<LiveSerieASection> sections(const std::vector<LiveSerieAPlayer>& players,
                                                   const std::vector<LiveSerieAModel>& matches,
                                                   const LiveSerieAFantasyMatch& fantasyMatch);

    // The user's own match of the current Serie A matchday from the stored
    // calendar, then again with the line-ups of its teams; a single none when
    // the match is not found.
    static rx::Observable<LiveSerieAFantasyMatch> storedFantasyMatch();

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
