/*
 * Copies stored championships and clubs into plain values, opening a handle for each call. The two
 * repositories work alike: the list methods walk every stored object, and the single lookups go by
 * identifier. A database that cannot be opened gives the same empty answer as one without the
 * record, so callers cannot tell the two apart.
 */
#include "Core/Persistence/Repositories/ChampionshipRealmRepository.hpp"

#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Campionati.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Squadre.hpp"

namespace drovo {

namespace {

Championship championshipOfRecord(const RLM_Campionati& stored) {
    return Championship{stored.id_camp(), stored.sigla(), stored.logo()};
}

} // namespace

ChampionshipTeam makeChampionshipTeam(const RLM_Squadre& s) {
    // The values are passed by position, so their order here has to follow that of
    // ChampionshipTeam.
    return ChampionshipTeam{s.id_s(), s.s(), s.img(), s.darkImg(), s.sigla(), s.camp(), s.id_camp(), s.st(), s.all()};
}

std::vector<Championship> ChampionshipRealmRepository::getChampionships() const {
    std::vector<Championship> result;
    auto realm = RealmManager::shared().realm();
    if (!realm) return result;
    // Each record is converted inside the loop, so the result holds values and no stored objects.
    for (const auto& stored : realm->objects<RLM_Campionati>()) result.push_back(championshipOfRecord(*stored));
    return result;
}

std::optional<Championship> ChampionshipRealmRepository::championship(std::int64_t id) const {
    auto realm = RealmManager::shared().realm();
    if (!realm) return std::nullopt;
    // The identifier is wrapped as a property value, the form in which the lookup takes its key.
    auto stored = realm->object<RLM_Campionati>(odb::PropertyValue(id));
    if (!stored) return std::nullopt;
    return championshipOfRecord(*stored);
}

std::vector<ChampionshipTeam> ChampionshipTeamRepositoryRealmRepository::getTeams() const {
    std::vector<ChampionshipTeam> result;
    auto realm = RealmManager::shared().realm();
    if (!realm) return result;
    for (const auto& stored : realm->objects<RLM_Squadre>()) result.push_back(makeChampionshipTeam(*stored));
    return result;
}

std::optional<ChampionshipTeam> ChampionshipTeamRepositoryRealmRepository::team(std::int64_t id) const {
    auto realm = RealmManager::shared().realm();
    if (!realm) return std::nullopt;
    auto stored = realm->object<RLM_Squadre>(odb::PropertyValue(id));
    // An unknown identifier is an ordinary outcome and gives none, without a log line from here.
    if (!stored) return std::nullopt;
    return makeChampionshipTeam(*stored);
}

} // namespace drovo
