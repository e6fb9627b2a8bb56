/*
 * Decodes competitions and looks them up through the league that lists them. Both lookups take a
 * league identifier of 0 as the stored login's league and leave out competitions flagged as
 * eliminata; one answers a single competition, the other the whole list in the user's order.
 */
#include "Core/Persistence/RLM_Competizioni.hpp"

#include <algorithm>

#include "Core/Helper/IntegerText.hpp"
#include "Core/Persistence/JsonRecordReader.hpp"
#include "Core/Persistence/RLM_Drovo.hpp"
#include "Core/Persistence/RLM_Lega.hpp"
#include "Core/Persistence/RLM_Login.hpp"
#include "Core/Persistence/RealmManager.hpp"

namespace drovo {

std::shared_ptr<RLM_Competizioni> RLM_Competizioni::decodeJson(fnd::json::Node json, fnd::json::Decoder& d) {
    auto o = std::make_shared<RLM_Competizioni>();
    JsonRecordReader r(json, d);
    r.plainFields(*o).list(o->squadre, "squadre");
    // One check after all the reads decides: a failed field gives null, not a half-filled record.
    return r.ok() ? o : nullptr;
}

std::shared_ptr<RLM_Competizioni> RLM_Competizioni::find(std::int64_t leagueId, std::int64_t competitionId,
                                                         std::optional<odb::Database> realm) {
    if (!realm) realm = RealmManager::shared().realm();
    if (!realm) return nullptr;
    auto login = RLM_Login::current(realm);
    if (!login) return nullptr;
    // 0 stands for the login's own value: find(0, 7) looks for competition 7 in the login's
    // league.
    if (leagueId == 0) leagueId = login->id_lega();
    if (competitionId == 0) competitionId = login->id_competizione();
    auto league = realm->object<RLM_Lega>(leagueId);
    if (!league) return nullptr;
    // The identifier settles the search, so an eliminated match answers null at once.
    for (const auto& competition : league->competizioni())
        if (competition && competition->id() == competitionId)
            return competition->eliminata() ? nullptr : competition;
    return nullptr;
}

std::vector<std::shared_ptr<RLM_Competizioni>> RLM_Competizioni::ordered(std::int64_t leagueId,
                                                                         std::optional<odb::Database> realm) {
    if (leagueId == 0) {
        if (auto login = RLM_Login::current(RealmManager::shared().realm())) leagueId = login->id_lega();
    }
    if (!realm) realm = RealmManager::shared().realm();
    if (!realm) return {};
    auto entry = realm->object<RLM_Drovo>(leagueId);
    if (!entry) return {};
    auto league = realm->object<RLM_Lega>(leagueId);
    if (!league) return {};
    std::vector<std::shared_ptr<RLM_Competizioni>> remainder;
    for (const auto& competition : league->competizioni())
        if (competition && !competition->eliminata()) remainder.push_back(competition);
    std::stable_sort(remainder.begin(), remainder.end(),
                     [](const auto& a, const auto& b) { return a->nome() < b->nome(); });
    std::vector<std::shared_ptr<RLM_Competizioni>> result;
    // With 3, 5 and 8 left in name order and a stored order of 8, 3, 99, the result is 8, 3, 5: 99
    // matches nothing and is skipped, and 5 follows at the end.
    for (auto id : integerList(entry->ordine_comp(), ';')) {
        auto it = std::find_if(remainder.begin(), remainder.end(), [&](const auto& c) { return c->id() == id; });
        if (it == remainder.end()) continue;
        result.push_back(*it);
        // Taking the entry out keeps an identifier repeated in the stored order from being listed
        // twice.
        remainder.erase(it);
    }
    result.insert(result.end(), remainder.begin(), remainder.end());
    return result;
}

} // namespace drovo
