#pragma once
// One declarative description per record: a table of fields, each a member pointer, its JSON
// key and how it is coded. The table drives decoding, encoding, equality, debug printing and
// enumeration of the fields by name. A record describes itself with
//
//     struct Player {
//         std::int64_t id = 0;
//         std::string name;
//         std::optional<std::string> club;
//         double value = -1;
//         static auto fields() {
//             using namespace fnd::json;
//             return std::tuple{required("id", &Player::id), required("name", &Player::name),
//                               optional("club", &Player::club), defaulted("value", &Player::value)};
//         }
//     };
//
// or, for a type it cannot touch, by specialising `fnd::json::Fields<T>` with a static `get()`
// returning such a tuple. Class templates describe themselves the same way (members of
// `ResponseWrapper<T>` are `&ResponseWrapper::data` ...).
//
// Kinds of field:
//   required   the key must be present and its value not null (unless the member is itself a
//              std::optional, which then takes null as none); always written.
//   optional   the member is std::optional<X>; an absent key or null is none; none is left
//              out when writing (or written as null when the writer asks for that).
//   defaulted  an absent key or null keeps the member's initial value (or the given default);
//              always written.
//   transient  part of the description (equality, printing, enumeration) but not of the JSON.
// Modifiers: `.dates(strategy)` codes the field's dates (also inside lists and optionals) with
// that strategy; `.with(coder)` codes the field's value (X for an optional field) with a coder
// object offering `bool decode(Node, X&, Decoder&) const` (or one taking `const Value&`) and
// `void encode(const X&, Encoder&) const`.
//
// A record that needs a last step after its fields are read (filtering a list, handing its
// identifier to its children) defines `void didDecode()`; it runs after a successful decode.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "Platform/Foundation/JsonCoder.hpp"

namespace fnd::json {

enum class Presence { required, optional, defaulted, transient };

// The field is coded by Coder<X>.
struct DefaultCoder {};

namespace detail {
template <class T>
struct IsOptional : std::false_type {};
template <class X>
struct IsOptional<std::optional<X>> : std::true_type {
    using Inner = X;
};

template <class M, Presence P>
struct CodedType {
    using Type = M;
};
template <class M>
struct CodedType<M, Presence::optional> {
    using Type = typename IsOptional<M>::Inner;
};
} // namespace detail

template <class T, class M, Presence P, class C = DefaultCoder>
struct Field {
    using Record = T;
    using Member = M;
    // What the coder reads and writes: X for an optional field, the member type otherwise.
    using Coded = typename detail::CodedType<M, P>::Type;
    static constexpr Presence presence = P;

    std::string key;
    M T::*member;
    std::optional<DateStrategy> dateStrategy = std::nullopt;
    std::optional<M> fallback = std::nullopt;
    C coder = {};

    Field dates(DateStrategy s) const {
        Field f = *this;
        f.dateStrategy = s;
        return f;
    }
    template <class C2>
    Field<T, M, P, C2> with(C2 c) const {
        return Field<T, M, P, C2>{key, member, dateStrategy, fallback, std::move(c)};
    }

    const M& get(const T& record) const { return record.*member; }
    M& get(T& record) const { return record.*member; }

