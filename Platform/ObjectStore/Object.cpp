#include "Platform/ObjectStore/Object.hpp"

#include <map>

#include "Platform/ObjectStore/DatabaseImpl.hpp"
#include "Platform/ObjectStore/Model.hpp"

namespace odb {

using detail::makeError;

namespace detail {
std::vector<Property>*& prototypeSink() {
    thread_local std::vector<Property>* sink = nullptr;
    return sink;
}
} // namespace detail

Object::Object(const ObjectSchema& schema) : schema_(&schema) { initValues(); }

Object::Object(const ObjectSchema* schema) : schema_(schema) {
    if (!schema_) {
        declaring_ = detail::prototypeSink();
        detail::prototypeSink() = nullptr;  // only the prototype itself declares
    } else {
        initValues();
    }
}

Object::~Object() = default;

void Object::initValues() {
    values_.clear();
    values_.reserve(schema_->properties().size());
    for (const auto& p : schema_->properties()) values_.push_back(p.initialValue());
}

void Object::declareProperty(Property property) {
    if (declaring_) declaring_->push_back(std::move(property));
}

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
    if (!db_) {
        if (p.type == PropertyType::inverse && !frozen_) return PropertyValue::List{};
        return index < values_.size() ? values_[index] : PropertyValue();
    }
    if (!p.isColumn()) {
        if (!rowExistsCached()) return p.initialValue().isList() ? PropertyValue(PropertyValue::List{}) : PropertyValue();
        if (p.type == PropertyType::inverse) return db_->readInverse(row_, p);
        return db_->readList(*schema_, row_, p);
    }
    if (!rowExistsCached()) return {};
    const PropertyValue& v = cache_[index];
    if (p.type == PropertyType::link) {
        auto target = v.asInteger();
        if (!target) return {};
        auto* targetSchema = db_->schemaFor(p.objectClass);
        if (!targetSchema) return {};
        return PropertyValue(db_->objectAt(*targetSchema, *target));
    }
    return v;
}

bool Object::rowExistsCached() const {
    auto stamp = db_->stamp();
    if (cacheValid_ && cacheStamp_ == stamp) return true;
    cacheValid_ = db_->readRow(*schema_, row_, cache_);
    cacheStamp_ = stamp;
    return cacheValid_;
}

fnd::VoidResult Object::set(std::size_t index, PropertyValue value) {
    if (index >= schema_->properties().size()) return makeError(ErrorCode::wrongObject, "No such property");
    const Property& p = schema_->properties()[index];
    if (frozen_) return makeError(ErrorCode::wrongObject, "Cannot modify a frozen object");
    if (p.type == PropertyType::inverse) return makeError(ErrorCode::wrongObject, "Inverse link " + p.name + " is read-only");
    auto normalised = detail::normalise(p, std::move(value));
    if (!normalised) return normalised.error();
    if (!db_) {
        values_[index] = std::move(normalised).value();
        return fnd::Unit{};
    }
    if (auto r = db_->requireWrite(); !r) return r;
    if (isInvalidated()) return makeError(ErrorCode::wrongObject, "Object has been deleted or invalidated");
    if (p.primaryKey) {
        if (get(index) == normalised.value()) return fnd::Unit{};
        return makeError(ErrorCode::wrongObject, "Primary key of a stored " + schema_->name() + " cannot be changed");
    }
    auto r = db_->setProperty(*schema_, row_, index, normalised.value());
    cacheValid_ = false;
    return r;
}

