/*
 * Decodes one administrator entry and tells whether a user administers at least one of several
 * leagues. The check goes from each entry's id to the stored league profile and then through its
 * admins list.
 */
#include "Core/Persistence/Schemas/Leagues/RLM_Lega_Admins.hpp"

#include "Core/Persistence/JsonRecordReader.hpp"

namespace drovo {

std::shared_ptr<RLM_Lega_Admins> RLM_Lega_Admins::decodeJson(fnd::json::Node json, fnd::json::Decoder& d) {
    auto o = std::make_shared<RLM_Lega_Admins>();
    // Names pk and id_lega to the reader because RLM_Lega::decodeJson fills both from the
    // enclosing league.
    JsonRecordReader(json, d).plainFields(*o, {"pk", "id_lega"});
    return d.failed() ? nullptr : o;
}

} // namespace drovo

#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/App/RLM_Utenti.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Drovo.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Lega.hpp"

namespace drovo {

bool RLM_Lega_Admins::isAdministratorOfAnyLeague(const RLM_Utenti& user, const std::vector<std::shared_ptr<RLM_Drovo>>& leagues) {
    for (const auto& entry : leagues) {
        if (!entry) continue;
        auto realm = RealmManager::shared().realm();
        if (!realm) continue;
        // A league whose profile is not stored is skipped, so it cannot make the user an
        // administrator.
        auto league = realm->object<RLM_Lega>(entry->id());
        if (!league) continue;
        // Compares user ids only; tipo is not looked at, so both kinds of administrator count.
        for (const auto& admin : league->admins())
            if (admin && admin->id() == user.id()) return true;
    }
    return false;
}

} // namespace drovo
