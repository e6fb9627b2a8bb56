#pragma once
// The one entry to the object database: its configuration (file
// "default.realm" in the documents folder, schema version 32, the migration
// function, the stored classes), handles for the calling thread, the write
// forms every stored class uses and the sink of database failures.
//
// Calling convention of the helpers that read or write stored objects: they
// take an optional handle, use it when given, else open one with
// RealmManager::shared().realm(), and give their empty result (none, an empty
// list, false) when no handle can be opened.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CoreExport.hpp"
#include "Platform/Foundation/Error.hpp"
#include "Platform/ObjectStore/Configuration.hpp"
#include "Platform/ObjectStore/Database.hpp"

namespace odb {
class Migration;
}

namespace drovo {

class CORE_EXPORT RealmManager {
public:
    using MigrationBlock = std::function<void(odb::Migration&, std::uint64_t oldSchemaVersion)>;

    static constexpr const char* fileName = "default.realm";
    static constexpr std::uint64_t currentSchemaVersion = 32;

    // Made once on first use (also when several threads ask at once); never released.
    static RealmManager& shared();

    std::uint64_t schemaVersion() const { return schemaVersion_; }
    const MigrationBlock& migrationBlock() const { return migrationBlock_; }

    // Built afresh on every call (the documents folder is resolved anew).
    odb::Configuration configuration() const;
    // A handle on the calling thread, or none: then one line "Error: " and the
    // error's description is logged, and the file is left as it is. A later
    // call tries again.
    std::optional<odb::Database> realm() const;
    // realm() as the launch opens it: a file this build cannot use (damaged,
    // no database at all, missing a table, of a newer schema, unreadable, or
    // its folder not a folder) is first moved aside (the stored data is a copy
    // of the server's, so a new file only asks for the login again), with a
    // log line naming where it went and takeDatabaseMovedAsideNotice() set.
    std::optional<odb::Database> realmRebuildingDamaged() const;

    // Body of a write transaction: adds the unmanaged object (a detached copy)
    // replacing every property of a stored object with the same primary key,
    // inserting it otherwise.
    static fnd::VoidResult save(odb::Database& realm, const odb::ObjectPtr& object);
    // Many objects in order, as save(object) each (the first failure stops);
    // the store reuses its statements across them.
    template <typename T>
    static fnd::VoidResult saveAll(odb::Database& realm, const std::vector<std::shared_ptr<T>>& objects) {
        return realm.add(objects, odb::UpdatePolicy::all);
    }

    // While on (the program's --verbose), a store step that calls
    // logWriteCost logs what it wrote. Off by default.
    static void setLogsWriteCosts(bool on);
    static bool logsWriteCosts();
    // One line "<what>: N transactions, P pages, B bytes" for the transactions
    // committed on this thread since `before` (odb::WriteCounting::thisThread()).
    static void logWriteCost(const std::string& what, const odb::WriteStatistics& before);

    // The sink of failed database writes: one log line with the error's
    // description and a non-fatal crash report.
    static void logError(const fnd::Error& error);

    // Save form: one write transaction whose body is `body`, committed with
    // every observer notified; a failure cancels it and goes to logError.
    // True when the write was committed.
    static bool writeTransaction(odb::Database& realm, const std::function<fnd::VoidResult(odb::Database&)>& body);
    // Field-update form: runs the change inside the caller's open write
    // transaction, which stays the caller's to commit or cancel; otherwise in
    // a transaction of its own, committed at once (a failed commit goes to
    // logError and leaves the last committed state).
    static void updateFields(odb::Database& realm, const std::function<void()>& change);
    // The field-update form for a change that answers its outcome (the
    // helpers below). A failed change goes to logError once: its own
    // transaction is rolled back without a commit, which would answer the same
    // error again; a joined one is left failed for the caller, and the commit
    // of a RealmManager form does not log that error a second time.
    static void updateFieldsChecked(odb::Database& realm, const std::function<fnd::VoidResult()>& change);
    // The sink of a failed commit: logError, except for the error of a step
    // that a helper joined to the transaction has logged already.
    static void logCommitError(const fnd::Error& error);

    // Saves a detached copy of the object in a write transaction of its own
    // on a new handle (no handle: nothing).
    void saveDetachedCopyOf(const odb::Object& object) const;
    // The same with the object itself (unmanaged), without the copy.
    void saveObject(const odb::ObjectPtr& object) const;
    // Deletes every stored object of the class in the field-update form, on
    // the given handle or a new one (none can be opened: nothing). A class
    // that is not in the schema deletes nothing.
    void deleteAll(const std::string& className, std::optional<odb::Database> realm = std::nullopt) const;
    template <typename T>
    void deleteAll(std::optional<odb::Database> realm = std::nullopt) const {
        deleteAll(T::className, std::move(realm));
    }
    // Empties the classes in their order, each in the field-update form.
    void deleteAll(const std::vector<std::string>& classNames, std::optional<odb::Database> realm = std::nullopt) const;
    // Deletes one stored object, or every object of the results, in the
    // field-update form on the given handle or a new one.
    void deleteObject(const odb::ObjectPtr& object, std::optional<odb::Database> realm = std::nullopt) const;
    void deleteObjects(const odb::Results& objects, std::optional<odb::Database> realm = std::nullopt) const;

    // Empties the league-specific role (`ruolo`) of every stored player, each
    // player in a write transaction of its own, so a failed commit for one
    // player (logged and recorded) does not keep the others' roles. Players
    // deleted meanwhile are skipped. No handle: nothing.
    void clearPlayersRoles() const;

private:
    std::optional<odb::Database> open(bool rebuildingDamaged) const;
    RealmManager();

    std::uint64_t schemaVersion_;
    MigrationBlock migrationBlock_;
};

} // namespace drovo
