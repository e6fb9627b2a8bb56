/*
 * Shows the rows, cart count, empty state and filter bar that a purchase model publishes, and
 * sends taps back to that model. The constructor keeps the screen's description and the model;
 * loadView then builds the views, and the two bind methods connect them. Each appearance asks the
 * model for a refresh.
 */
#pragma once
// The free agents' purchase tab of the kinds that buy through a cart.
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsFilter.hpp"
#include "Core/Scenes/Markets/Play/Kind/Purchase/MarketsPlayKindPurchaseList.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"

namespace drovo {

class MarketsPlayFreeAgentsShoppingCartButton;

class CORE_EXPORT MarketsPlayKindPurchaseController : public BaseViewController {
public:
    MarketsPlayKindPurchaseController(MarketsPlayKindPurchaseScreen screen,
                                      std::shared_ptr<MarketsPlayKindPurchaseViewModel> viewModel);
    ~MarketsPlayKindPurchaseController() override;
    std::optional<std::string> screenName() const override { return screen_.screenName; }
    void loadView() override;
    void bindOutputs() override;
    void bindInputs() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

    // These three are null until loadView; the cart button is made in the constructor, so loadView
    // can hand it to the bar.
    std::shared_ptr<MarketsPlayFreeAgentsFilterView> filterView;
    std::shared_ptr<ui::TableView> tableView;
    std::shared_ptr<MarketsPlayEmptyView> emptyView;
    const std::shared_ptr<MarketsPlayFreeAgentsShoppingCartButton> cartButton;

private:
    const MarketsPlayKindPurchaseScreen screen_;
    const std::shared_ptr<MarketsPlayKindPurchaseViewModel> model_;
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
