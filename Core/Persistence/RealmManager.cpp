#include "Core/Persistence/RealmManager.hpp"

#include "Core/Helper/ErrorDescription.hpp"
#include "Core/Manager/Logger.hpp"
#include "Core/Persistence/RLM_Check.hpp"
#include "Core/Persistence/RLM_Login.hpp"
#include "Core/Persistence/RLM_Sponsor.hpp"
#include "Core/Persistence/ServiceStateObject.hpp"
#include "Platform/Dispatch/Once.hpp"
#include "Platform/Foundation/FileManager.hpp"
#include "Platform/ObjectStore/Migration.hpp"
#include "Platform/ObjectStore/ObjectSchema.hpp"

namespace drovo {

namespace {

// The stored classes in the order the configuration lists them. Each class
// joins the list when it is built; the order has no meaning beyond the list.
std::vector<const odb::ObjectSchema*> storedClasses() {
    return {
        &RLM_Check::schema(),
        &ServiceStateObject::schema(),
        &RLM_Check_Data::schema(),
        &RLM_Sponsor::schema(),
        &RLM_SponsorRisorsa::schema(),
        &RLM_Check_Update::schema(),
        &RLM_Login::schema(),
    };
}

void migrate(odb::Migration& migration, std::uint64_t oldSchemaVersion) {
    if (oldSchemaVersion != 0) return; // later versions: the engine adds and drops properties itself
    migration.enumerateObjects(RLM_Sponsor::className, [](const odb::Object*, odb::Object* newObject) {
        if (!newObject) return;
        for (const char* name : {"img", "colore_barra", "colore_barra_back", "colore_back"}) newObject->set(name, "");
    });
}

void logOpeningFailure(const fnd::Error& error) { Logger::log("Error: " + error.localizedDescription()); }

} // namespace

RealmManager::RealmManager() : schemaVersion_(currentSchemaVersion), migrationBlock_(migrate) {}

RealmManager& RealmManager::shared() {
    static dispatch::Once once;
    static RealmManager* instance = nullptr;
    once.call([] {
        instance = new RealmManager();
        // The first opening runs any pending migration. Live results refresh
        // themselves in this engine, so there is no refresh switch to turn on.
        (void)instance->realm();
    });
    return *instance;
}

odb::Configuration RealmManager::configuration() const {
    odb::Configuration configuration;
    configuration.path = fnd::FileManager::defaultManager().documentsDirectory() / fileName;
    configuration.schemaVersion = schemaVersion_;
    configuration.migration = migrationBlock_;
    configuration.classes = storedClasses();
    return configuration;
}

std::optional<odb::Database> RealmManager::realm() const {
    auto opened = odb::Database::open(configuration());
    if (opened.isFailure()) {
        logOpeningFailure(opened.error());
        return std::nullopt;
    }
    return opened.value();
}

fnd::VoidResult RealmManager::save(odb::Database& realm, const odb::ObjectPtr& object) {
    return realm.add(object, odb::UpdatePolicy::all);
}

void RealmManager::logError(const fnd::Error& error) {
    Logger::log(errorDescription(error));
    Logger::recordError(error);
}

void RealmManager::writeTransaction(odb::Database& realm, const std::function<fnd::VoidResult(odb::Database&)>& body) {
    auto began = realm.beginWrite();
    if (began.isFailure()) {
        logError(began.error());
        return;
    }
    auto done = body(realm);
    if (done.isFailure()) {
        realm.cancelWrite();
        logError(done.error());
        return;
    }
    auto committed = realm.commitWrite({});
    if (committed.isFailure()) {
        if (realm.isInWriteTransaction()) realm.cancelWrite();
        logError(committed.error());
    }
}

void RealmManager::updateFields(odb::Database& realm, const std::function<void()>& change) {
    if (!realm.isInWriteTransaction()) {
        auto began = realm.beginWrite();
        if (began.isFailure()) {
            logError(began.error());
            return;
        }
    }
    change();
    if (realm.isInWriteTransaction()) {
        auto committed = realm.commitWrite({});
        if (committed.isFailure()) {
            if (realm.isInWriteTransaction()) realm.cancelWrite();
            logError(committed.error());
        }
    }
}

void RealmManager::saveDetachedCopyOf(const odb::Object& object) const { saveObject(object.detached()); }

void RealmManager::saveObject(const odb::ObjectPtr& object) const {
    auto handle = realm();
    if (!handle) return;
    writeTransaction(*handle, [&](odb::Database& db) { return save(db, object); });
}

void RealmManager::deleteAll(const std::string& className, std::optional<odb::Database> realm) const {
    if (!realm) realm = this->realm();
    if (!realm) return;
    fnd::VoidResult removed = fnd::Unit{};
    updateFields(*realm, [&] { removed = realm->removeAll(className); });
    if (removed.isFailure()) logError(removed.error());
}

void RealmManager::deleteObject(const odb::ObjectPtr& object) const {
    if (!object) return;
    auto handle = realm();
    if (!handle) return;
    fnd::VoidResult removed = fnd::Unit{};
    updateFields(*handle, [&] { removed = handle->remove(object); });
    if (removed.isFailure()) logError(removed.error());
}

} // namespace drovo
