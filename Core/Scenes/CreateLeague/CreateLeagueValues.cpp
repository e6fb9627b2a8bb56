/*
 * Converts the league creation values between raw integers, enum cases and text keys, and holds
 * the fixed lists of cases. Conversions that answer an optional or a bool refuse unknown numbers,
 * while the JSON decoding of a ranking source accepts any integer. The case names become the ends
 * of localization keys, so changing one changes the text that is looked up. The two day values at
 * the end are computed once and kept.
 */
#include "Core/Scenes/CreateLeague/CreateLeagueValues.hpp"

#include <algorithm>

#include "Core/Helper/Text/IntegerText.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Manager/Timer/TimerManager.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/App/RLM_Update.hpp"

namespace drovo {

// The strict conversion: the cast relies on the enumerators being numbered 1 to 3 without gaps,
// and 0 or 4 gives none.
std::optional<OpenLeagueRankingSourceType> openLeagueRankingSourceFromRaw(std::int64_t raw) {
    if (raw >= 1 && raw <= 3) return static_cast<OpenLeagueRankingSourceType>(raw);
    return std::nullopt;
}

// The lenient conversion: 3 and 2 have their own case and every other number, such as 0 or 9,
// becomes staff, so an unknown source does not fail the record that holds it.
OpenLeagueRankingSourceType openLeagueRankingSourceDecoded(std::int64_t raw) {
    if (raw == 3) return OpenLeagueRankingSourceType::italy;
    if (raw == 2) return OpenLeagueRankingSourceType::statistic;
    return OpenLeagueRankingSourceType::staff;
}

const std::vector<OpenLeagueRankingSourceType>& allOpenLeagueRankingSources() {
    static const std::vector<OpenLeagueRankingSourceType> all{
        OpenLeagueRankingSourceType::staff, OpenLeagueRankingSourceType::statistic, OpenLeagueRankingSourceType::italy};
    return all;
}

std::string caseName(OpenLeagueRankingSourceType type) {
    switch (type) {
    case OpenLeagueRankingSourceType::staff: return "staff";
    case OpenLeagueRankingSourceType::statistic: return "statistic";
    case OpenLeagueRankingSourceType::italy: return "italy";
    }
    return "staff";
}

// For italy the key is "open_league.ranking_source_italy".
std::string localizedTitle(OpenLeagueRankingSourceType type) {
    return localizedString("open_league.ranking_source_" + caseName(type));
}

std::optional<LeaguesShowcaseEqualPlayersType> equalPlayersTypeFromRaw(std::int64_t raw) {
    if (raw == 0) return LeaguesShowcaseEqualPlayersType::disabled;
    if (raw == 1) return LeaguesShowcaseEqualPlayersType::enabled;
    return std::nullopt;
}

// On an unknown number the output keeps its earlier value and the answer is false.
bool fromRaw(std::int64_t raw, LeaguesShowcaseEqualPlayersType& out) {
    auto type = equalPlayersTypeFromRaw(raw);
    if (type) out = *type;
    return type.has_value();
}

const std::vector<LeaguesShowcaseEqualPlayersType>& allEqualPlayersTypes() {
    static const std::vector<LeaguesShowcaseEqualPlayersType> all{LeaguesShowcaseEqualPlayersType::disabled,
                                                                  LeaguesShowcaseEqualPlayersType::enabled};
    return all;
}

std::string caseName(LeaguesShowcaseEqualPlayersType type) {
    return type == LeaguesShowcaseEqualPlayersType::enabled ? "enabled" : "disabled";
}

// The numbers have a gap: 4 and 5 give none, so a range check with a cast, as for the ranking
// source, would let invalid values through.
std::optional<OpenLeagueMarketType> openLeagueMarketTypeFromRaw(std::int64_t raw) {
    switch (raw) {
    case 1: return OpenLeagueMarketType::defaultMarket;
    case 2: return OpenLeagueMarketType::ebayAuction;
    case 3: return OpenLeagueMarketType::envelopes;
    case 6: return OpenLeagueMarketType::liveAuction;
    case 7: return OpenLeagueMarketType::phisically;
    default: return std::nullopt;
    }
}

bool fromRaw(std::int64_t raw, OpenLeagueMarketType& out) {
    auto type = openLeagueMarketTypeFromRaw(raw);
    if (type) out = *type;
    return type.has_value();
}

const std::vector<OpenLeagueMarketType>& allOpenLeagueMarketTypes() {
    static const std::vector<OpenLeagueMarketType> all{OpenLeagueMarketType::defaultMarket, OpenLeagueMarketType::ebayAuction,
                                                       OpenLeagueMarketType::envelopes, OpenLeagueMarketType::liveAuction,
                                                       OpenLeagueMarketType::phisically};
    return all;
}

// The full list without the live auction. That type is still known: a raw 6 converts and has a
// name. A new type must be added by hand to each list that should hold it.
const std::vector<OpenLeagueMarketType>& offeredOpenLeagueMarketTypes() {
    static const std::vector<OpenLeagueMarketType> offered{OpenLeagueMarketType::defaultMarket, OpenLeagueMarketType::ebayAuction,
                                                           OpenLeagueMarketType::envelopes, OpenLeagueMarketType::phisically};
    return offered;
}

// The default market answers "default", unlike its enumerator, so its key is
// "open_league.market_type_default". The other spellings match their enumerators and are part of
// the keys too.
std::string caseName(OpenLeagueMarketType type) {
    switch (type) {
    case OpenLeagueMarketType::defaultMarket: return "default";
    case OpenLeagueMarketType::ebayAuction: return "ebayAuction";
    case OpenLeagueMarketType::envelopes: return "envelopes";
    case OpenLeagueMarketType::liveAuction: return "liveAuction";
    case OpenLeagueMarketType::phisically: return "phisically";
    }
    return "default";
}

std::string localizedName(OpenLeagueMarketType type) { return localizedString("open_league.market_type_" + caseName(type)); }

const std::vector<LeaguePlayerAvailability>& allLeaguePlayerAvailabilities() {
    static const std::vector<LeaguePlayerAvailability> all{LeaguePlayerAvailability::defined,
                                                           LeaguePlayerAvailability::undefined};
    return all;
}

std::string titleKey(LeaguePlayerAvailability availability) {
    return availability == LeaguePlayerAvailability::defined ? "league.defined_player_availability"
                                                             : "league.undefined_player_availability";
}

// The match days in the update record with key 0. The answer is 2 when the database does not open,
// the record is absent or its text is not a decimal integer. The first call decides for the rest
// of the process, fallback included.
std::int64_t seasonMatchDays() {
    static const std::int64_t days = [] {
        auto realm = RealmManager::shared().realm();
        if (!realm) return std::int64_t{2};
        auto update = realm->object<RLM_Update>(odb::PropertyValue(std::int64_t{0}));
        if (!update) return std::int64_t{2};
        return parseDecimalInteger(update->matchDays()).value_or(2);
    }();
    return days;
}

// The current day, capped at the season's last: day 12 of 38 gives 12, day 40 gives 38. It is
// fixed at the first call, which also fixes the match days.
std::int64_t defaultStartingDay() {
    static const std::int64_t day = std::min(seasonMatchDays(), TimerManager::shared().currentDay());
    return day;
}

} // namespace drovo

namespace fnd::json {

// Fails only when the value is not an integer, and then leaves the output alone.
bool Coder<drovo::OpenLeagueRankingSourceType>::decode(Node v, drovo::OpenLeagueRankingSourceType& out, Decoder& d) {
    std::int64_t raw = 0;
    if (!Coder<std::int64_t>::decode(v, raw, d)) return false;
    out = drovo::openLeagueRankingSourceDecoded(raw);
    return true;
}

// An unknown number read as staff is written back as staff's own number, not as the one received.
void Coder<drovo::OpenLeagueRankingSourceType>::encode(drovo::OpenLeagueRankingSourceType x, Encoder& e) {
    e.writeInteger(drovo::toRaw(x));
}

} // namespace fnd::json
