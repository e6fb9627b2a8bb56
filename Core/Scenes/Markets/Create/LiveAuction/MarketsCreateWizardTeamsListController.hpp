#pragma once
// A table of team rows, insets 8 above and below, large title never; its
// choice goes to the wizard each time the screen is about to disappear.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Create/LiveAuction/MarketsCreateWizardLiveAuction.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace ui {
class TableView;
} // namespace ui

namespace drovo {

class CORE_EXPORT MarketsCreateWizardTeamsListController : public BaseViewController {
public:
    ~MarketsCreateWizardTeamsListController() override;
    std::weak_ptr<ui::TableView> tableView;

    void loadView() override;
    void viewDidLoad() override;
    // Its bar, with the way back, even where the screen under it hides the bar (a tablet's wizard).
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

protected:
    // `registerCell` registers the row class under `cellName`.
    MarketsCreateWizardTeamsListController(ClassName name, std::string cellName,
                                           std::function<void(ui::TableView&)> registerCell);
    void bindRows(const rx::Observable<std::vector<MarketsCreateWizardTeamsListCellViewModel>>& rows);
    virtual void commit() = 0;

private:
    class Link;
    std::string cellName_;
    std::function<void(ui::TableView&)> registerCell_;
    bool barWasHidden_ = false;
    std::shared_ptr<Link> link_;
};

// The two lists: each binds its model's rows and hands its choice over.
class CORE_EXPORT MarketsCreateWizardParticipantsListController : public MarketsCreateWizardTeamsListController {
public:
    explicit MarketsCreateWizardParticipantsListController(std::shared_ptr<MarketsCreateWizardParticipantsListViewModel> viewModel);
    const std::shared_ptr<MarketsCreateWizardParticipantsListViewModel> viewModel;
    void bindOutputs() override;

protected:
    void commit() override { viewModel->confirmSelection(); }
};

class CORE_EXPORT MarketsCreateWizardAuctionManagerListController : public MarketsCreateWizardTeamsListController {
public:
    explicit MarketsCreateWizardAuctionManagerListController(std::shared_ptr<MarketsCreateWizardAuctionManagerListViewModel> viewModel);
    const std::shared_ptr<MarketsCreateWizardAuctionManagerListViewModel> viewModel;
    void bindOutputs() override;

protected:
    void commit() override { viewModel->commitSelection(); }
};

} // namespace drovo
