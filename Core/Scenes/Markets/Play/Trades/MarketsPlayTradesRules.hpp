#pragma once
// The trades market's rules: the start and end rows, then the maximum of
// trades per team (the localised free value, the fixed number, or "-" for a
// fixed maximum without a number), in one untitled section.
#include <vector>

#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesUseCases.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesItem.hpp"
#include "CoreExport.hpp"

namespace drovo {

class MarketsPlayTradesRulesRepository : public MarketsPlayItemRulesRepository<MarketsPlayTradesItem> {};

class CORE_EXPORT MarketsPlayTradesRulesGetSectionsUseCase
    : public MarketsPlayRulesGetSectionsGenericUseCase<MarketsPlayTradesItem, MarketsPlayTradesRulesRepository> {
public:
    using MarketsPlayRulesGetSectionsGenericUseCase::MarketsPlayRulesGetSectionsGenericUseCase;
    std::vector<MarketsPlayRulesSection> sections(const MarketsPlayTradesItem& item) const override;
    MarketsPlayRulesCellType maxTradesNumberRow(const MarketsPlayTradesItem& item) const;
};

} // namespace drovo
