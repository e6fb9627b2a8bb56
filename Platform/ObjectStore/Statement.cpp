/*
 * Runs a prepared SQLite statement: values are bound by property type, step advances it row by
 * row, and the column methods read the current row back. bind copies what it is given, while
 * bindInPlace lends SQLite the caller's memory for texts, blobs and packed lists. A failure while
 * stepping is kept in rc_, since step answers false for the end of the rows as well.
 */
#include <sqlite3.h>

#include "Platform/ObjectStore/DatabaseImpl.hpp"
#include "Platform/ObjectStore/PackedValues.hpp"

namespace odb::detail {

Statement::~Statement() {
    // The handle is not finalized here, just returned to a clean start for another use.
    // sqlite3_reset keeps the bindings, so they are cleared separately; this also drops pointers
    // lent through bindInPlace.
    if (stmt_) {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }
}

void Statement::bindInt(int index, std::int64_t v) { sqlite3_bind_int64(stmt_, index, v); }
void Statement::bindText(int index, const std::string& v) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so v may go right after the call.
    sqlite3_bind_text(stmt_, index, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
}
void Statement::bindNull(int index) { sqlite3_bind_null(stmt_, index); }

void Statement::bind(int index, const PropertyValue& v, PropertyType type) {
    if (!stmt_) return;
    // A packed list's column is never null: no list is an empty one.
    if (v.isNull() && type != PropertyType::valueList && type != PropertyType::valueSet) return bindNull(index);
    switch (type) {
    // A boolean is taken first, then an integer as nonzero or not: 5 binds 1, and a value that is
    // neither binds 0.
    case PropertyType::flag: return bindInt(index, v.asBool().value_or(v.asInteger().value_or(0) != 0) ? 1 : 0);
    case PropertyType::integer:
    case PropertyType::link:
        if (auto i = v.asInteger()) return bindInt(index, *i);
        // Tried when the value gives no integer; the double is then bound without rounding.
        if (auto d = v.asDouble()) {
            sqlite3_bind_double(stmt_, index, *d);
            return;
        }
        return bindNull(index);
    case PropertyType::real:
        if (auto d = v.asDouble()) {
            sqlite3_bind_double(stmt_, index, *d);
            return;
        }
        return bindNull(index);
    case PropertyType::date:
        if (auto d = v.asDate()) {
            sqlite3_bind_double(stmt_, index, d->timeIntervalSinceReferenceDate());
            return;
        }
        return bindNull(index);
    case PropertyType::text:
        if (auto* s = v.asString()) return bindText(index, *s);
        return bindNull(index);
    case PropertyType::bytes:
        if (auto* b = v.asBytes()) {
            // A null pointer would bind SQL NULL, and data() of an empty vector may be null. The
            // literal keeps an empty value a zero-length blob.
            sqlite3_bind_blob(stmt_, index, b->empty() ? "" : static_cast<const void*>(b->data()), static_cast<int>(b->size()),
                              SQLITE_TRANSIENT);
            return;
        }
        return bindNull(index);
    case PropertyType::valueList:
    case PropertyType::valueSet: {          // a packed list's column
        if (const auto* form = v.asBytes()) // held in its stored form already
            return static_cast<void>(sqlite3_bind_blob(stmt_, index, form->empty() ? "" : static_cast<const void*>(form->data()),
                                                       static_cast<int>(form->size()), SQLITE_TRANSIENT));
        // Reused by later calls on this thread to save allocations. The next call may overwrite it
        // because SQLite has copied the bytes by then.
        thread_local std::string packed;
        static const PropertyValue::List none;
        // Null, or a value that is not a list, is packed as an empty list.
        packValues(v.asList() ? *v.asList() : none, packed);
        sqlite3_bind_blob(stmt_, index, packed.empty() ? "" : packed.data(), static_cast<int>(packed.size()), SQLITE_TRANSIENT);
        return;
    }
    default: return bindNull(index);
    }
}

// SQLITE_STATIC makes no copy: v and scratch must stay alive and unchanged until the parameter is
// bound again or cleared, or the statement is no longer stepped.
void Statement::bindInPlace(int index, const PropertyValue& v, PropertyType type, std::string& scratch) {
    if (!stmt_) return;
    switch (type) {
    case PropertyType::text:
        if (auto* s = v.asString()) {
            sqlite3_bind_text(stmt_, index, s->data(), static_cast<int>(s->size()), SQLITE_STATIC);
            return;
        }
        break;
    case PropertyType::bytes:
        if (auto* b = v.asBytes()) {
            sqlite3_bind_blob(stmt_, index, b->empty() ? "" : static_cast<const void*>(b->data()), static_cast<int>(b->size()),
                              SQLITE_STATIC);
            return;
        }
        break;
    case PropertyType::valueList:
    case PropertyType::valueSet: {
        if (const auto* form = v.asBytes()) { // held in its stored form already
            sqlite3_bind_blob(stmt_, index, form->empty() ? "" : static_cast<const void*>(form->data()),
                              static_cast<int>(form->size()), SQLITE_STATIC);
            return;
        }
        static const PropertyValue::List none;
        // Each packed parameter of one statement needs its own scratch, or packing the second
        // would overwrite the bytes lent for the first.
        packValues(v.asList() ? *v.asList() : none, scratch);
        sqlite3_bind_blob(stmt_, index, scratch.empty() ? "" : scratch.data(), static_cast<int>(scratch.size()), SQLITE_STATIC);
        return;
    }
    default: break;
    }
    // Numbers, flags, dates, nulls and values of another kind than the column take the copying
    // path with its conversions.
    bind(index, v, type);
}

bool Statement::step() {
    if (!stmt_) {
        rc_ = SQLITE_MISUSE;
        return false;
    }
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    // The end of the rows leaves rc_ alone, so an error recorded earlier is not wiped out.
    if (rc != SQLITE_DONE) rc_ = rc;
    return false;
}

std::int64_t Statement::columnInt(int col) const { return sqlite3_column_int64(stmt_, col); }
bool Statement::columnIsNull(int col) const { return sqlite3_column_type(stmt_, col) == SQLITE_NULL; }

PropertyValue Statement::column(int col, PropertyType type) const {
    // SQL NULL becomes an empty value here, so the cases below deal with stored values.
    if (sqlite3_column_type(stmt_, col) == SQLITE_NULL) return {};
    switch (type) {
    case PropertyType::flag: return sqlite3_column_int64(stmt_, col) != 0;
    case PropertyType::integer:
    case PropertyType::link: return static_cast<long long>(sqlite3_column_int64(stmt_, col));
    case PropertyType::real: return sqlite3_column_double(stmt_, col);
    case PropertyType::date: return Date::fromTimeIntervalSinceReferenceDate(sqlite3_column_double(stmt_, col));
    case PropertyType::text: {
        auto* t = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, col));
        // Built from pointer and length, which keeps NUL characters inside the text.
        return std::string(t, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, col)));
    }
    case PropertyType::bytes: {
        auto* b = static_cast<const std::uint8_t*>(sqlite3_column_blob(stmt_, col));
        auto n = static_cast<std::size_t>(sqlite3_column_bytes(stmt_, col));
        // A zero-length blob comes as a null pointer with n 0, which is still a valid empty range.
        return Bytes(b, b + n);
    }
    case PropertyType::valueList:
    case PropertyType::valueSet:
        return unpackValues(sqlite3_column_blob(stmt_, col), static_cast<std::size_t>(sqlite3_column_bytes(stmt_, col)));
    default: return {};
    }
}

} // namespace odb::detail
