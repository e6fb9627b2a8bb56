/*
 * Turns a market item into the header's content and dates into ready-made rows for the rules
 * screen. The header and date functions return finished text, so the screen needs no formatting or
 * lookup of its own. The date row goes through marketsPlayRulesDate, which keeps one date format
 * for all its callers.
 */
#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesUseCases.hpp"
#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesViewModel.hpp"

#include "Core/Helper/Text/Formatting.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesCellType.hpp"
#include "Core/Scenes/Shared/Markets/MarketsType.hpp"
#include "Core/View/Components/Style/ColorHex.hpp"
#include "Platform/Foundation/TimeZone.hpp"

namespace drovo {

MarketsPlayRulesHeaderViewModel MarketsPlayRulesGetHeaderUseCase::header(const MarketsPlayItem& item) const {
    return {iconName(item.type), item.name,
            localizedString("markets_play.rules.header.sub_header", {localizedDescription(item.type)}),
            colorFromHex(item.color, 1.0)};
}

// The zone is read on each call and the result is plain text, so rows already built keep their old
// times if the device's zone changes. 5 March 2024 at 18:30 reads "05/03/24 - 18:30".
std::string marketsPlayRulesDate(const fnd::Date& date) { return dateString(date, "dd/MM/yy - HH:mm", fnd::TimeZone::current()); }

MarketsPlayRulesCellType marketsPlayRulesDateRow(const std::string& titleKey, const fnd::Date& date) {
    return MarketsPlayRulesCellType::basic({localizedString(titleKey), marketsPlayRulesDate(date), true, std::nullopt});
}

std::optional<std::string> marketsPlayRulesAnalyticsName(MarketsType type) { return analyticsName(type, MarketsScreen::info); }

MarketsPlayRulesViewModelBase::MarketsPlayRulesViewModelBase(std::optional<std::string> analytics,
                                                             std::vector<MarketsPlayRulesSection> sections,
                                                             MarketsPlayRulesHeaderViewModel header)
    : analyticsIdentifier_(std::move(analytics)), sections_(std::move(sections)), header_(std::move(header)) {}

rx::Driver<std::vector<MarketsPlayRulesSection>> MarketsPlayRulesViewModelBase::dataSource() const {
    return rx::Driver<std::vector<MarketsPlayRulesSection>>::just(sections_);
}

} // namespace drovo
