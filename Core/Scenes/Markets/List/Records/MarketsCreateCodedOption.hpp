#pragma once
#include <cstdint>
#include <optional>

#include "Core/Scenes/Markets/Create/Options/MarketsCreateWizardOptions.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindWireFields.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

// An option's code, always written under `Key`, with the number entered with
// it ("value"), written only when there is one.
template <MarketsCreateKeyText Key>
struct MarketsCreateCodedOption {
    std::int64_t code = 0;
    std::optional<std::int64_t> value;
    bool operator==(const MarketsCreateCodedOption&) const = default;
    DROVO_MARKETS_FIELDS(MarketsCreateCodedOption, required(Key.view(), &Self::code), optional("value", &Self::value))
};

} // namespace drovo
