#include "Platform/ObjectStore/DatabaseImpl.hpp"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>

#include "Platform/ObjectStore/CacheWrites.hpp"
#include "Platform/ObjectStore/FaultInjection.hpp"
#include "Platform/ObjectStore/Migration.hpp"
#include "Platform/ObjectStore/ResetChangedClasses.hpp"

namespace odb {
namespace detail {

std::atomic<bool> gFailNextOpen{false};
std::atomic<bool> gFailNextCommit{false};
std::atomic<bool> gOpensReadOnly{false};

fnd::Error makeError(ErrorCode code, const std::string& message) {
    return fnd::Error(errorDomain, static_cast<long>(code), {{fnd::Error::localizedDescriptionKey, message}});
}

std::string quoted(const std::string& id) {
    std::string out = "\"";
    for (char c : id) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

std::string listTable(const std::string& className, const std::string& property) { return quoted(className + "." + property); }

namespace {

const char* sqlType(PropertyType t) {
    switch (t) {
    case PropertyType::flag:
    case PropertyType::integer:
    case PropertyType::link: return "INTEGER";
    case PropertyType::real:
    case PropertyType::date: return "REAL";
    case PropertyType::text: return "TEXT";
    case PropertyType::bytes:
    case PropertyType::valueList:
    case PropertyType::valueSet: return "BLOB"; // lists: packed
    default: return "";
    }
}

std::string sqlLiteral(const PropertyValue& v, PropertyType t) {
    char buf[40];
    switch (t) {
    case PropertyType::flag: return v.asBool().value_or(false) ? "1" : "0";
    case PropertyType::integer: std::snprintf(buf, sizeof buf, "%" PRId64, v.asInteger().value_or(0)); return buf;
    case PropertyType::real: std::snprintf(buf, sizeof buf, "%.17g", v.asDouble().value_or(0)); return buf;
    case PropertyType::date:
        std::snprintf(buf, sizeof buf, "%.17g", v.asDate().value_or(Date{}).timeIntervalSinceReferenceDate());
        return buf;
    case PropertyType::text: {
        std::string out = "'";
        if (auto* s = v.asString())
            for (char c : *s) {
                if (c == '\'') out += '\'';
                out += c;
            }
        return out + "'";
    }
    case PropertyType::bytes: {
        std::string out = "X'";
        if (auto* b = v.asBytes())
            for (auto byte : *b) {
                std::snprintf(buf, sizeof buf, "%02X", byte);
                out += buf;
            }
        return out + "'";
    }
    case PropertyType::valueList:
    case PropertyType::valueSet: return "X''"; // packed: the empty list
    default: return "NULL";
    }
}

std::string columnDefinition(const Property& p) {
    std::string def = quoted(p.name) + " " + sqlType(p.type);
    if (p.type != PropertyType::link && !p.optional) def += " NOT NULL DEFAULT " + sqlLiteral(p.initialValue(), p.type);
    else if (p.type != PropertyType::link && !p.initialValue().isNull())
        def += " DEFAULT " + sqlLiteral(p.initialValue(), p.type);
    return def;
}

std::string indexName(const std::string& cls, const std::string& prop) { return quoted("idx:" + cls + "." + prop); }

// A text in JSON, escaped as the JSON library writes it. Names are plain ASCII
// and go in as they are; anything else goes through the library.
void appendJsonString(std::string& out, const std::string& text) {
    const bool plain = std::all_of(text.begin(), text.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u >= 0x20 && u < 0x80 && c != '"' && c != '\\';
    });
    if (!plain) {
        out += nlohmann::json(text).dump();
        return;
    }
    out += '"';
    out += text;
    out += '"';
}

void appendJsonBool(std::string& out, bool value) { out += value ? "true" : "false"; }

PropertyType typeFromString(const std::string& s) {
    for (int i = 0; i <= static_cast<int>(PropertyType::inverse); ++i)
        if (s == toString(static_cast<PropertyType>(i))) return static_cast<PropertyType>(i);
    return PropertyType::integer;
}

// The stored form of a class's field table: the JSON library's compact text of
// one object per field with its keys in order, which every file written so far
// holds. Built by hand because every open compares it for every class, and the
// library's documents cost far more.
std::string schemaText(const ObjectSchema& s) {
    std::string out = "[";
    for (const auto& p : s.properties()) {
        if (out.size() > 1) out += ',';
        out += "{\"elementType\":";
        appendJsonString(out, toString(p.elementType));
        out += ",\"indexed\":";
        appendJsonBool(out, p.indexed);
        out += ",\"name\":";
        appendJsonString(out, p.name);
        out += ",\"objectClass\":";
        appendJsonString(out, p.objectClass);
        out += ",\"optional\":";
        appendJsonBool(out, p.optional);
        out += ",\"originProperty\":";
        appendJsonString(out, p.originProperty);
        // Written only when set, so the stored texts of classes without owned objects stay as they were.
        if (p.owned) out += ",\"owned\":true";
        if (p.packed) out += ",\"packed\":true";
        out += ",\"primaryKey\":";
        appendJsonBool(out, p.primaryKey);
        out += ",\"type\":";
        appendJsonString(out, toString(p.type));
        out += '}';
    }
    return out + "]";
}

std::unique_ptr<ObjectSchema> schemaFromText(const std::string& name, const std::string& text) {
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_array()) return nullptr;
    std::vector<Property> props;
    for (const auto& e : j) {
        if (!e.is_object()) return nullptr;
        Property p;
        p.name = e.value("name", "");
        p.type = typeFromString(e.value("type", "integer"));
        p.optional = e.value("optional", false);
        p.primaryKey = e.value("primaryKey", false);
        p.indexed = e.value("indexed", false);
        p.objectClass = e.value("objectClass", "");
        p.elementType = typeFromString(e.value("elementType", "integer"));
        p.originProperty = e.value("originProperty", "");
        p.owned = e.value("owned", false);
        p.packed = e.value("packed", false);
        props.push_back(std::move(p));
    }
    return std::make_unique<ObjectSchema>(name, std::move(props));
}

// The thread's open connections, by file path.
std::map<std::string, std::shared_ptr<DatabaseImpl>>& threadCache() {
    thread_local std::map<std::string, std::shared_ptr<DatabaseImpl>> cache;
    return cache;
}

} // namespace

// ---- prepared writes per class -------------------------------------------

// Value lists are inserted this many rows per statement at most, the rest in
// one statement of exactly that many rows, so a list costs one step or a few,
// not one per element (statements are prepared per row count on first use).
constexpr std::size_t odbListRowsPerInsert = 64;
// Rows gathered across the objects of one bulk add go 64 to a statement, the
// rest in falling powers of two: seven statements per list table at most,
// whatever the lengths of the lists.
constexpr std::size_t odbListSpanSizes = 7;
static_assert(std::size_t{1} << (odbListSpanSizes - 1) == odbListRowsPerInsert);

struct DatabaseImpl::ClassWrites {
    sqlite3_stmt* insert = nullptr;
    sqlite3_stmt* update = nullptr;
    sqlite3_stmt* updateChanged = nullptr;
    sqlite3_stmt* byKey = nullptr;
    struct ListWrites {
        sqlite3_stmt* clear = nullptr;
        sqlite3_stmt* read = nullptr; // the stored values in order
        // rows[n] inserts n rows.
        std::array<sqlite3_stmt*, odbListRowsPerInsert + 1> rows{};
        // spans[k] inserts 2^k rows of any owners (rows gathered across objects).
        std::array<sqlite3_stmt*, odbListSpanSizes> spans{};
    };
    std::vector<ListWrites> lists; // by property index
};

DatabaseImpl::ClassWrites& DatabaseImpl::classWrites(const ObjectSchema& schema) {
    auto& writes = classWrites_[&schema];
    if (!writes) {
        writes = std::make_unique<ClassWrites>();
        writes->lists.resize(schema.properties().size());
    }
    return *writes;
}

void DatabaseImpl::forgetClassStatements() {
    classWrites_.clear();
    sqlTexts_.clear();
}

namespace {
// INSERT of `count` rows of a list: ?1 the owner, ?2 the first position, then the values.
// OR FAIL: a failing statement keeps the rows it inserted before the failure,
// which the step's savepoint rolls back anyway (lists are only written inside
// one); so SQLite keeps no statement journal, which for a statement of many
// rows inside a savepoint copies every page the statement touches.
std::string odbListInsertText(const std::string& table, std::size_t count) {
    std::string sql = "INSERT OR FAIL INTO " + table + " (owner, pos, value) VALUES ";
    for (std::size_t i = 0; i < count; ++i) {
        if (i) sql += ", ";
        sql += "(?1, ?2 + " + std::to_string(i) + ", ?" + std::to_string(i + 3) + ")";
    }
    return sql;
}
// INSERT of `count` rows, each with its own owner, position and value.
std::string odbListSpanInsertText(const std::string& table, std::size_t count) {
    std::string sql = "INSERT OR FAIL INTO " + table + " (owner, pos, value) VALUES ";
    for (std::size_t i = 0; i < count; ++i) sql += i ? ", (?, ?, ?)" : "(?, ?, ?)";
    return sql;
}
} // namespace

const ObjectSchema* DatabaseImpl::schemaFor(std::string_view className) const {
    if (auto it = schemas.find(className); it != schemas.end()) return it->second;
    if (auto it = oldSchemas.find(className); it != oldSchemas.end()) return it->second.get();
    return nullptr;
}

DatabaseImpl::~DatabaseImpl() {
    for (auto& [sql, stmt] : statements_) sqlite3_finalize(stmt);
    for (auto& [sql, stmt] : fetchStatements_) sqlite3_finalize(stmt);
    if (db) {
        if (inWrite) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
}

void DatabaseImpl::dropThreadCache(const std::string& key) { threadCache().erase(key); }

Statement DatabaseImpl::prepare(const std::string& sql) {
    assertOwnerThread();
    auto it = statements_.find(sql);
    if (it != statements_.end()) return Statement(db, it->second);
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &stmt, nullptr) != SQLITE_OK) {
        return Statement(db, nullptr);
    }
    statements_.emplace(sql, stmt);
    return Statement(db, stmt);
}

Statement DatabaseImpl::prepareFetch(const std::string& sql) {
    assertOwnerThread();
    auto it = fetchStatements_.find(sql);
    if (it != fetchStatements_.end()) return Statement(db, it->second);
    // No fetch statement is in use while another is prepared, so the cache can be emptied.
    if (fetchStatements_.size() >= 32) {
        for (auto& [text, stmt] : fetchStatements_) sqlite3_finalize(stmt);
        fetchStatements_.clear();
    }
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &stmt, nullptr) != SQLITE_OK)
        return Statement(db, nullptr);
    fetchStatements_.emplace(sql, stmt);
    return Statement(db, stmt);
}

