/*
 * Declares the screen that joins the shared running list controller to the smart auction's own
 * view model. It overrides the loading and binding steps, adds a clock label and a search bar, and
 * names itself to analytics as the running smart auctions screen.
 */
#pragma once
// The smart auction's running list tab.
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindRunningListController.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/List/MarketsPlaySmartAuctionListViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"
#include "Core/Scenes/Shared/Markets/MarketsType.hpp"
#include "Core/View/Components/Feedback/ToastView.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlaySmartAuctionListController : public MarketsPlayKindRunningListController {
public:
    static constexpr const char* typeName = "MarketsPlaySmartAuctionListController";
    explicit MarketsPlaySmartAuctionListController(std::shared_ptr<MarketsPlaySmartAuctionListViewModel> viewModel);
    ~MarketsPlaySmartAuctionListController() override;
    void loadView() override;
    void viewDidLoad() override;
    void bindOutputs() override;
    void bindInputs() override;
    std::optional<std::string> screenName() const override {
        return analyticsName<MarketsType::smartAuction, MarketsScreen::running>();
    }

    std::shared_ptr<ui::Label> clockLabel;
    std::shared_ptr<ui::SearchBar> searchBar;
    // The search bar's own field.
    std::shared_ptr<ui::TextField> searchField;
    // The pointer is const, so the screen keeps one model for life, while the model's relays can
    // still be written through it.
    const std::shared_ptr<MarketsPlaySmartAuctionListViewModel> viewModel;

private:
    // Declared only: a shared_ptr may hold an incomplete type, because its deleter is fixed where
    // the object is made.
    struct Rows;
    std::shared_ptr<Rows> rows_;
};

} // namespace drovo
