/*
 * Declares the release cart's screen on top of the shared cart controller, fitted with this cart's
 * view model and cell. It overrides the binding of outputs, because the roster stream needs a
 * subscriber before the summary can be filled.
 */
#pragma once
// The standard market's release cart.
#include <memory>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Kind/Cart/MarketsPlayKindCart.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayReleasablePlayer.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardRelease.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlayStandardReleaseCartController
    : public MarketsPlayKindCartControllerOf<MarketsPlayStandardReleaseCartViewModel, MarketsPlayRosterPurchaseCartCell> {
public:
    static constexpr const char* typeName = "MarketsPlayStandardReleaseCartController";
    explicit MarketsPlayStandardReleaseCartController(std::shared_ptr<MarketsPlayStandardReleaseCartViewModel> viewModel);
    // The roster's requests run while the screen shows its summary.
    void bindOutputs() override;

    // Another name for the base's confirmButton and not a second pointer: a button replaced
    // through one is seen through the other. Being a reference, it also rules out default
    // assignment of the controller.
    std::shared_ptr<PrimaryLargeWithShadowButton>& releaseButton = confirmButton;
};

} // namespace drovo