ObjectPtr Object::detached() const {
    std::map<const Object*, ObjectPtr> memo;
    std::function<ObjectPtr(const Object&)> copy = [&](const Object& src) -> ObjectPtr {
        if (auto it = memo.find(&src); it != memo.end()) return it->second;
        auto out = src.schema_->makeObject();
        memo[&src] = out;
        const auto& props = src.schema_->properties();
        for (std::size_t i = 0; i < props.size(); ++i) {
            const Property& p = props[i];
            if (p.type == PropertyType::inverse) continue;
            PropertyValue v = src.get(i);
            if (v.isNull()) continue;  // keeps the default of the copy
            if (auto o = v.asObject()) {
                v = PropertyValue(copy(*o));
            } else if (p.type == PropertyType::objectList) {
                PropertyValue::List l;
                for (const auto& e : *v.asList())
                    if (auto eo = e.asObject()) l.emplace_back(copy(*eo));
                v = PropertyValue(std::move(l));
            }
            out->values_[i] = std::move(v);
        }
        return out;
    };
    return copy(*this);
}

ObjectPtr Object::frozen() const {
    if (frozen_) return std::const_pointer_cast<Object>(shared_from_this());
    std::shared_ptr<const Configuration> config = db_ ? db_->configuration : nullptr;
    std::map<std::pair<const ObjectSchema*, std::int64_t>, ObjectPtr> memo;
    std::map<const Object*, ObjectPtr> unmanagedMemo;
    std::function<ObjectPtr(const Object&)> freeze = [&](const Object& src) -> ObjectPtr {
        if (src.frozen_) return std::const_pointer_cast<Object>(src.shared_from_this());
        if (src.db_) {
            auto key = std::make_pair(src.schema_, src.row_);
            if (auto it = memo.find(key); it != memo.end()) return it->second;
        } else if (auto it = unmanagedMemo.find(&src); it != unmanagedMemo.end()) {
            return it->second;
        }
        auto out = src.schema_->makeObject();
        if (src.db_) memo[{src.schema_, src.row_}] = out;
        else unmanagedMemo[&src] = out;
        const auto& props = src.schema_->properties();
        bool gone = src.isInvalidated();
        for (std::size_t i = 0; i < props.size() && !gone; ++i) {
            PropertyValue v = src.get(i);
            if (auto o = v.asObject()) {
                v = PropertyValue(freeze(*o));
            } else if (props[i].type == PropertyType::objectList || props[i].type == PropertyType::inverse) {
                PropertyValue::List l;
                if (auto* list = v.asList())
                    for (const auto& e : *list)
                        if (auto eo = e.asObject()) l.emplace_back(freeze(*eo));
                v = PropertyValue(std::move(l));
            }
            out->values_[i] = std::move(v);
        }
        out->frozen_ = config ? config : std::make_shared<const Configuration>();
        out->row_ = src.db_ ? src.row_ : 0;
        return out;
    };
    return freeze(*this);
}

ObjectPtr Object::thaw() const {
    if (db_) return std::const_pointer_cast<Object>(shared_from_this());
    if (!frozen_ || row_ == 0 || frozen_->path.empty()) return nullptr;
    auto db = detail::DatabaseImpl::open(*frozen_);
    if (!db) return nullptr;
    auto* schema = db.value()->schemaFor(schema_->name());
    if (!schema || !db.value()->rowExists(*schema, row_)) return nullptr;
    return db.value()->objectAt(*schema, row_);
}

bool Object::isSameObject(const Object& other) const {
    if (this == &other) return true;
    if (row_ == 0 || other.row_ == 0 || schema_->name() != other.schema_->name()) return false;
    auto pathOf = [](const Object& o) -> std::string {
        if (o.db_) return o.db_->configuration->path.string();
        if (o.frozen_) return o.frozen_->path.string();
        return {};
    };
    return row_ == other.row_ && pathOf(*this) == pathOf(other);
}

namespace detail {

void ObjectAccess::bindManaged(Object& o, std::shared_ptr<DatabaseImpl> db, std::int64_t row,
                               std::vector<PropertyValue>* values) {
    o.db_ = std::move(db);
    o.row_ = row;
    o.values_.clear();
    o.values_.shrink_to_fit();
    if (values) {
        o.cache_ = std::move(*values);
        o.cacheStamp_ = o.db_->stamp();
        o.cacheValid_ = true;
    } else {
        o.cacheValid_ = false;
    }
}

} // namespace detail
} // namespace odb
