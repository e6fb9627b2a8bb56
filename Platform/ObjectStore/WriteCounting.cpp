// The sums of committed write transactions, and the file layer that counts the
// bytes written: a thin layer over the platform's default one, used only by
// connections opened while counting is on. It forwards every call unchanged,
// so the files it writes are exactly those the default layer would.
#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <mutex>

#include "Platform/ObjectStore/DatabaseImpl.hpp"
#include "Platform/ObjectStore/WriteStatistics.hpp"

namespace odb {
namespace detail {

namespace {

// Consulted when countingFileLayer is asked for the layer. odbWrite does not look at it, so a
// connection opened through the layer goes on counting after it is turned off.
std::atomic<bool> gOdbCountBytes{false};
// Sums over all threads. Each is atomic by itself, and relaxed order is enough because no other
// data is published through them.
std::atomic<std::uint64_t> gOdbTransactions{0};
std::atomic<std::uint64_t> gOdbPages{0};
std::atomic<std::uint64_t> gOdbBytes{0};
thread_local WriteStatistics tOdbCommitted;
// Counts at the moment of writing, whether or not the transaction commits later, and is not reset.
thread_local std::uint64_t tOdbBytesWritten = 0;

// The layer's file: its own header, then the default layer's file.
struct OdbCountingFile {
    // Must stay the first member: SQLite passes a pointer to it, and odbReal casts that back to
    // the whole struct.
    sqlite3_file base;
    // Points just behind this struct, into the same allocation made by SQLite.
    sqlite3_file* real;
};
// With 8-byte pointers the header takes 16 bytes, so the file behind it starts as well aligned as
// the allocation itself.
static_assert(sizeof(OdbCountingFile) % 8 == 0, "the default layer's file follows, aligned");

// Null until the layer is registered, and again if registering fails; countingFileLayer relies on
// this.
sqlite3_vfs* gOdbDefaultVfs = nullptr;
// SQLite keeps a pointer to the registered structure, which therefore needs to live as long as the
// process.
sqlite3_vfs gOdbCountingVfs{};
// Indexed by version 1 to 3 directly, so entry 0 stays unused.
sqlite3_io_methods gOdbCountingMethods[4]{}; // by the default file's method version

sqlite3_file* odbReal(sqlite3_file* file) { return reinterpret_cast<OdbCountingFile*>(file)->real; }

int odbClose(sqlite3_file* f) {
    auto* real = odbReal(f);
    // Closes the default layer's file and frees nothing, as the memory for both belongs to SQLite.
    return real->pMethods ? real->pMethods->xClose(real) : SQLITE_OK;
}
int odbRead(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
    return odbReal(f)->pMethods->xRead(odbReal(f), buffer, amount, offset);
}
int odbWrite(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset) {
    const int rc = odbReal(f)->pMethods->xWrite(odbReal(f), buffer, amount, offset);
    // Counted on the thread that writes and just for writes that succeeded. A 24-byte header
    // followed by a 4096-byte page adds 4120. Journal files opened through the layer count too,
    // whereas changes to shared memory do not pass through here.
    if (rc == SQLITE_OK) tOdbBytesWritten += static_cast<std::uint64_t>(amount);
    return rc;
}
int odbTruncate(sqlite3_file* f, sqlite3_int64 size) { return odbReal(f)->pMethods->xTruncate(odbReal(f), size); }
int odbSync(sqlite3_file* f, int flags) { return odbReal(f)->pMethods->xSync(odbReal(f), flags); }
int odbFileSize(sqlite3_file* f, sqlite3_int64* size) { return odbReal(f)->pMethods->xFileSize(odbReal(f), size); }
int odbLock(sqlite3_file* f, int level) { return odbReal(f)->pMethods->xLock(odbReal(f), level); }
int odbUnlock(sqlite3_file* f, int level) { return odbReal(f)->pMethods->xUnlock(odbReal(f), level); }
int odbCheckReservedLock(sqlite3_file* f, int* out) { return odbReal(f)->pMethods->xCheckReservedLock(odbReal(f), out); }
int odbFileControl(sqlite3_file* f, int op, void* arg) { return odbReal(f)->pMethods->xFileControl(odbReal(f), op, arg); }
int odbSectorSize(sqlite3_file* f) { return odbReal(f)->pMethods->xSectorSize(odbReal(f)); }
int odbDeviceCharacteristics(sqlite3_file* f) { return odbReal(f)->pMethods->xDeviceCharacteristics(odbReal(f)); }
int odbShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    // Hands out the default layer's mapping itself, so later access to that memory does not come
    // through these functions.
    return odbReal(f)->pMethods->xShmMap(odbReal(f), region, size, extend, out);
}
int odbShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return odbReal(f)->pMethods->xShmLock(odbReal(f), offset, n, flags);
}
void odbShmBarrier(sqlite3_file* f) { odbReal(f)->pMethods->xShmBarrier(odbReal(f)); }
int odbShmUnmap(sqlite3_file* f, int deleteFlag) { return odbReal(f)->pMethods->xShmUnmap(odbReal(f), deleteFlag); }
int odbFetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
    return odbReal(f)->pMethods->xFetch(odbReal(f), offset, amount, out);
}
int odbUnfetch(sqlite3_file* f, sqlite3_int64 offset, void* page) {
    // A page obtained through odbFetch has to go back to the same underlying file, which odbReal
    // ensures.
    return odbReal(f)->pMethods->xUnfetch(odbReal(f), offset, page);
}

int odbOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    auto* file = reinterpret_cast<OdbCountingFile*>(f);
    // SQLite allocates szOsFile bytes, set at registration to hold both structures, so the second
    // one begins right after the first.
    file->real = reinterpret_cast<sqlite3_file*>(file + 1);
    // The default VFS is passed as the receiver instead of this one, since its functions may
    // depend on their own structure. The other forwarders do the same.
    const int rc = gOdbDefaultVfs->xOpen(gOdbDefaultVfs, name, file->real, flags, outFlags);
    // Read after opening, because xOpen sets it. Its version selects the table: a version 2 file
    // gets entry 2, without xFetch, so SQLite does not call a method the file lacks. Versions
    // above 3 are presented as 3.
    const sqlite3_io_methods* methods = file->real->pMethods;
    // A failed opening may leave methods set: the engine then calls xClose.
    file->base.pMethods = methods ? &gOdbCountingMethods[std::min(methods->iVersion, 3)] : nullptr;
    return rc;
}
int odbDelete(sqlite3_vfs*, const char* name, int syncDir) { return gOdbDefaultVfs->xDelete(gOdbDefaultVfs, name, syncDir); }
int odbAccess(sqlite3_vfs*, const char* name, int flags, int* out) {
    return gOdbDefaultVfs->xAccess(gOdbDefaultVfs, name, flags, out);
}
int odbFullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    return gOdbDefaultVfs->xFullPathname(gOdbDefaultVfs, name, size, out);
}
void* odbDlOpen(sqlite3_vfs*, const char* name) { return gOdbDefaultVfs->xDlOpen(gOdbDefaultVfs, name); }
void odbDlError(sqlite3_vfs*, int size, char* out) { gOdbDefaultVfs->xDlError(gOdbDefaultVfs, size, out); }
// Returns a function pointer; the trailing (void) is the parameter list of the function found, not
// of this one.
void (*odbDlSym(sqlite3_vfs*, void* handle, const char* symbol))(void) {
    return gOdbDefaultVfs->xDlSym(gOdbDefaultVfs, handle, symbol);
}
void odbDlClose(sqlite3_vfs*, void* handle) { gOdbDefaultVfs->xDlClose(gOdbDefaultVfs, handle); }
int odbRandomness(sqlite3_vfs*, int size, char* out) { return gOdbDefaultVfs->xRandomness(gOdbDefaultVfs, size, out); }
int odbSleep(sqlite3_vfs*, int micros) { return gOdbDefaultVfs->xSleep(gOdbDefaultVfs, micros); }
int odbCurrentTime(sqlite3_vfs*, double* out) { return gOdbDefaultVfs->xCurrentTime(gOdbDefaultVfs, out); }
int odbGetLastError(sqlite3_vfs*, int size, char* out) { return gOdbDefaultVfs->xGetLastError(gOdbDefaultVfs, size, out); }
int odbCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) { return gOdbDefaultVfs->xCurrentTimeInt64(gOdbDefaultVfs, out); }
int odbSetSystemCall(sqlite3_vfs*, const char* name, sqlite3_syscall_ptr call) {
    return gOdbDefaultVfs->xSetSystemCall(gOdbDefaultVfs, name, call);
}
sqlite3_syscall_ptr odbGetSystemCall(sqlite3_vfs*, const char* name) {
    return gOdbDefaultVfs->xGetSystemCall(gOdbDefaultVfs, name);
}
const char* odbNextSystemCall(sqlite3_vfs*, const char* name) { return gOdbDefaultVfs->xNextSystemCall(gOdbDefaultVfs, name); }

