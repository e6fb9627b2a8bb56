/*
 * Declares the search screen for picking teams: a table with a placeholder and a search
 * controller, fed by one view model. The view model comes in at construction and the pointer
 * cannot be replaced later. The views are held weakly, so lock and check them before use.
 */
#pragma once
#include <memory>

#include "Core/Scenes/Markets/Create/Cells/MarketsCreateQuotationTeamsSearchViewModel.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace ui {
class SearchController;
class StackView;
class TableView;
} // namespace ui

namespace drovo {

class BodyLarge;

class CORE_EXPORT MarketsCreateQuotationTeamsSearchController : public BaseViewController {
public:
    explicit MarketsCreateQuotationTeamsSearchController(std::shared_ptr<MarketsCreateQuotationTeamsSearchViewModel> viewModel);
    ~MarketsCreateQuotationTeamsSearchController() override;

    std::weak_ptr<ui::TableView> tableView;
    std::weak_ptr<ui::StackView> placeHolderView;
    std::weak_ptr<BodyLarge> placeHolderLabel;
    // Held strongly, unlike the views above.
    std::shared_ptr<ui::SearchController> searchController;
    const std::shared_ptr<MarketsCreateQuotationTeamsSearchViewModel> viewModel;

    void loadView() override;
    void viewDidLoad() override;
    void bindOutputs() override;
    void keyboardWillShow(ui::Rect frame, double duration) override;
    void keyboardWillHide(double duration) override;

private:
    class Link;
    // The type is incomplete here, which shared_ptr accepts.
    std::shared_ptr<Link> link_;
};

} // namespace drovo
