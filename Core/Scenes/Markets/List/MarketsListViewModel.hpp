/*
 * Splits the view model into three abstract faces, for dependencies, input and output, and
 * declares one concrete class that implements them all, so a screen can be written against the
 * input and output alone. Control enters through relays and two plain calls, selectList and
 * loadNextPage. State leaves through drivers and observables that a view subscribes to, plus two
 * values read by direct call. The concrete class holds only a pointer to Impl, which keeps the
 * state and wiring behind these streams out of this header.
 */
#pragma once
// The markets list of one division: the pages of the list repository as one
// section of cells (the markets, then at most one loading, error or empty
// cell), each market's administrator menu, paging, reloads after successful
// actions, the division, opening a market, the loading overlay and toasts.
// The list is loaded at construction, on every reload, division change and
// kind change, and after every successful action.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Core/Network/MarketsService.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateItem.hpp"
#include "Core/Scenes/Markets/Create/Records/MarketsCreateItemDTO.hpp"
#include "Core/Scenes/Markets/List/Cells/MarketsListCell.hpp"
#include "Core/Scenes/Markets/List/Cells/MarketsListCellAction.hpp"
#include "Core/Scenes/Markets/List/Cells/MarketsListCellViewModel.hpp"
#include "Core/Scenes/Markets/List/Cells/MarketsListToast.hpp"
#include "Core/Scenes/Markets/List/MarketsCoordinator.hpp"
#include "Core/Scenes/Markets/List/MarketsListCellActionUseCase.hpp"
#include "Core/Scenes/Markets/List/MarketsListPlayUseCase.hpp"
#include "Core/Scenes/Markets/List/MarketsListSection.hpp"
#include "Core/Scenes/Markets/List/MockMarketsListCellActionRepository.hpp"
#include "Core/Scenes/Markets/List/NetworkMarketsListCellActionRepository.hpp"
#include "Core/Scenes/Markets/List/NetworkMarketsListPlayRepository.hpp"
#include "Core/Scenes/Markets/List/Records/MarketsCreateItemResult.hpp"
#include "Core/Scenes/Markets/List/Records/MarketsListDeleteMarketService.hpp"
#include "Core/Scenes/Markets/List/Records/MarketsListMarketEndpoint.hpp"
#include "Core/Scenes/Markets/List/Records/MarketsServiceEndpoints.hpp"
#include "Core/Scenes/Markets/List/Records/MarketsSharedRecords.hpp"
#include "Core/Scenes/Shared/Markets/MarketsType.hpp"
#include "Core/View/Components/Feedback/ToastView.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Coordinator.hpp"
#include "Platform/UI/SectionModel.hpp"

