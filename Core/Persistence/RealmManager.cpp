/*
 * Opens the app's object database and carries out writes to it. Each opening goes through one
 * method, which can set an unusable file aside or empty classes whose shape changed. Writes take
 * one of two ways: writeTransaction begins its own transaction, while the updateFields forms join
 * the caller's if one is open. Write failures reach logError, which also notes refusals by the
 * storage and posts notices. What the screens have to tell the person later waits in process-wide
 * atomics that are cleared as they are taken.
 */
#include "Core/Persistence/RealmManager.hpp"

#include <algorithm>
#include <atomic>
#include <filesystem>

#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Foundation/NotificationCenter.hpp"

#include "Core/Helper/Text/ErrorDescription.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Manager/Logger.hpp"
#include "Core/Persistence/DatabaseNotices.hpp"
#include "Core/Persistence/Objects/MarketsPlaySmartAuctionObject.hpp"
#include "Core/Persistence/Objects/MatchDetailFavouriteObject.hpp"
#include "Core/Persistence/Objects/MatchLiveVideoStateObject.hpp"
#include "Core/Persistence/Objects/NotificationTopicObject.hpp"
#include "Core/Persistence/Objects/OpponentNotificationObject.hpp"
#include "Core/Persistence/Objects/ReviewLogObject.hpp"
#include "Core/Persistence/Objects/SectionsSponsorObject.hpp"
#include "Core/Persistence/Objects/ServiceStateObject.hpp"
#include "Core/Persistence/Objects/VideoCategoryObject.hpp"
#include "Core/Persistence/Objects/WinnedMatchVisualizedObject.hpp"
#include "Core/Persistence/Schemas/App/RLM_Check.hpp"
#include "Core/Persistence/Schemas/App/RLM_Login.hpp"
#include "Core/Persistence/Schemas/App/RLM_Province.hpp"
#include "Core/Persistence/Schemas/App/RLM_Timer.hpp"
#include "Core/Persistence/Schemas/App/RLM_Update.hpp"
#include "Core/Persistence/Schemas/App/RLM_Utenti.hpp"
#include "Core/Persistence/Schemas/App/RLM_Utenti_Social.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario_Incontri.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario_Incontri_Incontri.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Campionati.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_CompetizioniDettaglio.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_CompetizioniDettaglio_SchedinaOpzioni.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni_BattleRoyale.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni_BattleRoyale_Giornata.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni_BattleRoyale_Giornata_Squadra.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni_Squadre.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Drovo.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_DrovoUpdateCheck.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre_All.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre_Anagrafiche.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre_Meta.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre_Ruoli.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Lega.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Lega_Admins.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Lega_Completamento.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Lega_Market.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Sponsor.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni_OpzioniCalcolo.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni_OpzioniCalcolo_AssegnaVotoSv.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni_OpzioniCalcolo_BonusMalus.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni_OpzioniCalcolo_Fonte.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni_OpzioniCalcolo_Modificatori.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni_OpzioniCalcolo_SconfittaTavolino.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni_OpzioniCalcolo_Soglie.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni_OpzioniCalcolo_Sostituzioni.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni_OpzioniFormazioni.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni_OpzioniRose.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni_OpzioniRose_CalciatoriRuolo.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Calciatori.hpp"
#include "Core/Persistence/Schemas/Players/RLM_CalciatoriStatisticheClassic.hpp"
#include "Core/Persistence/Schemas/Players/RLM_CalciatoriStatisticheVelandra.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Squadre.hpp"
#include "Platform/Foundation/FileManager.hpp"
#include "Platform/Foundation/SharedInstance.hpp"
#include "Platform/ObjectStore/Migration.hpp"
#include "Platform/ObjectStore/ObjectSchema.hpp"
#include "Platform/ObjectStore/RebuildDamaged.hpp"
#include "Platform/ObjectStore/ResetChangedClasses.hpp"

