#pragma once
// Internal: the per-thread connection behind a Database handle, and the
// process-wide state shared by every connection to one file.
#include <array>
#include <atomic>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/ObjectStore/Database.hpp"
#include "Platform/ObjectStore/Migration.hpp"
#include "Platform/ObjectStore/RowBlock.hpp"
#include "Platform/ObjectStore/WriteStatistics.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace odb::detail {

fnd::Error makeError(ErrorCode code, const std::string& message);
std::string quoted(const std::string& identifier);
std::string listTable(const std::string& className, const std::string& property);

// The file layer that counts the bytes written, while WriteCounting counts them (else none).
const char* countingFileLayer();
// The bytes that layer wrote on the calling thread so far.
std::uint64_t bytesWrittenOnThisThread();
// Adds a commit's cost to the thread's and the process's sums.
void recordCommit(const WriteStatistics& commit);

struct RowKey {
    std::string className;
    std::int64_t row = 0;
    auto operator<=>(const RowKey&) const = default;
};

struct ChangeSet {
    std::set<std::string> classes;
    std::map<RowKey, std::set<std::string>> modified;
    std::set<RowKey> deleted;
    bool empty() const { return classes.empty() && modified.empty() && deleted.empty(); }
};

struct Observer {
    enum class Kind { object, results };
    Kind kind = Kind::object;
    std::atomic<bool> active{true};
    dispatch::QueuePtr queue;
    std::shared_ptr<const Configuration> configuration;
    RowKey object;                              // object observers
    std::shared_ptr<struct ResultsState> query; // results observers: the query, without data
    ObjectCallback objectCallback;
    Results::Callback resultsCallback;
};

class FileState {
public:
    static std::shared_ptr<FileState> forPath(const std::string& canonicalPath);
    std::atomic<std::uint64_t> version{1};
    void addObserver(const std::shared_ptr<Observer>& observer);
    void publish(const ChangeSet& changes, const std::set<const Observer*>& skip);

private:
    std::mutex mutex_;
    std::vector<std::weak_ptr<Observer>> observers_;
};

struct BoundValue {
    PropertyValue value;
    PropertyType type = PropertyType::integer;
};

// One prepared statement in use: bound, stepped, then reset when it goes.
class Statement {
public:
    Statement(sqlite3* db, sqlite3_stmt* stmt) : db_(db), stmt_(stmt) {}
    Statement(const Statement&) = delete;
    ~Statement();
    void bind(int index, const PropertyValue& value, PropertyType type);
    // As bind, but texts and bytes are bound where they lie and a packed list is
    // packed into `scratch`: both must stay unchanged until the statement is
    // stepped and reset (writes bind an object's own values and step at once).
    void bindInPlace(int index, const PropertyValue& value, PropertyType type, std::string& scratch);
    void bindInt(int index, std::int64_t v);
    void bindText(int index, const std::string& v);
    void bindNull(int index);
    // SQLITE_ROW → true; done → false; an error sets failed().
    bool step();
    bool failed() const { return rc_ != 0; }
    int code() const { return rc_; }
    std::int64_t columnInt(int col) const;
    bool columnIsNull(int col) const;
    PropertyValue column(int col, PropertyType type) const;
    sqlite3_stmt* raw() const { return stmt_; }

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_;
    int rc_ = 0;
};

struct ResultsState {
    std::shared_ptr<DatabaseImpl> db; // null for frozen results
    const ObjectSchema* schema = nullptr;
    std::vector<std::pair<std::string, std::vector<PropertyValue>>> filters;
    std::vector<SortDescriptor> sort;
    std::string sql;     // SELECT t0._id and sqlTail
    std::string sqlTail; // FROM ... ORDER BY: the query's shape, whatever columns it selects
    std::vector<BoundValue> binds;
    // The evaluated rows (live results) and their column values, read lazily
    // and shared with the objects made from them.
    mutable std::shared_ptr<RowBlock> block;
    mutable std::uint64_t stamp = 0;
    mutable bool evaluated = false;
    bool frozen = false;
    std::vector<ObjectPtr> frozenObjects;
    std::shared_ptr<const Configuration> configuration; // of frozen results, for thaw
};

class DatabaseImpl : public std::enable_shared_from_this<DatabaseImpl> {
public:
    ~DatabaseImpl();
    static fnd::Result<std::shared_ptr<DatabaseImpl>> open(const Configuration& configuration);
    static void dropThreadCache(const std::string& key);

