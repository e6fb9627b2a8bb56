#pragma once
#include <memory>

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindPurchaseList.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationPurchaseViewModel.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlayQuotationPurchaseController : public MarketsPlayKindPurchaseController {
public:
    static constexpr const char* typeName = "MarketsPlayQuotationPurchaseController";
    explicit MarketsPlayQuotationPurchaseController(std::shared_ptr<MarketsPlayQuotationPurchaseViewModel> viewModel);

    const std::shared_ptr<MarketsPlayQuotationPurchaseViewModel> viewModel;
};

} // namespace drovo
