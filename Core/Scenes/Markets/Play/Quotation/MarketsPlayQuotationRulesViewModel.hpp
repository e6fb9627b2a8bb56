/*
 * Specialises the generic rules view model for the quotation item. The header and the sections
 * come from separate use cases handed to the constructor, and navigation goes through a router.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindFlow.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationItem.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationRepositories.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationRoute.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationRulesGetSectionsUseCase.hpp"
#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesUseCases.hpp"
#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesViewModelGeneric.hpp"

namespace drovo {

// The rules of the item as it was when opened; the per-team purchases row
// opens the look-up through the weak router.
class CORE_EXPORT MarketsPlayQuotationRulesViewModel : public MarketsPlayRulesViewModel<MarketsPlayQuotationItem> {
public:
    // The section use case is the quotation's own type, while the header use case is the one from
    // the shared rules code.
    MarketsPlayQuotationRulesViewModel(const MarketsPlayQuotationItem& item,
                                       std::shared_ptr<MarketsPlayRulesGetHeaderUseCase> headerUseCase,
                                       std::shared_ptr<MarketsPlayQuotationRulesGetSectionsUseCase> sectionUseCase,
                                       ui::WeakRouter<MarketsPlayQuotationRoute> router);

private:
    // As a member of the derived class it is destroyed before the base, so its subscriptions end
    // while the base's members still exist.
    rx::DisposeBag disposeBag_;
};

} // namespace drovo
