#pragma once
// The two team states of one match-detail scene (home or only side first).
// Read, replaced and changed in place along the scene's chain, which runs on
// one thread (the main one): the store takes no lock. `update` rebuilds both
// from a loaded scene model and answers the scene's summary.
#include <functional>

#include "Core/Scenes/Shared/Live/MatchDetailTeamState.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

struct MatchDetailStaticModel;
struct MatchDetailTeam;
enum class MatchTeamState;

class MatchDetailTeamsRepository {
public:
    virtual ~MatchDetailTeamsRepository() = default;
    virtual MatchDetailTeamState firstTeam() const = 0;
    virtual MatchDetailTeamState secondTeam() const = 0;
    virtual void setFirstTeam(MatchDetailTeamState team) = 0;
    virtual void setSecondTeam(MatchDetailTeamState team) = 0;
    virtual void modifyFirstTeam(const std::function<void(MatchDetailTeamState&)>& change) = 0;
    virtual void modifySecondTeam(const std::function<void(MatchDetailTeamState&)>& change) = 0;
    // Rewrites both sides, then emits one summary and completes.
    virtual rx::Observable<MatchDetailPlayersDataState> update(const MatchDetailStaticModel& staticModel) = 0;
};

class CORE_EXPORT MatchDetailTeamsDefaultRepository final : public MatchDetailTeamsRepository {
public:
    MatchDetailTeamState firstTeam() const override { return first_; }
    MatchDetailTeamState secondTeam() const override { return second_; }
    void setFirstTeam(MatchDetailTeamState team) override { first_ = std::move(team); }
    void setSecondTeam(MatchDetailTeamState team) override { second_ = std::move(team); }
    void modifyFirstTeam(const std::function<void(MatchDetailTeamState&)>& change) override { change(first_); }
    void modifySecondTeam(const std::function<void(MatchDetailTeamState&)>& change) override { change(second_); }
    rx::Observable<MatchDetailPlayersDataState> update(const MatchDetailStaticModel& staticModel) override;

    // One side from what the calendar says it is and its line-up.
    static MatchDetailTeamState teamState(MatchTeamState side, const MatchDetailTeam* detail, bool isLive);
    // Both sides' summary (a one-team match only looks at the first).
    static MatchDetailPlayersDataState dataState(const MatchDetailStaticModel& model, MatchDetailTeamState::State first,
                                                 MatchDetailTeamState::State second);

private:
    MatchDetailTeamState first_;
    MatchDetailTeamState second_;
};

} // namespace drovo
