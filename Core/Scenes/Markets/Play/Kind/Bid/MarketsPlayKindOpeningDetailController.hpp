#pragma once
// The detail page a kind opens from its lists, named after the kind's class.
#include <memory>
#include <string>

#include "Core/Scenes/Markets/Play/Kind/Bid/MarketsPlayKindOpeningDetail.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailController.hpp"
#include "CoreExport.hpp"

namespace drovo {

// The page's screen, named after the kind's class.
class CORE_EXPORT MarketsPlayKindOpeningDetailController : public MarketsPlayMovementDetailController {
public:
    MarketsPlayKindOpeningDetailController(const char* typeName,
                                           std::shared_ptr<MarketsPlayKindOpeningDetailViewModel> viewModel);
    // Its own name, not the shared screen's it builds on.
    std::string className() const override { return typeName_; }
    void bindOutputs() override;
    void bindInputs() override;

    const std::shared_ptr<MarketsPlayKindOpeningDetailViewModel> openingViewModel;

private:
    std::string typeName_;
};

} // namespace drovo
