/*
 * Turns a trades item into the rows of its rules page, reading nothing but the item and the
 * localised strings.
 */
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesRules.hpp"

#include <string>

#include "Core/Helper/LocalizedString.hpp"

namespace drovo {

std::vector<MarketsPlayRulesSection> MarketsPlayTradesRulesGetSectionsUseCase::sections(const MarketsPlayTradesItem& item) const {
    return {MarketsPlayRulesSection{MarketsPlayRulesSectionType::noHeader(),
                                    {startDateRow(item), endDateRow(item), maxTradesNumberRow(item)}}};
}

MarketsPlayRulesCellType MarketsPlayTradesRulesGetSectionsUseCase::maxTradesNumberRow(const MarketsPlayTradesItem& item) const {
    MarketsPlayRulesBasicCellViewModel row;
    row.title = localizedString("markets_play.rules.max_trades_number.title");
    // The fixed flag is tested before the count, so a count on an item without a fixed maximum is
    // ignored. A fixed maximum of 3 shows "3".
    if (!item.maxTradesNumber.isFixed) row.value = localizedString("markets_play.rules.free.value");
    else row.value = item.maxTradesNumber.count ? std::to_string(*item.maxTradesNumber.count) : "-";
    return MarketsPlayRulesCellType::basic(std::move(row));
}

} // namespace drovo
