/*
 * Reads two things out of a projection: the captains' identifiers from their joined text, and the
 * bonuses worth showing. The summary walks the fixed list of bonus cases and reads each team's
 * field through value(), so the list, the title keys and value() must cover the same cases.
 */
#include "Core/Scenes/Shared/Projections/ProjectionsInfoResult.hpp"

#include <charconv>
#include <string_view>

#include "Core/Helper/Text/LocalizedString.hpp"

namespace drovo {

namespace {

// A whole decimal integer: an optional sign and one or more digits, within 64 bits.
std::optional<std::int64_t> projectionsCaptainPiece(std::string_view piece) {
    bool negative = false;
    if (!piece.empty() && (piece.front() == '+' || piece.front() == '-')) {
        negative = piece.front() == '-';
        piece.remove_prefix(1);
    }
    // Catches both an empty piece and a lone sign.
    if (piece.empty()) return std::nullopt;
    // Rejects a second sign too: "+-5" has lost its "+" by now, and from_chars would accept the
    // "-5" that is left.
    for (char c : piece)
        if (c < '0' || c > '9') return std::nullopt;
    // Read with the sign so that the lowest value fits.
    std::string text = negative ? "-" : "";
    text.append(piece);
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Digits alone can still overflow: 9223372036854775808 without a minus is one above the
    // largest value and gives nullopt.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace

const std::vector<ProjectionsInfoResultTeamBonus>& allProjectionsInfoResultTeamBonuses() {
    using B = ProjectionsInfoResultTeamBonus;
    // Filled by hand, so a new case must be added here as well or bonusSummary() will never report
    // it.
    static const std::vector<B> all{B::homeAdvantage,    B::goalKeeperModifier, B::defenseModifier,
                                    B::midfieldModifier, B::forwardModifier,    B::fairPlayBonus,
                                    B::performanceBonus, B::captainModifier,    B::defaultSubstitute};
    return all;
}

const char* titleKey(ProjectionsInfoResultTeamBonus bonus) {
    using B = ProjectionsInfoResultTeamBonus;
    switch (bonus) {
    case B::homeAdvantage: return "match_detail.field_factor";
    case B::goalKeeperModifier: return "match_detail.goalkeeper_modifier";
    case B::defenseModifier: return "match_detail.defense_modifier";
    case B::midfieldModifier: return "match_detail.midfield_modifier";
    case B::forwardModifier: return "match_detail.attack_modifier";
    case B::fairPlayBonus: return "match_detail.fairplay_modifier";
    case B::performanceBonus: return "match_detail.perfomance_modifier";
    case B::captainModifier: return "match_detail.captain_modifier";
    case B::defaultSubstitute: return "match_detail.office_reserve";
    }
    // Reached only by a value outside the named cases.
    return "";
}

std::string title(ProjectionsInfoResultTeamBonus bonus) { return localizedString(titleKey(bonus)); }

// Cuts the text at each semicolon: "12;x;-7" gives 12 and -7. An identifier that appears twice is
// kept twice.
std::vector<std::int64_t> ProjectionsInfoResultTeam::captainIds() const {
    std::vector<std::int64_t> ids;
    std::string_view rest = captains;
    while (true) {
        auto cut = rest.find(';');
        // For the last piece cut is npos, and substr then takes all that remains.
        if (auto id = projectionsCaptainPiece(rest.substr(0, cut))) ids.push_back(*id);
        if (cut == std::string_view::npos) break;
        // After a trailing semicolon the rest is empty, and one more pass skips it and ends the
        // loop.
        rest.remove_prefix(cut + 1);
    }
    return ids;
}

double ProjectionsInfoResultTeam::value(ProjectionsInfoResultTeamBonus bonus) const {
    using B = ProjectionsInfoResultTeamBonus;
    switch (bonus) {
    case B::homeAdvantage: return homeAdvantage;
    case B::goalKeeperModifier: return goalKeeperModifier;
    case B::defenseModifier: return defenseModifier;
    case B::midfieldModifier: return midfieldModifier;
    case B::forwardModifier: return forwardModifier;
    case B::fairPlayBonus: return fairPlayBonus;
    case B::performanceBonus: return performanceBonus;
    case B::captainModifier: return captainModifier;
    case B::defaultSubstitute: return defaultSubstitute;
    }
    return 0;
}

// With two teams, values 2 and 0 are stored as {2, 0, false}, and 0 and -1 are kept too. Teams
// after the second are ignored.
std::map<ProjectionsInfoResultTeamBonus, ProjectionsInfoResultBonusValues> ProjectionsInfoResult::bonusSummary() const {
    std::map<ProjectionsInfoResultTeamBonus, ProjectionsInfoResultBonusValues> summary;
    if (teams.empty()) return summary;
    const bool single = teams.size() < 2;
    for (auto bonus : allProjectionsInfoResultTeamBonuses()) {
        const double first = teams[0].value(bonus);
        // The second team is read only when it exists.
        const double second = single ? 0 : teams[1].value(bonus);
        if (first == 0 && (second == 0 || single)) continue;
        summary[bonus] = {first, second, single};
    }
    return summary;
}

} // namespace drovo
