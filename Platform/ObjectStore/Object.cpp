/*
 * Reads and writes one object's properties wherever its values are: in its own vector when
 * unmanaged, in a database row when managed, or in a shared snapshot when frozen. Reads pick the
 * source from db_, frozen_ and row_; managed reads go through a cached row block that counts as
 * current while its stamp equals the database's. Writes are normalised first, then stored in
 * memory or run as a step of the open write transaction. detached(), frozen() and thaw() lead from
 * one form to another, and ObjectAccess lets the rest of the store bind or invalidate a handle.
 */
#include "Platform/ObjectStore/Object.hpp"

#include <map>

#include "Platform/ObjectStore/DatabaseImpl.hpp"
#include "Platform/ObjectStore/Model.hpp"
#include "Platform/ObjectStore/PackedValues.hpp"

namespace odb {

using detail::Cell;
using detail::makeError;
using detail::RowBlock;

namespace {

// An unmanaged object's packed list held in its stored form (setPackedList):
// a list's value is otherwise always a list.
const Bytes* packedForm(const Property& p, const PropertyValue& v) { return p.packed ? v.asBytes() : nullptr; }

// A plain value that normalising would keep as it is.
bool holdsOwnType(const Property& p, const PropertyValue& v) {
    // Links, lists, sets and inverse links take the default branch, so a value for them always
    // goes through normalise() in set().
    switch (p.type) {
    case PropertyType::flag: return v.isBool();
    case PropertyType::integer: return v.isInteger();
    case PropertyType::real: return v.isDouble();
    case PropertyType::text: return v.isString();
    case PropertyType::date: return v.isDate();
    case PropertyType::bytes: return v.isBytes();
    default: return false;
    }
}

// A cell as the general value type (what reading by name answers).
PropertyValue valueOf(PropertyType type, const Cell& c) {
    // A null cell and a missing one both read as null here; cell() is what tells a missing row
    // apart. Text and bytes are copied below, so the result outlives the block.
    if (c.state != Cell::value) return {};
    switch (type) {
    case PropertyType::flag: return c.integer != 0;
    case PropertyType::integer:
    case PropertyType::link: return static_cast<long long>(c.integer);
    case PropertyType::real: return c.real;
    case PropertyType::date: return Date::fromTimeIntervalSinceReferenceDate(c.real);
    case PropertyType::text: return std::string(c.data, c.size);
    case PropertyType::bytes: {
        auto* b = reinterpret_cast<const std::uint8_t*>(c.data);
        return Bytes(b, b + c.size);
    }
    case PropertyType::valueList:
    case PropertyType::valueSet: return detail::unpackValues(c.data, c.size); // packed
    default: return {};
    }
}

// Unlike valueOf(), text and bytes are not copied: the pointers lead into the cell's memory and
// hold only while its block does.
PlainValue plainOf(PropertyType type, const Cell& c) {
    PlainValue out;
    if (c.state != Cell::value) return out;
    switch (type) {
    case PropertyType::flag:
        out.kind = PlainValue::Kind::flag;
        out.integer = c.integer != 0;
        break;
    case PropertyType::integer:
        out.kind = PlainValue::Kind::integer;
        out.integer = c.integer;
        break;
    case PropertyType::real:
        out.kind = PlainValue::Kind::real;
        out.real = c.real;
        break;
    case PropertyType::date:
        out.kind = PlainValue::Kind::date;
        out.real = c.real;
        break;
    case PropertyType::text:
        out.kind = PlainValue::Kind::text;
        out.data = c.data;
        out.size = c.size;
        break;
    case PropertyType::bytes:
        out.kind = PlainValue::Kind::bytes;
        out.data = c.data;
        out.size = c.size;
        break;
    default: break;
    }
    return out;
}

// std::visit needs an overload for every alternative of the storage, so null, objects and lists
// have empty ones that leave the kind null. Text and bytes point into v, which must outlive the
// result.
PlainValue plainOf(const PropertyValue& v) {
    struct V {
        PlainValue out;
        void operator()(std::monostate) {}
        void operator()(bool b) {
            out.kind = PlainValue::Kind::flag;
            out.integer = b;
        }
        void operator()(std::int64_t i) {
            out.kind = PlainValue::Kind::integer;
            out.integer = i;
        }
        void operator()(double d) {
            out.kind = PlainValue::Kind::real;
            out.real = d;
        }
        void operator()(const std::string& s) {
            out.kind = PlainValue::Kind::text;
            out.data = s.data();
            out.size = s.size();
        }
        void operator()(Date d) {
            out.kind = PlainValue::Kind::date;
            out.real = d.timeIntervalSinceReferenceDate();
        }
        void operator()(const Bytes& b) {
            out.kind = PlainValue::Kind::bytes;
            out.data = reinterpret_cast<const char*>(b.data());
            out.size = b.size();
        }
        void operator()(const ObjectPtr&) {}
        void operator()(const PropertyValue::List&) {}
    } visitor;
    std::visit(visitor, v.storage());
    return visitor.out;
}

} // namespace

namespace detail {
// Returned by reference so that it can be both set and cleared; being thread-local, it keeps
// prototypes described on different threads apart.
std::vector<Property>*& prototypeSink() {
    thread_local std::vector<Property>* sink = nullptr;
    return sink;
}
} // namespace detail

Object::Object(const ObjectSchema& schema) : schema_(&schema) {}

// A null schema marks a prototype. The sink must be set on this thread before construction; with
// none, declareProperty() drops what it is given. Clearing it keeps objects constructed while the
// prototype's own fields are being set up from adding their properties to the same list.
Object::Object(const ObjectSchema* schema) : schema_(schema) {
    if (!schema_) {
        declaring_ = detail::prototypeSink();
        detail::prototypeSink() = nullptr; // only the prototype itself declares
    }
}

Object::~Object() = default;

// Slot i belongs to property i of the schema. Managed objects and prototypes get no slots, so
// callers that index values_ must call this first and, where neither check rules it out, test the
// size.
void Object::initValues() const {
    if (!values_.empty() || db_ || !schema_) return;
    values_.reserve(schema_->properties().size());
    for (const auto& p : schema_->properties()) values_.push_back(p.initialValue());
}

void Object::declareProperty(Property property) {
    if (declaring_) declaring_->push_back(std::move(property));
}

// A block read at the current stamp proves that the row exists, which saves a lookup. After
// ObjectAccess::invalidate() the cache is off and row 0 matches no row, so the answer is true.
bool Object::isInvalidated() const {
    if (!db_) return false;
    if (cacheValid_ && cacheStamp_ == db_->stamp()) return false;
    return !db_->rowExists(*schema_, row_);
}

PropertyValue Object::get(std::string_view name) const {
    auto index = schema_->indexOf(name);
    if (!index) return {};
    return get(*index);
}

fnd::VoidResult Object::set(std::string_view name, PropertyValue value) {
    auto index = schema_->indexOf(name);
    if (!index) return makeError(ErrorCode::wrongObject, "Class " + schema_->name() + " has no property " + std::string(name));
    return set(*index, std::move(value));
}

PropertyValue Object::get(std::size_t index) const {
    if (index >= schema_->properties().size()) return {};
    const Property& p = schema_->properties()[index];
    // Both kinds of frozen object have frozen_ set. A nonzero row means the values are in the
    // snapshot; row 0 means a frozen copy of an unmanaged object, whose values are in values_ and
    // are read below.
    if (frozen_ && row_ != 0) return frozenGet(index);
    if (!db_) {
        if (p.type == PropertyType::inverse) return PropertyValue::List{};
        initValues();
        if (index >= values_.size()) return {};
        if (const Bytes* form = packedForm(p, values_[index])) return detail::unpackValues(form->data(), form->size());
        return values_[index];
    }
    if (!p.isColumn()) {
        // Properties outside the row's columns are fetched anew on each read. Once the row is
        // gone, a list property reads as an empty list, not as null, so callers can still iterate.
        if (!rowExistsCached()) return p.initialValue().isList() ? PropertyValue(PropertyValue::List{}) : PropertyValue();
        if (p.type == PropertyType::inverse) return db_->readInverse(row_, p);
        return db_->readList(*schema_, row_, p);
    }
    const Cell* c = cell(index);
    if (!c) return {};
    if (p.type == PropertyType::link) {
        if (c->state != Cell::value) return {};
        // The cell holds only the target's row id; the class comes from the property and must be
        // known to this handle, otherwise the link reads as null.
        auto* targetSchema = db_->schemaFor(p.objectClass);
        if (!targetSchema) return {};
        return PropertyValue(db_->objectAt(*targetSchema, c->integer));
    }
    return valueOf(p.type, *c);
}

// A block cached at stamp 7 serves reads while the database is at 7; at stamp 8 the row is read
// again, alone, and so sits at position 0. If the row is gone, cacheValid_ stays false and the
// next call tries again.
bool Object::rowExistsCached() const {
    auto stamp = db_->stamp();
    if (cacheValid_ && cacheStamp_ == stamp) return true;
    block_ = RowBlock::readRow(*db_, *schema_, row_);
    blockPosition_ = 0;
    cacheValid_ = block_ != nullptr;
    cacheStamp_ = stamp;
    return cacheValid_;
}

// The returned pointer leads into block_ and ends when that block is replaced. A shared block can
// lack this row even when its stamp is current, which is why a missing cell leads to one more read
// before the row counts as gone.
const Cell* Object::cell(std::size_t index) const {
    if (!rowExistsCached()) return nullptr;
    const Cell* c = &block_->cell(*db_, blockPosition_, index);
    if (c->state != Cell::missing) return c;
    // The row was not where the results found it: read it alone.
    block_ = RowBlock::readRow(*db_, *schema_, row_);
    // A block read for one row has it at position 0, whatever its place was in the shared block.
    blockPosition_ = 0;
    cacheValid_ = block_ != nullptr;
    if (!cacheValid_) return nullptr;
    c = &block_->cell(*db_, 0, index);
    return c->state == Cell::missing ? nullptr : c;
}

// Unmanaged and frozen values are answered in place. Managed and packed ones are built in
// scratch_, so a second call on the same object overwrites what the first returned.
const PropertyValue* Object::storedValue(std::size_t index) const {
    if (index >= schema_->properties().size()) return nullptr;
    const Property& p = schema_->properties()[index];
    if (!p.isColumn() || p.type == PropertyType::link) return nullptr;
    if (frozen_ && row_ != 0) {
        auto it = frozen_->rows.find({schema_->name(), row_});
        return it == frozen_->rows.end() ? nullptr : &it->second[index];
    }
    if (!db_) {
        initValues();
        if (index >= values_.size()) return nullptr;
        if (const Bytes* form = packedForm(p, values_[index])) {
            scratch_ = detail::unpackValues(form->data(), form->size());
            return &scratch_;
        }
        return &values_[index];
    }
    const Cell* c = cell(index);
    if (!c) return nullptr;
    scratch_ = valueOf(p.type, *c);
    return &scratch_;
}

PlainValue Object::plainValue(std::size_t index) const {
    if (index >= schema_->properties().size()) return {};
    const Property& p = schema_->properties()[index];
    if (!isPlain(p.type)) return {};
    // Reading the cell directly avoids building a value in scratch_, so managed text and bytes are
    // not copied.
    if (db_ && !frozen_) {
        const Cell* c = cell(index);
        return c ? plainOf(p.type, *c) : PlainValue{};
    }
    const PropertyValue* v = storedValue(index);
    return v ? plainOf(*v) : PlainValue{};
}

fnd::VoidResult Object::set(std::size_t index, PropertyValue value) {
    if (index >= schema_->properties().size()) return makeError(ErrorCode::wrongObject, "No such property");
    const Property& p = schema_->properties()[index];
    if (frozen_) return makeError(ErrorCode::wrongObject, "Cannot modify a frozen object");
    // A new object's plain value of the property's own type (what decoding sets,
    // member after member) needs no normalising: it goes in as it is.
    if (!db_ && holdsOwnType(p, value)) {
        initValues();
        values_[index] = std::move(value);
        return fnd::Unit{};
    }
    // A failure is kept, not returned at once: for a managed object it has to surface inside
    // writeStep() so that the transaction fails with it.
    auto normalised =
        p.type == PropertyType::inverse
            ? fnd::Result<PropertyValue>(makeError(ErrorCode::wrongObject, "Inverse link " + p.name + " is read-only"))
            : detail::normalise(p, std::move(value));
    if (!db_) {
        if (!normalised) return normalised.error();
        initValues();
        values_[index] = std::move(normalised).value();
        return fnd::Unit{};
    }
    // Without a write transaction there is nothing to fail, so the error is returned directly. A
    // bad value is reported ahead of the missing transaction.
    if (auto r = db_->requireWrite(); !r) return normalised ? r : normalised.error();
    // A stored object's change is a write of its transaction: refused, it fails the transaction.
    return db_->writeStep(
        [&]() -> fnd::VoidResult {
            if (!normalised) return normalised.error();
            if (isInvalidated()) return makeError(ErrorCode::wrongObject, "Object has been deleted or invalidated");
            // Writing the key a row already has is accepted, so all of an object's values can be
            // written back to it: 5 over 5 succeeds, 5 to 6 is refused.
            if (p.primaryKey) {
                if (get(index) == normalised.value()) return fnd::Unit{};
                return makeError(ErrorCode::wrongObject, "Primary key of a stored " + schema_->name() + " cannot be changed");
            }
            auto r = db_->setProperty(*schema_, row_, index, normalised.value());
            // Dropped whether or not the write succeeded, so the next read loads the row again
            // even if the stamp has not moved.
            cacheValid_ = false;
            return r;
        },
        p.isColumn() && p.type != PropertyType::link);
}

fnd::VoidResult Object::setPackedList(std::size_t index, PackedList list) {
    if (index >= schema_->properties().size()) return makeError(ErrorCode::wrongObject, "No such property");
    const Property& p = schema_->properties()[index];
    if (!p.packed || p.type != PropertyType::valueList)
        return makeError(ErrorCode::wrongObject, "Property " + p.name + " is not a packed value list");
    // Stored objects take the ordinary path through set(), which also turns frozen ones away.
    // Otherwise the bytes are kept as they are, and packedForm() later knows them by their type,
    // since an unpacked list is never bytes.
    if (db_ || frozen_) {
        const Bytes form = std::move(list).take();
        return set(index, PropertyValue(detail::unpackValues(form.data(), form.size())));
    }
    initValues();
    values_[index] = PropertyValue(std::move(list).take());
    return fnd::Unit{};
}

ObjectPtr Object::detached() const {
    // Objects already copied, by address. Reading a stored object's link or
    // list makes fresh handles, so every source is held until the copy is
    // done: a freed handle's address could otherwise come back for another
    // object and be taken for one already copied.
    std::map<const Object*, ObjectPtr> memo;
    std::vector<ObjectPtr> held;
    std::function<ObjectPtr(const Object&)> copy = [&](const Object& src) -> ObjectPtr {
        if (auto it = memo.find(&src); it != memo.end()) return it->second;
        auto out = src.schema_->makeObject();
        // The loop below writes slots by index, so they must exist first; they also supply the
        // defaults for properties that read as null.
        out->initValues();
        // Recorded before the properties are copied, so unmanaged objects that link in a circle, A
        // to B and back to A, end at the copy of A already begun. It also keeps an object linked
        // twice a single copy.
        memo[&src] = out;
        const auto& props = src.schema_->properties();
        for (std::size_t i = 0; i < props.size(); ++i) {
            const Property& p = props[i];
            if (p.type == PropertyType::inverse) continue;
            PropertyValue v = src.get(i);
            if (v.isNull()) continue; // keeps the default of the copy
            if (auto o = v.asObject()) {
                held.push_back(o);
                v = PropertyValue(copy(*o));
            } else if (p.type == PropertyType::objectList) {
                // Elements that hold no object are left out, so the copied list can be shorter
                // than the source.
                PropertyValue::List l;
                for (const auto& e : *v.asList())
                    if (auto eo = e.asObject()) {
                        held.push_back(eo);
                        l.emplace_back(copy(*eo));
                    }
                v = PropertyValue(std::move(l));
            }
            out->values_[i] = std::move(v);
        }
        return out;
    };
    return copy(*this);
}

namespace {
// Answers null when the class or row is not in the snapshot, as for a link to a row that could not
// be read when freezing. The new handle shares the snapshot and copies no values.
ObjectPtr frozenAt(const std::shared_ptr<const detail::FrozenSnapshot>& snap, std::string_view className, std::int64_t row) {
    auto it = snap->schemas.find(className);
    if (it == snap->schemas.end() || !snap->rows.count({std::string(className), row})) return nullptr;
    auto o = it->second->makeObject();
    detail::ObjectAccess::setFrozen(*o, snap, row);
    return o;
}
} // namespace

// The snapshot keeps links and object lists as row ids, and they become handles only when read.
// Circular links therefore stay plain numbers and create no ownership cycle.
PropertyValue Object::frozenGet(std::size_t index) const {
    const Property& p = schema_->properties()[index];
    auto it = frozen_->rows.find({schema_->name(), row_});
    if (it == frozen_->rows.end()) return p.initialValue().isList() ? PropertyValue(PropertyValue::List{}) : PropertyValue();
    const PropertyValue& v = it->second[index];
    if (p.type == PropertyType::link) {
        auto target = v.asInteger();
        return target ? PropertyValue(frozenAt(frozen_, p.objectClass, *target)) : PropertyValue();
    }
    if (p.type == PropertyType::objectList || p.type == PropertyType::inverse) {
        PropertyValue::List out;
        // Row ids start at 1, so an entry that is no integer becomes 0, finds no row and is left
        // out.
        if (auto* rows = v.asList())
            for (const auto& r : *rows)
                if (auto o = frozenAt(frozen_, p.objectClass, r.asInteger().value_or(0))) out.emplace_back(std::move(o));
        return out;
    }
    return v;
}

ObjectPtr Object::frozen() const {
    if (frozen_) return std::const_pointer_cast<Object>(shared_from_this());
    auto snap = std::make_shared<detail::FrozenSnapshot>();
    if (!db_) {
        // An unmanaged object freezes into an unmanaged read-only copy.
        auto copy = detached();
        // The empty snapshot is only the mark that makes set() refuse. row_ stays 0, so reads
        // still come from values_.
        copy->frozen_ = snap;
        return copy;
    }
    snap->configuration = db_->configuration;
    std::vector<std::pair<const ObjectSchema*, std::int64_t>> pending{{schema_, row_}};
    // The snapshot cannot go back to the database, so everything reachable through links, lists
    // and inverse links is read now. The rows already taken end cycles: with row 1 linking to 2
    // and 2 back to 1, row 1 is stored and 2 pushed, 2 is stored and 1 pushed, then 1 is found and
    // skipped. An explicit stack keeps long chains off the call stack.
    while (!pending.empty()) {
        auto [s, row] = pending.back();
        pending.pop_back();
        detail::RowKey key{s->name(), row};
        if (snap->rows.count(key)) continue;
        std::vector<PropertyValue> values;
        // A row that cannot be read is left out, and links to it later read as null.
        if (!db_->readRow(*s, row, values)) continue;
        snap->schemas[s->name()] = s;
        const auto& props = s->properties();
        for (std::size_t i = 0; i < props.size(); ++i) {
            const Property& p = props[i];
            const ObjectSchema* target = p.objectClass.empty() ? nullptr : db_->schemaFor(p.objectClass);
            if (p.type == PropertyType::link) {
                if (auto r = values[i].asInteger(); r && target) pending.emplace_back(target, *r);
            } else if (p.type == PropertyType::objectList || p.type == PropertyType::inverse) {
                auto rows = p.type == PropertyType::objectList ? db_->listRows(*s, row, p) : db_->inverseRows(row, p);
                PropertyValue::List list;
                for (auto r : rows) {
                    list.emplace_back(static_cast<long long>(r));
                    if (target) pending.emplace_back(target, r);
                }
                values[i] = std::move(list);
            } else if (!p.isColumn()) {
                // Value lists kept outside the row's columns have to be read separately to
                // complete the row.
                values[i] = db_->readList(*s, row, p);
            }
        }
        snap->rows.emplace(std::move(key), std::move(values));
    }
    auto out = schema_->makeObject();
    out->frozen_ = std::move(snap);
    out->row_ = row_;
    return out;
}

// A managed object is its own live form. For a frozen one, class and row are looked up again in
// the handle opened here, since either may be absent by now. Unmanaged objects, and frozen copies
// of them, have row 0 and give null.
ObjectPtr Object::thaw() const {
    if (db_) return std::const_pointer_cast<Object>(shared_from_this());
    if (!frozen_ || row_ == 0 || !frozen_->configuration) return nullptr;
    auto db = detail::DatabaseImpl::open(*frozen_->configuration);
    if (!db) return nullptr;
    auto* schema = db.value()->schemaFor(schema_->name());
    if (!schema || !db.value()->rowExists(*schema, row_)) return nullptr;
    return db.value()->objectAt(*schema, row_);
}

// Row ids are compared only within one class and one database path: row 3 of two classes is two
// objects, while a live handle and a frozen copy of the same row match. Objects with row 0 equal
// only themselves.
bool Object::isSameObject(const Object& other) const {
    if (this == &other) return true;
    if (row_ == 0 || other.row_ == 0 || schema_->name() != other.schema_->name()) return false;
    auto pathOf = [](const Object& o) -> std::string {
        if (o.db_) return o.db_->configuration->path.string();
        if (o.frozen_ && o.frozen_->configuration) return o.frozen_->configuration->path.string();
        return {};
    };
    return row_ == other.row_ && pathOf(*this) == pathOf(other);
}

namespace detail {

// The in-memory values are released because a managed object reads from its row. With no block
// given, the first read loads the row.
void ObjectAccess::bindManaged(Object& o, std::shared_ptr<DatabaseImpl> db, std::int64_t row, std::shared_ptr<RowBlock> block,
                               std::size_t position) {
    o.db_ = std::move(db);
    o.row_ = row;
    o.values_.clear();
    o.values_.shrink_to_fit();
    o.cacheValid_ = block != nullptr;
    // Must come before the move below, which leaves block null.
    o.cacheStamp_ = block ? block->stamp() : 0;
    o.block_ = std::move(block);
    o.blockPosition_ = position;
}

// db_ is kept, so the object still counts as managed but reads as invalidated. The block has to go
// too, or its old cells would stay in memory with the handle.
void ObjectAccess::invalidate(Object& o) {
    o.row_ = 0; // row ids start at 1
    o.cacheValid_ = false;
    o.block_.reset();
    o.blockPosition_ = 0;
}

// A nonzero row together with the snapshot is what sends get() to frozenGet().
void ObjectAccess::setFrozen(Object& o, std::shared_ptr<const FrozenSnapshot> snap, std::int64_t row) {
    o.frozen_ = std::move(snap);
    o.row_ = row;
}

} // namespace detail
} // namespace odb