std::shared_ptr<ColumnProfile> DatabaseImpl::columnProfile(const ObjectSchema& schema, const std::string& sqlTail) {
    // By schema too: during a migration an old and a new class share a name.
    std::string key = std::to_string(reinterpret_cast<std::uintptr_t>(&schema)) + sqlTail;
    auto it = profiles_.find(key);
    if (it != profiles_.end() && it->second->size() == schema.properties().size()) return it->second;
    if (profiles_.size() >= 256) profiles_.clear(); // bounded; a forgotten profile is learnt again
    auto profile = std::make_shared<ColumnProfile>(schema.properties().size(), 0);
    profiles_[key] = profile;
    return profile;
}

fnd::Error DatabaseImpl::sqliteError(const std::string& what) const {
    return makeError(ErrorCode::sqlite, what + ": " + (db ? sqlite3_errmsg(db) : "no connection"));
}

fnd::VoidResult DatabaseImpl::exec(const std::string& sql) {
    char* msg = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &msg) != SQLITE_OK) {
        std::string text = msg ? msg : "unknown error";
        sqlite3_free(msg);
        return makeError(ErrorCode::sqlite, text + " (" + sql.substr(0, 120) + ")");
    }
    return fnd::Unit{};
}

// ---- schema --------------------------------------------------------------

namespace {

fnd::VoidResult createStorage(DatabaseImpl& d, const ObjectSchema& s, const Property& p) {
    const std::string& cls = s.name();
    if (!p.hasListTable()) return fnd::Unit{};
    switch (p.type) {
    case PropertyType::objectList:
        if (auto r = d.exec("CREATE TABLE IF NOT EXISTS " + listTable(cls, p.name) +
                            " (owner INTEGER NOT NULL, pos INTEGER NOT NULL, value INTEGER NOT NULL, PRIMARY KEY (owner, pos))");
            !r)
            return r;
        return d.exec("CREATE INDEX IF NOT EXISTS " + indexName(cls + "." + p.name, "value") + " ON " + listTable(cls, p.name) +
                      " (value)");
    case PropertyType::valueList:
    case PropertyType::valueSet:
        return d.exec("CREATE TABLE IF NOT EXISTS " + listTable(cls, p.name) +
                      " (owner INTEGER NOT NULL, pos INTEGER NOT NULL, value " + sqlType(p.elementType) +
                      ", PRIMARY KEY (owner, pos)) WITHOUT ROWID");
    case PropertyType::inverse: return fnd::Unit{};
    default: break;
    }
    return fnd::Unit{};
}

fnd::VoidResult createIndexes(DatabaseImpl& d, const ObjectSchema& s, const Property& p) {
    if (p.primaryKey)
        return d.exec("CREATE UNIQUE INDEX IF NOT EXISTS " + indexName(s.name(), p.name) + " ON " + quoted(s.name()) + " (" +
                      quoted(p.name) + ")");
    if (p.indexed || p.type == PropertyType::link)
        return d.exec("CREATE INDEX IF NOT EXISTS " + indexName(s.name(), p.name) + " ON " + quoted(s.name()) + " (" +
                      quoted(p.name) + ")");
    return fnd::Unit{};
}

fnd::VoidResult createClass(DatabaseImpl& d, const ObjectSchema& s) {
    std::string sql = "CREATE TABLE " + quoted(s.name()) + " (_id INTEGER PRIMARY KEY AUTOINCREMENT";
    for (const auto& p : s.properties())
        if (p.isColumn()) sql += ", " + columnDefinition(p);
    sql += ")";
    if (auto r = d.exec(sql); !r) return r;
    for (const auto& p : s.properties()) {
        if (auto r = createStorage(d, s, p); !r) return r;
        if (p.isColumn())
            if (auto r = createIndexes(d, s, p); !r) return r;
    }
    return fnd::Unit{};
}

fnd::VoidResult dropProperty(DatabaseImpl& d, const ObjectSchema& s, const Property& p) {
    if (p.isColumn()) {
        if (auto r = d.exec("DROP INDEX IF EXISTS " + indexName(s.name(), p.name)); !r) return r;
        return d.exec("ALTER TABLE " + quoted(s.name()) + " DROP COLUMN " + quoted(p.name));
    }
    if (p.type == PropertyType::inverse) return fnd::Unit{};
    return d.exec("DROP TABLE IF EXISTS " + listTable(s.name(), p.name));
}

fnd::VoidResult addProperty(DatabaseImpl& d, const ObjectSchema& s, const Property& p) {
    if (p.isColumn()) {
        if (auto r = d.exec("ALTER TABLE " + quoted(s.name()) + " ADD COLUMN " + columnDefinition(p)); !r) return r;
        return createIndexes(d, s, p);
    }
    return createStorage(d, s, p);
}

} // namespace

namespace {

// Set while openResettingChangedClasses opens on this thread: where the names
// of the classes it reset go.
thread_local std::vector<std::string>* tResetChangedClasses = nullptr;

// Drops a class's table and its lists, with the objects its lists own.
fnd::VoidResult dropClass(DatabaseImpl& d, const ObjectSchema& s) {
    for (const auto& p : s.properties()) {
        if (p.isColumn() || p.type == PropertyType::inverse) continue;
        if (p.owned && p.type == PropertyType::objectList && d.oldSchemas.count(p.objectClass))
            if (auto r = d.exec("DELETE FROM " + quoted(p.objectClass) + " WHERE _id IN (SELECT value FROM " +
                                listTable(s.name(), p.name) + ")");
                !r)
                return r;
        if (auto r = d.exec("DROP TABLE IF EXISTS " + listTable(s.name(), p.name)); !r) return r;
    }
    return d.exec("DROP TABLE IF EXISTS " + quoted(s.name()));
}

// Brings the file's tables to the configuration, inside the open transaction.
fnd::VoidResult applySchema(DatabaseImpl& d, std::uint64_t storedVersion, bool fresh) {
    const Configuration& config = *d.configuration;
    std::map<std::string, std::string> stored;
    if (!fresh) {
        auto st = d.prepare("SELECT name, schema FROM _odb_classes");
        while (st.step()) stored[*st.column(0, PropertyType::text).asString()] = *st.column(1, PropertyType::text).asString();
        if (st.failed()) return makeError(ErrorCode::corruptFile, "The database file's schema cannot be read");
    }
    bool migrating = !fresh && storedVersion < config.schemaVersion;
    d.oldSchemas.clear();
    for (auto& [name, text] : stored) {
        auto s = schemaFromText(name, text);
        if (!s) return makeError(ErrorCode::corruptFile, "The stored schema of class " + name + " is unreadable");
        d.oldSchemas.emplace(name, std::move(s));
    }
    // Same version: only new classes may appear; changed ones need a migration.
    // A class whose table no longer has its stored schema's columns cannot be
    // migrated at any version: it counts as changed.
    if (!fresh) {
        for (const auto* s : config.classes) {
            auto it = stored.find(s->name());
            if (it == stored.end()) continue;
            const bool misshapen = d.misshapenClasses.count(s->name()) > 0;
            if (!misshapen && (migrating || it->second == schemaText(*s))) continue;
            if (!tResetChangedClasses)
                return makeError(ErrorCode::schemaMismatch,
                                 misshapen
                                     ? "The table of class " + s->name() + " lost or changed columns"
                                     : "Class " + s->name() + " changed without a new schema version; a migration is required");
            // Emptied here; the loop below creates it again in its new shape.
            if (auto r = dropClass(d, *d.oldSchemas.at(s->name())); !r) return r;
            d.oldSchemas.erase(s->name());
            tResetChangedClasses->push_back(s->name());
        }
    }
    std::vector<std::pair<const ObjectSchema*, const Property*>> toDrop;
    for (const auto* s : config.classes) {
        auto old = d.oldSchemas.find(s->name());
        if (old == d.oldSchemas.end()) {
            if (auto r = createClass(d, *s); !r) return r;
            continue;
        }
        const ObjectSchema& o = *old->second;
        for (const auto& p : o.properties()) {
            const Property* np = s->property(p.name);
            if (!np) {
                toDrop.emplace_back(&o, &p);
            } else if (!np->sameShape(p)) {
                if (auto r = dropProperty(d, o, p); !r) return r; // the value cannot be kept in the new shape
            } else if (np->primaryKey != p.primaryKey || np->indexed != p.indexed) {
                if (auto r = d.exec("DROP INDEX IF EXISTS " + indexName(s->name(), p.name)); !r) return r;
            }
        }
        for (const auto& p : s->properties()) {
            const Property* op = o.property(p.name);
            if (!op || !op->sameShape(p)) {
                if (auto r = addProperty(d, *s, p); !r) return r;
            } else if (p.isColumn()) {
                if (auto r = createIndexes(d, *s, p); !r) return r;
            }
        }
    }
    if (migrating && config.migration) {
        Migration::Impl impl{d};
        Migration m(impl);
        config.migration(m, storedVersion);
    }
    for (auto& [s, p] : toDrop)
        if (auto r = dropProperty(d, *s, *p); !r) return r;
    for (const auto* s : config.classes) {
        auto st = d.prepare("INSERT OR REPLACE INTO _odb_classes (name, schema) VALUES (?, ?)");
        st.bindText(1, s->name());
        st.bindText(2, schemaText(*s));
        st.step();
        if (st.failed()) return d.sqliteError("Storing the schema");
    }
    {
        auto st = d.prepare("INSERT OR REPLACE INTO _odb_meta (key, value) VALUES ('schemaVersion', ?)");
        st.bindInt(1, static_cast<std::int64_t>(config.schemaVersion));
        st.step();
        if (st.failed()) return d.sqliteError("Storing the schema version");
    }
    d.oldSchemas.clear();
    return fnd::Unit{};
}

bool schemaIsCurrent(DatabaseImpl& d) {
    std::map<std::string, std::string> stored;
    auto st = d.prepare("SELECT name, schema FROM _odb_classes");
    while (st.step()) stored[*st.column(0, PropertyType::text).asString()] = *st.column(1, PropertyType::text).asString();
    if (st.failed()) return false;
    for (const auto* s : d.configuration->classes) {
        auto it = stored.find(s->name());
        if (it == stored.end() || it->second != schemaText(*s)) return false;
    }
    return true;
}

// The first table a class the file lists has lost (dropped by hand or by a
// tool), or none: such a file opens but fails every read of that class.
std::optional<std::string> missingStoredTable(DatabaseImpl& d, const std::set<std::string>& tables) {
    auto st = d.prepare("SELECT name, schema FROM _odb_classes");
    while (st.step()) {
        const std::string name = *st.column(0, PropertyType::text).asString();
        if (!tables.count(name)) return name;
        auto s = schemaFromText(name, *st.column(1, PropertyType::text).asString());
        if (!s) continue; // answered as unreadable by the schema step
        for (const auto& p : s->properties())
            if (p.hasListTable() && !tables.count(name + "." + p.name)) return name + "." + p.name;
    }
    return std::nullopt;
}

// The stored classes whose table's columns are not those their stored schema
// makes (a column dropped, renamed or added by hand or by a tool): such a
// file opens, but every read of the class fails.
std::set<std::string, std::less<>> misshapenStoredTables(DatabaseImpl& d, const std::set<std::string>& tables) {
    std::map<std::string, std::set<std::string>> columns;
    {
        auto st = d.prepare(
            "SELECT m.name, p.name FROM sqlite_master AS m, pragma_table_info(m.name) AS p "
            "WHERE m.type = 'table'");
        while (st.step())
            columns[*st.column(0, PropertyType::text).asString()].insert(*st.column(1, PropertyType::text).asString());
    }
    std::set<std::string, std::less<>> out;
    auto st = d.prepare("SELECT name, schema FROM _odb_classes");
    while (st.step()) {
        const std::string name = *st.column(0, PropertyType::text).asString();
        if (!tables.count(name)) continue; // answered as a lost table
        auto s = schemaFromText(name, *st.column(1, PropertyType::text).asString());
        if (!s) continue; // answered as unreadable by the schema step
        std::set<std::string> expected{"_id"};
        for (const auto& p : s->properties())
            if (p.isColumn()) expected.insert(p.name);
        if (columns[name] != expected) out.insert(name);
    }
    return out;
}

std::optional<std::uint64_t> storedVersion(DatabaseImpl& d) {
    auto st = d.prepare("SELECT value FROM _odb_meta WHERE key = 'schemaVersion'");
    if (st.step()) return static_cast<std::uint64_t>(st.columnInt(0));
    return std::nullopt;
}

// How long a connection waits for another one's lock.
constexpr int odbBusyTimeoutMs = 30000;

// Takes group and other access away from an existing folder or file of the
// database (keeps the owner's). Only what the user owns, and never a shared
// folder that others keep files in (sticky, as /tmp) or a link.
void odbMakePrivate(const std::filesystem::path& path, bool folder) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || st.st_uid != ::geteuid()) return;
    if (folder ? (!S_ISDIR(st.st_mode) || (st.st_mode & S_ISVTX) || path == path.root_path()) : !S_ISREG(st.st_mode)) return;
    const mode_t keep = folder ? 0700 : 0600;
    if ((st.st_mode & 07777 & ~keep) != 0) ::chmod(path.c_str(), st.st_mode & keep);
}