    sqlite3* db = nullptr;
    std::shared_ptr<const Configuration> configuration;
    std::shared_ptr<FileState> file;
    std::map<std::string, const ObjectSchema*, std::less<>> schemas;
    std::map<std::string, std::unique_ptr<ObjectSchema>, std::less<>> oldSchemas; // during a migration
    bool inWrite = false;
    std::uint64_t localSeq = 0;
    ChangeSet pending;

    // The first step that failed in the open write transaction: the transaction
    // can only roll back now, and takes no more writes.
    std::optional<fnd::Error> writeFailure;
    // Counts the transactions begun on this connection; how the last one ended
    // tells Database::write a block that committed from one that cancelled.
    std::uint64_t writeSerial = 0;
    struct WriteEnd {
        std::uint64_t serial = 0;
        bool cancelled = false;
        std::optional<fnd::Error> error; // none: committed
    };
    WriteEnd lastWriteEnd;
    // What the last committed transaction wrote, and the readings it started from.
    WriteStatistics lastCommit;
    std::int64_t pageSize = 4096;
    // PRAGMA synchronous: FULL (set at opening) unless the last transaction was a cache write.
    bool syncsFully = true;
    bool countsBytes = false; // opened through the counting file layer
    // Opened to read only because the disk had no room for the log's index:
    // each write is refused as a full disk refuses it.
    bool readsOnlyForRoom = false;
    std::int64_t writeStartPages = 0;
    std::uint64_t writeStartBytes = 0;
    // The pages this connection has written to the WAL so far (the engine's own count).
    std::int64_t pagesWritten() const;
    // Ends a commit's accounting: its pages and bytes since beginWrite.
    void recordCommitCost();
    // While the opening migrates, a failed step is answered and rolled back
    // alone: it does not fail the migration.
    bool migrating = false;
    // Stored classes whose table lost, gained or renamed a column behind the
    // program's back (its stored schema still says otherwise): every read of
    // them would fail, so opening treats them as changed.
    std::set<std::string, std::less<>> misshapenClasses;

    // One object-level write (an add, a removal, setting a property): its
    // statements run inside a savepoint, all or none. A failure rolls them back
    // and fails the open transaction. The body answers a VoidResult. A write of
    // one statement (`oneStatement`) needs no savepoint: SQLite undoes a failed
    // statement by itself, and a savepoint costs as much as a small write.
    template <typename Body>
    fnd::VoidResult writeStep(Body&& body, bool oneStatement = false) {
        if (auto r = beginStep(oneStatement); !r) return r;
        return endStep(body(), oneStatement);
    }
    fnd::VoidResult beginStep(bool oneStatement);
    fnd::VoidResult endStep(fnd::VoidResult outcome, bool oneStatement);
    // Adding an object of the class writes its row and nothing else (no links, no lists).
    static bool writesOneRow(const ObjectSchema& schema);
    // The class owns objects (embedded ones, copied on every write).
    static bool ownsObjects(const ObjectSchema& schema);
    // Fails the open transaction (the first failure is the one it answers).
    fnd::Error failWrite(fnd::Error error);

    std::uint64_t stamp() const { return file->version.load(std::memory_order_acquire) + localSeq; }

    // Handles are bound to the thread that opened them. Writes off that thread
    // fail with wrongThread; reads off it stop debug builds with a message.
    std::thread::id ownerThread = std::this_thread::get_id();
    bool onOwnerThread() const { return std::this_thread::get_id() == ownerThread; }
    fnd::VoidResult requireOwnerThread() const;
    void assertOwnerThread() const {
#ifndef NDEBUG
        if (!onOwnerThread()) wrongThreadAbort();
#endif
    }
    [[noreturn]] void wrongThreadAbort() const;
    const ObjectSchema* schemaFor(std::string_view className) const;

    Statement prepare(const std::string& sql);
    // Statements reading rows by id (RowBlock): kept in a small cache of their own,
    // as their texts vary with the columns read.
    Statement prepareFetch(const std::string& sql);
    // The columns read by earlier results of a query (RowBlock), by the query's shape.
    std::shared_ptr<ColumnProfile> columnProfile(const ObjectSchema& schema, const std::string& sqlTail);
    fnd::VoidResult exec(const std::string& sql);
    fnd::Error sqliteError(const std::string& what) const;

