/*
 * Names the nine fields that market kinds share; their order fixes codes 0 to 8.
 */
#pragma once
#include <concepts>
#include <cstdint>

namespace drovo {

enum class MarketsCreateWizardCommonPageItem : std::uint8_t {
    marketName,
    color,
    startingDate,
    endingDate,
    division,
    startingBid,
    releaseRecovery,
    unavailableReleaseRecovery,
    enableRepurchaseReleased,
};

} // namespace drovo
