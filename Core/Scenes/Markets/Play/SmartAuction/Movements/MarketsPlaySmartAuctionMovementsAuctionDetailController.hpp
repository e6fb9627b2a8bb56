/*
 * Shows an ended auction as a table with a header view, acting both as the screen's controller and
 * as its table's delegate. The content comes from the view model given at construction, which
 * holds finished sections and an optional header model. Private working state sits behind a
 * pointer, out of sight of code that includes this header.
 */
#pragma once
// The ended auction's detail screen.
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Play/MarketsPlayReleasablePlayer.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Movements/MarketsPlaySmartAuctionMovementsAuctionDetailTableViewHeader.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Movements/MarketsPlaySmartAuctionMovementsAuctionDetailViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"
#include "Core/Scenes/Shared/Markets/MarketsType.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlaySmartAuctionMovementsAuctionDetailController : public BaseViewController,
                                                                            public ui::TableViewDelegate {
public:
    static constexpr const char* typeName = "MarketsPlaySmartAuctionMovementsAuctionDetailController";
    // Over the full screen, sliding up from the bottom.
    explicit MarketsPlaySmartAuctionMovementsAuctionDetailController(
        std::shared_ptr<MarketsPlaySmartAuctionMovementsAuctionDetailViewModel> viewModel);
    // Must be defined where State is complete, because destroying the unique_ptr deletes a State.
    ~MarketsPlaySmartAuctionMovementsAuctionDetailController() override;
    void loadView() override;
    void viewDidLoad() override;
    void viewWillLayoutSubviews() override;
    void bindOutputs() override;
    // Market type and screen are template arguments, so the pair is fixed at compile time.
    std::optional<std::string> screenName() const override {
        return analyticsName<MarketsType::smartAuction, MarketsScreen::movementClosedDetail>();
    }
    // Virtual, so a derived screen can replace the table's setup.
    virtual void setupTableView();

    std::shared_ptr<ui::View> viewForHeader(ui::TableView& table, int section) override;
    // An empty optional is a different answer from a height of zero; the same holds for rows.
    std::optional<double> heightForHeader(ui::TableView& table, int section) override;
    std::optional<double> heightForRow(ui::TableView& table, ui::IndexPath path) override;

    std::shared_ptr<ui::TableView> tableView;
    std::shared_ptr<MarketsPlaySmartAuctionMovementsAuctionDetailTableViewHeader> tableHeaderView;
    // Closes the detail (the screen's own control).
    std::shared_ptr<ui::Button> closeButton;
    // The pointer is const: another auction's detail needs a new controller.
    const std::shared_ptr<MarketsPlaySmartAuctionMovementsAuctionDetailViewModel> viewModel;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace drovo
