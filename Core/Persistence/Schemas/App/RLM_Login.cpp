/*
 * Finds, replaces and updates the login record that holds the session's user and current league. A
 * new session removes the old record, while a profile refresh edits it in place, which keeps the
 * chosen league.
 */
#include "Core/Persistence/Schemas/App/RLM_Login.hpp"

#include "Core/Persistence/RealmManager.hpp"

namespace drovo {

std::shared_ptr<RLM_Login> RLM_Login::current(const std::optional<odb::Database>& realm) {
    auto handle = realm ? realm : RealmManager::shared().realm();
    if (!handle) return nullptr;
    return handle->objects<RLM_Login>().first();
}

bool RLM_Login::replace(std::int64_t id, const std::string& username, const std::string& usertoken,
                        const std::string& sendbirdToken) {
    auto& manager = RealmManager::shared();
    auto handle = manager.realm();
    if (!handle) return false;
    // Saving alone would replace only a record with the same id; clearing first keeps a different
    // user's login from staying beside the new one.
    RealmManager::writeTransaction(*handle, [](odb::Database& db) { return db.removeAll<RLM_Login>(); });
    auto login = std::make_shared<RLM_Login>();
    login->id = id;
    login->username = username;
    login->usertoken = usertoken;
    login->sendbirdToken = sendbirdToken;
    RealmManager::writeTransaction(*handle, [&](odb::Database& db) { return RealmManager::save(db, login); });
    // Custom roles belong to a league; a new session starts without any.
    manager.clearPlayersRoles();
    return true;
}

bool RLM_Login::updateUser(const std::string& username, const std::string& usertoken, const std::string& sendbirdToken) {
    auto handle = RealmManager::shared().realm();
    if (!handle) return false;
    RealmManager::updateFields(*handle, [&] {
        // With no login stored the block changes nothing, and the result is still true: it reports
        // that the database opened, not that a record changed.
        auto login = current(handle);
        if (!login) return;
        login->username = username;
        login->usertoken = usertoken;
        login->sendbirdToken = sendbirdToken;
    });
    return true;
}

void RLM_Login::setCurrentLeague(const LeagueSelection& league) {
    id_lega = league.id;
    // Only a missing `tipo` becomes 1; a `tipo` of 0 that is present is kept as 0.
    tipo_lega = league.tipo.value_or(1);
    legatoken = league.token;
    tokenJWT = league.jwt;
    id_squadra = league.id_squadra;
    ordine_comp = league.ordine_comp;
    id_competizione = league.competitionId;
    is_admin = league.isAdmin;
    is_superadmin = league.isSuperadmin;
}

} // namespace drovo
