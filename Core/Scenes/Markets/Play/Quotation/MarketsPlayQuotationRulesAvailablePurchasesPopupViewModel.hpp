#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationRoute.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/URL.hpp"

namespace drovo {

class MarketsLeagueRepository;

struct CORE_EXPORT MarketsPlayQuotationRulesAvailablePurchasesPopupViewModel {
    std::string teamName;
    std::string coachName;
    std::optional<fnd::URL> logoURL;
    std::string purchases;
    // The team as the league knows it ("-" and no logo for an unknown one).
    static MarketsPlayQuotationRulesAvailablePurchasesPopupViewModel make(const MarketsLeagueRepository& league,
                                                                          std::int64_t teamId, std::int64_t purchases);
};

} // namespace drovo
