#pragma once
// An administrator's actions on one market of the list, the market they
// apply to, and the use case that runs them: restart and pause at once;
// close, cancel and delete after a confirmation popup; modify by fetching
// the market's record and opening it in the creation wizard.
#include <memory>
#include <string>

#include "Core/Scenes/Markets/Create/MarketsCreateItem.hpp"
#include "Core/Scenes/Markets/List/MarketsListType.hpp"
#include "Core/Scenes/Markets/List/MarketsRoute.hpp"
#include "Core/Scenes/Shared/Markets/MarketsType.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

class MarketsListCellActionRepository;
class PopupViewModel;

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
    ~MarketsListCellActionUseCase();

    // Signals the activity, then fetches the market's record as its wizard item.
    rx::Observable<fnd::Result<std::shared_ptr<MarketsCreateItem>>> getMarket(const MarketsListCellActionData& data);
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
    const rx::PublishRelay<rx::Void>& showActivityIndicator() const;
    const rx::PublishRelay<rx::Void>& confirmActionRelay() const;

private:
    struct Relays;
    std::unique_ptr<Relays> relays_;
};

} // namespace drovo
