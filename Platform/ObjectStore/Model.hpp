#pragma once
// Typed stored classes. A class is declared once, by its members:
//
//   class Login : public odb::Model<Login> {
//   public:
//       static constexpr const char* className = "Login";
//       odb::Int id{this, "id", 0, odb::primaryKey};
//       odb::Text username{this, "username"};
//       odb::Link<Team> team{this, "team"};
//       odb::List<Token> tokens{this, "tokens"};
//   };
//
// Each member registers its entry of the field table in declaration order when
// the class's schema is first asked for (a prototype instance is described
// once); afterwards members are thin accessors over the object's property bag.
// Targets of links, lists and inverse links must be complete types where the
// class is first constructed.
#include <map>
#include <optional>
#include <string>
#include <type_traits>

#include "Platform/ObjectStore/Object.hpp"

namespace odb {

// `packed`: value lists and sets only (Property::packed).
enum FieldFlags : unsigned { noFlags = 0, primaryKey = 1, indexed = 2, packed = 4 };

namespace detail {

OBJECTSTORE_EXPORT std::vector<Property>*& prototypeSink();

template <typename T>
struct PlainTraits;
template <>
struct PlainTraits<bool> {
    static constexpr PropertyType type = PropertyType::flag;
    static constexpr bool optional = false;
};
template <>
struct PlainTraits<std::int64_t> {
    static constexpr PropertyType type = PropertyType::integer;
    static constexpr bool optional = false;
};
template <>
struct PlainTraits<double> {
    static constexpr PropertyType type = PropertyType::real;
    static constexpr bool optional = false;
};
template <>
struct PlainTraits<std::string> {
    static constexpr PropertyType type = PropertyType::text;
    static constexpr bool optional = false;
};
template <>
struct PlainTraits<Date> {
    static constexpr PropertyType type = PropertyType::date;
    static constexpr bool optional = false;
};
template <>
struct PlainTraits<Bytes> {
    static constexpr PropertyType type = PropertyType::bytes;
    static constexpr bool optional = false;
};
template <typename U>
struct PlainTraits<std::optional<U>> {
    static constexpr PropertyType type = PlainTraits<U>::type;
    static constexpr bool optional = true;
};

template <typename T>
T fromValue(const PropertyValue& v) {
    if constexpr (std::is_same_v<T, bool>) return v.asBool().value_or(false);
    else if constexpr (std::is_same_v<T, std::int64_t>) return v.asInteger().value_or(0);
    else if constexpr (std::is_same_v<T, double>) return v.asDouble().value_or(0.0);
    else if constexpr (std::is_same_v<T, std::string>) return v.asString() ? *v.asString() : std::string();
    else if constexpr (std::is_same_v<T, Date>) return v.asDate().value_or(Date{});
    else if constexpr (std::is_same_v<T, Bytes>) return v.asBytes() ? *v.asBytes() : Bytes();
    else {
        using U = typename T::value_type;
        if (v.isNull()) return std::nullopt;
        return fromValue<U>(v);
    }
}

// The same conversions as fromValue, from a stored value read without a copy.
template <typename T>
T fromPlain(const PlainValue& v) {
    using K = PlainValue::Kind;
    if constexpr (std::is_same_v<T, bool>) return v.kind == K::flag && v.integer != 0;
    else if constexpr (std::is_same_v<T, std::int64_t>) {
        if (v.kind == K::integer) return v.integer;
        if (v.kind == K::real) return PropertyValue(v.real).asInteger().value_or(0);
        return 0;
    } else if constexpr (std::is_same_v<T, double>) {
        if (v.kind == K::real) return v.real;
        if (v.kind == K::integer) return static_cast<double>(v.integer);
        return 0.0;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return v.kind == K::text ? std::string(v.data, v.size) : std::string();
    } else if constexpr (std::is_same_v<T, Date>) {
        return v.kind == K::date ? Date::fromTimeIntervalSinceReferenceDate(v.real) : Date{};
    } else if constexpr (std::is_same_v<T, Bytes>) {
        if (v.kind != K::bytes) return Bytes();
        auto* b = reinterpret_cast<const std::uint8_t*>(v.data);
        return Bytes(b, b + v.size);
    } else {
        using U = typename T::value_type;
        if (v.kind == K::null) return std::nullopt;
        return fromPlain<U>(v);
    }
}

class FieldBase {
protected:
    explicit FieldBase(Object* owner) : owner_(owner), index_(owner->claimFieldIndex()) {}
    FieldBase(const FieldBase&) = delete;
    FieldBase& operator=(const FieldBase&) = delete;
    void declare(Property p, unsigned flags) {
        if (!owner_->isPrototype()) return;
        p.primaryKey = (flags & primaryKey) != 0;
        p.indexed = (flags & indexed) != 0;
        p.packed = (flags & packed) != 0;
        owner_->declareProperty(std::move(p));
    }
    Object* owner_;
    std::size_t index_;
};

} // namespace detail

// A plain property: bool, std::int64_t, double, std::string, Date, Bytes or an optional of one.
template <typename T>
class Field : detail::FieldBase {
public:
    using Traits = detail::PlainTraits<T>;
    // Every instance runs this; only the prototype declares (kept out of line,
    // so constructing an object is a few stores per member).
    Field(Object* owner, const char* name, const T& defaultValue = T{}, unsigned flags = noFlags) : FieldBase(owner) {
        if (owner->isPrototype()) [[unlikely]]
            declareField(name, defaultValue, flags);
    }
    T get() const { return detail::fromPlain<T>(owner_->plainValue(index_)); }
    T operator()() const { return get(); }
    fnd::VoidResult set(T value) { return owner_->set(index_, PropertyValue(std::move(value))); }
    Field& operator=(T value) {
        set(std::move(value));
        return *this;
    }

private:
    [[gnu::noinline]] void declareField(const char* name, const T& defaultValue, unsigned flags) {
        declare(Property::make(name, Traits::type, Traits::optional).withDefault(PropertyValue(defaultValue)), flags);
    }
};

using Bool = Field<bool>;
using Int = Field<std::int64_t>;
using Double = Field<double>;
using Text = Field<std::string>;
using DateField = Field<Date>;
using Data = Field<Bytes>;
using OptBool = Field<std::optional<bool>>;
using OptInt = Field<std::optional<std::int64_t>>;
using OptDouble = Field<std::optional<double>>;
using OptText = Field<std::optional<std::string>>;
using OptDate = Field<std::optional<Date>>;
using OptData = Field<std::optional<Bytes>>;

// An optional link to one object of class T.
template <typename T>
class Link : detail::FieldBase {
public:
    Link(Object* owner, const char* name) : FieldBase(owner) {
        if (owner->isPrototype()) declare(Property::link(name, T::className), noFlags);
    }
    std::shared_ptr<T> get() const { return std::dynamic_pointer_cast<T>(owner_->get(index_).asObject()); }
    std::shared_ptr<T> operator()() const { return get(); }
    fnd::VoidResult set(std::shared_ptr<T> value) { return owner_->set(index_, PropertyValue(ObjectPtr(std::move(value)))); }
    Link& operator=(std::shared_ptr<T> value) {
        set(std::move(value));
        return *this;
    }
};

// An optional object of class T owned by this one (embedded): a new row of its
// own when set, even from another owner's object; removed with this object or
// when replaced. T has no primary key.
template <typename T>
class Embedded : detail::FieldBase {
public:
    Embedded(Object* owner, const char* name) : FieldBase(owner) {
        if (owner->isPrototype()) declare(Property::link(name, T::className).asOwned(), noFlags);
    }
    std::shared_ptr<T> get() const { return std::dynamic_pointer_cast<T>(owner_->get(index_).asObject()); }
    std::shared_ptr<T> operator()() const { return get(); }
    fnd::VoidResult set(std::shared_ptr<T> value) { return owner_->set(index_, PropertyValue(ObjectPtr(std::move(value)))); }
    Embedded& operator=(std::shared_ptr<T> value) {
        set(std::move(value));
        return *this;
    }
};

// Text form of a string map (a JSON object with sorted keys); an unreadable text reads as empty.
OBJECTSTORE_EXPORT std::string encodeStringMap(const std::map<std::string, std::string>& map);
OBJECTSTORE_EXPORT std::map<std::string, std::string> decodeStringMap(const std::string& text);

// A map from text to text, stored in one column of its own.
class StringMap : detail::FieldBase {
public:
    StringMap(Object* owner, const char* name) : FieldBase(owner) {
        if (owner->isPrototype()) [[unlikely]]
            declareMap(name);
    }
    std::map<std::string, std::string> get() const {
        return decodeStringMap(detail::fromPlain<std::string>(owner_->plainValue(index_)));
    }
    std::map<std::string, std::string> operator()() const { return get(); }
    fnd::VoidResult set(const std::map<std::string, std::string>& value) {
        return owner_->set(index_, PropertyValue(encodeStringMap(value)));
    }
    StringMap& operator=(const std::map<std::string, std::string>& value) {
        set(value);
        return *this;
    }

private:
    [[gnu::noinline]] void declareMap(const char* name) {
        declare(Property::make(name, PropertyType::text).withDefault(PropertyValue(std::string("{}"))), noFlags);
    }
};

namespace detail {
template <typename Element, typename Item>
class ListAccess : protected FieldBase {
public:
    using FieldBase::FieldBase;
    std::vector<Item> get() const {
        std::vector<Item> out;
        auto v = owner_->get(index_);
        if (auto* l = v.asList()) {
            out.reserve(l->size());
            for (const auto& e : *l) out.push_back(convert(e));
        }
        return out;
    }
    std::vector<Item> operator()() const { return get(); }
    std::size_t size() const {
        auto v = owner_->get(index_);
        return v.asList() ? v.asList()->size() : 0;
    }
    bool empty() const { return size() == 0; }
    Item operator[](std::size_t i) const {
        auto all = get();
        return i < all.size() ? all[i] : Item{};
    }
    fnd::VoidResult set(const std::vector<Item>& items) { return owner_->set(index_, PropertyValue(items)); }
    fnd::VoidResult append(Item item) {
        auto v = owner_->get(index_);
        PropertyValue::List l = v.asList() ? *v.asList() : PropertyValue::List{};
        l.emplace_back(std::move(item));
        return owner_->set(index_, PropertyValue(std::move(l)));
    }
    fnd::VoidResult remove(std::size_t position) {
        auto v = owner_->get(index_);
        PropertyValue::List l = v.asList() ? *v.asList() : PropertyValue::List{};
        if (position >= l.size()) return fnd::Error("odb", 1, {{fnd::Error::localizedDescriptionKey, "List index out of range"}});
        l.erase(l.begin() + static_cast<std::ptrdiff_t>(position));
        return owner_->set(index_, PropertyValue(std::move(l)));
    }
    fnd::VoidResult clear() { return owner_->set(index_, PropertyValue(PropertyValue::List{})); }

private:
    static Item convert(const PropertyValue& e) {
        if constexpr (std::is_base_of_v<Object, Element>) return std::dynamic_pointer_cast<Element>(e.asObject());
        else return fromValue<Element>(e);
    }
};
} // namespace detail

// An ordered list of objects of class T.
template <typename T>
class List : public detail::ListAccess<T, std::shared_ptr<T>> {
public:
    List(Object* owner, const char* name) : detail::ListAccess<T, std::shared_ptr<T>>(owner) {
        if (owner->isPrototype()) this->declare(Property::list(name, T::className), noFlags);
    }
};

// An ordered list of objects of class T owned by this one (see Embedded).
template <typename T>
class EmbeddedList : public detail::ListAccess<T, std::shared_ptr<T>> {
public:
    EmbeddedList(Object* owner, const char* name) : detail::ListAccess<T, std::shared_ptr<T>>(owner) {
        if (owner->isPrototype()) this->declare(Property::list(name, T::className).asOwned(), noFlags);
    }
};

// An ordered list of plain values.
template <typename T>
class ValueList : public detail::ListAccess<T, T> {
public:
    ValueList(Object* owner, const char* name, unsigned flags = noFlags) : detail::ListAccess<T, T>(owner) {
        if (owner->isPrototype()) this->declare(Property::values(name, detail::PlainTraits<T>::type), flags);
    }
};

// A set of plain values (insertion order kept; adding a value already there changes nothing).
template <typename T>
class ValueSet : public detail::ListAccess<T, T> {
public:
    ValueSet(Object* owner, const char* name, unsigned flags = noFlags) : detail::ListAccess<T, T>(owner) {
        if (owner->isPrototype()) this->declare(Property::set(name, detail::PlainTraits<T>::type), flags);
    }
    bool contains(const T& value) const {
        for (const auto& v : this->get())
            if (v == value) return true;
        return false;
    }
};

// The objects of class T whose property `origin` links to this one. Computed,
// read-only; empty on unmanaged objects.
template <typename T>
class Inverse : detail::FieldBase {
public:
    Inverse(Object* owner, const char* name, const char* origin) : FieldBase(owner) {
        if (owner->isPrototype()) declare(Property::inverseOf(name, T::className, origin), noFlags);
    }
    std::vector<std::shared_ptr<T>> get() const {
        std::vector<std::shared_ptr<T>> out;
        auto v = owner_->get(index_);
        if (auto* l = v.asList())
            for (const auto& e : *l) out.push_back(std::dynamic_pointer_cast<T>(e.asObject()));
        return out;
    }
    std::vector<std::shared_ptr<T>> operator()() const { return get(); }
    std::size_t size() const { return get().size(); }
};

// Base of typed stored classes (CRTP); see the top of this header.
template <typename T>
class Model : public Object {
public:
    static const ObjectSchema& schema() {
        static const ObjectSchema s = describe();
        return s;
    }
    std::shared_ptr<T> detachedCopy() const { return std::static_pointer_cast<T>(detached()); }
    std::shared_ptr<T> frozenCopy() const { return std::dynamic_pointer_cast<T>(frozen()); }
    std::shared_ptr<T> thawed() const { return std::dynamic_pointer_cast<T>(thaw()); }

protected:
    Model() : Object(detail::prototypeSink() ? nullptr : &schema()) {}

private:
    static ObjectSchema describe() {
        std::vector<Property> props;
        detail::prototypeSink() = &props;
        { T prototype; }
        detail::prototypeSink() = nullptr;
        return ObjectSchema(T::className, std::move(props), [] { return std::make_shared<T>(); });
    }
};

} // namespace odb
