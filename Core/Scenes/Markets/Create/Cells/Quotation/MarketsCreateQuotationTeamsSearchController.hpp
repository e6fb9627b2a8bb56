/*
 * Shows the teams found by a search as rows of the shared list controller. The view model given at
 * construction supplies the rows, and the controller holds both it and the search controller
 * strongly.
 */
#pragma once
#include <memory>

#include "Core/Scenes/Markets/Create/Cells/Quotation/MarketsCreateQuotationTeamsSearchViewModel.hpp"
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

class CORE_EXPORT MarketsCreateQuotationTeamsSearchController : public MarketsCreateKindListController {
public:
    explicit MarketsCreateQuotationTeamsSearchController(std::shared_ptr<MarketsCreateQuotationTeamsSearchViewModel> viewModel);

    // An alias of the base's weak outlet: setting either name changes the same pointer, and
    // neither keeps the view alive.
    std::weak_ptr<ui::StackView>& placeHolderView = placeholder;
    std::shared_ptr<ui::SearchController> searchController;
    const std::shared_ptr<MarketsCreateQuotationTeamsSearchViewModel> viewModel;

    void viewDidLoad() override;

private:
    class Link;
};

} // namespace drovo
