#pragma once
#include <memory>

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindCart.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardReleaseCartViewModel.hpp"
#include "CoreExport.hpp"

namespace drovo {

class MarketsPlayRosterPurchaseCartCell;

class CORE_EXPORT MarketsPlayStandardReleaseCartController : public MarketsPlayKindCartControllerOf<MarketsPlayStandardReleaseCartViewModel, MarketsPlayRosterPurchaseCartCell> {
public:
    static constexpr const char* typeName = "MarketsPlayStandardReleaseCartController";
    explicit MarketsPlayStandardReleaseCartController(std::shared_ptr<MarketsPlayStandardReleaseCartViewModel> viewModel);
    // The roster's requests run while the screen shows its summary.
    void bindOutputs() override;

    std::shared_ptr<PrimaryLargeWithShadowButton>& releaseButton = confirmButton;
};

} // namespace drovo