namespace drovo {

using MarketsListCellActionEvent = std::pair<MarketsListCellAction, MarketsListCellActionData>;

// Each getter returns a shared_ptr by value, so a caller shares ownership and may outlive the view
// model. The constructor also takes a MarketsUserRepository, which has no getter here, so it can't
// be reached through this interface.
class CORE_EXPORT MarketsListViewModelDependencies {
public:
    virtual ~MarketsListViewModelDependencies() = default;
    virtual std::shared_ptr<MarketsListCellActionUseCase> cellActionUseCase() const = 0;
    virtual std::shared_ptr<MarketsLeagueRepository> leagueRepository() const = 0;
    virtual std::shared_ptr<MarketsListPlayUseCase> playUseCase() const = 0;
    virtual std::shared_ptr<MarketsListRepository> repository() const = 0;
};

class CORE_EXPORT MarketsListViewModelInput {
public:
    // Virtual because the concrete class may be deleted through a pointer to any of its three
    // bases; without it such a delete would be undefined behaviour.
    virtual ~MarketsListViewModelInput() = default;
    // The action travels with its data in one pair, so a handler never has to match an action to a
    // market by other means. A publish relay doesn't replay: an event sent before anyone
    // subscribes is lost.
    virtual rx::PublishRelay<MarketsListCellActionEvent> cellActionRelay() const = 0;
    virtual rx::PublishRelay<MarketsListCellViewModel> cellSelected() const = 0;
    // A behavior relay, unlike the publish relays around it, holds a current value: a new
    // subscriber gets the selected division at once, without waiting for a change.
    virtual rx::BehaviorRelay<MarketsListDivisionSelectorItem> selectedDivision() const = 0;
    virtual rx::PublishRelay<rx::Void> refreshData() const = 0;
    virtual rx::PublishRelay<rx::Void> showActivityIndicator() const = 0;
    virtual void selectList(MarketsListType type) = 0;
    virtual void loadNextPage() = 0;
};

// Most members are streams, but isShowingDivisionSelector and divisionSelectorViewModel return
// plain values, so a view gets no notice through them when the answer changes and has to ask
// again. By Rx convention a Driver delivers on the main thread and can't fail; an Observable
// promises neither, so its subscribers must see to both.
class CORE_EXPORT MarketsListViewModelOutput {
public:
    virtual ~MarketsListViewModelOutput() = default;
    virtual rx::Driver<std::vector<MarketsListSection>> data() const = 0;
    virtual rx::Observable<bool> isLoading() const = 0;
    virtual bool isShowingDivisionSelector() const = 0;
    virtual rx::Driver<bool> isShowingActivityIndicator() const = 0;
    virtual rx::Observable<bool> isShowingLoader() const = 0;
    virtual rx::Driver<MarketsListToast> toastMessage() const = 0;
    virtual MarketsListDivisionSelectorViewModel divisionSelectorViewModel() const = 0;
};

class CORE_EXPORT MarketsListViewModel : public MarketsListViewModelDependencies,
                                         public MarketsListViewModelInput,
                                         public MarketsListViewModelOutput {
public:
    // The first load starts during construction, so the repositories and use cases must be ready
    // for use before they are passed in.
    MarketsListViewModel(std::shared_ptr<MarketsListRepository> repository,
                         std::shared_ptr<MarketsLeagueRepository> leagueRepository,
                         std::shared_ptr<MarketsUserRepository> userRepository,
                         std::shared_ptr<MarketsListCellActionUseCase> cellActionUseCase,
                         std::shared_ptr<MarketsListPlayUseCase> playUseCase);

    std::shared_ptr<MarketsListCellActionUseCase> cellActionUseCase() const override;
    std::shared_ptr<MarketsLeagueRepository> leagueRepository() const override;
    std::shared_ptr<MarketsListPlayUseCase> playUseCase() const override;
    std::shared_ptr<MarketsListRepository> repository() const override;

    rx::PublishRelay<MarketsListCellActionEvent> cellActionRelay() const override;
    rx::PublishRelay<MarketsListCellViewModel> cellSelected() const override;
    rx::BehaviorRelay<MarketsListDivisionSelectorItem> selectedDivision() const override;
    rx::PublishRelay<rx::Void> refreshData() const override;
    rx::PublishRelay<rx::Void> showActivityIndicator() const override;
    void selectList(MarketsListType type) override;
    void loadNextPage() override;

    rx::Driver<std::vector<MarketsListSection>> data() const override;
    rx::Observable<bool> isLoading() const override;
    bool isShowingDivisionSelector() const override;
    rx::Driver<bool> isShowingActivityIndicator() const override;
    rx::Observable<bool> isShowingLoader() const override;
    rx::Driver<MarketsListToast> toastMessage() const override;
    MarketsListDivisionSelectorViewModel divisionSelectorViewModel() const override;

    // The menu of a market: by list kind, status and kind.
    static std::vector<MarketsListCellAction> actions(MarketsListType listType, const MarketsListItem& item);

private:
    struct Impl;
    // A shared_ptr stores its deleter when it is created, so this class can be destroyed where
    // Impl is still an incomplete type; a unique_ptr would need a destructor defined out of line.
    // Copying the view model copies only this pointer, so both copies act on one state.
    std::shared_ptr<Impl> impl_;
};

} // namespace drovo
