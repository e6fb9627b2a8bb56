#pragma once
// The smart-auction market's rules screen: its rows after the dates, the
// rounds section, and the four time texts (which the creation sliders of the
// time-out and the time shift write with too).
#include <cstdint>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesCellType.hpp"
#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesUseCases.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionItem.hpp"
#include "CoreExport.hpp"

namespace drovo {

// "markets.time_minute.value.description" for 1, else the plural key's text.
CORE_EXPORT std::string marketsPlaySmartAuctionMinutesUnitText(std::int64_t minutes);
// The singular seconds word for 1, the plural for 2 to 59, the minutes word
// from 60 up, "-" for 0 and below.
CORE_EXPORT std::string marketsPlaySmartAuctionSecondsUnitText(std::int64_t seconds);
// "m:ss" (60 "1:00", 90 "1:30"; the decimal number below 0), " ", the seconds unit text.
CORE_EXPORT std::string marketsPlaySmartAuctionDurationText(std::int64_t seconds);
// The decimal number, " ", the minutes unit text.
CORE_EXPORT std::string marketsPlaySmartAuctionMinutesText(std::int64_t minutes);

class MarketsPlaySmartAuctionRulesRepository : public MarketsPlayItemRulesRepository<MarketsPlaySmartAuctionItem> {};

class CORE_EXPORT MarketsPlaySmartAuctionRulesGetSectionsUseCase
    : public MarketsPlayRulesGetBidSectionsUseCase<MarketsPlaySmartAuctionItem, MarketsPlaySmartAuctionRulesRepository> {
public:
    using MarketsPlayRulesGetBidSectionsUseCase::MarketsPlayRulesGetBidSectionsUseCase;
    // The dates and eleven rows, then the rounds under their header (empty without rounds).
    std::vector<MarketsPlayRulesSection> sections(const MarketsPlaySmartAuctionItem& item) const override;
};

} // namespace drovo
