#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Create/MarketsCreateItem.hpp"
#include "Core/Scenes/Markets/Create/Records/MarketsCreateItemDTO.hpp"
#include "Core/Scenes/Markets/List/Cells/MarketsListCellAction.hpp"
#include "Core/Scenes/Markets/List/Cells/MarketsListCellViewModel.hpp"
#include "Core/Scenes/Markets/List/MarketsCoordinator.hpp"
#include "Core/Scenes/Markets/List/NetworkMarketsListCellActionRepository.hpp"
#include "Core/Scenes/Markets/List/Records/MarketsCreateItemResult.hpp"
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

struct MarketsListItem;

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

    // What the server holds of an action whose reply never came, told by the
    // division's current markets: paused, running again, or gone once closed.
    // The other actions it cannot tell.
    static bool canTellHeld(MarketsListCellAction action);
    static std::optional<bool> held(MarketsListCellAction action, const std::string& marketId,
                                    const std::vector<MarketsListItem>& current);
    // The current markets read again; a failure when they did not come.
    static rx::Observable<fnd::Result<bool>> isHeld(MarketsListCellAction action, const MarketsListCellActionData& data);

    const std::shared_ptr<MarketsListCellActionRepository> repository;
    ui::StrongRouter<MarketsRoute> router;
    const rx::PublishRelay<rx::Void>& showActivityIndicator() const { return showActivityIndicator_; }
    const rx::PublishRelay<rx::Void>& confirmActionRelay() const { return confirmActionRelay_; }

private:
    rx::PublishRelay<rx::Void> showActivityIndicator_;
    rx::PublishRelay<rx::Void> confirmActionRelay_;
};

} // namespace drovo
