#pragma once
#include <cstdint>
#include <optional>

#include "Core/Scenes/Markets/List/Records/MarketsItemRecoveryDTO.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindWireFields.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

struct CORE_EXPORT MarketsReleasedPlayersRecoveryValue {
    enum class Kind { purchasePercentage, quotationPercentage, xevPercentage, zero, one };
    Kind kind = Kind::zero;
    // The percentage of the three percentage kinds; 0 otherwise.
    std::int64_t percentage = 0;

    // No record: zero; a missing percentage is 50.
    static MarketsReleasedPlayersRecoveryValue make(const std::optional<MarketsItemRecoveryDTO>& record);
    bool operator==(const MarketsReleasedPlayersRecoveryValue&) const = default;
};

} // namespace drovo
