#pragma once
// The players excluded one by one; "+" brings back the search, which the
// search's dismissal takes away. Commits whenever it disappears.
#include <memory>

#include "Core/Scenes/Markets/Create/Token/MarketsCreateWizardPlayersSearchViewModel.hpp"
#include "Core/Scenes/Markets/Create/Token/MarketsCreateWizardPlayersSelectionsListViewModel.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace ui {
class BarButtonItem;
class SearchController;
class StackView;
class TableView;
} // namespace ui

namespace drovo {

class BodyLarge;

class CORE_EXPORT MarketsCreateWizardPlayersSelectionsListController : public BaseViewController {
public:
    explicit MarketsCreateWizardPlayersSelectionsListController(
        std::shared_ptr<MarketsCreateWizardPlayersSelectionsListViewModel> viewModel);
    ~MarketsCreateWizardPlayersSelectionsListController() override;

    std::weak_ptr<ui::TableView> tableView;
    std::weak_ptr<ui::StackView> placeHolderStackView;
    std::weak_ptr<BodyLarge> placeHolderLabel;
    const std::shared_ptr<MarketsCreateWizardPlayersSelectionsListViewModel> viewModel;
    std::shared_ptr<ui::SearchController> searchController;
    std::shared_ptr<ui::BarButtonItem> addPlayerButton;
    std::shared_ptr<MarketsCreateWizardPlayersSearchViewModel> searchViewModel;

    void loadView() override;
    void viewDidLoad() override;
    void bindOutputs() override;
    void bindInputs() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void activateSearch();

private:
    class Link;
    void setupSearchController();
    void setupTexts();
    std::shared_ptr<Link> link_;
};

} // namespace drovo
