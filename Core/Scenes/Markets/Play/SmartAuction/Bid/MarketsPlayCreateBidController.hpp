#pragma once
// The smart auction's create-bid screen.
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Play/Kind/Bid/MarketsPlayKindBidScreen.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Bid/MarketsPlayCreateBidViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsType.hpp"
#include "CoreExport.hpp"

namespace drovo {

// The create-bid screen ("Crea asta"): the player's header, the round's end,
// the bid entry and automatic-bid blocks, the under badge, the confirm and
// close buttons; the navigation bar hidden, the scroll view clear of the keyboard.
class CORE_EXPORT MarketsPlayCreateBidController : public MarketsPlayKindBidScreenController {
public:
    static constexpr const char* typeName = "MarketsPlayCreateBidController";
    explicit MarketsPlayCreateBidController(std::shared_ptr<MarketsPlayCreateBidViewModel> viewModel);
    ~MarketsPlayCreateBidController() override;

    void viewDidLoad() override;
    void bindOutputs() override;
    std::optional<std::string> screenName() const override {
        return analyticsName<MarketsType::smartAuction, MarketsScreen::open>();
    }
    static void registerLayout();

    const std::shared_ptr<MarketsPlayCreateBidViewModel> viewModel;
};

} // namespace drovo
