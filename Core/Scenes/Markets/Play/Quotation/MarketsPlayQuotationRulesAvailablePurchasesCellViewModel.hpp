/*
 * Plain value for one team's row in the available-purchases look-up: what the row shows, with the
 * team's id beside it.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationItem.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayEmptyViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/URL.hpp"

namespace drovo {

struct CORE_EXPORT MarketsPlayQuotationRulesAvailablePurchasesCellViewModel {
    std::string teamName;
    std::string coachName;
    std::optional<fnd::URL> logoURL;
    std::int64_t teamId = 0;
    // Compares the id too, so two teams with identical names and logos stay different rows.
    bool operator==(const MarketsPlayQuotationRulesAvailablePurchasesCellViewModel&) const = default;
};

} // namespace drovo
