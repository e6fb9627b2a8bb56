/*
 * Specialises the shared purchase list controller for the quotation market by giving it a type
 * name and its view model.
 */
#pragma once
// The quotation market's purchase list.
#include <memory>

#include "Core/Scenes/Markets/Play/Kind/Purchase/MarketsPlayKindPurchaseController.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationPurchase.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlayQuotationPurchaseController : public MarketsPlayKindPurchaseController {
public:
    static constexpr const char* typeName = "MarketsPlayQuotationPurchaseController";
    explicit MarketsPlayQuotationPurchaseController(std::shared_ptr<MarketsPlayQuotationPurchaseViewModel> viewModel);

    // Keeps the concrete view model type reachable; the pointer can't be replaced while the
    // controller lives.
    const std::shared_ptr<MarketsPlayQuotationPurchaseViewModel> viewModel;
};

} // namespace drovo
