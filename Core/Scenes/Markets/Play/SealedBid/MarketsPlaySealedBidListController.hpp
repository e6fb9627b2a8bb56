#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterInfo.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidList.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidListViewModel.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/NotificationCenter.hpp"
#include "Platform/UI/SectionModel.hpp"
#include "Platform/UI/TableView.hpp"

namespace ui {
class Label;
class RefreshControl;
} // namespace ui

namespace drovo {

class MarketsPlayEmptyView;

class CORE_EXPORT MarketsPlaySealedBidListController : public BaseViewController, public ui::TableViewDelegate {
public:
    static constexpr const char* typeName = "MarketsPlaySealedBidListController";
    explicit MarketsPlaySealedBidListController(std::shared_ptr<MarketsPlaySealedBidListViewModel> viewModel);
    ~MarketsPlaySealedBidListController() override;
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void bindOutputs() override;
    void bindInputs() override;
    std::optional<std::string> screenName() const override { return "mkt_bid_running"; }

    std::shared_ptr<ui::View> viewForHeader(ui::TableView& table, int section) override;
    std::optional<double> heightForHeader(ui::TableView&, int) override { return std::nullopt; }
    void didSelectRow(ui::TableView& table, ui::IndexPath path) override;

    std::shared_ptr<ui::TableView> tableView;
    std::shared_ptr<MarketsPlayEmptyView> emptyView;
    std::shared_ptr<ui::View> tableViewHeader;
    std::shared_ptr<ui::Label> endRoundDateDescriptionLabel;
    std::shared_ptr<ui::Label> endRoundDateLabel;
    std::shared_ptr<ui::View> endRoundDateContainer;
    const std::shared_ptr<ui::RefreshControl> refreshControl;
    const std::shared_ptr<MarketsPlaySealedBidListViewModel> viewModel;

private:
    struct Rows;
    const std::shared_ptr<Rows> rows_;
    std::vector<fnd::NotificationCenter::ObserverToken> observations_;
};

} // namespace drovo
