#pragma once
#include <memory>

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindPurchaseList.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationItem.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationRoute.hpp"
#include "CoreExport.hpp"

namespace drovo {

class MarketsPlayQuotationRepository;

using MarketsPlayQuotationPurchaseViewModel =
    MarketsPlayKindCartPurchaseViewModel<MarketsPlayQuotationItem, MarketsPlayQuotationRepository, MarketsPlayQuotationRoute,
                                         MarketsPlayQuotationSelection>;

class CORE_EXPORT MarketsPlayQuotationPurchaseController : public MarketsPlayKindPurchaseController {
public:
    static constexpr const char* typeName = "MarketsPlayQuotationPurchaseController";
    explicit MarketsPlayQuotationPurchaseController(std::shared_ptr<MarketsPlayQuotationPurchaseViewModel> viewModel);

    const std::shared_ptr<MarketsPlayQuotationPurchaseViewModel> viewModel;
};

} // namespace drovo
