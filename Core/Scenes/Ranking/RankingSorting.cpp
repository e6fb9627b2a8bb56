/*
 * Reorders the rows inside each standings section by one numeric key per row, then picks the
 * section's row and header layouts. The keys come from the rows' printed texts, read by two strict
 * parsers that share a sign helper and give 0 for text they can't read. Rows stay within their
 * section, and nothing is kept between calls.
 */
#include "Core/Scenes/Ranking/RankingSorting.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace drovo {

namespace {

// Takes one leading sign off, since std::from_chars accepts no '+', and reports a minus through
// `negative`. "-3" gives "3" with `negative` true; "+-3" gives an empty view, which both readers
// turn into 0.
std::string_view rankingSortingUnsigned(std::string_view text, bool& negative) {
    negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
        // A second sign is no number.
        if (!text.empty() && (text.front() == '+' || text.front() == '-')) return {};
    }
    return text;
}

// The order of the checks matters: a one-versus-all table in the wild state uses totals whatever
// the type. Otherwise the points and totalPoints types keep their own column even in the wild
// state, while the other types fall back to points there.
double rankingSortingKey(const RankingCellViewModel& row, const RankingSortModel& sort, bool oneVersusAll) {
    if (sort.state == SortButton::SortingState::wild && oneVersusAll) return rankingSortNumber(row.totalPoints);
    switch (sort.type) {
    case RankingSortButtonType::points: return rankingSortNumber(row.points);
    case RankingSortButtonType::totalPoints: return rankingSortNumber(row.totalPoints);
    default: break;
    }
    if (sort.state == SortButton::SortingState::wild) return rankingSortNumber(row.points);
    switch (sort.type) {
    case RankingSortButtonType::playedGames: return static_cast<double>(rankingSortInteger(row.playedGames));
    case RankingSortButtonType::winGames: return static_cast<double>(rankingSortInteger(row.wonGames));
    case RankingSortButtonType::drawGames: return static_cast<double>(rankingSortInteger(row.nullGames));
    case RankingSortButtonType::lostGames: return static_cast<double>(rankingSortInteger(row.lostGames));
    case RankingSortButtonType::goalScored: return static_cast<double>(rankingSortInteger(row.goals));
    case RankingSortButtonType::goalConceded: return static_cast<double>(rankingSortInteger(row.goalsReceived));
    case RankingSortButtonType::points:
    case RankingSortButtonType::totalPoints: break;
    }
    return 0;
}

// Must run after the builders have set both types: a `none` cell type leaves the section
// untouched, and a group header stays a group header, even over battle royale rows.
void rankingSortingLayout(RankingSectionViewModel& section, bool compact, bool battleRoyale) {
    if (section.cellType == RankingCellType::none) return;
    const bool basic = compact || !section.supportExtendedMode;
    section.cellType = basic ? RankingCellType::base : (battleRoyale ? RankingCellType::battleRoyale : RankingCellType::extended);
    if (section.headerType == RankingHeaderType::groupBase || section.headerType == RankingHeaderType::groupExtended)
        section.headerType =
            section.supportExtendedMode && !compact ? RankingHeaderType::groupExtended : RankingHeaderType::groupBase;
    else
        section.headerType =
            basic ? RankingHeaderType::base : (battleRoyale ? RankingHeaderType::battleRoyale : RankingHeaderType::extended);
}

} // namespace

double rankingSortNumber(std::string_view text) {
    bool negative = false;
    auto digits = rankingSortingUnsigned(text, negative);
    if (digits.empty()) return 0;
    double value = 0;
    // Parsing ignores the locale and stops at a comma, so "72,5" is not consumed whole and counts
    // as 0, while "72.5" reads as 72.5.
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::general);
    // A key that is no number (nan) would break the order: it counts as 0.
    if (ec != std::errc() || end != digits.data() + digits.size() || !std::isfinite(value)) return 0;
    return negative ? -value : value;
}

std::int64_t rankingSortInteger(std::string_view text) {
    bool negative = false;
    auto digits = rankingSortingUnsigned(text, negative);
    if (digits.empty()) return 0;
    std::int64_t value = 0;
    // "12.5" stops at the dot and gives 0, as does a magnitude beyond 64 bits.
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (ec != std::errc() || end != digits.data() + digits.size()) return 0;
    return negative ? -value : value;
}

std::vector<RankingSection> rankingSortedSections(std::vector<RankingSection> sections, bool compact,
                                                  const RankingSortModel& sort, CompetitionType currentType) {
    const bool oneVersusAll = currentType == CompetitionType::oneVersusAll;
    const bool ascending = sort.state == SortButton::SortingState::ascending;
    for (auto& section : sections) {
        std::vector<std::pair<double, RankingCellViewModel>> keyed;
        keyed.reserve(section.items.size());
        // std::move is only a cast here, so the key is computed from the intact row before
        // emplace_back moves it.
        for (auto& row : section.items) keyed.emplace_back(rankingSortingKey(row, sort, oneVersusAll), std::move(row));
        // Only the ascending state sorts upwards; the wild state sorts downwards like the
        // descending one.
        std::stable_sort(keyed.begin(), keyed.end(),
                         [ascending](const auto& a, const auto& b) { return ascending ? a.first < b.first : a.first > b.first; });
        section.items.clear();
        for (auto& [key, row] : keyed) section.items.push_back(std::move(row));
        rankingSortingLayout(section.model, compact, currentType == CompetitionType::battleRoyale);
    }
    return sections;
}

} // namespace drovo
