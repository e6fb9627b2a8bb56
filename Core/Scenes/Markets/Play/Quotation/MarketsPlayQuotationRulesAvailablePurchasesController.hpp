/*
 * A searchable table screen driven by a shared view model. The controller is also the search bar's
 * delegate, so the bar's editing, cancel and search events arrive as overrides next to the view
 * lifecycle ones. The remaining working state sits behind a private pointer.
 */
#pragma once
// The administrator's look-up of each team's remaining purchases in a quotation market.
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationAvailablePurchases.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/SearchBar.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlayQuotationRulesAvailablePurchasesController : public BaseViewController,
                                                                          public ui::SearchBarDelegate {
public:
    static constexpr const char* typeName = "MarketsPlayQuotationRulesAvailablePurchasesController";
    explicit MarketsPlayQuotationRulesAvailablePurchasesController(
        std::shared_ptr<MarketsPlayQuotationRulesAvailablePurchasesViewModel> viewModel);
    ~MarketsPlayQuotationRulesAvailablePurchasesController() override;
    std::optional<std::string> screenName() const override { return "mkt_quo_admin_available_purch"; }
    void loadView() override;
    void viewDidLoad() override;
    void bindOutputs() override;
    void bindInputs() override;
    void viewWillAppear(bool animated) override;
    void searchBarTextDidBeginEditing(ui::SearchBar& bar) override;
    void searchBarCancelButtonClicked(ui::SearchBar& bar) override;
    void searchBarSearchButtonClicked(ui::SearchBar& bar) override;

    // These pointers are null by default, so the views must be assigned before anything uses them.
    std::shared_ptr<ui::TableView> tableView;
    std::shared_ptr<MarketsPlayEmptyView> emptyView;
    std::shared_ptr<ui::View> searchBarContainer;
    std::shared_ptr<ui::SearchBar> searchBar;
    // The pointer cannot be replaced after construction, though the view model it refers to is not
    // const.
    const std::shared_ptr<MarketsPlayQuotationRulesAvailablePurchasesViewModel> viewModel;

private:
    // Only declared here, so its members can change without touching this header; a shared_ptr may
    // hold an incomplete type.
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
