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
#include "Core/Scenes/Markets/Create/MarketsCreateItemDTO.hpp"
#include "Core/Scenes/Markets/List/MarketsCoordinator.hpp"
#include "Core/Scenes/Markets/List/MarketsListCell.hpp"
#include "Core/Scenes/Markets/List/MarketsListCellViewModel.hpp"
#include "Core/Scenes/Markets/List/MarketsServiceEndpoints.hpp"
#include "Core/Scenes/Markets/List/MarketsSharedRecords.hpp"
#include "Core/Scenes/Shared/Markets/MarketsType.hpp"
#include "Core/View/Components/ToastView.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Coordinator.hpp"
#include "Platform/UI/SectionModel.hpp"

namespace drovo {

// The administrator's requests on one market: get (GET), close and cancel
// (DELETE), restart and pause (PUT), each answered with the market's record
// in its kind's form (`Item::DTO`), and delete (DELETE), answered with a flag.
// Included by .cpp files only.
template <class Response, MarketsServiceEndpoints Endpoint, http::HTTPMethod Method>
class MarketsListMarketEndpoint final : public MarketsService<MarketsListMarketEndpoint<Response, Endpoint, Method>, Response> {
public:
    MarketsListMarketEndpoint(MarketsType type, std::string division, std::string id)
        : type(type), division(std::move(division)), id(std::move(id)) {}

    std::string path() const { return marketsServicePath(type, division, id, Endpoint); }
    http::HTTPMethod method() const { return Method; }

    MarketsType type;
    std::string division;
    std::string id;
};

template <class Item, MarketsServiceEndpoints Endpoint, http::HTTPMethod Method>
using MarketsListItemEndpoint = MarketsListMarketEndpoint<typename Item::DTO, Endpoint, Method>;
template <class Item>
using MarketsListGetMarketService = MarketsListItemEndpoint<Item, MarketsServiceEndpoints::get, http::HTTPMethod::get>;
template <class Item>
using MarketsListCloseMarketService = MarketsListItemEndpoint<Item, MarketsServiceEndpoints::close, http::HTTPMethod::delete_>;
template <class Item>
using MarketsListRestartMarketService = MarketsListItemEndpoint<Item, MarketsServiceEndpoints::restart, http::HTTPMethod::put>;
template <class Item>
using MarketsListPauseMarketService = MarketsListItemEndpoint<Item, MarketsServiceEndpoints::pause, http::HTTPMethod::put>;
template <class Item>
using MarketsListCancelMarketService = MarketsListItemEndpoint<Item, MarketsServiceEndpoints::cancel, http::HTTPMethod::delete_>;
using MarketsListDeleteMarketService =
    MarketsListMarketEndpoint<bool, MarketsServiceEndpoints::delete_, http::HTTPMethod::delete_>;

// The administrator's actions on one market of the list. The item type
// (`createItemType` of the market's kind) picks the record the answer is
// read as. Every result arrives once, on the main queue; no error event.
using MarketsCreateItemResult = fnd::Result<std::shared_ptr<MarketsCreateItem>>;

// The operations whose answer is the market's item record.
enum class MarketsListCellItemRequest { close, get, pause, restart, cancel };

class MarketsListCellActionRepository {
public:
    virtual ~MarketsListCellActionRepository() = default;
    // One operation on the market, its answer read as the item type's record.
    virtual rx::Observable<MarketsCreateItemResult> itemRequest(MarketsListCellItemRequest request,
                                                                MarketsCreateItemType itemType, MarketsType type,
                                                                const std::string& id, const std::string& division) = 0;
    virtual rx::Observable<fnd::VoidResult> deleteMarket(MarketsType type, const std::string& id,
                                                         const std::string& division) = 0;

