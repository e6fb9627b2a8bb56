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
//         static constexpr auto fields() {
//             using namespace fnd::json;
//             return std::tuple{required("id", &Player::id), required("name", &Player::name),
//                               optional("club", &Player::club), defaulted("value", &Player::value)};
//         }
//     };
//
// or, for a type it cannot touch, by specialising `fnd::json::Fields<T>` with a static
// constexpr `get()` returning such a tuple. Class templates describe themselves the same way (members of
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
// The table is made while compiling (so `fields()` is constexpr, keys are literals and
// fallbacks literal values: a text's as a literal, `emptyValue` for an empty list) and
// read in place. What a field's coding does not owe to its member's type (looking the
// key up, the key path, the date strategy, absent and null values, the lenient reader's
// recovery) runs in JsonFields.cpp, shared by every record; a record's own code is one
// call per field, and what depends on a member's type is made once per type.
//
// A record that needs a last step after its fields are read (filtering a list, handing its
// identifier to its children) defines `void didDecode()`; it runs after a successful decode.
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "FoundationExport.hpp"
#include "Platform/Foundation/JsonCoder.hpp"

namespace fnd::json {

enum class Presence { required, optional, defaulted, transient };

// The field is coded by Coder<X>.
struct DefaultCoder {};
// A defaulted field without a fallback of its own.
struct NoFallback {};
// The fallback of a defaulted field that is its member's empty value (`M{}`).
struct EmptyValue {};
inline constexpr EmptyValue emptyValue{};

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

// The steps of a field that depend on its member's type, made once per member type, coder
// and fallback, and only where the record is decoded (or encoded). `coding` is the field's
// FieldCoding, `slot` its member in the record.
struct FieldDecoding {
    // A present, non-null value into the member (an optional member gets a value first).
    bool (*decode)(const void* coding, Node v, void* slot, Decoder& d);
    // Optional members: empties the member.
    void (*reset)(void* slot);
    // Defaulted members with a fallback: sets the member to it.
    void (*restore)(const void* coding, void* slot);
    // Defaulted members, lenient reader: decodes, keeping the member as it was (or its
    // fallback) when the value does not decode.
    bool (*decodeKeeping)(const void* coding, Node v, void* slot, Decoder& d);
};
struct FieldEncoding {
    // Writes the member (an optional member's value).
    void (*encode)(const void* coding, const void* slot, Encoder& e);
    // Optional members: whether the member is none.
    bool (*isNone)(const void* slot);
};

// What the shared steps read of a field.
struct FieldInfo {
    std::string_view key;
    Presence kind = Presence::required;
    // The member is itself a std::optional: a required field then takes null as none.
    bool nullable = false;
    std::optional<DateStrategy> dateStrategy = std::nullopt;
};

// A field's coder and fallback.
template <class C, class D>
struct FieldCoding {
    [[no_unique_address]] D fallback;
    [[no_unique_address]] C coder;
};

namespace detail {

template <class M, Presence P, class C, class D>
struct FieldOpsOf {
    using Coded = typename CodedType<M, P>::Type;
    using Coding = FieldCoding<C, D>;

    static bool decodeCoded(const void* coding, Node v, Coded& out, Decoder& d) {
        if constexpr (std::is_same_v<C, DefaultCoder>) {
            return decodeNode<Coded>(v, out, d);
        } else {
            const C& coder = static_cast<const Coding*>(coding)->coder;
            if constexpr (requires { coder.decode(v, out, d); }) {
                return coder.decode(v, out, d);
            } else {
                if (const Value* value = v.value()) return coder.decode(*value, out, d);
                const Value built = v.toValue();
                return coder.decode(built, out, d);
            }
        }
    }
    static bool decode(const void* coding, Node v, void* slot, Decoder& d) {
        M& member = *static_cast<M*>(slot);
        if constexpr (P == Presence::optional) {
            member.emplace();
            return decodeCoded(coding, v, *member, d);
        } else {
            return decodeCoded(coding, v, member, d);
        }
    }
    static void reset(void* slot) { static_cast<M*>(slot)->reset(); }
    static M fallbackOf(const void* coding) {
        if constexpr (std::is_same_v<D, EmptyValue>) return M{};
        else return M(static_cast<const Coding*>(coding)->fallback);
    }
    static void restore(const void* coding, void* slot) { *static_cast<M*>(slot) = fallbackOf(coding); }
    static bool decodeKeeping(const void* coding, Node v, void* slot, Decoder& d) {
        M& member = *static_cast<M*>(slot);
        M saved = [&] {
            if constexpr (std::is_same_v<D, NoFallback>) return member;
            else return fallbackOf(coding);
        }();
        if (decodeCoded(coding, v, member, d)) return true;
        d.clearError();
        member = std::move(saved);
        return true;
    }
    static void encode(const void* coding, const void* slot, Encoder& e) {
        const M& member = *static_cast<const M*>(slot);
        const Coded* value;
        if constexpr (P == Presence::optional) value = &*member;
        else value = &member;
        if constexpr (std::is_same_v<C, DefaultCoder>) Coder<Coded>::encode(*value, e);
        else static_cast<const Coding*>(coding)->coder.encode(*value, e);
    }
    static bool isNone(const void* slot) { return !static_cast<const M*>(slot)->has_value(); }

