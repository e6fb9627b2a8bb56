#pragma once
#include <cstdint>
#include <string>

#include "CoreExport.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

struct CORE_EXPORT MarketsPlayFreeAgentsShoppingCartButtonViewModel {
    std::string counterText;
    ui::Color containerColor;
    ui::Color contentColor;
    bool isCounterLabelHidden = true;

    // The count in digits; an empty cart "surface2" and "onSurface" without
    // counter, otherwise "secondary" and "onSecondary"; resolved for light.
    explicit MarketsPlayFreeAgentsShoppingCartButtonViewModel(std::int64_t count);
    bool operator==(const MarketsPlayFreeAgentsShoppingCartButtonViewModel&) const = default;
};

} // namespace drovo
