/*
 * Builds competition values from stored details, reached by identifier, by status list or by
 * league. The two list methods take only identifiers and order from RLM_Competizioni; the content
 * comes from RLM_CompetizioniDettaglio through one shared helper. All lookups of a call use the
 * same handle.
 */
#include "Core/Persistence/Repositories/CompetitionRealmRepository.hpp"

#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/App/RLM_Login.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_CompetizioniDettaglio.hpp"

namespace drovo {

namespace {

std::optional<Competition> competitionRepositoryDetail(const odb::Database& realm, std::int64_t id) {
    auto found = realm.objects<RLM_CompetizioniDettaglio>().filter("id = %@", {odb::PropertyValue(id)});
    // A failed query is treated like a missing detail, so one bad lookup drops one competition and
    // not the whole list.
    if (found.isFailure() || found.value().empty()) return std::nullopt;
    // The value is built from a frozen copy, not from the live stored object.
    auto frozen = found.value().first()->frozenCopy();
    if (!frozen) return std::nullopt;
    return Competition(*frozen);
}

} // namespace

std::optional<Competition> CompetitionRealmRepository::competition(std::int64_t id) const {
    auto realm = RealmManager::shared().realm();
    if (!realm) return std::nullopt;
    // With a login whose id_competizione is 57, asking for 0 reads detail 57; without a login
    // there is nothing to resolve 0 to.
    if (id == 0) {
        auto login = RLM_Login::current(realm);
        if (!login) return std::nullopt;
        id = login->id_competizione();
    }
    return competitionRepositoryDetail(*realm, id);
}

std::vector<Competition> CompetitionRealmRepository::competitions(CompetitionStatus status) const {
    std::vector<Competition> result;
    auto realm = RealmManager::shared().realm();
    if (!realm) return result;
    auto listed = RLM_Competizioni::competitions(status, realm);
    if (!listed) return result;
    for (const auto& competition : *listed)
        if (auto value = competitionRepositoryDetail(*realm, competition->id())) result.push_back(std::move(*value));
    return result;
}

std::vector<Competition> CompetitionRealmRepository::competitions(std::int64_t leagueId) const {
    std::vector<Competition> result;
    auto realm = RealmManager::shared().realm();
    if (!realm) return result;
    // Read once before the loop, as it serves every entry whose identifier is 0. A missing login
    // does not end the call: the other entries are still read.
    auto login = RLM_Login::current(realm);
    for (const auto& competition : RLM_Competizioni::ordered(leagueId, realm)) {
        auto id = competition->id();
        if (id == 0 && login) id = login->id_competizione();
        if (auto value = competitionRepositoryDetail(*realm, id)) result.push_back(std::move(*value));
    }
    return result;
}

} // namespace drovo
