#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Create/Options/MarketsCreateWizardTextValidator.hpp"
#include "CoreExport.hpp"

namespace drovo {

struct CORE_EXPORT MarketsCreateWizardTextStructure {
    std::optional<std::string> placeholder;
    std::optional<std::int64_t> charactersLimit;
    MarketsCreateWizardTextValidator validator;

    // The market-name field of every kind, built on first use.
    static const MarketsCreateWizardTextStructure& marketName();
};

} // namespace drovo
