/*
 * Shows the teams that can be proposed a trade, with a search view, a table and an empty view on
 * one screen, all fed by a single view model. Lifecycle overrides handle the views, while two
 * separate overrides bind what the view model emits and what the user does. The remaining working
 * state sits behind a pointer to a type only declared here.
 */
#pragma once
// The trades market's propose tab: the other teams to propose a trade to.
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Trades/Lists/MarketsPlayTradesPropose.hpp"
#include "Core/Scenes/Shared/Markets/MarketsType.hpp"
#include "Core/ViewControllers/Base/BaseXIBController.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlayTradesProposeController : public BaseXIBController {
public:
    static constexpr const char* typeName = "MarketsPlayTradesProposeController";
    explicit MarketsPlayTradesProposeController(std::shared_ptr<MarketsPlayTradesProposeViewModel> viewModel);
    ~MarketsPlayTradesProposeController() override;
    std::optional<std::string> screenName() const override {
        return analyticsName<MarketsType::trades, MarketsScreen::teamList>();
    }

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void bindOutputs() override;
    void bindInputs() override;

    // These three view pointers start null and can be reassigned, unlike the view model pointer
    // below, which is fixed at construction.
    std::shared_ptr<MarketsPlayTradesProposeSearchView> searchView;
    std::shared_ptr<ui::TableView> tableView;
    std::shared_ptr<MarketsPlayEmptyView> emptyView;
    const std::shared_ptr<MarketsPlayTradesProposeViewModel> viewModel;

private:
    // The list and the empty view under what the search view shows.
    void layoutContent();
    // Incomplete in this header: a shared_ptr member accepts that, so its fields can change
    // without touching the class layout.
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
