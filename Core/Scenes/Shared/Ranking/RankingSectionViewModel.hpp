#pragma once
// One section of the standings: the group of its rows ("-" without groups),
// whether the points column is hidden, the row and header layouts, whether
// the competition has an extended layout at all, and the sort relay that
// every section of one standings screen shares (its headers write it).
// Sections are equal when group and header kind are; the group is the
// identity. The accessors are virtual so a header can be tested on its own.
#include <optional>
#include <string>

#include "Core/Model/Competition/CompetitionType.hpp"
#include "Core/Scenes/Shared/Ranking/RankingCellType.hpp"
#include "Core/Scenes/Shared/Ranking/RankingHeaderType.hpp"
#include "Core/Scenes/Shared/Ranking/RankingSortModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"

namespace drovo {

class RLM_Competizioni_Squadre;

class CORE_EXPORT RankingSectionViewModel {
public:
    // The placeholder section: no group, no rows, no header; a relay of its own.
    RankingSectionViewModel();
    // The section of a stored standings row: its `gr`, and the layouts of the
    // competition format (an unknown format counts as `none`).
    RankingSectionViewModel(const RLM_Competizioni_Squadre& team, std::optional<CompetitionType> competitionType,
                            rx::BehaviorRelay<RankingSortModel> sortingRelay);
    RankingSectionViewModel(const RankingSectionViewModel&) = default;
    RankingSectionViewModel& operator=(const RankingSectionViewModel&) = default;
    virtual ~RankingSectionViewModel() = default;

    std::string group;
    bool hidesPoints = false;
    RankingCellType cellType = RankingCellType::none;
    RankingHeaderType headerType = RankingHeaderType::none;
    bool supportExtendedMode = false;

    virtual bool shouldHidePoints() const { return hidesPoints; }
    virtual rx::BehaviorRelay<RankingSortModel> sortingRelay() const { return relay_; }
    void setSortingRelay(rx::BehaviorRelay<RankingSortModel> relay) { relay_ = std::move(relay); }

    const std::string& identity() const { return group; }
    bool operator==(const RankingSectionViewModel& other) const { return group == other.group && headerType == other.headerType; }

private:
    rx::BehaviorRelay<RankingSortModel> relay_;
};

} // namespace drovo