    fnd::VoidResult beginWrite();
    // A transaction with a failed step rolls back and answers that step's error.
    fnd::VoidResult commitWrite(const std::set<const Observer*>& skip);
    void cancelWrite();
    fnd::VoidResult requireWrite() const;
    // How the last transaction ended, for Database::write: success when it
    // committed, the cancellation, or the error it rolled back with.
    fnd::VoidResult lastWriteOutcome() const;

    // Reads the column properties of a row; false when the row is gone.
    bool readRow(const ObjectSchema& schema, std::int64_t row, std::vector<PropertyValue>& out);
    bool rowExists(const ObjectSchema& schema, std::int64_t row);
    PropertyValue readList(const ObjectSchema& schema, std::int64_t row, const Property& property);
    PropertyValue readInverse(std::int64_t row, const Property& property);
    std::vector<std::int64_t> listRows(const ObjectSchema& schema, std::int64_t row, const Property& property);
    std::vector<std::int64_t> inverseRows(std::int64_t row, const Property& property);
    // With a block: the object reads its row at `position` of it.
    ObjectPtr objectAt(const ObjectSchema& schema, std::int64_t row, std::shared_ptr<RowBlock> block = nullptr,
                       std::size_t position = 0);

    fnd::VoidResult setProperty(const ObjectSchema& schema, std::int64_t row, std::size_t index, const PropertyValue& value);
    fnd::Result<std::int64_t> addObject(Object& object, UpdatePolicy policy);
    fnd::VoidResult removeRow(const ObjectSchema& schema, std::int64_t row);
    fnd::VoidResult removeAll(const ObjectSchema& schema);
    bool holdsMistypedValues(const ObjectSchema& schema);
    std::optional<std::int64_t> rowForPrimaryKey(const ObjectSchema& schema, const PropertyValue& key);

    // Turns a value into the stored form of a link: the target's row (adding it when unmanaged).
    struct AddContext;
    // `owned`: a target that is stored, frozen or written already is written again as a copy.
    fnd::Result<std::optional<std::int64_t>> linkTarget(const PropertyValue& value, const std::string& targetClass,
                                                        AddContext& context, bool owned = false);
    // The rows an object's owned links and lists hold (one property, or all of them).
    std::vector<std::pair<const ObjectSchema*, std::int64_t>> ownedRows(const ObjectSchema& schema, std::int64_t row,
                                                                        const Property* only = nullptr);
    // Removes the rows (and what they own in turn).
    fnd::VoidResult removeOwned(const std::vector<std::pair<const ObjectSchema*, std::int64_t>>& rows);

    // Adds unmanaged objects one after the other (as addObject each), with the
    // class's prepared statements reused across them. The objects become managed
    // only once all of them are written.
    fnd::VoidResult addObjects(const std::vector<ObjectPtr>& objects, UpdatePolicy policy);
    // Makes the class's stored objects exactly these, in order (Database::replaceAll).
    fnd::VoidResult replaceObjects(const ObjectSchema& schema, const std::vector<ObjectPtr>& objects);
    // Some class links to this one (a link or a list of its objects).
    bool isLinkedTo(const ObjectSchema& target) const;
    // The rows of the class's stored objects when they are these, in row
    // order, holding the same values (what they own compared by content).
    std::optional<std::vector<std::int64_t>> rowsHoldingExactly(const ObjectSchema& schema,
                                                                const std::vector<ObjectPtr>& objects);

private:
    // Inserts the list rows the context gathered: whole statements only, or all
    // of them; those of one list (its ClassWrites entry) only, or of every list.
    fnd::VoidResult flushListRows(AddContext& context, bool all, const void* onlyList = nullptr);
    // Writes an object with the context's memo of what is written already; binds nothing.
    fnd::Result<std::int64_t> addWithin(Object& object, AddContext& context);
    // Links written before their target had a row.
    fnd::VoidResult applyFixups(AddContext& context);
    // The objects a write made managed, once every statement of it succeeded.
    void bindAdded(AddContext& context);
    // Ends the open transaction without committing it.
    void rollBack(bool cancelled, std::optional<fnd::Error> error);
    // Objects made managed in the open transaction, with their rows: those whose
    // rows a rollback takes away read as deleted (their row ids are handed out again).
    std::vector<std::pair<std::weak_ptr<Object>, std::int64_t>> addedInWrite_;
    // `fresh`: the owner row was inserted just now, so it has no list rows yet
    // (row ids are never reused), and none are deleted first. With `wrote`, a
    // list equal to the stored one is not written again, and *wrote tells
    // whether it was (the unmanaged objects it holds are added either way).
    fnd::VoidResult writeListRows(const ObjectSchema& schema, std::int64_t row, const Property& property,
                                  const PropertyValue& value, AddContext& context, bool fresh = false, bool* wrote = nullptr);
    fnd::Result<std::int64_t> addObjectIn(Object& object, UpdatePolicy policy, AddContext& context);
    // The key is surely not stored yet (its class's table was empty and this
    // write has not written the key): its object needs no lookup.
    bool keyIsNew(const ObjectSchema& schema, const PropertyValue& key, AddContext& context);
    fnd::VoidResult detachReferences(const ObjectSchema& target, const std::string& rowFilter, std::int64_t row);
    std::unordered_map<std::string, sqlite3_stmt*> statements_;
    // Packed list columns of the row being bound, one buffer per column (bindInPlace);
    // a deque, so a buffer bound already stays where it is while later ones are added.
    std::deque<std::string> packScratch_;
    std::string& packScratch(std::size_t column) {
        if (packScratch_.size() <= column) packScratch_.resize(column + 1);
        return packScratch_[column];
    }
    std::unordered_map<std::string, sqlite3_stmt*> fetchStatements_;
    std::unordered_map<std::string, std::shared_ptr<ColumnProfile>> profiles_;

