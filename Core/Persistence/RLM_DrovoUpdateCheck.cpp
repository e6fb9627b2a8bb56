/*
 * Decodes a league's version record and finds it by league identifier, either the one given or the
 * stored login's. Both ways end in the same primary key lookup.
 */
#include "Core/Persistence/RLM_DrovoUpdateCheck.hpp"

#include "Core/Persistence/JsonRecordReader.hpp"
#include "Core/Persistence/RLM_Login.hpp"
#include "Core/Persistence/RealmManager.hpp"

namespace drovo {

std::shared_ptr<RLM_DrovoUpdateCheck> RLM_DrovoUpdateCheck::decodeJson(const fnd::Value& json, fnd::json::Decoder& d) {
    auto o = std::make_shared<RLM_DrovoUpdateCheck>();
    // The reader is a temporary, so the outcome is asked of the decoder it was given.
    JsonRecordReader(json, d).plainFields(*o);
    return d.failed() ? nullptr : o;
}

std::shared_ptr<RLM_DrovoUpdateCheck> RLM_DrovoUpdateCheck::find(std::int64_t leagueId,
                                                                 std::optional<odb::Database> realm) {
    if (!realm) realm = RealmManager::shared().realm();
    if (!realm) return nullptr;
    return realm->object<RLM_DrovoUpdateCheck>(odb::PropertyValue(leagueId));
}

std::shared_ptr<RLM_DrovoUpdateCheck> RLM_DrovoUpdateCheck::current(std::optional<odb::Database> realm) {
    if (!realm) realm = RealmManager::shared().realm();
    if (!realm) return nullptr;
    auto login = RLM_Login::current(realm);
    if (!login) return nullptr;
    // The handle is passed on so that login and record come from the same database.
    return find(login->id_lega(), realm);
}

std::shared_ptr<RLM_DrovoUpdateCheck> RLM_DrovoUpdateCheck::forLeague(std::int64_t leagueId,
                                                                      std::optional<odb::Database> realm) {
    // forLeague(12) looks up league 12, while 0 or -1 falls back to the login's league.
    return leagueId >= 1 ? find(leagueId, std::move(realm)) : current(std::move(realm));
}

} // namespace drovo
