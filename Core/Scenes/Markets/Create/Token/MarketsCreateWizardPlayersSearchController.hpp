#pragma once
// The search's results: what the list's search controller shows.
#include <memory>

#include "Core/Scenes/Markets/Create/Token/MarketsCreateWizardPlayersSearchViewModel.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace ui {
class StackView;
class TableView;
} // namespace ui

namespace drovo {

class BodyLarge;

class CORE_EXPORT MarketsCreateWizardPlayersSearchController : public BaseViewController {
public:
    explicit MarketsCreateWizardPlayersSearchController(std::shared_ptr<MarketsCreateWizardPlayersSearchViewModel> viewModel);
    ~MarketsCreateWizardPlayersSearchController() override;

    std::weak_ptr<ui::TableView> tableView;
    std::weak_ptr<ui::StackView> placeHolderView;
    std::weak_ptr<BodyLarge> placeHolderLabel;
    const std::shared_ptr<MarketsCreateWizardPlayersSearchViewModel> viewModel;

    void loadView() override;
    void viewDidLoad() override;
    void bindOutputs() override;

private:
    class Link;
    std::shared_ptr<Link> link_;
};

} // namespace drovo