// Switching the file to WAL needs it to itself: a connection setting up the
// same new file at the same moment is answered "database is locked" at once,
// without the busy handler, so the switch is tried again within the busy time-out.
fnd::VoidResult odbUseWal(DatabaseImpl& d) {
    const char* sql = "PRAGMA journal_mode=WAL";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(odbBusyTimeoutMs);
    auto pause = std::chrono::milliseconds(1);
    for (;;) {
        char* msg = nullptr;
        int rc = sqlite3_exec(d.db, sql, nullptr, nullptr, &msg);
        std::string text = msg ? msg : "unknown error";
        sqlite3_free(msg);
        if (rc == SQLITE_OK) return fnd::Unit{};
        if ((rc != SQLITE_BUSY && rc != SQLITE_LOCKED) || std::chrono::steady_clock::now() >= deadline)
            return makeError(ErrorCode::sqlite, text + " (" + sql + ")");
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::milliseconds(50));
    }
}

} // namespace

namespace {

// The files read as they lie for want of room, this run.
std::mutex& odbReadsOnlyForRoomMutex() {
    static std::mutex mutex;
    return mutex;
}
std::set<std::string>& odbReadsOnlyForRoomFiles() {
    static std::set<std::string> files;
    return files;
}

bool odbReadsOnlyForRoom(const std::string& key) {
    std::lock_guard lock(odbReadsOnlyForRoomMutex());
    return odbReadsOnlyForRoomFiles().count(key) > 0;
}

void odbSetReadsOnlyForRoom(const std::string& key, bool on) {
    std::lock_guard lock(odbReadsOnlyForRoomMutex());
    if (on) odbReadsOnlyForRoomFiles().insert(key);
    else odbReadsOnlyForRoomFiles().erase(key);
}

// The engine's address of the file, opened read only and taken as unchanging:
// neither its log nor the log's index is made or read.
std::string odbAsItLiesUri(const std::string& path) {
    std::string uri = "file:";
    for (unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            uri += escaped;
        }
    }
    return uri + "?immutable=1";
}

// The last failure of the connection came from a disk (or quota) without room.
bool odbNoRoomLeft(sqlite3* db) {
    const int sys = sqlite3_system_errno(db);
    return (sqlite3_errcode(db) & 0xff) == SQLITE_FULL || sys == ENOSPC || sys == EDQUOT;
}

// No log beside the file, or an empty one: the file alone holds every commit.
bool odbLogIsEmpty(const std::string& path) {
    struct stat st {};
    return ::stat((path + "-wal").c_str(), &st) != 0 || st.st_size == 0;
}

} // namespace

fnd::Result<std::shared_ptr<DatabaseImpl>> DatabaseImpl::open(const Configuration& configuration) {
    if (gFailNextOpen.exchange(false)) return makeError(ErrorCode::injectedFailure, "Opening failed (injected)");
    if (configuration.path.empty()) return makeError(ErrorCode::fileAccess, "No database file given");
    std::error_code ec;
    auto path = std::filesystem::absolute(configuration.path, ec);
    if (ec) return makeError(ErrorCode::fileAccess, "Invalid database path: " + ec.message());
    const std::string key = path.lexically_normal().string();

    auto& cache = threadCache();
    if (auto it = cache.find(key); it != cache.end()) {
        if (it->second->configuration->schemaVersion == configuration.schemaVersion) return it->second;
        cache.erase(it);
    }

    auto impl = std::make_shared<DatabaseImpl>();
    impl->configuration = std::make_shared<const Configuration>(configuration);
    for (const auto* s : configuration.classes) {
        if (!s) return makeError(ErrorCode::invalidSchema, "A stored class is missing");
        if (auto problem = s->validate(); !problem.empty()) return makeError(ErrorCode::invalidSchema, problem);
        if (!impl->schemas.emplace(s->name(), s).second)
            return makeError(ErrorCode::invalidSchema, "Class " + s->name() + " is listed twice");
    }
    for (const auto* s : configuration.classes)
        for (const auto& p : s->properties()) {
            if (p.objectClass.empty()) continue;
            auto* target = impl->schemaFor(p.objectClass);
            if (!target)
                return makeError(ErrorCode::invalidSchema,
                                 "Class " + s->name() + "." + p.name + " refers to unknown class " + p.objectClass);
            // An owned object is copied, never looked up: a key would make two owners share it.
            if (p.owned && target->primaryKey())
                return makeError(ErrorCode::invalidSchema, "Class " + s->name() + "." + p.name + " owns objects of " +
                                                               p.objectClass + ", which has a primary key");
            if (p.type == PropertyType::inverse) {
                auto* origin = target->property(p.originProperty);
                if (!origin || (origin->type != PropertyType::link && origin->type != PropertyType::objectList) ||
                    origin->objectClass != s->name())
                    return makeError(ErrorCode::invalidSchema, "Inverse link " + s->name() + "." + p.name +
                                                                   " needs a link or list " + p.objectClass + "." +
                                                                   p.originProperty + " to " + s->name());
            }
        }

    // The folder and the file are private to the user; ones found open to
    // others (left so by an older release, or copied in) are closed again.
    auto folder = path.parent_path();
    if (!std::filesystem::exists(folder, ec)) {
        std::filesystem::create_directories(folder, ec);
        if (ec) return makeError(ErrorCode::fileAccess, "Cannot create the folder " + folder.string() + ": " + ec.message());
        ::chmod(folder.c_str(), 0700);
    } else {
        odbMakePrivate(folder, true);
    }
    for (const char* companion : {"", "-wal", "-shm"}) odbMakePrivate(path.string() + companion, false);
    bool fresh = !std::filesystem::exists(path, ec);
    if (fresh) {
        int fd = ::open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST) return makeError(ErrorCode::fileAccess, "Cannot create " + path.string());
        if (fd >= 0) {
            ::fchmod(fd, 0600);
            ::close(fd);
        }
    } else if (!std::filesystem::is_regular_file(path, ec)) {
        return makeError(ErrorCode::fileAccess, path.string() + " is not a file");
    }

    const char* fileLayer = countingFileLayer();
    impl->countsBytes = fileLayer != nullptr;
    impl->readsOnlyForRoom = odbReadsOnlyForRoom(key);
    const std::string name = impl->readsOnlyForRoom ? odbAsItLiesUri(path.string()) : path.string();
    const int access = impl->readsOnlyForRoom ? SQLITE_OPEN_READONLY | SQLITE_OPEN_URI
                       : gOpensReadOnly       ? SQLITE_OPEN_READONLY
                                              : SQLITE_OPEN_READWRITE;
    if (sqlite3_open_v2(name.c_str(), &impl->db, access | SQLITE_OPEN_NOMUTEX, fileLayer) != SQLITE_OK) {
        auto e = makeError(ErrorCode::fileAccess,
                           std::string("Cannot open the database: ") + (impl->db ? sqlite3_errmsg(impl->db) : "out of memory"));
        return e;
    }
    sqlite3_busy_timeout(impl->db, odbBusyTimeoutMs);
    sqlite3_extended_result_codes(impl->db, 0);
    impl->file = FileState::forPath(key);

    // Read before anything is written: a foreign, corrupt or newer file stays as it is.
    std::set<std::string> tableNames;
    std::optional<std::string> unreadable;
    bool noRoom = false;
    {
        auto st = impl->prepare("SELECT name FROM sqlite_master WHERE type = 'table'");
        while (st.step()) tableNames.insert(*st.column(0, PropertyType::text).asString());
        if (st.failed() || !st.raw()) {
            unreadable = sqlite3_errmsg(impl->db);
            noRoom = odbNoRoomLeft(impl->db);
        }
    }
    if (unreadable && noRoom) {
        // A disk without room for the log's index is no damage: the file
        // stays, and while no log holds writes it lacks it is read as it
        // lies, by every handle of the run alike, until the next start.
        const std::string refusal = "The database cannot be opened: database or disk is full (" + *unreadable + ")";
        if (impl->readsOnlyForRoom || !odbLogIsEmpty(path.string())) return makeError(ErrorCode::fileAccess, refusal);
        impl.reset();
        odbSetReadsOnlyForRoom(key, true);
        auto asItLies = open(configuration);
        if (asItLies.isSuccess()) return asItLies;
        odbSetReadsOnlyForRoom(key, false);
        return makeError(ErrorCode::fileAccess, refusal);
    }
    if (unreadable) return makeError(ErrorCode::corruptFile, "The database file is unreadable: " + *unreadable);
    const bool hasMeta = tableNames.count("_odb_meta") > 0;
    if (!tableNames.empty() && !hasMeta) return makeError(ErrorCode::corruptFile, "The file is not a database of this program");
    if (hasMeta) {
        auto v = storedVersion(*impl);
        if (!v) return makeError(ErrorCode::corruptFile, "The database file has no schema version");
        if (*v > configuration.schemaVersion)
            return makeError(ErrorCode::newerSchema, "The database file has schema version " + std::to_string(*v) +
                                                         ", newer than this program's " +
                                                         std::to_string(configuration.schemaVersion));
        if (auto missing = missingStoredTable(*impl, tableNames))
            return makeError(ErrorCode::corruptFile, "The database file has lost the table " + *missing);
        impl->misshapenClasses = misshapenStoredTables(*impl, tableNames);
    }
    bool current = hasMeta && storedVersion(*impl) == configuration.schemaVersion && schemaIsCurrent(*impl) &&
                   impl->misshapenClasses.empty();
    if (!current || fresh) {
        if (auto r = odbUseWal(*impl); !r) return r.error();
    }
    impl->exec("PRAGMA synchronous=FULL");
    // The journals of statements and savepoints (what a failed step or
    // statement rolls back) stay in memory: only the WAL makes a commit last,
    // and as temporary files they wrote many times the data stored.
    impl->exec("PRAGMA temp_store=MEMORY");
    {
        auto st = impl->prepare("PRAGMA page_size");
        if (st.step()) impl->pageSize = st.columnInt(0);
    }
    if (!current) {
        impl->writeStartPages = impl->pagesWritten();
        impl->writeStartBytes = bytesWrittenOnThisThread();
        if (auto r = impl->exec("BEGIN IMMEDIATE"); !r) return r.error();
        auto fail = [&](fnd::Error e) {
            impl->exec("ROLLBACK");
            return e;
        };
        // Another connection may have set the file up meanwhile.
        bool metaNow = false;
        {
            auto st = impl->prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = '_odb_meta'");
            metaNow = st.step();
        }
        if (!metaNow) {
            if (auto r = impl->exec("CREATE TABLE _odb_meta (key TEXT PRIMARY KEY, value)"); !r) return fail(r.error());
            if (auto r = impl->exec("CREATE TABLE _odb_classes (name TEXT PRIMARY KEY, schema TEXT NOT NULL)"); !r)
                return fail(r.error());
        }
        auto v = metaNow ? storedVersion(*impl) : std::optional<std::uint64_t>(configuration.schemaVersion);
        if (!v) return fail(makeError(ErrorCode::corruptFile, "The database file has no schema version"));
        if (*v > configuration.schemaVersion)
            return fail(makeError(ErrorCode::newerSchema, "The database file is newer than this program"));
        impl->inWrite = true; // the migration function writes through the handle
        impl->migrating = true;
        auto applied = applySchema(*impl, *v, !metaNow);
        impl->migrating = false;
        impl->inWrite = false;
        impl->forgetClassStatements(); // some were of the classes the migration read
        impl->pending = ChangeSet{};
        if (!applied) return fail(applied.error());
        if (sqlite3_exec(impl->db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) return fail(impl->sqliteError("Commit"));
        impl->recordCommitCost();
    }
    cache[key] = impl;
    return impl;
}

