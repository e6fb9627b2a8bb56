#pragma once
#include <memory>

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindCart.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardReleaseCartViewModel.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlayStandardReleaseCartController : public MarketsPlayKindCartController {
public:
    static constexpr const char* typeName = "MarketsPlayStandardReleaseCartController";
    explicit MarketsPlayStandardReleaseCartController(std::shared_ptr<MarketsPlayStandardReleaseCartViewModel> viewModel);
    ~MarketsPlayStandardReleaseCartController() override;
    void bindOutputs() override;
    void bindInputs() override;

    std::shared_ptr<PrimaryLargeWithShadowButton>& releaseButton = confirmButton;
    const std::shared_ptr<MarketsPlayStandardReleaseCartViewModel> viewModel;

private:
    void prepareRows(ui::TableView& table) override;
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
