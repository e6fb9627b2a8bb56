#pragma once
// The rules model of one kind's item type, over the header use case and the
// kind's sections use case. Included by .cpp files only.
#include <memory>

#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesUseCases.hpp"
#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesViewModel.hpp"

namespace drovo {

template <class Item>
class MarketsPlayRulesViewModel : public MarketsPlayRulesViewModelBase {
public:
    MarketsPlayRulesViewModel(const Item& item, std::shared_ptr<MarketsPlayRulesGetHeaderUseCase> headerUseCase,
                              std::shared_ptr<MarketsPlayRulesGetSectionsUseCase<Item>> sectionUseCase)
        : MarketsPlayRulesViewModelBase(marketsPlayRulesAnalyticsName(item.type), sectionUseCase->sections(item),
                                        headerUseCase->header(item)),
          headerUseCase(std::move(headerUseCase)), sectionUseCase(std::move(sectionUseCase)) {}

    const std::shared_ptr<MarketsPlayRulesGetHeaderUseCase> headerUseCase;
    const std::shared_ptr<MarketsPlayRulesGetSectionsUseCase<Item>> sectionUseCase;
};

} // namespace drovo