// ---- transactions --------------------------------------------------------

fnd::VoidResult DatabaseImpl::requireOwnerThread() const {
    if (onOwnerThread()) return fnd::Unit{};
    return makeError(ErrorCode::wrongThread,
                     "The database handle of " + configuration->path.string() +
                         " belongs to another thread; open one on this thread or pass frozen or detached copies");
}

void DatabaseImpl::wrongThreadAbort() const {
    std::fprintf(stderr, "odb: the database handle of %s was used on a thread other than the one that opened it\n",
                 configuration->path.c_str());
    std::abort();
}

fnd::VoidResult DatabaseImpl::requireWrite() const {
    if (auto r = requireOwnerThread(); !r) return r;
    if (!inWrite)
        return makeError(ErrorCode::notInWriteTransaction, "Cannot modify stored objects outside of a write transaction");
    return fnd::Unit{};
}

fnd::VoidResult DatabaseImpl::beginWrite() {
    if (auto r = requireOwnerThread(); !r) return r;
    if (inWrite) return makeError(ErrorCode::alreadyInWriteTransaction, "A write transaction is already open");
    if (readsOnlyForRoom)
        return makeError(ErrorCode::sqlite, "database or disk is full (the file was opened to be read only, for want of room)");
    writeStartPages = pagesWritten();
    writeStartBytes = bytesWrittenOnThisThread();
    // A commit waits for the disk unless it only keeps a cache (CacheWrites).
    if (const bool full = !CacheWrites::active(); full != syncsFully) {
        if (auto r = exec(full ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL"); !r) return r;
        syncsFully = full;
    }
    if (auto r = exec("BEGIN IMMEDIATE"); !r) return r;
    inWrite = true;
    ++writeSerial;
    writeFailure.reset();
    addedInWrite_.clear();
    pending = ChangeSet{};
    ++localSeq;
    return fnd::Unit{};
}

void DatabaseImpl::rollBack(bool cancelled, std::optional<fnd::Error> error) {
    // Fails harmlessly when the engine has rolled the transaction back already.
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    inWrite = false;
    pending = ChangeSet{};
    writeFailure.reset();
    ++localSeq;
    lastWriteEnd = WriteEnd{writeSerial, cancelled, std::move(error)};
    auto added = std::move(addedInWrite_);
    addedInWrite_.clear();
    for (auto& [weak, row] : added) {
        auto object = weak.lock();
        if (!object || ObjectAccess::db(*object).get() != this || ObjectAccess::row(*object) != row) continue;
        if (!rowExists(object->objectSchema(), row)) ObjectAccess::invalidate(*object);
    }
}

void DatabaseImpl::cancelWrite() {
    if (!inWrite || !onOwnerThread()) return;
    rollBack(true, std::nullopt);
}

fnd::VoidResult DatabaseImpl::commitWrite(const std::set<const Observer*>& skip) {
    if (auto r = requireOwnerThread(); !r) return r;
    if (!inWrite) return makeError(ErrorCode::notInWriteTransaction, "No write transaction is open");
    if (writeFailure) {
        auto e = *writeFailure;
        rollBack(false, e);
        return e;
    }
    if (gFailNextCommit.exchange(false)) {
        auto e = makeError(ErrorCode::injectedFailure, "Commit failed (injected)");
        rollBack(false, e);
        return e;
    }
    if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        auto e = sqliteError("Commit");
        rollBack(false, e);
        return e;
    }
    inWrite = false;
    addedInWrite_.clear();
    lastWriteEnd = WriteEnd{writeSerial, false, std::nullopt};
    ChangeSet changes = std::move(pending);
    pending = ChangeSet{};
    recordCommitCost();
    // A transaction that changed nothing leaves readers where they are.
    if (changes.empty() && lastCommit.pages == 0) return fnd::Unit{};
    file->version.fetch_add(1, std::memory_order_acq_rel);
    if (!changes.empty()) file->publish(changes, skip);
    return fnd::Unit{};
}

std::int64_t DatabaseImpl::pagesWritten() const {
    int current = 0, highest = 0;
    if (sqlite3_db_status(db, SQLITE_DBSTATUS_CACHE_WRITE, &current, &highest, 0) != SQLITE_OK) return 0;
    return current;
}

void DatabaseImpl::recordCommitCost() {
    // A WAL frame is the page and a 24-byte header.
    constexpr std::uint64_t frameHeader = 24;
    WriteStatistics cost;
    cost.pages = static_cast<std::uint64_t>(std::max<std::int64_t>(0, pagesWritten() - writeStartPages));
    cost.bytes = countsBytes ? bytesWrittenOnThisThread() - writeStartBytes
                             : cost.pages * (static_cast<std::uint64_t>(pageSize) + frameHeader);
    // Only a transaction that wrote anything counts as one.
    cost.transactions = cost.pages > 0 || cost.bytes > 0 ? 1 : 0;
    lastCommit = cost;
    recordCommit(cost);
}

fnd::VoidResult DatabaseImpl::lastWriteOutcome() const {
    if (lastWriteEnd.cancelled) return makeError(ErrorCode::writeCancelled, "The write transaction was cancelled");
    if (lastWriteEnd.error) return *lastWriteEnd.error;
    return fnd::Unit{};
}

fnd::Error DatabaseImpl::failWrite(fnd::Error error) {
    if (inWrite && !migrating && !writeFailure) writeFailure = error;
    return error;
}

bool DatabaseImpl::ownsObjects(const ObjectSchema& schema) {
    return std::any_of(schema.properties().begin(), schema.properties().end(), [](const Property& p) { return p.owned; });
}

bool DatabaseImpl::writesOneRow(const ObjectSchema& schema) {
    for (const auto& p : schema.properties())
        if (p.type == PropertyType::link || p.hasListTable()) return false;
    return true;
}

fnd::VoidResult DatabaseImpl::beginStep(bool oneStatement) {
    if (auto r = requireWrite(); !r) return r;
    if (writeFailure) return *writeFailure;
    // After some failures (a full disk, an I/O error) the engine rolls the whole
    // transaction back by itself; writing on would commit statement by statement.
    if (sqlite3_get_autocommit(db))
        return failWrite(makeError(ErrorCode::sqlite, "The write transaction was rolled back by the storage engine"));
    if (oneStatement) return fnd::Unit{};
    auto st = prepare("SAVEPOINT odb_step");
    st.step();
    if (st.failed() || !st.raw()) return failWrite(sqliteError("Beginning a write"));
    return fnd::Unit{};
}

fnd::VoidResult DatabaseImpl::endStep(fnd::VoidResult outcome, bool oneStatement) {
    if (oneStatement) {
        if (outcome) return outcome;
        ++localSeq;
        return failWrite(outcome.error());
    }
    if (outcome) {
        auto st = prepare("RELEASE odb_step");
        st.step();
        if (st.failed() || !st.raw()) return failWrite(sqliteError("Ending a write"));
        return outcome;
    }
    // Undo the step's statements; should that fail too, the transaction's own rollback undoes them.
    {
        auto st = prepare("ROLLBACK TO odb_step");
        st.step();
    }
    {
        auto st = prepare("RELEASE odb_step");
        st.step();
    }
    ++localSeq;
    return failWrite(outcome.error());
}

// ---- reading -------------------------------------------------------------

bool DatabaseImpl::readRow(const ObjectSchema& schema, std::int64_t row, std::vector<PropertyValue>& out) {
    auto st = prepare(sqlFor(schema, Sql::readRow));
    st.bindInt(1, row);
    if (!st.step()) return false;
    out.assign(schema.properties().size(), PropertyValue());
    int col = 1;
    for (std::size_t i = 0; i < schema.properties().size(); ++i) {
        const auto& p = schema.properties()[i];
        if (p.isColumn()) out[i] = st.column(col++, p.type);
    }
    return true;
}

bool DatabaseImpl::rowExists(const ObjectSchema& schema, std::int64_t row) {
    auto st = prepare("SELECT 1 FROM " + quoted(schema.name()) + " WHERE _id = ?");
    st.bindInt(1, row);
    return st.step();
}

ObjectPtr DatabaseImpl::objectAt(const ObjectSchema& schema, std::int64_t row, std::shared_ptr<RowBlock> block,
                                 std::size_t position) {
    auto o = schema.makeObject();
    ObjectAccess::bindManaged(*o, shared_from_this(), row, std::move(block), position);
    return o;
}

std::vector<std::int64_t> DatabaseImpl::listRows(const ObjectSchema& schema, std::int64_t row, const Property& p) {
    std::vector<std::int64_t> rows;
    auto st = prepare("SELECT value FROM " + listTable(schema.name(), p.name) + " WHERE owner = ? ORDER BY pos");
    st.bindInt(1, row);
    while (st.step()) rows.push_back(st.columnInt(0));
    return rows;
}

PropertyValue DatabaseImpl::readList(const ObjectSchema& schema, std::int64_t row, const Property& p) {
    PropertyValue::List out;
    if (p.type == PropertyType::objectList) {
        auto rows = listRows(schema, row, p);
        auto* target = schemaFor(p.objectClass);
        if (!target) return out;
        for (auto r : rows) out.emplace_back(objectAt(*target, r));
        return out;
    }
    auto st = prepare("SELECT value FROM " + listTable(schema.name(), p.name) + " WHERE owner = ? ORDER BY pos");
    st.bindInt(1, row);
    while (st.step()) out.push_back(st.column(0, p.elementType));
    return out;
}

PropertyValue DatabaseImpl::readInverse(std::int64_t row, const Property& p) {
    PropertyValue::List out;
    auto* origin = schemaFor(p.objectClass);
    if (!origin) return out;
    for (auto r : inverseRows(row, p)) out.emplace_back(objectAt(*origin, r));
    return out;
}

std::vector<std::int64_t> DatabaseImpl::inverseRows(std::int64_t row, const Property& p) {
    std::vector<std::int64_t> rows;
    auto* origin = schemaFor(p.objectClass);
    if (!origin) return rows;
    auto* link = origin->property(p.originProperty);
    if (!link) return rows;
    std::string sql =
        link->type == PropertyType::link
            ? "SELECT _id FROM " + quoted(origin->name()) + " WHERE " + quoted(link->name) + " = ? ORDER BY _id"
            : "SELECT DISTINCT owner FROM " + listTable(origin->name(), link->name) + " WHERE value = ? ORDER BY owner";
    auto st = prepare(sql);
    st.bindInt(1, row);
    while (st.step()) rows.push_back(st.columnInt(0));
    return rows;
}

std::optional<std::int64_t> DatabaseImpl::rowForPrimaryKey(const ObjectSchema& schema, const PropertyValue& key) {
    const Property* pk = schema.primaryKey();
    if (!pk) return std::nullopt;
    auto& writes = classWrites(schema);
    if (!writes.byKey) writes.byKey = prepare(sqlFor(schema, Sql::byKey)).raw();
    Statement st(db, writes.byKey);
    st.bind(1, key, pk->type);
    if (st.step()) return st.columnInt(0);
    return std::nullopt;
}

const std::string& DatabaseImpl::sqlFor(const ObjectSchema& schema, Sql kind) {
    auto& texts = sqlTexts_[&schema];
    std::string& sql = texts[static_cast<std::size_t>(kind)];
    if (!sql.empty()) return sql;
    const std::string table = quoted(schema.name());
    switch (kind) {
    case Sql::readRow:
        sql = "SELECT _id";
        for (const auto& p : schema.properties())
            if (p.isColumn()) sql += ", " + quoted(p.name);
        sql += " FROM " + table + " WHERE _id = ?";
        break;
    case Sql::byKey:
        if (auto* pk = schema.primaryKey()) sql = "SELECT _id FROM " + table + " WHERE " + quoted(pk->name) + " = ?";
        break;
    case Sql::update: {
        std::string sets;
        for (const auto& p : schema.properties())
            if (p.isColumn() && !p.primaryKey) sets += (sets.empty() ? "" : ", ") + quoted(p.name) + " = ?";
        if (!sets.empty()) sql = "UPDATE " + table + " SET " + sets + " WHERE _id = ?";
        break;
    }
    case Sql::updateChanged: {
        // The same parameters as the plain update; the row is written only when a value differs.
        std::string sets, differs;
        int n = 0;
        for (const auto& p : schema.properties())
            if (p.isColumn() && !p.primaryKey) {
                const std::string mark = "?" + std::to_string(++n);
                sets += (sets.empty() ? "" : ", ") + quoted(p.name) + " = " + mark;
                differs += (differs.empty() ? "" : " OR ") + quoted(p.name) + " IS NOT " + mark;
            }
        if (!sets.empty())
            sql = "UPDATE " + table + " SET " + sets + " WHERE _id = ?" + std::to_string(n + 1) + " AND (" + differs + ")";
        break;
    }
    case Sql::insert: {
        std::string names, marks;
        for (const auto& p : schema.properties())
            if (p.isColumn()) {
                names += (names.empty() ? "" : ", ") + quoted(p.name);
                marks += marks.empty() ? "?" : ", ?";
            }
        sql = names.empty() ? "INSERT INTO " + table + " DEFAULT VALUES"
                            : "INSERT INTO " + table + " (" + names + ") VALUES (" + marks + ")";
        break;
    }
    case Sql::count: break;
    }
    return sql;
}

// ---- writing -------------------------------------------------------------

struct DatabaseImpl::AddContext {
    UpdatePolicy policy = UpdatePolicy::all;
    std::map<const Object*, std::int64_t> done;
    std::set<const Object*> inProgress;
    struct Fixup {
        const ObjectSchema* schema;
        std::int64_t row;
        const Property* property;
        std::int64_t position; // -1: link column
        const Object* target;
    };
    std::vector<Fixup> fixups;
    std::vector<ObjectPtr> added; // bound to their rows when everything is written
    std::vector<std::int64_t> addedRows;
    // A bulk add gathers the value-list rows of the rows it inserts and writes
    // them many owners to a statement (flushListRows).
    bool gathersListRows = false;
    struct PendingRow {
        std::int64_t owner;
        std::int64_t pos;
        const PropertyValue* value; // in its object's list, alive until the add returns
    };
    struct PendingList {
        std::string table;
        PropertyType elementType = PropertyType::integer;
        std::string what; // class.property, for a failure
        std::vector<PendingRow> rows;
    };
    std::map<const ClassWrites::ListWrites*, PendingList> pendingLists;
    // Keyed classes whose table held no row when this write met its second
    // object of them, with the keys it wrote since: a key not among them is
    // not stored, so its object is inserted without looking it up.
    struct KeysWritten {
        int seen = 0;
        bool startedEmpty = false;
        std::unordered_set<std::int64_t> integerKeys;
        std::unordered_set<std::string> textKeys;
        // Records the key; false when this write had written it already.
        bool insert(const PropertyValue& key) {
            if (auto* text = key.asString()) return textKeys.insert(*text).second;
            return integerKeys.insert(*key.asInteger()).second;
        }
    };
    std::unordered_map<const ObjectSchema*, KeysWritten> keysWritten;
};

fnd::VoidResult DatabaseImpl::flushListRows(AddContext& context, bool all, const void* onlyList) {
    for (auto& [writesKey, pending] : context.pendingLists) {
        if (onlyList && writesKey != onlyList) continue;
        auto& writes = *const_cast<ClassWrites::ListWrites*>(writesKey);
        auto& rows = pending.rows;
        std::size_t done = 0;
        while (done < rows.size()) {
            const std::size_t left = rows.size() - done;
            if (left < odbListRowsPerInsert && !all) break;
            std::size_t span = odbListSpanSizes - 1;
            while ((std::size_t{1} << span) > left) --span;
            const std::size_t count = std::size_t{1} << span;
            if (!writes.spans[span]) writes.spans[span] = prepare(odbListSpanInsertText(pending.table, count)).raw();
            Statement st(db, writes.spans[span]);
            for (std::size_t i = 0; i < count; ++i) {
                const auto& r = rows[done + i];
                const int first = static_cast<int>(3 * i) + 1;
                st.bindInt(first, r.owner);
                st.bindInt(first + 1, r.pos);
                st.bindInPlace(first + 2, *r.value, pending.elementType, packScratch(0));
            }
            st.step();
            if (st.failed()) return sqliteError("Writing " + pending.what);
            done += count;
        }
        rows.erase(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(done));
    }
    return fnd::Unit{};
}

fnd::Result<std::optional<std::int64_t>> DatabaseImpl::linkTarget(const PropertyValue& value, const std::string& targetClass,
                                                                  AddContext& context, bool owned) {
    auto o = value.asObject();
    if (!o) return std::optional<std::int64_t>();
    if (o->objectSchema().name() != targetClass)
        return makeError(ErrorCode::wrongObject,
                         "Expected an object of class " + targetClass + ", got " + o->objectSchema().name());
    if (owned && (o->isManaged() || o->isFrozen() || context.done.count(o.get()) || context.inProgress.count(o.get()))) {
        // Another owner's object (stored, frozen or written just now): this owner gets a copy of its own.
        if (o->isManaged() && o->isInvalidated()) return makeError(ErrorCode::wrongObject, "The object has been deleted");
        auto copy = o->detached();
        if (!copy) return makeError(ErrorCode::wrongObject, "The object cannot be copied");
        auto r = addObjectIn(*copy, context.policy, context);
        if (!r) return r.error();
        return std::optional<std::int64_t>(r.value());
    }
    if (o->isFrozen()) return makeError(ErrorCode::wrongObject, "A frozen object cannot be stored; thaw it first");
    if (o->isManaged()) {
        if (ObjectAccess::db(*o).get() != this)
            return makeError(ErrorCode::wrongObject, "The object belongs to another database handle");
        if (o->isInvalidated()) return makeError(ErrorCode::wrongObject, "The object has been deleted");
        return std::optional<std::int64_t>(ObjectAccess::row(*o));
    }
    if (auto it = context.done.find(o.get()); it != context.done.end()) return std::optional<std::int64_t>(it->second);
    if (context.inProgress.count(o.get())) return std::optional<std::int64_t>(); // fixed up once written
    auto r = addObjectIn(*o, context.policy, context);
    if (!r) return r.error();
    return std::optional<std::int64_t>(r.value());
}

fnd::VoidResult DatabaseImpl::writeListRows(const ObjectSchema& schema, std::int64_t row, const Property& p,
                                            const PropertyValue& value, AddContext& context, bool fresh, bool* wrote) {
    auto& writes = classWrites(schema).lists[static_cast<std::size_t>(&p - schema.properties().data())];
    const std::string table = listTable(schema.name(), p.name);
    const auto* items = value.asList();
    static const PropertyValue::List none;
    const PropertyValue::List& list = items ? *items : none;
    if (wrote) *wrote = true;
    // A stored list is read or cleared below: rows gathered for it go in first.
    if (!fresh && context.gathersListRows)
        if (auto r = flushListRows(context, true, &writes); !r) return r;

    // Object lists: the targets' rows first (adding the unmanaged ones), then the list's own rows.
    std::vector<std::int64_t> targets;
    std::vector<const Object*> unwritten; // targets still being written, by position
    if (p.type == PropertyType::objectList) {
        targets.reserve(list.size());
        for (const auto& item : list) {
            auto target = linkTarget(item, p.objectClass, context, p.owned);
            if (!target) return target.error();
            if (target.value()) {
                targets.push_back(*target.value());
                unwritten.push_back(nullptr);
            } else if (auto o = item.asObject()) {
                targets.push_back(0); // filled in once the target has a row
                unwritten.push_back(o.get());
            } // a null entry is skipped
        }
    }

    // With `wrote`, a list equal to the stored one is left as it is.
    if (wrote && !fresh) {
        bool same = false;
        if (p.type == PropertyType::objectList) {
            same = std::none_of(unwritten.begin(), unwritten.end(), [](const Object* o) { return o != nullptr; }) &&
                   listRows(schema, row, p) == targets;
        } else {
            if (!writes.read) writes.read = prepare("SELECT value FROM " + table + " WHERE owner = ? ORDER BY pos").raw();
            Statement st(db, writes.read);
            st.bindInt(1, row);
            std::size_t n = 0;
            same = true;
            while (st.step()) {
                if (n >= list.size() || !(st.column(0, p.elementType) == list[n])) {
                    same = false;
                    break;
                }
                ++n;
            }
            same = same && !st.failed() && n == list.size();
        }
        if (same) {
            *wrote = false;
            return fnd::Unit{};
        }
    }

    if (!fresh) {
        if (!writes.clear) writes.clear = prepare("DELETE FROM " + table + " WHERE owner = ?").raw();
        Statement del(db, writes.clear);
        del.bindInt(1, row);
        del.step();
        if (del.failed()) return sqliteError("Writing " + schema.name() + "." + p.name);
    }
    auto rowsStatement = [&](std::size_t count) {
        if (!writes.rows[count]) writes.rows[count] = prepare(odbListInsertText(table, count)).raw();
        return Statement(db, writes.rows[count]);
    };
    if (p.type != PropertyType::objectList && fresh && context.gathersListRows) {
        // A new row's values wait for a statement shared with the next rows.
        auto& pending = context.pendingLists[&writes];
        if (pending.what.empty()) {
            pending.table = table;
            pending.elementType = p.elementType;
            pending.what = schema.name() + "." + p.name;
        }
        for (std::size_t i = 0; i < list.size(); ++i) pending.rows.push_back({row, static_cast<std::int64_t>(i), &list[i]});
        if (pending.rows.size() < odbListRowsPerInsert) return fnd::Unit{};
        return flushListRows(context, false, &writes);
    }
    if (p.type != PropertyType::objectList) {
        // Plain values: several rows per statement.
        std::size_t done = 0;
        while (done < list.size()) {
            const std::size_t count = std::min(odbListRowsPerInsert, list.size() - done);
            auto st = rowsStatement(count);
            st.bindInt(1, row);
            st.bindInt(2, static_cast<std::int64_t>(done));
            for (std::size_t i = 0; i < count; ++i)
                st.bindInPlace(static_cast<int>(i + 3), list[done + i], p.elementType, packScratch(0));
            st.step();
            if (st.failed()) return sqliteError("Writing " + schema.name() + "." + p.name);
            done += count;
        }
        return fnd::Unit{};
    }
    // Object lists: several rows per statement too; a target still being written
    // holds 0 until its fixup.
    for (std::size_t pos = 0; pos < targets.size(); ++pos)
        if (unwritten[pos]) context.fixups.push_back({&schema, row, &p, static_cast<std::int64_t>(pos), unwritten[pos]});
    std::size_t done = 0;
    while (done < targets.size()) {
        const std::size_t count = std::min(odbListRowsPerInsert, targets.size() - done);
        auto st = rowsStatement(count);
        st.bindInt(1, row);
        st.bindInt(2, static_cast<std::int64_t>(done));
        for (std::size_t i = 0; i < count; ++i) st.bindInt(static_cast<int>(i + 3), targets[done + i]);
        st.step();
        if (st.failed()) return sqliteError("Writing " + schema.name() + "." + p.name);
        done += count;
    }
    return fnd::Unit{};
}

fnd::VoidResult DatabaseImpl::setProperty(const ObjectSchema& schema, std::int64_t row, std::size_t index,
                                          const PropertyValue& value) {
    const Property& p = schema.properties()[index];
    ++localSeq;
    // Unmanaged objects the value reaches are added with it.
    AddContext context;
    auto replacedOwned = p.owned ? ownedRows(schema, row, &p) : std::vector<std::pair<const ObjectSchema*, std::int64_t>>{};
    // The value it holds already is not written again (an owned object is a
    // new copy, always written). A set is still reported to the object's
    // observers, as the platform's store does: code sets a property to its own
    // value so that watchers hear of a change made elsewhere. Replacing a whole
    // object by key is what leaves equal values unreported.
    bool changed = true;
    if (p.isColumn()) {
        PropertyValue stored = value;
        bool unwritten = false; // a link to an object still being written: filled in afterwards
        if (p.type == PropertyType::link) {
            auto target = linkTarget(value, p.objectClass, context, p.owned);
            if (!target) return target.error();
            stored = target.value() ? PropertyValue(static_cast<long long>(*target.value())) : PropertyValue();
            unwritten = !target.value() && value.asObject();
        }
        const bool compare = !p.owned && !unwritten;
        auto st = prepare("UPDATE " + quoted(schema.name()) + " SET " + quoted(p.name) + " = ?1 WHERE _id = ?2" +
                          (compare ? " AND " + quoted(p.name) + " IS NOT ?1" : std::string()));
        st.bind(1, stored, p.type);
        st.bindInt(2, row);
        st.step();
        if (st.failed()) return sqliteError("Writing " + schema.name() + "." + p.name);
    } else if (auto r = writeListRows(schema, row, p, value, context, false, p.owned ? nullptr : &changed); !r) {
        return r;
    }
    pending.classes.insert(schema.name());
    pending.modified[{schema.name(), row}].insert(p.name);
    if (auto r = applyFixups(context); !r) return r;
    if (auto r = removeOwned(replacedOwned); !r) return r;
    bindAdded(context);
    return fnd::Unit{};
}

std::vector<std::pair<const ObjectSchema*, std::int64_t>> DatabaseImpl::ownedRows(const ObjectSchema& schema, std::int64_t row,
                                                                                  const Property* only) {
    std::vector<std::pair<const ObjectSchema*, std::int64_t>> rows;
    for (const auto& p : schema.properties()) {
        if (!p.owned || (only && only != &p)) continue;
        auto* target = schemaFor(p.objectClass);
        if (!target) continue;
        if (p.type == PropertyType::objectList) {
            for (auto r : listRows(schema, row, p)) rows.emplace_back(target, r);
        } else if (p.type == PropertyType::link) {
            auto st = prepare("SELECT " + quoted(p.name) + " FROM " + quoted(schema.name()) + " WHERE _id = ?");
            st.bindInt(1, row);
            if (st.step() && !st.columnIsNull(0)) rows.emplace_back(target, st.columnInt(0));
        }
    }
    return rows;
}

fnd::VoidResult DatabaseImpl::removeOwned(const std::vector<std::pair<const ObjectSchema*, std::int64_t>>& rows) {
    for (const auto& [target, r] : rows)
        if (auto removed = removeRow(*target, r); !removed) return removed;
    return fnd::Unit{};
}

fnd::VoidResult DatabaseImpl::applyFixups(AddContext& context) {
    for (const auto& f : context.fixups) {
        auto it = context.done.find(f.target);
        if (it == context.done.end()) continue;
        auto st = f.position < 0
                      ? prepare("UPDATE " + quoted(f.schema->name()) + " SET " + quoted(f.property->name) + " = ? WHERE _id = ?")
                      : prepare("UPDATE " + listTable(f.schema->name(), f.property->name) +
                                " SET value = ? WHERE owner = ? AND pos = ?");
        st.bindInt(1, it->second);
        st.bindInt(2, f.row);
        if (f.position >= 0) st.bindInt(3, f.position);
        st.step();
        if (st.failed()) return sqliteError("Linking objects");
    }
    context.fixups.clear();
    return fnd::Unit{};
}

void DatabaseImpl::bindAdded(AddContext& context) {
    for (std::size_t i = 0; i < context.added.size(); ++i) {
        ObjectAccess::bindManaged(*context.added[i], shared_from_this(), context.addedRows[i]);
        addedInWrite_.emplace_back(context.added[i], context.addedRows[i]);
    }
    context.added.clear();
    context.addedRows.clear();
}

fnd::Result<std::int64_t> DatabaseImpl::addWithin(Object& object, AddContext& context) {
    if (object.isFrozen()) return makeError(ErrorCode::wrongObject, "A frozen object cannot be added; thaw it first");
    if (object.isManaged()) {
        if (ObjectAccess::db(object).get() != this)
            return makeError(ErrorCode::wrongObject, "The object belongs to another database handle");
        return ObjectAccess::row(object);
    }
    // Written already by this bulk add (listed twice, or reached through an earlier object).
    if (auto it = context.done.find(&object); it != context.done.end()) return it->second;
    auto r = addObjectIn(object, context.policy, context);
    if (!r) return r;
    if (auto f = applyFixups(context); !f) return f.error();
    return r;
}

fnd::Result<std::int64_t> DatabaseImpl::addObject(Object& object, UpdatePolicy policy) {
    if (auto r = requireWrite(); !r) return r.error();
    AddContext context;
    context.policy = policy;
    auto r = addWithin(object, context);
    if (r) bindAdded(context);
    return r;
}

fnd::VoidResult DatabaseImpl::addObjects(const std::vector<ObjectPtr>& objects, UpdatePolicy policy) {
    if (auto r = requireWrite(); !r) return r;
    // One memo for all of them: an object an earlier one reached is written once,
    // as it would be had the earlier one been added (and made managed) alone.
    AddContext context;
    context.policy = policy;
    context.gathersListRows = true;
    for (const auto& object : objects) {
        if (!object) return makeError(ErrorCode::wrongObject, "No object to add");
        if (auto r = addWithin(*object, context); !r) return r.error();
    }
    if (auto r = flushListRows(context, true); !r) return r;
    bindAdded(context);
    return fnd::Unit{};
}

namespace {
// A primary key as text, for finding stored keys again (one class has one key type).
std::optional<std::string> odbKeyText(const PropertyValue& key) {
    if (auto* text = key.asString()) return "s" + *text;
    if (key.isInteger()) return "i" + std::to_string(*key.asInteger());
    return std::nullopt;
}

bool sameContent(const Object& stored, const Object& fresh);

// An owned link's or list's value, compared by what the objects hold.
bool sameOwned(const PropertyValue& stored, const PropertyValue& fresh) {
    if (stored.isNull() || fresh.isNull()) return stored.isNull() && fresh.isNull();
    if (stored.isObject()) {
        auto a = stored.asObject(), b = fresh.asObject();
        return a && b && sameContent(*a, *b);
    }
    const auto *a = stored.asList(), *b = fresh.asList();
    if (!a || !b || a->size() != b->size()) return false;
    for (std::size_t i = 0; i < a->size(); ++i)
        if (!sameOwned((*a)[i], (*b)[i])) return false;
    return true;
}

// Whether a stored object holds what an unmanaged one of its class does: plain
// values and lists equal, owned objects equal in turn, other links naming the
// same object (an unmanaged target never is: it would be written anew).
bool sameContent(const Object& stored, const Object& fresh) {
    if (stored.objectSchema().name() != fresh.objectSchema().name()) return false;
    const auto& props = stored.objectSchema().properties();
    for (std::size_t i = 0; i < props.size(); ++i) {
        if (props[i].type == PropertyType::inverse) continue;
        const auto a = stored.get(i), b = fresh.get(i);
        if (props[i].owned ? !sameOwned(a, b) : !(a == b)) return false;
    }
    return true;
}
} // namespace

std::optional<std::vector<std::int64_t>> DatabaseImpl::rowsHoldingExactly(const ObjectSchema& schema,
                                                                          const std::vector<ObjectPtr>& objects) {
    std::vector<std::int64_t> rows;
    {
        auto st = prepare("SELECT _id FROM " + quoted(schema.name()) + " ORDER BY _id");
        while (st.step()) rows.push_back(st.columnInt(0));
        if (st.failed() || rows.size() != objects.size()) return std::nullopt;
    }
    // An object listed twice is written once: the class would end shorter.
    std::set<const Object*> distinct;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& fresh = objects[i];
        if (!fresh || fresh->isManaged() || fresh->isFrozen() || !distinct.insert(fresh.get()).second) return std::nullopt;
        if (!sameContent(*objectAt(schema, rows[i]), *fresh)) return std::nullopt;
    }
    return rows;
}

