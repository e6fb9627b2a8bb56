/*
 * Pairs the roles on offer with the set of chosen ones and turns the two into selector rows. The
 * chosen set arrives through the constructor as a relay, while the offered roles are private and
 * can only be read from outside.
 */
#pragma once
#include <set>
#include <vector>

#include "Core/Scenes/Markets/Create/Cells/Data/MarketsCreateWizardRoute.hpp"
#include "Core/Scenes/Markets/Create/Cells/Data/MarketsCreateWizardRouteRelay.hpp"
#include "Core/Scenes/Markets/Create/Items/MarketsCreateRounds.hpp"
#include "Core/Scenes/Markets/Create/Kind/MarketsCreateKindBoundCell.hpp"
#include "Core/Scenes/Markets/Create/Rounds/MarketsRoleSelectorCellViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayerRole.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

class CORE_EXPORT MarketsRoleSelectorViewModel {
public:
    // `selectedRoles` is the form's relay itself.
    MarketsRoleSelectorViewModel(rx::BehaviorRelay<std::set<MarketsPlayerRole>> selectedRoles, bool isVelandraLeague);

    // One row per offered role, rebuilt at every change of the selection.
    rx::Observable<std::vector<MarketsRoleSelectorCellViewModel>> data() const;
    static std::vector<MarketsRoleSelectorCellViewModel> makeCellViewModels(const std::vector<MarketsPlayerRole>& roles,
                                                                            const std::set<MarketsPlayerRole>& selectedRoles);
    // Hands out a reference to the member, so it is valid only while this view model lives.
    const std::vector<MarketsPlayerRole>& offeredRoles() const { return roles_; }

    // 208 for the classic roles, 136 for the Velandra ones.
    double prefferedHeight = 208;
    // Holds no current value: a role sent before anyone subscribes is lost.
    rx::PublishRelay<MarketsPlayerRole> selectedRole;
    // Unlike `selectedRole`, this relay replays its current set to a new subscriber.
    rx::BehaviorRelay<std::set<MarketsPlayerRole>> selectedRoles;
    rx::DisposeBag disposeBag;

private:
    std::vector<MarketsPlayerRole> roles_;
};

} // namespace drovo