void odbRegisterCountingVfs() {
    // A null name asks SQLite for its current default VFS.
    gOdbDefaultVfs = sqlite3_vfs_find(nullptr);
    if (!gOdbDefaultVfs) return;
    for (int version = 1; version <= 3; ++version) {
        auto& m = gOdbCountingMethods[version];
        m.iVersion = version;
        m.xClose = odbClose;
        m.xRead = odbRead;
        m.xWrite = odbWrite;
        m.xTruncate = odbTruncate;
        m.xSync = odbSync;
        m.xFileSize = odbFileSize;
        m.xLock = odbLock;
        m.xUnlock = odbUnlock;
        m.xCheckReservedLock = odbCheckReservedLock;
        m.xFileControl = odbFileControl;
        m.xSectorSize = odbSectorSize;
        m.xDeviceCharacteristics = odbDeviceCharacteristics;
        // The shared memory methods exist from version 2 and the mapped page methods from version
        // 3. Lower tables keep them null.
        if (version >= 2) {
            m.xShmMap = odbShmMap;
            m.xShmLock = odbShmLock;
            m.xShmBarrier = odbShmBarrier;
            m.xShmUnmap = odbShmUnmap;
        }
        if (version >= 3) {
            m.xFetch = odbFetch;
            m.xUnfetch = odbUnfetch;
        }
    }
    const sqlite3_vfs& d = *gOdbDefaultVfs;
    sqlite3_vfs& v = gOdbCountingVfs;
    // No higher than what is forwarded here, and no higher than the default layer offers.
    v.iVersion = std::min(d.iVersion, 3);
    // Room for the header and the default file: if the latter needs 120 bytes and the header 16,
    // SQLite allocates 136.
    v.szOsFile = static_cast<int>(sizeof(OdbCountingFile)) + d.szOsFile;
    v.mxPathname = d.mxPathname;
    v.zName = "odb-counting";
    v.xOpen = odbOpen;
    v.xDelete = odbDelete;
    v.xAccess = odbAccess;
    v.xFullPathname = odbFullPathname;
    // An optional function missing in the default layer stays null here too, so SQLite sees the
    // same abilities and no forwarder calls through null.
    v.xDlOpen = d.xDlOpen ? odbDlOpen : nullptr;
    v.xDlError = d.xDlError ? odbDlError : nullptr;
    v.xDlSym = d.xDlSym ? odbDlSym : nullptr;
    v.xDlClose = d.xDlClose ? odbDlClose : nullptr;
    v.xRandomness = odbRandomness;
    v.xSleep = odbSleep;
    v.xCurrentTime = odbCurrentTime;
    v.xGetLastError = odbGetLastError;
    // The version is tested first because an older VFS structure may end before this field.
    if (v.iVersion >= 2) v.xCurrentTimeInt64 = d.xCurrentTimeInt64 ? odbCurrentTimeInt64 : nullptr;
    if (v.iVersion >= 3) {
        v.xSetSystemCall = d.xSetSystemCall ? odbSetSystemCall : nullptr;
        v.xGetSystemCall = d.xGetSystemCall ? odbGetSystemCall : nullptr;
        v.xNextSystemCall = d.xNextSystemCall ? odbNextSystemCall : nullptr;
    }
    // The 0 keeps the platform's layer the default, so connections use this one just when they
    // name it. On failure the pointer is cleared to make countingFileLayer answer null.
    if (sqlite3_vfs_register(&v, 0) != SQLITE_OK) gOdbDefaultVfs = nullptr;
}

} // namespace

const char* countingFileLayer() {
    // Checked before call_once, so nothing is registered until counting is wanted.
    if (!gOdbCountBytes.load(std::memory_order_relaxed)) return nullptr;
    static std::once_flag once;
    // Concurrent callers wait for one registration to finish. A failed one is not tried again.
    std::call_once(once, odbRegisterCountingVfs);
    // Null stands for the default layer when passed to SQLite as the VFS name. Otherwise the name
    // is a literal and stays valid.
    return gOdbDefaultVfs ? gOdbCountingVfs.zName : nullptr;
}

// A running total: the bytes of one piece of work are the difference between two readings on the
// same thread.
std::uint64_t bytesWrittenOnThisThread() { return tOdbBytesWritten; }

void recordCommit(const WriteStatistics& commit) {
    // Must run on the thread that made the commit, or thisThread would credit the wrong one.
    tOdbCommitted += commit;
    gOdbTransactions.fetch_add(commit.transactions, std::memory_order_relaxed);
    gOdbPages.fetch_add(commit.pages, std::memory_order_relaxed);
    gOdbBytes.fetch_add(commit.bytes, std::memory_order_relaxed);
}

} // namespace detail

// Affects connections that ask for the file layer afterwards, not those already open.
void WriteCounting::countBytes(bool on) { detail::gOdbCountBytes = on; }
bool WriteCounting::countsBytes() { return detail::gOdbCountBytes.load(); }
WriteStatistics WriteCounting::thisThread() { return detail::tOdbCommitted; }

WriteStatistics WriteCounting::process() {
    WriteStatistics s;
    // The sums are loaded one after another, so they are no common snapshot: a commit recorded
    // meanwhile may show in the bytes and not yet in the transactions.
    s.transactions = detail::gOdbTransactions.load(std::memory_order_relaxed);
    s.pages = detail::gOdbPages.load(std::memory_order_relaxed);
    s.bytes = detail::gOdbBytes.load(std::memory_order_relaxed);
    return s;
}

} // namespace odb
