#pragma once
// The rows the kinds' rules screens are written with: a titled value (its
// description shown only when given) and the texts of the settings several
// kinds share. For the kinds' rules use cases (.cpp files only).
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesCellType.hpp"
#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesUseCases.hpp"
#include "CoreExport.hpp"

namespace drovo {

struct MarketsPlayKindBidKindItem;

// The rules texts "markets_play.rules.value.true"/"...false", and a basic row (its description shown
// only when given).
CORE_EXPORT std::string marketsPlayBidRulesYesNo(bool value);
CORE_EXPORT MarketsPlayRulesCellType marketsPlayBidRulesRow(const char* titleKey, std::string value,
                                                            const char* descriptionKey = nullptr);
// The rows both bid markets open with: the starting bid, the two release recoveries, the repurchase, the promise.
CORE_EXPORT std::vector<MarketsPlayRulesCellType> marketsPlayBidRulesRows(const MarketsPlayKindBidKindItem& item);

} // namespace drovo
