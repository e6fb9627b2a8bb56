/*
 * Both lookups open a handle, find the stored team and convert it to a `Team`, giving none at the
 * first step that fails. The current team differs only in taking its identifier from the stored
 * login.
 */
#include "Core/Persistence/Repositories/TeamRealmRepository.hpp"

#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/App/RLM_Login.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"

namespace drovo {

namespace {

std::optional<Team> teamRepositoryFind(std::int64_t id, const odb::Database& realm) {
    auto stored = RLM_Fantasquadre::find(id, realm);
    if (!stored) return std::nullopt;
    // `team()` reads the frozen copy, not the live record; when no copy can be made, there is no
    // team.
    auto frozen = stored->frozenCopy();
    if (!frozen) return std::nullopt;
    return frozen->team();
}

} // namespace

std::optional<Team> TeamRealmRepository::currentTeam() const {
    auto realm = RealmManager::shared().realm();
    if (!realm) return std::nullopt;
    auto login = RLM_Login::current(realm);
    if (!login) return std::nullopt;
    return teamRepositoryFind(login->id_squadra(), *realm);
}

std::optional<Team> TeamRealmRepository::team(std::int64_t id) const {
    auto realm = RealmManager::shared().realm();
    if (!realm) return std::nullopt;
    return teamRepositoryFind(id, *realm);
}

} // namespace drovo
