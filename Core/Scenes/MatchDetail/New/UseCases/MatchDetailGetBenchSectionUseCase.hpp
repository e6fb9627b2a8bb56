#pragma once
// The bench of both tabs: the rows of the players after the eleven starters
// (one team, or both side by side) and the model of the bench header; and
// the scene's two background colours. Stateless; runs on every poll.
#include <vector>

#include "Core/Scenes/MatchDetail/New/MatchDetailSharedSectionType.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

struct MatchDetailBenchHeaderViewModel;
struct MatchDetailSharedActions;
struct MatchDetailStaticModel;
struct MatchDetailTeamState;
enum class MatchDetailMatchState;

class CORE_EXPORT MatchDetailGetBenchSectionUseCase {
public:
    // None unless the team's line-up is available.
    std::vector<MatchDetailSharedCellType> singleTeamBenchRows(const MatchDetailTeamState& teamState, bool isCompact,
                                                               MatchDetailMatchState matchState, bool isField) const;
    // As many rows as the longer bench, when the two states allow any.
    std::vector<MatchDetailSharedCellType> doubleTeamBenchRows(const MatchDetailTeamState& firstTeamState,
                                                               const MatchDetailTeamState& secondTeamState, bool isCompact,
                                                               MatchDetailMatchState matchState, bool isField) const;
    MatchDetailBenchHeaderViewModel benchHeader(const MatchDetailTeamState& firstTeamState,
                                                const MatchDetailTeamState& secondTeamState, bool isOneTeamMatch,
                                                MatchDetailMatchState matchState, bool isField,
                                                const rx::PublishRelay<MatchDetailSharedActions>& actionsRelay) const;
};

class CORE_EXPORT MatchDetailGetBackgroundColorsUseCase {
public:
    // Accent, then surface: lighter while loading or before any line-up is sent.
    std::vector<ui::Color> execute(const MatchDetailStaticModel& staticModel, MatchDetailMatchState matchState) const;
};

} // namespace drovo