    bool decodeCoded(Node v, Coded& out, Decoder& d) const {
        if constexpr (std::is_same_v<C, DefaultCoder>) {
            return decodeNode<Coded>(v, out, d);
        } else if constexpr (requires { coder.decode(v, out, d); }) {
            return coder.decode(v, out, d);
        } else {
            if (const Value* value = v.value()) return coder.decode(*value, out, d);
            const Value built = v.toValue();
            return coder.decode(built, out, d);
        }
    }
    void encodeCoded(const Coded& x, Encoder& e) const {
        if constexpr (std::is_same_v<C, DefaultCoder>) Coder<Coded>::encode(x, e);
        else coder.encode(x, e);
    }
};

template <class T, class M>
Field<T, M, Presence::required> required(std::string_view key, M T::*member) {
    return {std::string(key), member};
}

template <class T, class X>
Field<T, std::optional<X>, Presence::optional> optional(std::string_view key, std::optional<X> T::*member) {
    return {std::string(key), member};
}

template <class T, class M>
Field<T, M, Presence::defaulted> defaulted(std::string_view key, M T::*member) {
    return {std::string(key), member};
}

template <class T, class M, class D>
    requires std::is_constructible_v<M, D&&>
Field<T, M, Presence::defaulted> defaulted(std::string_view key, M T::*member, D&& fallback) {
    return {std::string(key), member, std::nullopt, std::optional<M>(M(std::forward<D>(fallback)))};
}

template <class T, class M>
Field<T, M, Presence::transient> transient(std::string_view name, M T::*member) {
    return {std::string(name), member};
}

// ---- the description of a type

// Specialise with `static auto get()` for types that cannot carry `static auto fields()`.
template <class T>
struct Fields {};

namespace detail {
template <class T>
concept HasFieldsSpecialisation = requires { Fields<T>::get(); };
template <class T>
concept HasFieldsMember = requires { T::fields(); };
} // namespace detail

template <class T>
concept Described = detail::HasFieldsSpecialisation<T> || detail::HasFieldsMember<T>;

// The type's field table, made once.
template <Described T>
const auto& fieldsOf() {
    if constexpr (detail::HasFieldsSpecialisation<T>) {
        static const auto table = Fields<T>::get();
        return table;
    } else {
        static const auto table = T::fields();
        return table;
    }
}

// Calls f(field) for each field in declaration order.
template <Described T, class F>
void forEachField(F&& f) {
    std::apply([&](const auto&... fs) { (f(fs), ...); }, fieldsOf<T>());
}

namespace detail {

template <class Coding>
class DateScope {
public:
    DateScope(Coding& c, const std::optional<DateStrategy>& s) : c_(c), saved_(c.dateStrategy()), active_(s) {
        if (active_) c_.setDateStrategy(*s);
    }
    ~DateScope() {
        if (active_) c_.setDateStrategy(saved_);
    }
    DateScope(const DateScope&) = delete;
    DateScope& operator=(const DateScope&) = delete;

private:
    Coding& c_;
    DateStrategy saved_;
    bool active_;
};

template <class F, class T>
bool decodeField(const F& f, Node object, T& out, Decoder& d, std::size_t& seen) {
    using M = typename F::Member;
    if constexpr (F::presence == Presence::transient) {
        return true;
    } else {
        const std::optional<Node> v = object.find(f.key);
        if (v) ++seen;
        CodingPathGuard guard(d.path(), std::string_view(f.key));
        DateScope<Decoder> dates(d, f.dateStrategy);
        M& slot = f.get(out);
        if constexpr (F::presence == Presence::required) {
            if (!v) return d.keyNotFound();
            if (v->isNull() && !IsOptional<M>::value) return d.valueNotFound();
            return f.decodeCoded(*v, slot, d);
        } else if constexpr (F::presence == Presence::optional) {
            if (!v || v->isNull()) {
                slot.reset();
                return true;
            }
            slot.emplace();
            if (f.decodeCoded(*v, *slot, d)) return true;
            if (!d.isLenient()) return false;
            d.clearError();
            slot.reset();
            return true;
        } else {
            if (!v || v->isNull()) {
                if (f.fallback) slot = *f.fallback;
                return true;
            }
            if (!d.isLenient()) return f.decodeCoded(*v, slot, d);
            M saved = f.fallback ? *f.fallback : slot;
            if (f.decodeCoded(*v, slot, d)) return true;
            d.clearError();
            slot = std::move(saved);
            return true;
        }
    }
}

template <class F, class T>
void encodeField(const F& f, const T& in, Encoder& e) {
    if constexpr (F::presence == Presence::transient) {
        return;
    } else {
        const auto& slot = f.get(in);
        if constexpr (F::presence == Presence::optional) {
            if (!slot) {
                if (e.options().absent == WriterOptions::Absent::writeNull) {
                    e.writeKey(f.key);
                    e.writeNull();
                }
                return;
            }
        }
        e.writeKey(f.key);
        CodingPathGuard guard(e.path(), std::string_view(f.key));
        DateScope<Encoder> dates(e, f.dateStrategy);
        if constexpr (F::presence == Presence::optional) f.encodeCoded(*slot, e);
        else f.encodeCoded(slot, e);
    }
}

template <class F>
bool declaresKey(const F& f, std::string_view key) {
    return F::presence != Presence::transient && f.key == key;
}

} // namespace detail

template <Described T>
struct Coder<T> {
    static bool decode(Node v, T& out, Decoder& d) {
        if (!v.isObject()) return d.typeMismatch("an object", v);
        std::size_t seen = 0;
        bool ok = std::apply(
            [&](const auto&... fs) { return (detail::decodeField(fs, v, out, d, seen) && ...); },
            fieldsOf<T>());
        if (!ok) return false;
        if (d.options().rejectUnknownKeys && seen != v.size()) {
            // The first unknown key in byte order: a Value's members come in that order.
            auto members = v.members();
            std::string_view k, unknown;
            bool found = false;
            Node e;
            while (members.next(k, e)) {
                bool known = std::apply([&](const auto&... fs) { return (detail::declaresKey(fs, k) || ...); },
                                        fieldsOf<T>());
                if (!known && (!found || k < unknown)) {
                    unknown = k;
                    found = true;
                }
            }
            if (found) return d.unknownKey(unknown);
        }
        if constexpr (requires(T& t) { t.didDecode(); }) out.didDecode();
        return true;
    }
    static void encode(const T& x, Encoder& e) {
        e.beginObject();
        std::apply([&](const auto&... fs) { (detail::encodeField(fs, x, e), ...); }, fieldsOf<T>());
        e.endObject();
    }
};

} // namespace fnd::json
