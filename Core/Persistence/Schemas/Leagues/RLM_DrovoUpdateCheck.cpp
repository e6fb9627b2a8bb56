/*
 * Keeps, per league, the version stamps of downloaded data and writes them together with that
 * data. The lookups lead from forLeague to find or current, and from current back to find with the
 * login's league. getOrCreate hands out copies detached from the database, while storeWithData
 * changes the stored record inside its own transaction.
 */
#include "Core/Persistence/Schemas/Leagues/RLM_DrovoUpdateCheck.hpp"

#include "Core/Persistence/JsonRecordReader.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/RealmWrite.hpp"
#include "Core/Persistence/Schemas/App/RLM_Login.hpp"

#include <chrono>
#include <thread>

namespace drovo {

std::shared_ptr<RLM_DrovoUpdateCheck> RLM_DrovoUpdateCheck::decodeJson(fnd::json::Node json, fnd::json::Decoder& d) {
    auto o = std::make_shared<RLM_DrovoUpdateCheck>();
    JsonRecordReader(json, d).plainFields(*o);
    return d.failed() ? nullptr : o;
}

std::shared_ptr<RLM_DrovoUpdateCheck> RLM_DrovoUpdateCheck::find(std::int64_t leagueId, std::optional<odb::Database> realm) {
    if (!realm) realm = RealmManager::shared().realm();
    if (!realm) return nullptr;
    return realm->object<RLM_DrovoUpdateCheck>(odb::PropertyValue(leagueId));
}

std::shared_ptr<RLM_DrovoUpdateCheck> RLM_DrovoUpdateCheck::current(std::optional<odb::Database> realm) {
    if (!realm) realm = RealmManager::shared().realm();
    if (!realm) return nullptr;
    auto login = RLM_Login::current(realm);
    if (!login) return nullptr;
    return find(login->id_lega(), realm);
}

std::shared_ptr<RLM_DrovoUpdateCheck> RLM_DrovoUpdateCheck::forLeague(std::int64_t leagueId, std::optional<odb::Database> realm) {
    // Ids below 1 mean the login's league: 7 looks up league 7, while 0 or -1 goes to current.
    return leagueId >= 1 ? find(leagueId, std::move(realm)) : current(std::move(realm));
}

std::shared_ptr<RLM_DrovoUpdateCheck> RLM_DrovoUpdateCheck::getOrCreate(std::int64_t leagueId) {
    auto record = std::make_shared<RLM_DrovoUpdateCheck>();
    record->id_lega = leagueId;
    auto realm = RealmManager::shared().realm();
    if (!realm) return record;
    // Detached so that the caller can change or keep the copy without touching the stored record.
    if (auto found = find(leagueId, realm)) return found->detachedCopy();
    // Two objects are used on purpose: `stored` goes into the database, and `record` stays outside
    // it for the caller.
    auto stored = record->detachedCopy();
    RealmManager::updateFields(*realm, [&] {
        auto saved = realm->add(stored, odb::UpdatePolicy::all);
        if (saved.isFailure()) RealmManager::logError(saved.error());
    });
    return record;
}

bool RLM_DrovoUpdateCheck::storeWithData(std::int64_t leagueId, Data data, double state,
                                         const std::vector<std::shared_ptr<odb::Object>>& objects) {
    std::vector<odb::ObjectPtr> copies;
    copies.reserve(objects.size());
    for (const auto& object : objects) {
        // Null entries are skipped; a list holding nothing else counts as empty and ends in false
        // below, before a transaction is opened.
        if (object) copies.push_back(object->detached());
    }
    if (copies.empty()) return false;
    auto realm = RealmManager::shared().realm();
    if (!realm) return false;
    bool stored = RealmWrite::all(*realm, [&](odb::Database& db) -> fnd::VoidResult {
        // The data go first, so a failed save returns before the stamp is touched.
        auto saved = RealmManager::saveAll(db, copies);
        if (saved.isFailure()) return saved;
        // Looked up through `db`, the handle of the running transaction, so that the stamp changes
        // in the same write as the data. A missing record is no failure: the data are still
        // stored.
        if (auto record = forLeague(leagueId, db)) {
            fnd::VoidResult written = fnd::Unit{};
            switch (data) {
            case Data::profile: written = record->profilo.set(state); break;
            case Data::rosters: written = record->rose.set(state); break;
            case Data::options: written = record->opzioni.set(state); break;
            }
            // Handing the failure back, instead of dropping it, keeps the new data from being
            // committed with an old stamp.
            if (written.isFailure()) return written;
        }
        return fnd::Unit{};
    });
    // Lets other threads' transactions in, as after every stored reply.
    std::this_thread::sleep_for(std::chrono::microseconds(500));
    return stored;
}

void RLM_DrovoUpdateCheck::setProfileStamp(double stamp, std::optional<odb::Database> realm) {
    if (!realm) realm = RealmManager::shared().realm();
    if (!realm) return;
    // The result of set is returned to updateFieldsChecked, so a failed write is not lost in the
    // lambda.
    RealmManager::updateFieldsChecked(*realm, [&] { return profilo.set(stamp); });
}

} // namespace drovo