bool DatabaseImpl::isLinkedTo(const ObjectSchema& target) const {
    for (const auto& [name, s] : schemas)
        for (const auto& p : s->properties())
            if (p.objectClass == target.name() && (p.type == PropertyType::link || p.type == PropertyType::objectList))
                return true;
    return false;
}

fnd::VoidResult DatabaseImpl::replaceObjects(const ObjectSchema& schema, const std::vector<ObjectPtr>& objects) {
    if (auto r = requireWrite(); !r) return r;
    const auto pk = schema.primaryKeyIndex();
    // Stored objects whose key comes again keep their rows (and are written
    // only where they differ) when that leaves every object where a removal
    // and new additions would: stored order is row order, so the kept ones
    // must come in their stored order and before every new one. Otherwise,
    // and for classes without a key, with owned objects or with links from
    // other classes (which a removal clears), all of them are removed first.
    const bool linkedTo = isLinkedTo(schema);
    bool keepRows = pk && !ownsObjects(schema) && !linkedTo;
    // Where rows cannot be kept one by one, a list that comes again exactly as
    // stored (with what its objects own) writes nothing and tells no one; the
    // new objects stand for the stored ones, as an addition would leave them.
    if (!keepRows && !linkedTo && !objects.empty()) {
        if (auto rows = rowsHoldingExactly(schema, objects)) {
            for (std::size_t i = 0; i < objects.size(); ++i)
                ObjectAccess::bindManaged(*objects[i], shared_from_this(), (*rows)[i]);
            return fnd::Unit{};
        }
    }
    std::unordered_map<std::string, std::int64_t> storedRows;
    if (keepRows) {
        auto st = prepare("SELECT _id, " + quoted(schema.properties()[*pk].name) + " FROM " + quoted(schema.name()));
        while (keepRows && st.step()) {
            auto key = odbKeyText(st.column(1, schema.properties()[*pk].type));
            if (!key) keepRows = false;
            else storedRows.emplace(std::move(*key), st.columnInt(0));
        }
        if (st.failed()) return sqliteError("Reading " + schema.name());
    }
    std::unordered_map<std::string, bool> listed; // the keys of the new list
    if (keepRows) {
        std::int64_t lastKept = 0;
        bool sawNew = false;
        for (const auto& object : objects) {
            if (!object || object->isManaged() || object->isFrozen() || object->objectSchema().name() != schema.name()) {
                keepRows = false;
                break;
            }
            auto key = odbKeyText(ObjectAccess::values(*object)[*pk]);
            if (!key || !listed.emplace(*key, true).second) {
                keepRows = false; // listed twice: the removal's order is the first one's
                break;
            }
            auto stored = storedRows.find(*key);
            if (stored == storedRows.end()) {
                sawNew = true;
            } else if (sawNew || stored->second <= lastKept) {
                keepRows = false;
                break;
            } else {
                lastKept = stored->second;
            }
        }
    }
    if (!keepRows) {
        if (auto r = removeAll(schema); !r) return r;
        return addObjects(objects, UpdatePolicy::all);
    }
    std::vector<std::int64_t> gone;
    for (const auto& [key, row] : storedRows)
        if (!listed.count(key)) gone.push_back(row);
    std::sort(gone.begin(), gone.end());
    for (auto row : gone)
        if (auto r = removeRow(schema, row); !r) return r;
    return addObjects(objects, UpdatePolicy::all);
}

