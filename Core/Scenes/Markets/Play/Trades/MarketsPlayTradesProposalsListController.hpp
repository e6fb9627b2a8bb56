#pragma once
// The proposals tab: the sent and the received proposals, each a paged list
// of cards over its list repository. A list loads only while the market runs
// in the user's division; every appearance, pull and return to the
// foreground reloads from the first page (latest wins), the overlay only for
// reloads that are not a pull; the bottom of the table asks the next page
// while there is one and none loads. Failures show in the empty state. A
// tapped card opens its detail. The container swipes between the two lists.
// Built in code (identifiers "MarketsPlayTradesProposalsListController.<outlet>").
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementsListController.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposalCard.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposalsListViewModel.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace ui {
class RefreshControl;
class TableView;
} // namespace ui

namespace drovo {

class MarketsPlayEmptyView;

class CORE_EXPORT MarketsPlayTradesProposalsListController : public BaseViewController {
public:
    static constexpr const char* typeName = "MarketsPlayTradesProposalsListController";
    MarketsPlayTradesProposalsListController(std::shared_ptr<MarketsPlayTradesProposalsListViewModel> viewModel,
                                             std::shared_ptr<ui::RefreshControl> refreshControl);
    ~MarketsPlayTradesProposalsListController() override;
    std::optional<std::string> screenName() const override { return viewModel->analyticsIdentifier; }
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void bindOutputs() override;
    void bindInputs() override;

    std::shared_ptr<ui::TableView> tableView;
    std::shared_ptr<MarketsPlayEmptyView> emptyView;
    const std::shared_ptr<ui::RefreshControl> refreshControl;
    const std::shared_ptr<MarketsPlayTradesProposalsListViewModel> viewModel;

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