namespace drovo {

namespace {

// The stored classes in the order the configuration lists them. Each class
// joins the list when it is built; the order has no meaning beyond the list.
std::vector<const odb::ObjectSchema*> storedClasses() {
    // A class has to be listed here to be part of the configuration; deleteAll does nothing for
    // the name of a class that is not.
    return {
        &RLM_Check::schema(),
        &ServiceStateObject::schema(),
        &RLM_Check_Data::schema(),
        &RLM_Sponsor::schema(),
        &RLM_SponsorRisorsa::schema(),
        &RLM_Check_Update::schema(),
        &RLM_Login::schema(),
        &RLM_Utenti::schema(),
        &RLM_Utenti_Social::schema(),
        &RLM_Province::schema(),
        &RLM_Campionati::schema(),
        &RLM_Drovo::schema(),
        &RLM_Lega::schema(),
        &RLM_Lega_Admins::schema(),
        &RLM_Lega_Completamento::schema(),
        &RLM_Lega_Market::schema(),
        &RLM_DrovoOpzioni::schema(),
        &RLM_DrovoOpzioni_OpzioniFormazioni::schema(),
        &RLM_DrovoOpzioni_OpzioniRose::schema(),
        &RLM_DrovoOpzioni_OpzioniRose_CalciatoriRuolo::schema(),
        &RLM_DrovoOpzioni_OpzioniCalcolo::schema(),
        &RLM_DrovoOpzioni_OpzioniCalcolo_AssegnaVotoSv::schema(),
        &RLM_DrovoOpzioni_OpzioniCalcolo_BonusMalus::schema(),
        &RLM_DrovoOpzioni_OpzioniCalcolo_Fonte::schema(),
        &RLM_DrovoOpzioni_OpzioniCalcolo_Modificatori::schema(),
        &RLM_DrovoOpzioni_OpzioniCalcolo_SconfittaTavolino::schema(),
        &RLM_DrovoOpzioni_OpzioniCalcolo_Soglie::schema(),
        &RLM_DrovoOpzioni_OpzioniCalcolo_Sostituzioni::schema(),
        &RLM_Calciatori::schema(),
        &RLM_Squadre::schema(),
        &RLM_CalciatoriStatisticheClassic::schema(),
        &RLM_CalciatoriStatisticheVelandra::schema(),
        &RLM_Competizioni::schema(),
        &RLM_Competizioni_Squadre::schema(),
        &RLM_Competizioni_BattleRoyale::schema(),
        &RLM_Competizioni_BattleRoyale_Giornata::schema(),
        &RLM_Competizioni_BattleRoyale_Giornata_Squadra::schema(),
        &RLM_CompetizioniDettaglio::schema(),
        &RLM_CompetizioniDettaglio_SchedinaOpzioni::schema(),
        &RLM_Calendario::schema(),
        &RLM_Calendario_Incontri::schema(),
        &RLM_Calendario_Incontri_Incontri::schema(),
        &RLM_Fantasquadre::schema(),
        &RLM_Fantasquadre_All::schema(),
        &RLM_Fantasquadre_Meta::schema(),
        &RLM_Fantasquadre_Ruoli::schema(),
        &RLM_Fantasquadre_Anagrafiche::schema(),
        &RLM_DrovoUpdateCheck::schema(),
        &RLM_Update::schema(),
        &RLM_Timer::schema(),
        &WinnedMatchVisualizedObject::schema(),
        &NotificationTopicObject::schema(),
        &OpponentNotificationObject::schema(),
        &MatchDetailFavouriteObject::schema(),
        &MatchLiveVideoStateObject::schema(),
        &VideoCategoryObject::schema(),
        &SectionsSponsorObject::schema(),
        &SectionSponsorObject::schema(),
        &SectionSponsorItemTapObject::schema(),
        &SectionSponsorItemTextInfoObject::schema(),
        &SectionSponsorImageObject::schema(),
        &ReviewLogObject::schema(),
        &MarketsPlaySmartAuctionObject::schema(),
    };
}

// Sets four sponsor fields to empty text in records coming from schema version 0. A step from 3 to
// 4, say, returns at once.
void migrate(odb::Migration& migration, std::uint64_t oldSchemaVersion) {
    if (oldSchemaVersion != 0) return; // later versions: the engine adds and drops properties itself
    migration.enumerateObjects(RLM_Sponsor::className, [](const odb::Object*, odb::Object* newObject) {
        if (!newObject) return;
        for (const char* name : {"img", "colore_barra", "colore_barra_back", "colore_back"}) newObject->set(name, "");
    });
}

// Holds only the latest refusal, as an int: a newer one replaces it, and takeLastStorageRefusal
// sets it back to none.
std::atomic<int> realmManagerLastRefusal{static_cast<int>(StorageRefusal::none)};
// Uptime of the last "disk full" notice; a full disk is told again a while later.
std::atomic<double> realmManagerFullToldAt{-1e9};
// The start value of -1e9 above lets the first notice out even at an uptime of 0. After a notice
// at 100 the next can go out from 160 on.
constexpr double realmManagerFullNoticeInterval = 60;

// Notes why the storage refused (read-only, full) for the screens that ask.
void realmManagerNoteRefusal(const fnd::Error& error) {
    // Errors of other kinds leave the last refusal as it was.
    if (isDatabaseReadOnlyError(error)) realmManagerLastRefusal = static_cast<int>(StorageRefusal::readOnly);
    else if (isDatabaseFullError(error)) {
        // Noted each time, even when the notice below is held back by the interval.
        realmManagerLastRefusal = static_cast<int>(StorageRefusal::full);
        const double now = dispatch::Clock::uptime();
        double told = realmManagerFullToldAt.load();
        // Several threads can meet a full disk at once: the exchange succeeds for one of them, and
        // only that one posts.
        if (now - told >= realmManagerFullNoticeInterval && realmManagerFullToldAt.compare_exchange_strong(told, now))
            fnd::NotificationCenter::defaultCenter().post(fnd::Notification{databaseFullNotification, {}});
    }
}

// Used for openings in place of logError: the refusal is noted, but the read-only notification is
// not posted.
void logOpeningFailure(const fnd::Error& error) {
    Logger::log("Error: " + error.localizedDescription());
    realmManagerNoteRefusal(error);
}

// Nearly every read opens the thread's handle, so the configuration is asked
// for hundreds of times a launch: the Documents folder is made (and the data
// folder made private) once per data folder on each thread, not at every
// opening. A folder removed since is made again.
std::filesystem::path realmManagerDocumentsDirectory() {
    // The documents path is good only for the data folder it was made under, so the two are kept
    // together.
    struct Kept {
        std::filesystem::path dataFolder;
        std::filesystem::path documents;
    };
    // One copy per thread, so it needs no lock.
    thread_local Kept kept;
    const auto& files = fnd::FileManager::defaultManager();
    auto dataFolder = files.dataFolder();
    bool isDirectory = false;
    if (!kept.documents.empty() && kept.dataFolder.native() == dataFolder.native() &&
        files.fileExists(kept.documents, &isDirectory) && isDirectory)
        return kept.documents;
    // Also reached when the data folder has changed or a plain file stands at the kept path; both
    // members are replaced together.
    kept = Kept{std::move(dataFolder), files.documentsDirectory()};
    return kept.documents;
}

} // namespace

// Opens nothing itself: the first opening is made by shared(), once the version and the migration
// are set.
RealmManager::RealmManager() : schemaVersion_(currentSchemaVersion), migrationBlock_(migrate) {}

RealmManager& RealmManager::shared() {
    // Never destroyed: queued work and late callbacks may still reach it at exit.
    static auto* slot = new fnd::SharedInstance<RealmManager>([] {
        std::shared_ptr<RealmManager> made(new RealmManager());
        // The first opening runs any pending migration. Live results refresh
        // themselves in this engine, so there is no refresh switch to turn on.
        (void)made->realmRebuildingDamaged();
        // The handle from that opening is dropped and a failure does not stop the construction:
        // open has logged it, and the next call of realm() tries again.
        return made;
    });
    return *slot->get();
}

// Put together anew at each call, so that a changed data folder is followed.
odb::Configuration RealmManager::configuration() const {
    odb::Configuration configuration;
    configuration.path = realmManagerDocumentsDirectory() / fileName;
    configuration.schemaVersion = schemaVersion_;
    configuration.migration = migrationBlock_;
    // The class list does not change while the process runs, so it is built once; the language
    // makes this first initialisation safe across threads.
    static const std::vector<const odb::ObjectSchema*> classes = storedClasses();
    configuration.classes = classes;
    return configuration;
}

// The everyday opening: it may empty classes that changed shape, but it does not ask for an
// unusable file to be set aside, nor does it check the login's values.
std::optional<odb::Database> RealmManager::realm() const { return open(false); }

// Adds setting aside an unusable file and dropping a mistyped login, which is why shared() opens
// this way first.
std::optional<odb::Database> RealmManager::realmRebuildingDamaged() const { return open(true); }

namespace {
std::atomic<bool> realmManagerMovedAsideUntold{false};
std::atomic<bool> realmManagerLoginDroppedUntold{false};

// A stored login that cannot be read as one (its table lost a column, or a
// value is of another type) would read as a login of user 0 and stand in the
// way of every new one: it is dropped, and the person asked to log in again.
void realmManagerDropMistypedLogin(odb::Database& realm) {
    if (!realm.holdsMistypedValues(RLM_Login::className)) return;
    Logger::log("The stored login holds values of the wrong type: dropped");
    realmManagerLoginDroppedUntold = true;
    RealmManager::writeTransaction(realm, [](odb::Database& db) { return db.removeAll(RLM_Login::className); });
}
} // namespace

// Reading and clearing are one step, so one event is told to one caller; the next call answers
// false until it happens again.
bool takeDatabaseMovedAsideNotice() { return realmManagerMovedAsideUntold.exchange(false); }
bool takeStoredLoginDroppedNotice() { return realmManagerLoginDroppedUntold.exchange(false); }

std::optional<odb::Database> RealmManager::open(bool rebuildingDamaged) const {
    // Stays empty unless the file was really moved, so it doubles as the sign that a new database
    // was made.
    std::optional<odb::MovedAside> aside;
    // The file holds a copy of the server's data and the login: a file this
    // build cannot use at all is set aside rather than locking the user out.
    auto opened = rebuildingDamaged ? odb::openRebuildingDamaged(configuration(), &aside, odb::RebuildScope::unusable)
                                    : odb::Database::open(configuration());
    if (aside) {
        Logger::log("Database unusable (" + aside->reason + "): moved aside to " + aside->file.string() + ", a new one was made");
        realmManagerMovedAsideUntold = true;
    }
    // Only a schema mismatch leads to the reset. Any other failure keeps its error for the end of
    // the method.
    if (opened.isFailure() && opened.error().domain() == odb::errorDomain &&
        opened.error().code() == static_cast<long>(odb::ErrorCode::schemaMismatch)) {
        // A file of an earlier build whose classes changed shape at this same
        // version: those classes hold only what the server sends, so they are
        // emptied while the login and the device's own records stay; the
        // stamps go too, so the next check downloads every list again.
        std::vector<std::string> reset;
        // Replaces the failed result: if the reset fails too, its error is the one logged below.
        opened = odb::openResettingChangedClasses(configuration(), &reset);
        if (opened.isSuccess()) {
            std::string names;
            for (const auto& name : reset) names += (names.empty() ? "" : ", ") + name;
            Logger::log("Stored classes changed shape, emptied: " + names);
            // The handle just opened is passed along, since without it deleteAll would call
            // realm() and open the database again from within this opening.
            deleteAll(RLM_Update::className, opened.value());
            // An emptied login class means the person is logged out, so it raises the same notice
            // as a dropped login.
            if (std::find(reset.begin(), reset.end(), RLM_Login::className) != reset.end()) realmManagerLoginDroppedUntold = true;
        }
    }
    // Comes after the reset, so a database opened either way has its login checked.
    if (rebuildingDamaged && opened.isSuccess()) realmManagerDropMistypedLogin(opened.value());
    if (opened.isFailure()) {
        logOpeningFailure(opened.error());
        return std::nullopt;
    }
    return opened.value();
}

// Begins no transaction of its own; saveObject runs it inside writeTransaction.
fnd::VoidResult RealmManager::save(odb::Database& realm, const odb::ObjectPtr& object) {
    return realm.add(object, odb::UpdatePolicy::all);
}

namespace {

// The failure of a step that a helper logged inside a caller's transaction on
// this thread (handles are per thread): that transaction's commit answers it again.
std::optional<fnd::Error>& realmManagerLoggedJoinedStep() {
    // One slot per thread: a later joined failure replaces an earlier one.
    thread_local std::optional<fnd::Error> logged;
    return logged;
}

// A transaction of a RealmManager form starts with nothing logged.
fnd::VoidResult realmManagerBeginWrite(odb::Database& realm) {
    // Without this, a failure left from an earlier transaction could keep the same error in this
    // one out of the log.
    realmManagerLoggedJoinedStep().reset();
    return realm.beginWrite();
}

} // namespace

namespace {
std::atomic<bool> gRealmManagerLogsWriteCosts{false};
} // namespace

void RealmManager::setLogsWriteCosts(bool on) { gRealmManagerLogsWriteCosts = on; }
// The flag guards no other data, so relaxed order is enough.
bool RealmManager::logsWriteCosts() { return gRealmManagerLogsWriteCosts.load(std::memory_order_relaxed); }

void RealmManager::logWriteCost(const std::string& what, const odb::WriteStatistics& before) {
    if (!logsWriteCosts()) return;
    // The counters are this thread's running totals, so the earlier reading has to come from the
    // same thread. Going from 4 to 5 transactions is logged as "1 transaction".
    const auto cost = odb::WriteCounting::thisThread() - before;
    Logger::log(what + ": " + std::to_string(cost.transactions) +
                (cost.transactions == 1 ? " transaction, " : " transactions, ") + std::to_string(cost.pages) + " pages, " +
                std::to_string(cost.bytes) + " bytes");
}

namespace {
// Set when a read-only notification is posted, so that later failed writes do not repeat it.
std::atomic<bool> realmManagerReadOnlyTold{false};
} // namespace

// The domain is checked as well as the text, so another library's error with similar words does
// not count. The text has to match to the letter, case included.
bool isDatabaseReadOnlyError(const fnd::Error& error) {
    // The storage engine's words for a write to a file it opened read-only.
    return error.domain() == odb::errorDomain &&
           error.localizedDescription().find("attempt to write a readonly database") != std::string::npos;
}

// After this the next read-only error posts its notification again.
void resetDatabaseReadOnlyNotice() { realmManagerReadOnlyTold = false; }

// The words may stand anywhere in the description, so a message with a prefix before them still
// counts.
bool isDatabaseFullError(const fnd::Error& error) {
    // The storage engine's words for a write that found no room left.
    return error.domain() == odb::errorDomain &&
           error.localizedDescription().find("database or disk is full") != std::string::npos;
}

std::string storageRefusalText(StorageRefusal refusal) {
    switch (refusal) {
    case StorageRefusal::readOnly: return localizedString("database_read_only_login");
    case StorageRefusal::full: return localizedString("database_full");
    // Leaves the switch for the empty text below. With no default case, a compiler can warn when a
    // new refusal is left out here.
    case StorageRefusal::none: break;
    }
    return {};
}

// Reads and resets in one step, so a refusal is answered once and one noted by another thread at
// that moment is not lost.
StorageRefusal takeLastStorageRefusal() {
    return static_cast<StorageRefusal>(realmManagerLastRefusal.exchange(static_cast<int>(StorageRefusal::none)));
}

void RealmManager::logError(const fnd::Error& error) {
    Logger::log(errorDescription(error));
    Logger::recordError(error);
    // Noted before the notification is posted, so an observer that asks for the last refusal finds
    // it.
    realmManagerNoteRefusal(error);
    // The kind of error is tested first, so other errors do not use up the single notice; the
    // exchange then lets one thread post it.
    if (isDatabaseReadOnlyError(error) && !realmManagerReadOnlyTold.exchange(true))
        fnd::NotificationCenter::defaultCenter().post(fnd::Notification{databaseReadOnlyNotification, {}});
}

// Logs the error that ended a transaction unless a joined step has logged it already. If a joined
// removal failed and the commit answers that same error, nothing is added; a different error gets
// its own entry.
void RealmManager::logCommitError(const fnd::Error& error) {
    auto& logged = realmManagerLoggedJoinedStep();
    const bool already = logged && *logged == error;
    // Cleared whether or not it matched, so it can silence one report at most.
    logged.reset();
    if (!already) logError(error);
}

// Begins its own transaction and never joins one. True means that the commit succeeded; each
// failure is logged here, so a caller need not log it again.
bool RealmManager::writeTransaction(odb::Database& realm, const std::function<fnd::VoidResult(odb::Database&)>& body) {
    auto began = realmManagerBeginWrite(realm);
    if (began.isFailure()) {
        logError(began.error());
        return false;
    }
    auto done = body(realm);
    // A failing body undoes everything it wrote. Its error may come from a joined step that was
    // logged already, hence logCommitError.
    if (done.isFailure()) {
        realm.cancelWrite();
        logCommitError(done.error());
        return false;
    }
    auto committed = realm.commitWrite({});
    if (committed.isFailure()) {
        // A failed commit may or may not leave the transaction open, so it is cancelled only if it
        // still is.
        if (realm.isInWriteTransaction()) realm.cancelWrite();
        logCommitError(committed.error());
        return false;
    }
    return true;
}

// The change returns nothing, so only a failure to begin or to commit is seen here;
// updateFieldsChecked is the form for steps that report their own.
void RealmManager::updateFields(odb::Database& realm, const std::function<void()>& change) {
    if (realm.isInWriteTransaction()) {
        // The caller's transaction: the change joins it, and only the caller
        // decides whether it is kept.
        change();
        return;
    }
    auto began = realmManagerBeginWrite(realm);
    if (began.isFailure()) {
        logError(began.error());
        return;
    }
    change();
    // The change may have ended the transaction itself, which leaves nothing to commit.
    if (!realm.isInWriteTransaction()) return;
    auto committed = realm.commitWrite({});
    if (committed.isFailure()) {
        if (realm.isInWriteTransaction()) realm.cancelWrite();
        logCommitError(committed.error());
    }
}

// Differs from updateFields in that a failed change is logged and, in a transaction begun here,
// rolled back. The caller gets no result either way.
void RealmManager::updateFieldsChecked(odb::Database& realm, const std::function<fnd::VoidResult()>& change) {
    if (realm.isInWriteTransaction()) {
        auto changed = change();
        if (changed.isFailure()) {
            logError(changed.error());
            // Kept for logCommitError, so that the same error ending the caller's transaction is
            // not logged twice.
            realmManagerLoggedJoinedStep() = changed.error();
        }
        // No rollback here even after a failure: the transaction also holds the caller's writes,
        // and ending it is the caller's decision.
        return;
    }
    auto began = realmManagerBeginWrite(realm);
    if (began.isFailure()) {
        logError(began.error());
        return;
    }
    auto changed = change();
    if (changed.isFailure()) {
        // The transaction takes no more writes: rolled back, logged here only.
        if (realm.isInWriteTransaction()) realm.cancelWrite();
        logError(changed.error());
        return;
    }
    // As in updateFields, a change that ended the transaction itself leaves no commit to make.
    if (!realm.isInWriteTransaction()) return;
    auto committed = realm.commitWrite({});
    if (committed.isFailure()) {
        if (realm.isInWriteTransaction()) realm.cancelWrite();
        logCommitError(committed.error());
    }
}

// The copy is what gets added, not the object passed in.
void RealmManager::saveDetachedCopyOf(const odb::Object& object) const { saveObject(object.detached()); }

// Without a database it returns quietly, the failed opening being logged by then. It starts its
// own transaction and does not join an open one, unlike the delete methods below.
void RealmManager::saveObject(const odb::ObjectPtr& object) const {
    auto handle = realm();
    if (!handle) return;
    writeTransaction(*handle, [&](odb::Database& db) { return save(db, object); });
}

namespace {

// Asks the handle's own configuration rather than the full class list, so a database opened with
// fewer classes is judged by what it holds.
bool realmHasClass(const odb::Database& realm, const std::string& className) {
    for (const auto* schema : realm.configuration().classes)
        if (schema && schema->name() == className) return true;
    return false;
}

} // namespace

void RealmManager::deleteAll(const std::string& className, std::optional<odb::Database> realm) const {
    if (!realm) realm = this->realm();
    // A name the database does not list is passed over without a log entry.
    if (!realm || !realmHasClass(*realm, className)) return;
    updateFieldsChecked(*realm, [&] { return realm->removeAll(className); });
}

void RealmManager::deleteAll(const std::vector<std::string>& classNames, std::optional<odb::Database> realm) const {
    if (!realm) realm = this->realm();
    // Stops here so that a failed opening is not tried and logged again for each name.
    if (!realm) return;
    // Outside a transaction each class has its own: if the second of three fails, the first stays
    // deleted and the third is still tried. Inside a caller's transaction they all share it.
    for (const auto& className : classNames) deleteAll(className, realm);
}

void RealmManager::deleteObject(const odb::ObjectPtr& object, std::optional<odb::Database> realm) const {
    // Checked first, so a null object does not cause an opening.
    if (!object) return;
    if (!realm) realm = this->realm();
    if (!realm) return;
    // Joins the caller's transaction if one is open, so the removal is kept or undone with the
    // rest of it.
    updateFieldsChecked(*realm, [&] { return realm->remove(object); });
}

void RealmManager::deleteObjects(const odb::Results& objects, std::optional<odb::Database> realm) const {
    if (!realm) realm = this->realm();
    if (!realm) return;
    // All the results go in one step and one transaction, so a failure rolls back the whole
    // removal when the transaction was begun here.
    updateFieldsChecked(*realm, [&] { return realm->remove(objects); });
}

void RealmManager::clearPlayersRoles() const {
    auto queryRealm = realm();
    auto writeRealm = realm();
    if (!queryRealm) return;
    // Players whose role is already empty are left out, which saves a write for each of them.
    auto withRole = queryRealm->objects<RLM_Calciatori>().filter("ruolo != %@", {""});
    if (withRole.isFailure()) {
        logError(withRole.error());
        return;
    }
    // A plain list first: clearing a role takes the player out of the live query.
    auto players = withRole.value().toVector();
    for (const auto& player : players) {
        // The list was taken beforehand, so a player may have been deleted by the time its turn
        // comes.
        if (!player || player->isInvalidated()) continue;
        auto handle = writeRealm ? writeRealm : realm(); // a failed opening has logged its line
        if (!handle) continue;
        // Outside an open transaction each player is a separate commit: a failed one is logged,
        // the loop goes on, and roles cleared before it stay cleared.
        updateFields(*handle, [&] { player->ruolo = ""; });
    }
}

} // namespace drovo
