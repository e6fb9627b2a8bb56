/*
 * Declares the screen that lists the chosen teams in a table, with a placeholder and a button for
 * adding more. It works on one view model, given at construction, which owns the entries.
 * showSearch() leads on to the team search.
 */
#pragma once
// "Acquisti per squadra": commits the entries whenever it disappears, also
// under the pushed search.
#include <memory>

#include "Core/Scenes/Markets/Create/Cells/MarketsCreateQuotationTeamsSelectionsListViewModel.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace ui {
class BarButtonItem;
class StackView;
class TableView;
} // namespace ui

namespace drovo {

class BodyLarge;

class CORE_EXPORT MarketsCreateQuotationTeamsSelectionsListController : public BaseViewController {
public:
    explicit MarketsCreateQuotationTeamsSelectionsListController(
        std::shared_ptr<MarketsCreateQuotationTeamsSelectionsListViewModel> viewModel);
    ~MarketsCreateQuotationTeamsSelectionsListController() override;

    // The three view pointers are weak and can be empty, for instance before the view is loaded;
    // lock and check them.
    std::weak_ptr<ui::TableView> tableView;
    std::weak_ptr<ui::StackView> placeHolderStackView;
    std::weak_ptr<BodyLarge> placeHolderLabel;
    // The pointer is fixed, but what it points to is not const, so its relays stay open to change
    // from here.
    const std::shared_ptr<MarketsCreateQuotationTeamsSelectionsListViewModel> viewModel;
    std::shared_ptr<ui::BarButtonItem> addTeamsButton;

    void loadView() override;
    void viewDidLoad() override;
    void bindOutputs() override;
    void bindInputs() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void keyboardWillShow(ui::Rect frame, double duration) override;
    void keyboardWillHide(double duration) override;
    void showSearch();

private:
    class Link;
    std::shared_ptr<Link> link_;
};

} // namespace drovo