bool DatabaseImpl::keyIsNew(const ObjectSchema& schema, const PropertyValue& key, AddContext& context) {
    if (!key.asString() && !key.isInteger()) return false;
    auto& written = context.keysWritten[&schema];
    // One object alone is looked up: checking the table first would cost as much.
    if (++written.seen == 1) {
        written.insert(key);
        return false;
    }
    if (written.seen == 2) {
        // The first object's row is written by now (its lookup comes right before
        // its write): a table holding that row alone started empty but for it.
        auto st = prepare("SELECT count(*) FROM (SELECT 1 FROM " + quoted(schema.name()) + " LIMIT 2)");
        written.startedEmpty = st.step() && st.columnInt(0) <= 1;
        if (!written.startedEmpty) {
            written.integerKeys.clear();
            written.textKeys.clear();
        }
    }
    if (!written.startedEmpty) return false;
    return written.insert(key);
}

fnd::Result<std::int64_t> DatabaseImpl::addObjectIn(Object& object, UpdatePolicy policy, AddContext& context) {
    const ObjectSchema& schema = object.objectSchema();
    auto* known = schemaFor(schema.name());
    if (!known || known != &schema)
        if (!known || schemaText(*known) != schemaText(schema))
            return makeError(ErrorCode::wrongObject, "Class " + schema.name() + " is not part of this database's schema");
    const auto& values = ObjectAccess::values(object);
    const auto& props = schema.properties();
    context.inProgress.insert(&object);

    // Links first, so the row is written once; a link back to an object still
    // being written is completed afterwards.
    std::vector<PropertyValue> columns; // the rows of link columns, by property index
    std::vector<std::pair<const Property*, const Object*>> pendingLinks;
    for (std::size_t i = 0; i < props.size(); ++i) {
        const Property& p = props[i];
        if (p.type != PropertyType::link) continue;
        if (columns.empty()) columns.resize(props.size());
        auto target = linkTarget(values[i], p.objectClass, context, p.owned);
        if (!target) return target.error();
        if (target.value()) columns[i] = PropertyValue(static_cast<long long>(*target.value()));
        else if (auto o = values[i].asObject()) pendingLinks.emplace_back(&p, o.get());
    }

    std::optional<std::int64_t> existing;
    if (auto pk = schema.primaryKeyIndex()) {
        if (!keyIsNew(schema, values[*pk], context)) existing = rowForPrimaryKey(schema, values[*pk]);
        if (existing && policy == UpdatePolicy::error)
            return makeError(ErrorCode::wrongObject, "An object of class " + schema.name() + " with primary key " +
                                                         values[*pk].description() + " is already stored");
    }
    std::int64_t row = 0;
    auto& writes = classWrites(schema);
    // Plain columns are bound from the object's own values; links from their rows.
    auto column = [&](std::size_t i) -> const PropertyValue& {
        return props[i].type == PropertyType::link ? columns[i] : values[i];
    };
    // What the replaced object owned goes once the new values are written.
    std::vector<std::pair<const ObjectSchema*, std::int64_t>> replacedOwned;
    if (existing) replacedOwned = ownedRows(schema, *existing);
    // A stored object replaced by equal values is not written again, nor
    // reported changed; one that owns objects is always written (its owned
    // objects are new copies).
    const bool compare = existing && !ownsObjects(schema);
    bool changed = !existing;
    if (existing) {
        row = *existing;
        const std::string& sql = sqlFor(schema, compare ? Sql::updateChanged : Sql::update);
        if (!sql.empty()) {
            auto& statement = compare ? writes.updateChanged : writes.update;
            if (!statement) statement = prepare(sql).raw();
            Statement st(db, statement);
            int n = 1;
            for (std::size_t i = 0; i < props.size(); ++i)
                if (props[i].isColumn() && !props[i].primaryKey) {
                    st.bindInPlace(n, column(i), props[i].type, packScratch(static_cast<std::size_t>(n)));
                    ++n;
                }
            st.bindInt(n, row);
            st.step();
            if (st.failed()) return sqliteError("Replacing a " + schema.name());
            changed = !compare || sqlite3_changes(db) > 0;
        } else {
            changed = !compare;
        }
        pending.deleted.erase({schema.name(), row});
    } else {
        if (!writes.insert) writes.insert = prepare(sqlFor(schema, Sql::insert)).raw();
        Statement st(db, writes.insert);
        int n = 1;
        for (std::size_t i = 0; i < props.size(); ++i)
            if (props[i].isColumn()) {
                st.bindInPlace(n, column(i), props[i].type, packScratch(static_cast<std::size_t>(n)));
                ++n;
            }
        st.step();
        if (st.failed()) return sqliteError("Adding a " + schema.name());
        row = sqlite3_last_insert_rowid(db);
    }
    ++localSeq;
    context.inProgress.erase(&object);
    context.done[&object] = row;
    // A link still to be filled in changes the row once its target is written.
    if (!pendingLinks.empty()) changed = true;
    for (auto& [p, target] : pendingLinks) context.fixups.push_back({&schema, row, p, -1, target});
    for (std::size_t i = 0; i < props.size(); ++i) {
        const Property& p = props[i];
        if (p.hasListTable()) {
            bool wrote = true;
            if (auto r = writeListRows(schema, row, p, values[i], context, !existing, compare ? &wrote : nullptr); !r)
                return r.error();
            changed = changed || wrote;
        }
    }
    if (changed) {
        pending.classes.insert(schema.name());
        if (existing) {
            auto& names = pending.modified[{schema.name(), row}];
            for (const auto& p : props)
                if (p.type != PropertyType::inverse) names.insert(p.name);
        }
    }
    // Removed rows take their list rows with them: none may still be waiting.
    if (!replacedOwned.empty() && context.gathersListRows)
        if (auto r = flushListRows(context, true); !r) return r.error();
    if (auto r = removeOwned(replacedOwned); !r) return r.error();
    context.added.push_back(std::const_pointer_cast<Object>(object.shared_from_this()));
    context.addedRows.push_back(row);
    return row;
}