    static constexpr FieldDecoding decoding() {
        FieldDecoding ops{};
        if constexpr (P != Presence::transient) ops.decode = &decode;
        if constexpr (P == Presence::optional) ops.reset = &reset;
        if constexpr (P == Presence::defaulted) {
            if constexpr (!std::is_same_v<D, NoFallback>) ops.restore = &restore;
            ops.decodeKeeping = &decodeKeeping;
        }
        return ops;
    }
    static constexpr FieldEncoding encoding() {
        FieldEncoding ops{};
        if constexpr (P != Presence::transient) ops.encode = &encode;
        if constexpr (P == Presence::optional) ops.isNone = &isNone;
        return ops;
    }
};

template <class F>
inline constexpr FieldDecoding fieldDecoding =
    FieldOpsOf<typename F::Member, F::presence, typename F::CoderType, typename F::FallbackType>::decoding();
template <class F>
inline constexpr FieldEncoding fieldEncoding =
    FieldOpsOf<typename F::Member, F::presence, typename F::CoderType, typename F::FallbackType>::encoding();

} // namespace detail

template <class T, class M, Presence P, class C = DefaultCoder, class D = NoFallback>
struct Field : FieldInfo {
    using Record = T;
    using Member = M;
    // What the coder reads and writes: X for an optional field, the member type otherwise.
    using Coded = typename detail::CodedType<M, P>::Type;
    using CoderType = C;
    using FallbackType = D;
    static constexpr Presence presence = P;

    M T::*member;
    FieldCoding<C, D> coding;

    constexpr Field(std::string_view key, M T::*m, std::optional<DateStrategy> dates = std::nullopt, D fallback = {},
                    C coder = {})
        : FieldInfo{key, P, detail::IsOptional<M>::value, dates}, member(m), coding{fallback, coder} {}

    constexpr Field dates(DateStrategy s) const {
        Field f = *this;
        f.dateStrategy = s;
        return f;
    }
    template <class C2>
    constexpr Field<T, M, P, C2, D> with(C2 c) const {
        return Field<T, M, P, C2, D>(key, member, dateStrategy, coding.fallback, c);
    }

    const M& get(const T& record) const { return record.*member; }
    M& get(T& record) const { return record.*member; }
};

template <class T, class M>
constexpr Field<T, M, Presence::required> required(std::string_view key, M T::*member) {
    return {key, member};
}

template <class T, class X>
constexpr Field<T, std::optional<X>, Presence::optional> optional(std::string_view key, std::optional<X> T::*member) {
    return {key, member};
}

template <class T, class M>
constexpr Field<T, M, Presence::defaulted> defaulted(std::string_view key, M T::*member) {
    return {key, member};
}

template <class T, class M, class D>
requires(std::is_same_v<std::decay_t<D>, EmptyValue> || std::is_constructible_v<M, const std::decay_t<D>&>) constexpr Field<
    T, M, Presence::defaulted, DefaultCoder, std::decay_t<D>> defaulted(std::string_view key, M T::*member, D&& fallback) {
    return {key, member, std::nullopt, std::forward<D>(fallback)};
}

template <class T, class M>
constexpr Field<T, M, Presence::transient> transient(std::string_view name, M T::*member) {
    return {name, member};
}

// ---- the description of a type

// Specialise with `static constexpr auto get()` for types that cannot carry `static constexpr auto fields()`.
template <class T>
struct Fields {};

namespace detail {
template <class T>
concept HasFieldsSpecialisation = requires {
    Fields<T>::get();
};
template <class T>
concept HasFieldsMember = requires {
    T::fields();
};
} // namespace detail

template <class T>
concept Described = detail::HasFieldsSpecialisation<T> || detail::HasFieldsMember<T>;

// A type's fields, read in place: each in a base of its own, reached without a call.
template <std::size_t I, class F>
struct FieldSlot {
    F field;
};

template <class Indices, class... Fs>
struct FieldSet;

template <std::size_t... I, class... Fs>
struct FieldSet<std::index_sequence<I...>, Fs...> : FieldSlot<I, Fs>... {
    static constexpr std::size_t size = sizeof...(Fs);
    constexpr explicit FieldSet(const std::tuple<Fs...>& fields) : FieldSlot<I, Fs>{std::get<I>(fields)}... {}

