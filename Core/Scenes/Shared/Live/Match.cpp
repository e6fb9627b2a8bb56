/*
 * Copies a stored calendar match into a plain value and words its result and its matchday's place.
 * The shorter make finds the calendar day and hands over to the longer one, and the result texts
 * are worked out on each call from the copied strings.
 */
#include "Core/Scenes/Shared/Live/Match.hpp"

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario_Incontri.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario_Incontri_Incontri.hpp"
#include "Core/Scenes/Shared/Live/MatchDetailRecords.hpp"
#include "Platform/Foundation/StringCharacters.hpp"

namespace drovo {

Match Match::make(const RLM_Calendario_Incontri_Incontri& stored, const RLM_Calendario_Incontri* day) {
    Match out;
    out.primaryIdentifier = stored.pk();
    out.id = stored.id();
    out.firstTeamId = stored.id_squadra_a();
    out.secondTeamId = stored.id_squadra_b();
    out.competitionId = stored.id_competizione();
    if (day) {
        out.leagueDay = day->giornata_lega();
        out.championshipDay = day->giornata_serie_a();
        out.isCalculated = day->calcolata();
    }
    out.group = stored.gruppo();
    // Upper-cased for the lookup only, so out.group keeps its stored spelling; a group that names
    // no phase counts as standard.
    out.phase = calendarGroupPhaseFromRaw(fnd::uppercased(out.group)).value_or(CalendarGroupPhase::standard);
    out.teamsState = stored.placeholderSides();
    out.result = stored.risultato();
    out.result_SR = stored.risultato_SR();
    out.homePoints = stored.punti_a();
    out.awayPoints = stored.punti_b();
    return out;
}

Match Match::make(const RLM_Calendario_Incontri_Incontri& stored) {
    const auto days = stored.calendarLinkingObject();
    // The day is borrowed from days, which outlives this call, and make copies what it needs.
    return make(stored, days.empty() ? nullptr : days.front().get());
}

std::pair<std::string, std::optional<std::string>> Match::resultTexts() const {
    return {MatchResultTexts::scoreLine(result), MatchResultTexts::postResultLine(result, result_SR)};
}

std::string title(MatchDayStatus status) {
    switch (status) {
    case MatchDayStatus::next: return localizedString("dashboard.next_day");
    case MatchDayStatus::precedent: return localizedString("dashboard.precedent_day");
    case MatchDayStatus::current: return localizedString("dashboard.current_day");
    case MatchDayStatus::first: return localizedString("dashboard.first_day");
    case MatchDayStatus::last: return localizedString("dashboard.last_day");
    }
    // Reached only by a value outside the enumeration, since each enumerator returns above.
    return "";
}

} // namespace drovo