fnd::VoidResult DatabaseImpl::detachReferences(const ObjectSchema& target, const std::string& rowFilter, std::int64_t row) {
    // Links to the removed rows become none; list entries pointing at them go.
    for (const auto& [name, s] : schemas)
        for (const auto& p : s->properties()) {
            if (p.objectClass != target.name()) continue;
            if (p.type == PropertyType::link) {
                std::vector<std::int64_t> owners;
                {
                    auto st = prepare("SELECT _id FROM " + quoted(s->name()) + " WHERE " + quoted(p.name) + rowFilter);
                    if (row) st.bindInt(1, row);
                    while (st.step()) owners.push_back(st.columnInt(0));
                }
                if (owners.empty()) continue;
                auto st = prepare("UPDATE " + quoted(s->name()) + " SET " + quoted(p.name) + " = NULL WHERE " + quoted(p.name) +
                                  rowFilter);
                if (row) st.bindInt(1, row);
                st.step();
                if (st.failed()) return sqliteError("Unlinking " + s->name() + "." + p.name);
                pending.classes.insert(s->name());
                for (auto o : owners) pending.modified[{s->name(), o}].insert(p.name);
            } else if (p.type == PropertyType::objectList) {
                std::vector<std::int64_t> owners;
                {
                    auto st = prepare("SELECT DISTINCT owner FROM " + listTable(s->name(), p.name) + " WHERE value" + rowFilter);
                    if (row) st.bindInt(1, row);
                    while (st.step()) owners.push_back(st.columnInt(0));
                }
                if (owners.empty()) continue;
                auto st = prepare("DELETE FROM " + listTable(s->name(), p.name) + " WHERE value" + rowFilter);
                if (row) st.bindInt(1, row);
                st.step();
                if (st.failed()) return sqliteError("Unlinking " + s->name() + "." + p.name);
                pending.classes.insert(s->name());
                for (auto o : owners) pending.modified[{s->name(), o}].insert(p.name);
            }
        }
    return fnd::Unit{};
}