    // The five item operations by name (item type, kind, identifier, division), each one `itemRequest`.
    auto closeMarket(const auto&... market) { return itemRequest(MarketsListCellItemRequest::close, market...); }
    auto getMarket(const auto&... market) { return itemRequest(MarketsListCellItemRequest::get, market...); }
    auto pauseMarket(const auto&... market) { return itemRequest(MarketsListCellItemRequest::pause, market...); }
    auto restartMarket(const auto&... market) { return itemRequest(MarketsListCellItemRequest::restart, market...); }
    auto cancelMarket(const auto&... market) { return itemRequest(MarketsListCellItemRequest::cancel, market...); }
};

// Over the markets back-end. A delete answered false fails with the
// localised "general.error": the market is still there.
class CORE_EXPORT NetworkMarketsListCellActionRepository : public MarketsListCellActionRepository {
public:
    rx::Observable<MarketsCreateItemResult> itemRequest(MarketsListCellItemRequest request, MarketsCreateItemType itemType,
                                                        MarketsType type, const std::string& id,
                                                        const std::string& division) override;
    rx::Observable<fnd::VoidResult> deleteMarket(MarketsType type, const std::string& id, const std::string& division) override;
};

// Fixed answers a second later on the main scheduler: the item operations
// fail ("Errore Generico", 1001), delete succeeds.
class CORE_EXPORT MockMarketsListCellActionRepository : public MarketsListCellActionRepository {
public:
    rx::Observable<MarketsCreateItemResult> itemRequest(MarketsListCellItemRequest request, MarketsCreateItemType itemType,
                                                        MarketsType type, const std::string& id,
                                                        const std::string& division) override;
    rx::Observable<fnd::VoidResult> deleteMarket(MarketsType type, const std::string& id, const std::string& division) override;
};

// Opening a market of the list: the market's own record is fetched with the
// item request of its kind and turned into the play route of its kind. The
// live auction, the draft and the administrator's roster market have no
// play module: they fail at once, without a request.
using MarketsPlayRouteResult = fnd::Result<MarketsPlayRoute>;

class MarketsListPlayRepository {
public:
    virtual ~MarketsListPlayRepository() = default;
    // One value: the route of the market, or the request's failure. Ending
    // the observation does not cancel a request under way.
    virtual rx::Observable<MarketsPlayRouteResult> playRoute(MarketsType type, const std::string& id,
                                                             const std::string& division) = 0;
};

class CORE_EXPORT NetworkMarketsListPlayRepository : public MarketsListPlayRepository {
public:
    rx::Observable<MarketsPlayRouteResult> playRoute(MarketsType type, const std::string& id,
                                                     const std::string& division) override;
};

// The repository's route of a tapped market, taken through the router.
struct MarketsListPlayUseCase {
    std::shared_ptr<MarketsListPlayRepository> repository;
    ui::StrongRouter<MarketsRoute> router;
};

// An administrator's actions on one market of the list, the market they
// apply to, and the use case that runs them: restart and pause at once;
// close, cancel and delete after a confirmation popup; modify by fetching
// the market's record and opening it in the creation wizard.
enum class MarketsListCellAction { modifyMarket, restartMarket, pauseMarket, closeMarket, cancelMarket, deleteMarket };

// The localised menu title (close has its own for hidden releases).
CORE_EXPORT std::string title(MarketsListCellAction action, MarketsType marketType);
// The menu entry's system symbol.
CORE_EXPORT std::string systemImageName(MarketsListCellAction action, MarketsType marketType);
// Close and delete show as destructive entries.
CORE_EXPORT bool isDestructive(MarketsListCellAction action);

struct MarketsListCellActionData {
    std::string division;
    std::string marketId;
    MarketsType type = MarketsType::standard;
    MarketsListType listType = MarketsListType::current;
    bool operator==(const MarketsListCellActionData&) const = default;
};

class CORE_EXPORT MarketsListCellActionUseCase : public std::enable_shared_from_this<MarketsListCellActionUseCase> {
public:
    MarketsListCellActionUseCase(std::shared_ptr<MarketsListCellActionRepository> repository,
                                 ui::StrongRouter<MarketsRoute> router);

    // Signals the activity, then fetches the market's record as its wizard item.
    rx::Observable<MarketsCreateItemResult> getMarket(const MarketsListCellActionData& data);
    // The wizard on the record: after the start for the current list, before otherwise.
    void openModify(std::shared_ptr<MarketsCreateItem> item, MarketsListType listType);
    // Every action but modify (which fails at once with "failure.markets_description", code 0).
    rx::Observable<fnd::VoidResult> execute(MarketsListCellAction action, const MarketsListCellActionData& data);
    // The confirmation of close, cancel or delete, shown through the router.
    void showConfirmation(MarketsListCellAction action, MarketsType type);
    // The popup's content; its confirm button signals the activity, then the confirmation.
    std::shared_ptr<PopupViewModel> confirmationPopup(MarketsListCellAction action, MarketsType type);

    const std::shared_ptr<MarketsListCellActionRepository> repository;
    ui::StrongRouter<MarketsRoute> router;
    const rx::PublishRelay<rx::Void>& showActivityIndicator() const { return showActivityIndicator_; }
    const rx::PublishRelay<rx::Void>& confirmActionRelay() const { return confirmActionRelay_; }

private:
    rx::PublishRelay<rx::Void> showActivityIndicator_;
    rx::PublishRelay<rx::Void> confirmActionRelay_;
};

using MarketsListSection = ui::SectionModel<std::string, MarketsListCellType>;
using MarketsListToast = std::optional<std::pair<std::string, ToastView::ToastType>>;
using MarketsListCellActionEvent = std::pair<MarketsListCellAction, MarketsListCellActionData>;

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
    virtual ~MarketsListViewModelInput() = default;
    virtual rx::PublishRelay<MarketsListCellActionEvent> cellActionRelay() const = 0;
    virtual rx::PublishRelay<MarketsListCellViewModel> cellSelected() const = 0;
    virtual rx::BehaviorRelay<MarketsListDivisionSelectorItem> selectedDivision() const = 0;
    virtual rx::PublishRelay<rx::Void> refreshData() const = 0;
    virtual rx::PublishRelay<rx::Void> showActivityIndicator() const = 0;
    virtual void selectList(MarketsListType type) = 0;
    virtual void loadNextPage() = 0;
};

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
    std::shared_ptr<Impl> impl_;
};

} // namespace drovo