    // f(field) for each field in declaration order.
    template <class F>
    void forEach(F&& f) const {
        (f(FieldSlot<I, Fs>::field), ...);
    }
    // The fields' shared parts, in order.
    constexpr std::array<const FieldInfo*, sizeof...(Fs)> infos() const {
        return {static_cast<const FieldInfo*>(&static_cast<const FieldSlot<I, Fs>&>(*this).field)...};
    }
    // Decoding and encoding every field of a set with static storage (`table`): its
    // fields' addresses and member offsets are then constants of the code.
    template <const FieldSet& table, class T>
    static bool decodeAll(Node object, T& out, Decoder& d, std::size_t& seen);
    template <const FieldSet& table, class T>
    static void encodeAll(const T& in, Encoder& e);

private:
    template <std::size_t J>
    static consteval const auto& fieldAt(const FieldSet& set) {
        return static_cast<const FieldSlot<J, std::tuple_element_t<J, std::tuple<Fs...>>>&>(set).field;
    }
};

namespace detail {
template <class... Fs>
constexpr FieldSet<std::index_sequence_for<Fs...>, Fs...> makeFieldSet(const std::tuple<Fs...>& fields) {
    return FieldSet<std::index_sequence_for<Fs...>, Fs...>(fields);
}
template <class T>
constexpr auto describedFields() {
    if constexpr (HasFieldsSpecialisation<T>) return makeFieldSet(Fields<T>::get());
    else return makeFieldSet(T::fields());
}
} // namespace detail

// The type's field table, made while compiling.
template <Described T>
inline constexpr auto fieldTable = detail::describedFields<T>();
template <Described T>
inline constexpr auto fieldInfos = fieldTable<T>.infos();

template <Described T>
constexpr const auto& fieldsOf() {
    return fieldTable<T>;
}

// Calls f(field) for each field in declaration order.
template <Described T, class F>
void forEachField(F&& f) {
    fieldTable<T>.forEach(f);
}

namespace detail {

// The shared steps (JsonFields.cpp). `slot` is the field's member in the record.
FOUNDATION_EXPORT bool decodeFieldAt(const FieldInfo& f, const FieldDecoding& ops, const void* coding, Node object, void* slot,
                                     Decoder& d, std::size_t& seen);
FOUNDATION_EXPORT void encodeFieldAt(const FieldInfo& f, const FieldEncoding& ops, const void* coding, const void* slot,
                                     Encoder& e);
// With the reader rejecting unknown keys and fewer keys `seen` than members: fails with
// the first unknown key in byte order. True otherwise.
FOUNDATION_EXPORT bool checkUnknownKeys(Node object, std::size_t seen, const FieldInfo* const* fields, std::size_t count,
                                        Decoder& d);

} // namespace detail

template <std::size_t... I, class... Fs>
template <const FieldSet<std::index_sequence<I...>, Fs...>& table, class T>
bool FieldSet<std::index_sequence<I...>, Fs...>::decodeAll(Node object, T& out, Decoder& d, std::size_t& seen) {
    return (detail::decodeFieldAt(fieldAt<I>(table), detail::fieldDecoding<Fs>, &fieldAt<I>(table).coding, object,
                                  &(out.*fieldAt<I>(table).member), d, seen) &&
            ...);
}

template <std::size_t... I, class... Fs>
template <const FieldSet<std::index_sequence<I...>, Fs...>& table, class T>
void FieldSet<std::index_sequence<I...>, Fs...>::encodeAll(const T& in, Encoder& e) {
    (detail::encodeFieldAt(fieldAt<I>(table), detail::fieldEncoding<Fs>, &fieldAt<I>(table).coding,
                           &(in.*fieldAt<I>(table).member), e),
     ...);
}

template <Described T>
struct Coder<T> {
    static bool decode(Node v, T& out, Decoder& d) {
        if (!v.isObject()) return d.typeMismatch("an object", v);
        std::size_t seen = 0;
        if (!std::decay_t<decltype(fieldTable<T>)>::template decodeAll<fieldTable<T>>(v, out, d, seen)) return false;
        if (!detail::checkUnknownKeys(v, seen, fieldInfos<T>.data(), fieldInfos<T>.size(), d)) return false;
        if constexpr (requires(T & t) { t.didDecode(); }) out.didDecode();
        return true;
    }
    static void encode(const T& x, Encoder& e) {
        e.beginObject();
        std::decay_t<decltype(fieldTable<T>)>::template encodeAll<fieldTable<T>>(x, e);
        e.endObject();
    }
};

} // namespace fnd::json
