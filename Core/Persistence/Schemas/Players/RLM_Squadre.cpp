/*
 * Builds club records from JSON or from a TeamDTO, and looks up stored ones in the database. The
 * two builders return records that are not stored yet; the two lookups turn a missing database or
 * a failed query into an empty answer instead of an error.
 */
#include "Core/Persistence/Schemas/Players/RLM_Squadre.hpp"

#include "Core/Model/Competition/Championship.hpp"
#include "Core/Model/League/TeamDTO.hpp"
#include "Core/Persistence/JsonRecordReader.hpp"
#include "Core/Persistence/RealmManager.hpp"

namespace drovo {

std::shared_ptr<RLM_Squadre> RLM_Squadre::decodeJson(fnd::json::Node json, fnd::json::Decoder& d) {
    auto o = std::make_shared<RLM_Squadre>();
    JsonRecordReader(json, d).plainFields(*o);
    return d.failed() ? nullptr : o;
}

std::shared_ptr<RLM_Squadre> RLM_Squadre::fromDTO(const TeamDTO& dto) {
    auto o = std::make_shared<RLM_Squadre>();
    o->id_s = dto.id;
    o->s = dto.name;
    o->img = dto.logo;
    o->darkImg = dto.logoDark;
    o->sigla = dto.code;
    o->camp = dto.championshipCode;
    o->id_camp = dto.championshipId;
    o->id_opta = dto.optaId;
    o->st = dto.stadium;
    o->all = dto.manager;
    return o;
}

std::shared_ptr<RLM_Squadre> RLM_Squadre::club(const std::string& abbreviation) {
    auto realm = RealmManager::shared().realm();
    if (!realm) return nullptr;
    auto found = realm->objects<RLM_Squadre>().filter("sigla == %@", {abbreviation});
    return found.isSuccess() ? found.value().first() : nullptr;
}

std::vector<std::shared_ptr<RLM_Squadre>> RLM_Squadre::teams(ChampionshipType championship, std::optional<odb::Database> realm) {
    // A caller's handle is used as it is; only without one is the shared manager asked, and that
    // may have none either.
    if (!realm) realm = RealmManager::shared().realm();
    if (!realm) return {};
    // The field holds the raw championship code, so the enum is turned into that text before the
    // comparison.
    auto found = realm->objects<RLM_Squadre>().filter("camp == %@", {std::string(toRaw(championship))});
    return found.isSuccess() ? found.value().toVector() : std::vector<std::shared_ptr<RLM_Squadre>>{};
}

} // namespace drovo
