/*
 * Runs a body between begin and commit, and turns a failure at any of the three steps into a
 * logged error and false.
 */
#include "Core/Persistence/RealmWrite.hpp"

#include "Core/Persistence/RealmManager.hpp"

namespace drovo {

bool RealmWrite::all(odb::Database& realm, const std::function<fnd::VoidResult(odb::Database&)>& body) {
    auto began = realm.beginWrite();
    if (began.isFailure()) {
        RealmManager::logError(began.error());
        return false;
    }
    auto done = body(realm);
    if (done.isFailure()) {
        realm.cancelWrite();
        RealmManager::logError(done.error());
        return false;
    }
    auto committed = realm.commitWrite({});
    if (committed.isFailure()) {
        // The transaction may already be closed after a failed commit, so it is cancelled only
        // while still open.
        if (realm.isInWriteTransaction()) realm.cancelWrite();
        RealmManager::logError(committed.error());
        return false;
    }
    return true;
}

} // namespace drovo
