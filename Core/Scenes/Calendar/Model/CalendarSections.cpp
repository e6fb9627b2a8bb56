/*
 * Turns a competition's stored league days into the sections of a calendar table.
 * makeCalendarSections walks the day numbers, has calendarDayMatches filter, reduce and sort a
 * day's matches, then lays them out as header, team and footer rows. The order matters: the row
 * walk opens a block whenever the group changes, so it relies on the sort to bring a group's
 * matches together, and a battle royale relies on a match being listed twice to show both its
 * teams.
 */
#include "Core/Scenes/Calendar/Model/CalendarSections.hpp"

#include <algorithm>

#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario_Incontri.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario_Incontri_Incontri.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_CompetizioniDettaglio.hpp"

namespace drovo {

namespace {

using CalendarSectionsMatches = std::vector<std::shared_ptr<RLM_Calendario_Incontri_Incontri>>;

// One match per team: each home team's first match, then for each away-only
// team the first of those matches it plays away in. Sets walk in first-occurrence order.
CalendarSectionsMatches calendarSectionsOnePerTeam(const CalendarSectionsMatches& matches) {
    // With stored matches 1-2 and 3-4 the home teams are 1 and 3 and the away-only teams 2 and 4,
    // so the result is 1-2, 3-4, 1-2, 3-4: four entries for four teams. The repeated entries point
    // to the same match objects.
    std::vector<std::int64_t> homes, aways;
    for (const auto& m : matches)
        if (std::find(homes.begin(), homes.end(), m->id_squadra_a()) == homes.end()) homes.push_back(m->id_squadra_a());
    for (const auto& m : matches) {
        auto b = m->id_squadra_b();
        if (std::find(homes.begin(), homes.end(), b) == homes.end() && std::find(aways.begin(), aways.end(), b) == aways.end())
            aways.push_back(b);
    }
    CalendarSectionsMatches result;
    for (auto a : homes) {
        auto it = std::find_if(matches.begin(), matches.end(), [&](const auto& m) { return m->id_squadra_a() == a; });
        if (it != matches.end()) result.push_back(*it);
    }
    // The away teams are looked up among the home picks alone, so an entry added for one is a
    // second copy of a match already listed.
    const auto byHome = result;
    for (auto b : aways) {
        auto it = std::find_if(byHome.begin(), byHome.end(), [&](const auto& m) { return m->id_squadra_b() == b; });
        if (it != byHome.end()) result.push_back(*it);
    }
    return result;
}

} // namespace

CalendarSectionsMatches calendarDayMatches(const CalendarSectionsMatches& stored, CompetitionType type) {
    CalendarSectionsMatches matches;
    // Null entries are dropped first, since the reduction and the sorts dereference the pointers
    // unchecked.
    for (const auto& m : stored)
        if (m) matches.push_back(m);
    if (type == CompetitionType::battleRoyale) matches = calendarSectionsOnePerTeam(matches);
    sortCalendarDayMatches(matches, type);
    return matches;
}

void sortCalendarDayMatches(CalendarSectionsMatches& matches, CompetitionType type) {
    switch (type) {
    case CompetitionType::oneVersusAll:
    case CompetitionType::formulaOne:
    case CompetitionType::battleRoyale:
    case CompetitionType::highlander:
        std::stable_sort(matches.begin(), matches.end(),
                         [](const auto& l, const auto& r) { return l->punti_a() > r->punti_a(); });
        break;
    case CompetitionType::groups:
    case CompetitionType::roundTripGroups:
    case CompetitionType::roundTripGroupsWithDecisiveFinal:
        std::stable_sort(matches.begin(), matches.end(), [](const auto& l, const auto& r) { return l->gruppo() < r->gruppo(); });
        break;
    default: {
        const auto team = LeagueInfo::shared().teamIdentifier();
        auto plays = [team](const auto& m) { return m->id_squadra_a() == team || m->id_squadra_b() == team; };
        std::stable_partition(matches.begin(), matches.end(), plays);
        break;
    }
    }
}

std::vector<CalendarSection> makeCalendarSections(const RLM_CompetizioniDettaglio& competition) {
    std::vector<CalendarSection> sections;
    // Checked before any property of the detail is read.
    if (competition.isInvalidated()) return sections;
    auto realm = RealmManager::shared().realm();
    const auto dayCount = competition.numero_giornate();
    if (dayCount < 1) return sections;
    const auto type = competitionTypeFromRaw(competition.tipo()).value_or(CompetitionType::none);
    const bool battleRoyale = type == CompetitionType::battleRoyale;
    auto calendar = competition.calendario();
    const auto days = calendar ? calendar->calendario_incontri() : std::vector<std::shared_ptr<RLM_Calendario_Incontri>>{};
    // The early return for a count below 1 also protects this cast: a negative count would become
    // a huge size.
    sections.reserve(static_cast<std::size_t>(dayCount));
    for (std::int64_t i = 0; i < dayCount; ++i) {
        // League day i + 1 sits at index i. A list that is too short and a null entry are treated
        // alike, so the section count stays equal to the day count.
        if (static_cast<std::int64_t>(days.size()) <= i || !days[static_cast<std::size_t>(i)]) {
            sections.push_back({CalendarSectionViewModel::notAvailable(i + 1), {CalendarCellType::notAvailable()}});
            continue;
        }
        const auto& day = days[static_cast<std::size_t>(i)];
        const auto matches = calendarDayMatches(day->incontri(), type);
        CalendarSection section{CalendarSectionViewModel(*day), {}};
        auto& rows = section.items;
        // Unset until the first match, so that match opens a header even when its group is an
        // empty string.
        std::optional<std::string> group;
        std::vector<std::int64_t> shown;
        for (std::size_t k = 0; k < matches.size(); ++k) {
            const auto& match = *matches[k];
            if (!group || match.gruppo() != *group) {
                // Closes the previous block before the next header. Groups A, A, B give header,
                // row, row without border, footer, header, row, footer; the last footer comes from
                // the isLast branch below.
                if (k > 0 && !rows.empty() && rows.back().isTeamRow()) {
                    rows.back() = rows.back().withBottomBorderHidden();
                    rows.push_back(CalendarCellType::footer());
                }
                rows.push_back(CalendarCellType::header(CalendarTeamHeaderCellViewModel(type, match)));
                group = match.gruppo();
            }
            // The last of the list walked, not of the stored matches: after the
            // battle-royale reduction they differ.
            const bool isLast = k + 1 == matches.size();
            if (battleRoyale) {
                // A match listed twice shows its home team the first time and its away team the
                // second, because the home team is in shown by then.
                const bool homeShown = std::find(shown.begin(), shown.end(), match.id_squadra_a()) != shown.end();
                const auto team = homeShown ? match.id_squadra_b() : match.id_squadra_a();
                rows.push_back(CalendarCellType::singleTeam(CalendarTeamCellViewModel(match, isLast, realm, false, team)));
                shown.push_back(team);
            } else {
                rows.push_back(CalendarCellType::make(match, type, isLast, realm));
            }
            if (isLast) rows.push_back(CalendarCellType::footer());
        }
        sections.push_back(std::move(section));
    }
    return sections;
}

} // namespace drovo
