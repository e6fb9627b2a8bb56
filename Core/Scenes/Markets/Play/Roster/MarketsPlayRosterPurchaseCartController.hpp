/*
 * Declares the purchase cart's screen as a specialisation of the shared roster cart controller. It
 * overrides both binding steps to connect the purchase view model to the inherited controls, and
 * names the screen for tracking through screenName().
 */
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterCartController.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterMarketInfo.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterPurchaseCartViewModel.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterRoute.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/CollectionReusableView.hpp"

namespace drovo {

// A forward declaration is enough here, since the header only passes a shared pointer to the
// button.
class PrimaryLargeWithShadowButton;

class CORE_EXPORT MarketsPlayRosterPurchaseCartController : public MarketsPlayRosterCartController {
public:
    static constexpr const char* typeName = "MarketsPlayRosterPurchaseCartController";
    explicit MarketsPlayRosterPurchaseCartController(std::shared_ptr<MarketsPlayRosterPurchaseCartViewModel> viewModel);
    std::optional<std::string> screenName() const override { return "mkt_adm_cart"; }
    void bindOutputs() override;
    void bindInputs() override;
    // The confirm button, "Acquista".
    const std::shared_ptr<PrimaryLargeWithShadowButton>& purchaseButton() const { return confirmButton; }
    // The pointer is const, so the bindings and the controller refer to one view model for the
    // screen's whole life.
    const std::shared_ptr<MarketsPlayRosterPurchaseCartViewModel> viewModel;
};

} // namespace drovo
