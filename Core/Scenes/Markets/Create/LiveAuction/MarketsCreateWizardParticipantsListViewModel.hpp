#pragma once
#include <cstdint>
#include <set>
#include <vector>

#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardCellAction.hpp"
#include "Core/Scenes/Markets/Create/LiveAuction/MarketsCreateWizardTeamsListCellViewModel.hpp"
#include "Core/Scenes/Markets/List/MarketsSharedRecords.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

class CORE_EXPORT MarketsCreateWizardParticipantsListViewModel {
public:
    MarketsCreateWizardParticipantsListViewModel(MarketsCreateWizardActionRelay actionRelay,
                                                 const std::vector<MarketsTeam>& selectedTeams, std::vector<MarketsTeam> teams);

    // One row per offered team, by name (code points, stable).
    rx::Observable<std::vector<MarketsCreateWizardParticipantsListCellViewModel>> data() const;
    // `addParticipants` of the chosen identifiers in decimal (an empty set when none).
    void confirmSelection() const;

    rx::BehaviorRelay<std::set<MarketsTeam>> selectedParticipants;
    rx::PublishRelay<std::int64_t> selectedParticipant;
    MarketsCreateWizardActionRelay actionRelay;
    rx::DisposeBag disposeBag;

private:
    std::vector<MarketsTeam> teams_;
};

} // namespace drovo
