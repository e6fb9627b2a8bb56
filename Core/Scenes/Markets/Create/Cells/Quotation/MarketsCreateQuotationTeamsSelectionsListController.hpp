/*
 * Shows the teams with their own number of purchases and leads to the search that adds more. The
 * entries live in the view model, and the wizard learns of them through its `commit`.
 */
#pragma once
#include <memory>

#include "Core/Scenes/Markets/Create/Cells/Quotation/MarketsCreateQuotationTeamsSelectionsListViewModel.hpp"
#include "Core/Scenes/Markets/Create/Kind/MarketsCreateKindListController.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace ui {
class BarButtonItem;
class SearchController;
} // namespace ui

namespace drovo {

// "Acquisti per squadra": commits the entries whenever it disappears, also
// under the pushed search.
class CORE_EXPORT MarketsCreateQuotationTeamsSelectionsListController : public MarketsCreateKindListController {
public:
    explicit MarketsCreateQuotationTeamsSelectionsListController(
        std::shared_ptr<MarketsCreateQuotationTeamsSelectionsListViewModel> viewModel);

    std::weak_ptr<ui::StackView>& placeHolderStackView = placeholder;
    const std::shared_ptr<MarketsCreateQuotationTeamsSelectionsListViewModel> viewModel;
    std::shared_ptr<ui::BarButtonItem>& addTeamsButton = addButton;

    void viewDidLoad() override;
    // Covering this list with the search already commits the entries held at that moment; those
    // changed afterwards go out with a later commit.
    void showSearch();

private:
    class Link;
};

} // namespace drovo
