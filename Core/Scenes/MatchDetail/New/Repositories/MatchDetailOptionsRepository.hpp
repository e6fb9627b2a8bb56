#pragma once
// The current league's rules for live scoring and automatic substitutions,
// read afresh from its stored options at every call (options refreshed while
// a scene is open apply from the next live update). Missing options give the
// neutral answers: no switch, 0, inactive. No state; any thread.
#include "Core/Model/Lineup/PlayerRole.hpp"
#include "Core/Scenes/Shared/Live/LiveSerieAModel.hpp"
#include "Core/Scenes/Shared/Players/SwitchType.hpp"
#include "CoreExport.hpp"

namespace drovo {

class MatchDetailOptionsRepository {
public:
    virtual ~MatchDetailOptionsRepository() = default;
    virtual SwitchType switchType() const = 0;
    // What one live event is worth for a role (a malus is negative).
    virtual double liveBonus(LiveSerieAPlayerEventType event, PlayerRole role) const = 0;
    virtual bool isDrawClinchingGoalActive() const = 0;
    virtual bool isVictoryClinchingGoalActive() const = 0;
    virtual bool isInvoluntaryAssistActive() const = 0;
    // The clean-sheet bonus `portiere_imbattuto` (0 without options).
    virtual double cleanSheetBonus() const = 0;
};

class CORE_EXPORT MatchDetailOptionsRealmRepository final : public MatchDetailOptionsRepository {
public:
    SwitchType switchType() const override;
    double liveBonus(LiveSerieAPlayerEventType event, PlayerRole role) const override;
    bool isDrawClinchingGoalActive() const override;
    bool isVictoryClinchingGoalActive() const override;
    bool isInvoluntaryAssistActive() const override;
    double cleanSheetBonus() const override;

    // The position in the per-role lists: goalkeepers 0; with the role
    // source 2 every other role 1; otherwise D 1, C 2, A 3, the rest 0.
    static std::size_t bonusMalusRoleIndex(PlayerRole role);
};

} // namespace drovo