fnd::VoidResult DatabaseImpl::removeRow(const ObjectSchema& schema, std::int64_t row) {
    if (auto r = requireWrite(); !r) return r;
    if (!rowExists(schema, row)) return fnd::Unit{};
    const auto owned = ownedRows(schema, row);
    for (const auto& p : schema.properties())
        if (p.hasListTable()) {
            auto st = prepare("DELETE FROM " + listTable(schema.name(), p.name) + " WHERE owner = ?");
            st.bindInt(1, row);
            st.step();
            if (st.failed()) return sqliteError("Removing a " + schema.name());
        }
    if (auto r = detachReferences(schema, " = ?", row); !r) return r;
    auto st = prepare("DELETE FROM " + quoted(schema.name()) + " WHERE _id = ?");
    st.bindInt(1, row);
    st.step();
    if (st.failed()) return sqliteError("Removing a " + schema.name());
    ++localSeq;
    pending.classes.insert(schema.name());
    pending.modified.erase({schema.name(), row});
    pending.deleted.insert({schema.name(), row});
    return removeOwned(owned);
}

bool DatabaseImpl::holdsMistypedValues(const ObjectSchema& schema) {
    std::string test;
    for (const auto& p : schema.properties()) {
        if (!p.isColumn()) continue;
        const char* types = "";
        switch (p.type) {
        case PropertyType::flag:
        case PropertyType::integer:
        case PropertyType::link: types = "'integer'"; break;
        case PropertyType::real:
        case PropertyType::date: types = "'real', 'integer'"; break;
        case PropertyType::text: types = "'text'"; break;
        default: types = "'blob'"; break;
        }
        const bool nullable = p.optional || p.type == PropertyType::link;
        test += std::string(test.empty() ? "" : " OR ") + "typeof(" + quoted(p.name) + ") NOT IN (" + types +
                (nullable ? ", 'null')" : ")");
    }
    if (test.empty()) return false;
    auto st = prepare("SELECT 1 FROM " + quoted(schema.name()) + " WHERE " + test + " LIMIT 1");
    return st.step();
}

fnd::VoidResult DatabaseImpl::removeAll(const ObjectSchema& schema) {
    if (auto r = requireWrite(); !r) return r;
    std::vector<std::int64_t> rows;
    {
        auto st = prepare("SELECT _id FROM " + quoted(schema.name()));
        while (st.step()) rows.push_back(st.columnInt(0));
    }
    if (rows.empty()) return fnd::Unit{};
    std::vector<std::pair<const ObjectSchema*, std::int64_t>> owned;
    if (std::any_of(schema.properties().begin(), schema.properties().end(), [](const Property& p) { return p.owned; }))
        for (auto row : rows) {
            auto more = ownedRows(schema, row);
            owned.insert(owned.end(), more.begin(), more.end());
        }
    for (const auto& p : schema.properties())
        if (p.hasListTable())
            if (auto r = exec("DELETE FROM " + listTable(schema.name(), p.name)); !r) return r;
    if (auto r = detachReferences(schema, " IS NOT NULL", 0); !r) return r;
    if (auto r = exec("DELETE FROM " + quoted(schema.name())); !r) return r;
    ++localSeq;
    pending.classes.insert(schema.name());
    for (auto row : rows) {
        pending.modified.erase({schema.name(), row});
        pending.deleted.insert({schema.name(), row});
    }
    return removeOwned(owned);
}

// ---- values --------------------------------------------------------------

namespace {
// Checks a plain value in place: nothing is copied, and the one conversion
// (an integer given to a real) rewrites the value where it is. Decoding sets
// every member of every new object through here, so the common case of a value
// that already fits must cost no more than a type test.
bool fitsPlain(PropertyType type, bool optional, PropertyValue& v) {
    if (v.isNull()) return optional;
    switch (type) {
    case PropertyType::flag: return v.isBool();
    case PropertyType::integer: return v.isInteger();
    case PropertyType::real:
        if (v.isDouble()) return true;
        if (auto d = v.asDouble()) {
            v = PropertyValue(*d);
            return true;
        }
        return false;
    case PropertyType::text: return v.isString();
    case PropertyType::date: return v.isDate();
    case PropertyType::bytes: return v.isBytes();
    default: return false;
    }
}

fnd::Error plainError(const std::string& name, PropertyType type, bool optional, const PropertyValue& v) {
    if (v.isNull() && !optional) return makeError(ErrorCode::wrongObject, "Property " + name + " is not optional");
    return makeError(ErrorCode::wrongObject, "Property " + name + " takes a " + toString(type) + ", not " + v.description());
}
} // namespace

fnd::Result<PropertyValue> normalise(const Property& p, PropertyValue v) {
    switch (p.type) {
    case PropertyType::link:
        if (v.isNull() || v.isObject()) {
            if (auto o = v.asObject(); o && o->objectSchema().name() != p.objectClass)
                return makeError(ErrorCode::wrongObject, "Property " + p.name + " links to " + p.objectClass);
            return v;
        }
        return makeError(ErrorCode::wrongObject, "Property " + p.name + " takes an object");
    case PropertyType::objectList:
    case PropertyType::valueList:
    case PropertyType::valueSet: {
        if (v.isNull()) return PropertyValue(PropertyValue::List{});
        auto* list = v.asList();
        if (!list) return makeError(ErrorCode::wrongObject, "Property " + p.name + " takes a list");
        if (p.type == PropertyType::objectList) {
            for (const auto& e : *list) {
                auto* o = std::get_if<ObjectPtr>(&e.storage());
                if (!o || !*o || (*o)->objectSchema().name() != p.objectClass)
                    return makeError(ErrorCode::wrongObject, "List " + p.name + " holds objects of class " + p.objectClass);
            }
            return v;
        }
        // A list whose elements all hold the element type (as decoded lists do) is
        // taken as it is: one type test per element.
        if (p.type == PropertyType::valueList) {
            auto holdsElementType = [&](const PropertyValue& e) {
                switch (p.elementType) {
                case PropertyType::flag: return e.isBool();
                case PropertyType::integer: return e.isInteger();
                case PropertyType::real: return e.isDouble();
                case PropertyType::text: return e.isString();
                case PropertyType::date: return e.isDate();
                case PropertyType::bytes: return e.isBytes();
                default: return false;
                }
            };
            if (std::all_of(list->begin(), list->end(), holdsElementType)) return v;
        }
        // Elements are checked where they are; a set keeps the first of equal values.
        std::size_t kept = 0;
        for (std::size_t i = 0; i < list->size(); ++i) {
            auto& e = (*list)[i];
            if (!fitsPlain(p.elementType, true, e)) return plainError(p.name, p.elementType, true, e);
            if (p.type == PropertyType::valueSet) {
                bool dup = false;
                for (std::size_t j = 0; j < kept && !dup; ++j) dup = (*list)[j] == e;
                if (dup) continue;
            }
            if (kept != i) (*list)[kept] = std::move(e);
            ++kept;
        }
        list->resize(kept);
        return v;
    }
    case PropertyType::inverse: return makeError(ErrorCode::wrongObject, "Inverse link " + p.name + " is read-only");
    default:
        if (!fitsPlain(p.type, p.optional, v)) return plainError(p.name, p.type, p.optional, v);
        return v;
    }
}

} // namespace detail

// ---- classes changed without a new version -------------------------------

fnd::Result<Database> openResettingChangedClasses(const Configuration& configuration, std::vector<std::string>* reset) {
    std::vector<std::string> names;
    detail::tResetChangedClasses = &names;
    auto opened = Database::open(configuration);
    detail::tResetChangedClasses = nullptr;
    if (reset) *reset = opened ? std::move(names) : std::vector<std::string>{};
    return opened;
}

// ---- fault injection -----------------------------------------------------

void FaultInjection::failNextOpen() { detail::gFailNextOpen = true; }
void FaultInjection::failNextCommit() { detail::gFailNextCommit = true; }
void FaultInjection::setOpensReadOnly(bool on) { detail::gOpensReadOnly = on; }
void FaultInjection::reset() {
    detail::gFailNextOpen = false;
    detail::gFailNextCommit = false;
    detail::gOpensReadOnly = false;
}

fnd::VoidResult FaultInjection::createFile(const Configuration& configuration) {
    std::error_code ec;
    if (std::filesystem::exists(configuration.path, ec))
        return detail::makeError(ErrorCode::fileAccess, "The file exists already");
    auto r = detail::DatabaseImpl::open(configuration);
    if (!r) return r.error();
    // Keep no connection for the old configuration on this thread.
    auto key = std::filesystem::absolute(configuration.path).lexically_normal().string();
    r.value().reset();
    detail::DatabaseImpl::dropThreadCache(key);
    return fnd::Unit{};
}

} // namespace odb
