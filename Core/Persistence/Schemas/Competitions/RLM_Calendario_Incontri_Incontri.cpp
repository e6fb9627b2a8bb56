/*
 * Reads one match from JSON, turns its result texts into numbers and display texts, and tells
 * whether it lies within a highlander day's cut. score and resultTexts both start from the regular
 * result and apply the same supplementary part, so they agree on the outcome. The cut test instead
 * climbs the inverse links from match to day, calendar and competition detail.
 */
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario_Incontri_Incontri.hpp"

#include <vector>

#include "Core/Helper/Text/IntegerText.hpp"
#include "Core/Model/Competition/CompetitionType.hpp"
#include "Core/Persistence/JsonRecordReader.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_CompetizioniDettaglio.hpp"
#include "Platform/Foundation/LocalizationTable.hpp"

namespace drovo {

std::shared_ptr<RLM_Calendario_Incontri_Incontri> RLM_Calendario_Incontri_Incontri::decodeJson(fnd::json::Node json,
                                                                                               fnd::json::Decoder& d) {
    auto o = std::make_shared<RLM_Calendario_Incontri_Incontri>();
    JsonRecordReader r(json, d);
    r.req(o->id, "id").req(o->id_competizione, "idc").req(o->id_squadra_a, "ida").req(o->id_squadra_b, "idb");
    // The primary key is built from the four ids just read, so they must be in order before it is
    // put together; the remaining fields do not affect it.
    if (!r.ok()) return nullptr;
    // Both sides are part of the key: the same match id with another pair of teams is a different
    // record.
    o->pk = std::to_string(o->id_competizione()) + "_" + std::to_string(o->id()) + "_" + std::to_string(o->id_squadra_a()) + "_" +
            std::to_string(o->id_squadra_b());
    r.req(o->riposo_a, "ra").req(o->riposo_b, "rb").req(o->risultato, "res").req(o->segno, "se");
    r.req(o->gruppo, "gr").req(o->punti_a, "pa").req(o->punti_b, "pb").req(o->risultato_SR, "resr");
    r.req(o->punti_cla_a, "pca").req(o->punti_cla_b, "pcb");
    return r.ok() ? o : nullptr;
}

namespace {

// Each of the three reserved ids has its own state; any other value, other negatives included,
// counts as a normal team.
MatchTeamState sideState(std::int64_t team) {
    if (team == -1) return MatchTeamState::resting;
    if (team == -2) return MatchTeamState::ghost;
    if (team == 0) return MatchTeamState::absent;
    return MatchTeamState::normal;
}

// Pieces between "-" that are whole non-negative integers ("+" allowed), in order.
std::vector<std::int64_t> numbers(std::string_view text) { return integerList(text, '-', false); }

// Missing numbers become 0: "2" gives 2 and 0, and a text without numbers gives 0 and 0.
std::pair<std::int64_t, std::int64_t> pairOf(std::string_view text) {
    auto n = numbers(text);
    return {n.size() > 0 ? n[0] : 0, n.size() > 1 ? n[1] : 0};
}

// The extra-time or penalties part: its kind ('S' or 'R') and its two numbers, or none.
struct Supplementary {
    char kind;
    std::int64_t home;
    std::int64_t away;
};
std::optional<Supplementary> supplementary(const std::string& sr) {
    // The last character decides the kind, so a text that ends in anything else counts as having
    // no supplementary part.
    if (sr.empty() || (sr.back() != 'S' && sr.back() != 'R')) return std::nullopt;
    auto bar = sr.find('|');
    // The cut at the bar is needed for the second number: "1-0|S" becomes "1-0", whereas the piece
    // "0|S" would not be a whole number. With fewer than two numbers the part is ignored
    // altogether.
    auto n = numbers(std::string_view(sr).substr(0, bar));
    if (n.size() < 2) return std::nullopt;
    return Supplementary{sr.back(), n[0], n[1]};
}

std::string localized(const char* key) { return fnd::LocalizationTable::main().text(key); }

} // namespace

std::pair<MatchTeamState, MatchTeamState> RLM_Calendario_Incontri_Incontri::placeholderSides() const {
    return {sideState(id_squadra_a()), sideState(id_squadra_b())};
}

// Extra-time goals are added to the regular score, but a shoot-out replaces it: "1-1" with "1-0|S"
// gives 2 and 1, with "4-3|R" it gives 4 and 3.
std::pair<std::int64_t, std::int64_t> RLM_Calendario_Incontri_Incontri::score() const {
    auto regular = pairOf(risultato());
    auto extra = supplementary(risultato_SR());
    if (!extra) return regular;
    if (extra->kind == 'R') return {extra->home, extra->away};
    return {regular.first + extra->home, regular.second + extra->away};
}

// The main text stays the regular score even when a supplementary part exists. For "1-1" with
// "1-0|S" it is "1 - 1", and the supplementary text opens with the total "2 - 1", not with the
// extra goals alone.
RLM_Calendario_Incontri_Incontri::ResultTexts RLM_Calendario_Incontri_Incontri::resultTexts() const {
    auto regular = pairOf(risultato());
    ResultTexts texts;
    texts.main = std::to_string(regular.first) + " - " + std::to_string(regular.second);
    auto extra = supplementary(risultato_SR());
    if (!extra) return texts;
    if (extra->kind == 'R')
        texts.supplementary =
            std::to_string(extra->home) + " - " + std::to_string(extra->away) + " " + localized("match_detail_after_penalties");
    else
        texts.supplementary = std::to_string(regular.first + extra->home) + " - " + std::to_string(regular.second + extra->away) +
                              " " + localized("match_detail_extra_time");
    return texts;
}

bool RLM_Calendario_Incontri_Incontri::isWithinHighlanderCut() const {
    // Each inverse link yields a list, of which the first entry is taken; a match not linked up to
    // a competition is never within the cut.
    auto days = calendarLinkingObject();
    if (days.empty() || !days.front()) return false;
    auto day = days.front();
    auto calendars = day->calendarContainerLinkingObject();
    if (calendars.empty() || !calendars.front()) return false;
    auto details = calendars.front()->competitionLinkingObject();
    if (details.empty() || !details.front()) return false;
    auto detail = details.front();
    if (competitionTypeFromRaw(detail->tipo()) != CompetitionType::highlander) return false;
    // League days count from 1 and the list from 0, so day 3 reads counts[2]. Both range checks
    // must come before that access.
    auto n = day->giornata_lega();
    if (n <= 0) return false;
    auto counts = detail->advancingCountsByDay();
    if (static_cast<std::int64_t>(counts.size()) < n) return false;
    auto k = counts[static_cast<std::size_t>(n - 1)];
    // Until the day is calculated, no match is within the cut.
    if (!day->calcolata()) return false;
    auto matches = day->incontri();
    // The place in the day's own list is what counts, so its order must be kept: with k at 4,
    // positions 0 to 3 are within and position 4 is out.
    for (std::size_t position = 0; position < matches.size(); ++position)
        if (matches[position] && matches[position]->id() == id()) return static_cast<std::int64_t>(position) < k;
    return false;
}

} // namespace drovo
