/*
 * Reads competition summaries from JSON and answers three questions about a league's stored ones:
 * a single competition, the list in the user's order, and the list for one status. All three take
 * membership from the competition list of the league's RLM_Lega record, not from the id_lega
 * field. The first two return records picked at the time of the call, while the status list is a
 * query result that stays live.
 */
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni.hpp"

#include <algorithm>

#include "Core/Helper/Text/IntegerText.hpp"
#include "Core/Persistence/JsonRecordReader.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/App/RLM_Login.hpp"
#include "Core/Persistence/Schemas/App/RLM_Timer.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Drovo.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Lega.hpp"

namespace drovo {

std::shared_ptr<RLM_Competizioni> RLM_Competizioni::decodeJson(fnd::json::Node json, fnd::json::Decoder& d) {
    auto o = std::make_shared<RLM_Competizioni>();
    JsonRecordReader r(json, d);
    r.plainFields(*o).list(o->squadre, "squadre");
    return r.ok() ? o : nullptr;
}

std::shared_ptr<RLM_Competizioni> RLM_Competizioni::find(std::int64_t leagueId, std::int64_t competitionId,
                                                         std::optional<odb::Database> realm) {
    if (!realm) realm = RealmManager::shared().realm();
    if (!realm) return nullptr;
    auto login = RLM_Login::current(realm);
    // A login is required even when both ids are given, unlike in the calendar's round lookups.
    if (!login) return nullptr;
    if (leagueId == 0) leagueId = login->id_lega();
    if (competitionId == 0) competitionId = login->id_competizione();
    auto league = realm->object<RLM_Lega>(leagueId);
    if (!league) return nullptr;
    // The search ends at the first entry with the id; if that one is deleted the answer is null,
    // and no later entry is tried.
    for (const auto& competition : league->competizioni())
        if (competition && competition->id() == competitionId) return competition->eliminata() ? nullptr : competition;
    return nullptr;
}

std::vector<std::shared_ptr<RLM_Competizioni>> RLM_Competizioni::ordered(std::int64_t leagueId,
                                                                         std::optional<odb::Database> realm) {
    if (leagueId == 0) {
        if (auto login = RLM_Login::current(RealmManager::shared().realm())) leagueId = login->id_lega();
    }
    if (!realm) realm = RealmManager::shared().realm();
    if (!realm) return {};
    // Two records share the league's id as key: this one holds the user's order, the other the
    // competitions. Without either the result is empty.
    auto entry = realm->object<RLM_Drovo>(leagueId);
    if (!entry) return {};
    auto league = realm->object<RLM_Lega>(leagueId);
    if (!league) return {};
    std::vector<std::shared_ptr<RLM_Competizioni>> remainder;
    // Null entries are left out here, which lets the sort and the search below dereference each
    // one unchecked.
    for (const auto& competition : league->competizioni())
        if (competition && !competition->eliminata()) remainder.push_back(competition);
    // Sorting comes before the user's order is applied, so that whatever remains is already by
    // name; equal names keep the league's order.
    std::stable_sort(remainder.begin(), remainder.end(), [](const auto& a, const auto& b) { return a->nome() < b->nome(); });
    std::vector<std::shared_ptr<RLM_Competizioni>> result;
    // Each id named moves its competition from the remainder to the result. With 5, 7 and 9 in
    // name order and "9;5;4" as the user's order, the result is 9, 5, 7: the unknown 4 is skipped,
    // and a repeated 9 would find nothing the second time.
    for (auto id : integerList(entry->ordine_comp(), ';')) {
        auto it = std::find_if(remainder.begin(), remainder.end(), [&](const auto& c) { return c->id() == id; });
        if (it == remainder.end()) continue;
        result.push_back(*it);
        remainder.erase(it);
    }
    result.insert(result.end(), remainder.begin(), remainder.end());
    return result;
}

std::optional<odb::TypedResults<RLM_Competizioni>> RLM_Competizioni::competitions(CompetitionStatus status,
                                                                                  std::optional<odb::Database> realm) {
    if (!realm) realm = RealmManager::shared().realm();
    if (!realm) return std::nullopt;
    auto login = RLM_Login::current(realm);
    if (!login) return std::nullopt;
    // The timer is needed for every status, including the deleted one, which does not use the
    // matchday.
    auto timer = RLM_Timer::latest(realm);
    if (!timer) return std::nullopt;
    const std::int64_t day = timer->giornata();
    auto league = realm->object<RLM_Lega>(login->id_lega());
    if (!league) return std::nullopt;
    // The league's own list decides membership; the query over those keys is
    // what keeps the answer live. The matchday is bound, never pasted.
    std::vector<std::int64_t> ids;
    for (const auto& competition : league->competizioni())
        if (competition) ids.push_back(competition->id());
    std::string predicate;
    // Arguments are matched to the placeholders by position. The ids go first because "id IN %@"
    // opens the final predicate, and each case must then add one argument per placeholder of its
    // own.
    std::vector<odb::PropertyValue> arguments{odb::PropertyValue(ids)};
    std::vector<odb::SortDescriptor> order;
    // Both ends of the range count as on-going, so the first three cases do not overlap for a
    // start not after its end. On matchday 10, a competition over days 8 to 10 is on-going, one
    // starting on 11 is scheduled and one that ended on 9 is finished.
    switch (status) {
    case CompetitionStatus::onGoing:
        predicate = "eliminata = false AND giornata_inizio <= %@ AND giornata_fine >= %@";
        arguments.emplace_back(day);
        arguments.emplace_back(day);
        order = {{"giornata_inizio", true}, {"nome", true}};
        break;
    case CompetitionStatus::scheduled:
        predicate = "eliminata = false AND giornata_inizio > %@";
        arguments.emplace_back(day);
        order = {{"giornata_inizio", true}, {"nome", true}};
        break;
    case CompetitionStatus::finished:
        predicate = "eliminata = false AND giornata_fine < %@";
        arguments.emplace_back(day);
        order = {{"giornata_fine", false}};
        break;
    case CompetitionStatus::deleted:
        predicate = "eliminata = true";
        order = {{"giornata_fine", false}, {"nome", true}};
        break;
    }
    // The brackets keep the status condition in one piece, so the membership test would still bind
    // all of it if a case came to use OR.
    auto found = realm->objects<RLM_Competizioni>().filter("id IN %@ AND (" + predicate + ")", std::move(arguments));
    if (found.isFailure()) return std::nullopt;
    auto sorted = found.value().sorted(std::move(order));
    if (sorted.isFailure()) return std::nullopt;
    return sorted.value();
}

} // namespace drovo