    // The statements of one class's writes, looked up by class rather than by
    // their texts: a bulk add uses them for every row. They belong to statements_.
    struct ClassWrites;
    ClassWrites& classWrites(const ObjectSchema& schema);
    std::unordered_map<const ObjectSchema*, std::unique_ptr<ClassWrites>> classWrites_;

public:
    // Forgets what was prepared per class (the classes of a migration go when it ends).
    void forgetClassStatements();

    // Statement texts per class, built once.
    // updateChanged: the update, limited to a row whose values differ from the new ones.
    enum class Sql { readRow, insert, update, updateChanged, byKey, count };
    const std::string& sqlFor(const ObjectSchema& schema, Sql kind);

private:
    std::unordered_map<const ObjectSchema*, std::array<std::string, static_cast<std::size_t>(Sql::count)>> sqlTexts_;
};

struct FrozenSnapshot;

// Friend access of the engine to Object internals.
struct ObjectAccess {
    // With a block: the row is at `position` in it, a block made at the current stamp.
    static void bindManaged(Object& o, std::shared_ptr<DatabaseImpl> db, std::int64_t row,
                            std::shared_ptr<RowBlock> block = nullptr, std::size_t position = 0);
    static std::vector<PropertyValue>& values(const Object& o) {
        o.initValues();
        return o.values_;
    }
    static std::int64_t row(const Object& o) { return o.row_; }
    static const std::shared_ptr<DatabaseImpl>& db(const Object& o) { return o.db_; }
    static void setFrozen(Object& o, std::shared_ptr<const FrozenSnapshot> snap, std::int64_t row);
    // The object's row went with a rolled-back transaction: it reads as deleted from now on.
    static void invalidate(Object& o);
};

// The rows a frozen object can reach, read once: links hold the target's row,
// object lists and inverse links lists of rows. Holds data only, so frozen
// graphs with cycles hold no reference cycles.
struct FrozenSnapshot {
    std::shared_ptr<const Configuration> configuration;
    std::map<RowKey, std::vector<PropertyValue>> rows;
    std::map<std::string, const ObjectSchema*, std::less<>> schemas;
};

// Normalises a value for a property (integers into reals, de-duplicated sets...); errors on a wrong type.
fnd::Result<PropertyValue> normalise(const Property& property, PropertyValue value);

// Query compiler: fills sql/binds/columns of the state from its filters and sort.
fnd::VoidResult compileQuery(ResultsState& state, const DatabaseImpl& db);

// Runs the query of live results unless the database is unchanged since the last run.
void evaluate(const ResultsState& state);

} // namespace odb::detail

namespace odb {
struct Migration::Impl {
    detail::DatabaseImpl& db;
};
} // namespace odb
