/*
 * Models the participants list: the row both team lists share, and the view model that starts from
 * the teams already chosen and the teams on offer. Taps and the chosen set live in inherited
 * relays, and the choice leaves through `actionRelay` when `confirmSelection` is called, which the
 * list controller does as its screen goes away.
 */
#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Create/Cells/Data/MarketsCreateWizardRoute.hpp"
#include "Core/Scenes/Markets/Create/Cells/Data/MarketsCreateWizardRouteRelay.hpp"
#include "Core/Scenes/Markets/Create/Kind/MarketsCreateKindBoundCell.hpp"
#include "Core/Scenes/Markets/Create/Kind/MarketsCreateKindListController.hpp"
#include "Core/Scenes/Markets/List/Records/MarketsSharedRecords.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace drovo {

// ---- the lists

// A row of either list.
struct MarketsCreateWizardTeamsListCellViewModel {
    std::int64_t id = 0;
    std::string teamImage;
    std::string teamName;
    std::string coachName;
    bool isSelected = false;
    // A publish relay keeps no last value, so a subscriber sees just the identifiers sent after it
    // subscribed.
    rx::PublishRelay<std::int64_t> checkButtonTapped;
};

using MarketsCreateWizardParticipantsListCellViewModel = MarketsCreateWizardTeamsListCellViewModel;

// One row per offered team, by name (code points, stable).
class CORE_EXPORT MarketsCreateWizardParticipantsListViewModel
    : public MarketsCreateKindWizChoice<MarketsCreateWizardParticipantsListCellViewModel, std::set<MarketsTeam>,
                                        rx::PublishRelay<std::int64_t>> {
public:
    MarketsCreateWizardParticipantsListViewModel(MarketsCreateWizardActionRelay actionRelay,
                                                 const std::vector<MarketsTeam>& selectedTeams, std::vector<MarketsTeam> teams);

    // `addParticipants` of the chosen identifiers in decimal (an empty set when none).
    void confirmSelection() const;

    // Another name for the inherited `chosen`, not a second relay: a change made through either
    // name is seen through both.
    rx::BehaviorRelay<std::set<MarketsTeam>>& selectedParticipants = chosen;
    rx::PublishRelay<std::int64_t>& selectedParticipant = taps;
    MarketsCreateWizardActionRelay actionRelay;
    // Declared last, so it is destroyed first, while `actionRelay` and the inherited relays still
    // exist.
    rx::DisposeBag disposeBag;
};

} // namespace drovo
