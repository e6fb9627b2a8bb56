/*
 * Declares the pending releases' view model as plain inputs and outputs. A screen pushes into the
 * relays for deletion, paging and reloading, and reads drivers for the rows, closing date, empty
 * view, indicators and toasts. What lies between them sits in State, reached through a pointer.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesItem.hpp"
#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesOpenMovements.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementsListUseCases.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayEmptyViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlayHiddenReleasesOpenMovementsViewModel {
public:
    using Rows = std::vector<MarketsPlayMovementCellViewModel>;

    MarketsPlayHiddenReleasesOpenMovementsViewModel(rx::Observable<MarketsPlayHiddenReleasesItem> item,
                                                    std::shared_ptr<MarketsPlayMovementsListNetworkRepository> networkRepository,
                                                    MarketsPlayHiddenReleasesOpenMovementsUseCases useCases, bool isVelandra);
    ~MarketsPlayHiddenReleasesOpenMovementsViewModel();
    // A copy would share state_, so two view models would act on one list; copying is ruled out.
    MarketsPlayHiddenReleasesOpenMovementsViewModel(const MarketsPlayHiddenReleasesOpenMovementsViewModel&) = delete;
    MarketsPlayHiddenReleasesOpenMovementsViewModel& operator=(const MarketsPlayHiddenReleasesOpenMovementsViewModel&) = delete;

    // Inputs.
    const MarketsPlayMovementCellViewModel::DeleteRelay& deleteMovementRelay() const;
    // Const, yet it hands out a changeable relay: a caller holding a const view model can still
    // send events through it.
    rx::PublishRelay<rx::Void>& loadNext() const;
    rx::PublishRelay<rx::Void>& refreshData() const;

    // Outputs.
    rx::Driver<Rows> dataSource() const;
    rx::Driver<MarketsPlayEmptyViewModel> emptyViewModel() const;
    // "dd/MM - HH:mm" in the device's zone.
    rx::Driver<std::string> endDate() const;
    rx::Driver<bool> showActivityIndicator() const;
    rx::Driver<bool> showFullScreenActivityIndicator() const;
    rx::Driver<MarketsPlayHiddenReleasesToast> toastMessage() const;

    const std::shared_ptr<MarketsPlayMovementsListNetworkRepository>& networkRepository() const;

private:
    // Only declared here, so this header need not know the types of the fields.
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
