/*
 * Binds the generic rules use case to the standard market's item and to a repository type of its
 * own; neither class adds behaviour, and the use case is built through the inherited constructors.
 */
#pragma once
// The standard market's rules: the market's dates.
#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesUseCases.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardItem.hpp"

namespace drovo {

class MarketsPlayStandardRulesRepository : public MarketsPlayItemRulesRepository<MarketsPlayStandardItem> {};

class MarketsPlayStandardRulesGetSectionsUseCase
    : public MarketsPlayRulesGetSectionsGenericUseCase<MarketsPlayStandardItem, MarketsPlayStandardRulesRepository> {
public:
    using MarketsPlayRulesGetSectionsGenericUseCase::MarketsPlayRulesGetSectionsGenericUseCase;
};

} // namespace drovo
