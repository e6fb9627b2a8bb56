/*
 * Declares the wizard's item for the token kind, built from its DTO, with the purchase settings as
 * public fields.
 */
#pragma once
// A token market as the creation wizard holds it.
#include <cstdint>

#include "Core/Scenes/Markets/Create/MarketsCreateItem.hpp"
#include "Core/Scenes/Shared/Markets/MarketsType.hpp"
#include "CoreExport.hpp"

namespace drovo {

struct MarketsTokenDTO;
struct MarketsNewTokenRequest;
struct MarketsModifyTokenRequest;

class CORE_EXPORT MarketsCreateTokenItem final
    : public MarketsCreateKindItem<MarketsTokenDTO, MarketsNewTokenRequest, MarketsModifyTokenRequest, MarketsType::token> {
public:
    explicit MarketsCreateTokenItem(const DTO& dto);

    // This count and the price start at zero and stay so unless the constructor or an edit sets
    // them.
    std::int64_t numberOfPossiblePurchases = 0;
    bool arePurchasesRepeatable = false;
    std::int64_t tokenPrice = 0;
    MarketsCreateTokenExcludedType excludedType;
};

} // namespace drovo
