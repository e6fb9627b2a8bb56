/*
 * Shows the view model's sections in a table under a header with the round's deadline. The views
 * are made in loadView(), set up in viewDidLoad() and fed by the subscriptions of bindOutputs(),
 * while taps go the other way, from the table to the view model's selectedBid relay.
 */
#pragma once
// The sealed-bid market's "In corso" tab: the round's envelopes.
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindRunningList.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindRunningListController.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidList.hpp"
#include "Core/Scenes/Shared/Markets/MarketsType.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlaySealedBidListController : public MarketsPlayKindRunningListController, public ui::TableViewDelegate {
public:
    static constexpr const char* typeName = "MarketsPlaySealedBidListController";
    explicit MarketsPlaySealedBidListController(std::shared_ptr<MarketsPlaySealedBidListViewModel> viewModel);
    ~MarketsPlaySealedBidListController() override;
    void loadView() override;
    void viewDidLoad() override;
    void bindOutputs() override;
    std::optional<std::string> screenName() const override {
        return analyticsName<MarketsType::sealedBid, MarketsScreen::running>();
    }

    std::shared_ptr<ui::View> viewForHeader(ui::TableView& table, int section) override;
    std::optional<double> heightForHeader(ui::TableView&, int) override { return std::nullopt; }
    void didSelectRow(ui::TableView& table, ui::IndexPath path) override;

    // This and the three views below are null until loadView() has run.
    std::shared_ptr<ui::View> tableViewHeader;
    std::shared_ptr<ui::Label> endRoundDateDescriptionLabel;
    std::shared_ptr<ui::Label> endRoundDateLabel;
    std::shared_ptr<ui::View> endRoundDateContainer;
    const std::shared_ptr<MarketsPlaySealedBidListViewModel> viewModel;

private:
    struct Rows;
    // Both the table's data source and the place where headers and taps look up their section or
    // row, so they match what the table was given.
    const std::shared_ptr<Rows> rows_;
};

} // namespace drovo
