/*
 * Ties the shared cart screen to the purchase cart's model and row cell. Both go to the base
 * template as type arguments, and the template supplies the confirm button, so this class adds
 * just a constructor that takes the model and a second name for that button.
 */
#pragma once
#include <memory>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Kind/Cart/MarketsPlayKindCart.hpp"
#include "Core/Scenes/Markets/Play/Roster/Carts/MarketsPlayRosterPurchaseCartCell.hpp"
#include "Core/Scenes/Markets/Play/Roster/Carts/MarketsPlayRosterPurchaseCartViewModel.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterDIContainer.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlayRosterPurchaseCartController
    : public MarketsPlayKindCartControllerOf<MarketsPlayRosterPurchaseCartViewModel, MarketsPlayRosterPurchaseCartCell> {
public:
    static constexpr const char* typeName = "MarketsPlayRosterPurchaseCartController";
    explicit MarketsPlayRosterPurchaseCartController(std::shared_ptr<MarketsPlayRosterPurchaseCartViewModel> viewModel);
    // The confirm button, "Acquista".
    const std::shared_ptr<PrimaryLargeWithShadowButton>& purchaseButton() const { return confirmButton; }
};

} // namespace drovo
